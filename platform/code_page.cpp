#include "platform/code_page.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace platform {

std::string AnsiToUtf8(const char* text) {
    static const char kReplacement[] = "\xef\xbf\xbd";  // U+FFFD
    std::string out;
    if (!text) {
        return out;
    }
    iconv_t convert = iconv_open("UTF-8", kAnsiCodePage);
    std::size_t left = std::strlen(text);
    char* in = const_cast<char*>(text);  // iconv's own signature; it does not write there
    if (convert == reinterpret_cast<iconv_t>(-1)) {
        // No converter on this system: the ASCII of it, at least.
        for (; left > 0; --left, ++in) {
            out += static_cast<unsigned char>(*in) < 0x80 ? std::string(1, *in) : kReplacement;
        }
        return out;
    }
    char chunk[256];
    while (left > 0) {
        char* at = chunk;
        std::size_t room = sizeof chunk;
        const std::size_t done = iconv(convert, &in, &left, &at, &room);
        out.append(chunk, static_cast<std::size_t>(at - chunk));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // EILSEQ, or EINVAL for a character cut by the end: one byte goes.
            out += kReplacement;
            ++in;
            --left;
        }
    }
    iconv_close(convert);
    return out;
}

}  // namespace platform
