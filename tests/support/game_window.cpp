/*
 * Creates the game's window and its keyboard and mouse for tests, through the same Win32 and
 * DirectInput calls a program makes. CreateGameWindow must come first, as the devices are attached
 * to the g_hWnd it stores.
 */
#include "support/game_window.h"

#include "app/input.h"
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

bool CreateInputDevices() {
    InputKeyboard* keyboard = InputKeyboard::GetInstance();
    InputMouse* mouse = InputMouse::GetInstance();
    // The chain stops at the first failure. Each DirectInput8Create fills the directInput member
    // before that object's OnCreate runs.
    return DirectInput8Create(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8A,
                              reinterpret_cast<void**>(&keyboard->directInput), nullptr) == DI_OK &&
           keyboard->OnCreate(g_hWnd) == 1 &&
           DirectInput8Create(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8A,
                              reinterpret_cast<void**>(&mouse->directInput), nullptr) == DI_OK &&
           mouse->OnCreate(g_hWnd) == 1;
}

}  // namespace testing_support
