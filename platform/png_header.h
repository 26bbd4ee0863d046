// A PNG's size from its header, without decoding the picture.
#pragma once

#include <string>

namespace platform {

// True, with width and height, when path starts with a PNG signature and an
// IHDR chunk of a positive size; false for anything else (missing, short,
// not a PNG, not a regular file).
bool ReadPngSize(const std::string& path, int& width, int& height);

}  // namespace platform
