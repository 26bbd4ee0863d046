// A PNG's size from its header, without decoding the picture.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// A PNG file's first bytes: the signature, then the IHDR chunk's length,
// type, width and height.
constexpr int kPngHeaderBytes = 24;

// True, with width and height, when head (bytes read of a file's first
// kPngHeaderBytes) is a PNG signature and an IHDR chunk of a positive size;
// false for anything else (short, not a PNG).
bool ParsePngSize(const unsigned char* head, std::size_t bytes, int& width, int& height);

// ParsePngSize of the file's first bytes; false also when it cannot be read
// or is not a regular file.
bool ReadPngSize(const std::string& path, int& width, int& height);

}  // namespace platform
