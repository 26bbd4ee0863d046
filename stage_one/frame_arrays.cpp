/*
 * Hands out zero-filled rectangle arrays and keeps one running count, which New raises and Free
 * lowers for a non-null pointer.
 */
#include "stage_one/frame_arrays.h"

#include <cstddef>

namespace frame_arrays {
namespace {
int g_live = 0;
}

RECT* New(int count) {
    ++g_live;
    return new RECT[static_cast<std::size_t>(count)]();
}

void Free(RECT*& frames) {
    if (!frames) {
        return;
    }
    delete[] frames;
    frames = nullptr;
    --g_live;
}

int Live() { return g_live; }

}  // namespace frame_arrays
