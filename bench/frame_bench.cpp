// A frame of the busiest stage screen: the frame of the solved road that
// draws the most pictures, with a page turning and the bag's panel open or
// an object carried. Update and Render through the SDL device, on the
// software renderer and on OpenGL, against the same recorded draw list
// replayed with bare SDL calls (the quads and the step's text) straight into
// the 800x600 window, each side ending with a one-pixel read-back so that
// the renderer's queued work is charged to the side that queued it; and
// Update and Render on the fake device with its records off.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/winmain.h"
#include "bare.h"
#include "game_world.h"
#include "pair.h"
#include "platform/crt.h"
#include "platform/dsound.h"
#include "platform/fake/fake_audio.h"
#include "road.h"
#include "support/game_fixture.h"

namespace bench {
namespace {

// Found on the first call and kept, so that all the frame benchmarks share one search and measure
// the same frame.
const BusiestFrame& Busiest() {
    static const BusiestFrame busiest = FindBusiestFrame();
    return busiest;
}

// The recorded quads drawn as a bare SDL program draws them: its own
// textures of the same files, one SDL_RenderGeometry a quad, straight into
// the window.
class BareReplay {
public:
    // Does all loading and text rendering up front, so that Frame times drawing alone. It must be
    // built while the recorded textures are still live, since FileOf knows no released ones. The
    // quads and texts are not needed afterwards.
    BareReplay(SDL_Renderer* renderer, const std::vector<Quad>& quads, const std::vector<TextDraw>& texts,
               const BenchDevice& device)
        : renderer_(renderer) {
        // Each text rendered once (the device keeps its lines so too), one
        // line at the top left of its box.
        if (TTF_Font* font = TTF_OpenFont(device.FontFile().c_str(), std::max(1, device.fontPixelHeight))) {
            for (const TextDraw& text : texts) {
                // Rendered in white, so that the colour and alpha set in Frame give the line its
                // real colour by multiplication.
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.text.c_str(), {255, 255, 255, 255})) {
                    Line line;
                    line.texture = SDL_CreateTextureFromSurface(renderer, s);
                    line.where = SDL_Rect{text.rect.left, text.rect.top, s->w, s->h};
                    line.clip = SDL_Rect{text.rect.left, text.rect.top, text.rect.right - text.rect.left,
                                         text.rect.bottom - text.rect.top};
                    line.argb = text.argb;
                    SDL_FreeSurface(s);
                    lines_.push_back(line);
                }
            }
            TTF_CloseFont(font);
        }
        for (const Quad& q : quads) {
            const std::string file = device.FileOf(q.texture);
            // Quads whose texture came from no file cannot be rebuilt here, and fully transparent
            // ones would change nothing on screen.
            if (file.empty() || q.alpha == 0) {
                continue;
            }
            auto it = textures_.find(file);
            if (it == textures_.end()) {
                it = textures_.emplace(file, Load(file)).first;
            }
            const Texture& t = it->second;
            if (!t.texture) {
                continue;
            }
            // The corners go top left, top right, bottom right, bottom left, the order in which
            // dst is paired with them. Pixels become fractions of the texture: a src from 64 to
            // 128 in a picture 256 wide gives u = 0.25, 0.5, 0.5, 0.25.
            const float u[4] = {q.src.left / float(t.w), q.src.right / float(t.w), q.src.right / float(t.w),
                                q.src.left / float(t.w)};
            const float v[4] = {q.src.top / float(t.h), q.src.top / float(t.h), q.src.bottom / float(t.h),
                                q.src.bottom / float(t.h)};
            for (int c = 0; c < 4; ++c) {
                vertices_.push_back(SDL_Vertex{{q.dst[c].x, q.dst[c].y}, {255, 255, 255, q.alpha}, {u[c], v[c]}});
            }
            // Pushed only together with four vertices. A skipped quad adds to neither list,
            // otherwise later quads would take the wrong corners.
            drawn_.push_back(t.texture);
        }
    }
    // Must run before the renderer is destroyed; in RunFrame the replay's block ends before the
    // world does. The pointers in drawn_ are borrowed from textures_ and are not destroyed twice.
    ~BareReplay() {
        for (auto& [file, t] : textures_) {
            SDL_DestroyTexture(t.texture);
        }
        for (Line& line : lines_) {
            SDL_DestroyTexture(line.texture);
        }
    }
    BareReplay(const BareReplay&) = delete;
    BareReplay& operator=(const BareReplay&) = delete;

