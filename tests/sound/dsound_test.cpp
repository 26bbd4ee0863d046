// The DirectSound names over the fake output: formats, Lock, cursors and
// reference counts as the game relies on them.
#include <cstring>

#include "sound_fixture.h"

namespace soundtest {
namespace {

// Builds a format whose derived fields agree with one another, so a test can spoil one of them and
// know what caused the refusal. Two channels at 44,100 Hz give a block align of 4 and 176,400
// bytes per second.
WAVEFORMATEX Pcm(int channels, DWORD rate) {
    WAVEFORMATEX f;
    std::memset(&f, 0, sizeof f);
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = static_cast<WORD>(channels);
    f.nSamplesPerSec = rate;
    f.wBitsPerSample = 16;
    f.nBlockAlign = static_cast<WORD>(channels * 2);
    f.nAvgBytesPerSec = rate * f.nBlockAlign;
    return f;
}

// Keeps the format pointer as it is given, so the format must stay alive until CreateSoundBuffer
// has returned. A null format is let through for the test that needs an incomplete descriptor.
DSBUFFERDESC Desc(WAVEFORMATEX* format, DWORD bytes) {
    DSBUFFERDESC d;
    std::memset(&d, 0, sizeof d);
    d.dwSize = sizeof d;
    d.dwFlags = DSBCAPS_GETCURRENTPOSITION2;
    d.dwBufferBytes = bytes;
    d.lpwfxFormat = format;
    d.guid3DAlgorithm = GUID_NULL;
    return d;
}

class DirectSound : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // The base SetUp has to come first, because it installs the audio device that this call
        // opens. A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_EQ(DirectSoundCreate8(nullptr, &ds_, nullptr), DS_OK);
    }
    void TearDown() override {
        // Null if SetUp failed or if the test released the object itself. The release comes before
        // the base TearDown, which expects no live sound objects.
        if (ds_) {
            ds_->Release();
        }
        SoundTest::TearDown();
    }
    IDirectSoundBuffer* Create(WAVEFORMATEX format, DWORD bytes) {
        DSBUFFERDESC d = Desc(&format, bytes);
        // A non-null start value exposes a failed creation that leaves the pointer untouched: it
        // would still be 0x1 and the check below would fail. On success the caller owns the
        // reference and must release it.
        IDirectSoundBuffer* b = reinterpret_cast<IDirectSoundBuffer*>(0x1);
        HRESULT hr = ds_->CreateSoundBuffer(&d, &b, nullptr);
        EXPECT_EQ(hr == DS_OK, b != nullptr) << "a failed creation leaves no pointer behind";
        return b;
    }
    IDirectSound8* ds_ = nullptr;
};

