/*
 * Starts one asynchronous decode per path and hands each result out once. The constructor launches
 * the decodes and registers the batch in a shared list, which Take searches from newest to oldest
 * and the destructor leaves. That list has no lock, so batches must be made, taken from and
 * destroyed on one thread.
 */
#include "sound/ogg_prefetch.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "platform/device.h"
#include "sound/ogg_decode.h"

namespace {
std::vector<COggPrefetch*>& Batches() {
    static std::vector<COggPrefetch*> batches;
    return batches;
}
}  // namespace

DecodedOgg DecodeOggFile(const char* path) {
    DecodedOgg out;
    OggSource source;
    OggVorbis_File ogg;
    if (!source.Open(path, &ogg, out.failure)) {
        return out;
    }
    if (const vorbis_info* info = ov_info(&ogg, -1)) {
        out.opened = true;
        out.channels = info->channels;
        out.rate = info->rate;
        const DWORD limit = PcmLimit(info->channels);
        out.pcm.Reserve(StreamPcmBytes(&ogg, limit));
        DecodePcmRest(&ogg, out.pcm, limit);
    }
    ov_clear(&ogg);
    return out;
}

DecodedOgg AwaitDecode(std::future<DecodedOgg>& decoding) {
    // The pictures of the same Init decode meanwhile: their textures are
    // made while this waits, not after it.
    while (decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
           platform::MakeTextureAhead()) {
    }
    // Blocks if the loop ended for want of textures to make. It also leaves the future invalid,
    // which marks the entry as taken.
    return decoding.get();
}

COggPrefetch::COggPrefetch(const char* const* paths, int count) {
    for (int i = 0; i < count; ++i) {
        Entry entry;
        entry.path = paths[i];
        try {
            // The thread gets the caller's pointer, not the copy in entry.path, so that string
            // must live until the decode has opened the file.
            entry.decoding = std::async(std::launch::async, DecodeOggFile, paths[i]);
        } catch (const std::system_error&) {
            // no thread: the open decodes it itself
        }
        entries_.push_back(std::move(entry));
    }
    Batches().push_back(this);
}

COggPrefetch::~COggPrefetch() {
    auto& batches = Batches();
    batches.erase(std::remove(batches.begin(), batches.end(), this), batches.end());
    // The futures wait for their threads as they go.
}

bool COggPrefetch::Take(const char* path, DecodedOgg& out) {
    auto& batches = Batches();
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        for (Entry& entry : (*batch)->entries_) {
            // A path listed twice has two entries, so two opens can each take one.
            if (entry.decoding.valid() && entry.path == path) {
                out = AwaitDecode(entry.decoding);
                return true;
            }
        }
    }
    return false;
}

int COggPrefetch::Open() { return static_cast<int>(Batches().size()); }
