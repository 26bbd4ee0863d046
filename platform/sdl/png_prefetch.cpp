/*
 * Decodes PNG files on worker threads and passes the surfaces to the caller. One mutex guards the
 * batches and the state of their entries; it is released during a decode and during the caller's
 * callback. Begin queues entries and wakes the workers through work_, and each finished decode is
 * announced through decoded_. Take and HandOnDecoded move results out, while End and the
 * destructor free what is left.
 */
#include "platform/sdl/png_prefetch.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <system_error>

#include "platform/sdl/picture_file.h"

namespace sdl {
namespace {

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
        // Set under the mutex, so that a worker between its test of stopping_ and its sleep cannot
        // miss the wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    for (std::thread& worker : workers_) {
        // Joined before the surfaces are collected, as a worker may still be storing one.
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
    // An unknown core count is reported as 0, which gives -1 and is raised to 1; 4 cores give 3
    // workers, 16 give 8.
    return std::clamp(cores - 1, 1, 8);
}

void PngPrefetch::StartWorkers() {
    // Begin holds the mutex here, so a new thread waits at the top of Work until Begin releases
    // it. If a thread could not be started, the next Begin tries again.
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
        // The map is sorted by id, so ids must rise for batches to be served in the order begun.
        // An id still open must not be reused: its entries would keep their old states.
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
    // Set before the wait: NextWaiting then passes this batch over, so decoding can only fall.
    // Erasing it earlier would destroy entries that a worker still writes to.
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
        // Take may have claimed entries ahead of next. With Taken, Taken, Waiting and next at 0,
        // this stops at 2, and next is left at 3.
        while (batch.next < batch.entries.size() && batch.entries[batch.next].state != State::Waiting) {
            ++batch.next;
        }
        if (batch.next < batch.entries.size()) {
            Entry& entry = batch.entries[batch.next++];
            // Marked and counted before the lock is released, so no other thread picks the same
            // entry and End waits for it.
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
    // What IMG_Load would give for a PNG file: it tells the type by the
    // file's first bytes and then runs this same loader, whose error text it
    // keeps. A file that cannot be opened or is of another type is left to
    // the caller's own load.
    Decoded decoded = DecodePictureFile(entry.path, maxSide, PictureKinds::PngOnly);
    lock.lock();
    entry.decoded = std::move(decoded);
    entry.state = State::Decoded;
    --batch.decoding;
    // All are woken, because End, Take, HandOnDecoded and Finish wait here for different
    // conditions.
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

PngPrefetch::Entry* PngPrefetch::DecodedAfter(Batch& batch, const Entry& entry) {
    // The index comes from the entry's address, so entry must be an element of this batch's
    // vector.
    for (std::size_t i = static_cast<std::size_t>(&entry - batch.entries.data()) + 1; i < batch.entries.size(); ++i) {
        Entry& later = batch.entries[i];
        if (later.state == State::Decoded && later.decoded.surface) {
            return &later;
        }
    }
    return nullptr;
}

PngPrefetch::Decoded PngPrefetch::Take(const std::string& path, const Meanwhile& meanwhile) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (auto it = batches_.rbegin(); it != batches_.rend(); ++it) {
        for (Entry& entry : it->second.entries) {
            // A path listed twice has two entries, and successive calls take them in turn. An
            // entry still Waiting skips the loop below and is handed back empty.
            if (entry.state == State::Taken || entry.path != path) {
                continue;
            }
            // Rather than wait for a worker to finish this file, hand on the
            // pictures decoded after it, or decode the next files, as a
            // worker would.
            Batch& batch = it->second;
            while (entry.state == State::Decoding) {
                Batch* other = nullptr;
                if (Entry* later = meanwhile ? DecodedAfter(batch, entry) : nullptr) {
                    later->state = State::Taken;
                    Decoded picture = std::move(later->decoded);
                    // Moving a Decoded only copies its raw surface pointer. Without this reset End
                    // would free a surface that the callback now owns.
                    later->decoded = Decoded{};
                    const std::string laterPath = later->path;
                    // Released so that workers can go on and meanwhile can call this class. It
                    // must not end this batch, whose entry is used again afterwards.
                    lock.unlock();
                    meanwhile(it->first, laterPath, std::move(picture));
                    lock.lock();
                } else if (Entry* next = NextWaiting(other)) {
                    Decode(lock, *other, *next);
                } else {
                    decoded_.wait(lock, [&] {
                        return entry.state != State::Decoding || (meanwhile && DecodedAfter(batch, entry));
                    });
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

PngPrefetch::Entry* PngPrefetch::FirstDecoded(BatchId& out) {
    for (auto& [id, batch] : batches_) {
        if (batch.ended) {
            continue;
        }
        for (Entry& entry : batch.entries) {
            // Failed and refused files are passed over and stay for Take to report.
            if (entry.state == State::Decoded && entry.decoded.surface) {
                out = id;
                return &entry;
            }
        }
    }
    return nullptr;
}

bool PngPrefetch::HandOnDecoded(std::chrono::microseconds wait, const Meanwhile& meanwhile) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (workers_.empty()) {
        return false;
    }
    BatchId id = 0;
    Entry* found = FirstDecoded(id);
    if (!found) {
        if (!Busy()) {
            return false;
        }
        decoded_.wait_for(lock, wait, [&] { return (found = FirstDecoded(id)) != nullptr; });
        if (!found) {
            // True after a timeout means that asking again may help. If the last file failed to
            // decode, nothing is busy and this is false.
            return Busy();
        }
    }
    found->state = State::Taken;
    Decoded picture = std::move(found->decoded);
    found->decoded = Decoded{};
    const std::string path = found->path;
    lock.unlock();
    meanwhile(id, path, std::move(picture));
    return true;
}

bool PngPrefetch::Busy() const {
    for (const auto& [id, batch] : batches_) {
        if (batch.decoding > 0) {
            return true;
        }
        if (batch.ended) {
            continue;
        }
        // Entries before next are never Waiting, so the search can start there.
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
    // Without workers, files still waiting might never be decoded, and the wait below would not
    // end.
    if (workers_.empty()) {
        return;
    }
    decoded_.wait(lock, [this] { return !Busy(); });
}

}  // namespace sdl
