/*
 * Mixes the game's sounds into one SDL output stream. The game's calls add, change and remove
 * entries in a voice map, and SDL's callback walks the same map, writes 16-bit stereo and moves
 * the playing voices forward. The device lock keeps the two apart; while the device id is 0 no
 * callback runs and the lock does nothing. Voices may be created before the output opens, but
 * closing it empties the map, and ids from before then no longer find a voice.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/error_line.h"

namespace sdl {

// SDL_LockAudioDevice for the length of a scope; nothing to lock while the
// output is closed, since the mixing thread does not run then.
class SdlAudio::Lock {
public:
    explicit Lock(std::uint32_t device) : device_(device) {
        if (device_) {
            SDL_LockAudioDevice(device_);
        }
    }
    ~Lock() {
        if (device_) {
            SDL_UnlockAudioDevice(device_);
        }
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    std::uint32_t device_;
};

SdlAudio::SdlAudio() = default;

SdlAudio::~SdlAudio() {
    if (device_) {
        CloseOutput();
    }
}

bool SdlAudio::OpenOutput() {
    if (device_) {
        return true;
    }
    // SDL counts the starts of a subsystem, so this one is paired with the quit in the failure
    // path below or in CloseOutput.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        TellFailure(std::string("no audio output: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want;
    SDL_zero(want);
    want.freq = kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = kOutputChannels;
    // At 44,100 frames a second, 1024 frames are about 23 ms of sound per callback.
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    SDL_AudioSpec have;
    // No allowed changes: SDL converts our format for the hardware.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        TellFailure(std::string("cannot open the audio output: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; without this call the callback would not run.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

// Every sound asks for the output again: the first failure is said, the
// rest are the same.
void SdlAudio::TellFailure(const std::string& line) {
    if (!failureTold_) {
        failureTold_ = true;
        platform::WriteErrorLine(line);
    }
}

void SdlAudio::CloseOutput() {
    if (!device_) {
        return;
    }
    SDL_CloseAudioDevice(device_);  // waits for the mixing thread to end
    device_ = 0;
    // No lock is held here, so the map may be emptied only after the device is closed and the
    // callback has ended.
    voices_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* self, std::uint8_t* stream, int len) {
    // SDL holds the device lock around this call.
    auto* audio = static_cast<SdlAudio*>(self);
    // len counts bytes and a stereo 16-bit frame takes 4 of them, so 4096 bytes are 1024 frames.
    Mix(audio->voices_, reinterpret_cast<std::int16_t*>(stream), len / (kOutputChannels * 2));
}

void SdlAudio::Mix(std::map<platform::VoiceId, Voice>& voices, std::int16_t* out, int frames) {
    // Working in chunks gives the sums a fixed size on the stack, however many frames are asked
    // for. They are 32 bits wide so that loud voices add up without wrapping before the clamp.
    constexpr int kChunk = 256;
    std::int32_t sum[kChunk * kOutputChannels];
    for (int done = 0; done < frames;) {
        const int n = std::min(kChunk, frames - done);
        std::fill(sum, sum + n * kOutputChannels, 0);
        for (auto& entry : voices) {
            Voice& v = entry.second;
            for (int i = 0; i < n && v.playing; ++i) {
                // Linear interpolation between this source frame and the next
                // (the first again when looping, itself at the very end).
                const std::uint32_t at = static_cast<std::uint32_t>(v.position >> 32);
                // The fraction is held in 64 bits because its product with a sample difference
                // needs about 49. Halfway between samples 100 and 200 it is 0x80000000, and the
                // result is 150.
                const std::int64_t frac = static_cast<std::uint32_t>(v.position);
                const std::uint32_t next = at + 1 < v.frames ? at + 1 : (v.looping ? 0 : at);
                const std::int16_t* a = v.pcm + static_cast<std::size_t>(at) * v.channels;
                const std::int16_t* b = v.pcm + static_cast<std::size_t>(next) * v.channels;
                auto sample = [&](int c) {
                    return static_cast<std::int32_t>(a[c] + (((b[c] - a[c]) * frac) >> 32));
                };
                const std::int32_t left = sample(0);
                const std::int32_t right = v.channels == 1 ? left : sample(1);
                sum[i * 2] += left;
                sum[i * 2 + 1] += right;
                v.position += v.step;
                const std::uint64_t end = static_cast<std::uint64_t>(v.frames) << 32;
                if (v.position >= end) {
                    if (v.looping) {
                        // The remainder keeps the fraction, so a loop does not drift: with 100
                        // frames, 100.25 becomes 0.25. It also holds when one step is longer than
                        // the whole sound.
                        v.position %= end;
                    } else {
                        // Played once to its end: stopped, back at the start.
                        v.playing = false;
                        v.position = 0;
                    }
                }
            }
        }
        for (int i = 0; i < n * kOutputChannels; ++i) {
            out[done * kOutputChannels + i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
        }
        done += n;
    }
}

// Keeps the pointer, not a copy, so the samples must stay in place until the voice is released or
// the output closed. Returns 0 for a format or length it cannot play; real ids start at 1.
platform::VoiceId SdlAudio::CreateVoice(const platform::PcmFormat& format, const std::uint8_t* pcm, std::size_t bytes) {
    if (format.channels < 1 || format.channels > 2 || format.rate <= 0) {
        return 0;
    }
    // The division drops an incomplete frame at the end. The count must fit 32 bits because
    // positions keep the frame number in their upper half.
    const std::size_t frames = bytes / format.frameBytes();
    if (frames == 0 || frames > 0xFFFFFFFFu) {
        return 0;
    }
    Voice v;
    // The layer's memory comes from calloc, aligned for 16-bit samples.
    v.pcm = reinterpret_cast<const std::int16_t*>(pcm);
    v.frames = static_cast<std::uint32_t>(frames);
    v.channels = format.channels;
    // A 22,050 Hz sound gets 0x80000000, half a source frame per output frame.
    v.step = (static_cast<std::uint64_t>(format.rate) << 32) / kOutputRate;
    Lock lock(device_);
    platform::VoiceId id = nextVoice_++;
    voices_[id] = v;
    return id;
}

// The position is left alone, so a stopped voice goes on from where it was, and a playing one just
// takes the new looping flag.
void SdlAudio::PlayVoice(platform::VoiceId voice, bool looping) {
    Lock lock(device_);
    auto it = voices_.find(voice);
    if (it != voices_.end()) {
        it->second.playing = true;
        it->second.looping = looping;
    }
}

void SdlAudio::StopVoice(platform::VoiceId voice) {
    Lock lock(device_);
    auto it = voices_.find(voice);
    if (it != voices_.end()) {
        it->second.playing = false;
    }
}

std::size_t SdlAudio::VoicePosition(platform::VoiceId voice) {
    Lock lock(device_);
    auto it = voices_.find(voice);
    if (it == voices_.end()) {
        return 0;
    }
    // Positions are given in bytes of the source: the fraction is dropped, and frame 10 of a
    // stereo voice is byte 40.
    return static_cast<std::size_t>(it->second.position >> 32) * it->second.channels * 2;
}

void SdlAudio::SetVoicePosition(platform::VoiceId voice, std::size_t position) {
    Lock lock(device_);
    auto it = voices_.find(voice);
    if (it != voices_.end()) {
        const std::uint64_t frame = position / (it->second.channels * 2);
        // Rounds down to a whole frame, so byte 10 of a stereo voice means frame 2. A position at
        // or past the end becomes the start, which keeps Mix inside the samples.
        it->second.position = frame < it->second.frames ? frame << 32 : 0;
    }
}

bool SdlAudio::VoicePlaying(platform::VoiceId voice) {
    Lock lock(device_);
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

void SdlAudio::ReleaseVoice(platform::VoiceId voice) {
    Lock lock(device_);
    voices_.erase(voice);
}

}  // namespace sdl
