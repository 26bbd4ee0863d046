#include "sound/CSound.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/error_line.h"

#include "sound/ogg_decode.h"
#include "sound/ogg_prefetch.h"
#include "sound/pcm_blocks.h"

namespace sound_detail {
namespace {
DWORD g_pcmCapBytes = kPcmCapBytes;
bool g_failureShown = false;
}  // namespace
void SetPcmCapBytes(DWORD bytes) { g_pcmCapBytes = bytes; }
DWORD PcmCapBytes() { return g_pcmCapBytes; }
void ForgetFailureShown() { g_failureShown = false; }
}  // namespace sound_detail

namespace {

// The message boxes' words, in the ANSI code page (949) as MessageBoxA takes
// them: "DirectSound 생성실패[CSound::OnCreate()]" and "DirectSound
// 초기화가 되어있지않음(CSound::...())".
const char* const kCreateFailed = "DirectSound \xbb\xfd\xbc\xba\xbd\xc7\xc6\xd0[CSound::OnCreate()]";
const char* const kOpenNotInited =
    "DirectSound \xc3\xca\xb1\xe2\xc8\xad\xb0\xa1 \xb5\xc7\xbe\xee\xc0\xd6\xc1\xf6\xbe\xca\xc0\xbd(CSound::OpenOgg())";
const char* const kPlayNotInited =
    "DirectSound \xc3\xca\xb1\xe2\xc8\xad\xb0\xa1 \xb5\xc7\xbe\xee\xc0\xd6\xc1\xf6\xbe\xca\xc0\xbd(CSound::PlayOgg())";

// Without a sound system every open and every play would show its box
// again, one at every step: the player is told once, by the first, and the
// game goes on mute.
void ShowError(const char* text) {
    if (sound_detail::g_failureShown) {
        return;
    }
    sound_detail::g_failureShown = true;
    MessageBoxA(nullptr, text, "ERROR", MB_ICONERROR | MB_OK);
}

// A sound that stays mute for want of its file says so, as a picture does.
void TellUnread(const char* path, const std::string& why) {
    platform::WriteErrorLine(std::string("cannot read ") + path + ": " + why);
}

WAVEFORMATEX PcmFormat(int channels, long rate) {
    WAVEFORMATEX format;
    std::memset(&format, 0, sizeof format);
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(channels);
    format.nSamplesPerSec = static_cast<DWORD>(rate);
    format.wBitsPerSample = 16;
    // Two bytes per 16-bit sample: stereo at 44100 Hz gives a block of 4 bytes and 176400 bytes
    // per second.
    format.nBlockAlign = static_cast<WORD>(format.nChannels * 2);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    return format;
}

DSBUFFERDESC BufferDesc(WAVEFORMATEX* format, DWORD bytes) {
    DSBUFFERDESC desc;
    std::memset(&desc, 0, sizeof desc);
    desc.dwSize = sizeof desc;
    // No control flags are requested, so SetVolume, SetPan and SetFrequency fail on these buffers.
    desc.dwFlags = DSBCAPS_GETCURRENTPOSITION2;
    desc.dwBufferBytes = bytes;
    desc.dwReserved = 0;
    desc.lpwfxFormat = format;
    desc.guid3DAlgorithm = GUID_NULL;
    return desc;
}

// A buffer of desc's size, locked whole. Null (nothing left behind) when
// either step fails.
IDirectSoundBuffer* CreateLocked(IDirectSound8* directSound, const DSBUFFERDESC& desc, void*& memory,
                                 DWORD& locked) {
    IDirectSoundBuffer* buffer = nullptr;
    if (directSound->CreateSoundBuffer(&desc, &buffer, nullptr) < 0) {
        return nullptr;
    }
    if (buffer->Lock(0, desc.dwBufferBytes, &memory, &locked, nullptr, nullptr, DSBLOCK_ENTIREBUFFER) < 0) {
        buffer->Release();
        return nullptr;
    }
    // The buffer is still locked here: the caller must Unlock it with the same memory and locked
    // values.
    return buffer;
}

// A buffer of exactly the decoded size (head, then rest), filled in one
// copy. Null when the size is 0 or the buffer cannot be made or locked.
IDirectSoundBuffer* KeepDecoded(IDirectSound8* directSound, WAVEFORMATEX* format, const char* head, DWORD headBytes,
                                const PcmBlocks& rest) {
    const DWORD total = headBytes + static_cast<DWORD>(rest.size());
    if (total == 0) {
        return nullptr;
    }
    const DSBUFFERDESC desc = BufferDesc(format, total);
    void* memory = nullptr;
    DWORD locked = 0;
    IDirectSoundBuffer* buffer = CreateLocked(directSound, desc, memory, locked);
    if (buffer) {
        // Both copies are bounded by the locked size. With a head of 1000 bytes, a rest of 500 and
        // 1500 locked, the head fills 1000 and the rest gets the remaining 500.
        const DWORD fromHead = std::min(headBytes, locked);
        // The prefetch path passes a null head with 0 bytes, and memcpy must not be given a null
        // pointer.
        if (fromHead > 0) {
            std::memcpy(memory, head, fromHead);
        }
        rest.CopyTo(static_cast<char*>(memory) + fromHead, std::min(total, locked) - fromHead);
        buffer->Unlock(memory, locked, nullptr, 0);
    }
    return buffer;
}

}  // namespace

