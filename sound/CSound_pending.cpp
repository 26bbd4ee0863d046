// Stand-in for the sound subsystem while it is being written: every sound is
// mute. The build leaves this file out as soon as sound/CSound.cpp exists;
// delete it then.
#include "sound/CSound.h"

CSound::CSound() : buffer(nullptr), directSound(nullptr), oggFile(), inited(0) {}
CSound::~CSound() = default;
int CSound::OnCreate(HWND) {
    inited = 1;
    return 1;
}
int CSound::OpenOgg(const char*) { return 0; }
int CSound::PlayOgg(int) { return 0; }
void CSound::StopOgg() {}
void CSound::Release() {}
