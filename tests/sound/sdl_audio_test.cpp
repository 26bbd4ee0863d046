// The real output: the mixer on its own, then one sound through SDL's disk
// audio driver, which writes what it would have played into a file.
#include <stdlib.h>

#include <algorithm>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/sdl/sdl_audio.h"
#include "sound_fixture.h"

namespace soundtest {
namespace {

using sdl::SdlAudio;

SdlAudio::Voice MakeVoice(const std::vector<std::int16_t>& pcm, int channels, int rate, bool looping = false) {
    SdlAudio::Voice v;
    v.pcm = pcm.data();
    v.frames = static_cast<std::uint32_t>(pcm.size() / channels);
    v.channels = channels;
    v.step = (static_cast<std::uint64_t>(rate) << 32) / SdlAudio::kOutputRate;
    v.playing = true;
    v.looping = looping;
    return v;
}

std::vector<std::int16_t> Mix(std::map<platform::VoiceId, SdlAudio::Voice>& voices, int frames) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2, 12345);
    SdlAudio::Mix(voices, out.data(), frames);
    return out;
}

TEST(Mixer, SumsSaturate) {
    std::vector<std::int16_t> loud(600, 30000), quiet(600, -30000);
    for (auto [pcm, expected] : {std::pair{&loud, 32767}, std::pair{&quiet, -32768}}) {
        std::map<platform::VoiceId, SdlAudio::Voice> voices{{1, MakeVoice(*pcm, 1, 44100)},
                                                            {2, MakeVoice(*pcm, 1, 44100)}};
        for (std::int16_t s : Mix(voices, 500)) {
            ASSERT_EQ(s, expected);
        }
    }
}

TEST(Mixer, ResamplesToTheOutputRateAndStopsAtTheEnd) {
    std::vector<std::int16_t> pcm(100, 1000);  // 100 frames at 22,050 Hz: 200 output frames
    std::map<platform::VoiceId, SdlAudio::Voice> voices{{1, MakeVoice(pcm, 1, 22050)}};
    std::vector<std::int16_t> out = Mix(voices, 300);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(out[i * 2], i < 200 ? 1000 : 0) << "frame " << i;
        ASSERT_EQ(out[i * 2 + 1], out[i * 2]) << "mono goes to both sides";
    }
    EXPECT_FALSE(voices[1].playing);
    EXPECT_EQ(voices[1].position, 0u) << "back at the start for the next play";
}

TEST(Mixer, InterpolatesBetweenSourceFrames) {
    std::vector<std::int16_t> pcm{0, 1000};
    std::map<platform::VoiceId, SdlAudio::Voice> voices{{1, MakeVoice(pcm, 1, 22050)}};
    std::vector<std::int16_t> out = Mix(voices, 5);
    const int expected[] = {0, 500, 1000, 1000, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(out[i * 2], expected[i], 1) << "frame " << i;
    }
}

TEST(Mixer, StereoKeepsItsSidesAndLoopsWrap) {
    std::vector<std::int16_t> pcm;
    for (int i = 0; i < 10; ++i) {
        pcm.push_back(1000);
        pcm.push_back(-1000);
    }
    std::map<platform::VoiceId, SdlAudio::Voice> voices{{1, MakeVoice(pcm, 2, 44100, true)}};
    std::vector<std::int16_t> out = Mix(voices, 35);
    for (int i = 0; i < 35; ++i) {
        ASSERT_EQ(out[i * 2], 1000);
        ASSERT_EQ(out[i * 2 + 1], -1000);
    }
    EXPECT_TRUE(voices[1].playing);
    EXPECT_EQ(voices[1].position >> 32, 5u);
}

// A loop's last frame runs into its first: between them the mixer
// interpolates towards frame 0, not towards the last frame again.
TEST(Mixer, ALoopInterpolatesFromItsLastFrameIntoItsFirst) {
    std::vector<std::int16_t> pcm{0, 1000};
    std::map<platform::VoiceId, SdlAudio::Voice> voices{{1, MakeVoice(pcm, 1, 22050, true)}};
    std::vector<std::int16_t> out = Mix(voices, 8);
    const int expected[] = {0, 500, 1000, 500, 0, 500, 1000, 500};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(out[i * 2], expected[i], 1) << "frame " << i;
    }
}

// At 33,075 Hz each output frame is three quarters of a source frame, so a
// pass of a four-frame loop ends between frames: the phase left over starts
// the next pass, which then samples where an unbroken stream would.
TEST(Mixer, ALoopKeepsItsPhaseAcrossTheLoopPoint) {
    const std::vector<std::int16_t> pcm{0, 1200, 2400, 3600};
    std::map<platform::VoiceId, SdlAudio::Voice> voices{{1, MakeVoice(pcm, 1, 33075, true)}};
    std::vector<std::int16_t> out = Mix(voices, 40);
    for (int i = 0; i < 40; ++i) {
        const double at = std::fmod(0.75 * i, 4.0);
        const int a = static_cast<int>(at);
        const double want = pcm[a] + (pcm[(a + 1) % 4] - pcm[a]) * (at - a);
        EXPECT_NEAR(out[i * 2], want, 1) << "frame " << i;
    }
}

