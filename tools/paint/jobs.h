// Runs independent picture jobs on all cores. Each job draws and saves its
// own files with its own Rng, so the order in which they run does not matter.
#pragma once

#include <functional>
#include <vector>

namespace paint {

using Job = std::function<void()>;

// Runs every job, spread over the machine's cores, and waits for all of
// them. The first gen::Failure thrown by a job is thrown again here.
void RunJobs(const std::vector<Job>& jobs);

}  // namespace paint
