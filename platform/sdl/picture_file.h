// A picture file opened once (a regular file only, never blocking): its
// header read for the picture's size, then the picture decoded from the same
// open file.
#pragma once

#include <string>

struct SDL_Surface;

namespace sdl {

// What was made of a picture file: the picture (now the caller's), or the
// failure with SDL's words for it, or the refusal of a picture too large,
// or none of these.
struct DecodedPicture {
    SDL_Surface* surface = nullptr;
    bool failed = false;
    std::string error;
    bool tooLarge = false;
    int width = 0, height = 0;  // the header's, when tooLarge
    bool Settled() const { return surface || failed || tooLarge; }
};

enum class PictureKinds {
    PngOnly,  // a file that cannot be opened or is no PNG is left unsettled
    Any,      // decoded by its content as IMG_Load_RW decodes it, with its error text
};

// A PNG whose header declares a side over maxSide is refused undecoded.
DecodedPicture DecodePictureFile(const std::string& path, int maxSide, PictureKinds kinds);

}  // namespace sdl