TEST(Mixer, StoppedVoicesAreSilent) {
    std::vector<std::int16_t> pcm(100, 1000);
    std::map<platform::VoiceId, SdlAudio::Voice> voices{{1, MakeVoice(pcm, 1, 44100)}};
    voices[1].playing = false;
    for (std::int16_t s : Mix(voices, 50)) {
        ASSERT_EQ(s, 0);
    }
    EXPECT_EQ(voices[1].position, 0u);
}

// ---- through SDL ----------------------------------------------------------

class DiskAudio : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        file_ = Path("out.raw");
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        platform::SetAudioDevice(&sdl_);
    }
    void TearDown() override {
        platform::SetAudioDevice(&audio_);
        SoundTest::TearDown();
    }
    std::vector<std::int16_t> Written() const {
        std::ifstream in(file_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }
    SdlAudio sdl_;
    std::string file_;
};

TEST_F(DiskAudio, SoundPlaysThroughTheOutputAtItsOwnLength) {
    // Half a second of mono at 22,050 Hz becomes half a second of stereo at
    // the output's 44,100 Hz.
    std::string ogg = WriteOgg("tone.ogg", EncodeTone(1, 22050, 11025, 441.0f));
    CSound sound;
    ASSERT_EQ(sound.OnCreate(window_), 1) << "the disk driver gives an output";
    ASSERT_EQ(sound.OpenOgg(ogg.c_str()), 1);
    ASSERT_EQ(sound.PlayOgg(0), 1);
    DWORD status = DSBSTATUS_PLAYING;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((status & DSBSTATUS_PLAYING) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        sound.buffer->GetStatus(&status);
    }
    EXPECT_EQ(status, 0u) << "a sound played once stops at its end";
    DWORD play = 1;
    sound.buffer->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    sound.Release();  // closes the output, and with it the file
    EXPECT_TRUE(device_.messageBoxes().empty());

    std::vector<std::int16_t> samples = Written();
    ASSERT_GT(samples.size(), 44100u) << "at least the sound's length was written";
    std::size_t first = samples.size(), last = 0;
    double energy = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > 300) {
            first = std::min(first, i);
            last = i;
        }
        energy += static_cast<double>(samples[i]) * samples[i];
    }
    ASSERT_LT(first, last) << "the output is silent";
    const double frames = static_cast<double>(last - first) / 2;
    EXPECT_NEAR(frames, 22050, 150) << "half a second at 44,100 Hz";
    // A half-scale sine has an RMS of about 11,600 over its own length.
    const double rms = std::sqrt(energy / static_cast<double>(last - first + 1));
    EXPECT_GT(rms, 8000);
    EXPECT_LT(rms, 14000);
    for (std::size_t i = first & ~std::size_t{1}; i + 1 < last; i += 2) {
        ASSERT_EQ(samples[i], samples[i + 1]) << "mono plays on both sides";
    }
}

// The step from a voice's rate to the output's, as CreateVoice works it out:
// a voice of n frames at its own rate sounds for n * 44,100 / rate output
// frames, whatever the rate.
TEST_F(DiskAudio, AVoiceLastsItsLengthAtTheOutputRate) {
    setenv("SDL_DISKAUDIODELAY", "0", 1);  // mix as fast as the disk takes it
    for (int rate : {8000, 22050, 48000}) {
        SCOPED_TRACE(rate);
        const std::vector<std::int16_t> pcm(static_cast<std::size_t>(rate) / 2, 1000);
        ASSERT_TRUE(sdl_.OpenOutput());
        const platform::VoiceId voice = sdl_.CreateVoice(platform::PcmFormat{1, rate},
                                                         reinterpret_cast<const std::uint8_t*>(pcm.data()),
                                                         pcm.size() * 2);
        ASSERT_NE(voice, 0u);
        sdl_.PlayVoice(voice, false);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (sdl_.VoicePlaying(voice) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(sdl_.VoicePlaying(voice));
        sdl_.ReleaseVoice(voice);
        sdl_.CloseOutput();
        const std::vector<std::int16_t> samples = Written();
        const long sounding = std::count(samples.begin(), samples.end(), std::int16_t{1000}) / 2;
        EXPECT_NEAR(sounding, 22050, 1);
    }
    unsetenv("SDL_DISKAUDIODELAY");
}

}  // namespace
}  // namespace soundtest
