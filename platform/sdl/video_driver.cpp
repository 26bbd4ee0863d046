/*
 * Picks the SDL video drivers that can show a window and hands them to SDL as its driver hint. The
 * same list goes back to the caller in tried, from which NoDisplayReason words the message if none
 * of them starts.
 */
#include "platform/sdl/video_driver.h"

#include <SDL.h>

#include <cstdlib>

namespace sdl {

bool ShowsNothing(const std::string& driver) {
    for (const char* headless : {"offscreen", "dummy", "evdev"}) {
        if (SDL_strcasecmp(driver.c_str(), headless) == 0) {
            return true;
        }
    }
    return false;
}

// Only the variables' shape is looked at; no connection is tried. A relative display name such as
// wayland-0 counts through an absolute runtimeDir, the directory libwayland looks for it in.
bool WaylandReachable(const char* socket, const char* display, const char* runtimeDir) {
    const bool set = socket && *socket;
    const bool absolute = display && display[0] == '/';
    return set || absolute || (runtimeDir && runtimeDir[0] == '/');
}

std::vector<std::string> DriversThatShow(const std::vector<std::string>& available, bool wayland) {
    std::vector<std::string> out;
    for (const std::string& driver : available) {
        if (!ShowsNothing(driver) && (wayland || SDL_strcasecmp(driver.c_str(), "wayland") != 0)) {
            out.push_back(driver);
        }
    }
    return out;
}

// An empty SDL_VIDEODRIVER counts as unset. On false, tried and SDL's hint are left untouched.
bool ChooseVideoDrivers(std::vector<std::string>& tried) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) {
        return false;
    }
    std::vector<std::string> available;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        available.push_back(SDL_GetVideoDriver(i));
    }
    tried = DriversThatShow(available, WaylandReachable(std::getenv("WAYLAND_SOCKET"),
                                                        std::getenv("WAYLAND_DISPLAY"),
                                                        std::getenv("XDG_RUNTIME_DIR")));
    std::string list;
    for (const std::string& driver : tried) {
        // SDL tries comma-separated names in turn, so wayland and x11 become "wayland,x11" in
        // SDL's own order.
        list += (list.empty() ? "" : ",") + driver;
    }
    // No driver at all must not read as none named, which lets SDL choose.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, list.empty() ? "none" : list.c_str());
    return true;
}

std::string NoDisplayReason(const std::vector<std::string>& tried) {
    std::string names;
    for (const std::string& driver : tried) {
        names += (names.empty() ? "" : ", ") + driver;
    }
    // The value is quoted so that an empty DISPLAY reads differently from an unset one.
    const char* display = std::getenv("DISPLAY");
    return "no display to show the window on (" + (names.empty() ? std::string("no video driver that shows one")
                                                                  : "none of " + names + " could start") +
           "; DISPLAY is " + (display ? "\"" + std::string(display) + "\"" : std::string("not set")) + ")";
}

}  // namespace sdl
