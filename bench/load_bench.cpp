// Loading: each Init that loads pictures against a bare program that loads
// the same PNG files and decodes the same sound files, in parallel
// (bare.h's LoadInParallel), on the same renderer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/stage_manager.h"
#include "bare.h"
#include "book/CCommonUI.h"
#include "game_world.h"
#include "pair.h"
#include "quiet.h"
#include "screens/CStage_Title.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "support/file_opens.h"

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

double BareLoadOf(SDL_Renderer* renderer, const std::vector<std::string>& pictures,
                  const std::vector<std::string>& sounds) {
    const Clock::time_point start = Clock::now();
    BareLoad load = LoadInParallel(renderer, pictures, sounds);
    const double seconds = SecondsSince(start);
    load.Free();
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
    // The first load learns the files (the sounds from the kernel's notes of
    // what was opened) and warms the disk cache.
    testing_support::FileOpens opens("Data", testing_support::FileOpens::Depth::WithSubfolders);
    game();
    const std::vector<std::string> sounds = testing_support::EachEndingIn(opens.Take(), ".ogg");
    SDL_Renderer* renderer = RendererOf(world.device);
    RunPair(state, game, [&] { return BareLoadOf(renderer, files, sounds); });
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["sounds"] = static_cast<double>(sounds.size());
}

const Baseline kParallel{"*Init, *Load",
                         "the same PNG files decoded (IMG_Load) on as many threads as the game's device uses, each "
                         "made a texture as it comes; the same OGG files decoded whole, a thread each, meanwhile"};

const bool kRegistered = [] {
    for (const LoadRow& row : kLoads) {
        RegisterPair(row.name, kParallel, [&row](benchmark::State& state) { RunLoad(state, row); });
    }
    return true;
}();

}  // namespace
}  // namespace bench