    double Frame() {
        // Two triangles that share the diagonal from corner 0 to corner 2.
        static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
        const Clock::time_point start = Clock::now();
        // Game frames run on the same renderer, so the window is made the target again, whatever
        // they left set.
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        for (std::size_t i = 0; i < drawn_.size(); ++i) {
            SDL_RenderGeometry(renderer_, drawn_[i], &vertices_[i * 4], 4, kQuad, 6);
        }
        for (const Line& line : lines_) {
            SDL_RenderSetClipRect(renderer_, &line.clip);
            // The colour is split from ARGB: 0x80FF4000 gives red 255, green 64, blue 0 and alpha
            // 128.
            SDL_SetTextureColorMod(line.texture, (line.argb >> 16) & 0xFF, (line.argb >> 8) & 0xFF, line.argb & 0xFF);
            SDL_SetTextureAlphaMod(line.texture, (line.argb >> 24) & 0xFF);
            SDL_RenderCopy(renderer_, line.texture, nullptr, &line.where);
            // Lifted after each line, so that the clip does not cut the next game frame on this
            // shared renderer.
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        SDL_RenderPresent(renderer_);
        SyncWithRenderer(renderer_);
        return SecondsSince(start);
    }

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 1, h = 1;
    };
    struct Line {
        SDL_Texture* texture = nullptr;
        SDL_Rect where{}, clip{};
        std::uint32_t argb = 0;
    };
    Texture Load(const std::string& file) {
        Texture t;
        if (SDL_Surface* surface = IMG_Load(file.c_str())) {
            t.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            t.w = surface->w;
            t.h = surface->h;
            SDL_FreeSurface(surface);
            SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        }
        return t;
    }

    SDL_Renderer* renderer_;
    std::map<std::string, Texture> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Texture*> drawn_;
    std::vector<Line> lines_;
};

// Needs no read-back, since the fake device has no renderer that could hold queued work.
double GameFrame() {
    const Clock::time_point start = Clock::now();
    RenderFrame();
    return SecondsSince(start);
}

// Plays the road undrawn up to the busiest frame, sets the scene, records one frame and then times
// the game against the replay of that record. Any failure marks the benchmark as skipped, yet
// still goes through the clean-up at the end.
void RunFrame(benchmark::State& state, const char* renderer, Extra extra) {
    // This first call may play the whole road itself, so it comes before this run's own input and
    // world exist.
    if (Busiest().frame == 0) {
        state.SkipWithError("the solved road could not be played");
        return;
    }
    // SDL reads the hint when a renderer is created, so it has to be set before the game opens its
    // window.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
    RoadInput input;
    GameWorld world;
    testing_support::ResetProcessState();
    world.device.input = &input;
    world.device.drawing = false;
    world.device.watching = false;
    const bool reached = PlayRoad(input, Busiest().frame);
    SDL_RendererInfo info{};
    // SDL takes the hint as a wish and may pick another driver, so the name of the renderer really
    // made is compared; otherwise the figures could stand under the wrong name.
    const bool ours = SDL_GetRendererInfo(RendererOf(world.device), &info) == 0 && info.name &&
                      std::strcmp(info.name, renderer) == 0;
    std::vector<Quad> quads;
    if (!reached || !ours) {
        state.SkipWithError(!reached ? "the road stopped short" : "no such renderer here");
    } else if (!SetScene(input, extra)) {
        state.SkipWithError("nothing in the bag to carry");
    } else {
        world.device.drawing = true;
        // These frames are neither recorded nor timed, so the recorded one is not the first drawn
        // after the undrawn road.
        for (int i = 0; i < 3; ++i) {
            RenderFrame();
        }
        std::vector<TextDraw> texts;
        world.device.record = &quads;
        world.device.recordTexts = &texts;
        RenderFrame();
        // Recording stops after one frame; left on, the timed frames would keep adding to the
        // lists and the game would pay for it. The pointer to texts must also not outlive this
        // block.
        world.device.record = nullptr;
        world.device.recordTexts = nullptr;
        BareReplay bare(RendererOf(world.device), quads, texts, world.device);
        SDL_Renderer* shown = RendererOf(world.device);
        auto game = [shown] {
            const Clock::time_point start = Clock::now();
            RenderFrame();
            // Inside the timed span, just as BareReplay::Frame does it, so that both sides wait
            // for their own drawing.
            SyncWithRenderer(shown);
            return SecondsSince(start);
        };
        RunPair(state, game, [&bare] { return bare.Frame(); });
        // The number of quads the game asked for, including those the replay leaves out.
        state.counters["draws"] = static_cast<double>(quads.size());
        state.counters["texts"] = static_cast<double>(texts.size());
        state.counters["step"] = Busiest().step;
        state.counters["road_draws"] = Busiest().draws;  // as the road drew that frame
    }
    EndRoad();
    // The world is destroyed before input is, and with the pointer cleared its device goes back to
    // SDL's own clock and events for the teardown.
    world.device.input = nullptr;
}

