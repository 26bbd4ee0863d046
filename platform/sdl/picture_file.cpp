/*
 * Opens a picture once, reads its first bytes to refuse an oversized PNG, then rewinds and decodes
 * from the same stream.
 */
#include "platform/sdl/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/png_header.h"
#include "platform/sdl/regular_rw.h"

namespace sdl {

DecodedPicture DecodePictureFile(const std::string& path, int maxSide, PictureKinds kinds) {
    DecodedPicture out;
    const bool any = kinds == PictureKinds::Any;
    SDL_RWops* file = OpenRegularRW(path);
    if (!file) {
        if (any) {
            out.failed = true;
            out.error = SDL_GetError();
        }
        return out;
    }
    unsigned char head[platform::kPngHeaderBytes];
    const std::size_t got = SDL_RWread(file, head, 1, sizeof head);
    int w = 0, h = 0;
    // Only a PNG's size is checked, and a side equal to maxSide passes; a header that does not
    // parse goes on to the decoding below.
    if (platform::ParsePngSize(head, got, w, h) && (w > maxSide || h > maxSide)) {
        out.tooLarge = true;
        out.width = w;
        out.height = h;
    } else if (SDL_RWseek(file, 0, RW_SEEK_SET) != 0) {
        out.failed = any;
        out.error = any ? SDL_GetError() : "";
    } else if (any || IMG_isPNG(file)) {
        // The 0 keeps IMG_Load_RW from closing file, which is closed once, below.
        out.surface = any ? IMG_Load_RW(file, 0) : IMG_LoadPNG_RW(file);
        if (!out.surface) {
            out.failed = true;
            out.error = SDL_GetError();
        }
    }
    SDL_RWclose(file);
    return out;
}

}  // namespace sdl
