// Where each animated background object keeps its frames in
// CStage_One::backFrameRects: frame k of object i is entry base + k.
#pragma once

namespace back_frames {

struct FrameRun {
    int object;
    int base;
    int frames;
};

constexpr FrameRun kRuns[] = {
    {1, 0, 3},    {12, 3, 5},   {13, 8, 3},   {6, 11, 4},   {14, 15, 3},  {16, 18, 3},  {17, 21, 5},  {18, 26, 3},
    {19, 29, 2},  {21, 31, 4},  {22, 35, 3},  {23, 38, 8},  {24, 46, 4},  {25, 50, 5},  {27, 55, 5},  {29, 60, 4},
    {30, 64, 8},  {31, 72, 5},  {56, 77, 3},  {59, 80, 3},  {57, 83, 5},  {58, 88, 4},  {73, 92, 2},  {74, 94, 3},
    {75, 97, 2},  {90, 99, 3},  {91, 102, 3}, {93, 105, 5}, {94, 110, 5},
};

// The run of an animated object; {object, -1, 0} for one drawn whole.
constexpr FrameRun RunOf(int object) {
    for (const FrameRun& run : kRuns) {
        if (run.object == object) {
            return run;
        }
    }
    return FrameRun{object, -1, 0};
}

}  // namespace back_frames
