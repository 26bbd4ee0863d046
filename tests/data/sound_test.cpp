// Checks the generated sounds: each decodes to 16-bit PCM of the length the
// game needs, neither silent nor clipping; the menu music loops without a
// seam.
//
// build/tests/data/sound_levels prints their levels and spectra.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "sound_levels.h"

namespace {

const std::string kSounds = QM_DATA_DIR "/Sound/";

using levels::Levels;
using levels::Pcm;

Pcm Load(const std::string& name) {
    Pcm pcm;
    EXPECT_TRUE(levels::Decode(kSounds + name, pcm)) << name;
    return pcm;
}

struct SoundCase {
    std::string name;
    double minSeconds, maxSeconds;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class Sound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(Sound, DecodesToAudibleUnclippedPcmOfItsLength) {
    const SoundCase& c = GetParam();
    const Pcm pcm = Load(c.name);
    EXPECT_TRUE(pcm.channels == 1 || pcm.channels == 2) << c.name;
    EXPECT_TRUE(pcm.rate == 22050 || pcm.rate == 44100) << c.name;
    EXPECT_GE(pcm.seconds(), c.minSeconds) << c.name;
    EXPECT_LE(pcm.seconds(), c.maxSeconds) << c.name;
    int peak = 0;
    double energy = 0;
    for (short s : pcm.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        energy += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(energy / std::max<std::size_t>(1, pcm.samples.size()));
    EXPECT_GT(peak, 32767 / 8) << c.name << " is nearly silent";
    EXPECT_LT(peak, 32700) << c.name << " clips";
    EXPECT_GT(rms, 300) << c.name << " is too quiet";
}

INSTANTIATE_TEST_SUITE_P(Fixed, Sound,
                         ::testing::Values(SoundCase{"tear.ogg", 0.3, 0.5},
                                           SoundCase{"page.ogg", 0.08, 0.18},  // before the next step
                                           SoundCase{"help.ogg", 0.2, 0.35},
                                           SoundCase{"click.ogg", 0.05, 0.15},
                                           SoundCase{"menu.ogg", 10.0, 30.0},
                                           SoundCase{"Opening.ogg", 11.5, 13.0},
                                           SoundCase{"close.ogg", 3.0, 5.0}),
                         [](const ::testing::TestParamInfo<SoundCase>& param) {
                             return param.param.name.substr(0, param.param.name.find('.'));
                         });

// The menu music loops: the jump from its last sample back to its first is
// no bigger than the steps the music itself takes.
TEST(Sound, MenuLoopHasNoSeam) {
    const Pcm pcm = Load("menu.ogg");
    ASSERT_EQ(pcm.channels, 1);
    ASSERT_GT(pcm.samples.size(), 1000u);
    std::vector<int> steps;
    for (std::size_t i = 1; i < pcm.samples.size(); ++i) {
        steps.push_back(std::abs(pcm.samples[i] - pcm.samples[i - 1]));
    }
    std::sort(steps.begin(), steps.end());
    const int typical = steps[steps.size() * 99 / 100];
    const int seam = std::abs(pcm.samples.front() - pcm.samples.back());
    EXPECT_LE(seam, typical) << "the loop clicks where it wraps";
    // And it does not start or end in silence, which a loop would make a gap.
    int head = 0, tail = 0;
    for (std::size_t i = 0; i < 2205; ++i) {
        head = std::max(head, std::abs(static_cast<int>(pcm.samples[i])));
        tail = std::max(tail, std::abs(static_cast<int>(pcm.samples[pcm.samples.size() - 1 - i])));
    }
    EXPECT_GT(head, 1000);
    EXPECT_GT(tail, 1000);
}

}  // namespace
