/*
 * Turns DirectSound 8 calls into voices on the audio device. DirectSoundCreate8 opens the output
 * for its first user, CreateSoundBuffer checks the format and size, and each buffer owns its
 * sample memory. A voice is made by Play, or by an Unlock that resumes a sound, and lasts until
 * the next Lock or the buffer's destruction. While there is a voice the device keeps the position,
 * otherwise position_ does. Lock saves the position and the playing state before it gives the
 * voice up, and Unlock starts a new voice from them.
 */
#include "platform/dsound.h"

#include <cstdlib>
#include <map>

namespace {

// Both classes raise it in their constructor and lower it in their destructor, so a DirectSound
// object with two buffers counts as three.
int g_liveSoundObjects = 0;

// DirectSound objects per output: the output opens with the first and
// closes with the last.
std::map<platform::AudioDevice*, int>& OutputUsers() {
    // Built on first use, so the map is ready even for a caller that runs during static
    // initialisation.
    static std::map<platform::AudioDevice*, int> users;
    return users;
}

bool ValidFormat(const WAVEFORMATEX& f) {
    // Plain PCM carries one or two channels; more need an extensible format,
    // which the game never builds.
    if (f.wFormatTag != WAVE_FORMAT_PCM || f.wBitsPerSample != 16) {
        return false;
    }
    if (f.nChannels != 1 && f.nChannels != 2) {
        return false;
    }
    if (f.nSamplesPerSec < DSBFREQUENCY_MIN || f.nSamplesPerSec > DSBFREQUENCY_MAX) {
        return false;
    }
    // The derived fields must agree with the basic ones: 44100 Hz stereo needs a block of 4 bytes
    // and 176400 bytes per second. A format that passes has a block of 2 or 4, so the remainders
    // taken by nBlockAlign below never divide by zero.
    return f.nBlockAlign == f.nChannels * 2 && f.nAvgBytesPerSec == f.nSamplesPerSec * f.nBlockAlign;
}

}  // namespace

namespace platform {
int LiveSoundObjects() { return g_liveSoundObjects; }
}  // namespace platform

// ---- IDirectSound8 ---------------------------------------------------------

IDirectSound8::IDirectSound8(platform::AudioDevice* audio) : audio_(audio) {
    ++OutputUsers()[audio_];
    ++g_liveSoundObjects;
}

IDirectSound8::~IDirectSound8() {
    auto& users = OutputUsers();
    auto it = users.find(audio_);
    // The entry goes when the count reaches zero, so the next DirectSoundCreate8 finds none and
    // opens the output again.
    if (it != users.end() && --it->second == 0) {
        users.erase(it);
        audio_->CloseOutput();
    }
    --g_liveSoundObjects;
}

HRESULT DirectSoundCreate8(LPCGUID device, IDirectSound8** out, void* outer) {
    if (!out) {
        return DSERR_INVALIDPARAM;
    }
    *out = nullptr;
    if (outer) {
        return DSERR_INVALIDPARAM;
    }
    if (device) {
        return DSERR_NODRIVER;  // only the default device exists
    }
    platform::AudioDevice* audio = &platform::audio();
    auto& users = OutputUsers();
    auto it = users.find(audio);
    // The output must be open before the constructor adds its count. The lookup uses find and not
    // [], so a failed opening leaves no entry behind.
    if ((it == users.end() || it->second == 0) && !audio->OpenOutput()) {
        return DSERR_NODRIVER;
    }
    *out = new IDirectSound8(audio);
    return DS_OK;
}

HRESULT IDirectSound8::SetCooperativeLevel(HWND window, DWORD level) {
    if (level != DSSCL_NORMAL && level != DSSCL_PRIORITY) {
        return DSERR_INVALIDPARAM;
    }
    // The output is shared with every other program either way.
    return DS_OK;
}

