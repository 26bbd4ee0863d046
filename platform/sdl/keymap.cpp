/*
 * Turns an SDL scancode into a DirectInput key code by one array lookup. The pairs are kept as a
 * list of rows; the first call of DikFromScancode spreads them into an array indexed by scancode,
 * and later calls only read it. Scancodes without a row, and numbers outside SDL's range, give 0.
 * Nothing writes to the array once it is built, so several threads can look keys up at the same
 * time.
 */
#include "platform/sdl/keymap.h"

#include <SDL.h>

#include "platform/dinput.h"

namespace sdl {
namespace {

// One row of the list: scancode becomes the index into ScancodeTable, dik the value stored there.
struct KeyPair {
    SDL_Scancode scancode;
    int dik;
};

// Standard DirectInput codes that the game's header does not name.
constexpr int kDikOem102 = 0x56;
constexpr int kDikF13 = 0x64;
constexpr int kDikF14 = 0x65;
constexpr int kDikF15 = 0x66;
constexpr int kDikKana = 0x70;
// DirectInput names this code after a Brazilian key. The list gives it to International1, which is
// also the Ro key of Japanese keyboards, so both arrive as 0x73.
constexpr int kDikAbntC1 = 0x73;
constexpr int kDikConvert = 0x79;
constexpr int kDikNoConvert = 0x7B;
constexpr int kDikYen = 0x7D;
// From here on the codes have bit 0x80 set, which is how DirectInput tells an extended key from
// the plain one with the same low bits. All still fit the 256 entries of a DirectInput keyboard
// state.
constexpr int kDikNumpadEquals = 0x8D;
constexpr int kDikMute = 0xA0;
constexpr int kDikVolumeDown = 0xAE;
constexpr int kDikVolumeUp = 0xB0;
// The main comma key is 0x33 in DirectInput; 0x33 + 0x80 = 0xB3 keeps this one apart from it.
constexpr int kDikNumpadComma = 0xB3;
constexpr int kDikSysRq = 0xB7;
// NumLock is 0x45 and Pause 0x45 + 0x80, so losing the high bit would confuse the two.
constexpr int kDikPause = 0xC5;
constexpr int kDikLWin = 0xDB;
constexpr int kDikRWin = 0xDC;
constexpr int kDikApps = 0xDD;
constexpr int kDikPower = 0xDE;

// Each scancode has one row, so the order of rows does not matter; if one were listed twice, the
// later row would win. Two scancodes may share a code, as both backslash rows do, so the list
// cannot be turned round to give a single scancode for each code.
constexpr KeyPair kKeys[] = {
    {SDL_SCANCODE_ESCAPE, DIK_ESCAPE},
    {SDL_SCANCODE_1, DIK_1},
    {SDL_SCANCODE_2, DIK_2},
    {SDL_SCANCODE_3, DIK_3},
    {SDL_SCANCODE_4, DIK_4},
    {SDL_SCANCODE_5, DIK_5},
    {SDL_SCANCODE_6, DIK_6},
    {SDL_SCANCODE_7, DIK_7},
    {SDL_SCANCODE_8, DIK_8},
    {SDL_SCANCODE_9, DIK_9},
    {SDL_SCANCODE_0, DIK_0},
    {SDL_SCANCODE_MINUS, DIK_MINUS},
    {SDL_SCANCODE_EQUALS, DIK_EQUALS},
    {SDL_SCANCODE_BACKSPACE, DIK_BACK},
    {SDL_SCANCODE_TAB, DIK_TAB},
    {SDL_SCANCODE_Q, DIK_Q},
    {SDL_SCANCODE_W, DIK_W},
    {SDL_SCANCODE_E, DIK_E},
    {SDL_SCANCODE_R, DIK_R},
    {SDL_SCANCODE_T, DIK_T},
    {SDL_SCANCODE_Y, DIK_Y},
    {SDL_SCANCODE_U, DIK_U},
    {SDL_SCANCODE_I, DIK_I},
    {SDL_SCANCODE_O, DIK_O},
    {SDL_SCANCODE_P, DIK_P},
    {SDL_SCANCODE_LEFTBRACKET, DIK_LBRACKET},
    {SDL_SCANCODE_RIGHTBRACKET, DIK_RBRACKET},
    {SDL_SCANCODE_RETURN, DIK_RETURN},
    {SDL_SCANCODE_LCTRL, DIK_LCONTROL},
    {SDL_SCANCODE_A, DIK_A},
    {SDL_SCANCODE_S, DIK_S},
    {SDL_SCANCODE_D, DIK_D},
    {SDL_SCANCODE_F, DIK_F},
    {SDL_SCANCODE_G, DIK_G},
    {SDL_SCANCODE_H, DIK_H},
    {SDL_SCANCODE_J, DIK_J},
    {SDL_SCANCODE_K, DIK_K},
    {SDL_SCANCODE_L, DIK_L},
    {SDL_SCANCODE_SEMICOLON, DIK_SEMICOLON},
    {SDL_SCANCODE_APOSTROPHE, DIK_APOSTROPHE},
    {SDL_SCANCODE_GRAVE, DIK_GRAVE},
    {SDL_SCANCODE_LSHIFT, DIK_LSHIFT},
    {SDL_SCANCODE_BACKSLASH, DIK_BACKSLASH},
    // The ISO key left of Enter sits where the US backslash is.
    {SDL_SCANCODE_NONUSHASH, DIK_BACKSLASH},
    {SDL_SCANCODE_Z, DIK_Z},
    {SDL_SCANCODE_X, DIK_X},
    {SDL_SCANCODE_C, DIK_C},
    {SDL_SCANCODE_V, DIK_V},
    {SDL_SCANCODE_B, DIK_B},
    {SDL_SCANCODE_N, DIK_N},
    {SDL_SCANCODE_M, DIK_M},
    {SDL_SCANCODE_COMMA, DIK_COMMA},
    {SDL_SCANCODE_PERIOD, DIK_PERIOD},
    {SDL_SCANCODE_SLASH, DIK_SLASH},
    {SDL_SCANCODE_RSHIFT, DIK_RSHIFT},
    {SDL_SCANCODE_KP_MULTIPLY, DIK_MULTIPLY},
    {SDL_SCANCODE_LALT, DIK_LMENU},
    {SDL_SCANCODE_SPACE, DIK_SPACE},
    {SDL_SCANCODE_CAPSLOCK, DIK_CAPITAL},
    {SDL_SCANCODE_F1, DIK_F1},
    {SDL_SCANCODE_F2, DIK_F2},
    {SDL_SCANCODE_F3, DIK_F3},
    {SDL_SCANCODE_F4, DIK_F4},
    {SDL_SCANCODE_F5, DIK_F5},
    {SDL_SCANCODE_F6, DIK_F6},
    {SDL_SCANCODE_F7, DIK_F7},
    {SDL_SCANCODE_F8, DIK_F8},
    {SDL_SCANCODE_F9, DIK_F9},
    {SDL_SCANCODE_F10, DIK_F10},
    {SDL_SCANCODE_NUMLOCKCLEAR, DIK_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, DIK_SCROLL},
    {SDL_SCANCODE_KP_7, DIK_NUMPAD7},
    {SDL_SCANCODE_KP_8, DIK_NUMPAD8},
    {SDL_SCANCODE_KP_9, DIK_NUMPAD9},
    {SDL_SCANCODE_KP_MINUS, DIK_SUBTRACT},
    {SDL_SCANCODE_KP_4, DIK_NUMPAD4},
    {SDL_SCANCODE_KP_5, DIK_NUMPAD5},
    {SDL_SCANCODE_KP_6, DIK_NUMPAD6},
    {SDL_SCANCODE_KP_PLUS, DIK_ADD},
    {SDL_SCANCODE_KP_1, DIK_NUMPAD1},
    {SDL_SCANCODE_KP_2, DIK_NUMPAD2},
    {SDL_SCANCODE_KP_3, DIK_NUMPAD3},
    {SDL_SCANCODE_KP_0, DIK_NUMPAD0},
    {SDL_SCANCODE_KP_PERIOD, DIK_DECIMAL},
    {SDL_SCANCODE_NONUSBACKSLASH, kDikOem102},
    {SDL_SCANCODE_F11, DIK_F11},
    {SDL_SCANCODE_F12, DIK_F12},
    {SDL_SCANCODE_F13, kDikF13},
    {SDL_SCANCODE_F14, kDikF14},
    {SDL_SCANCODE_F15, kDikF15},
    {SDL_SCANCODE_INTERNATIONAL2, kDikKana},
    {SDL_SCANCODE_INTERNATIONAL1, kDikAbntC1},
    {SDL_SCANCODE_INTERNATIONAL4, kDikConvert},
    {SDL_SCANCODE_INTERNATIONAL5, kDikNoConvert},
    {SDL_SCANCODE_INTERNATIONAL3, kDikYen},
    {SDL_SCANCODE_KP_EQUALS, kDikNumpadEquals},
    {SDL_SCANCODE_MUTE, kDikMute},
    {SDL_SCANCODE_VOLUMEDOWN, kDikVolumeDown},
    {SDL_SCANCODE_VOLUMEUP, kDikVolumeUp},
    {SDL_SCANCODE_KP_COMMA, kDikNumpadComma},
    {SDL_SCANCODE_KP_ENTER, DIK_NUMPADENTER},
    {SDL_SCANCODE_RCTRL, DIK_RCONTROL},
    {SDL_SCANCODE_KP_DIVIDE, DIK_DIVIDE},
    {SDL_SCANCODE_PRINTSCREEN, kDikSysRq},
    {SDL_SCANCODE_RALT, DIK_RMENU},
    {SDL_SCANCODE_PAUSE, kDikPause},
    {SDL_SCANCODE_HOME, DIK_HOME},
    {SDL_SCANCODE_UP, DIK_UP},
    {SDL_SCANCODE_PAGEUP, DIK_PRIOR},
    {SDL_SCANCODE_LEFT, DIK_LEFT},
    {SDL_SCANCODE_RIGHT, DIK_RIGHT},
    {SDL_SCANCODE_END, DIK_END},
    {SDL_SCANCODE_DOWN, DIK_DOWN},
    {SDL_SCANCODE_PAGEDOWN, DIK_NEXT},
    {SDL_SCANCODE_INSERT, DIK_INSERT},
    {SDL_SCANCODE_DELETE, DIK_DELETE},
    {SDL_SCANCODE_LGUI, kDikLWin},
    {SDL_SCANCODE_RGUI, kDikRWin},
    {SDL_SCANCODE_APPLICATION, kDikApps},
    {SDL_SCANCODE_POWER, kDikPower},
};

struct ScancodeTable {
    // Zeroed first, because 0 is the answer for a key without a row, such as F16.
    int dik[SDL_NUM_SCANCODES] = {};
    ScancodeTable() {
        for (const KeyPair& k : kKeys) {
            // The index is not checked here, so a row must use a scancode below SDL_NUM_SCANCODES.
            // For A, scancode 4, this stores 0x1E in dik[4].
            dik[k.scancode] = k.dik;
        }
    }
};

}  // namespace

int DikFromScancode(int scancode) {
    // Built on the first call; the language makes other threads wait until that is done.
    static const ScancodeTable table;
    // The parameter is a plain int, so both ends are checked before it is used as an index.
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) {
        return 0;
    }
    return table.dik[scancode];
}

}  // namespace sdl
