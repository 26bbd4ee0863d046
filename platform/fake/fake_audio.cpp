/*
 * Simulates voices without sound or a timer: a position is worked out from the clock when someone
 * asks. The anchor holds the frame and tick of a voice's last change, and Advance adds the time
 * since then. The methods that read or change playback call Advance first, so an end that has
 * already passed is noticed before they act. Calls that take effect are appended to calls_, and
 * scripted failures are asked before the output, a voice or a step is granted.
 */
#include "platform/fake/fake_audio.h"

#include "platform/device.h"

namespace fake {

FakeAudio::FakeAudio(std::function<std::uint32_t()> clock) : clock_(std::move(clock)) {}

FakeAudio::~FakeAudio() = default;

void FakeAudio::SetFailure(AudioFail what, int after) { failures_[what] = after; }

void FakeAudio::ClearFailure(AudioFail what) { failures_.erase(what); }

// Asking uses up one of the successes left: after = 2 answers false twice while the count falls to
// 0, then true until the failure is cleared or set anew.
bool FakeAudio::Fails(AudioFail what) {
    auto it = failures_.find(what);
    if (it == failures_.end()) {
        return false;
    }
    if (it->second > 0) {
        --it->second;
        return false;
    }
    return true;
}

std::uint32_t FakeAudio::Now() { return clock_ ? clock_() : platform::device().Ticks(); }

std::vector<AudioCall> FakeAudio::callsOf(AudioCall::Kind kind) const {
    std::vector<AudioCall> out;
    for (const AudioCall& c : calls_) {
        if (c.kind == kind) {
            out.push_back(c);
        }
    }
    return out;
}

void FakeAudio::Record(AudioCall::Kind kind, platform::VoiceId voice, bool looping, std::size_t position) {
    AudioCall c;
    c.kind = kind;
    c.voice = voice;
    c.looping = looping;
    c.position = position;
    calls_.push_back(c);
}

FakeAudio::Voice* FakeAudio::Find(platform::VoiceId id) {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

// The answer is right for this moment only; a later look needs a new call. The pointer leads into
// voices_ and dies with ReleaseVoice.
const FakeVoice* FakeAudio::voice(platform::VoiceId id) {
    Voice* v = Find(id);
    if (!v) {
        return nullptr;
    }
    Advance(*v);
    return &v->pub;
}

std::uint64_t FakeAudio::Advance(Voice& v) {
    if (!v.pub.playing) {
        return v.anchorFrame;
    }
    const std::uint64_t frames = v.pub.pcm.size() / v.pub.format.frameBytes();
    const std::uint32_t now = Now();
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    const std::uint64_t elapsed = static_cast<std::uint32_t>(now - v.anchorTick);
    // At 44100 Hz, 500 ms after an anchor at frame 0 gives frame 22050. The anchor stays put
    // during play, so rounding down does not add up over many queries.
    std::uint64_t frame = v.anchorFrame + elapsed * static_cast<std::uint64_t>(v.pub.format.rate) / 1000;
    if (frame < frames) {
        return frame;
    }
    if (v.pub.looping) {
        // A loop of 44100 frames that has run to frame 66150 stands at 22050.
        return frame % frames;
    }
    // Turning playing off makes the end count once; later calls return the anchor, now the start.
    v.pub.playing = false;
    v.pub.ends++;
    v.anchorFrame = 0;
    v.anchorTick = now;
    return 0;
}

bool FakeAudio::OpenOutput() {
    if (Fails(AudioFail::Output)) {
        return false;
    }
    Record(AudioCall::Open, 0, false, 0);
    open_ = true;
    ++opens_;
    return true;
}

void FakeAudio::CloseOutput() {
    Record(AudioCall::Close, 0, false, 0);
    open_ = false;
}

bool FakeAudio::Permits(platform::AudioStep step) {
    switch (step) {
    case platform::AudioStep::CreateBuffer:
        return !Fails(AudioFail::CreateBuffer);
    case platform::AudioStep::LockBuffer:
        return !Fails(AudioFail::LockBuffer);
    }
    return true;
}

platform::VoiceId FakeAudio::CreateVoice(const platform::PcmFormat& format, const std::uint8_t* pcm,
                                         std::size_t bytes) {
    // Fails is asked first, so a call with bad arguments uses up a success too.
    if (Fails(AudioFail::Voice) || format.channels <= 0 || format.rate <= 0 || bytes == 0) {
        return 0;
    }
    // Ids rise from 1 and are not reused, so a released id finds nothing and 0 is free to mean
    // failure.
    platform::VoiceId id = nextVoice_++;
    Voice& v = voices_[id];
    v.pub.format = format;
    v.pub.pcm.assign(pcm, pcm + bytes);
    v.anchorTick = Now();
    Record(AudioCall::Create, id, false, 0);
    return id;
}

void FakeAudio::PlayVoice(platform::VoiceId id, bool looping) {
    Voice* v = Find(id);
    if (!v) {
        return;
    }
    // The position under the old flags first: a sound that has just ended
    // starts again, one that still plays goes on.
    const std::uint64_t frame = Advance(*v);
    // Moving the anchor to now keeps the time spent stopped from counting as playback.
    v->anchorFrame = frame;
    v->anchorTick = Now();
    v->pub.playing = true;
    v->pub.looping = looping;
    Record(AudioCall::Play, id, looping, frame * v->pub.format.frameBytes());
}

void FakeAudio::StopVoice(platform::VoiceId id) {
    Voice* v = Find(id);
    if (!v) {
        return;
    }
    const std::uint64_t frame = Advance(*v);
    // The tick can stay old: a stopped voice is answered from the frame alone, and PlayVoice sets
    // the tick.
    v->anchorFrame = frame;
    v->pub.playing = false;
    Record(AudioCall::Stop, id, v->pub.looping, frame * v->pub.format.frameBytes());
}

std::size_t FakeAudio::VoicePosition(platform::VoiceId id) {
    Voice* v = Find(id);
    return v ? Advance(*v) * v->pub.format.frameBytes() : 0;
}

void FakeAudio::SetVoicePosition(platform::VoiceId id, std::size_t position) {
    Voice* v = Find(id);
    if (!v) {
        return;
    }
    // Called for its effect: a sound that has run out is stopped and counted before the move,
    // instead of playing on from the new position.
    Advance(*v);
    v->anchorFrame = position / v->pub.format.frameBytes();
    v->anchorTick = Now();
    Record(AudioCall::SetPosition, id, v->pub.looping, position);
}

bool FakeAudio::VoicePlaying(platform::VoiceId id) {
    Voice* v = Find(id);
    if (!v) {
        return false;
    }
    Advance(*v);
    return v->pub.playing;
}

void FakeAudio::ReleaseVoice(platform::VoiceId id) {
    // An unknown or already released id leaves no record.
    if (voices_.erase(id)) {
        Record(AudioCall::Release, id, false, 0);
    }
}

}  // namespace fake
