/*
 * Turns raw DirectInput readings into up, down, hold and release transitions. Each poll refreshes
 * the device state, compares it with the remembered previous state and then overwrites that
 * memory. The directInput pointer must be set before OnCreate, which makes and acquires the
 * device.
 */
#include "app/input.h"

#include "app/single_instance.h"

std::int32_t g_PrevKeyState[256] = {};
std::int32_t g_PrevLeftButton = 0;

namespace {
InputKeyboard* g_keyboard = nullptr;
InputMouse* g_mouse = nullptr;
}  // namespace

// A key held over two polls and then let go reads KEY_DOWN, KEY_HOLD, KEY_UP, then KEY_NONE.
int KeyTransition(int previous, int now) {
    if (now) {
        return previous ? KEY_HOLD : KEY_DOWN;
    }
    return previous ? KEY_UP : KEY_NONE;
}

bool WindowActive(HWND window) { return GetActiveWindow() == window; }

bool FreshClick(HWND window) { return InputMouse::GetInstance()->CheckLeftButton() == KEY_DOWN && WindowActive(window); }

InputKeyboard* InputKeyboard::GetInstance() {
    return single_instance::OnFirstUse(g_keyboard, [] { return new InputKeyboard(); });
}

int InputKeyboard::OnCreate(HWND hWnd) {
    if (directInput->CreateDevice(GUID_SysKeyboard, &device, nullptr) < 0) {
        return 0;
    }
    // Background access keeps delivering input while another window is active, which is why
    // callers have WindowActive to check.
    if (device->SetCooperativeLevel(hWnd, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND) < 0) {
        return 0;
    }
    if (device->SetDataFormat(&c_dfDIKeyboard) < 0) {
        return 0;
    }
    return device->Acquire() == DI_OK ? 1 : 0;
}

int InputKeyboard::CheckKey(int code) {
    // Keeps the index inside the 256-entry tables; 0x101 reads key 1.
    code &= 0xFF;
    if (device) {
        device->GetDeviceState(sizeof(keys), keys);  // a failed read keeps the last state
    }
    const int now = (keys[code] & 0x80) ? 1 : 0;
    const int result = KeyTransition(g_PrevKeyState[code], now);
    // The poll consumes the transition: asking twice for a newly pressed key gives KEY_DOWN, then
    // KEY_HOLD.
    g_PrevKeyState[code] = now;
    return result;
}

InputMouse* InputMouse::GetInstance() {
    return single_instance::OnFirstUse(g_mouse, [] { return new InputMouse(); });
}

int InputMouse::OnCreate(HWND hWnd) {
    if (directInput->CreateDevice(GUID_SysMouse, &device, nullptr) < 0) {
        return 0;
    }
    if (device->SetDataFormat(&c_dfDIMouse) < 0) {
        // Dropping the device here makes CheckLeftButton skip the read and work from the stored
        // state.
        device->Release();
        device = nullptr;
        return 0;
    }
    if (device->SetCooperativeLevel(hWnd, DISCL_NONEXCLUSIVE | DISCL_BACKGROUND) < 0) {
        device->Release();
        device = nullptr;
        return 0;
    }
    return device->Acquire() == DI_OK ? 1 : 0;
}

int InputMouse::CheckLeftButton() {
    if (device) {
        device->GetDeviceState(sizeof(state), &state);
    }
    const int now = (state.rgbButtons[0] & 0x80) ? 1 : 0;
    const int result = KeyTransition(g_PrevLeftButton, now);
    g_PrevLeftButton = now;
    return result;
}
