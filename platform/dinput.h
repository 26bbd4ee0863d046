// DirectInput 8 as the game uses it: the system keyboard and mouse, polled.
#pragma once

#include "platform/device.h"
#include "platform/d3d9.h"
#include "platform/win32.h"

// DirectInput8Create refuses any other version.
constexpr DWORD DIRECTINPUT_VERSION = 0x0800;
constexpr HRESULT DI_OK = 0;
// The same value as E_FAIL, so a caller cannot tell from the code which check or step failed.
constexpr HRESULT DIERR_GENERIC = E_FAIL;
constexpr DWORD DISCL_NONEXCLUSIVE = 0x00000002;
constexpr DWORD DISCL_BACKGROUND = 0x00000008;

// SameGuid compares these structs byte by byte, so the layout must stay free of padding.
struct GUID {
    std::uint32_t data1;
    std::uint16_t data2, data3;
    std::uint8_t data4[8];
};
typedef const GUID& REFGUID;
typedef const GUID& REFIID;
extern const GUID IID_IDirectInput8A;
extern const GUID GUID_SysKeyboard;
extern const GUID GUID_SysMouse;
extern const GUID GUID_NULL;

// dwDataSize is the exact size GetDeviceState demands from its caller; dwSize is the size of this
// struct itself.
struct DIDATAFORMAT {
    DWORD dwSize;
    DWORD dwDataSize;
};
// SetDataFormat compares addresses, so callers must pass these very objects.
extern const DIDATAFORMAT c_dfDIKeyboard;  // 256 key bytes
extern const DIDATAFORMAT c_dfDIMouse;     // DIMOUSESTATE

struct DIMOUSESTATE {
    LONG lX;
    LONG lY;
    LONG lZ;
    // Bit 7 of byte 0 is set while the left button is down.
    BYTE rgbButtons[4];
};
// Holds only where LONG has 4 bytes: 3 * 4 + 4 = 16. An 8-byte LONG would give 32 with padding.
static_assert(sizeof(DIMOUSESTATE) == 16, "DIMOUSESTATE is 16 bytes");

