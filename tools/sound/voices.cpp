#include "sound/voices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "paint/paint.h"
#include "sound/ogg_writer.h"

namespace sound {

namespace {

constexpr double kTwoPi = 2 * paint::kPi;

// One partial: a sine at `freq` with its own envelope. It rises over
// `attack`, then either falls away with time constant `decay` (struck and
// plucked sounds) or is held until `hold` and released with time constant
// `release`. A vibrato of relative `vibrato` depth eases in after `vibratoAt`.
struct Partial {
    double freq = 440, amp = 0;
    double attack = 0.004;
    double decay = 0;  // 0: held
    double hold = 0, release = 0.1;
    double vibrato = 0, vibratoRate = 5.0, vibratoAt = 0.3;
    double phase = 0;  // starting phase, radians
};

// Five time constants: by then a partial is 43 dB down, lost under the rest.
double Duration(const Partial& p) { return p.decay > 0 ? p.attack + p.decay * 5 : p.hold + p.release * 5; }

// Where sample k of a note starting at `start` goes: past the end it is
// dropped, or, in a looping buffer, taken back to the start.
bool Place(const Buffer& b, std::size_t start, std::size_t k, std::size_t* at) {
    *at = start + k;
    if (*at >= b.samples.size()) {
        if (!b.loop || b.samples.empty()) {
            return false;
        }
        *at %= b.samples.size();
    }
    return true;
}

void Add(Buffer& b, double t, const Partial& p) {
    if (p.amp == 0 || p.freq >= kRate * 0.45) {
        return;  // above what the rate can carry
    }
    const double dt = 1.0 / kRate;
    const std::size_t start = static_cast<std::size_t>(std::lround(t * kRate));
    const std::size_t len = static_cast<std::size_t>(Duration(p) * kRate);
    const double fall = p.decay > 0 ? std::exp(-dt / p.decay) : 1.0;
    const double release = std::exp(-dt / p.release);
    double level = 1.0, phase = p.phase;
    // The sine turns by a step per sample: a rotation is cheaper than a sine
    // per sample. The vibrato turns it a hair further or less (a small angle
    // d turns by about (1 - d*d/2, d)), itself a slow rotation. Both are
    // squared back onto the circle now and then.
    const double step = kTwoPi * p.freq * dt, turnC = std::cos(step), turnS = std::sin(step);
    const double lfoStep = kTwoPi * p.vibratoRate * dt, lfoC = std::cos(lfoStep), lfoS = std::sin(lfoStep);
    double re = std::cos(phase), im = std::sin(phase), lfoRe = 1, lfoIm = 0;
    for (std::size_t k = 0; k < len; ++k) {
        const double s = k * dt;
        if (p.decay > 0 ? s >= p.attack : s > p.hold) {
            level *= p.decay > 0 ? fall : release;
        }
        const double rise = s < p.attack ? s / p.attack : 1.0;
        double r = re * turnC - im * turnS;
        im = re * turnS + im * turnC;
        re = r;
        if (p.vibrato > 0 && s > p.vibratoAt) {
            const double in = std::min(1.0, (s - p.vibratoAt) / 0.5);
            const double d = step * p.vibrato * in * lfoIm;
            const double c = 1 - d * d / 2;
            r = re * c - im * d;
            im = re * d + im * c;
            re = r;
            const double l = lfoRe * lfoC - lfoIm * lfoS;
            lfoIm = lfoRe * lfoS + lfoIm * lfoC;
            lfoRe = l;
        }
        if ((k & 1023) == 1023) {
            const double norm = 1.0 / std::sqrt(re * re + im * im);
            re *= norm;
            im *= norm;
            const double lfoNorm = 1.0 / std::sqrt(lfoRe * lfoRe + lfoIm * lfoIm);
            lfoRe *= lfoNorm;
            lfoIm *= lfoNorm;
        }
        std::size_t at;
        if (!Place(b, start, k, &at)) {
            break;
        }
        b.samples[at] += static_cast<float>(p.amp * rise * level * im);
    }
}

// A burst of filtered noise: the knock of a mallet, the breath in a flute,
// the thump of a hammer. Band from `low` to `high` Hz, rising over
// `attack`, held for `hold`, then falling with time constant `decay`.
void Noise(Buffer& b, double t, double amp, double low, double high, double attack, double hold, double decay,
           std::uint64_t seed) {
    paint::Rng rng(seed);
    const double dt = 1.0 / kRate;
    const std::size_t start = static_cast<std::size_t>(std::lround(t * kRate));
    const std::size_t len = static_cast<std::size_t>((hold + decay * 6) * kRate);
    const double aLow = 1.0 - std::exp(-kTwoPi * low * dt), aHigh = 1.0 - std::exp(-kTwoPi * high * dt);
    double lowState = 0, highState = 0, highState2 = 0;
    for (std::size_t k = 0; k < len; ++k) {
        const double s = k * dt;
        const double x = rng.Jitter(1.0);
        highState += aHigh * (x - highState);  // below `high`, twice, so that it hisses less
        highState2 += aHigh * (highState - highState2);
        lowState += aLow * (highState2 - lowState);  // what is below `low`, taken away
        const double env = (s < attack ? s / attack : 1.0) * (s > hold ? std::exp(-(s - hold) / decay) : 1.0);
        std::size_t at;
        if (!Place(b, start, k, &at)) {
            break;
        }
        b.samples[at] += static_cast<float>(amp * env * (highState2 - lowState));
    }
}

std::uint64_t Seed(double t, int note) { return static_cast<std::uint64_t>(std::lround(t * 1000)) * 131 + note; }

// Short notes ring a little longer low down than high up.
double Ring(double f, double at440) { return at440 * std::pow(440.0 / f, 0.35); }

// A struck bar or tine: partials at fixed ratios to the fundamental, each
// rising over `attack` and falling with time constant `decay` (at 440 Hz,
// and longer low down where `byPitch`), over the knock of what strikes it.
struct BarPartial {
    double ratio, amp, attack, decay;
    bool byPitch;
};
struct Knock {
    double amp, low, high, attack, hold, decay;
};

void Strike(Buffer& b, double t, int note, double amp, std::initializer_list<BarPartial> partials, const Knock& k) {
    const double f = Midi(note);
    for (const BarPartial& p : partials) {
        Add(b, t, {p.ratio * f, amp * p.amp, p.attack, p.byPitch ? Ring(f, p.decay) : p.decay});
    }
    Noise(b, t, amp * k.amp, k.low, k.high, k.attack, k.hold, k.decay, Seed(t, note));
}

}  // namespace

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void Mallet(Buffer& b, double t, int note, double amp) {
    Strike(b, t, note, amp,
           {{1, 1, 0.002, 0.5, true}, {2, 0.06, 0.002, 0.3, true}, {4, 0.4, 0.0015, 0.2, false},
            {10, 0.12, 0.001, 0.06, false}},
           {0.35, 500, 5000, 0.0008, 0.003, 0.006});
}

void MusicBox(Buffer& b, double t, int note, double amp) {
    Strike(b, t, note, amp,
           {{1, 1, 0.001, 1.4, true}, {2.01, 0.12, 0.001, 0.4, true}, {5.4, 0.4, 0.0008, 0.25, false},
            {8.9, 0.15, 0.0005, 0.08, false}},
           {0.25, 2500, 8000, 0.0003, 0.001, 0.002});
}

void Harp(Buffer& b, double t, int note, double amp) {
    const double f = Midi(note);
    for (int k = 1; k <= 12; ++k) {
        const double a = amp / std::pow(k, 1.05) * (k % 2 ? 1.0 : 0.8);
        Add(b, t, {k * f, a, 0.002, Ring(f, 1.5) / (1 + 0.3 * (k - 1)), 0, 0.1, 0, 5, 0.3, 0.3 * k});
    }
    Noise(b, t, amp * 0.2, 1500, 6000, 0.0005, 0.002, 0.003, Seed(t, note));
}

void Piano(Buffer& b, double t, int note, double amp) {
    const double f = Midi(note);
    for (int k = 1; k <= 14; ++k) {
        const double fk = k * f * std::sqrt(1 + 0.00025 * k * k);  // a stiff string's overtones run sharp
        const double a = amp / std::pow(k, 0.95) * std::max(0.15, 1.0 - 0.05 * k);
        Add(b, t, {fk, a * 0.55, 0.002, 0.25});                               // the first loud part
        Add(b, t, {fk, a * 0.45, 0.004, Ring(f, 2.6) / (1 + 0.3 * (k - 1))});  // and the long ring
        if (k <= 3) {  // the second string of the pair, a hair sharper: a slow beat
            Add(b, t, {fk * 1.0007, a * 0.25, 0.004, Ring(f, 2.6) / (1 + 0.3 * (k - 1))});
        }
    }
    Noise(b, t, amp * 0.2, 200, 4000, 0.0008, 0.004, 0.008, Seed(t, note));
}

void Bass(Buffer& b, double t, int note, double amp) {
    const double f = Midi(note);
    for (int k = 1; k <= 6; ++k) {
        Add(b, t, {k * f, amp / std::pow(k, 1.3), 0.004, 0.9 / (1 + 0.5 * (k - 1))});
    }
}

void Flute(Buffer& b, double t, int note, double length, double amp) {
    const double f = Midi(note);
    const double harmonics[6] = {1.0, 0.45, 0.22, 0.12, 0.06, 0.03};
    for (int k = 0; k < 6; ++k) {
        Partial p{(k + 1) * f, amp * harmonics[k], 0.05, 0, length, 0.1, 0.004, 5.2, 0.25};
        Add(b, t, p);
    }
    // The breath: round the note, and a hiss above it.
    Noise(b, t, amp * 0.3, f * 0.8, f * 2.5, 0.04, length, 0.08, Seed(t, note));
    Noise(b, t, amp * 0.1, 2500, 7000, 0.03, length, 0.06, Seed(t, note) + 1);
}

void Strings(Buffer& b, double t, const std::vector<int>& notes, double length, double amp) {
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const double f = Midi(notes[n]);
        for (int v = -1; v <= 1; v += 2) {  // two players, a few cents apart
            const double detune = std::pow(2.0, v * 5 / 1200.0);
            for (int k = 1; k <= 14; ++k) {
                // A bowed string's harmonics fall as 1/k; the body lifts those
                // round 2.5 kHz.
                const double fk = k * f * detune;
                const double body = 1 + 1.2 * std::exp(-std::pow((fk - 2500) / 1200, 2));
                Partial p{fk, amp / k * body, 0.5, 0, length, 0.25, 0.003, 5.0 + 0.4 * v + 0.1 * n, 0.4, 1.1 * k + v};
                Add(b, t, p);
            }
        }
    }
}

