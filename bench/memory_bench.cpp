// Memory: the peak resident memory of a whole playthrough of the solved road
// on the real device, against a bare process that holds what the road held
// at its fullest: the pictures alive then, decoded from the same files one
// after the other, as many bytes of sound data, the same font, on a window,
// renderer and audio output of its own of the same kinds, with one frame
// drawn. Each runs in a process of its own, so that no other benchmark's
// memory is in its peak.
#include <SDL.h>
#include <SDL_ttf.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bare.h"
#include "game_world.h"
#include "memory_child.h"
#include "pair.h"
#include "platform/sdl/sdl_audio.h"
#include "road.h"
#include "support/game_fixture.h"

namespace bench {
namespace {

// VmHWM, in bytes.
std::size_t PeakResident() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return static_cast<std::size_t>(std::stoull(line.substr(6))) * 1024;
        }
    }
    return 0;
}

// What the road held when the most was alive at once.
struct Fullest {
    std::vector<std::string> pictures;
    std::size_t pcmBytes = 0;
    std::string font;
    int fontHeight = 0;
};

struct Figures {
    std::size_t before = 0, peak = 0, alive = 0, mostAlive = 0;
    Fullest fullest;
};

// The road played whole on the real device; false when it could not be.
bool MeasureRoad(Figures& out) {
    const std::size_t before = PeakResident();
    RoadInput input;
    GameWorld world;
    testing_support::ResetProcessState();
    world.device.input = &input;
    world.device.watching = false;
    // Every frame is played; one in fifty is drawn, so that the renderer's
    // own memory is in the figure without drawing the whole road. A drawn
    // frame is waited for as a window's own presentation waits: offscreen,
    // OpenGL draws into a buffer that presenting never finishes, and what
    // the window was asked to draw would pile up unrendered.
    input.afterPresent = [&](int frame) {
        if (world.device.drawing) {
            SyncWithRenderer(RendererOf(world.device));
        }
        const std::size_t alive = world.device.LiveTextureBytes() + world.audio.LiveBytes();
        if (alive > out.mostAlive) {
            out.mostAlive = alive;
            out.fullest.pictures = world.device.LiveFiles();
            out.fullest.pcmBytes = world.audio.LiveBytes();
            out.fullest.font = world.device.FontFile();
            out.fullest.fontHeight = world.device.fontPixelHeight;
        }
        world.device.drawing = frame % 50 == 0;
    };
    int actions = 0;
    const bool played = PlayRoad(input, 0, [&](const testing_support::ScriptAction&) {
        ++actions;
        out.peak = PeakResident();
        out.alive = world.device.LiveTextureBytes() + world.audio.LiveBytes();
    });
    world.device.input = nullptr;
    out.before = before;
    return played && actions > 0 && out.alive > 0;
}

void SilentOutput(void*, Uint8* stream, int len) { std::memset(stream, 0, static_cast<std::size_t>(len)); }

// The bare process: holds what the road held at its fullest, draws it once
// and tells its peak; 0 when it could not hold all of it.
std::size_t MeasureBare(const Fullest& fullest) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        return 0;
    }
    std::size_t peak = 0;
    SDL_Window* window = SDL_CreateWindow("bare", 100, 100, 800, 600, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? CreateBareRenderer(window) : nullptr;
    SDL_AudioSpec want{};
    want.freq = sdl::SdlAudio::kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = sdl::SdlAudio::kOutputChannels;
    want.samples = 1024;
    want.callback = SilentOutput;
    const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    TTF_Font* font = nullptr;
    if (!fullest.font.empty() && TTF_Init() == 0) {
        font = TTF_OpenFont(fullest.font.c_str(), std::max(1, fullest.fontHeight));
    }
    if (renderer && audio != 0) {
        SDL_PauseAudioDevice(audio, 0);
        BareLoad load = LoadOneByOne(renderer, fullest.pictures);
        // Sound data as decoding leaves it: written, every page of it.
        std::vector<char> pcm(fullest.pcmBytes, 1);
        DrawEachOver(renderer, load.textures);
        SDL_RenderPresent(renderer);
        SyncWithRenderer(renderer);
        if (load.textures.size() == fullest.pictures.size() && !font == fullest.font.empty()) {
            peak = PeakResident();
        }
        load.Free();
    }
    if (font) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
    if (audio != 0) {
        SDL_CloseAudioDevice(audio);
    }
    if (renderer) {
        SDL_DestroyRenderer(renderer);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return peak;
}

// QM_BENCH_MEMORY_CHILD is "game:<file>" for the road's process, which
// writes what it held at its fullest to the file, or "bare:<file>" for the
// bare process, which holds what the file lists.
constexpr const char* kChildVariable = "QM_BENCH_MEMORY_CHILD";

// The first line a child writes on standard output that starts with key,
// without it and its space; "" when there is none or the child failed.
std::string RunChild(const std::string& role, const std::string& key) {
    const std::string command =
        std::string(kChildVariable) + "='" + role + "' /proc/" + std::to_string(getpid()) + "/exe";
    FILE* child = popen(command.c_str(), "r");
    if (!child) {
        return "";
    }
    std::string found;
    char line[512];
    while (std::fgets(line, sizeof line, child)) {
        const std::string text(line);
        if (found.empty() && text.rfind(key + " ", 0) == 0) {
            found = text.substr(key.size() + 1);
        }
    }
    return pclose(child) == 0 ? found : "";
}

// One item a line.
bool WriteFullest(const std::string& path, const Fullest& f) {
    std::ofstream out(path);
    out << "pcm " << f.pcmBytes << "\nfont " << f.fontHeight << " " << f.font << "\n";
    for (const std::string& picture : f.pictures) {
        out << "picture " << picture << "\n";
    }
    return static_cast<bool>(out);
}

bool ReadFullest(const std::string& path, Fullest& f) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("pcm ", 0) == 0) {
            f.pcmBytes = std::stoull(line.substr(4));
        } else if (line.rfind("font ", 0) == 0) {
            const std::size_t space = line.find(' ', 5);
            f.fontHeight = std::stoi(line.substr(5, space - 5));
            f.font = space == std::string::npos ? "" : line.substr(space + 1);
        } else if (line.rfind("picture ", 0) == 0) {
            f.pictures.push_back(line.substr(8));
        }
    }
    return !f.pictures.empty();
}