// The same screen on the fake device, nothing recorded: what the game's
// own code costs a frame.
void RunFakeFrame(benchmark::State& state) {
    if (Busiest().frame == 0) {
        state.SkipWithError("the solved road could not be played");
        return;
    }
    RoadInput fake;
    fake::FakeAudio audio;
    // No GameWorld is used here, so the devices are installed by hand, before the reset and the
    // road, and removed by hand at the end.
    platform::SetDevice(&fake);
    platform::SetAudioDevice(&audio);
    testing_support::ResetProcessState();
    if (PlayRoad(fake, Busiest().frame) && SetScene(fake, Extra::PanelOpen)) {
        // Switched off only once the scene stands, so that the timed frames do not pay for the
        // fake device's notes.
        fake.SetRecording(false);
        double seconds = 0;
        for (auto _ : state) {
            seconds += GameFrame();
        }
        // The counter divides the sum by the iterations: 0.02 seconds over 1000 frames shows as 20
        // microseconds.
        state.counters["us_per_frame"] = benchmark::Counter(seconds * 1e6, benchmark::Counter::kAvgIterations);
        state.counters["step"] = Busiest().step;
    } else {
        state.SkipWithError("the road stopped short");
    }
    EndRoad();
    // The exit handlers and the reset run while the fake devices are still installed. The pointers
    // are cleared last, since both devices are locals that end with this function.
    crt::RunAtExit();
    testing_support::ResetProcessState();
    platform::SetAudioDevice(nullptr);
    platform::SetDevice(nullptr);
}

const Baseline kDirect{"Frame*",
                       "the frame's recorded quads (one SDL_RenderGeometry each) and text drawn by bare SDL calls "
                       "straight into the 800x600 window, on the same renderer; both sides end with a 1x1 read-back"};

// Initialising this constant registers the benchmarks before main runs; its value only gives the
// lambda something to return.
const bool kRegistered = [] {
    struct Row {
        const char* name;
        const char* renderer;
        Extra extra;
    };
    // Static because the registered lambdas keep references to the rows and run long after this
    // one has returned.
    static const Row kRows[] = {
        {"FrameSoftwarePanelOpen", "software", Extra::PanelOpen},
        {"FrameSoftwareCarrying", "software", Extra::Carrying},
        {"FrameOpenGLPanelOpen", "opengl", Extra::PanelOpen},
        {"FrameOpenGLCarrying", "opengl", Extra::Carrying},
    };
    for (const Row& row : kRows) {
        RegisterPair(row.name, kDirect,
                     [&row](benchmark::State& state) { RunFrame(state, row.renderer, row.extra); });
    }
    benchmark::RegisterBenchmark("FrameFakeDeviceLogic", RunFakeFrame)
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.5)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    return true;
}();

}  // namespace
}  // namespace bench
