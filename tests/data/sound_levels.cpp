/*
 * Reduces decoded 16-bit sound to decibel figures and spectra. Decode fills a Pcm, and the
 * measuring functions each work on their own copy of its first channel, scaled so that full scale
 * is 1. Fft serves both Weigh, which filters and transforms back, and Spectrum, which sums power
 * by frequency. Averages, maxima and shares are formed on linear power and go through Db last,
 * since decibels cannot be averaged as power can. Nothing is kept between calls.
 */
#include "sound_levels.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>

namespace levels {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::size_t kFrame = 2048;

using Complex = std::complex<double>;

// In place, size a power of two; `inverse` leaves the 1/n to the caller.
void Fft(std::vector<Complex>& a, bool inverse) {
    const std::size_t n = a.size();
    // Puts the elements in bit-reversed order: with n = 8, i = 1 gives j = 4 and i = 3 gives j =
    // 6. Swapping just when i < j exchanges each pair once; a second swap would undo the first.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = 2 * kPi / static_cast<double>(len) * (inverse ? 1 : -1);
        const Complex turn(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            Complex w(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const Complex u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= turn;
            }
        }
    }
}

std::vector<double> FirstChannel(const Pcm& pcm) {
    std::vector<double> x;
    if (pcm.channels <= 0) {
        return x;
    }
    for (std::size_t i = 0; i < pcm.samples.size(); i += pcm.channels) {
        x.push_back(pcm.samples[i] / 32768.0);
    }
    return x;
}

// Weighted through one transform of the whole.
std::vector<double> Weigh(const std::vector<double>& x, long rate, Weighting w) {
    std::size_t n = 1;
    while (n < x.size()) {
        n <<= 1;
    }
    std::vector<Complex> a(n);
    std::copy(x.begin(), x.end(), a.begin());
    Fft(a, false);
    // The input is real, so bins k and n - k are conjugates and need the same gain for the result
    // to stay real. With n = 8, bins 1 to 3 pair with 7 to 5, while 0 and 4 stand alone and are
    // scaled once.
    for (std::size_t k = 0; k <= n / 2; ++k) {
        const double g = w(static_cast<double>(k) * rate / n);
        a[k] *= g;
        if (k > 0 && k < n / 2) {
            a[n - k] *= g;
        }
    }
    Fft(a, true);
    std::vector<double> y(x.size());
    for (std::size_t i = 0; i < y.size(); ++i) {
        y[i] = a[i].real() / n;
    }
    return y;
}

double MeanSquare(const std::vector<double>& x, std::size_t from, std::size_t to) {
    double e = 0;
    for (std::size_t i = from; i < to; ++i) {
        e += x[i] * x[i];
    }
    return to > from ? e / static_cast<double>(to - from) : 0;
}

}  // namespace

// Takes power, not amplitude: an amplitude of 0.5 goes in as 0.25 and gives about -6 dB. Silence
// gives -200 rather than minus infinity.
double Db(double power) { return power > 0 ? 10 * std::log10(power) : -200; }

double Above2k(double f) { return f >= 2000 ? 1.0 : 0.0; }

double AWeighting(double f) {
    const double f2 = f * f;
    const double poles = (f2 + 20.6 * 20.6) * std::sqrt((f2 + 107.7 * 107.7) * (f2 + 737.9 * 737.9)) *
                         (f2 + 12194.0 * 12194.0);
    const double r = 12194.0 * 12194.0 * f2 * f2 / poles;
    return r * 1.2589;  // +2 dB: 1 at 1 kHz
}

bool Decode(const std::string& file, Pcm& pcm) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (f == nullptr) {
        return false;
    }
    OggVorbis_File vf;
    // ov_open takes over the file when it succeeds, and ov_clear then closes it; after a failure
    // the file is still ours to close.
    if (ov_open(f, &vf, nullptr, 0) != 0) {
        std::fclose(f);
        return false;
    }
    vorbis_info* vi = ov_info(&vf, -1);
    pcm.channels = vi->channels;
    pcm.rate = vi->rate;
    pcm.samples.clear();
    char buffer[4096];
    int section = 0;
    for (;;) {
        const long n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
        // A read error fails the whole file, though pcm keeps the samples read so far.
        if (n < 0) {
            ov_clear(&vf);
            return false;
        }
        if (n == 0) {
            break;
        }
        const short* s = reinterpret_cast<const short*>(buffer);
        pcm.samples.insert(pcm.samples.end(), s, s + n / 2);
    }
    ov_clear(&vf);
    return true;
}