void RunMemory(benchmark::State& state) {
    for (auto _ : state) {
    }
    char listPath[] = "/tmp/qm_bench_fullest_XXXXXX";
    const int fd = mkstemp(listPath);
    if (fd < 0) {
        state.SkipWithError("no file for what the road held");
        return;
    }
    close(fd);
    Figures f;
    const std::string game = RunChild(std::string("game:") + listPath, "memory");
    const bool played =
        std::sscanf(game.c_str(), "%zu %zu %zu %zu", &f.before, &f.peak, &f.alive, &f.mostAlive) == 4;
    const bool listed = played && ReadFullest(listPath, f.fullest);
    const std::string bare = listed ? RunChild(std::string("bare:") + listPath, "bare") : "";
    std::remove(listPath);
    if (!listed) {
        state.SkipWithError("the solved road could not be played");
        return;
    }
    std::size_t barePeak = 0;
    if (std::sscanf(bare.c_str(), "%zu", &barePeak) != 1 || barePeak == 0) {
        state.SkipWithError("the bare process could not hold what the road held");
        return;
    }
    const double mib = 1024.0 * 1024.0;
    state.counters["peak_mib"] = f.peak / mib;
    state.counters["bare_peak_mib"] = barePeak / mib;
    state.counters["peak_per_bare"] = static_cast<double>(f.peak) / barePeak;
    state.counters["bare_pictures"] = static_cast<double>(f.fullest.pictures.size());
    state.counters["resident_before_mib"] = f.before / mib;
    state.counters["alive_mib"] = f.alive / mib;
    state.counters["most_alive_mib"] = f.mostAlive / mib;
    state.counters["peak_per_most_alive"] = static_cast<double>(f.peak) / f.mostAlive;
}

}  // namespace

bool MemoryChild() { return std::getenv(kChildVariable) != nullptr; }

int RunMemoryChild() {
    const std::string role = std::getenv(kChildVariable);
    const std::size_t colon = role.find(':');
    const std::string kind = role.substr(0, colon);
    const std::string list = colon == std::string::npos ? "" : role.substr(colon + 1);
    if (kind == "bare") {
        Fullest fullest;
        const std::size_t peak = ReadFullest(list, fullest) ? MeasureBare(fullest) : 0;
        if (peak == 0) {
            return 1;
        }
        std::printf("bare %zu\n", peak);
        return 0;
    }
    Figures f;
    if (kind != "game" || !MeasureRoad(f) || !WriteFullest(list, f.fullest)) {
        return 1;
    }
    std::printf("memory %zu %zu %zu %zu\n", f.before, f.peak, f.alive, f.mostAlive);
    return 0;
}

namespace {

const Baseline kHolder{"MemoryAfterTheSolvedRoad",
                       "a process of its own holding the pictures alive at the road's fullest (decoded one after "
                       "the other), as many bytes of sound data and the same font, one frame drawn"};

const bool kRegistered = [] {
    NameBaseline(kHolder);
    benchmark::RegisterBenchmark("MemoryAfterTheSolvedRoad", RunMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace bench