struct FormatCase {
    const char* name;
    // Edits or replaces a valid 16-bit stereo format at 44,100 Hz, so each case states just its
    // difference from that.
    std::function<void(WAVEFORMATEX&)> change;
    bool accepted;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class BufferFormat : public DirectSound, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(BufferFormat, OnlyPlainPcmThatCanBePlayedIsAccepted) {
    WAVEFORMATEX f = Pcm(2, 44100);
    GetParam().change(f);
    // 4096 bytes is a whole number of both mono and stereo frames, so the format alone decides the
    // outcome.
    IDirectSoundBuffer* b = Create(f, 4096);
    EXPECT_EQ(b != nullptr, GetParam().accepted);
    if (b) {
        b->Release();
    }
}

// The rate cases stand on both sides of each limit: 100 and 200,000 are accepted, 99 and 200,001
// refused. WrongBlockAlign gives 2 where 16-bit stereo needs 4.
INSTANTIATE_TEST_SUITE_P(
    Formats, BufferFormat,
    ::testing::Values(FormatCase{"Stereo44100", [](WAVEFORMATEX&) {}, true},
                      FormatCase{"Mono", [](WAVEFORMATEX& f) { f = Pcm(1, 44100); }, true},
                      FormatCase{"LowestRate", [](WAVEFORMATEX& f) { f = Pcm(1, 100); }, true},
                      FormatCase{"HighestRate", [](WAVEFORMATEX& f) { f = Pcm(2, 200000); }, true},
                      FormatCase{"RateTooLow", [](WAVEFORMATEX& f) { f = Pcm(1, 99); }, false},
                      FormatCase{"RateTooHigh", [](WAVEFORMATEX& f) { f = Pcm(1, 200001); }, false},
                      FormatCase{"NoChannels", [](WAVEFORMATEX& f) { f = Pcm(0, 44100); }, false},
                      FormatCase{"ThreeChannels", [](WAVEFORMATEX& f) { f = Pcm(3, 44100); }, false},
                      FormatCase{"EightBits", [](WAVEFORMATEX& f) { f.wBitsPerSample = 8; }, false},
                      FormatCase{"NotPcm", [](WAVEFORMATEX& f) { f.wFormatTag = 3; }, false},
                      FormatCase{"WrongBlockAlign", [](WAVEFORMATEX& f) { f.nBlockAlign = 2; }, false},
                      FormatCase{"WrongByteRate", [](WAVEFORMATEX& f) { f.nAvgBytesPerSec = 1; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectSound, BufferSizesOutsideTheLimitsAreRefused) {
    EXPECT_EQ(Create(Pcm(1, 22050), 0), nullptr);
    // Two bytes are one whole mono frame, so this is refused for being too small and not for its
    // alignment.
    EXPECT_EQ(Create(Pcm(1, 22050), 2), nullptr);
    EXPECT_EQ(Create(Pcm(1, 22050), DSBSIZE_MAX + 1), nullptr);
    // A stereo frame is 4 bytes, so 4099 bytes hold 1024 whole frames, or 4096 bytes, with 3 left
    // over.
    IDirectSoundBuffer* b = Create(Pcm(2, 22050), 4099);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->bytes(), 4096u) << "taken down to whole frames";
    b->Release();
}

TEST_F(DirectSound, DescriptorMustBeComplete) {
    WAVEFORMATEX f = Pcm(1, 22050);
    DSBUFFERDESC d = Desc(&f, 4096);
    IDirectSoundBuffer* b = nullptr;
    d.dwSize = 12;
    EXPECT_EQ(ds_->CreateSoundBuffer(&d, &b, nullptr), DSERR_INVALIDPARAM);
    // Building the descriptor anew restores dwSize, which leaves the missing format as the one
    // thing wrong.
    d = Desc(nullptr, 4096);
    EXPECT_EQ(ds_->CreateSoundBuffer(&d, &b, nullptr), DSERR_INVALIDPARAM);
    EXPECT_EQ(ds_->CreateSoundBuffer(nullptr, &b, nullptr), DSERR_INVALIDPARAM);
    EXPECT_EQ(b, nullptr);
}

TEST_F(DirectSound, OnlyTheDefaultDeviceExists) {
    IDirectSound8* other = nullptr;
    EXPECT_LT(DirectSoundCreate8(&GUID_NULL, &other, nullptr), 0);
    EXPECT_EQ(other, nullptr);
    // The single open is the one from SetUp: the refused creation must not open the output again.
    EXPECT_EQ(audio_.opens(), 1);
}

TEST_F(DirectSound, LockGivesZeroedMemoryWholeOrWrappedInTwoParts) {
    IDirectSoundBuffer* b = Create(Pcm(1, 22050), 1000);
    ASSERT_NE(b, nullptr);
    void* p1 = nullptr;
    // The second part starts out with junk values, so the checks below prove that Lock clears them
    // when there is nothing to wrap.
    void* p2 = reinterpret_cast<void*>(0x1);
    DWORD n1 = 0, n2 = 99;
    // With DSBLOCK_ENTIREBUFFER the byte count of 0 is ignored and all 1000 bytes are locked.
    ASSERT_EQ(b->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER), DS_OK);
    EXPECT_EQ(n1, 1000u);
    EXPECT_EQ(p2, nullptr);
    EXPECT_EQ(n2, 0u);
    const auto* bytes = static_cast<const std::uint8_t*>(p1);
    EXPECT_TRUE(std::all_of(bytes, bytes + n1, [](std::uint8_t x) { return x == 0; }));
    std::memset(p1, 7, n1);
    ASSERT_EQ(b->Unlock(p1, n1, nullptr, 0), DS_OK);

    void* q1 = nullptr;
    void* q2 = nullptr;
    // From offset 900, 300 bytes run past the end of the 1000: 100 fit before it and 200 continue
    // at offset 0. Comparing with p1 also shows that both locks give the same memory.
    ASSERT_EQ(b->Lock(900, 300, &q1, &n1, &q2, &n2, 0), DS_OK);
    EXPECT_EQ(q1, static_cast<std::uint8_t*>(p1) + 900);
    EXPECT_EQ(n1, 100u);
    EXPECT_EQ(q2, p1) << "the rest wraps round to the start";
    EXPECT_EQ(n2, 200u);
    EXPECT_EQ(b->Unlock(q1, n1, q2, n2), DS_OK);

    // Offsets run from 0 to 999, so 1000 is already outside, and a lock may not be longer than the
    // buffer. The third call would wrap, which needs somewhere to put the second part.
    EXPECT_EQ(b->Lock(1000, 10, &q1, &n1, &q2, &n2, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(b->Lock(0, 1001, &q1, &n1, &q2, &n2, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(b->Lock(900, 300, &q1, &n1, nullptr, nullptr, 0), DSERR_INVALIDPARAM);
    // Unlock takes neither a pointer from outside the buffer nor a count larger than the buffer.
    EXPECT_EQ(b->Unlock(reinterpret_cast<void*>(0x10), 4, nullptr, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(b->Unlock(p1, 1001, nullptr, 0), DSERR_INVALIDPARAM);
    b->Release();
}

TEST_F(DirectSound, CursorIsKeptBeforeTheFirstPlayAndAlignedToFrames) {
    IDirectSoundBuffer* b = Create(Pcm(2, 1000), 4000);  // one second
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->SetCurrentPosition(4000), DSERR_INVALIDPARAM);
    // Frames are 4 bytes, so 1003 is taken down to 1000, the start of frame 250.
    ASSERT_EQ(b->SetCurrentPosition(1003), DS_OK);
    DWORD play = 0;
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 1000u);
    EXPECT_EQ(b->voice(), 0u) << "no voice before the first Play";
    ASSERT_EQ(b->Play(0, 0, 0), DS_OK);
    EXPECT_EQ(audio_.callsOf(fake::AudioCall::Play).back().position, 1000u);
    // 250 ms at 1000 frames per second is 250 frames, or 1000 bytes, which moves the cursor from
    // 1000 to 2000.
    device_.AdvanceTicks(250);
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 2000u);
    EXPECT_EQ(b->Play(1, 0, 0), DSERR_INVALIDPARAM);
    b->Release();
}

TEST_F(DirectSound, LockingAPlayingBufferKeepsItPlayingWhereItWas) {
    IDirectSoundBuffer* b = Create(Pcm(1, 1000), 2000);  // one second
    ASSERT_NE(b, nullptr);
    b->Play(0, 0, DSBPLAY_LOOPING);
    // 100 ms at 1000 Hz is 100 mono frames, so the cursor must read 200 bytes both before and
    // after the lock.
    device_.AdvanceTicks(100);
    void* p = nullptr;
    DWORD n = 0;
    ASSERT_EQ(b->Lock(0, 0, &p, &n, nullptr, nullptr, DSBLOCK_ENTIREBUFFER), DS_OK);
    std::memset(p, 1, n);
    ASSERT_EQ(b->Unlock(p, n, nullptr, 0), DS_OK);
    DWORD status = 0, play = 0;
    b->GetStatus(&status);
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(status, DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
    EXPECT_EQ(play, 200u);
    const fake::FakeVoice* v = audio_.voice(b->voice());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->pcm[0], 1) << "the output plays the new contents";
    b->Release();
}

TEST_F(DirectSound, BufferKeepsItsDirectSoundObjectAndTheOutput) {
    IDirectSoundBuffer* b = Create(Pcm(1, 1000), 2000);
    ASSERT_NE(b, nullptr);
    ds_->Release();
    // Cleared so that TearDown does not release it a second time. The buffer still holds a
    // reference, hence the two live objects below; releasing the buffer lets both go and closes
    // the output.
    ds_ = nullptr;
    EXPECT_EQ(platform::LiveSoundObjects(), 2);
    EXPECT_TRUE(audio_.outputOpen());
    EXPECT_EQ(b->Play(0, 0, 0), DS_OK);
    b->Release();
    EXPECT_EQ(platform::LiveSoundObjects(), 0);
    EXPECT_FALSE(audio_.outputOpen());
}

TEST_F(DirectSound, VoiceFailureFailsPlay) {
    IDirectSoundBuffer* b = Create(Pcm(1, 1000), 2000);
    ASSERT_NE(b, nullptr);
    // Set after the buffer exists, because the voice is first made in Play, and that is where the
    // failure has to show.
    audio_.SetFailure(fake::AudioFail::Voice);
    EXPECT_LT(b->Play(0, 0, 0), 0);
    // Starts at a non-zero value, so the check passes only if GetStatus really writes 0.
    DWORD status = 1;
    b->GetStatus(&status);
    EXPECT_EQ(status, 0u);
    b->Release();
}

}  // namespace
}  // namespace soundtest
