#include "platform/sdl/png_prefetch.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <system_error>

namespace sdl {
namespace {

// What IMG_Load would give for a PNG file: it tells the type by the file's
// first bytes and then runs this same loader, whose error text it keeps.
// A file that cannot be opened or is of another type is left to the
// caller's own IMG_Load.
PngPrefetch::Decoded DecodePng(const std::string& path) {
    PngPrefetch::Decoded out;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        return out;
    }
    if (IMG_isPNG(file)) {
        out.surface = IMG_LoadPNG_RW(file);
        if (!out.surface) {
            out.failed = true;
            out.error = SDL_GetError();
        }
    }
    SDL_RWclose(file);
    return out;
}

}  // namespace

PngPrefetch::PngPrefetch(const std::vector<std::string>& paths, int workers) {
    entries_.reserve(paths.size());
    for (const std::string& path : paths) {
        Entry entry;
        entry.path = path;
        entries_.push_back(std::move(entry));
    }
    const int count = std::max(1, std::min(workers, static_cast<int>(paths.size())));
    workers_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        try {
            workers_.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            break;  // fewer workers; what none begins, the loads decode themselves
        }
    }
}

PngPrefetch::~PngPrefetch() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    Finish();
    for (Entry& entry : entries_) {
        if (entry.decoded.surface) {
            SDL_FreeSurface(entry.decoded.surface);
        }
    }
}

void PngPrefetch::Finish() {
    for (std::thread& worker : workers_) {
        if (worker.joinable()) {
            worker.join();
        }
    }
}

int PngPrefetch::DefaultWorkers() {
    // The game's thread makes the textures meanwhile; beyond a handful of
    // workers the files come faster than it can take them.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 7);
}

void PngPrefetch::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        while (next_ < entries_.size() && entries_[next_].state != State::Waiting) {
            ++next_;
        }
        if (next_ == entries_.size()) {
            return;
        }
        Entry& entry = entries_[next_++];
        entry.state = State::Decoding;
        lock.unlock();
        Decoded decoded = DecodePng(entry.path);
        lock.lock();
        entry.decoded = std::move(decoded);
        entry.state = State::Decoded;
        decoded_.notify_all();
    }
}

PngPrefetch::Decoded PngPrefetch::Take(const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&path](const Entry& e) { return e.state != State::Taken && e.path == path; });
    if (it == entries_.end()) {
        return Decoded{};
    }
    Entry& entry = *it;
    decoded_.wait(lock, [&entry] { return entry.state != State::Decoding; });
    entry.state = State::Taken;
    Decoded out = std::move(entry.decoded);
    entry.decoded = Decoded{};
    return out;
}

}  // namespace sdl
