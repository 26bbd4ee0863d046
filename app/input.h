// The keyboard and the left mouse button, polled through DirectInput when a
// stage needs them. Each poll compares with the previous poll of the same key
// (or of the button), whoever made it.
#pragma once

#include <cstdint>

#include "platform/dinput.h"

enum KeyState {
    KEY_NONE = 0,  // up, was up
    KEY_DOWN = 1,  // down, was up
    KEY_HOLD = 2,  // down, was down
    KEY_UP = 3,    // up, was down
};

extern std::int32_t g_PrevKeyState[256];
extern std::int32_t g_PrevLeftButton;

class InputKeyboard {
public:
    static InputKeyboard* GetInstance();
    int OnCreate(HWND hWnd);
    int CheckKey(int code);

    BYTE keys[256] = {};
    IDirectInput8A* directInput = nullptr;
    IDirectInputDevice8A* device = nullptr;

    ~InputKeyboard() = default;  // shut-down has released the device

private:
    InputKeyboard() = default;
};

class InputMouse {
public:
    static InputMouse* GetInstance();
    int OnCreate(HWND hWnd);
    int CheckLeftButton();

    IDirectInput8A* directInput = nullptr;
    IDirectInputDevice8A* device = nullptr;
    DIMOUSESTATE state = {};

    ~InputMouse() = default;

private:
    InputMouse() = default;
};

// The transition from the previous state to now (both 0 up, 1 down).
int KeyTransition(int previous, int now);

// Keys and clicks count only while the game's window is the active one.
bool WindowActive(HWND window);
// A fresh press of the left button in the active window. The button is
// polled first (each poll moves its last state on, whoever makes it); the
// window is only asked after a press.
bool FreshClick(HWND window);