void Choir(Buffer& b, double t, const std::vector<int>& notes, double length, double amp) {
    // "aah": formants round 750 and 1150 Hz, and the singers' ring round 2.8 kHz.
    auto vowel = [](double x) {
        return std::exp(-std::pow((x - 750) / 250, 2)) + 0.6 * std::exp(-std::pow((x - 1150) / 250, 2)) +
               0.35 * std::exp(-std::pow((x - 2800) / 400, 2));
    };
    for (std::size_t n = 0; n < notes.size(); ++n) {
        const double f = Midi(notes[n]);
        for (int v = -1; v <= 1; v += 2) {
            const double detune = std::pow(2.0, v * 4 / 1200.0);
            for (int k = 1; k <= 20; ++k) {
                const double a = amp * (vowel(k * f) + 0.06 / k);
                Partial p{k * f * detune, a, 0.45, 0, length, 0.3, 0.005, 5.5 + 0.3 * v, 0.5, 0.7 * k + n};
                Add(b, t, p);
            }
        }
    }
}

void Room(Buffer& b, double wet) {
    std::vector<float>& x = b.samples;
    const std::size_t n = x.size();
    if (n == 0) {
        return;
    }
    // A looping buffer is run through twice and the second pass kept, so
    // that its start already rings with its end.
    const int passes = b.loop ? 2 : 1;
    // Four damped combs in parallel, then two allpasses (delays for 22.05 kHz).
    const std::size_t combDelay[4] = {557, 593, 641, 677};
    const std::size_t allDelay[2] = {223, 173};
    std::vector<std::vector<double>> comb(4), all(2);
    for (int c = 0; c < 4; ++c) {
        comb[c].assign(combDelay[c], 0.0);
    }
    for (int a = 0; a < 2; ++a) {
        all[a].assign(allDelay[a], 0.0);
    }
    double damp[4] = {0, 0, 0, 0};
    std::size_t combAt[4] = {0, 0, 0, 0}, allAt[2] = {0, 0};
    std::vector<float> out(n);
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            const double dry = x[i];
            double sum = 0;
            for (int c = 0; c < 4; ++c) {
                const double y = comb[c][combAt[c]];
                damp[c] = y * 0.8 + damp[c] * 0.2;
                comb[c][combAt[c]] = dry * 0.25 + damp[c] * 0.8;
                combAt[c] = (combAt[c] + 1) % combDelay[c];
                sum += y;
            }
            for (int a = 0; a < 2; ++a) {
                const double buffered = all[a][allAt[a]];
                all[a][allAt[a]] = sum + buffered * 0.5;
                sum = buffered - sum * 0.5;
                allAt[a] = (allAt[a] + 1) % allDelay[a];
            }
            out[i] = static_cast<float>(dry + wet * sum);
        }
    }
    // Round off the loudest moments a little, as tape does.
    float top = 0;
    for (float s : out) {
        top = std::max(top, std::fabs(s));
    }
    if (top > 0) {
        const double drive = 1.4;
        for (std::size_t i = 0; i < n; ++i) {
            x[i] = static_cast<float>(std::tanh(drive * out[i] / top) / std::tanh(drive));
        }
    }
}

}  // namespace sound
