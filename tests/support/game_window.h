// The game's window and input devices as start-up makes them, for tests and the fuzz targets
// alike (no test framework here).
#pragma once

#include "platform/win32.h"

namespace testing_support {

// Start-up's window steps: the class "Quill&Moss" registered as WinMain
// registers it and the window created, in g_hWnd (null when it failed).
HWND CreateGameWindow();

// Start-up's input steps on that window: the keyboard and the mouse, each
// through a DirectInput object of its own. False when either failed.
bool CreateInputDevices();

}  // namespace testing_support
