/*
 * Builds PNG files in memory. Both public functions lay out raw rows, each led by a filter byte,
 * and pass them to Png. Png writes the signature, the header chunk, the zlib-packed rows and the
 * end chunk.
 */
#include "png_writer.h"

#include <zlib.h>

#include <string>

namespace sdlgame {
namespace {

void Be32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    Be32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers type and data but not the length, so start is taken after the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Be32(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// raw: the filtered rows (a 0 filter byte before each).
std::vector<std::uint8_t> Png(int w, int h, std::uint8_t depth, std::uint8_t colourType,
                              const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    Be32(header, static_cast<std::uint32_t>(w));
    Be32(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {depth, colourType, 0, 0, 0});
    Chunk(out, "IHDR", header);
    // compressBound gives the worst case; compress2 lowers size to the bytes written, and the
    // resize drops the rest.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(size);
    compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9);
    packed.resize(size);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace

std::vector<std::uint8_t> RgbaPng(int w, int h, const std::function<std::uint32_t(int, int)>& argb) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = argb(x, y);
            // Alpha moves from the top byte to the end: 0x80112233 goes out as 11 22 33 80.
            raw.insert(raw.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                                   static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 24)});
        }
    }
    return Png(w, h, 8, 6, raw);
}

std::vector<std::uint8_t> BlackBitPng(int w, int h) {
    // Eight pixels share a byte, rounded up, after the filter byte: w = 9 gives 1 + 2 = 3 bytes.
    const std::size_t row = 1 + (static_cast<std::size_t>(w) + 7) / 8;
    return Png(w, h, 1, 0, std::vector<std::uint8_t>(row * static_cast<std::size_t>(h), 0));
}

}  // namespace sdlgame
