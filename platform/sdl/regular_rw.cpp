/*
 * Wraps the stdio stream from OpenRegularFile in an SDL_RWops that owns it; if the wrapping fails,
 * the stream is closed here.
 */
#include "platform/sdl/regular_rw.h"

#include "platform/regular_file.h"

namespace sdl {

SDL_RWops* OpenRegularRW(const std::string& path) {
    std::string why;
    std::FILE* file = platform::OpenRegularFile(path, why);
    if (!file) {
        SDL_SetError("%s", why.c_str());
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFP(file, SDL_TRUE);
    if (!rw) {
        std::fclose(file);
    }
    return rw;
}

}  // namespace sdl
