// The one way the game writes a line to stderr. A line may carry what came
// from outside (a path or a label from a data file, an environment value,
// the machine's own words): bytes that a terminal would act on are written
// escaped, so that a crafted file can neither retitle nor clear the
// player's terminal, and a byte that cannot be seen (a byte-order mark, a
// NUL) still shows.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// text with every byte outside printable ASCII (0x20..0x7E) written as \xHH.
std::string Printable(std::string_view text);

// The same, but well-formed UTF-8 of U+00A0 and above kept as it is: for our
// own words (a message box's text after its conversion from the ANSI code
// page), which a terminal shows as words.
std::string PrintableUtf8(std::string_view text);

// "QuillMoss: " + Printable(text) + a line break on stderr, flushed.
void WriteErrorLine(std::string_view text);
// The same with PrintableUtf8.
void WriteErrorLineUtf8(std::string_view text);

}  // namespace platform