std::vector<double> Spectrum(const Pcm& pcm, double from, double to) {
    const std::vector<double> x = FirstChannel(pcm);
    const std::size_t begin = static_cast<std::size_t>(std::max(0.0, from) * pcm.rate);
    const std::size_t end = std::min(x.size(), static_cast<std::size_t>(std::min(to, 1e6) * pcm.rate));
    std::vector<double> power(kFrame / 2 + 1, 0.0);
    std::vector<Complex> a(kFrame);
    // Half-overlapping Hann windows weigh every sample alike, the first and
    // last half frame included once the sound is padded with silence.
    const std::ptrdiff_t half = kFrame / 2;
    // Positions are signed because the first frame may start before the sound: with begin = 0 and
    // end = 4096, frames start at -1024, 0, 1024, 2048 and 3072.
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(begin) - half; at < static_cast<std::ptrdiff_t>(end);
         at += half) {
        for (std::size_t i = 0; i < kFrame; ++i) {
            const std::ptrdiff_t j = at + static_cast<std::ptrdiff_t>(i);
            const double hann = 0.5 - 0.5 * std::cos(2 * kPi * i / kFrame);
            a[i] = j >= static_cast<std::ptrdiff_t>(begin) && j < static_cast<std::ptrdiff_t>(end) ? x[j] * hann : 0.0;
        }
        Fft(a, false);
        // The sums are not divided by the number of frames, so a longer range gives larger values:
        // compare shares, or ranges of equal length.
        for (std::size_t k = 0; k < power.size(); ++k) {
            power[k] += std::norm(a[k]);
        }
    }
    return power;
}

double LoudestWindow(const Pcm& pcm, double window, Weighting w) {
    std::vector<double> x = FirstChannel(pcm);
    if (w != nullptr) {
        x = Weigh(x, pcm.rate, w);
    }
    const std::size_t len = std::max<std::size_t>(1, static_cast<std::size_t>(window * pcm.rate));
    if (x.size() <= len) {
        return Db(MeanSquare(x, 0, x.size()));
    }
    double top = 0;
    // A window of 0.1 s at 44100 Hz is 4410 samples, moved on by 882. The lower bound of 1 keeps a
    // window under five samples from standing still.
    for (std::size_t at = 0; at + len <= x.size(); at += std::max<std::size_t>(1, len / 5)) {
        top = std::max(top, MeanSquare(x, at, at + len));
    }
    return Db(top);
}

Levels Measure(const Pcm& pcm) {
    Levels l;
    const std::vector<double> x = FirstChannel(pcm);
    if (x.empty()) {
        return l;
    }
    l.seconds = pcm.seconds();
    double peak = 0;
    for (double s : x) {
        peak = std::max(peak, std::fabs(s));
    }
    l.peak = Db(peak * peak);
    l.rms = Db(MeanSquare(x, 0, x.size()));
    l.loudest = LoudestWindow(pcm, 0.1);
    l.loudestA = LoudestWindow(pcm, 0.1, AWeighting);
    const std::vector<double> power = Spectrum(pcm);
    double total = 0, weighted = 0, high = 0;
    for (std::size_t k = 1; k < power.size(); ++k) {  // the constant offset left out
        const double f = static_cast<double>(k) * pcm.rate / kFrame;
        total += power[k];
        weighted += power[k] * f;
        high += f >= 2000 ? power[k] : 0;
    }
    // Silence keeps the defaults, where dividing would give 0/0.
    if (total > 0) {
        l.centroid = weighted / total;
        l.above2k = Db(high / total);
    }
    return l;
}

}  // namespace levels
