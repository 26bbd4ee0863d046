// The seven sounds, synthesised: paper tearing, a page turning, the help
// sheet sliding out, a click, the menu's music loop, the opening's music and
// the ending's closing chord, each piece on instruments of its own
// (voices.h).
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

// Levels, as peaks: the effects stand over the music (and the tear, the
// player's own doing, over the page sound heard at every step); effect and
// music together stay below full scale, as the mixer adds them.
constexpr float kTearPeak = 0.5f;
constexpr float kPagePeak = 0.37f;
constexpr float kHelpPeak = 0.3f;
constexpr float kClickPeak = 0.65f;
constexpr float kMusicPeak = 0.18f;

// A band-pass resonator (a state-variable filter) run over one sample at a
// time, its centre free to move.
struct Resonator {
    double low = 0, band = 0;
    double Step(double x, double centre, double q) {
        const double f = 2 * std::sin(paint::kPi * centre / kRate);
        low += f * band;
        const double high = x - low - band / q;
        band += f * high;
        return band;
    }
};

// Paper tearing: a rising then fading rasp made of many short noise grains
// (the fibres giving way), band-limited to the papery middle and rounded so
// that its grains do not stand out as clicks.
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
    HighPass(out, 700);
    LowPass(out, 6000);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / 0.03) * std::exp(-std::max(0.0, t - 0.12) * 9.0);
        out[i] = static_cast<float>(out[i] * env);
    }
    sound::Normalise(out, 1.0f);
    for (float& s : out) {
        s = static_cast<float>(std::tanh(2.0 * s));
    }
    sound::Normalise(out, kTearPeak);
    return out;
}

// A page turning: the leaf flutters through the air in soft flaps that slow
// as it falls, then lands with a low pat, all within 0.16 s (before the next
// step). Low and soft, as it is heard at every step.
std::vector<float> Page() {
    paint::Rng rng(12);
    std::vector<float> out = Silence(0.16);
    const std::size_t n = out.size();
    std::vector<float> air(n), pat(n);
    for (std::size_t i = 0; i < n; ++i) {
        air[i] = static_cast<float>(rng.Jitter(1.0));
        pat[i] = static_cast<float>(rng.Jitter(1.0));
    }
    HighPass(air, 200);
    LowPass(air, 1200);
    LowPass(air, 1800);  // a second pole: the hiss falls away
    LowPass(pat, 400);
    LowPass(pat, 600);
    const double fall = 0.118;  // when the leaf lands
    double phase = 0, flap = rng.Range(0.6, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += (40 - 16 * std::min(1.0, t / fall)) / kRate;  // flaps a second, slowing
        if (phase >= 1) {
            phase -= 1;
            flap = rng.Range(0.5, 1.0);
        }
        const double s = std::sin(paint::kPi * phase);
        const double flutter = 0.3 + 0.7 * flap * s * s;
        const double swell = t < fall ? std::pow(std::sin(paint::kPi * t / fall), 1.2) : 0.0;
        const double land = t > fall - 0.004 ? std::exp(-(t - fall + 0.004) * 90) : 0.0;
        const double thud = t > fall ? std::sin(2 * paint::kPi * 115 * (t - fall)) * std::exp(-(t - fall) * 70) : 0.0;
        out[i] = static_cast<float>(air[i] * swell * flutter + 1.5 * pat[i] * land + 0.15 * thud);
    }
    // Fade the last 5 ms so the buffer ends at rest.
    for (std::size_t i = n - 110; i < n; ++i) {
        out[i] *= static_cast<float>(n - i) / 110.0f;
    }
    sound::Normalise(out, kPagePeak);
    return out;
}

// The help sheet unrolling from the book's edge: paper sliding over paper, a
// smooth hiss whose pitch rises as the sheet runs out, with the fine crackle
// of its fibres; no flutter and no landing, unlike a page.
std::vector<float> Help() {
    paint::Rng rng(13);
    std::vector<float> out = Silence(0.28);
    const std::size_t n = out.size();
    std::vector<float> crackle(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        if (rng.Range(0.0, 1.0) < 160.0 / kRate) {  // about 160 a second
            crackle[i] = static_cast<float>(rng.Jitter(1.0));
        }
    }
    HighPass(crackle, 2500);
    Resonator slide;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double centre = 700 * std::pow(2600.0 / 700, t);
        const double env = std::min(1.0, t / 0.14) * std::min(1.0, (1 - t) / 0.3);
        out[i] = static_cast<float>(env * (slide.Step(rng.Jitter(1.0), centre, 1.6) + 1.5 * crackle[i]));
    }
    HighPass(out, 200);
    sound::Normalise(out, kHelpPeak);
    return out;
}

