// The solved road (the playthrough's solve.play) played into the whole
// program with the virtual clock, as the playthrough test plays it: on the
// fake device, or on the real one whose time and input come from a fake
// (BenchDevice::input). A play can stop after any frame and leave the
// program as that frame left it, to be drawn again and again.
#pragma once

#include <functional>

#include "platform/fake/fake_device.h"
#include "support/script.h"

namespace bench {

// The script's device: after each of its frames, afterPresent sees the
// number of frames so far.
class RoadInput : public fake::FakeDevice {
public:
    void Present() override;
    std::function<void(int)> afterPresent;
};

// Plays the road into WinMain (the device in use must take its time and
// input from input), quietly. With stopAt > 0 the play stops after that
// frame and the program stays as it is (EndRoad ends it); otherwise it is
// played whole and the window closed. onAction sees each action done.
// False when the road could not be played.
bool PlayRoad(RoadInput& input, int stopAt,
              const std::function<void(const testing_support::ScriptAction&)>& onAction = {});

// The program's shut-down for a play that was stopped.
void EndRoad();

// The frame of the road with the most pictures drawn on the stage, how
// many, at which step, and the road's length in frames; played on the fake
// device.
struct BusiestFrame {
    int frame = 0;
    int draws = 0;
    int step = 0;
    int frames = 0;
};
BusiestFrame FindBusiestFrame();

// The busiest screen's extras, set on the stopped program: no key or
// button held, a page turning, and the bag's panel open or (carrying an
// object closes the panel) the first object in the bag carried. The clock
// stands still, so every frame from now on draws the same scene.
enum class Extra { PanelOpen, Carrying };
// False when there is nothing in the bag to carry.
bool SetScene(RoadInput& input, Extra extra);

}  // namespace bench
