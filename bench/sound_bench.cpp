// Sound: CSound::OpenOgg of each game sound against a bare ov_read loop that
// decodes the same file into a buffer it grows as it goes.
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game_world.h"
#include "pair.h"
#include "platform/paths.h"
#include "sound/CSound.h"

namespace bench {
namespace {

const char* const kSounds[] = {
    "Data\\Sound\\tear.ogg",  "Data\\Sound\\page.ogg",    "Data\\Sound\\help.ogg",  "Data\\Sound\\click.ogg",
    "Data\\Sound\\menu.ogg",  "Data\\Sound\\Opening.ogg", "Data\\Sound\\close.ogg",
};

// The whole stream into memory grown by doubling (realloc, which may move
// big blocks without copying them); the decoder's own reads go straight
// into the free tail.
double BareDecode(const std::string& file) {
    const Clock::time_point start = Clock::now();
    std::FILE* f = std::fopen(file.c_str(), "rb");
    OggVorbis_File vf;
    if (!f || ov_open(f, &vf, nullptr, 0) != 0) {
        if (f) {
            std::fclose(f);
        }
        return SecondsSince(start);
    }
    std::size_t capacity = 64 * 1024;
    std::size_t size = 0;
    char* pcm = static_cast<char*>(std::malloc(capacity));
    int bitstream = 0;
    for (;;) {
        if (size == capacity) {
            capacity *= 2;
            pcm = static_cast<char*>(std::realloc(pcm, capacity));
        }
        const long got = ov_read(&vf, pcm + size, static_cast<int>(capacity - size), 0, 2, 1, &bitstream);
        if (got <= 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    ov_clear(&vf);
    const double seconds = SecondsSince(start);
    benchmark::DoNotOptimize(pcm);
    std::free(pcm);
    return seconds;
}

void RunOpenOgg(benchmark::State& state, const char* path) {
    GameWorld world;
    // Keeps the shared output open, as the book's sounds do in the game, so
    // that each open below is only the open.
    CSound keeper;
    keeper.OnCreate(nullptr);
    auto game = [path] {
        CSound sound;
        sound.OnCreate(nullptr);
        const Clock::time_point start = Clock::now();
        sound.OpenOgg(path);
        const double seconds = SecondsSince(start);
        sound.Release();
        return seconds;
    };
    const std::string file = platform::ResolveDataPath(path);
    RunPair(state, game, [&file] { return BareDecode(file); });
    keeper.Release();
}

const bool kRegistered = [] {
    for (const char* path : kSounds) {
        const std::string name = std::string(path).substr(std::string("Data\\Sound\\").size());
        RegisterPair(("OpenOgg/" + name.substr(0, name.size() - 4)).c_str(),
                     [path](benchmark::State& state) { RunOpenOgg(state, path); });
    }
    return true;
}();

}  // namespace
}  // namespace bench
