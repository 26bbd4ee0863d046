#include "platform/audio_device.h"

namespace platform {
namespace {

// A machine without sound: every DirectSound object fails to be created, which
// the game reports, instead of crashing on a device nobody installed.
class NoAudio : public AudioDevice {
public:
    bool OpenOutput() override { return false; }
    void CloseOutput() override {}
    bool Permits(AudioStep) override { return false; }
    VoiceId CreateVoice(const PcmFormat&, const std::uint8_t*, std::size_t) override { return 0; }
    void PlayVoice(VoiceId, bool) override {}
    void StopVoice(VoiceId) override {}
    std::size_t VoicePosition(VoiceId) override { return 0; }
    void SetVoicePosition(VoiceId, std::size_t) override {}
    bool VoicePlaying(VoiceId) override { return false; }
    void ReleaseVoice(VoiceId) override {}
};

NoAudio g_noAudio;
AudioDevice* g_audio = nullptr;

}  // namespace

AudioDevice& audio() { return g_audio ? *g_audio : g_noAudio; }

void SetAudioDevice(AudioDevice* device) { g_audio = device; }

}  // namespace platform
