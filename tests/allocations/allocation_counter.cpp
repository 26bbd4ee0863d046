/*
 * Counts the program's heap allocations in one atomic counter by replacing the global new and
 * delete operators and, without AddressSanitizer, the C allocation functions too. Exactly one
 * layer counts in each build: either the malloc family, which operator new reaches through its
 * helpers, or the helpers themselves. Frees do not lower the counter, so a caller measures a
 * stretch of code by subtracting two readings of Count.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Under AddressSanitizer the C allocation functions are its own: only
// operator new is counted there (it still allocates through them).
#if defined(__SANITIZE_ADDRESS__)
#define QM_COUNT_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test has its own nested #if because a preprocessor without __has_feature could not
// parse the call in a joint condition.
#define QM_COUNT_MALLOC 0
#endif
#endif
#ifndef QM_COUNT_MALLOC
#define QM_COUNT_MALLOC 1
#endif

namespace {
// Constant-initialized, so it is ready before the constructors of other globals allocate.
std::atomic<long> g_count{0};

void* Allocate(std::size_t n) {
#if !QM_COUNT_MALLOC
    // Counted here only when malloc does not count; otherwise one new would add 2.
    g_count.fetch_add(1, std::memory_order_relaxed);
#endif
    // malloc(0) may return null, which operator new would take for a failure and throw, so zero
    // bytes become one.
    return std::malloc(n ? n : 1);
}

void* AllocateAligned(std::size_t n, std::align_val_t align) {
#if !QM_COUNT_MALLOC
    g_count.fetch_add(1, std::memory_order_relaxed);
#endif
    const std::size_t a = static_cast<std::size_t>(align);
    void* p = nullptr;
    // posix_memalign needs an alignment that is a multiple of the pointer size, so with 8-byte
    // pointers a request for 4 is raised to 8. It reports failure by its return value, which
    // becomes null here.
    return posix_memalign(&p, a < sizeof(void*) ? sizeof(void*) : a, n ? n : 1) == 0 ? p : nullptr;
}
}  // namespace

namespace allocations {
// Relaxed order is enough for a bare total; it does not order any other memory between threads.
long Count() { return g_count.load(std::memory_order_relaxed); }
}  // namespace allocations

#if QM_COUNT_MALLOC
extern "C" {
// These are glibc's own entry points. The replacements below must call them, since calling malloc
// by name would recurse.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t n) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, n);
}
// Each call adds one, even if the block shrinks, stays in place or cannot be resized.
void* realloc(void* p, std::size_t n) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
void free(void* p) { __libc_free(p); }
void* memalign(std::size_t align, std::size_t n) {
    g_count.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(align, n);
}
// This and posix_memalign go through memalign and add nothing themselves, so each request counts
// once.
void* aligned_alloc(std::size_t align, std::size_t n) { return memalign(align, n); }
// Failure is returned as an error number, and *out is then left untouched.
int posix_memalign(void** out, std::size_t align, std::size_t n) {
    void* p = memalign(align, n);
    if (!p) {
        return 12;  // ENOMEM
    }
    *out = p;
    return 0;
}
}
#endif

void* operator new(std::size_t n) {
    if (void* p = Allocate(n)) {
        return p;
    }
    throw std::bad_alloc();
}
// Forwards to the single-object form, which does the counting and the throwing.
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) {
    if (void* p = AllocateAligned(n, a)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AllocateAligned(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AllocateAligned(n, a);
}
// Plain and aligned blocks alike come from malloc or posix_memalign, so free suits every form and
// the size and alignment arguments can be ignored.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
