// The benchmark program: SDL's drivers and the working folder first, then
// every pair, then the summary.
#include <benchmark/benchmark.h>

#include "bench_device.h"
#include "memory_child.h"
#include "pair.h"

int main(int argc, char** argv) {
    if (!bench::PrepareEnvironment()) {
        return 1;
    }
    if (bench::MemoryChild()) {
        return bench::RunMemoryChild();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
