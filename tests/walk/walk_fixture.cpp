/*
 * Builds the small inputs a walk test needs and turns scripted keys and clicks into frames. SetUp
 * writes the sound files before a test can call Start, which installs the level files and begins
 * the game. Press and ClickAt then run two frames, one with the input down and one with it up.
 */
#include "walk_fixture.h"

#include "app/winmain.h"
#include "ogg_fixture.h"
#include "support/sound_plays.h"

namespace walktest {

void WalkTest::SetUp() {
    StageTest::SetUp();
    std::filesystem::create_directories("Data/Sound");
    for (const char* name : {"tear", "page", "help"}) {
        soundtest::WriteFile(std::string("Data/Sound/") + name + ".ogg", soundtest::EncodeTone(1, 8000, 800));
    }
}

testing_support::LevelFiles WalkTest::Files() {
    using testing_support::LevelFiles;
    LevelFiles files;
    for (int i = 0; i < kBagObjects; ++i) {
        files.SetValue(LevelFiles::BagObjectData(i), 2, 100);
    }
    // One count per animation in index order. Animations 0, 1 and 2 get 5, 3 and 5 frames.
    constexpr int kCharFrames[kCharCount] = {5, 3, 5, 5, 5, 4, 3, 2, 3, 5, 5, 5, 2, 3, 3, 3, 3};
    for (int i = 0; i < kCharCount; ++i) {
        files.SetValue(LevelFiles::CharData(i), 5, kCharFrames[i]);
    }
    // The pot's frame follows its eight path keys.
    files.SetValue(LevelFiles::CollData(10), 5, 8);
    return files;
}

CStage_One* WalkTest::Start(const testing_support::LevelFiles& files) {
    UseLevelFiles(files);
    // Googletest allows one capture at a time, so it is closed again right after the game has
    // started.
    testing::internal::CaptureStdout();
    CStage_One* game = StartGame();
    testing::internal::GetCapturedStdout();
    return game;
}

void WalkTest::Press(const std::vector<int>& keys) {
    for (int dik : keys) {
        device_->SetKey(dik, true);
    }
    // The frame has to run while the keys are down, or the game would never see them.
    Frame();
    for (int dik : keys) {
        device_->SetKey(dik, false);
    }
    Frame();
}

void WalkTest::PointAt(int x, int y) {
    g_MouseX = x;
    g_MouseY = y;
}

void WalkTest::ClickAt(int x, int y) {
    PointAt(x, y);
    device_->SetLeftButton(true);
    Frame();
    device_->SetLeftButton(false);
    Frame();
}

int WalkTest::PagePlays() const { return testing_support::PlaysOf(audio_, ui()->pageSound); }
int WalkTest::TearPlays() const { return testing_support::PlaysOf(audio_, ui()->tearSound); }

void WalkTest::MakeGameOver() {
    ui()->gameStarted = 1;
    stage()->mode = MODE_HIT;
    CharObj& hit = stage()->charObj[MODE_HIT];
    hit.frame = hit.frameCount - 1;
}

}  // namespace walktest
