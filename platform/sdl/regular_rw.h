// A picture file for SDL_image, opened by the game's rule for every file it
// reads (platform/regular_file.h): only a regular file, never blocking.
#pragma once

#include <SDL.h>

#include <string>

namespace sdl {

// The file as SDL_RWops, closed with it. Null when it is not a regular file
// or cannot be opened, with the reason in SDL_GetError.
SDL_RWops* OpenRegularRW(const std::string& path);

}  // namespace sdl
