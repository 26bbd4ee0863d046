// Loading: each Init that loads pictures against a serial bare decode of the
// same PNG files (IMG_Load and SDL_CreateTextureFromSurface, one after the
// other, on the same renderer).
#include <SDL.h>
#include <SDL_image.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/stage_manager.h"
#include "book/CCommonUI.h"
#include "game_world.h"
#include "pair.h"
#include "quiet.h"
#include "screens/CStage_Title.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"

namespace bench {
namespace {

// One Init as the game runs it: Load does what is measured, Unload undoes
// it (not measured). The files of the bare decode come from the device:
// exactly what Load asked for.
class Loader {
public:
    virtual ~Loader() = default;
    virtual void Load() = 0;
    virtual void Unload() = 0;
};

// A stage's Init, as a stage switch runs it.
template <class Stage>
class StageInit : public Loader {
public:
    void Load() override {
        stage_ = std::make_unique<Stage>();
        stage_->hWnd = CStageManager::GetInstance()->hWnd;
        stage_->Init();
    }
    void Unload() override {
        stage_->Release();
        stage_.reset();
    }

private:
    std::unique_ptr<Stage> stage_;
};

// The book's Load. Its first use loads it once (the first frame's); from
// then on each run loads it again.
class BookLoad : public Loader {
public:
    BookLoad() { CCommonUI::GetInstance()->Release(); }
    void Load() override { CCommonUI::GetInstance()->Load(); }
    void Unload() override { CCommonUI::GetInstance()->Release(); }
};

// The bag's Load. The stage's Init gets the bag first; from then on each
// run loads it again.
class BagLoad : public Loader {
public:
    BagLoad() { CBag::GetInstance()->Release(); }
    void Load() override { CBag::GetInstance()->Load(); }
    void Unload() override { CBag::GetInstance()->Release(); }
};

// The stage's Init and the bag's Load run quietly (quiet.h).
class QuietInit : public Loader {
public:
    explicit QuietInit(std::unique_ptr<Loader> init) : init_(std::move(init)) {}
    void Load() override {
        Quiet quiet;
        init_->Load();
    }
    void Unload() override { init_->Unload(); }

private:
    std::unique_ptr<Loader> init_;
};

template <class T>
std::unique_ptr<Loader> Make() {
    return std::make_unique<T>();
}

template <class T>
std::unique_ptr<Loader> MakeQuiet() {
    return std::make_unique<QuietInit>(Make<T>());
}

struct LoadRow {
    const char* name;
    std::unique_ptr<Loader> (*make)();
};
const LoadRow kLoads[] = {
    {"TitleInit", &Make<StageInit<CStage_Title>>},
    {"BookLoad", &Make<BookLoad>},
    {"StageOneInit", &MakeQuiet<StageInit<CStage_One>>},
    {"BagLoad", &MakeQuiet<BagLoad>},
};

double BareDecode(SDL_Renderer* renderer, const std::vector<std::string>& files) {
    std::vector<SDL_Texture*> textures;
    textures.reserve(files.size());
    const Clock::time_point start = Clock::now();
    for (const std::string& file : files) {
        SDL_Surface* surface = IMG_Load(file.c_str());
        if (surface) {
            textures.push_back(SDL_CreateTextureFromSurface(renderer, surface));
            SDL_FreeSurface(surface);
        }
    }
    const double seconds = SecondsSince(start);
    for (SDL_Texture* texture : textures) {
        SDL_DestroyTexture(texture);
    }
    return seconds;
}

void RunLoad(benchmark::State& state, const LoadRow& row) {
    GameWorld world;
    if (!world.Open()) {
        state.SkipWithError("no window or display");
        return;
    }
    // The book and the bag exist, as they do for every Init but the first
    // title's (which the start-up pair measures) and the first stage's.
    CCommonUI::GetInstance();
    {
        Quiet quiet;
        CBag::GetInstance();
    }
    std::unique_ptr<Loader> loader = row.make();
    std::vector<std::string> files;
    auto game = [&] {
        world.device.loads.clear();
        const Clock::time_point start = Clock::now();
        loader->Load();
        const double seconds = SecondsSince(start);
        files = world.device.loads;
        loader->Unload();
        return seconds;
    };
    game();  // learns the files; the first load also warms the disk cache
    SDL_Renderer* renderer = RendererOf(world.device);
    RunPair(state, game, [&] { return BareDecode(renderer, files); });
    state.counters["files"] = static_cast<double>(files.size());
}

const bool kRegistered = [] {
    for (const LoadRow& row : kLoads) {
        RegisterPair(row.name, [&row](benchmark::State& state) { RunLoad(state, row); });
    }
    return true;
}();

}  // namespace
}  // namespace bench
