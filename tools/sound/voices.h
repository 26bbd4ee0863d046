// The instruments the music is played on. Each voice adds one note (or one
// chord) into a mono buffer at kRate, starting at t seconds: a few
// harmonics, each with an envelope of its own, so that a note brightens as
// it starts and mellows as it dies away. A buffer marked `loop` takes the
// tails that run past its end back at its start, so that it repeats
// without a seam.
#pragma once

#include <vector>

namespace sound {

struct Buffer {
    std::vector<float> samples;
    bool loop = false;
};

double Midi(int note);

// Struck wooden bars (a marimba): the fundamental, its fourth and tenth
// partials, and the knock of the mallet.
void Mallet(Buffer& b, double t, int note, double amp);
// A music box: a steel tine plucked by a pin, ringing long on its
// fundamental over quickly dying inharmonic overtones and the pin's tick.
void MusicBox(Buffer& b, double t, int note, double amp);
// A plucked harp string: bright at the pluck, its upper harmonics fading first.
void Harp(Buffer& b, double t, int note, double amp);
// A hammered string, slightly stretched in its overtones, loud at first and
// then ringing on quietly.
void Piano(Buffer& b, double t, int note, double amp);
// A round plucked bass.
void Bass(Buffer& b, double t, int note, double amp);
// A breathy wooden flute held for `length` seconds, with a late vibrato.
void Flute(Buffer& b, double t, int note, double length, double amp);
// Bowed strings swelling in and fading out: each note a pair of slightly
// detuned voices.
void Strings(Buffer& b, double t, const std::vector<int>& notes, double length, double amp);
// Voices singing "aah": harmonics gathered round the vowel's formants and
// the bright ring a trained voice carries over a band.
void Choir(Buffer& b, double t, const std::vector<int>& notes, double length, double amp);

// The room: a small reverberation mixed in at `wet`, and a gentle rounding
// of the loudest moments. A looping buffer is treated as endless.
void Room(Buffer& b, double wet);

}  // namespace sound
