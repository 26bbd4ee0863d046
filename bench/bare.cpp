/*
 * Loads pictures and sounds and draws textures with plain SDL, SDL_image and vorbisfile calls. In
 * the parallel load each sound thread fills its own slot of the result, picture workers push
 * decoded surfaces into a locked queue, and the calling thread alone turns them into textures,
 * because an SDL renderer is to be used from one thread. The textures are raw pointers that last
 * until Free, while sound memory goes with its Pcm.
 */
#include "bare.h"

#include <SDL.h>
#include <SDL_image.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/sdl/png_prefetch.h"

namespace bench {

Pcm::~Pcm() { std::free(data_); }

Pcm::Pcm(Pcm&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

Pcm& Pcm::operator=(Pcm&& other) noexcept {
    // Without this test a self-move would free the block and then keep the stale pointer to it.
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

Pcm DecodeOggWhole(const std::string& file) {
    Pcm out;
    std::FILE* f = std::fopen(file.c_str(), "rb");
    OggVorbis_File vf;
    // When ov_open fails the file still belongs to the caller and is closed here; once it
    // succeeds, vf owns the file and ov_clear closes it.
    if (!f || ov_open(f, &vf, nullptr, 0) != 0) {
        if (f) {
            std::fclose(f);
        }
        return out;
    }
    std::size_t capacity = 64 * 1024;
    out.data_ = static_cast<char*>(std::malloc(capacity));
    int bitstream = 0;
    for (;;) {
        // A full buffer grows before the read, from 65536 to 131072 bytes and so on, because a
        // read with no room left would yield nothing and be taken for the end of the sound.
        if (out.size_ == capacity) {
            capacity *= 2;
            out.data_ = static_cast<char*>(std::realloc(out.data_, capacity));
        }
        const long got =
            ov_read(&vf, out.data_ + out.size_, static_cast<int>(capacity - out.size_), 0, 2, 1, &bitstream);
        if (got <= 0) {
            break;
        }
        out.size_ += static_cast<std::size_t>(got);
    }
    ov_clear(&vf);
    return out;
}

// Has to run while the renderer still lives, since SDL destroys a renderer's textures along with
// it. Both lists end empty, so a second call does nothing.
void BareLoad::Free() {
    for (SDL_Texture* texture : textures) {
        SDL_DestroyTexture(texture);
    }
    textures.clear();
    sounds.clear();
}

SDL_Renderer* CreateBareRenderer(SDL_Window* window) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // The software renderer presents through the window's framebuffer, which SDL may itself back
    // with an accelerated texture, so the hint is set before the renderer is created.
    if (driver && SDL_strcasecmp(driver, "software") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    return renderer;
}

namespace {

// A texture made of a decoded picture, which it frees; null when either
// is missing.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

}  // namespace

// A picture that fails leaves no gap, so textures may be shorter than pictures and the indexes
// need not match.
BareLoad LoadOneByOne(SDL_Renderer* renderer, const std::vector<std::string>& pictures) {
    BareLoad out;
    for (const std::string& file : pictures) {
        if (SDL_Texture* texture = MakeTexture(renderer, IMG_Load(file.c_str()))) {
            out.textures.push_back(texture);
        }
    }
    return out;
}

namespace {

// Files handed out to whichever thread asks next; decoded pictures queued
// for the thread that makes the textures.
class DecodeQueue {
public:
    explicit DecodeQueue(const std::vector<std::string>& files) : files_(files) {}

    // Decodes the next file no one has taken; false when none is left.
    bool DecodeNext() {
        // The atomic increment gives each index to one thread. With two files the callers get 0, 1
        // and then 2, which is past the end; next_ keeps growing, hence the >= tests.
        const std::size_t i = next_++;
        if (i >= files_.size()) {
            return false;
        }
        SDL_Surface* surface = IMG_Load(files_[i].c_str());
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // A failed decode is queued as null too, so that each file yields exactly one entry
            // and Take is not left waiting for it.
            decoded_.push_back(surface);
        }
        ready_.notify_one();
        return true;
    }

    // The next decoded picture (null for a file that did not decode),
    // decoding on this thread while none is ready and files are left.
    SDL_Surface* Take() {
        for (;;) {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!decoded_.empty()) {
                SDL_Surface* surface = decoded_.back();
                decoded_.pop_back();
                return surface;
            }
            // Every file is claimed, but another thread may still be decoding one, so this sleeps
            // until it is pushed. Calling Take more often than there are files would wait forever.
            if (next_ >= files_.size()) {
                ready_.wait(lock, [this] { return !decoded_.empty(); });
                continue;
            }
            // DecodeNext locks the same mutex, so it must be released first.
            lock.unlock();
            DecodeNext();
        }
    }

private:
    const std::vector<std::string>& files_;
    std::atomic<std::size_t> next_{0};
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<SDL_Surface*> decoded_;
};

}  // namespace

BareLoad LoadInParallel(SDL_Renderer* renderer, const std::vector<std::string>& pictures,
                        const std::vector<std::string>& sounds) {
    BareLoad out;
    // PNG's entry points in place before other threads decode.
    IMG_Init(IMG_INIT_PNG);
    // Sized before the threads start, so that the slots they write to do not move.
    out.sounds.resize(sounds.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        threads.emplace_back([&out, &sounds, i] { out.sounds[i] = DecodeOggWhole(sounds[i]); });
    }
    DecodeQueue queue(pictures);
    // Three pictures start at most three workers, and none start when there are no pictures.
    const std::size_t workers =
        std::min(pictures.size(), static_cast<std::size_t>(sdl::PngPrefetch::DefaultWorkers()));
    for (std::size_t i = 0; i < workers; ++i) {
        threads.emplace_back([&queue] {
            while (queue.DecodeNext()) {
            }
            // SDL did not create these threads, so its per-thread data is released by hand before
            // they end.
            SDL_TLSCleanup();
        });
    }
    out.textures.reserve(pictures.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (SDL_Texture* texture = MakeTexture(renderer, queue.Take())) {
            out.textures.push_back(texture);
        }
    }
    // The threads refer to out, sounds and queue, so they must end before this function returns.
    for (std::thread& thread : threads) {
        thread.join();
    }
    return out;
}

void DrawEachOver(SDL_Renderer* renderer, const std::vector<SDL_Texture*>& textures) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    for (SDL_Texture* texture : textures) {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    }
}

void SyncWithRenderer(SDL_Renderer* renderer) {
    // The read-back takes the current target, so the window is made the target for it and the
    // caller's target is put back afterwards.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (target) {
        SDL_SetRenderTarget(renderer, nullptr);
    }
    const SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    if (target) {
        SDL_SetRenderTarget(renderer, target);
    }
}

}  // namespace bench