// DirectInput key codes (positional, layout independent).
constexpr int DIK_ESCAPE = 0x01;
// Each code is an index into the 256 key bytes, where bit 7 means down. The digits run from 1 to 9
// with 0 last, so digit n sits at DIK_1 + n - 1 except for 0.
constexpr int DIK_1 = 0x02;
constexpr int DIK_2 = 0x03;
constexpr int DIK_3 = 0x04;
constexpr int DIK_4 = 0x05;
constexpr int DIK_5 = 0x06;
constexpr int DIK_6 = 0x07;
constexpr int DIK_7 = 0x08;
constexpr int DIK_8 = 0x09;
constexpr int DIK_9 = 0x0A;
constexpr int DIK_0 = 0x0B;
constexpr int DIK_MINUS = 0x0C;
constexpr int DIK_EQUALS = 0x0D;
constexpr int DIK_BACK = 0x0E;
constexpr int DIK_TAB = 0x0F;
// Letters follow the keyboard rows, not the alphabet: DIK_Q + 1 is DIK_W, so a letter's code
// cannot be computed from its character.
constexpr int DIK_Q = 0x10;
constexpr int DIK_W = 0x11;
constexpr int DIK_E = 0x12;
constexpr int DIK_R = 0x13;
constexpr int DIK_T = 0x14;
constexpr int DIK_Y = 0x15;
constexpr int DIK_U = 0x16;
constexpr int DIK_I = 0x17;
constexpr int DIK_O = 0x18;
constexpr int DIK_P = 0x19;
constexpr int DIK_LBRACKET = 0x1A;
constexpr int DIK_RBRACKET = 0x1B;
constexpr int DIK_RETURN = 0x1C;
constexpr int DIK_LCONTROL = 0x1D;
constexpr int DIK_A = 0x1E;
constexpr int DIK_S = 0x1F;
constexpr int DIK_D = 0x20;
constexpr int DIK_F = 0x21;
constexpr int DIK_G = 0x22;
constexpr int DIK_H = 0x23;
constexpr int DIK_J = 0x24;
constexpr int DIK_K = 0x25;
constexpr int DIK_L = 0x26;
constexpr int DIK_SEMICOLON = 0x27;
constexpr int DIK_APOSTROPHE = 0x28;
constexpr int DIK_GRAVE = 0x29;
constexpr int DIK_LSHIFT = 0x2A;
constexpr int DIK_BACKSLASH = 0x2B;
constexpr int DIK_Z = 0x2C;
constexpr int DIK_X = 0x2D;
constexpr int DIK_C = 0x2E;
constexpr int DIK_V = 0x2F;
constexpr int DIK_B = 0x30;
constexpr int DIK_N = 0x31;
constexpr int DIK_M = 0x32;
constexpr int DIK_COMMA = 0x33;
constexpr int DIK_PERIOD = 0x34;
constexpr int DIK_SLASH = 0x35;
constexpr int DIK_RSHIFT = 0x36;
constexpr int DIK_MULTIPLY = 0x37;
constexpr int DIK_LMENU = 0x38;
constexpr int DIK_SPACE = 0x39;
constexpr int DIK_CAPITAL = 0x3A;
constexpr int DIK_F1 = 0x3B;
constexpr int DIK_F2 = 0x3C;
constexpr int DIK_F3 = 0x3D;
constexpr int DIK_F4 = 0x3E;
constexpr int DIK_F5 = 0x3F;
constexpr int DIK_F6 = 0x40;
constexpr int DIK_F7 = 0x41;
constexpr int DIK_F8 = 0x42;
constexpr int DIK_F9 = 0x43;
constexpr int DIK_F10 = 0x44;
constexpr int DIK_NUMLOCK = 0x45;
constexpr int DIK_SCROLL = 0x46;
// The numpad runs row by row from the top with other keys in between: DIK_NUMPAD7 + 3 is
// DIK_SUBTRACT, not a digit.
constexpr int DIK_NUMPAD7 = 0x47;
constexpr int DIK_NUMPAD8 = 0x48;
constexpr int DIK_NUMPAD9 = 0x49;
constexpr int DIK_SUBTRACT = 0x4A;
constexpr int DIK_NUMPAD4 = 0x4B;
constexpr int DIK_NUMPAD5 = 0x4C;
constexpr int DIK_NUMPAD6 = 0x4D;
constexpr int DIK_ADD = 0x4E;
constexpr int DIK_NUMPAD1 = 0x4F;
constexpr int DIK_NUMPAD2 = 0x50;
constexpr int DIK_NUMPAD3 = 0x51;
constexpr int DIK_NUMPAD0 = 0x52;
constexpr int DIK_DECIMAL = 0x53;
// F11 and F12 do not follow F10, whose next code is DIK_NUMLOCK, so a loop over the function keys
// needs two ranges.
constexpr int DIK_F11 = 0x57;
constexpr int DIK_F12 = 0x58;
// From here on the codes have bit 7 set, many being another key's code plus 0x80: DIK_RETURN 0x1C
// becomes 0x9C. Keep them in an int or unsigned byte, since a signed char would turn them into
// negative indices.
constexpr int DIK_NUMPADENTER = 0x9C;
constexpr int DIK_RCONTROL = 0x9D;
constexpr int DIK_DIVIDE = 0xB5;
constexpr int DIK_RMENU = 0xB8;
constexpr int DIK_HOME = 0xC7;
constexpr int DIK_UP = 0xC8;
constexpr int DIK_PRIOR = 0xC9;
constexpr int DIK_LEFT = 0xCB;
constexpr int DIK_RIGHT = 0xCD;
constexpr int DIK_END = 0xCF;
constexpr int DIK_DOWN = 0xD0;
constexpr int DIK_NEXT = 0xD1;
constexpr int DIK_INSERT = 0xD2;
constexpr int DIK_DELETE = 0xD3;

// One polled keyboard or mouse. SetDataFormat must succeed before Acquire, and Acquire before
// GetDeviceState; Unacquire keeps the format, so Acquire alone resumes reading.
class IDirectInputDevice8A : public D3DObject {
public:
    HRESULT SetCooperativeLevel(HWND window, DWORD flags);
    HRESULT SetDataFormat(const DIDATAFORMAT* format);
    HRESULT Acquire();
    HRESULT Unacquire();
    // Fills size bytes: 256 key states or a DIMOUSESTATE. Fails unless the
    // device has its data format and is acquired.
    HRESULT GetDeviceState(DWORD size, void* data);

protected:
    // Protected, so callers cannot delete a device directly.
    ~IDirectInputDevice8A() override = default;

private:
    friend class IDirectInput8A;
    explicit IDirectInputDevice8A(platform::InputUnit unit) : unit_(unit) {}
    // Fixed at creation; it decides which format is accepted and which device read is made.
    platform::InputUnit unit_;
    // Null until SetDataFormat succeeds, then points to one of the two global formats; it is not
    // owned.
    const DIDATAFORMAT* format_ = nullptr;
    bool acquired_ = false;
};

// Holds no state of its own: CreateDevice picks the unit from the GUID, whatever the order in
// which this object was made.
class IDirectInput8A : public D3DObject {
public:
    HRESULT CreateDevice(REFGUID guid, IDirectInputDevice8A** out, void* outer);

protected:
    ~IDirectInput8A() override = default;

private:
    friend HRESULT DirectInput8Create(HINSTANCE, DWORD, REFIID, void**, void*);
    IDirectInput8A() = default;
};

HRESULT DirectInput8Create(HINSTANCE instance, DWORD version, REFIID iid, void** out, void* outer);

namespace platform {
// DirectInput objects are told apart by the order they are made in (the
// keyboard's first): a test that plays a fresh start-up resets the count.
void ResetDirectInputCount();
}  // namespace platform
