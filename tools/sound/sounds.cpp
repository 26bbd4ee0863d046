// The seven sounds, synthesised: paper tearing, a page turning, a soft
// swish, a click, the menu's music loop, the opening's music and the
// ending's closing chord, each piece on instruments of its own (voices.h).
// Lengths follow the sequences they accompany (the page sound must end
// before the next 200 ms walk step; the opening lasts the 12 s cut-scene;
// the close has 5 s before the switch cuts it).
#include <cmath>
#include <vector>

#include "paint/jobs.h"
#include "paint/paint.h"
#include "sound/ogg_writer.h"
#include "sound/voices.h"

namespace {

using sound::kRate;

std::vector<float> Silence(double seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f); }

// One-pole filters over a buffer, in place.
void LowPass(std::vector<float>& x, double cutoff) {
    const double a = 1.0 - std::exp(-2 * paint::kPi * cutoff / kRate);
    double y = 0;
    for (float& s : x) {
        y += a * (s - y);
        s = static_cast<float>(y);
    }
}

void HighPass(std::vector<float>& x, double cutoff) {
    std::vector<float> low = x;
    LowPass(low, cutoff);
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] -= low[i];
    }
}

// Paper tearing: a rising then fading rasp made of many short noise grains
// (the fibres giving way), band-limited to the papery middle.
std::vector<float> Tear() {
    paint::Rng rng(11);
    std::vector<float> out = Silence(0.42);
    const std::size_t n = out.size();
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = static_cast<float>(rng.Jitter(1.0) * 0.3);
    }
    // Grains: bursts of louder noise at irregular spacing.
    for (double t = 0.01; t < 0.36; t += rng.Range(0.004, 0.018)) {
        const std::size_t start = static_cast<std::size_t>(t * kRate);
        const std::size_t len = static_cast<std::size_t>(rng.Range(0.002, 0.008) * kRate);
        const double amp = rng.Range(0.4, 1.0);
        for (std::size_t k = 0; k < len && start + k < n; ++k) {
            out[start + k] += static_cast<float>(rng.Jitter(amp) * std::sin(paint::kPi * k / len));
        }
    }
    HighPass(out, 900);
    LowPass(out, 6000);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / 0.03) * std::exp(-std::max(0.0, t - 0.12) * 9.0);
        out[i] = static_cast<float>(out[i] * env);
    }
    sound::Normalise(out, 0.7f);
    return out;
}

// A page turning: a short airy whoosh and the soft slap of the page landing,
// all within 0.16 s.
std::vector<float> Page() {
    paint::Rng rng(12);
    std::vector<float> out = Silence(0.16);
    const std::size_t n = out.size();
    for (float& s : out) {
        s = static_cast<float>(rng.Jitter(1.0));
    }
    HighPass(out, 400);
    LowPass(out, 3000);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double env = std::sin(paint::kPi * std::min(1.0, t / 0.11)) * (t < 0.11 ? 1.0 : 0.0);
        // The landing: a dull knock at 0.11 s.
        const double knock = t > 0.11 ? std::exp(-(t - 0.11) * 120) * std::sin(2 * paint::kPi * 160 * (t - 0.11)) : 0;
        out[i] = static_cast<float>(out[i] * env * 0.6 + knock * 0.8);
    }
    // Fade the last 5 ms so the buffer ends at rest.
    for (std::size_t i = n - 110; i < n; ++i) {
        out[i] *= static_cast<float>(n - i) / 110.0f;
    }
    sound::Normalise(out, 0.6f);
    return out;
}

// A soft swish for the help sheet: noise swept from dark to bright and back.
std::vector<float> Help() {
    paint::Rng rng(13);
    std::vector<float> out = Silence(0.28);
    const std::size_t n = out.size();
    double low = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double cutoff = 300 + 2500 * std::sin(paint::kPi * t);
        const double a = 1.0 - std::exp(-2 * paint::kPi * cutoff / kRate);
        low += a * (rng.Jitter(1.0) - low);
        out[i] = static_cast<float>(low * std::pow(std::sin(paint::kPi * t), 1.5));
    }
    HighPass(out, 150);
    sound::Normalise(out, 0.5f);
    return out;
}

// A click: the soft tap of a fingertip on a wooden button through paper:
// a short papery rustle over a dull knock of three quickly damped modes.
std::vector<float> Click() {
    paint::Rng rng(14);
    std::vector<float> out = Silence(0.09);
    double paperLow = 0, paperHigh = 0;
    const double aLow = 1.0 - std::exp(-2 * paint::kPi * 1200 / kRate), aHigh = 1.0 - std::exp(-2 * paint::kPi * 5000 / kRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double rise = std::min(1.0, t / 0.0006);
        const double wood = 0.6 * std::sin(2 * paint::kPi * 390 * t) * std::exp(-t / 0.011) +
                            0.35 * std::sin(2 * paint::kPi * 710 * t) * std::exp(-t / 0.007) +
                            0.2 * std::sin(2 * paint::kPi * 1190 * t) * std::exp(-t / 0.004);
        const double x = rng.Jitter(1.0);
        paperHigh += aHigh * (x - paperHigh);
        paperLow += aLow * (paperHigh - paperLow);
        const double paper = (paperHigh - paperLow) * std::exp(-t / 0.004);
        out[i] = static_cast<float>(rise * (wood + 1.2 * paper));
    }
    sound::Normalise(out, 0.55f);
    return out;
}

// --- music ------------------------------------------------------------------

using sound::Buffer;

