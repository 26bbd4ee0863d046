// Checks the generated sounds: each decodes to 16-bit PCM of the length the
// game needs, neither silent nor clipping; the menu music loops without a
// seam and does not simply repeat; and the mix a player hears: the effects
// stand over the music (the tear over the page sound), the click is a bright
// transient that carries over the menu music, the page sound is low and the
// help sheet's sound no twin of it, the music has some brightness, and no
// effect over any music reaches full scale, which the mixer would clip.
//
// build/tests/data/sound_levels prints these levels for any sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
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

// Measured once for all the tests.
const Levels& Of(const std::string& name) {
    static std::map<std::string, Levels> measured;
    auto it = measured.find(name);
    if (it == measured.end()) {
        it = measured.emplace(name, levels::Measure(Load(name))).first;
    }
    return it->second;
}

const char* const kEffects[] = {"tear.ogg", "page.ogg", "help.ogg", "click.ogg"};
const char* const kMusic[] = {"menu.ogg", "Opening.ogg", "close.ogg"};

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
                                           SoundCase{"menu.ogg", 30.0, 60.0},  // two sections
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

// The loop's halves are different music: a copy of the first half would
// give the same spectrum, semitone by semitone.
TEST(Sound, MenuLoopHasASecondSection) {
    const Pcm pcm = Load("menu.ogg");
    ASSERT_GT(pcm.seconds(), 1.0);
    const double half = pcm.seconds() / 2;
    const std::vector<double> first = levels::Spectrum(pcm, 0, half), second = levels::Spectrum(pcm, half, 2 * half);
    const double bin = static_cast<double>(pcm.rate) / 2048;
    int differing = 0, bands = 0;
    for (double f = 200; f < 2000; f *= std::pow(2.0, 1 / 12.0), ++bands) {
        double a = 0, b = 0;
        for (std::size_t k = static_cast<std::size_t>(f / bin); k < static_cast<std::size_t>(f * 1.0595 / bin); ++k) {
            a += first[k];
            b += second[k];
        }
        differing += std::fabs(levels::Db(a) - levels::Db(b)) > 3;
    }
    EXPECT_GE(differing, bands / 4) << "the two halves of the menu loop play the same notes";
}

// Each effect stands over every piece of music, and the tear (the player's
// own doing) over the music's loudest moments and a little over the page
// sound that comes at every step.
TEST(Mix, EffectsStandOverTheMusic) {
    double loudestMusic = -200;
    for (const char* music : kMusic) {
        const Levels m = Of(music);
        loudestMusic = std::max(loudestMusic, m.loudest);
        for (const char* effect : kEffects) {
            EXPECT_GE(Of(effect).loudest, m.rms + 2) << effect << " sinks under " << music;
        }
    }
    const Levels tear = Of("tear.ogg"), page = Of("page.ogg");
    EXPECT_GE(tear.loudest, loudestMusic + 3) << "the tear is lost in the music";
    EXPECT_GE(tear.loudest - page.loudest, 1.0) << "the page sound is as loud as the tear";
    EXPECT_LE(tear.loudest - page.loudest, 10.0) << "the page sound is hardly heard";
}

// The page sound, heard at every step, sits low; the help sheet's sound is
// half an octave or more brighter, so the two are told apart.
TEST(Mix, PageSoundIsLowAndTheHelpSheetsIsNoTwinOfIt) {
    const Levels page = Of("page.ogg"), help = Of("help.ogg"), tear = Of("tear.ogg");
    EXPECT_LT(page.centroid, 2000);
    EXPECT_LT(page.centroid, tear.centroid / 2);
    EXPECT_GE(help.centroid / page.centroid, std::sqrt(2.0));
}

// The click is a short bright transient: most of its power lies above 2 kHz,
// nearly all of it comes in its first 25 ms, and there it stands well over
// what the menu music has above 2 kHz.
TEST(Mix, ClickIsABrightTransientThatCarriesOverTheMenuMusic) {
    const Pcm click = Load("click.ogg"), menu = Load("menu.ogg");
    const Levels& l = Of("click.ogg");
    EXPECT_GE(l.centroid, 2500);
    EXPECT_GE(l.above2k, -3);
    double early = 0, all = 0;
    for (std::size_t i = 0; i < click.samples.size(); i += click.channels) {
        const double e = static_cast<double>(click.samples[i]) * click.samples[i];
        all += e;
        early += i / click.channels < static_cast<std::size_t>(0.025 * click.rate) ? e : 0;
    }
    EXPECT_GE(early, 0.9 * all) << "the click rings on";
    EXPECT_GE(levels::LoudestWindow(click, 0.02, levels::Above2k),
              levels::LoudestWindow(menu, 0.02, levels::Above2k) + 6)
        << "the click does not carry over the menu music";
}

// Every piece of music carries some brightness: about a hundredth of its
// power above 2 kHz at least; much less sounds as if through a blanket.
TEST(Mix, MusicIsNotDull) {
    for (const char* music : kMusic) {
        EXPECT_GE(Of(music).above2k, -19) << music;
    }
}

// The mixer adds the sounds that play together and saturates: no effect's
// peak over any music's peak may reach full scale.
TEST(Mix, NoEffectOverTheMusicReachesFullScale) {
    for (const char* effect : kEffects) {
        for (const char* music : kMusic) {
            const double sum = std::pow(10, Of(effect).peak / 20) + std::pow(10, Of(music).peak / 20);
            EXPECT_LT(sum, 0.97) << effect << " over " << music;
        }
    }
}

}  // namespace
