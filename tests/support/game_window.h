// The game's window as start-up makes it, for tests and the fuzz targets
// alike (no test framework here).
#pragma once

#include "platform/win32.h"

namespace testing_support {

// Start-up's window steps: the class "Quill&Moss" registered as WinMain
// registers it and the window created, in g_hWnd (null when it failed).
HWND CreateGameWindow();

}  // namespace testing_support
