// Text layout with the rules of GDI's DT_WORDBREAK: lines break between words
// when the next word would pass the right edge, and at CR, LF or CR LF; a
// word longer than the line is kept whole (it overflows and is clipped).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/device.h"

namespace sdl {

// Width in pixels of a run of text in the font in use.
using MeasureText = std::function<int(const std::string&)>;

// The lines of text wrapped at width pixels. Spaces at a break are dropped,
// spaces inside a line are kept. An empty paragraph (two line breaks in a
// row) gives an empty line; a line break at the very end gives none.
std::vector<std::string> WrapText(const std::string& text, int width, const MeasureText& measure);

struct PlacedLine {
    std::string text;
    int x = 0;
    int y = 0;  // top of the line
};

// The wrapped lines placed from rect's top-left corner, lineHeight apart,
// without those that start at or below rect's bottom or that are empty. The
// caller still clips to rect: the last line and long words may reach out.
std::vector<PlacedLine> LayoutText(const std::string& text, const platform::IntRect& rect, int lineHeight,
                                   const MeasureText& measure);

}  // namespace sdl
