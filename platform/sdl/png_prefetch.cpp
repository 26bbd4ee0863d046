#include "platform/sdl/png_prefetch.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <system_error>

#include "platform/png_header.h"
#include "platform/sdl/regular_rw.h"

namespace sdl {
namespace {

// What IMG_Load would give for a PNG file: it tells the type by the file's
// first bytes and then runs this same loader, whose error text it keeps.
// A file that cannot be opened or is of another type is left to the
// caller's own IMG_Load, and so is a file too large to be loaded at all.
PngPrefetch::Decoded DecodePng(const std::string& path, int maxSide) {
    PngPrefetch::Decoded out;
    int width = 0, height = 0;
    if (platform::ReadPngSize(path, width, height) && (width > maxSide || height > maxSide)) {
        return out;
    }
    SDL_RWops* file = OpenRegularRW(path);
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

void FreeSurfaces(std::vector<PngPrefetch::Decoded*>& decoded) {
    for (PngPrefetch::Decoded* d : decoded) {
        if (d->surface) {
            SDL_FreeSurface(d->surface);
            d->surface = nullptr;
        }
    }
}

}  // namespace

PngPrefetch::PngPrefetch(int workers) : workerCount_(std::max(1, workers)) {}

PngPrefetch::~PngPrefetch() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
    std::vector<Decoded*> left;
    for (auto& [id, batch] : batches_) {
        for (Entry& entry : batch.entries) {
            left.push_back(&entry.decoded);
        }
    }
    FreeSurfaces(left);
}

int PngPrefetch::DefaultWorkers() {
    // The game's thread makes the textures meanwhile and takes the files in
    // order; beyond a handful of workers they come faster than it takes them.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 8);
}

void PngPrefetch::StartWorkers() {
    while (static_cast<int>(workers_.size()) < workerCount_) {
        try {
            workers_.emplace_back([this] {
                Work();
                // SDL frees the per-thread data (its error text) of its own
                // threads only; a failed decode left some on this one.
                SDL_TLSCleanup();
            });
        } catch (const std::system_error&) {
            break;  // fewer workers; what none begins, the loads decode themselves
        }
    }
}

void PngPrefetch::Begin(BatchId id, const std::vector<std::string>& paths, int maxSide) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Batch& batch = batches_[id];
        batch.maxSide = maxSide;
        batch.entries.resize(paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i) {
            batch.entries[i].path = paths[i];
        }
        StartWorkers();
    }
    work_.notify_all();
}

void PngPrefetch::End(BatchId id) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = batches_.find(id);
    if (it == batches_.end()) {
        return;
    }
    Batch& batch = it->second;
    batch.ended = true;
    decoded_.wait(lock, [&batch] { return batch.decoding == 0; });
    std::vector<Decoded*> left;
    for (Entry& entry : batch.entries) {
        left.push_back(&entry.decoded);
    }
    FreeSurfaces(left);
    batches_.erase(it);
}

int PngPrefetch::OpenBatches() {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(batches_.size());
}

PngPrefetch::Entry* PngPrefetch::NextWaiting(Batch*& out) {
    for (auto& [id, batch] : batches_) {
        if (batch.ended) {
            continue;
        }
        while (batch.next < batch.entries.size() && batch.entries[batch.next].state != State::Waiting) {
            ++batch.next;
        }
        if (batch.next < batch.entries.size()) {
            Entry& entry = batch.entries[batch.next++];
            entry.state = State::Decoding;
            ++batch.decoding;
            out = &batch;
            return &entry;
        }
    }
    return nullptr;
}

void PngPrefetch::Decode(std::unique_lock<std::mutex>& lock, Batch& batch, Entry& entry) {
    const int maxSide = batch.maxSide;
    lock.unlock();
    Decoded decoded = DecodePng(entry.path, maxSide);
    lock.lock();
    entry.decoded = std::move(decoded);
    entry.state = State::Decoded;
    --batch.decoding;
    decoded_.notify_all();
}

void PngPrefetch::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        Batch* batch = nullptr;
        Entry* entry = nullptr;
        work_.wait(lock, [&] { return stopping_ || (entry = NextWaiting(batch)) != nullptr; });
        if (!entry) {
            return;  // stopping
        }
        Decode(lock, *batch, *entry);
    }
}

PngPrefetch::Decoded PngPrefetch::Take(const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (auto it = batches_.rbegin(); it != batches_.rend(); ++it) {
        for (Entry& entry : it->second.entries) {
            if (entry.state == State::Taken || entry.path != path) {
                continue;
            }
            // Rather than wait for a worker to finish this file, decode the
            // next ones meanwhile, as a worker would.
            while (entry.state == State::Decoding) {
                Batch* other = nullptr;
                if (Entry* next = NextWaiting(other)) {
                    Decode(lock, *other, *next);
                } else {
                    decoded_.wait(lock, [&entry] { return entry.state != State::Decoding; });
                }
            }
            entry.state = State::Taken;
            Decoded out = std::move(entry.decoded);
            entry.decoded = Decoded{};
            return out;
        }
    }
    return Decoded{};
}

bool PngPrefetch::Busy() const {
    for (const auto& [id, batch] : batches_) {
        if (batch.decoding > 0) {
            return true;
        }
        if (batch.ended) {
            continue;
        }
        for (std::size_t i = batch.next; i < batch.entries.size(); ++i) {
            if (batch.entries[i].state == State::Waiting) {
                return true;
            }
        }
    }
    return false;
}

void PngPrefetch::Finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (workers_.empty()) {
        return;
    }
    decoded_.wait(lock, [this] { return !Busy(); });
}

}  // namespace sdl
