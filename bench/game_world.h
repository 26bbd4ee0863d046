// The real machine under the game for one benchmark: the watched SDL device
// and the SDL audio output installed as the program's own main() installs
// them. Open additionally makes the window and the display as start-up does,
// for benchmarks that run one Init rather than the whole program.
#pragma once

#include "bench_device.h"

namespace bench {

class GameWorld {
public:
    GameWorld();
    // The exit-time destruction, then the device's shut-down.
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Start-up's window, display and stage manager. False when either fails.
    bool Open();
    // What the game leaves behind is gone: singletons, SDL, window state.
    void Close();

    BenchDevice device;
    BenchAudio audio;  // after the device, so destroyed before it
};

}  // namespace bench
