// Start-up: the whole program from WinMain to its first presented frame,
// against a bare SDL program that opens the same kind of window and
// renderer, loads only the files that first frame draws, draws them
// straight into the window and presents; both end with a one-pixel
// read-back.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/winmain.h"
#include "bare.h"
#include "game_world.h"
#include "pair.h"
#include "platform/win32.h"

namespace bench {
namespace {

// WinMain until its first frame is presented; the quit posted then ends
// the loop at once. firstFrame, when given, receives the files drawn.
double GameStartUp(GameWorld& world, std::vector<std::string>* firstFrame) {
    double seconds = -1;
    const Clock::time_point start = Clock::now();
    world.device.onPresent = [&](const std::vector<std::string>& drawn) {
        if (seconds < 0) {
            SyncWithRenderer(RendererOf(world.device));
            seconds = SecondsSince(start);
            if (firstFrame) {
                // Each file once, in the order first drawn.
                for (const std::string& file : drawn) {
                    if (std::find(firstFrame->begin(), firstFrame->end(), file) == firstFrame->end()) {
                        firstFrame->push_back(file);
                    }
                }
            }
            PostQuitMessage(0);
        }
    };
    WinMain(nullptr, nullptr, nullptr, 0);
    world.device.onPresent = nullptr;
    world.Close();
    return seconds;
}

double BareStartUp(const std::vector<std::string>& files) {
    const Clock::time_point start = Clock::now();
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return -1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", 100, 100, 800, 600, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? CreateBareRenderer(window) : nullptr;
    double seconds = -1;
    if (renderer) {
        BareLoad load = LoadOneByOne(renderer, files);
        DrawEachOver(renderer, load.textures);
        SDL_ShowWindow(window);
        SDL_RenderPresent(renderer);
        SyncWithRenderer(renderer);
        seconds = SecondsSince(start);
        load.Free();
        SDL_DestroyRenderer(renderer);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    IMG_Quit();
    SDL_Quit();
    return seconds;
}

// SDL's X11 driver now and then cannot start again right after SDL_Quit
// (plain SDL does the same): a start that found no window is made again,
// its time not counted.
double Retried(const std::function<double()>& run) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        const double seconds = run();
        if (seconds >= 0) {
            return seconds;
        }
        SDL_Delay(100);
    }
    return -1;
}

void RunStartUp(benchmark::State& state) {
    GameWorld world;
    std::vector<std::string> firstFrame;
    if (Retried([&] { return GameStartUp(world, &firstFrame); }) < 0) {
        state.SkipWithError("the game did not present a frame");
        return;
    }
    RunPair(state, [&world] { return Retried([&world] { return GameStartUp(world, nullptr); }); },
            [&firstFrame] { return Retried([&firstFrame] { return BareStartUp(firstFrame); }); });
    state.counters["first_frame_files"] = static_cast<double>(firstFrame.size());
}

const Baseline kBareStart{"StartUpToFirstFrame",
                          "SDL video, the same kind of window and renderer, the first frame's files loaded one after "
                          "the other, drawn straight into the window, presented and read back (1x1)"};

const bool kRegistered = [] {
    RegisterPair("StartUpToFirstFrame", kBareStart, RunStartUp);
    return true;
}();

}  // namespace
}  // namespace bench
