// How many frames the game's own rules need of each animated record. A data
// file whose frame count falls outside these bounds is refused by the reader,
// so that no fixed frame number the stage uses can read past its strip.
// Frame numbers that are only compared, or that the walk step keeps inside
// the strip (cycles, counts up to the last frame), set no bound here.
#pragma once

#include <cstddef>

#include "stage_one/data_reader.h"

namespace level_data {

struct FrameLimit {
    int index;      // record number
    int minFrames;  // at least
    int maxFrames;  // at most
    const char* why;
};

// Character animations (CharObj, by mode number).
constexpr FrameLimit kCharFrameLimits[] = {
    {0, 1, 5, "the head has five frames, picked by the walk's frame"},
    {1, 2, kMaxFrames, "its last frame is a game over: with one, every game is over from its first step"},
    {2, 5, kMaxFrames, "the leap's path poses frames 0 to 4"},
    {6, 3, kMaxFrames, "the fall is drawn with frame 2"},
    {7, 2, kMaxFrames, "lying dazed toggles frames 0 and 1"},
    {8, 2, kMaxFrames, "its last frame is a game over: with one, every game is over from its first step"},
    {12, 2, kMaxFrames, "the flight shows frame 1 when it ends"},
    {13, 2, kMaxFrames, "its last frame is a game over: with one, every game is over from its first step"},
    {14, 2, kMaxFrames, "its last frame is a game over: with one, every game is over from its first step"},
    {15, 2, kMaxFrames, "its last frame is a game over: with one, every game is over from its first step"},
    {16, 2, kMaxFrames, "its last frame is a game over: with one, every game is over from its first step"},
};

// Collision objects (CollObj).
constexpr FrameLimit kCollFrameLimits[] = {
    {2, 2, kMaxFrames, "a hit shows frame 1"},
    {4, 2, kMaxFrames, "the pulled rope shows frame 1"},
    {5, 5, kMaxFrames, "its one-shot counts up to frame 4"},
    {9, 1, 8, "background 23 takes its frame, and has eight"},
    {15, 2, kMaxFrames, "its cycle starts again at frame 1"},
    {21, 3, kMaxFrames, "walking back over its removal shows frame 2"},
    {22, 4, kMaxFrames, "walking back over its removal shows frame 3"},
};

// Tearing animations: every draw of a torn piece uses the strip's last frame.
constexpr FrameLimit kTearFrameLimit = {0, 1, kMaxFrames, "the torn piece is its last frame"};

// The bounds for record index of a table (1..kMaxFrames for records the
// table does not name).
template <std::size_t N>
constexpr FrameLimit LimitFor(const FrameLimit (&table)[N], int index) {
    for (const FrameLimit& limit : table) {
        if (limit.index == index) {
            return limit;
        }
    }
    return FrameLimit{index, 1, kMaxFrames, ""};
}

}  // namespace level_data
