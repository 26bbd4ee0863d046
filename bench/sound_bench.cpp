// Sound: CSound::OpenOgg of each game sound against a bare ov_read loop that
// decodes the same file into a buffer it grows as it goes.
#include <string>

#include "bare.h"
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

double BareDecode(const std::string& file) {
    const Clock::time_point start = Clock::now();
    Pcm pcm = DecodeOggWhole(file);
    const double seconds = SecondsSince(start);
    benchmark::DoNotOptimize(pcm);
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

const Baseline kOvRead{"OpenOgg/*", "an ov_read loop decoding the same file whole into a buffer grown by doubling"};

const bool kRegistered = [] {
    for (const char* path : kSounds) {
        const std::string name = std::string(path).substr(std::string("Data\\Sound\\").size());
        RegisterPair(("OpenOgg/" + name.substr(0, name.size() - 4)).c_str(), kOvRead,
                     [path](benchmark::State& state) { RunOpenOgg(state, path); });
    }
    return true;
}();

}  // namespace
}  // namespace bench
