#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "sound_fixture.h"
#include "support/not_a_file.h"

namespace soundtest {
namespace {

// The message box texts expected when creating, opening and playing fail. They are compared whole,
// so a change of wording or of this file's encoding breaks the match.
const char* const kCreateFailed = "DirectSound 생성실패[CSound::OnCreate()]";
const char* const kOpenUninited = "DirectSound 초기화가 되어있지않음(CSound::OpenOgg())";
const char* const kPlayUninited = "DirectSound 초기화가 되어있지않음(CSound::PlayOgg())";

// ---- decoding into a buffer of exactly the decoded size ---------------------

struct StreamCase {
    const char* name;
    int channels;
    int rate;
    int frames;
    // Size of the decoded stream as 16-bit samples, frames * channels * 2: 250 mono frames make
    // 500 bytes, 3 stereo frames make 12.
    DWORD bytes;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class DecodedSize : public SoundTest, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(DecodedSize, BufferHoldsTheWholeStreamAsDecoded) {
    const StreamCase& c = GetParam();
    std::vector<std::uint8_t> ogg = EncodeTone(c.channels, c.rate, c.frames);
    // One buffer: the stream is decoded straight into the sound's own.
    audio_.SetFailure(fake::AudioFail::CreateBuffer, 1);
    CSound sound;
    ASSERT_EQ(Open(sound, WriteOgg("s.ogg", ogg)), 1);
    ASSERT_NE(sound.buffer, nullptr);
    EXPECT_EQ(sound.buffer->bytes(), c.bytes);
    const WAVEFORMATEX& f = sound.buffer->format();
    EXPECT_EQ(f.wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(f.nChannels, c.channels);
    EXPECT_EQ(f.nSamplesPerSec, static_cast<DWORD>(c.rate));
    EXPECT_EQ(f.wBitsPerSample, 16);
    // A frame is one 16-bit sample for each channel, so 2 bytes in mono and 4 in stereo; the byte
    // rate below is that times the sample rate.
    EXPECT_EQ(f.nBlockAlign, c.channels * 2);
    EXPECT_EQ(f.nAvgBytesPerSec, static_cast<DWORD>(c.rate * c.channels * 2));
    EXPECT_EQ(Contents(sound), DecodeAll(ogg));
    EXPECT_EQ(Status(sound), 0u) << "opening plays nothing";
    EXPECT_TRUE(device_.messageBoxes().empty());
    sound.Release();
}

INSTANTIATE_TEST_SUITE_P(Streams, DecodedSize,
                         ::testing::Values(StreamCase{"Mono22050OneSecond", 1, 22050, 22050, 44100},
                                           StreamCase{"Stereo44100OneSecond", 2, 44100, 44100, 176400},
                                           StreamCase{"LowestRate", 1, 100, 250, 500},
                                           StreamCase{"ThreeFrames", 2, 8000, 3, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// A chained file (links of other channel counts) keeps what the decoder
// gives for it, whatever lengths the links give for themselves.
TEST_F(SoundTest, ChainedStreamKeepsWhatTheDecoderGives) {
    // The wave depends on the frame index alone, so both channels of the stereo link carry the
    // same signal.
    auto tone = [](int, int i) { return 0.4f * std::sin(static_cast<float>(i) / 9.0f); };
    std::vector<std::uint8_t> ogg = EncodeOgg(1, 22050, 30001, tone, 1);
    const std::vector<std::uint8_t> second = EncodeOgg(2, 22050, 1503, tone, 2);
    // A chained Ogg file is simply whole streams one after the other, so joining the bytes is
    // enough to make one.
    ogg.insert(ogg.end(), second.begin(), second.end());
    const std::vector<std::uint8_t> all = DecodeAll(ogg);
    ASSERT_FALSE(all.empty());
    CSound sound;
    ASSERT_EQ(Open(sound, WriteOgg("chained.ogg", ogg)), 1);
    EXPECT_EQ(sound.buffer->format().nChannels, 1) << "the first link's format";
    EXPECT_EQ(Contents(sound), all);
    sound.Release();
}

TEST_F(SoundTest, GamePathsWithBackslashesAreFound) {
    std::filesystem::create_directories(Path("Data/Sound"));
    WriteOgg("Data/Sound/page.ogg", EncodeTone(1, 22050, 2205));
    const auto cwd = std::filesystem::current_path();
    // The game's path is relative, so the test folder has to be the working directory during the
    // open. The result is only checked after the old directory is back, so that a failure does not
    // leave later tests in the wrong folder.
    std::filesystem::current_path(dir_);
    CSound sound;
    int opened = Open(sound, "Data\\Sound\\page.ogg");
    std::filesystem::current_path(cwd);
    EXPECT_EQ(opened, 1);
    ASSERT_NE(sound.buffer, nullptr);
    // 2,205 mono frames of 2 bytes each.
    EXPECT_EQ(sound.buffer->bytes(), 4410u);
    sound.Release();
}

// ---- the size cap -------------------------------------------------------

struct CapCase {
    const char* name;
    int channels;
    DWORD cap;
    DWORD bytes;  // what the buffer keeps
};
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

class SizeCap : public SoundTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(SizeCap, LongerStreamsAreCutAtTheCap) {
    const CapCase& c = GetParam();
    // One second at 22,050 Hz: 44,100 bytes in mono and 88,200 in stereo, to set against each
    // case's cap.
    std::vector<std::uint8_t> ogg = EncodeTone(c.channels, 22050, 22050);
    sound_detail::SetPcmCapBytes(c.cap);
    CSound sound;
    ASSERT_EQ(Open(sound, WriteOgg("long.ogg", ogg)), 1);
    ASSERT_NE(sound.buffer, nullptr);
    EXPECT_EQ(sound.buffer->bytes(), c.bytes);
    std::vector<std::uint8_t> all = DecodeAll(ogg);
    std::vector<std::uint8_t> kept = Contents(sound);
    // The sizes must agree before the comparison below, because std::equal takes its length from
    // kept alone and reads that many bytes of all.
    ASSERT_EQ(kept.size(), c.bytes);
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), all.begin())) << "the cut keeps the beginning";
    sound.Release();
}

INSTANTIATE_TEST_SUITE_P(Caps, SizeCap,
                         ::testing::Values(CapCase{"MonoCut", 1, 10000, 10000},
                                           // Only whole frames fit: the last 2 bytes stay unused.
                                           CapCase{"StereoCutMidFrame", 2, 10002, 10000},
                                           CapCase{"ExactFit", 1, 44100, 44100},
                                           CapCase{"CapAboveStream", 1, 50000, 44100}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opening costs little more memory than the sound itself: nothing of the
// cap's size is touched.
TEST_F(SoundTest, OpeningTouchesLittleMoreThanTheSound) {
    // The file is encoded before the peak is reset, so the encoder's own memory use does not count
    // as part of the opening.
    std::string path = WriteOgg("s.ogg", EncodeTone(2, 44100, 44100));
    // Returns the figure in kB on the line that starts with key, or -1 if there is none. The key
    // includes its colon; stol skips the blanks after it and stops at the unit.
    auto readKb = [](const char* key) {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind(key, 0) == 0) {
                return std::stol(line.substr(std::string(key).size()));
            }
        }
        return -1L;
    };
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";  // resets the peak resident size
    // The write sits in the stream's buffer until the close, so a refusal by the kernel shows in
    // the stream's state only from here on.
    clear.close();
    if (!clear) {
        GTEST_SKIP() << "the peak resident size cannot be reset here";
    }
    // Taken after the reset, so the peak read later is measured from this level.
    const long before = readKb("VmRSS:");
    CSound sound;
    ASSERT_EQ(Open(sound, path), 1);
    const long peak = readKb("VmHWM:");
    ASSERT_GT(before, 0);
    // The limit is 16 MB, while the sound itself is 44,100 frames of 4 bytes, about 172 kB. The
    // margin leaves room for the decoder and the fakes.
    EXPECT_LT(peak - before, 16 * 1024) << "kB of peak growth while opening a 1-second sound";
    sound.Release();
}

// ---- files that give no sound -------------------------------------------

// What stands at the sound's path instead of a sound file.
enum class Stand { Bytes, Nothing, Fifo, LinkToDevZero };

struct BadFile {
    const char* name;
    Stand stand;
    std::function<std::vector<std::uint8_t>()> bytes;  // Stand::Bytes
    const char* says;  // why the one line gives, "" for no line
};
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class MuteFile : public SoundTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MuteFile, LeavesTheSoundMuteWithNoMessageAndNoLeak) {
    testing_support::Watchdog watchdog(20);
    const BadFile& c = GetParam();
    std::string path = Path("bad.ogg");
    if (c.stand == Stand::Bytes) {
        WriteFile(path, c.bytes());
    } else if (c.stand != Stand::Nothing) {
        ASSERT_TRUE(testing_support::PutNotAFile(path, c.stand == Stand::Fifo
                                                           ? testing_support::NotAFile::Fifo
                                                           : testing_support::NotAFile::LinkToDevZero));
    }
    const int fds = OpenFileDescriptors();
    CSound sound;
    EXPECT_EQ(sound.OnCreate(window_), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(sound.OpenOgg(path.c_str()), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, *c.says ? "QuillMoss: cannot read " + path + ": " + c.says + "\n" : "");
    EXPECT_EQ(sound.buffer, nullptr);
    EXPECT_EQ(OpenFileDescriptors(), fds) << "the file was not closed";
    EXPECT_EQ(platform::LiveSoundObjects(), 1) << "only the DirectSound object stays";
    EXPECT_EQ(sound.PlayOgg(1), 0);
    sound.StopOgg();
    EXPECT_TRUE(audio_.callsOf(fake::AudioCall::Play).empty());
    EXPECT_TRUE(device_.messageBoxes().empty());
    sound.Release();
}

std::vector<std::uint8_t> Text(const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); }

constexpr const char* kNotOgg = "not an Ogg Vorbis stream";

INSTANTIATE_TEST_SUITE_P(
    Files, MuteFile,
    ::testing::Values(
        BadFile{"Missing", Stand::Nothing, {}, "No such file or directory"},
        // A FIFO would block the open for good, /dev/zero feed the decoder without end.
        BadFile{"Fifo", Stand::Fifo, {}, "a FIFO, not a regular file"},
        BadFile{"LinkToDevZero", Stand::LinkToDevZero, {}, "a character device, not a regular file"},
        BadFile{"ZeroBytes", Stand::Bytes, [] { return std::vector<std::uint8_t>(); }, kNotOgg},
        BadFile{"TextFile", Stand::Bytes, [] { return Text("label 12\nnot a sound at all\n"); }, kNotOgg},
        BadFile{"OggHeaderOnly", Stand::Bytes, [] { return Text("OggS"); }, kNotOgg},
        BadFile{"TruncatedHeaders", Stand::Bytes,
                [] {
                    auto ogg = EncodeTone(1, 22050, 22050);
                    ogg.resize(200);
                    return ogg;
                },
                kNotOgg},
        // An Ogg Vorbis stream that gives no sound the output can play: mute, as before, unsaid.
        BadFile{"EmptyStream", Stand::Bytes, [] { return EncodeTone(1, 22050, 0); }, ""},
        BadFile{"ThreeChannels", Stand::Bytes, [] { return EncodeTone(3, 22050, 2205); }, ""},
        BadFile{"RateBelowRange", Stand::Bytes, [] { return EncodeTone(1, 99, 99); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Two seconds of noise, its bytes damaged at 70 %: it decodes to less than
// its pages say it holds.
std::vector<std::uint8_t> DamagedStream(std::vector<std::uint8_t>* clean = nullptr) {
    // A fixed seed makes the noise, and with it the place of the damage, the same on each run. The
    // generator relies on unsigned arithmetic wrapping around.
    unsigned seed = 1;
    std::vector<std::uint8_t> ogg = EncodeOgg(2, 44100, 88200, [&](int, int) {
        seed = seed * 1103515245u + 12345u;
        // Fifteen bits of the seed are scaled to -0.5 up to just under 0.5: 0 gives -0.5, 16384
        // gives 0 and 32767 gives about 0.49997.
        return static_cast<float>((seed >> 16) & 0x7FFF) / 32768.0f - 0.5f;
    });
    // The reference is decoded before the bytes are changed below.
    if (clean) {
        *clean = DecodeAll(ogg);
    }
    // For a stream of 100,000 bytes the damage covers bytes 70,000 to 70,063. The stream must be
    // long enough to have 64 bytes after the 70 % mark.
    const std::size_t at = ogg.size() * 7 / 10;
    for (std::size_t i = at; i < at + 64; ++i) {
        // XOR with a value other than zero changes every byte it touches, whatever the byte was.
        ogg[i] ^= 0x5A;
    }
    return ogg;
}

TEST_F(SoundTest, DecodingErrorKeepsWhatCameBefore) {
    std::vector<std::uint8_t> clean;
    std::vector<std::uint8_t> ogg = DamagedStream(&clean);
    CSound sound;
    ASSERT_EQ(Open(sound, WriteOgg("broken.ogg", ogg)), 1);
    ASSERT_NE(sound.buffer, nullptr);
    // What is kept must be a true beginning of the clean decode: not empty, shorter than the
    // whole, and equal to it byte for byte up to its end.
    std::vector<std::uint8_t> kept = Contents(sound);
    EXPECT_GT(kept.size(), 0u);
    EXPECT_LT(kept.size(), clean.size());
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), clean.begin()));
    EXPECT_EQ(sound.PlayOgg(0), 1);
    EXPECT_EQ(audio_.callsOf(fake::AudioCall::Play).size(), 1u);
    EXPECT_TRUE(device_.messageBoxes().empty());
    sound.Release();
}

// Every buffer step of the open that can fail: the sound stays mute, silently,
// and nothing is left behind. A whole stream is decoded straight into the
// sound's buffer; a damaged one, decoding short of what its pages say, moves
// into a second buffer of the decoded size.
struct StepFailure {
    const char* name;
    fake::AudioFail what;
    int after;  // uses that still succeed
    bool damaged;
};
void PrintTo(const StepFailure& c, std::ostream* os) { *os << c.name; }

class BufferStepFails : public SoundTest, public ::testing::WithParamInterface<StepFailure> {};

TEST_P(BufferStepFails, SoundStaysMute) {
    const StepFailure& c = GetParam();
    std::string path = WriteOgg("s.ogg", c.damaged ? DamagedStream() : EncodeTone(1, 22050, 22050));
    const int fds = OpenFileDescriptors();
    CSound sound;
    ASSERT_EQ(sound.OnCreate(window_), 1);
    // Armed after OnCreate, so the count of uses begins with the open. With after = 0 the first
    // use fails; with after = 1 the first passes and the second fails.
    audio_.SetFailure(c.what, c.after);
    EXPECT_EQ(sound.OpenOgg(path.c_str()), 0);
    EXPECT_EQ(sound.buffer, nullptr);
    EXPECT_EQ(platform::LiveSoundObjects(), 1);
    EXPECT_EQ(OpenFileDescriptors(), fds);
    EXPECT_EQ(sound.PlayOgg(0), 0);
    EXPECT_TRUE(device_.messageBoxes().empty());
    sound.Release();
}

// The whole stream needs one buffer, so its cases fail the first use. The damaged one needs a
// second buffer, so its cases let the first create or lock through and fail the next, which
// belongs to the buffer of the decoded size.
INSTANTIATE_TEST_SUITE_P(Steps, BufferStepFails,
                         ::testing::Values(StepFailure{"SoundBuffer", fake::AudioFail::CreateBuffer, 0, false},
                                           StepFailure{"SoundLock", fake::AudioFail::LockBuffer, 0, false},
                                           StepFailure{"DecodedSizeBuffer", fake::AudioFail::CreateBuffer, 1, true},
                                           StepFailure{"DecodedSizeLock", fake::AudioFail::LockBuffer, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- playing --------------------------------------------------------------

class Playing : public SoundTest {
protected:
    void SetUp() override {
        // The base class comes first, as opening the sound uses its folder, window and fake
        // output. TearDown goes the other way round.
        SoundTest::SetUp();
        // One second of mono at 22,050 Hz: 44.1 bytes a millisecond.
        ASSERT_EQ(Open(sound_, WriteOgg("s.ogg", EncodeTone(1, 22050, 22050))), 1);
    }
    void TearDown() override {
        // A test may already have released the sound; a second Release does nothing, so this call
        // needs no check.
        sound_.Release();
        SoundTest::TearDown();
    }
    std::vector<fake::AudioCall> Plays() const { return audio_.callsOf(fake::AudioCall::Play); }
    CSound sound_;
};

TEST_F(Playing, LoopingFlagOnAPlayingSoundSwitchesWithoutRestart) {
    EXPECT_EQ(sound_.PlayOgg(0), 1);
    device_.AdvanceTicks(300);
    EXPECT_EQ(sound_.PlayOgg(1), 1);
    ASSERT_EQ(Plays().size(), 2u);
    EXPECT_EQ(Plays()[0].position, 0u);
    // 300 ms at 44.1 bytes a millisecond is 13,230 bytes. A restart would show 0 here, and a seek
    // would appear among the SetPosition calls checked below.
    EXPECT_EQ(Plays()[1].position, 13230u) << "300 ms in, where it was";
    EXPECT_TRUE(Plays()[1].looping);
    EXPECT_TRUE(audio_.callsOf(fake::AudioCall::SetPosition).empty());
    device_.AdvanceTicks(1000);  // past the end: it loops
    EXPECT_EQ(Status(sound_), DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
    // 1,300 ms in all is 57,330 bytes; less one turn of 44,100 that is 13,230 again.
    EXPECT_EQ(Position(sound_), 13230u);
}

TEST_F(Playing, StopThenPlayStartsFromTheBeginning) {
    sound_.PlayOgg(1);
    device_.AdvanceTicks(400);
    sound_.StopOgg();
    EXPECT_EQ(Status(sound_), 0u);
    // The 400 ms had brought the sound to byte 17,640; stopping puts it back to the beginning at
    // once, not at the next play.
    EXPECT_EQ(Position(sound_), 0u);
    device_.AdvanceTicks(200);
    EXPECT_EQ(Position(sound_), 0u) << "a stopped sound does not move";
    sound_.PlayOgg(0);
    ASSERT_EQ(Plays().size(), 2u);
    EXPECT_EQ(Plays()[1].position, 0u);
    EXPECT_FALSE(Plays()[1].looping);
    EXPECT_EQ(Status(sound_), DSBSTATUS_PLAYING);
}

TEST_F(Playing, SoundPlayedOnceToItsEndPlaysAgainFromTheStart) {
    sound_.PlayOgg(0);
    // 100 ms longer than the sound lasts. Without the looping flag it stops by itself and its
    // position goes back to 0.
    device_.AdvanceTicks(1100);
    EXPECT_EQ(Status(sound_), 0u);
    EXPECT_EQ(Position(sound_), 0u);
    sound_.PlayOgg(0);
    EXPECT_EQ(Plays().back().position, 0u);
    EXPECT_EQ(Status(sound_), DSBSTATUS_PLAYING);
    device_.AdvanceTicks(500);
    EXPECT_EQ(Position(sound_), 22050u);
}

// The help panel plays its sound on every frame of its motion: one playback
// goes on, and once it has ended the next frame starts another.
TEST_F(Playing, PlayingEveryFrameKeepsOnePlaybackRunning) {
    std::vector<std::size_t> positions;
    for (int frame = 0; frame < 100; ++frame) {
        sound_.PlayOgg(0);
        // Records where each call found the sound, before the clock moves on to the next frame.
        positions.push_back(Plays().back().position);
        device_.AdvanceTicks(16);
    }
    int restarts = 0;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        // A position lower than the one before means that the sound ended in between. Frame 62
        // plays at 992 ms, still inside the sound; the clock then passes 1,000 ms, so frame 63
        // starts from 0. The 37 frames from there on last 592 ms, too short for a second end.
        if (positions[i] < positions[i - 1]) {
            ++restarts;
            EXPECT_EQ(positions[i], 0u);
        }
    }
    EXPECT_EQ(restarts, 1) << "1.6 s of frames hold one second of sound, ended once";
    // The one buffer made in SetUp serves all hundred calls.
    EXPECT_EQ(audio_.callsOf(fake::AudioCall::Create).size(), 1u);
}

TEST_F(Playing, ReleaseOfAPlayingSoundSilencesIt) {
    sound_.PlayOgg(1);
    // No StopOgg comes first: Release alone has to end the voice, and as this is the only sound,
    // the output closes with it.
    sound_.Release();
    EXPECT_EQ(audio_.liveVoices(), 0);
    EXPECT_EQ(audio_.callsOf(fake::AudioCall::Release).size(), 1u);
    EXPECT_FALSE(audio_.outputOpen());
}

// ---- no audio output ------------------------------------------------------

// The first failure's box, in the design's words (converted from the code
// page they are written in), and no other: every open and every play would
// show one again, one at every step of the game.
TEST_F(SoundTest, NoAudioOutputIsToldOnceThenTheSoundIsMute) {
    audio_.SetFailure(fake::AudioFail::Output);
    std::string path = WriteOgg("s.ogg", EncodeTone(1, 22050, 2205));
    CSound sound;
    EXPECT_EQ(sound.OnCreate(window_), 0);
    EXPECT_EQ(sound.inited, 0);
    EXPECT_EQ(sound.directSound, nullptr);
    EXPECT_EQ(sound.OpenOgg(path.c_str()), 0);
    EXPECT_EQ(sound.PlayOgg(0), 0);
    sound.StopOgg();
    ASSERT_EQ(device_.messageBoxes().size(), 1u);
    EXPECT_EQ(device_.messageBoxes()[0].text, kCreateFailed);
    EXPECT_EQ(device_.messageBoxes()[0].caption, "ERROR");
    EXPECT_TRUE(device_.messageBoxes()[0].error);
    // Other sounds, later plays (the help motion, frame by frame): no more.
    CSound other;
    EXPECT_EQ(other.OnCreate(window_), 0);
    EXPECT_EQ(other.OpenOgg(path.c_str()), 0);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(sound.PlayOgg(1), 0);
        EXPECT_EQ(other.PlayOgg(0), 0);
    }
    EXPECT_EQ(device_.messageBoxes().size(), 1u);
    EXPECT_TRUE(audio_.calls().empty()) << "nothing reached the output";
    sound.Release();
    other.Release();
}

// Each of the three texts, when it is the first failure.
TEST_F(SoundTest, EachFailureShowsItsWordsWhenItComesFirst) {
    const char* const texts[] = {kCreateFailed, kOpenUninited, kPlayUninited};
    for (int first = 0; first < 3; ++first) {
        sound_detail::ForgetFailureShown();
        device_.ClearRecords();
        CSound sound;  // never created: open and play find no DirectSound
        if (first == 0) {
            audio_.SetFailure(fake::AudioFail::Output);
            sound.OnCreate(window_);
            audio_.ClearFailure(fake::AudioFail::Output);
        }
        if (first <= 1) {
            sound.OpenOgg(Path("s.ogg").c_str());
        }
        sound.PlayOgg(0);
        ASSERT_EQ(device_.messageBoxes().size(), 1u) << first;
        EXPECT_EQ(device_.messageBoxes()[0].text, texts[first]);
        sound.Release();
    }
}

TEST_F(SoundTest, MissingFileStopAndPlayDoNothing) {
    CSound sound;
    // The output works and only the file is missing, so play and stop stay silent, where a sound
    // without output would report each play.
    ASSERT_EQ(Open(sound, Path("nothing.ogg")), 0);
    sound.StopOgg();
    EXPECT_EQ(sound.PlayOgg(0), 0);
    sound.StopOgg();
    EXPECT_TRUE(device_.messageBoxes().empty());
    EXPECT_EQ(audio_.liveVoices(), 0);
    sound.Release();
}

// ---- release and the shared output ---------------------------------------

TEST_F(SoundTest, ReleaseTwiceReleasesNothingTheSecondTime) {
    CSound sound;
    ASSERT_EQ(Open(sound, WriteOgg("s.ogg", EncodeTone(2, 44100, 4410))), 1);
    sound.PlayOgg(0);
    sound.Release();
    EXPECT_EQ(sound.buffer, nullptr);
    EXPECT_EQ(sound.directSound, nullptr);
    // With inited still 1, the play further down returns 0 without the message box that a sound
    // with inited at 0 shows.
    EXPECT_EQ(sound.inited, 1) << "Release keeps inited";
    EXPECT_EQ(platform::LiveSoundObjects(), 0);
    // The number of calls after the first Release; the second must add none, which also rules out
    // a second release of the same buffer.
    const std::size_t calls = audio_.calls().size();
    sound.Release();
    EXPECT_EQ(audio_.calls().size(), calls);
    EXPECT_EQ(platform::LiveSoundObjects(), 0);
    // Released, the sound is mute but makes no noise about it.
    EXPECT_EQ(sound.PlayOgg(0), 0);
    EXPECT_TRUE(device_.messageBoxes().empty());
}

// Opening is once per sound, before any release; an open after the release
// finds no DirectSound object and leaves the sound mute.
TEST_F(SoundTest, OpenAfterReleaseIsMute) {
    const std::string path = WriteOgg("s.ogg", EncodeTone(1, 22050, 2205));
    CSound sound;
    ASSERT_EQ(Open(sound, path), 1);
    sound.Release();
    // The file is the one that opened before, so the 0 comes from the released sound and not from
    // the path.
    EXPECT_EQ(sound.OpenOgg(path.c_str()), 0);
    EXPECT_EQ(sound.buffer, nullptr);
    EXPECT_EQ(sound.PlayOgg(0), 0);
    EXPECT_TRUE(device_.messageBoxes().empty());
    EXPECT_EQ(platform::LiveSoundObjects(), 0);
}

TEST_F(SoundTest, SoundsShareOneOutputOpenedByTheFirstClosedWithTheLast) {
    // Three sounds alive together, so that the output can be seen to outlast the first two
    // releases and close at the third.
    CSound tear, page, help;
    tear.OnCreate(window_);
    page.OnCreate(window_);
    help.OnCreate(window_);
    EXPECT_EQ(audio_.opens(), 1);
    tear.Release();
    page.Release();
    EXPECT_TRUE(audio_.outputOpen());
    help.Release();
    EXPECT_FALSE(audio_.outputOpen());
    CSound menu;
    menu.OnCreate(window_);
    EXPECT_EQ(audio_.opens(), 2) << "a new title opens it again";
    menu.Release();
}

}  // namespace
}  // namespace soundtest
