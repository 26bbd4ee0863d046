// Counts the allocations of this test program between Start and Stop (the
// global operator new is replaced for the whole program).
#pragma once

namespace drawtest {

void StartCountingAllocations();
// The allocations since Start.
int StopCountingAllocations();

}  // namespace drawtest
