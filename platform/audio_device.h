// The one contract between the DirectSound names that the game calls
// (dsound.h) and the machine's audio output.
//
// A voice is one sound buffer's PCM as the output plays it: interleaved,
// signed 16-bit little-endian samples at the buffer's own rate and channel
// count; the device converts to whatever the output wants. Positions are byte
// offsets into that PCM, always on a frame boundary.
//
// Everything with DirectSound semantics (reference counts, the shared output's
// opening and closing, Lock/Unlock memory, format checks, where a buffer that
// has never played keeps its cursor) lives in dsound.cpp above this line, so
// the SDL output (platform/sdl) and the test double (platform/fake) share it.
//
// All calls come from the game's one thread.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

struct PcmFormat {
    int channels = 0;
    int rate = 0;  // frames per second
    int frameBytes() const { return channels * 2; }
};

using VoiceId = std::uint32_t;  // 0 means "no voice"

// Creation steps that DirectSound can fail for reasons of its own (memory,
// driver). The real device answers true; the fake lets a test make them fail.
enum class AudioStep {
    CreateBuffer,  // IDirectSound8::CreateSoundBuffer
    LockBuffer,    // IDirectSoundBuffer::Lock
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // The one output that every DirectSound object shares. The layer opens it
    // with the first object and closes it with the last. False when no audio
    // output can be had; nothing else is called then.
    virtual bool OpenOutput() = 0;
    virtual void CloseOutput() = 0;

    virtual bool Permits(AudioStep step) = 0;

    // A stopped voice at position 0. pcm stays valid and unchanged until
    // ReleaseVoice; bytes is a whole number of frames. 0 when the device
    // cannot take it.
    virtual VoiceId CreateVoice(const PcmFormat& format, const std::uint8_t* pcm, std::size_t bytes) = 0;
    // Starts or continues from the current position. On a voice that is
    // playing only the looping flag changes.
    virtual void PlayVoice(VoiceId voice, bool looping) = 0;
    // Stops where it is; the position stays.
    virtual void StopVoice(VoiceId voice) = 0;
    virtual std::size_t VoicePosition(VoiceId voice) = 0;
    // position < the voice's bytes, on a frame boundary.
    virtual void SetVoicePosition(VoiceId voice, std::size_t position) = 0;
    // False once a voice that plays once reached its end: it then stands
    // stopped at position 0, so that the next PlayVoice starts it again.
    virtual bool VoicePlaying(VoiceId voice) = 0;
    // Silences the voice at once; after the call the device no longer reads
    // its pcm.
    virtual void ReleaseVoice(VoiceId voice) = 0;
};

// The audio device in use. Set once by main() or by a test fixture; until
// then a device with no output (DirectSoundCreate8 fails).
AudioDevice& audio();
void SetAudioDevice(AudioDevice* device);

}  // namespace platform
