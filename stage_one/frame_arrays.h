// The frame-rectangle arrays the stage and the bag own (one per character
// animation, collision object and tearing animation). Allocated and freed
// only here, and counted, so that a test can see every array given back.
#pragma once

#include "platform/win32.h"

namespace frame_arrays {

// An array of count rectangles (count >= 1, as the reader guarantees).
RECT* New(int count);
// Frees the array and empties the pointer; an empty pointer is left alone.
void Free(RECT*& frames);
// Arrays allocated and not yet freed.
int Live();

}  // namespace frame_arrays
