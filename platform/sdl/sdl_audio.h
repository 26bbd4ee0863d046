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
#include <string>

#include "platform/audio_device.h"

namespace sdl {

class SdlAudio : public platform::AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool OpenOutput() override;
    void CloseOutput() override;
    bool Permits(platform::AudioStep step) override { return true; }
    platform::VoiceId CreateVoice(const platform::PcmFormat& format, const std::uint8_t* pcm, std::size_t bytes) override;
    void PlayVoice(platform::VoiceId voice, bool looping) override;
    void StopVoice(platform::VoiceId voice) override;
    std::size_t VoicePosition(platform::VoiceId voice) override;
    void SetVoicePosition(platform::VoiceId voice, std::size_t position) override;
    bool VoicePlaying(platform::VoiceId voice) override;
    void ReleaseVoice(platform::VoiceId voice) override;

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
    static void Mix(std::map<platform::VoiceId, Voice>& voices, std::int16_t* out, int frames);

private:
    class Lock;
    static void Callback(void* self, std::uint8_t* stream, int len);
    void TellFailure(const std::string& line);

    std::uint32_t device_ = 0;  // SDL_AudioDeviceID, 0 while closed
    std::map<platform::VoiceId, Voice> voices_;
    platform::VoiceId nextVoice_ = 1;
    bool failureTold_ = false;
};

}  // namespace sdl