// The null pointers let Release run on a sound that was never created.
CSound::CSound() : buffer(nullptr), directSound(nullptr), inited(0) { std::memset(&oggFile, 0, sizeof oggFile); }

CSound::~CSound() {}

int CSound::OnCreate(HWND hWnd) {
    if (DirectSoundCreate8(nullptr, &directSound, nullptr) < 0) {
        ShowError(kCreateFailed);
        inited = 0;
        return 0;
    }
    directSound->SetCooperativeLevel(hWnd, DSSCL_PRIORITY);
    inited = 1;
    return 1;
}

int CSound::OpenOgg(const char* path) {
    if (!inited) {
        ShowError(kOpenNotInited);
        return 0;
    }
    if (!directSound) {
        return 0;  // released: the sound stays mute
    }
    DecodedOgg ahead;
    if (COggPrefetch::Take(path, ahead)) {
        if (!ahead.opened) {
            TellUnread(path, ahead.failure);
            return 0;
        }
        WAVEFORMATEX format = PcmFormat(ahead.channels, ahead.rate);
        buffer = KeepDecoded(directSound, &format, nullptr, 0, ahead.pcm);
        return buffer ? 1 : 0;
    }

    OggSource source;
    std::string why;
    if (!source.Open(path, &oggFile, why)) {
        TellUnread(path, why);
        return 0;
    }
    const vorbis_info* info = ov_info(&oggFile, -1);
    if (!info) {
        ov_clear(&oggFile);
        return 0;
    }
    WAVEFORMATEX format = PcmFormat(info->channels, info->rate);

    // The whole stream in one pass, cut at the cap (whole frames of it).
    // Decoded straight into a buffer of the size the stream gives for itself;
    // only when that size proves wrong (a damaged stream, a stream that does
    // not tell) do the bytes move, once, into a buffer of the decoded size.
    const DWORD limit = PcmLimit(info->channels);
    void* guessMemory = nullptr;
    DWORD guessLocked = 0;
    IDirectSoundBuffer* guess = nullptr;
    const DSBUFFERDESC desc = BufferDesc(&format, StreamPcmBytes(&oggFile, limit));
    if (desc.dwBufferBytes > 0) {
        guess = CreateLocked(directSound, desc, guessMemory, guessLocked);
        if (!guess) {
            ov_clear(&oggFile);
            return 0;
        }
    }
    bool ended = false;
    const DWORD decoded = guess ? DecodePcm(&oggFile, static_cast<char*>(guessMemory), guessLocked, ended) : 0;
    PcmBlocks rest;
    if (!ended && decoded < limit) {
        DecodePcmRest(&oggFile, rest, limit - decoded);
    }
    ov_clear(&oggFile);

    if (guess && rest.size() == 0 && decoded == guessLocked) {
        guess->Unlock(guessMemory, guessLocked, nullptr, 0);
        buffer = guess;
        return 1;
    }
    buffer = KeepDecoded(directSound, &format, static_cast<const char*>(guessMemory), decoded, rest);
    if (guess) {
        guess->Unlock(guessMemory, guessLocked, nullptr, 0);
        guess->Release();
    }
    return buffer ? 1 : 0;
}

int CSound::PlayOgg(int loop) {
    if (!inited) {
        ShowError(kPlayNotInited);
        return 0;
    }
    if (!buffer) {
        return 0;
    }
    buffer->Play(0, 0, loop ? DSBPLAY_LOOPING : 0);
    return 1;
}

void CSound::StopOgg() {
    if (!buffer) {
        return;
    }
    buffer->Stop();
    // Stop leaves the position where it was, so without this the next PlayOgg would resume
    // mid-sound.
    buffer->SetCurrentPosition(0);
}

void CSound::Release() {
    if (buffer) {
        buffer->Release();
        // Nulling both pointers makes a second Release harmless and later PlayOgg calls return 0
        // without a message box, as inited is untouched.
        buffer = nullptr;
    }
    if (directSound) {
        directSound->Release();
        directSound = nullptr;
    }
}
