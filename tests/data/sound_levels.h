// Levels and spectra of a decoded sound: what the sound tests hold and what
// the sound_levels tool prints for a folder of sounds.
#pragma once

#include <string>
#include <vector>

namespace levels {

// Decoded 16-bit PCM, as the game's decoder gives it.
struct Pcm {
    int channels = 0;
    long rate = 0;
    std::vector<short> samples;  // interleaved
    double seconds() const { return channels ? samples.size() / static_cast<double>(channels) / rate : 0; }
};

// Decodes an Ogg Vorbis file whole; false when it cannot be read.
bool Decode(const std::string& file, Pcm& pcm);

// Levels are dB against full scale, a sine at full scale being -3 dB RMS.
struct Levels {
    double seconds = 0;
    double peak = -200;     // the loudest sample
    double rms = -200;      // over the whole sound
    double loudest = -200;  // RMS over its loudest 100 ms (the whole, when shorter)
    double loudestA = -200; // the same, A-weighted: roughly as loud as the ear finds it
    double centroid = 0;    // Hz: the power-weighted mean frequency
    double above2k = -200;  // dB: the share of the power above 2 kHz
};

// Measures the first channel.
Levels Measure(const Pcm& pcm);

// A frequency weighting: the gain at f Hz.
using Weighting = double (*)(double f);
double Above2k(double f);     // 1 from 2 kHz up, 0 below
double AWeighting(double f);  // the ear's, at moderate levels (1 at 1 kHz)

// RMS (dBFS) of the loudest `window` seconds, weighted by `w` (none: as it
// is), in steps of a fifth of the window.
double LoudestWindow(const Pcm& pcm, double window, Weighting w = nullptr);

// The power spectrum of the first channel from `from` to `to` seconds:
// Hann windows of 2048 samples, half overlapping, summed. Bin k is
// k * rate / 2048 Hz.
std::vector<double> Spectrum(const Pcm& pcm, double from = 0, double to = 1e9);

double Db(double power);

}  // namespace levels
