/*
 * Times two callbacks against each other within one benchmark and condenses the printed results
 * into a closing summary. The two halves meet only through counter names: RunPair stores its
 * figures under fixed keys, and ReportRuns tells by the keys present which kind of line a run
 * becomes. Registration also collects the baselines in one shared list, which Finalize prints
 * last, after the lines gathered during the runs.
 */
#include "pair.h"

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {

// A function-local static is built on first use, so static initialisers in other source files can
// register in whatever order they run.
std::vector<const Baseline*>& Baselines() {
    static std::vector<const Baseline*> baselines;
    return baselines;
}

}  // namespace

void NameBaseline(const Baseline& baseline) {
    std::vector<const Baseline*>& all = Baselines();
    // Compared by address: pairs that share one Baseline object get a single line in the summary.
    if (std::find(all.begin(), all.end(), &baseline) == all.end()) {
        all.push_back(&baseline);
    }
}

void RunPair(benchmark::State& state, const std::function<double()>& game, const std::function<double()>& bare) {
    double gameTotal = 0;
    double bareTotal = 0;
    bool gameFirst = true;
    for (auto _ : state) {
        double g = 0;
        double b = 0;
        if (gameFirst) {
            g = game();
            b = bare();
        } else {
            b = bare();
            g = game();
        }
        // Checked before the totals are touched, so a failed run adds to neither; SkipWithError
        // does not leave the loop by itself, hence the break.
        if (g < 0 || b < 0) {
            state.SkipWithError("a run could not be made");
            break;
        }
        gameFirst = !gameFirst;
        gameTotal += g;
        bareTotal += b;
        state.SetIterationTime(g);
    }
    using benchmark::Counter;
    state.counters["game_ms"] = Counter(gameTotal * 1000.0, Counter::kAvgIterations);
    state.counters["bare_ms"] = Counter(bareTotal * 1000.0, Counter::kAvgIterations);
    // A ratio of totals, not a mean of ratios: game 2 and 4 ms against bare 1 and 4 ms gives 6/5 =
    // 1.2, not 1.5.
    state.counters["ratio"] = bareTotal > 0 ? gameTotal / bareTotal : 0.0;
}

void RegisterPair(const char* name, const Baseline& baseline, const std::function<void(benchmark::State&)>& run) {
    NameBaseline(baseline);
    benchmark::RegisterBenchmark(name, [run](benchmark::State& state) { run(state); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // The median of the repetitions, or the one run there is.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        // Admits benchmarks registered without repetitions, which get no median.
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (run.error_occurred || !(median || single)) {
            continue;
        }
        const std::string& name = run.run_name.function_name;
        const auto& c = run.counters;
        char text[512];
        if (c.count("ratio")) {
            // Across repetitions each counter has its own median, so the ratio shown may differ
            // from game divided by bare.
            lines_.push_back(Line{name, c.at("game_ms").value, c.at("bare_ms").value, c.at("ratio").value});
        } else if (c.count("us_per_frame")) {
            std::snprintf(text, sizeof text, "%-28s %12.2f us a frame", name.c_str(), c.at("us_per_frame").value);
            notes_.push_back(text);
        } else if (c.count("peak_mib")) {
            std::snprintf(text, sizeof text,
                          "%-28s peak resident %.1f MiB, bare %.1f MiB: ratio %.2f; most alive at once %.1f MiB "
                          "(%.0f pictures), alive at the end %.1f MiB",
                          name.c_str(), c.at("peak_mib").value, c.at("bare_peak_mib").value,
                          c.at("peak_per_bare").value, c.at("most_alive_mib").value, c.at("bare_pictures").value,
                          c.at("alive_mib").value);
            notes_.push_back(text);
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

void SummaryReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n%-28s %12s %12s %8s\n", "pair (medians)", "game ms", "bare ms", "ratio");
    for (const Line& line : lines_) {
        std::printf("%-28s %12.3f %12.3f %8.2f\n", line.name.c_str(), line.game, line.bare, line.ratio);
    }
    for (const std::string& note : notes_) {
        std::printf("%s\n", note.c_str());
    }
    std::printf("\n%-28s %s\n", "bare sides", "what each game figure stands against");
    for (const Baseline* baseline : Baselines()) {
        std::printf("%-28s %s\n", baseline->pairs, baseline->bare);
    }
    std::fflush(stdout);
}

}  // namespace bench
