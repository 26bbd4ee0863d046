/*
 * Holds the pointer through which all platform code reaches the installed device; it is borrowed,
 * never deleted here.
 */
#include "platform/device.h"

#include <sys/stat.h>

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

// Tests the pointer itself because device() would abort when none is installed.
bool MakeTextureAhead() { return g_device && g_device->MakeTextureAhead(); }

bool Device::FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
