// One sound: a whole Ogg Vorbis file decoded into one DirectSound buffer of
// exactly its size, with its own DirectSound object.
#pragma once

#include <vorbis/vorbisfile.h>

#include <cstdint>

#include "platform/win32.h"

class IDirectSoundBuffer;
class IDirectSound8;

class CSound {
public:
    CSound();
    // Does no work: the owner calls Release first.
    virtual ~CSound();

    // 1 on success; 0 after the "DirectSound 생성실패" message box.
    int OnCreate(HWND hWnd);
    // Decodes path whole into the buffer; 1 on success, 0 (mute) otherwise.
    int OpenOgg(const char* path);
    // Plays from the current position (never rewinds); loop non-zero loops.
    int PlayOgg(int loop);
    // Stops and rewinds.
    void StopOgg();
    // Releases the buffer, then the DirectSound object.
    void Release();

    IDirectSoundBuffer* buffer;
    IDirectSound8* directSound;
    OggVorbis_File oggFile;
    std::int32_t inited;
};
