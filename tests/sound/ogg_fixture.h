// Small Ogg Vorbis streams encoded on the spot, so that no binary fixture has
// to live in the repository.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace soundtest {

// sample(channel, frame) in -1..1. frames 0 gives a valid stream with no audio.
// Streams of other serial numbers, one after the other, make a chained file.
std::vector<std::uint8_t> EncodeOgg(int channels, int rate, int frames,
                                    const std::function<float(int, int)>& sample, int serial = 12345);
// A tone of the given frequency at half scale on every channel.
std::vector<std::uint8_t> EncodeTone(int channels, int rate, int frames, float hz = 440.0f);

// All the PCM that vorbisfile decodes from the bytes (16-bit little-endian
// signed), up to the first error.
std::vector<std::uint8_t> DecodeAll(const std::vector<std::uint8_t>& ogg);

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
void WriteFile(const std::string& path, const std::string& text);

}  // namespace soundtest