// The menu loop: eight bars at 96 beats a minute, a lullaby over I-vi-IV-V,
// played on a marimba over soft strings and a round bass. It loops without
// a seam: the tails at its end come back at its start, the room included.
std::vector<float> Menu() {
    const double beat = 60.0 / 96.0;
    const int bars = 8;
    Buffer b{std::vector<float>(static_cast<std::size_t>(std::lround(bars * 4 * beat * kRate)), 0.0f), true};
    const std::vector<std::vector<int>> chords = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                                                  {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int melody[bars][4] = {{76, 74, 72, 74}, {76, 76, 72, 69}, {72, 74, 76, 77}, {79, 77, 74, 71},
                                 {76, 79, 77, 76}, {74, 72, 69, 72}, {72, 69, 65, 69}, {71, 74, 72, 71}};
    for (int bar = 0; bar < bars; ++bar) {
        const double t0 = bar * 4 * beat;
        sound::Strings(b, t0, chords[bar], 4 * beat - 0.15, 0.022);
        sound::Bass(b, t0, chords[bar][0] - 24, 0.22);
        sound::Bass(b, t0 + 2 * beat, chords[bar][0] - 17, 0.16);
        for (int k = 0; k < 4; ++k) {
            sound::Mallet(b, t0 + k * beat, melody[bar][k], 0.3);
            // A soft broken chord under the tune, on the off-beats.
            sound::Mallet(b, t0 + (k + 0.5) * beat, chords[bar][(k + 1) % 3] - 12, 0.1);
        }
    }
    sound::Room(b, 0.35);
    sound::Normalise(b.samples, 0.75f);
    return b.samples;
}

// The opening: about 12.2 s, a rising tune on a wooden flute over a harp
// rolling its chords and quiet strings, that opens like a story does and
// ends on a held chord as the closing pictures come.
std::vector<float> Opening() {
    const double beat = 0.5;
    Buffer b{Silence(12.4)};
    const int melody[] = {67, 69, 71, 74, 72, 71, 69, 67, 69, 71, 72, 74, 76, 74, 72, 71,
                          72, 74, 76, 79, 77, 76, 74, 72, 74, 76, 79, 81};
    const std::vector<std::vector<int>> chords = {{55, 59, 62}, {52, 55, 59}, {48, 52, 55}, {50, 54, 57},
                                                  {55, 59, 62}, {52, 55, 59}, {48, 52, 55}};
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const double t0 = c * 4 * beat;
        sound::Strings(b, t0, chords[c], 4 * beat - 0.1, 0.014 + 0.002 * c);
        for (int k = 0; k < 8; ++k) {  // the harp rolls up and down the chord
            const int up[8] = {0, 1, 2, 3, 4, 3, 2, 1};
            const int step = up[k];
            const int note = chords[c][step % 3] + 12 * (step / 3);
            sound::Harp(b, t0 + k * beat / 2, note, 0.12);
        }
    }
    const std::size_t notes = sizeof(melody) / sizeof(melody[0]);
    for (std::size_t i = 0; i < notes; ++i) {
        sound::Flute(b, i * beat * 0.5 + 0.25, melody[i], i + 1 == notes ? 1.4 : beat * 0.5, 0.2);
    }
    sound::Strings(b, 7.0, {60, 64, 67, 72}, 3.4, 0.022);
    for (int k = 0; k < 6; ++k) {
        sound::Harp(b, 8.4 + k * 0.45, 72 + (k % 3) * 4, 0.14);
    }
    // Fade out over the last second and a half.
    for (std::size_t i = 0; i < b.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        if (t > 10.9) {
            b.samples[i] *= static_cast<float>(std::max(0.0, 1.0 - (t - 10.9) / 1.5));
        }
    }
    sound::Room(b, 0.3);
    sound::Normalise(b.samples, 0.75f);
    return b.samples;
}

// The ending's close: voices humming a last gentle chord while a piano lets
// five notes fall, faded out within 4.8 s.
std::vector<float> Close() {
    Buffer b{Silence(4.8)};
    sound::Choir(b, 0.0, {48, 55, 60, 64}, 3.4, 0.05);
    sound::Piano(b, 0.0, 48, 0.22);
    const int notes[] = {76, 72, 67, 64, 60};
    for (int k = 0; k < 5; ++k) {
        sound::Piano(b, 0.2 + k * 0.6, notes[k], 0.26);
    }
    for (std::size_t i = 0; i < b.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        b.samples[i] *= static_cast<float>(std::min(1.0, std::max(0.0, (4.8 - t) / 1.8)));
    }
    sound::Room(b, 0.4);
    // The room's ring fades with the rest.
    for (std::size_t i = b.samples.size() - kRate / 10; i < b.samples.size(); ++i) {
        b.samples[i] *= static_cast<float>(b.samples.size() - i) / (kRate / 10.0f);
    }
    sound::Normalise(b.samples, 0.7f);
    return b.samples;
}

void Generate(const gen::Options& o) {
    paint::RunJobs({
        [&] { sound::WriteOgg(Tear(), o, "Data\\Sound\\tear.ogg"); },
        [&] { sound::WriteOgg(Page(), o, "Data\\Sound\\page.ogg"); },
        [&] { sound::WriteOgg(Help(), o, "Data\\Sound\\help.ogg"); },
        [&] { sound::WriteOgg(Click(), o, "Data\\Sound\\click.ogg"); },
        [&] { sound::WriteOgg(Menu(), o, "Data\\Sound\\menu.ogg"); },
        [&] { sound::WriteOgg(Opening(), o, "Data\\Sound\\Opening.ogg"); },
        [&] { sound::WriteOgg(Close(), o, "Data\\Sound\\close.ogg"); },
    });
}

gen::Register reg("sounds", Generate);

}  // namespace
