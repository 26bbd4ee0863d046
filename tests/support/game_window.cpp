/*
 * Registers the window class and creates the window from one module handle and one class name,
 * which must agree in both calls for the creation to find the class.
 */
#include "support/game_window.h"

#include "app/winmain.h"

namespace testing_support {

HWND CreateGameWindow() {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_CLASSDC;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Quill&Moss";
    RegisterClassExA(&wc);
    g_hWnd = CreateWindowExA(0, "Quill&Moss", "Quill&Moss", WS_OVERLAPPEDWINDOW, 100, 100, 800, 600, nullptr,
                             nullptr, wc.hInstance, nullptr);
    return g_hWnd;
}

}  // namespace testing_support
