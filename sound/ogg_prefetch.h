// Sound files decoded ahead, each on a thread of its own, while the game's
// thread goes on with the rest of an Init; CSound::OpenOgg then takes the
// decoded PCM instead of decoding the file itself, and makes of it the same
// buffer. A decode touches nothing but its own file and memory, and only
// the game's thread makes or takes batches, so nothing else is shared.
#pragma once

#include <future>
#include <string>
#include <vector>

#include "sound/pcm_blocks.h"

// A file decoded whole, as OpenOgg would: its format, and its PCM up to the
// cap. opened is false when the file is missing, not a regular file or no
// Ogg Vorbis stream, and failure then says which.
struct DecodedOgg {
    bool opened = false;
    std::string failure;
    int channels = 0;
    long rate = 0;
    PcmBlocks pcm;
};

DecodedOgg DecodeOggFile(const char* path);

// The decode's result once it is done; meanwhile the display makes the
// textures of pictures decoded ahead (platform::MakeTextureAhead) for as
// long as it has some to make.
DecodedOgg AwaitDecode(std::future<DecodedOgg>& decoding);

class COggPrefetch {
public:
    COggPrefetch(const char* const* paths, int count);
    // Waits for the decodes under way; drops what no open took.
    ~COggPrefetch();
    COggPrefetch(const COggPrefetch&) = delete;
    COggPrefetch& operator=(const COggPrefetch&) = delete;

    // The decoded file of the newest batch that names path (as OpenOgg is
    // given it) and has not given it away yet, waiting for it if need be.
    // False when there is none: the open decodes the file itself.
    static bool Take(const char* path, DecodedOgg& out);
    // Batches alive now (tests).
    static int Open();

private:
    struct Entry {
        std::string path;
        std::future<DecodedOgg> decoding;  // not valid once taken, or when no thread could start
    };
    std::vector<Entry> entries_;
};
