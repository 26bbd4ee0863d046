/*
 * Turns text into a form a terminal only displays and sends it to stderr as one line. Both public
 * conversions go through Escaped, which differs between them only in whether Utf8Sequence may let
 * a sequence through. The two line writers convert first and then share Write. No state is kept
 * between calls.
 */
#include "platform/error_line.h"

#include <cstdio>

namespace platform {
namespace {

// The byte 0x1B becomes the four characters \x1b. A backslash in the text is printable and passes
// unchanged, so the result cannot always be turned back into the original bytes.
void Escape(unsigned char byte, std::string& out) {
    static const char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

bool PrintableAscii(unsigned char byte) { return byte >= 0x20 && byte <= 0x7E; }

// Length of the well-formed UTF-8 sequence of a code point of U+00A0 or
// above at text[at], 0 if there is none. (U+0080..U+009F are the C1
// controls, which some terminals act on.)
std::size_t Utf8Sequence(std::string_view text, std::size_t at) {
    // Plain char may be signed; without the cast a lead such as 0xE2 could be negative and miss
    // each range below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t point = 0;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end on a sequence cut short.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        // E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        point = (point << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length, which is 2 to 4 here.
    const char32_t least[] = {0, 0, 0xA0, 0x800, 0x10000};
    if (point < least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return 0;  // overlong, a C1 control, a surrogate or beyond Unicode
    }
    return length;
}

std::string Escaped(std::string_view text, bool keepUtf8) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (PrintableAscii(byte)) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        if (const std::size_t length = keepUtf8 ? Utf8Sequence(text, i) : 0) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        // Only one byte is consumed, so the byte after a broken lead is judged afresh.
        Escape(byte, out);
        ++i;
    }
    return out;
}

void Write(const std::string& line) {
    // The line is an argument, not the format, so a percent sign in it prints as it is.
    std::fprintf(stderr, "QuillMoss: %s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace

std::string Printable(std::string_view text) { return Escaped(text, false); }

std::string PrintableUtf8(std::string_view text) { return Escaped(text, true); }

void WriteErrorLine(std::string_view text) { Write(Printable(text)); }

void WriteErrorLineUtf8(std::string_view text) { Write(PrintableUtf8(text)); }

}  // namespace platform