// A click: a short bright tick, a fingernail on a stiff card button: a few
// high, quickly damped modes over a burst of hiss, nearly gone in 20 ms, so
// that it carries over the music (which has little up there) rather than
// sinking under it.
std::vector<float> Click() {
    paint::Rng rng(14);
    std::vector<float> out = Silence(0.09);
    std::vector<float> hiss(out.size());
    for (float& s : hiss) {
        s = static_cast<float>(rng.Jitter(1.0));
    }
    HighPass(hiss, 3000);
    struct Mode {
        double freq, amp, decay;
    };
    const Mode modes[] = {{1100, 0.3, 0.004}, {2400, 0.5, 0.008}, {3700, 0.45, 0.006}, {5300, 0.35, 0.0045},
                          {7900, 0.2, 0.0025}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double rise = std::min(1.0, t / 0.0003);
        double x = hiss[i] * 1.2 * std::exp(-t / 0.003);
        for (const Mode& m : modes) {
            x += m.amp * std::sin(2 * paint::kPi * m.freq * t) * std::exp(-t / m.decay);
        }
        out[i] = static_cast<float>(rise * x);
    }
    // Rounded at the top, so that the tick is fuller for its peak.
    sound::Normalise(out, 1.0f);
    for (float& s : out) {
        s = static_cast<float>(std::tanh(2.5 * s));
    }
    sound::Normalise(out, kClickPeak);
    return out;
}

// --- music ------------------------------------------------------------------

using sound::Buffer;

// The menu loop: sixteen bars at 96 beats a minute in two halves, on a
// marimba and a music box over a round bass. The first half is a lullaby
// over I-vi-IV-V, a music box chiming at each bar; the second turns to IV,
// iii and vi, the tune passing to the music box over the marimba rolling
// its chords, and its last bar leads home to the first. It loops without a
// seam: the tails at its end come back at its start, the room included.
std::vector<float> Menu() {
    const double beat = 60.0 / 96.0;
    const int half = 8;
    Buffer b{std::vector<float>(static_cast<std::size_t>(std::lround(2 * half * 4 * beat * kRate)), 0.0f), true};
    const std::vector<std::vector<int>> chords = {
        {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
        {53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64}, {50, 53, 57}, {55, 59, 62}, {53, 57, 60}, {55, 59, 65}};
    const int lullaby[half][4] = {{76, 74, 72, 74}, {76, 76, 72, 69}, {72, 74, 76, 77}, {79, 77, 74, 71},
                                  {76, 79, 77, 76}, {74, 72, 69, 72}, {72, 69, 65, 69}, {71, 74, 72, 71}};
    // The second tune, in slower notes: {beat, note} pairs, up to four a bar.
    struct Note {
        double beat;
        int note;
    };
    const std::vector<std::vector<Note>> answer = {
        {{0, 81}, {2, 84}, {3, 81}}, {{0, 83}, {3, 86}},           {{0, 79}, {2, 83}, {3, 79}},
        {{0, 88}, {2, 84}, {3, 81}}, {{0, 77}, {1, 81}, {2, 86}}, {{0, 83}, {1, 86}, {2, 91}},
        {{0, 89}, {1, 88}, {2, 84}, {3, 81}}, {{0, 83}, {2, 79}, {3, 77}}};
    for (int bar = 0; bar < 2 * half; ++bar) {
        const double t0 = bar * 4 * beat;
        const std::vector<int>& chord = chords[bar];
        sound::Bass(b, t0, chord[0] - 24, 0.13);
        sound::Bass(b, t0 + 2 * beat, chord[0] - 17, 0.09);
        if (bar < half) {
            sound::MusicBox(b, t0, chord[1] + 24, 0.14);
            for (int k = 0; k < 4; ++k) {
                sound::Mallet(b, t0 + k * beat, lullaby[bar][k], 0.3);
                // A soft broken chord under the tune, on the off-beats.
                sound::Mallet(b, t0 + (k + 0.5) * beat, chord[(k + 1) % 3], 0.1);
            }
        } else {
            for (const Note& n : answer[bar - half]) {
                sound::MusicBox(b, t0 + n.beat * beat, n.note, 0.26);
            }
            for (int k = 0; k < 8; ++k) {  // the marimba rolls up and down the chord
                const int up[8] = {0, 1, 2, 3, 2, 1, 0, 1};
                sound::Mallet(b, t0 + k * beat / 2, chord[up[k] % 3] + 12 * (up[k] / 3 + 1), k % 2 ? 0.08 : 0.12);
            }
        }
    }
    sound::Room(b, 0.35);
    sound::Normalise(b.samples, kMusicPeak);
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
    sound::Normalise(b.samples, kMusicPeak);
    return b.samples;
}

// The ending's close: voices singing a last gentle chord while a piano lets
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
    sound::Normalise(b.samples, kMusicPeak);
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
