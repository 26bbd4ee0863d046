// One sound: an Ogg Vorbis file decoded whole, at load time, into one
// DirectSound buffer of exactly the decoded size, with a DirectSound object
// of its own. Played once or looped, stopped and released by its owner.
#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>

#include "platform/dsound.h"
#include "platform/win32.h"

class CSound {
public:
    CSound();
    // Does no work: the owner calls Release first.
    virtual ~CSound();

    // Creates the sound's DirectSound object. 1 on success; 0 after a
    // message box (the process's first sound failure only).
    int OnCreate(HWND hWnd);
    // Decodes the file into the sound's buffer. 1 on success; 0 (mute) when
    // the file is missing, is no Ogg Vorbis stream or decodes to nothing,
    // and after Release.
    int OpenOgg(const char* path);
    // Plays from the current position, looping when loop is non-zero; a sound
    // that is playing goes on. 0 when there is no DirectSound object or no
    // buffer.
    int PlayOgg(int loop);
    // Stops and rewinds to the start.
    void StopOgg();
    // Releases the buffer and the DirectSound object; inited keeps its value.
    void Release();

    IDirectSoundBuffer* buffer;
    IDirectSound8* directSound;
    OggVorbis_File oggFile;  // used only inside OpenOgg
    std::int32_t inited;
};

namespace sound_detail {
// The longest sound OpenOgg keeps, in bytes of PCM (whole frames of it): a
// longer stream is cut there. Tests make it small.
constexpr DWORD kPcmCapBytes = 62914560;  // 60 MiB
void SetPcmCapBytes(DWORD bytes);
DWORD PcmCapBytes();
// The sound's message box is shown once in a process; a test that plays a
// fresh process forgets it was.
void ForgetFailureShown();
}  // namespace sound_detail
