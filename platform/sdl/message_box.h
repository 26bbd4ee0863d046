// SDL's message box, whose words are UTF-8. On X it draws them through the
// character type of the environment's locale, and under the C locale (no
// LANG, LC_CTYPE or LC_ALL set) it draws nothing of a text that is not
// ASCII: the box then gets a UTF-8 character type for as long as it is up.
#pragma once

#include <cstdint>

namespace sdl {

// The environment's locale names a UTF-8 character type: the first set of
// LC_ALL, LC_CTYPE and LANG (null when unset) says "UTF-8" or "utf8".
bool LocaleIsUtf8(const char* all, const char* ctype, const char* lang);

// SDL_ShowSimpleMessageBox, with the locale above; false when SDL could not
// show it.
bool ShowUtf8MessageBox(std::uint32_t flags, const char* caption, const char* text);

}  // namespace sdl
