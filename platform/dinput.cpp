/*
 * Polls the keyboard and mouse through platform::device() behind DirectInput-style objects.
 * DirectInput8Create makes the object that creates devices, and a device must then be given its
 * data format and be acquired before its state can be read. The device's Permits is asked at each
 * of these steps, so any of them can be made to fail.
 */
#include "platform/dinput.h"

#include <cstring>

const GUID IID_IDirectInput8A = {0xBF798031, 0x483A, 0x4DA2, {0xAA, 0x99, 0x5D, 0x64, 0xED, 0x36, 0x97, 0x00}};
const GUID GUID_SysKeyboard = {0x6F1D2B61, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const GUID GUID_SysMouse = {0x6F1D2B60, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

const DIDATAFORMAT c_dfDIKeyboard = {sizeof(DIDATAFORMAT), 256};
const DIDATAFORMAT c_dfDIMouse = {sizeof(DIDATAFORMAT), sizeof(DIMOUSESTATE)};

namespace {
int g_directInputObjects = 0;
// GUID has no padding (4 + 2 + 2 + 8 = 16 bytes), so comparing raw bytes is exact.
bool SameGuid(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
}  // namespace

HRESULT DirectInput8Create(HINSTANCE, DWORD version, REFIID iid, void** out, void*) {
    if (!out) {
        return DIERR_GENERIC;
    }
    *out = nullptr;
    if (version != DIRECTINPUT_VERSION || !SameGuid(iid, IID_IDirectInput8A)) {
        return DIERR_GENERIC;
    }
    // One object per device: the keyboard's is made first, the mouse's second;
    // the fake tells them apart by the order in which they are asked for.
    const platform::InputUnit unit = (g_directInputObjects++ % 2 == 0) ? platform::InputUnit::Keyboard : platform::InputUnit::Mouse;
    // The count has already moved on here, so a refused creation still uses up its turn: the next
    // object counts as the other unit.
    if (!platform::device().Permits(platform::Step::DirectInputObject, unit)) {
        return DIERR_GENERIC;
    }
    *out = new IDirectInput8A();
    return DI_OK;
}

HRESULT IDirectInput8A::CreateDevice(REFGUID guid, IDirectInputDevice8A** out, void*) {
    if (!out) {
        return DIERR_GENERIC;
    }
    *out = nullptr;
    platform::InputUnit unit;
    if (SameGuid(guid, GUID_SysKeyboard)) {
        unit = platform::InputUnit::Keyboard;
    } else if (SameGuid(guid, GUID_SysMouse)) {
        unit = platform::InputUnit::Mouse;
    } else {
        return DIERR_GENERIC;
    }
    if (!platform::device().Permits(platform::Step::InputDevice, unit)) {
        return DIERR_GENERIC;
    }
    *out = new IDirectInputDevice8A(unit);
    return DI_OK;
}

HRESULT IDirectInputDevice8A::SetCooperativeLevel(HWND window, DWORD) {
    if (!window || !platform::device().Permits(platform::Step::CooperativeLevel, unit_)) {
        return DIERR_GENERIC;
    }
    return DI_OK;
}

HRESULT IDirectInputDevice8A::SetDataFormat(const DIDATAFORMAT* format) {
    // Formats are matched by address, not by content: a copy of c_dfDIKeyboard is refused.
    const DIDATAFORMAT* expected = unit_ == platform::InputUnit::Keyboard ? &c_dfDIKeyboard : &c_dfDIMouse;
    // The format cannot change while the device is acquired; call Unacquire first.
    if (format != expected || acquired_ || !platform::device().Permits(platform::Step::DataFormat, unit_)) {
        return DIERR_GENERIC;
    }
    format_ = format;
    return DI_OK;
}

HRESULT IDirectInputDevice8A::Acquire() {
    if (!format_ || !platform::device().Permits(platform::Step::Acquire, unit_)) {
        return DIERR_GENERIC;
    }
    acquired_ = true;
    return DI_OK;
}

HRESULT IDirectInputDevice8A::Unacquire() {
    acquired_ = false;
    return DI_OK;
}

HRESULT IDirectInputDevice8A::GetDeviceState(DWORD size, void* data) {
    // The size must match the format exactly: 256 for the keyboard, 16 for the mouse.
    if (!acquired_ || !format_ || !data || size != format_->dwDataSize) {
        return DIERR_GENERIC;
    }
    if (unit_ == platform::InputUnit::Keyboard) {
        // Reading into a local buffer first leaves the caller's data untouched when the read
        // fails, so its last state stays valid.
        std::uint8_t keys[256];
        if (!platform::device().ReadKeyboard(keys)) {
            return DIERR_GENERIC;
        }
        std::memcpy(data, keys, sizeof(keys));
        return DI_OK;
    }
    std::uint8_t buttons[4];
    if (!platform::device().ReadMouseButtons(buttons)) {
        return DIERR_GENERIC;
    }
    // The device supplies only buttons, so the three movement fields are reported as zero.
    DIMOUSESTATE state{};
    std::memcpy(state.rgbButtons, buttons, sizeof(buttons));
    std::memcpy(data, &state, sizeof(state));
    return DI_OK;
}

namespace platform {
void ResetDirectInputCount() { g_directInputObjects = 0; }
}  // namespace platform
