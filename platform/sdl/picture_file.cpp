#include "platform/sdl/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/png_header.h"

namespace sdl {
namespace {

// The type IMG_Load would tell IMG_LoadTyped_RW: what follows the last dot.
const char* Extension(const std::string& path) {
    const char* dot = std::strrchr(path.c_str(), '.');
    return dot ? dot + 1 : nullptr;
}

}  // namespace

DecodedPicture DecodePictureFile(const std::string& path, int maxSide, PictureKinds kinds) {
    DecodedPicture out;
    const bool any = kinds == PictureKinds::Any;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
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
    if (platform::ParsePngSize(head, got, w, h) && (w > maxSide || h > maxSide)) {
        out.tooLarge = true;
        out.width = w;
        out.height = h;
    } else if (SDL_RWseek(file, 0, RW_SEEK_SET) != 0) {
        out.failed = any;
        out.error = any ? SDL_GetError() : "";
    } else if (any || IMG_isPNG(file)) {
        out.surface = any ? IMG_LoadTyped_RW(file, 0, Extension(path)) : IMG_LoadPNG_RW(file);
        if (!out.surface) {
            out.failed = true;
            out.error = SDL_GetError();
        }
    }
    SDL_RWclose(file);
    return out;
}

}  // namespace sdl
