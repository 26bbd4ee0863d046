/*
 * Finds a PNG's width and height from its first 24 bytes: ReadPngSize only fetches them, and
 * ParsePngSize does the checking.
 */
#include "platform/png_header.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/regular_file.h"

namespace platform {

bool ParsePngSize(const unsigned char* head, std::size_t bytes, int& width, int& height) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is tested first, so that memcmp stays inside a short head.
    if (bytes < static_cast<std::size_t>(kPngHeaderBytes) || std::memcmp(head, sig, 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0) {
        return false;
    }
    // Big-endian, and at most 2^31 - 1 in a valid file.
    auto be32 = [](const unsigned char* p) {
        // Each byte is widened before its shift, as 0x89 << 24 would not fit an int. The bytes 00
        // 00 02 80 give 640.
        return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
               (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
    };
    const std::uint32_t w = be32(head + 16);
    const std::uint32_t h = be32(head + 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool ReadPngSize(const std::string& path, int& width, int& height) {
    std::string why;
    std::FILE* f = OpenRegularFile(path, why);
    if (!f) {
        return false;
    }
    unsigned char head[kPngHeaderBytes];
    const std::size_t n = std::fread(head, 1, sizeof(head), f);
    std::fclose(f);
    // A short read needs no test of its own: n below 24 is refused there.
    return ParsePngSize(head, n, width, height);
}

}  // namespace platform
