// Which of SDL's video drivers the game may start on. Left to itself, SDL
// falls back to its offscreen driver when no display can be reached (no
// DISPLAY, or one where no server runs): the game would show nothing, never
// end and draw for nobody. Unless SDL_VIDEODRIVER names the drivers to try,
// SDL is kept to those that show a window, so that such a start fails as a
// missing window does.
#pragma once

#include <string>
#include <vector>

namespace sdl {

// The driver shows nothing to anyone (offscreen, dummy, evdev).
bool ShowsNothing(const std::string& driver);

// A Wayland compositor could be looked for: libwayland otherwise writes a
// line of its own on stderr when SDL tries it. The environment's
// WAYLAND_SOCKET, WAYLAND_DISPLAY and XDG_RUNTIME_DIR (null when unset).
bool WaylandReachable(const char* socket, const char* display, const char* runtimeDir);

// available (SDL's drivers, in its order) less those that show nothing, and
// less Wayland when no compositor can be reached.
std::vector<std::string> DriversThatShow(const std::vector<std::string>& available, bool wayland);

// Called before SDL's video starts. When SDL_VIDEODRIVER is unset, keeps SDL
// to the drivers that show a window and returns true, with them in tried.
// False when SDL_VIDEODRIVER names the drivers: the choice is then the user's,
// the offscreen and dummy drivers included.
bool ChooseVideoDrivers(std::vector<std::string>& tried);

// Why no window can be had when SDL could start none of tried.
std::string NoDisplayReason(const std::vector<std::string>& tried);

}  // namespace sdl
