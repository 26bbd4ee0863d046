// Every benchmark here is a pair: the game's way of doing a thing and a bare
// way of doing the same, timed alternately in the same run, so that both
// figures see the same machine. Each reports game_ms, bare_ms and their
// ratio (game / bare); the closing summary lists the medians, then the
// figures that have no bare twin (the game logic's time a frame, memory).
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// game and bare each do their work once and return the seconds of the part
// that counts (what they set up or clean up around it is not counted), or a
// negative number when it could not be done. The order alternates from one
// iteration to the next. The benchmark's own time is the game's.
void RunPair(benchmark::State& state, const std::function<double()>& game, const std::function<double()>& bare);

// What the bare side of some benchmarks is, in a line the summary prints:
// pairs names them (for instance "Frame*").
struct Baseline {
    const char* pairs;
    const char* bare;
};

// Registers a pair under name, with the repetitions and settings they share;
// its bare side is baseline (which must outlive the run).
void RegisterPair(const char* name, const Baseline& baseline, const std::function<void(benchmark::State&)>& run);

// Names a baseline in the summary that is no pair's (the memory figure's).
void NameBaseline(const Baseline& baseline);

// The console report, then one line per pair: median game and bare times
// and the median ratio; the figures that are no pair; what each bare side
// is.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Line {
        std::string name;
        double game = 0, bare = 0, ratio = 0;
    };
    std::vector<Line> lines_;
    std::vector<std::string> notes_;  // the figures that are no pair
};

}  // namespace bench
