// Ogg Vorbis output for the synthesised sounds.
#pragma once

#include <string>
#include <vector>

#include "generator.h"

namespace sound {

constexpr int kRate = 22050;  // mono 22.05 kHz keeps the decoded buffers small

// Scales the samples so that the loudest one is at `peak` (below 1.0, so the
// encoder's ripple cannot clip).
void Normalise(std::vector<float>& samples, float peak = 0.8f);

// Encodes mono samples (-1..1) at kRate as Ogg Vorbis into the game path.
// The stream serial number is fixed, so the same samples give the same file.
// Throws gen::Failure when the file cannot be written.
void WriteOgg(const std::vector<float>& samples, const gen::Options& options, const std::string& gamePath);

}  // namespace sound
