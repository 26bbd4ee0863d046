/*
 * Holds the one installed Device; SetDevice must come before the first device() call, which
 * otherwise aborts the process.
 */
#include "platform/device.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
Device* g_device = nullptr;
}

Device& device() {
    if (!g_device) {
        std::fprintf(stderr, "QuillMoss: no platform device installed\n");
        std::abort();
    }
    return *g_device;
}

void SetDevice(Device* d) { g_device = d; }

}  // namespace platform
