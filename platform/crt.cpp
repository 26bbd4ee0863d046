/*
 * Opens data files for reading only, yields a repeatable random sequence from one shared state,
 * and keeps a stack of exit functions that RunAtExit empties. exit itself only asks the device to
 * end the process.
 */
#include "platform/crt.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/device.h"
#include "platform/paths.h"
#include "platform/regular_file.h"

namespace crt {
namespace {
unsigned long g_randState = 1;

// A function-local static is built on first use, so a registration made during another file's
// static initialisation still finds the list ready.
std::vector<std::function<void()>>& ExitHandlers() {
    static std::vector<std::function<void()>> handlers;
    return handlers;
}
}  // namespace

std::FILE* fopen(const char* path, const char* mode) {
    std::string why;
    return fopen(path, mode, why);
}

std::FILE* fopen(const char* path, const char* mode, std::string& why) {
    if (!path || !mode || mode[0] != 'r' || std::strchr(mode, '+')) {
        why = std::strerror(EINVAL);
        errno = EINVAL;
        return nullptr;
    }
    return platform::OpenRegularFile(platform::ResolveDataPath(path), why);
}

void srand(unsigned seed) { g_randState = seed; }

int rand() {
    // The mask keeps 32 bits where unsigned long has 64. From seed 1 the state becomes 2745024,
    // and the first result is 41.
    g_randState = (g_randState * 214013u + 2531011u) & 0xFFFFFFFFu;
    return static_cast<int>((g_randState >> 16) & 0x7FFF);
}

void atexit(std::function<void()> fn) { ExitHandlers().push_back(std::move(fn)); }

void RunAtExit() {
    auto& handlers = ExitHandlers();
    // A handler may register another (a destructor that creates a singleton):
    // take them from the back one at a time.
    while (!handlers.empty()) {
        // Moved out and popped before the call, since fn may push a handler and reallocate the
        // vector.
        auto fn = std::move(handlers.back());
        handlers.pop_back();
        fn();
    }
}

void exit(int code) {
    platform::device().Exit(code);
    std::abort();  // Exit does not return
}

}  // namespace crt
