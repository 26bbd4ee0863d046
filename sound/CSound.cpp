#include "sound/CSound.h"

#include <cstring>

#include "platform/crt.h"

namespace sound_detail {
namespace {
DWORD g_tempBufferBytes = kTempBufferBytes;
}
void SetTempBufferBytes(DWORD bytes) { g_tempBufferBytes = bytes; }
DWORD TempBufferBytes() { return g_tempBufferBytes; }
}  // namespace sound_detail

namespace {

void ShowError(const char* text) { MessageBoxA(nullptr, text, "ERROR", MB_ICONERROR | MB_OK); }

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

    const DWORD tempBytes = sound_detail::TempBufferBytes();
    DSBUFFERDESC desc;
    std::memset(&desc, 0, sizeof desc);
    desc.dwSize = sizeof desc;
    desc.dwFlags = DSBCAPS_GETCURRENTPOSITION2;
    desc.dwBufferBytes = tempBytes;
    desc.dwReserved = 0;
    desc.lpwfxFormat = &format;
    desc.guid3DAlgorithm = GUID_NULL;

    IDirectSoundBuffer* temp = nullptr;
    if (directSound->CreateSoundBuffer(&desc, &temp, nullptr) < 0) {
        ov_clear(&oggFile);
        return 0;
    }
    void* tempMemory = nullptr;
    DWORD tempLocked = 0;
    if (temp->Lock(0, tempBytes, &tempMemory, &tempLocked, nullptr, nullptr, DSBLOCK_ENTIREBUFFER) < 0) {
        temp->Release();
        ov_clear(&oggFile);
        return 0;
    }

    // The whole stream in one pass; a decoding error keeps what came before.
    char* pcm = static_cast<char*>(tempMemory);
    DWORD decoded = 0;
    int bitstream = 0;
    while (decoded < tempLocked) {
        long got = ov_read(&oggFile, pcm + decoded, static_cast<int>(tempLocked - decoded), 0, 2, 1, &bitstream);
        if (got <= 0) {
            break;
        }
        decoded += static_cast<DWORD>(got);
    }

    bool kept = false;
    if (decoded > 0) {
        desc.dwBufferBytes = decoded;
        if (directSound->CreateSoundBuffer(&desc, &buffer, nullptr) >= 0) {
            void* memory = nullptr;
            DWORD locked = 0;
            if (buffer->Lock(0, decoded, &memory, &locked, nullptr, nullptr, DSBLOCK_ENTIREBUFFER) >= 0) {
                std::memcpy(memory, pcm, locked < decoded ? locked : decoded);
                buffer->Unlock(memory, locked, nullptr, 0);
                kept = true;
            } else {
                buffer->Release();
                buffer = nullptr;
            }
        }
    }

    temp->Unlock(tempMemory, tempLocked, nullptr, 0);
    temp->Release();
    ov_clear(&oggFile);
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
