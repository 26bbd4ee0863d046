// SDL scancodes to DirectInput key codes. Both are positional (the key's
// place on the keyboard, whatever the layout), so the mapping is exact.
#pragma once

namespace sdl {

// The DirectInput key code of an SDL scancode; 0 for keys DirectInput has no
// code for.
int DikFromScancode(int scancode);

}  // namespace sdl
