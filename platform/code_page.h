// The ANSI code page: the one that the -A functions of the platform take
// their text in. The game's own texts (its message boxes' words, in Korean)
// are written in it; the device shows UTF-8.
#pragma once

#include <string>

namespace platform {

// Code page 949, Korean (a superset of EUC-KR), by its iconv name.
constexpr const char* kAnsiCodePage = "CP949";

// text from the ANSI code page to UTF-8. ASCII stays as it is; a byte that
// begins no character of the code page becomes U+FFFD.
std::string AnsiToUtf8(const char* text);

}  // namespace platform
