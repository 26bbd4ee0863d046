/*
 * Checks the translation from SDL scancodes to DirectInput key codes, where 0 stands for a key
 * without a code. A table pins exact pairs, a second test covers numbers outside the scancode
 * range, and a third walks letters and digits to make sure no two share a code.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/dinput.h"
#include "platform/sdl/keymap.h"

namespace {

struct KeyCase {
    SDL_Scancode scancode;
    int dik;
};

// Lets a failing row print its key name; gtest would otherwise dump the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << SDL_GetScancodeName(c.scancode); }

class DikFromScancodeTest : public testing::TestWithParam<KeyCase> {};

TEST_P(DikFromScancodeTest, MapsToTheDirectInputCode) {
    EXPECT_EQ(sdl::DikFromScancode(GetParam().scancode), GetParam().dik)
        << SDL_GetScancodeName(GetParam().scancode);
}

// Every key the game polls, and the neighbours it must not be confused with.
INSTANTIATE_TEST_SUITE_P(
    Keys, DikFromScancodeTest,
    testing::Values(KeyCase{SDL_SCANCODE_ESCAPE, DIK_ESCAPE}, KeyCase{SDL_SCANCODE_W, DIK_W},
                    KeyCase{SDL_SCANCODE_I, DIK_I}, KeyCase{SDL_SCANCODE_RETURN, DIK_RETURN},
                    KeyCase{SDL_SCANCODE_A, DIK_A}, KeyCase{SDL_SCANCODE_S, DIK_S}, KeyCase{SDL_SCANCODE_D, DIK_D},
                    KeyCase{SDL_SCANCODE_SPACE, DIK_SPACE}, KeyCase{SDL_SCANCODE_F2, DIK_F2},
                    KeyCase{SDL_SCANCODE_LEFT, DIK_LEFT}, KeyCase{SDL_SCANCODE_RIGHT, DIK_RIGHT},
                    KeyCase{SDL_SCANCODE_UP, DIK_UP}, KeyCase{SDL_SCANCODE_DOWN, DIK_DOWN},
                    KeyCase{SDL_SCANCODE_KP_ENTER, DIK_NUMPADENTER}, KeyCase{SDL_SCANCODE_KP_4, DIK_NUMPAD4},
                    KeyCase{SDL_SCANCODE_KP_6, DIK_NUMPAD6}, KeyCase{SDL_SCANCODE_1, DIK_1},
                    KeyCase{SDL_SCANCODE_0, DIK_0}, KeyCase{SDL_SCANCODE_F1, DIK_F1},
                    KeyCase{SDL_SCANCODE_F10, DIK_F10}, KeyCase{SDL_SCANCODE_F11, DIK_F11},
                    KeyCase{SDL_SCANCODE_F12, DIK_F12}, KeyCase{SDL_SCANCODE_LSHIFT, DIK_LSHIFT},
                    KeyCase{SDL_SCANCODE_RSHIFT, DIK_RSHIFT}, KeyCase{SDL_SCANCODE_LCTRL, DIK_LCONTROL},
                    KeyCase{SDL_SCANCODE_RCTRL, DIK_RCONTROL}, KeyCase{SDL_SCANCODE_LALT, DIK_LMENU},
                    KeyCase{SDL_SCANCODE_RALT, DIK_RMENU}, KeyCase{SDL_SCANCODE_BACKSPACE, DIK_BACK},
                    KeyCase{SDL_SCANCODE_TAB, DIK_TAB}, KeyCase{SDL_SCANCODE_PAGEUP, DIK_PRIOR},
                    KeyCase{SDL_SCANCODE_PAGEDOWN, DIK_NEXT}, KeyCase{SDL_SCANCODE_KP_DIVIDE, DIK_DIVIDE},
                    KeyCase{SDL_SCANCODE_KP_MULTIPLY, DIK_MULTIPLY}, KeyCase{SDL_SCANCODE_GRAVE, DIK_GRAVE},
                    KeyCase{SDL_SCANCODE_CAPSLOCK, DIK_CAPITAL}, KeyCase{SDL_SCANCODE_DELETE, DIK_DELETE},
                    // Keys DirectInput has no code for.
                    KeyCase{SDL_SCANCODE_UNKNOWN, 0}, KeyCase{SDL_SCANCODE_AC_BOOKMARKS, 0}));

// SDL_NUM_SCANCODES is one past the last valid index, so it is the first value that must be caught
// above the range. -1 tests the lower end, and 1 << 20 lies far beyond any table sized by
// scancode.
TEST(DikFromScancode, OutOfRangeScancodesHaveNoCode) {
    EXPECT_EQ(sdl::DikFromScancode(-1), 0);
    EXPECT_EQ(sdl::DikFromScancode(SDL_NUM_SCANCODES), 0);
    EXPECT_EQ(sdl::DikFromScancode(1 << 20), 0);
}

// Checks uniqueness only; the exact codes are the table's job. The loop relies on SDL numbering A
// to Z and then 1 to 9 and 0 without gaps, which is why it ends at 0 and not at 9.
TEST(DikFromScancode, EveryLetterAndDigitHasItsOwnCode) {
    std::map<int, SDL_Scancode> seen;
    for (int sc = SDL_SCANCODE_A; sc <= SDL_SCANCODE_0; ++sc) {
        const int dik = sdl::DikFromScancode(sc);
        // Stops at the first unmapped key, since several zeros would otherwise be reported as keys
        // sharing a code.
        ASSERT_NE(dik, 0) << SDL_GetScancodeName(static_cast<SDL_Scancode>(sc));
        // On a duplicate, emplace keeps the earlier entry and returns an iterator to it, which
        // lets the message name both keys.
        const auto inserted = seen.emplace(dik, static_cast<SDL_Scancode>(sc));
        EXPECT_TRUE(inserted.second) << SDL_GetScancodeName(static_cast<SDL_Scancode>(sc)) << " and "
                                     << SDL_GetScancodeName(inserted.first->second) << " share a code";
    }
    // 26 letters plus 10 digits; this also fails if the loop bounds stop covering the whole run.
    EXPECT_EQ(seen.size(), 36u);
}

}  // namespace