HRESULT IDirectSound8::CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** out, void* outer) {
    if (!out) {
        return DSERR_INVALIDPARAM;
    }
    *out = nullptr;
    if (!desc || outer || desc->dwSize != sizeof(DSBUFFERDESC) || !desc->lpwfxFormat) {
        return DSERR_INVALIDPARAM;
    }
    const WAVEFORMATEX& format = *desc->lpwfxFormat;
    if (!ValidFormat(format)) {
        return DSERR_BADFORMAT;
    }
    // The size is taken down to whole frames.
    DWORD bytes = desc->dwBufferBytes - desc->dwBufferBytes % format.nBlockAlign;
    // The lower limit applies to the trimmed size, the upper one to the size asked for. With
    // 4-byte frames 1003 bytes become 1000, while 3 become 0 and are refused.
    if (bytes < DSBSIZE_MIN || desc->dwBufferBytes > DSBSIZE_MAX) {
        return DSERR_INVALIDPARAM;
    }
    if (!audio_->Permits(platform::AudioStep::CreateBuffer)) {
        return DSERR_OUTOFMEMORY;
    }
    *out = new IDirectSoundBuffer(this, format, bytes);
    return DS_OK;
}

// ---- IDirectSoundBuffer ----------------------------------------------------

IDirectSoundBuffer::IDirectSoundBuffer(IDirectSound8* owner, const WAVEFORMATEX& format, DWORD bytes)
    : owner_(owner), audio_(owner->audioDevice()), format_(format), bytes_(bytes) {
    // Keeps the output open while the buffer lives, even after the caller has released the
    // DirectSound object.
    owner_->AddRef();
    ++g_liveSoundObjects;
}

IDirectSoundBuffer::~IDirectSoundBuffer() {
    // The voice goes before the memory it was made from. The owner is released last, because that
    // can close the output the voice belongs to.
    if (voice_) {
        audio_->ReleaseVoice(voice_);
    }
    std::free(memory_);
    --g_liveSoundObjects;
    owner_->Release();
}

bool IDirectSoundBuffer::EnsureMemory() {
    if (!memory_) {
        // calloc of a large block maps fresh zero pages: only what is written
        // costs memory, which keeps a 60 MiB buffer that holds a short sound
        // cheap.
        memory_ = static_cast<std::uint8_t*>(std::calloc(bytes_, 1));
    }
    return memory_ != nullptr;
}

// Makes a voice over the whole buffer and moves it to the saved position, but does not start it;
// the callers do that.
HRESULT IDirectSoundBuffer::CreateVoice() {
    if (!EnsureMemory()) {
        return DSERR_OUTOFMEMORY;
    }
    platform::PcmFormat pcm;
    pcm.channels = format_.nChannels;
    pcm.rate = static_cast<int>(format_.nSamplesPerSec);
    voice_ = audio_->CreateVoice(pcm, memory_, bytes_);
    if (!voice_) {
        return DSERR_OUTOFMEMORY;
    }
    if (position_ != 0) {
        audio_->SetVoicePosition(voice_, position_);
    }
    return DS_OK;
}

HRESULT IDirectSoundBuffer::Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2,
                                 DWORD* bytes2, DWORD flags) {
    if (!part1 || !bytes1) {
        return DSERR_INVALIDPARAM;
    }
    if (flags & DSBLOCK_ENTIREBUFFER) {
        offset = 0;
        bytes = bytes_;
    }
    if (offset >= bytes_ || bytes == 0 || bytes > bytes_) {
        return DSERR_INVALIDPARAM;
    }
    // The checks above leave at least one byte after offset, so part 1 is never empty. In a
    // 1000-byte buffer, 300 bytes from 900 give 100 in part 1 and 200 in part 2.
    DWORD first = bytes <= bytes_ - offset ? bytes : bytes_ - offset;
    DWORD second = bytes - first;
    if (second && (!part2 || !bytes2)) {
        return DSERR_INVALIDPARAM;
    }
    // Every refusal comes before the voice is touched, so a Lock that fails leaves a playing sound
    // playing.
    if (!audio_->Permits(platform::AudioStep::LockBuffer) || !EnsureMemory()) {
        return DSERR_GENERIC;
    }
    // A second Lock before Unlock finds no voice and keeps the position and playing state that the
    // first one saved.
    if (voice_) {
        position_ = static_cast<DWORD>(audio_->VoicePosition(voice_));
        restorePlaying_ = restorePlaying_ || audio_->VoicePlaying(voice_);
        audio_->ReleaseVoice(voice_);
        voice_ = 0;
    }
    *part1 = memory_ + offset;
    *bytes1 = first;
    if (part2) {
        *part2 = second ? memory_ : nullptr;
    }
    if (bytes2) {
        *bytes2 = second;
    }
    return DS_OK;
}

