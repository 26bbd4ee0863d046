// The test double of the audio output: an output that can be made to fail,
// a record of every voice call, and playback that advances with a virtual
// clock (by default the fake device's Ticks), so that a test sees a sound
// that plays once reach its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio_device.h"

namespace fake {

enum class AudioFail {
    Output,        // OpenOutput: no audio output can be had
    CreateBuffer,  // CreateSoundBuffer
    LockBuffer,    // IDirectSoundBuffer::Lock
    Voice,         // CreateVoice
};

struct AudioCall {
    enum Kind { Open, Close, Create, Play, Stop, SetPosition, Release };
    Kind kind = Open;
    platform::VoiceId voice = 0;
    bool looping = false;      // Play
    std::size_t position = 0;  // the position at the call (SetPosition: the new one)
};

struct FakeVoice {
    platform::PcmFormat format;
    std::vector<std::uint8_t> pcm;  // a copy, taken at creation
    bool playing = false;
    bool looping = false;
    int ends = 0;  // times it reached its end playing once
};

class FakeAudio : public platform::AudioDevice {
public:
    // clock: the milliseconds that playback follows; by default
    // platform::device().Ticks().
    explicit FakeAudio(std::function<std::uint32_t()> clock = {});
    ~FakeAudio() override;

    // ---- scripting -----------------------------------------------------
    // The step fails from its (after + 1)-th use on: after = 0 fails it at
    // once, after = 1 lets one succeed first.
    void SetFailure(AudioFail what, int after = 0);
    void ClearFailure(AudioFail what);

    // ---- what happened -------------------------------------------------
    const std::vector<AudioCall>& calls() const { return calls_; }
    std::vector<AudioCall> callsOf(AudioCall::Kind kind) const;
    void ClearRecords() { calls_.clear(); }
    bool outputOpen() const { return open_; }
    int opens() const { return opens_; }
    int liveVoices() const { return static_cast<int>(voices_.size()); }
    // nullptr once released.
    const FakeVoice* voice(platform::VoiceId id);

    // ---- platform::AudioDevice -----------------------------------------
    bool OpenOutput() override;
    void CloseOutput() override;
    bool Permits(platform::AudioStep step) override;
    platform::VoiceId CreateVoice(const platform::PcmFormat& format, const std::uint8_t* pcm,
                                  std::size_t bytes) override;
    void PlayVoice(platform::VoiceId voice, bool looping) override;
    void StopVoice(platform::VoiceId voice) override;
    std::size_t VoicePosition(platform::VoiceId voice) override;
    void SetVoicePosition(platform::VoiceId voice, std::size_t position) override;
    bool VoicePlaying(platform::VoiceId voice) override;
    void ReleaseVoice(platform::VoiceId voice) override;

private:
    struct Voice {
        FakeVoice pub;
        // Playback is measured from an anchor: the frame and the tick of the
        // last change of state.
        std::uint64_t anchorFrame = 0;
        std::uint32_t anchorTick = 0;
    };
    bool Fails(AudioFail what);
    std::uint32_t Now();
    // Brings the voice up to the clock and answers its current frame.
    std::uint64_t Advance(Voice& v);
    void Record(AudioCall::Kind kind, platform::VoiceId voice, bool looping, std::size_t position);
    Voice* Find(platform::VoiceId id);

    std::function<std::uint32_t()> clock_;
    std::map<AudioFail, int> failures_;  // uses left before failing
    std::map<platform::VoiceId, Voice> voices_;
    platform::VoiceId nextVoice_ = 1;
    std::vector<AudioCall> calls_;
    bool open_ = false;
    int opens_ = 0;
};

}  // namespace fake
