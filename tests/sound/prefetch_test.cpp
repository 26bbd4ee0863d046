// Sounds decoded ahead on threads of their own: every open then gives what
// a plain open gives, each naming is opened once, and a batch that goes
// leaves nothing behind.
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "sound/ogg_prefetch.h"
#include "sound_fixture.h"

namespace soundtest {
namespace {

struct AheadCase {
    const char* name;
    // Called when the test runs, so nothing is encoded while the cases are being registered.
    std::function<std::vector<std::uint8_t>()> bytes;  // empty function: no file
    DWORD cap;
};
void PrintTo(const AheadCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::uint8_t> Damaged() {
    std::vector<std::uint8_t> ogg = EncodeTone(2, 44100, 88200);
    // Spoils 64 bytes from seven tenths of the way in, so the stream still begins intact. XOR with
    // a non-zero value changes each of those bytes, whatever it held before.
    for (std::size_t i = ogg.size() * 7 / 10; i < ogg.size() * 7 / 10 + 64; ++i) {
        ogg[i] ^= 0x5A;
    }
    return ogg;
}

class OpenedAhead : public SoundTest, public ::testing::WithParamInterface<AheadCase> {
protected:
    // Holds copies, so that two opens can be compared after their sounds are released.
    struct Opened {
        int result = -1;
        DWORD bytes = 0;
        WAVEFORMATEX format{};
        std::vector<std::uint8_t> pcm;
    };
    Opened OpenAndRelease(const std::string& path) {
        Opened out;
        CSound sound;
        out.result = Open(sound, path);
        // Without a buffer there is nothing to lock, so the defaults stay. Two opens that both end
        // without one therefore compare equal in everything but their result.
        if (sound.buffer) {
            out.bytes = sound.buffer->bytes();
            out.format = sound.buffer->format();
            out.pcm = Contents(sound);
        }
        sound.Release();
        return out;
    }
};

TEST_P(OpenedAhead, IsThePlainOpen) {
    const AheadCase& c = GetParam();
    const std::string path = Path("s.ogg");
    // The Missing case has an empty function, so no file is written and the path leads nowhere.
    if (c.bytes) {
        WriteFile(path, c.bytes());
    }
    // Has to be set before either open, and before the batch starts decoding on its threads, so
    // that both ways work under the same cap.
    sound_detail::SetPcmCapBytes(c.cap);
    const int fds = OpenFileDescriptors();
    // Runs while no batch exists, so this is the reference result. The descriptor count was taken
    // just before it and covers both opens.
    const Opened plain = OpenAndRelease(path);
    Opened ahead;
    {
        const char* const paths[] = {path.c_str()};
        // The inner block destroys the batch before the checks, which expect its descriptors to be
        // closed and COggPrefetch::Open() to be 0.
        COggPrefetch batch(paths, 1);
        ahead = OpenAndRelease(path);
    }
    EXPECT_EQ(ahead.result, plain.result);
    EXPECT_EQ(ahead.bytes, plain.bytes);
    EXPECT_EQ(ahead.format.nChannels, plain.format.nChannels);
    EXPECT_EQ(ahead.format.nSamplesPerSec, plain.format.nSamplesPerSec);
    // Comparing inside EXPECT_TRUE keeps the sample bytes out of the failure message.
    EXPECT_TRUE(ahead.pcm == plain.pcm);
    EXPECT_TRUE(device_.messageBoxes().empty());
    EXPECT_EQ(OpenFileDescriptors(), fds);
    EXPECT_EQ(COggPrefetch::Open(), 0);
}

// CutAtTheCap uses a cap of 10,002 bytes, which is 2500 stereo frames of 4 bytes and 2 bytes over,
// while the whole tone would take 88,200. The cut therefore falls inside a frame, and both ways of
// opening must treat it alike.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenedAhead,
    ::testing::Values(AheadCase{"Mono", [] { return EncodeTone(1, 22050, 22050); }, sound_detail::kPcmCapBytes},
                      AheadCase{"Stereo", [] { return EncodeTone(2, 44100, 30000); }, sound_detail::kPcmCapBytes},
                      AheadCase{"CutAtTheCap", [] { return EncodeTone(2, 22050, 22050); }, 10002},
                      AheadCase{"Damaged", Damaged, sound_detail::kPcmCapBytes},
                      AheadCase{"Missing", {}, sound_detail::kPcmCapBytes},
                      AheadCase{"Text",
                                [] {
                                    const std::string text = "not a sound";
                                    return std::vector<std::uint8_t>(text.begin(), text.end());
                                },
                                sound_detail::kPcmCapBytes},
                      AheadCase{"EmptyStream", [] { return EncodeTone(1, 22050, 0); }, sound_detail::kPcmCapBytes},
                      AheadCase{"ThreeChannels", [] { return EncodeTone(3, 22050, 2205); },
                                sound_detail::kPcmCapBytes}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, EachNamingIsOpenedOnceFromTheBatch) {
    const std::string path = WriteOgg("s.ogg", EncodeTone(1, 22050, 4410));
    // Encoding the same tone again with the same serial number stands in for reading the file
    // back.
    const std::vector<std::uint8_t> pcm = DecodeAll(EncodeTone(1, 22050, 4410));
    // The same path is named twice, which asks the batch for two separate openings.
    const char* const paths[] = {path.c_str(), path.c_str()};
    COggPrefetch batch(paths, 2);
    // Two from the batch, the third decodes itself: the same every time.
    CSound sounds[3];
    for (CSound& sound : sounds) {
        ASSERT_EQ(Open(sound, path), 1);
        EXPECT_EQ(Contents(sound), pcm);
    }
    // The sounds are released only after all three have been opened and compared, so they are
    // alive side by side.
    for (CSound& sound : sounds) {
        sound.Release();
    }
}

// While a decode runs, the display is asked to make textures ahead for as
// long as it has some to make, and no longer than the decode runs.
TEST_F(SoundTest, AWaitForADecodeLetsTheDisplayMakeTexturesMeanwhile) {
    struct Case {
        int work;  // MakeTextureAhead answers true this many times, then false
        int doneAt;  // the decode is done at this call (0: by a thread of its own, later)
        int asked;
    };
    const Case cases[] = {{10, 3, 3}, {0, 0, 1}, {2, 0, 3}};
    for (const Case& c : cases) {
        std::promise<DecodedOgg> decode;
        std::future<DecodedOgg> decoding = decode.get_future();
        std::thread late;
        int asked = 0;
        device_.OnMakeTextureAhead([&] {
            ++asked;
            if (asked == c.doneAt) {
                DecodedOgg done;
                done.channels = 2;
                decode.set_value(std::move(done));
            }
            return asked <= c.work;
        });
        if (c.doneAt == 0) {
            late = std::thread([&decode] {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                DecodedOgg done;
                done.channels = 2;
                decode.set_value(std::move(done));
            });
        }
        EXPECT_EQ(AwaitDecode(decoding).channels, 2);
        if (late.joinable()) {
            late.join();
        }
        EXPECT_EQ(asked, c.asked) << c.work << " textures to make, done at " << c.doneAt;
    }
    device_.OnMakeTextureAhead({});
}

// A sound decoded ahead is the same whether the display has textures to
// make while its open waits or not.
TEST_F(SoundTest, AnOpenGivesTheSameSoundWhileTheDisplayMakesTextures) {
    const std::vector<std::uint8_t> ogg = EncodeTone(2, 44100, 44100 * 2);
    const std::string path = WriteOgg("long.ogg", ogg);
    const std::vector<std::uint8_t> pcm = DecodeAll(ogg);
    for (bool textures : {true, false}) {
        device_.OnMakeTextureAhead([textures] {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return textures;
        });
        const char* const paths[] = {path.c_str()};
        COggPrefetch batch(paths, 1);
        CSound sound;
        ASSERT_EQ(Open(sound, path), 1);
        EXPECT_EQ(Contents(sound), pcm);
        sound.Release();
    }
    device_.OnMakeTextureAhead({});
}

TEST_F(SoundTest, WithoutASoundDeviceADecodedFileStillReportsTheOpen) {
    audio_.SetFailure(fake::AudioFail::Output);
    const std::string path = WriteOgg("s.ogg", EncodeTone(1, 22050, 2205));
    {
        const char* const paths[] = {path.c_str()};
        COggPrefetch batch(paths, 1);
        CSound sound;  // its OnCreate not run: the open is the first to fail
        EXPECT_EQ(sound.OpenOgg(path.c_str()), 0);
        sound.Release();
    }
    ASSERT_EQ(device_.messageBoxes().size(), 1u);
    EXPECT_NE(device_.messageBoxes()[0].text.find("CSound::OpenOgg()"), std::string::npos);
    EXPECT_EQ(COggPrefetch::Open(), 0);
}

}  // namespace
}  // namespace soundtest