HRESULT IDirectSoundBuffer::Unlock(void* part1, DWORD bytes1, void* part2, DWORD bytes2) {
    // A part is measured against the room left after its start, so zero bytes at the very end
    // pass. It is not compared with what Lock gave out.
    auto inside = [this](void* p, DWORD n) {
        auto* b = static_cast<std::uint8_t*>(p);
        return memory_ && b >= memory_ && b <= memory_ + bytes_ && n <= static_cast<DWORD>(memory_ + bytes_ - b);
    };
    if (!part1 || !inside(part1, bytes1) || (part2 && !inside(part2, bytes2))) {
        return DSERR_INVALIDPARAM;
    }
    // A sound that was not playing at Lock gets no voice here; its next Play makes one. The result
    // is DS_OK even when no voice can be made.
    if (restorePlaying_) {
        restorePlaying_ = false;
        if (CreateVoice() == DS_OK) {
            audio_->PlayVoice(voice_, looping_);
        }
    }
    return DS_OK;
}

HRESULT IDirectSoundBuffer::Play(DWORD reserved, DWORD priority, DWORD flags) {
    if (reserved != 0) {
        return DSERR_INVALIDPARAM;
    }
    if (!voice_) {
        HRESULT hr = CreateVoice();
        if (hr != DS_OK) {
            return hr;
        }
    }
    // Set only once there is a voice, so a Play that fails leaves the flag as it was.
    looping_ = (flags & DSBPLAY_LOOPING) != 0;
    audio_->PlayVoice(voice_, looping_);
    return DS_OK;
}

HRESULT IDirectSoundBuffer::Stop() {
    if (voice_) {
        audio_->StopVoice(voice_);
    }
    // Without this, Unlock would restart a sound that was stopped between Lock and Unlock.
    restorePlaying_ = false;
    return DS_OK;
}

HRESULT IDirectSoundBuffer::SetCurrentPosition(DWORD position) {
    if (position >= bytes_) {
        return DSERR_INVALIDPARAM;
    }
    // Down to a whole frame, so that playback never starts inside a sample: with 4-byte frames 10
    // becomes 8. A position set while the buffer is locked lands in position_, and Unlock resumes
    // from there.
    position -= position % format_.nBlockAlign;
    if (voice_) {
        audio_->SetVoicePosition(voice_, position);
    } else {
        position_ = position;
    }
    return DS_OK;
}

HRESULT IDirectSoundBuffer::GetCurrentPosition(DWORD* play, DWORD* write) {
    // Both cursors report the same offset, and either pointer may be null.
    DWORD at = voice_ ? static_cast<DWORD>(audio_->VoicePosition(voice_)) : position_;
    if (play) {
        *play = at;
    }
    if (write) {
        *write = at;
    }
    return DS_OK;
}

HRESULT IDirectSoundBuffer::GetStatus(DWORD* status) {
    if (!status) {
        return DSERR_INVALIDPARAM;
    }
    *status = 0;
    // While Lock has taken the voice away the status reads as stopped, even for a sound that
    // Unlock will resume.
    if (voice_ && audio_->VoicePlaying(voice_)) {
        *status = DSBSTATUS_PLAYING | (looping_ ? DSBSTATUS_LOOPING : 0);
    }
    return DS_OK;
}
