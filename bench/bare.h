// The bare programs' own pieces: what a plain SDL program written for the
// same work does, for the pairs and the memory figure to stand against.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace bench {

// Decoded sound data, freed with it.
class Pcm {
public:
    Pcm() = default;
    ~Pcm();
    Pcm(Pcm&& other) noexcept;
    Pcm& operator=(Pcm&& other) noexcept;
    Pcm(const Pcm&) = delete;
    Pcm& operator=(const Pcm&) = delete;
    std::size_t Size() const { return size_; }

private:
    friend Pcm DecodeOggWhole(const std::string& file);
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

// An Ogg Vorbis file decoded whole into memory grown by doubling (realloc,
// which may move big blocks without copying them); the decoder's reads go
// straight into the free tail. Empty when the file cannot be decoded.
Pcm DecodeOggWhole(const std::string& file);

// What a bare loader holds: the textures of the pictures and the PCM of the
// sounds, until Free.
struct BareLoad {
    std::vector<SDL_Texture*> textures;
    std::vector<Pcm> sounds;
    void Free();
};

// The kind of renderer the game makes: an accelerated one that can draw
// into textures, else the software one (presenting without OpenGL).
SDL_Renderer* CreateBareRenderer(SDL_Window* window);

// The pictures decoded (IMG_Load) and made textures one after the other.
BareLoad LoadOneByOne(SDL_Renderer* renderer, const std::vector<std::string>& pictures);

// The pictures decoded (IMG_Load) on as many worker threads as the game's
// device decodes with, the calling thread making each texture as soon as it
// is decoded, in whatever order they come, and decoding one itself while
// none waits; meanwhile each sound decoded whole on a thread of its own.
// Returns once every texture is made and every sound decoded.
BareLoad LoadInParallel(SDL_Renderer* renderer, const std::vector<std::string>& pictures,
                        const std::vector<std::string>& sounds = {});

// The window cleared to black, then each texture drawn over the whole of it.
void DrawEachOver(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& textures);

// Waits until the renderer has done everything asked of it: one pixel read
// back from the window. Both sides of a frame pair end with it, so that
// neither is charged with work the other queued.
void SyncWithRenderer(SDL_Renderer* renderer);

}  // namespace bench
