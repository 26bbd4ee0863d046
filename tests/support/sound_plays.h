// How often a sound has been played on the fake audio output.
#pragma once

#include "platform/fake/fake_audio.h"
#include "sound/CSound.h"

namespace testing_support {

// Plays of voice so far (0 for no voice).
inline int PlaysOf(const fake::FakeAudio& audio, platform::VoiceId voice) {
    int n = 0;
    for (const fake::AudioCall& call : audio.calls()) {
        if (voice != 0 && call.kind == fake::AudioCall::Play && call.voice == voice) {
            ++n;
        }
    }
    return n;
}

// Plays of sound so far; a sound's voice exists from its first play on.
inline int PlaysOf(const fake::FakeAudio& audio, const CSound& sound) {
    return sound.buffer ? PlaysOf(audio, sound.buffer->voice()) : 0;
}

}  // namespace testing_support
