// The seven sounds, synthesised: paper tearing, a page turning, a soft
// swish, a click, the menu's music loop, the opening's music and the
// ending's closing chord. Lengths follow the sequences they accompany (the
// page sound must end before the next 200 ms walk step; the opening lasts
// the 12 s cut-scene; the close has 5 s before the switch cuts it).
#include <cmath>
#include <vector>

#include "paint/jobs.h"
#include "paint/paint.h"
#include "sound/ogg_writer.h"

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

// A click: a small wooden tick.
std::vector<float> Click() {
    paint::Rng rng(14);
    std::vector<float> out = Silence(0.1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double body = std::sin(2 * paint::kPi * 1250 * t) * std::exp(-t * 70) + 0.5 * std::sin(2 * paint::kPi * 2600 * t) * std::exp(-t * 110);
        const double tick = t < 0.003 ? rng.Jitter(1.0) : 0;
        out[i] = static_cast<float>(body * 0.8 + tick * 0.5);
    }
    sound::Normalise(out, 0.6f);
    return out;
}

// --- music ------------------------------------------------------------------

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A plucked, music-box-like note added into out at time t (seconds). With
// wrap set, what runs past the end comes back at the start, so that the
// buffer loops without a seam.
void Pluck(std::vector<float>& out, double t, int note, double length, double amp, bool wrap) {
    const double f = Midi(note);
    const std::size_t start = static_cast<std::size_t>(t * kRate);
    const std::size_t len = static_cast<std::size_t>(length * kRate);
    for (std::size_t k = 0; k < len; ++k) {
        const double s = static_cast<double>(k) / kRate;
        const double env = std::min(1.0, s / 0.005) * std::exp(-s * 3.2 / length);
        const double v = amp * env *
                         (std::sin(2 * paint::kPi * f * s) + 0.35 * std::sin(4 * paint::kPi * f * s) * std::exp(-s * 4) +
                          0.12 * std::sin(6 * paint::kPi * f * s) * std::exp(-s * 8));
        std::size_t at = start + k;
        if (at >= out.size()) {
            if (!wrap) {
                break;
            }
            at %= out.size();
        }
        out[at] += static_cast<float>(v);
    }
}

// A soft pad chord (slow attack and release) from t for `length` seconds.
void Pad(std::vector<float>& out, double t, const std::vector<int>& notes, double length, double amp, bool wrap) {
    const std::size_t start = static_cast<std::size_t>(t * kRate);
    const std::size_t len = static_cast<std::size_t>((length + 0.6) * kRate);
    for (int note : notes) {
        const double f = Midi(note);
        for (std::size_t k = 0; k < len; ++k) {
            const double s = static_cast<double>(k) / kRate;
            const double env = std::min(1.0, s / 0.4) * (s > length ? std::exp(-(s - length) * 6) : 1.0);
            const double v = amp * env * (std::sin(2 * paint::kPi * f * s) + 0.2 * std::sin(2 * paint::kPi * f * 2.003 * s));
            std::size_t at = start + k;
            if (at >= out.size()) {
                if (!wrap) {
                    break;
                }
                at %= out.size();
            }
            out[at] += static_cast<float>(v);
        }
    }
}

// The menu loop: eight bars at 96 beats a minute, a lullaby over I-vi-IV-V.
// Every note's tail wraps to the start, so the loop has no seam.
std::vector<float> Menu() {
    const double beat = 60.0 / 96.0;
    const int bars = 8;
    std::vector<float> out(static_cast<std::size_t>(std::lround(bars * 4 * beat * kRate)), 0.0f);
    const std::vector<std::vector<int>> chords = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                                                  {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int melody[bars][4] = {{76, 74, 72, 74}, {76, 76, 72, 69}, {72, 74, 76, 77}, {79, 77, 74, 71},
                                 {76, 79, 77, 76}, {74, 72, 69, 72}, {72, 69, 65, 69}, {71, 74, 72, 71}};
    for (int b = 0; b < bars; ++b) {
        const double t0 = b * 4 * beat;
        Pad(out, t0, chords[b], 4 * beat - 0.2, 0.05, true);
        for (int k = 0; k < 4; ++k) {
            Pluck(out, t0 + k * beat, chords[b][k % 3] - 12, beat * 2, 0.18, true);
            Pluck(out, t0 + k * beat, melody[b][k], beat * 1.8, 0.28, true);
            if (k % 2 == 1) {
                Pluck(out, t0 + (k + 0.5) * beat, melody[b][k] - 5, beat, 0.12, true);
            }
        }
    }
    sound::Normalise(out, 0.75f);
    return out;
}

// The opening: about 12.2 s, a rising tune that opens like a story does,
// ending on a held chord as the closing pictures come.
std::vector<float> Opening() {
    const double beat = 0.5;
    std::vector<float> out = Silence(12.4);
    const int melody[] = {67, 69, 71, 74, 72, 71, 69, 67, 69, 71, 72, 74, 76, 74, 72, 71,
                          72, 74, 76, 79, 77, 76, 74, 72, 74, 76, 79, 81};
    const std::vector<std::vector<int>> chords = {{55, 59, 62}, {52, 55, 59}, {48, 52, 55}, {50, 54, 57},
                                                  {55, 59, 62}, {52, 55, 59}, {48, 52, 55}};
    for (std::size_t c = 0; c < chords.size(); ++c) {
        Pad(out, c * 4 * beat, chords[c], 4 * beat - 0.1, 0.05 + 0.01 * c, false);
    }
    for (std::size_t i = 0; i < sizeof(melody) / sizeof(melody[0]); ++i) {
        Pluck(out, i * beat * 0.5 + 0.25, melody[i], 1.2, 0.22, false);
        if (i % 2 == 0) {
            Pluck(out, i * beat * 0.5 + 0.25, melody[i] - 12, 1.6, 0.12, false);
        }
    }
    Pad(out, 14 * beat * 0.5 * 2, {60, 64, 67, 72}, 3.2, 0.09, false);
    for (int k = 0; k < 6; ++k) {
        Pluck(out, 8.4 + k * 0.45, 72 + (k % 3) * 4, 2.0, 0.16, false);
    }
    // Fade out over the last second and a half.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        if (t > 10.9) {
            out[i] *= static_cast<float>(std::max(0.0, 1.0 - (t - 10.9) / 1.5));
        }
    }
    sound::Normalise(out, 0.75f);
    return out;
}

// The ending's close: a last gentle chord and three falling notes, faded
// out within 4.8 s.
std::vector<float> Close() {
    std::vector<float> out = Silence(4.8);
    Pad(out, 0.0, {48, 55, 60, 64}, 3.6, 0.09, false);
    const int notes[] = {76, 72, 67, 64, 60};
    for (int k = 0; k < 5; ++k) {
        Pluck(out, 0.2 + k * 0.6, notes[k], 2.2, 0.22, false);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        out[i] *= static_cast<float>(std::min(1.0, std::max(0.0, (4.8 - t) / 1.8)));
    }
    sound::Normalise(out, 0.7f);
    return out;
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
