// PNG files decoded ahead into SDL surfaces by a small pool of worker
// threads, batch after batch in the order begun and each batch in the order
// named, while the game's thread goes on. The game's thread takes each
// surface when it loads that file and makes the texture itself (the renderer
// belongs to it).
//
// Why SDL2_image may decode on other threads here: IMG_Init for PNG has run
// on the game's thread before a batch starts (SdlDevice does it), so the
// entry points of libpng are in place and IMG_LoadPNG_RW's own IMG_Init call
// only reads the flags (storing them back unchanged). Each worker opens its
// own file as its own SDL_RWops, and libpng keeps all decoder state in the
// read struct of that one call. The surface comes from SDL_CreateRGBSurface
// (SDL_malloc, and the pixel-format list behind SDL's own lock); SDL's error
// text is kept per thread. Nothing else is shared. The pool is gone before
// IMG_Quit.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/picture_file.h"

namespace sdl {

class PngPrefetch {
public:
    // The workers start with the first batch.
    explicit PngPrefetch(int workers);
    // Lets the decodes under way finish, frees every surface not taken.
    ~PngPrefetch();
    PngPrefetch(const PngPrefetch&) = delete;
    PngPrefetch& operator=(const PngPrefetch&) = delete;

    using BatchId = std::uint32_t;
    // A file whose header declares a side over maxSide is not decoded: it is
    // refused from its header alone.
    void Begin(BatchId batch, const std::vector<std::string>& paths,
               int maxSide = std::numeric_limits<int>::max());
    // What the batch decoded and no one took is freed; what a worker is on
    // is waited for.
    void End(BatchId batch);
    int OpenBatches();

    // What a worker made of a file: the picture, the failure of a PNG file
    // with SDL's error text for it, the refusal of one too large, or none.
    using Decoded = DecodedPicture;
    // For the first entry of path not yet taken, newest batch first, once
    // decoded (while a worker is on it, the caller decodes files still
    // waiting, then waits). Unsettled when no entry is left for path, when
    // no worker had begun it (the caller is quicker decoding it itself), and
    // when the file cannot be opened or is no PNG: then the caller loads the
    // file as it would without the batch. Either way the caller ends with
    // what IMG_Load would have given it.
    //
    // While a worker is still on path's entry, the pictures that other
    // workers have decoded for the same batch, further on, go to meanwhile
    // (if given) before anything else: the caller makes their textures then
    // instead of later. Each such entry counts as taken.
    using Meanwhile = std::function<void(BatchId batch, const std::string& path, Decoded&& picture)>;
    Decoded Take(const std::string& path, const Meanwhile& meanwhile = {});

    // For a caller that waits for something else: the first picture an open
    // batch has decoded and no one took goes to meanwhile (and counts as
    // taken), waiting up to wait for a worker to finish one when none is
    // there. False when none went and none is left waiting for a worker or
    // being decoded: asking again cannot help.
    bool HandOnDecoded(std::chrono::microseconds wait, const Meanwhile& meanwhile);

    // Returns once no file of any batch waits for a worker or is being
    // decoded (tests).
    void Finish();

    // A sensible number of workers for this machine.
    static int DefaultWorkers();

private:
    enum class State { Waiting, Decoding, Decoded, Taken };
    struct Entry {
        std::string path;
        State state = State::Waiting;
        Decoded decoded;
    };
    struct Batch {
        std::vector<Entry> entries;
        std::size_t next = 0;  // the first entry no worker has looked at
        int decoding = 0;
        int maxSide = 0;
        bool ended = false;
    };
    void Work();
    // Decodes entry of batch with the lock released, then marks it decoded.
    void Decode(std::unique_lock<std::mutex>& lock, Batch& batch, Entry& entry);
    // The next file for a worker, marked Decoding; null when none waits.
    Entry* NextWaiting(Batch*& batch);
    // The first decoded picture of batch after entry not yet taken; null
    // when none is there.
    Entry* DecodedAfter(Batch& batch, const Entry& entry);
    // The first decoded picture of an open batch not yet taken, and its
    // batch; null when none is there.
    Entry* FirstDecoded(BatchId& batch);
    bool Busy() const;
    void StartWorkers();

    int workerCount_;
    std::vector<std::thread> workers_;
    std::map<BatchId, Batch> batches_;  // in the order begun
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable work_;     // a file waits, or the pool stops
    std::condition_variable decoded_;  // a file was decoded
};

}  // namespace sdl
