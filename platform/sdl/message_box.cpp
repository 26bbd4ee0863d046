/*
 * Shows SDL's message box, with LC_ALL set to C.UTF-8 during the call if the locale names no
 * UTF-8, and restored afterwards.
 */
#include "platform/sdl/message_box.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace sdl {
namespace {

bool NamesUtf8(const char* name) {
    const std::string n = name;
    for (const char* utf8 : {"UTF-8", "utf-8", "UTF8", "utf8"}) {
        if (n.find(utf8) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool LocaleIsUtf8(const char* all, const char* ctype, const char* lang) {
    for (const char* name : {all, ctype, lang}) {
        // An empty value counts as unset. The first other one decides alone: LC_ALL=C gives false
        // even with LANG=en_US.UTF-8.
        if (name && *name) {
            return NamesUtf8(name);
        }
    }
    return false;  // the C locale
}

bool ShowUtf8MessageBox(std::uint32_t flags, const char* caption, const char* text) {
    const char* all = std::getenv("LC_ALL");
    const bool utf8 = LocaleIsUtf8(all, std::getenv("LC_CTYPE"), std::getenv("LANG"));
    // Copied now, since setenv may invalidate what getenv returned.
    const std::string oldAll = all ? all : "";
    const bool hadAll = all != nullptr;
    if (!utf8) {
        setenv("LC_ALL", "C.UTF-8", 1);  // SDL sets the environment's locale around the box
    }
    const bool shown = SDL_ShowSimpleMessageBox(flags, caption, text, nullptr) == 0;
    if (!utf8) {
        if (hadAll) {
            setenv("LC_ALL", oldAll.c_str(), 1);
        } else {
            // Removed rather than set to "", so that the variable is absent again.
            unsetenv("LC_ALL");
        }
    }
    return shown;
}

}  // namespace sdl
