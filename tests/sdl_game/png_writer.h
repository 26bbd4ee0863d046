// PNG files made on the spot (zlib), so that no picture lives in the
// repository and a huge one costs a few kilobytes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace sdlgame {

// w x h of 8-bit RGBA, colour argb(x, y).
std::vector<std::uint8_t> RgbaPng(int w, int h, const std::function<std::uint32_t(int, int)>& argb);
// w x h of 1-bit grey, all black: a valid picture whose pixels compress to
// almost nothing.
std::vector<std::uint8_t> BlackBitPng(int w, int h);

}  // namespace sdlgame
