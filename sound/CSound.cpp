#include "sound/CSound.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "platform/crt.h"
#include "sound/pcm_blocks.h"

namespace sound_detail {
namespace {
DWORD g_pcmCapBytes = kPcmCapBytes;
}
void SetPcmCapBytes(DWORD bytes) { g_pcmCapBytes = bytes; }
DWORD PcmCapBytes() { return g_pcmCapBytes; }
}  // namespace sound_detail

namespace {

void ShowError(const char* text) { MessageBoxA(nullptr, text, "ERROR", MB_ICONERROR | MB_OK); }

// Decodes into out until it is full or the stream stops (its end, or an
// error: what came before stays). ended tells which.
DWORD Decode(OggVorbis_File* ogg, char* out, DWORD room, bool& ended) {
    DWORD got = 0;
    int bitstream = 0;
    ended = false;
    while (got < room) {
        const DWORD ask = std::min<DWORD>(room - got, INT_MAX);
        const long n = ov_read(ogg, out + got, static_cast<int>(ask), 0, 2, 1, &bitstream);
        if (n <= 0) {
            ended = true;
            break;
        }
        got += static_cast<DWORD>(n);
    }
    return got;
}

// The rest of the stream, up to room bytes, into blocks.
void DecodeRest(OggVorbis_File* ogg, PcmBlocks& blocks, DWORD room) {
    bool ended = false;
    while (!ended && blocks.size() < room) {
        std::size_t free = 0;
        char* out = blocks.Room(room - blocks.size(), free);
        blocks.Commit(Decode(ogg, out, static_cast<DWORD>(free), ended));
    }
}

// The PCM the stream says it holds (every link's samples by its channels,
// 16 bits each), at most limit; 0 when it does not say.
DWORD StreamBytes(OggVorbis_File* ogg, DWORD limit) {
    if (!ov_seekable(ogg)) {
        return 0;
    }
    std::uint64_t bytes = 0;
    for (long link = 0; link < ov_streams(ogg); ++link) {
        const ogg_int64_t samples = ov_pcm_total(ogg, static_cast<int>(link));
        const vorbis_info* info = ov_info(ogg, static_cast<int>(link));
        if (samples < 0 || !info || info->channels <= 0) {
            return 0;
        }
        const std::uint64_t frameBytes = static_cast<std::uint64_t>(info->channels) * 2;
        if (static_cast<std::uint64_t>(samples) >= (limit - bytes) / frameBytes + 1) {
            return limit;
        }
        bytes += static_cast<std::uint64_t>(samples) * frameBytes;
    }
    return static_cast<DWORD>(std::min<std::uint64_t>(bytes, limit));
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
    return buffer;
}

}  // namespace

CSound::CSound() : buffer(nullptr), directSound(nullptr), inited(0) { std::memset(&oggFile, 0, sizeof oggFile); }

CSound::~CSound() {}

int CSound::OnCreate(HWND hWnd) {
    if (DirectSoundCreate8(nullptr, &directSound, nullptr) < 0) {
        ShowError("DirectSound 생성실패[CSound::OnCreate()]");
        inited = 0;
        return 0;
    }
    directSound->SetCooperativeLevel(hWnd, DSSCL_PRIORITY);
    inited = 1;
    return 1;
}

int CSound::OpenOgg(const char* path) {
    if (!inited) {
        ShowError("DirectSound 초기화가 되어있지않음(CSound::OpenOgg())");
        return 0;
    }
    if (!directSound) {
        return 0;  // released: the sound stays mute
    }
    std::FILE* file = crt::fopen(path, "rb");
    if (!file) {
        return 0;
    }
    if (ov_open(file, &oggFile, nullptr, 0) != 0) {
        std::fclose(file);
        return 0;
    }
    const vorbis_info* info = ov_info(&oggFile, -1);
    if (!info) {
        ov_clear(&oggFile);
        return 0;
    }

    WAVEFORMATEX format;
    std::memset(&format, 0, sizeof format);
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(info->channels);
    format.nSamplesPerSec = static_cast<DWORD>(info->rate);
    format.wBitsPerSample = 16;
    format.nBlockAlign = static_cast<WORD>(format.nChannels * 2);
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;

    DSBUFFERDESC desc;
    std::memset(&desc, 0, sizeof desc);
    desc.dwSize = sizeof desc;
    desc.dwFlags = DSBCAPS_GETCURRENTPOSITION2;
    desc.dwReserved = 0;
    desc.lpwfxFormat = &format;
    desc.guid3DAlgorithm = GUID_NULL;

    // The whole stream in one pass, cut at the cap (whole frames of it).
    // Decoded straight into a buffer of the size the stream gives for itself;
    // only when that size proves wrong (a damaged stream, a stream that does
    // not tell) do the bytes move, once, into a buffer of the decoded size.
    const DWORD cap = sound_detail::PcmCapBytes();
    const DWORD limit = format.nBlockAlign ? cap - cap % format.nBlockAlign : cap;
    void* guessMemory = nullptr;
    DWORD guessLocked = 0;
    IDirectSoundBuffer* guess = nullptr;
    desc.dwBufferBytes = StreamBytes(&oggFile, limit);
    if (desc.dwBufferBytes > 0) {
        guess = CreateLocked(directSound, desc, guessMemory, guessLocked);
        if (!guess) {
            ov_clear(&oggFile);
            return 0;
        }
    }
    bool ended = false;
    const DWORD decoded = guess ? Decode(&oggFile, static_cast<char*>(guessMemory), guessLocked, ended) : 0;
    PcmBlocks rest;
    if (!ended && decoded < limit) {
        DecodeRest(&oggFile, rest, limit - decoded);
    }
    ov_clear(&oggFile);
    const DWORD total = decoded + static_cast<DWORD>(rest.size());

    if (guess && total == guessLocked) {
        guess->Unlock(guessMemory, guessLocked, nullptr, 0);
        buffer = guess;
        return 1;
    }
    bool kept = false;
    if (total > 0) {
        desc.dwBufferBytes = total;
        void* memory = nullptr;
        DWORD locked = 0;
        buffer = CreateLocked(directSound, desc, memory, locked);
        if (buffer) {
            const DWORD fromGuess = std::min(decoded, locked);
            if (fromGuess > 0) {
                std::memcpy(memory, guessMemory, fromGuess);
            }
            rest.CopyTo(static_cast<char*>(memory) + fromGuess, std::min(total, locked) - fromGuess);
            buffer->Unlock(memory, locked, nullptr, 0);
            kept = true;
        }
    }
    if (guess) {
        guess->Unlock(guessMemory, guessLocked, nullptr, 0);
        guess->Release();
    }
    return kept ? 1 : 0;
}

int CSound::PlayOgg(int loop) {
    if (!inited) {
        ShowError("DirectSound 초기화가 되어있지않음(CSound::PlayOgg())");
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
    buffer->SetCurrentPosition(0);
}

void CSound::Release() {
    if (buffer) {
        buffer->Release();
        buffer = nullptr;
    }
    if (directSound) {
        directSound->Release();
        directSound = nullptr;
    }
}
