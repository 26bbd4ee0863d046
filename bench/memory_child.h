// The memory benchmark plays the road in a child process of the benchmark
// program, which main() hands to it.
#pragma once

namespace bench {

// This process is such a child.
bool MemoryChild();
// Plays the road and prints its figures; the process's exit code.
int RunMemoryChild();

}  // namespace bench
