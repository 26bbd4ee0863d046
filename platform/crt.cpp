#include "platform/crt.h"

#include <cstdlib>
#include <vector>

#include "platform/device.h"
#include "platform/paths.h"

namespace crt {
namespace {
unsigned long g_randState = 1;

std::vector<std::function<void()>>& ExitHandlers() {
    static std::vector<std::function<void()>> handlers;
    return handlers;
}
}  // namespace

std::FILE* fopen(const char* path, const char* mode) {
    if (!path || !mode) {
        return nullptr;
    }
    return std::fopen(platform::ResolveDataPath(path).c_str(), mode);
}

void srand(unsigned seed) { g_randState = seed; }

int rand() {
    g_randState = (g_randState * 214013u + 2531011u) & 0xFFFFFFFFu;
    return static_cast<int>((g_randState >> 16) & 0x7FFF);
}

void atexit(std::function<void()> fn) { ExitHandlers().push_back(std::move(fn)); }

void RunAtExit() {
    auto& handlers = ExitHandlers();
    // A handler may register another (a destructor that creates a singleton):
    // take them from the back one at a time.
    while (!handlers.empty()) {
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
