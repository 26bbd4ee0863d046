// DirectSound 8 as the game uses it: one DirectSound object per sound, each
// with secondary buffers of PCM that are filled through Lock/Unlock and
// played once or looped, over the audio contract (audio_device.h).
//
// Objects are reference counted like the Direct3D ones. A buffer holds its
// DirectSound object, and every DirectSound object holds the one shared audio
// output: it opens with the first object and closes with the last.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/audio_device.h"
#include "platform/d3d9.h"
#include "platform/dinput.h"  // GUID, GUID_NULL
#include "platform/win32.h"

typedef const GUID* LPCGUID;

constexpr HRESULT DS_OK = 0;
constexpr HRESULT DSERR_GENERIC = E_FAIL;
constexpr HRESULT DSERR_INVALIDPARAM = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT DSERR_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT DSERR_BADFORMAT = static_cast<HRESULT>(0x88780064u);
constexpr HRESULT DSERR_NODRIVER = static_cast<HRESULT>(0x88780078u);

constexpr DWORD DSSCL_NORMAL = 0x00000001;
constexpr DWORD DSSCL_PRIORITY = 0x00000002;

constexpr DWORD DSBCAPS_GETCURRENTPOSITION2 = 0x00010000;
constexpr DWORD DSBLOCK_ENTIREBUFFER = 0x00000002;
constexpr DWORD DSBPLAY_LOOPING = 0x00000001;
constexpr DWORD DSBSTATUS_PLAYING = 0x00000001;
constexpr DWORD DSBSTATUS_LOOPING = 0x00000004;

// Buffer sizes DirectSound accepts.
constexpr DWORD DSBSIZE_MIN = 4;
constexpr DWORD DSBSIZE_MAX = 0x0FFFFFFF;
// Sampling rates DirectSound accepts for a secondary buffer.
constexpr DWORD DSBFREQUENCY_MIN = 100;
constexpr DWORD DSBFREQUENCY_MAX = 200000;

constexpr WORD WAVE_FORMAT_PCM = 1;

struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;
};

struct DSBUFFERDESC {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwReserved;
    WAVEFORMATEX* lpwfxFormat;
    GUID guid3DAlgorithm;
};

class IDirectSound8;

class IDirectSoundBuffer : public D3DObject {
public:
    // With DSBLOCK_ENTIREBUFFER the whole buffer comes back in part 1 (offset
    // and bytes are ignored); otherwise bytes from offset, wrapping round to
    // the start in part 2. The memory is zero until written.
    HRESULT Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2, DWORD* bytes2, DWORD flags);
    HRESULT Unlock(void* part1, DWORD bytes1, void* part2, DWORD bytes2);
    // From the current position. On a buffer that is playing only the looping
    // flag changes. A buffer that plays once stops at its end and stands at 0.
    HRESULT Play(DWORD reserved, DWORD priority, DWORD flags);
    // Keeps the position.
    HRESULT Stop();
    HRESULT SetCurrentPosition(DWORD position);
    HRESULT GetCurrentPosition(DWORD* play, DWORD* write);
    HRESULT GetStatus(DWORD* status);

    // The size and format it was created with (tests read these).
    DWORD bytes() const { return bytes_; }
    const WAVEFORMATEX& format() const { return format_; }
    // The voice that plays it, 0 before its first Play.
    platform::VoiceId voice() const { return voice_; }

protected:
    ~IDirectSoundBuffer() override;

private:
    friend class IDirectSound8;
    IDirectSoundBuffer(IDirectSound8* owner, const WAVEFORMATEX& format, DWORD bytes);
    bool EnsureMemory();
    HRESULT CreateVoice();

    IDirectSound8* owner_;
    platform::AudioDevice* audio_;
    WAVEFORMATEX format_;
    DWORD bytes_;
    // Allocated at the first Lock or Play, zeroed, so that a large buffer
    // costs only the pages that are written.
    std::uint8_t* memory_ = nullptr;
    platform::VoiceId voice_ = 0;
    DWORD position_ = 0;  // while there is no voice
    bool looping_ = false;
    // Lock takes the voice away so that nothing reads the memory while the
    // game writes it; Unlock brings it back, playing if it was, from the
    // position Lock kept.
    bool restorePlaying_ = false;
};

typedef IDirectSoundBuffer* LPDIRECTSOUNDBUFFER;

class IDirectSound8 : public D3DObject {
public:
    HRESULT SetCooperativeLevel(HWND window, DWORD level);
    HRESULT CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** out, void* outer);

    platform::AudioDevice* audioDevice() const { return audio_; }

protected:
    ~IDirectSound8() override;

private:
    friend HRESULT DirectSoundCreate8(LPCGUID, IDirectSound8**, void*);
    explicit IDirectSound8(platform::AudioDevice* audio);
    platform::AudioDevice* audio_;
};

typedef IDirectSound8* LPDIRECTSOUND8;

// Only the default device (NULL) exists. Fails with DSERR_NODRIVER when no
// audio output can be opened.
HRESULT DirectSoundCreate8(LPCGUID device, IDirectSound8** out, void* outer);

namespace platform {
// DirectSound objects and buffers alive now (tests check that nothing leaks).
int LiveSoundObjects();
}  // namespace platform
