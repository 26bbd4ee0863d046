// Memory: the peak resident memory of a whole playthrough of the solved road
// on the real device, against the decoded size (four bytes a pixel, and the
// PCM) of every picture and sound alive when the road ends, and against the
// most that was alive at once along it.
#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "game_world.h"
#include "memory_child.h"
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

struct Figures {
    std::size_t before = 0, peak = 0, alive = 0, mostAlive = 0;
};

// The road played whole on the real device; false when it could not be.
bool MeasureRoad(Figures& out) {
    const std::size_t before = PeakResident();
    RoadInput input;
    GameWorld world;
    testing_support::ResetProcessState();
    world.device.input = &input;
    world.device.watching = false;
    // Every frame is played; one in fifty is drawn, so that the renderer's
    // own memory is in the figure without drawing the whole road.
    input.afterPresent = [&](int frame) {
        out.mostAlive = std::max(out.mostAlive, world.device.LiveTextureBytes() + world.audio.LiveBytes());
        world.device.drawing = frame % 50 == 0;
    };
    int actions = 0;
    const bool played = PlayRoad(input, 0, [&](const testing_support::ScriptAction&) {
        ++actions;
        out.peak = PeakResident();
        out.alive = world.device.LiveTextureBytes() + world.audio.LiveBytes();
    });
    world.device.input = nullptr;
    out.before = before;
    return played && actions > 0 && out.alive > 0;
}

constexpr const char* kChildVariable = "QM_BENCH_MEMORY_CHILD";

// The road is played in a process of its own, so that no other benchmark's
// memory is in its peak.
void RunMemory(benchmark::State& state) {
    Figures f;
    bool measured = false;
    const std::string command = std::string(kChildVariable) + "=1 /proc/" + std::to_string(getpid()) + "/exe";
    if (FILE* child = popen(command.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, child)) {
            measured = measured || std::sscanf(line, "memory %zu %zu %zu %zu", &f.before, &f.peak, &f.alive,
                                               &f.mostAlive) == 4;
        }
        measured = pclose(child) == 0 && measured;
    }
    for (auto _ : state) {
    }
    if (!measured) {
        state.SkipWithError("the solved road could not be played");
        return;
    }
    const double mib = 1024.0 * 1024.0;
    state.counters["peak_mib"] = f.peak / mib;
    state.counters["resident_before_mib"] = f.before / mib;
    state.counters["alive_mib"] = f.alive / mib;
    state.counters["most_alive_mib"] = f.mostAlive / mib;
    state.counters["peak_per_alive"] = static_cast<double>(f.peak) / f.alive;
    state.counters["peak_per_most_alive"] = static_cast<double>(f.peak) / f.mostAlive;
}

}  // namespace

bool MemoryChild() { return std::getenv(kChildVariable) != nullptr; }

int RunMemoryChild() {
    Figures f;
    if (!MeasureRoad(f)) {
        return 1;
    }
    std::printf("memory %zu %zu %zu %zu\n", f.before, f.peak, f.alive, f.mostAlive);
    return 0;
}

namespace {

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("MemoryAfterTheSolvedRoad", RunMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace bench
