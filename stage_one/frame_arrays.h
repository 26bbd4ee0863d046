// The frame-rectangle arrays the stage and the bag own (one per character
// animation, collision object and tearing animation). Allocated and freed
// only here, and counted, so that a test can see every array given back.
// Also the one rule by which every strip of frames is cut.
#pragma once

#include <cstddef>

#include "platform/win32.h"

namespace frame_arrays {

// An array of count rectangles (count >= 1, as the reader guarantees).
RECT* New(int count);
// Frees the array and empties the pointer; an empty pointer is left alone.
void Free(RECT*& frames);
// Arrays allocated and not yet freed.
int Live();

// Frame j of a horizontal strip of frames w by h pixels.
constexpr RECT FrameOfStrip(int j, int w, int h) { return RECT{j * w, 0, (j + 1) * w, h}; }

// The first count frames of such a strip, into rects.
inline void Strip(RECT* rects, int count, int w, int h) {
    for (int j = 0; j < count; ++j) {
        rects[j] = FrameOfStrip(j, w, h);
    }
}

// A whole table of frames.
template <std::size_t N>
void Strip(RECT (&rects)[N], int w, int h) {
    Strip(rects, static_cast<int>(N), w, h);
}

}  // namespace frame_arrays
