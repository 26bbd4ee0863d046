// The drivers SDL may start on: without SDL_VIDEODRIVER, only those that show
// a window, so that no display means no window, said in one line.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/sdl_device.h"
#include "platform/sdl/video_driver.h"

namespace {

using Drivers = std::vector<std::string>;

// The flag says whether a Wayland compositor can be found. With false, "wayland" drops out of the
// result, while "x11" and "KMSDRM" stay in the order they were given.
TEST(VideoDrivers, OnlyThoseThatShowAWindowAndWaylandOnlyWhereItCanBeFound) {
    const Drivers all = {"x11", "wayland", "KMSDRM", "offscreen", "dummy", "evdev"};
    EXPECT_EQ(sdl::DriversThatShow(all, true), (Drivers{"x11", "wayland", "KMSDRM"}));
    EXPECT_EQ(sdl::DriversThatShow(all, false), (Drivers{"x11", "KMSDRM"}));
    // Driver names match whatever their case, so these two are filtered out like their lower-case
    // forms.
    EXPECT_EQ(sdl::DriversThatShow({"Offscreen", "DUMMY"}, true), Drivers{});
    for (const char* headless : {"offscreen", "dummy", "evdev", "OFFSCREEN"}) {
        EXPECT_TRUE(sdl::ShowsNothing(headless)) << headless;
    }
    for (const char* shows : {"x11", "wayland", "KMSDRM", ""}) {
        EXPECT_FALSE(sdl::ShowsNothing(shows)) << shows;
    }
}

TEST(VideoDrivers, WaylandIsLookedForOnlyWhereLibwaylandCanLook) {
    // The three strings stand for WAYLAND_SOCKET, WAYLAND_DISPLAY and XDG_RUNTIME_DIR; null means
    // the variable is not set.
    struct Case {
        const char *socket, *display, *runtimeDir;
        bool reachable;
    };
    // A bare display name such as "wayland-0" is looked up inside the runtime directory, so it
    // fails without one, and a relative directory does not count. An absolute display path needs
    // no directory, a socket number needs neither, and an absolute directory is enough alone
    // because the display name has a default.
    for (const Case& c : {Case{nullptr, nullptr, nullptr, false}, Case{nullptr, "wayland-0", nullptr, false},
                          Case{nullptr, "wayland-0", "", false}, Case{nullptr, nullptr, "relative", false},
                          Case{"", nullptr, nullptr, false}, Case{nullptr, nullptr, "/run/user/1000", true},
                          Case{"5", nullptr, nullptr, true}, Case{nullptr, "/run/wayland-0", nullptr, true}}) {
        // Streaming a null char pointer is undefined, hence the "-" for unset values.
        EXPECT_EQ(sdl::WaylandReachable(c.socket, c.display, c.runtimeDir), c.reachable)
            << (c.socket ? c.socket : "-") << " " << (c.display ? c.display : "-") << " "
            << (c.runtimeDir ? c.runtimeDir : "-");
    }
}

// The environment of one test, put back afterwards.
class Environment {
public:
    // The old value is copied before the change, since setenv or unsetenv may invalidate the
    // pointer getenv returned. A null value unsets the variable.
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? old : "", old != nullptr});
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // Undone newest first, so a name set twice ends at its first value: from 1, Set to 2 then 3
    // saves 1 and 2, and restores 2, then 1.
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->set) {
                setenv(it->name.c_str(), it->value.c_str(), 1);
            } else {
                unsetenv(it->name.c_str());
            }
        }
    }

private:
    // The flag tells a variable that was unset from one that was set but empty.
    struct Saved {
        std::string name, value;
        bool set;
    };
    std::vector<Saved> saved_;
};

// What SDL did on its own: no window on a display that is not there would
// have been its offscreen driver, drawing for nobody.
TEST(VideoDrivers, NoDisplayAndNoDriverNamedIsNoWindowSaidOnce) {
    if (std::filesystem::exists("/dev/dri")) {
        GTEST_SKIP() << "SDL's KMSDRM driver may show a window on this machine's console";
    }
    // The cast gives both list elements the type const char*; a plain nullptr would stop the
    // list's type from being deduced.
    for (const char* display : {static_cast<const char*>(nullptr), ":2147"}) {
        SCOPED_TRACE(display ? display : "DISPLAY not set");
        // Declared before the device, so it is destroyed after it and the variables hold for the
        // device's whole life.
        Environment env;
        env.Set("SDL_VIDEODRIVER", nullptr);
        env.Set("SDL_AUDIODRIVER", "dummy");
        env.Set("DISPLAY", display);
        env.Set("WAYLAND_DISPLAY", nullptr);
        env.Set("WAYLAND_SOCKET", nullptr);
        env.Set("XDG_RUNTIME_DIR", nullptr);
        sdl::SdlDevice device;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(device.CreateWindow("Quill&Moss", 100, 100, 800, 600));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the start-up says it, once";
        // rfind from position 0 can match only at the start, so 0 means the message begins with
        // this text.
        EXPECT_EQ(device.LastFailure().rfind("cannot start SDL video: no display to show the window on (none of ", 0),
                  0u)
            << device.LastFailure();
        EXPECT_NE(device.LastFailure().find(display ? "DISPLAY is \":2147\"" : "DISPLAY is not set"),
                  std::string::npos)
            << device.LastFailure();
        device.Shutdown();
    }
}

}  // namespace
