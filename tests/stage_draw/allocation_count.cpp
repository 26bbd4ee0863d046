/*
 * Sends the program's global new and delete through malloc and free, and counts the calls to new
 * while a flag is up. Start zeroes the count before it raises the flag; Stop lowers it and returns
 * the count.
 */
#include "allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting) {
        ++g_allocations;
    }
    // malloc(0) may return null, which would be taken for a failure.
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace drawtest {

void StartCountingAllocations() {
    g_allocations = 0;
    g_counting = true;
}

int StopCountingAllocations() {
    g_counting = false;
    return g_allocations;
}

}  // namespace drawtest
