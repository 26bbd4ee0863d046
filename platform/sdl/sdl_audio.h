// The real audio output: one SDL audio device that every DirectSound object
// shares, into which all playing voices are mixed with saturation, each
// resampled from its own rate and channel count to the output's.
//
// The mixing thread touches only the voices, under SDL's audio-device lock;
// it never calls game code. Every other call comes from the game's thread and
// takes the same lock, so a voice that is released is silent when the call
// returns.
#pragma once

#include <cstdint>
#include <map>

#include "platform/audio_device.h"

namespace platform::sdl {

class SdlAudio : public AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool OpenOutput() override;
    void CloseOutput() override;
    bool Permits(AudioStep step) override { return true; }
    VoiceId CreateVoice(const PcmFormat& format, const std::uint8_t* pcm, std::size_t bytes) override;
    void PlayVoice(VoiceId voice, bool looping) override;
    void StopVoice(VoiceId voice) override;
    std::size_t VoicePosition(VoiceId voice) override;
    void SetVoicePosition(VoiceId voice, std::size_t position) override;
    bool VoicePlaying(VoiceId voice) override;
    void ReleaseVoice(VoiceId voice) override;

    // The output's format while open (44,100 Hz stereo; SDL converts for the
    // hardware).
    static constexpr int kOutputRate = 44100;
    static constexpr int kOutputChannels = 2;

    struct Voice {
        const std::int16_t* pcm = nullptr;
        std::uint32_t frames = 0;
        int channels = 0;
        std::uint64_t step = 0;      // source frames per output frame, 32.32
        std::uint64_t position = 0;  // source frame, 32.32
        bool playing = false;
        bool looping = false;
    };
    // Mixes every playing voice into out (frames of interleaved stereo),
    // advancing them. The mixing thread calls it; public for tests.
    static void Mix(std::map<VoiceId, Voice>& voices, std::int16_t* out, int frames);

private:
    class Lock;
    static void Callback(void* self, std::uint8_t* stream, int len);

    std::uint32_t device_ = 0;  // SDL_AudioDeviceID, 0 while closed
    std::map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
};

}  // namespace platform::sdl
