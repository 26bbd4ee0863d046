// Memory: the peak resident memory of a whole playthrough of the solved road
// on the real device, against the decoded size (four bytes a pixel, and the
// PCM) of every picture and sound alive when the road ends, and against the
// most that was alive at once along it.
#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "game_world.h"
#include "pair.h"
#include "road.h"
#include "support/game_fixture.h"

namespace bench {
namespace {

// VmHWM, in bytes.
std::size_t PeakResident() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return static_cast<std::size_t>(std::stoull(line.substr(6))) * 1024;
        }
    }
    return 0;
}

void RunMemory(benchmark::State& state) {
    // The peak so far is the other benchmarks': it starts again from what
    // is resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::size_t before = PeakResident();
    RoadInput input;
    GameWorld world;
    testing_support::ResetProcessState();
    world.device.input = &input;
    world.device.watching = false;
    std::size_t mostAlive = 0;
    // Every frame is played; one in fifty is drawn, so that the renderer's
    // own memory is in the figure without drawing the whole road.
    input.afterPresent = [&](int frame) {
        mostAlive = std::max(mostAlive, world.device.LiveTextureBytes() + world.audio.LiveBytes());
        world.device.drawing = frame % 50 == 0;
    };
    std::size_t peak = 0, alive = 0;
    int actions = 0;
    const bool played = PlayRoad(input, 0, [&](const testing_support::ScriptAction&) {
        ++actions;
        peak = PeakResident();
        alive = world.device.LiveTextureBytes() + world.audio.LiveBytes();
    });
    world.device.input = nullptr;
    for (auto _ : state) {
    }
    if (!played || actions == 0 || alive == 0) {
        state.SkipWithError("the solved road could not be played");
        return;
    }
    const double mib = 1024.0 * 1024.0;
    state.counters["peak_mib"] = peak / mib;
    state.counters["resident_before_mib"] = before / mib;
    state.counters["alive_mib"] = alive / mib;
    state.counters["most_alive_mib"] = mostAlive / mib;
    state.counters["peak_per_alive"] = static_cast<double>(peak) / alive;
    state.counters["peak_per_most_alive"] = static_cast<double>(peak) / mostAlive;
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("MemoryAfterTheSolvedRoad", RunMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace bench
