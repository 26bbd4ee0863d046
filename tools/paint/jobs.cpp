/*
 * Shares a job list between threads through one atomic index, and the calling thread works too.
 */
#include "paint/jobs.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "generator.h"

namespace paint {

void RunJobs(const std::vector<Job>& jobs) {
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::optional<gen::Failure> failure;
    auto worker = [&]() {
        // Each fetch and increment hands out a different index, so no job runs twice. A failure
        // does not stop the loop.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (const gen::Failure& f) {
                std::lock_guard<std::mutex> hold(failureLock);
                if (!failure) {
                    failure = f;
                }
            }
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t count = std::min<std::size_t>(cores, jobs.size());
    std::vector<std::thread> threads;
    // Starts at 1 because the caller is worker 0: 8 cores and 3 jobs give 2 extra threads.
    for (std::size_t t = 1; t < count; ++t) {
        threads.emplace_back(worker);
    }
    worker();
    for (std::thread& t : threads) {
        t.join();
    }
    if (failure) {
        throw *failure;
    }
}

}  // namespace paint
