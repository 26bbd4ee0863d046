/*
 * Puts the title screen on a fake device, steers it with scripted keys, clicks and pointer
 * positions, and reads back what the last frame drew. Pictures are declared by path and size
 * before the stage is initialised, and StartTitle makes the new stage the manager's current one.
 * Press and Click run their own frames, while the pointer helpers just set globals that a later
 * frame can read. Names, Find and Drawn all work on the list that Pics builds from the device's
 * draw calls.
 */
#include "title_fixture.h"

#include <cmath>

#include "app/display.h"
#include "app/input.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "platform/dsound.h"
#include "support/level_files.h"

namespace titletest {

void TitleTest::SetUp() {
    ProgramTest::SetUp();
    // A new game reads the level's and the bag's files.
    testing_support::LevelFiles().Write(dir_);
}

void TitleTest::AddTitleImages() {
    const std::string t = "Data/image/Title/";
    const std::string o = t + "Opening/";
    for (int i = 1; i <= 7; ++i) {
        device_->AddImage(t + "Tovrel_" + std::to_string(i) + ".png", 404, 180);
        device_->AddImage(t + "QuillMoss_" + std::to_string(i) + ".png", 404, 180);
    }
    for (int i = 1; i <= 3; ++i) {
        device_->AddImage(t + "help" + std::to_string(i) + ".png", 800, 600);
        device_->AddImage(o + "Opening_" + std::to_string(i) + ".png", 400, 300);
    }
    for (const char* name : {"School", "Kestrune", "TeamName"}) {
        device_->AddImage(t + name + ".png", 346, 160);
    }
    device_->AddImage(t + "MenuBar.png", 800, 60);
    for (const char* name : {"main_start", "main_help", "main_credits", "main_quit"}) {
        device_->AddImage(t + name + ".png", 200, 50);
    }
    device_->AddImage(t + "credits.png", 800, 600);
    device_->AddImage(o + "Opening_skip.png", 30, 20);
    device_->AddImage(o + "OpeningChar.png", 120, 200);
    device_->AddImage(o + "OpeningHill.png", 200, 300);
    device_->AddImage(o + "OpeningEnd_1.png", 400, 300);
    device_->AddImage(o + "OpeningEnd_2.png", 400, 300);
    for (int i = 1; i <= 42; ++i) {
        device_->AddImage(o + "Openinghand_" + std::to_string(i) + ".png", 240, 185);
    }
}

CStage_Title* TitleTest::StartTitle() {
    CStageManager* manager = CStageManager::GetInstance();
    auto* stage = new CStage_Title();
    // The stage becomes current and gets the manager's window before Init runs. It is a plain new,
    // and nothing here deletes it.
    manager->currentStage = stage;
    stage->hWnd = manager->hWnd;
    stage->Init();
    return stage;
}

CStage_Title* TitleTest::title() const {
    return dynamic_cast<CStage_Title*>(CStageManager::GetInstance()->currentStage);
}

void TitleTest::Press(int dik) {
    device_->SetKey(dik, true);
    Frame();
    // The release has a frame of its own, so a second Press of the same key is a new key-down
    // again.
    device_->SetKey(dik, false);
    Frame();
}

void TitleTest::Click() {
    device_->SetLeftButton(true);
    Frame();
    device_->SetLeftButton(false);
    Frame();
}

void TitleTest::PointAt(int x, int y) {
    g_MouseX = x;
    g_MouseY = y;
}

// 25 is half of the 50-pixel height declared for the main_ pictures.
void TitleTest::PointAtButton(int i) { PointAt(400, CStage_Title::kButtonY[i] + 25); }

void TitleTest::SkipToMenu() {
    device_->SetKey(DIK_ESCAPE, true);
    Frame();
    device_->SetKey(DIK_ESCAPE, false);
    Frame();
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_EQ(Mode(), TITLE_MENU);
    ASSERT_EQ(Phase(), 1);
}

void TitleTest::StartAtMenu() {
    AddTitleImages();
    StartTitle();
    Frame();
    SkipToMenu();
}

void TitleTest::ReturnFromGameInNextFrame() {
    // Mode and phase are set before the switch, so they are already in place when the game stage's
    // update calls ChangeStage.
    ui()->titleMode = TITLE_MENU;
    ui()->titlePhase = 0;
    auto* game = new testing_support::RecordingStage("one", &gameLog_);
    game->onUpdate = [](testing_support::RecordingStage&) {
        CStageManager::GetInstance()->ChangeStage(STAGE_TITLE);
    };
    CStageManager::GetInstance()->currentStage = game;
}

std::vector<Pic> TitleTest::Pics() const {
    std::vector<Pic> out;
    for (const fake::DrawCall& d : device_->LastFrameDraws()) {
        const auto at = d.path.find("/Title/");
        if (at == std::string::npos) {
            continue;
        }
        Pic p;
        const auto slash = d.path.rfind('/');
        // The last 4 characters are the extension: "Data/image/Title/help1.png" has its last slash
        // at 16 and 26 characters, so 26 - 16 - 1 - 4 = 5 are kept, "help1".
        p.name = d.path.substr(slash + 1, d.path.size() - slash - 1 - 4);
        p.x = static_cast<int>(std::lround(d.dst[0].x));
        p.y = static_cast<int>(std::lround(d.dst[0].y));
        // Corners 0 and 2 are opposite each other, so their difference is the drawn size.
        p.w = static_cast<int>(std::lround(d.dst[2].x - d.dst[0].x));
        p.h = static_cast<int>(std::lround(d.dst[2].y - d.dst[0].y));
        p.alpha = d.alpha;
        p.srcRight = d.src.right;
        p.srcBottom = d.src.bottom;
        out.push_back(p);
    }
    return out;
}

std::vector<std::string> TitleTest::Names() const {
    std::vector<std::string> out;
    for (const Pic& p : Pics()) {
        out.push_back(p.name);
    }
    return out;
}

Pic TitleTest::Find(const std::string& name) const {
    for (const Pic& p : Pics()) {
        if (p.name == name) {
            return p;
        }
    }
    ADD_FAILURE() << name << " was not drawn";
    return Pic{};
}

bool TitleTest::Drawn(const std::string& name) const {
    for (const Pic& p : Pics()) {
        if (p.name == name) {
            return true;
        }
    }
    return false;
}

bool TitleTest::QuitPosted() {
    bool quit = false;
    MSG msg{};
    // Empties the whole queue and dispatches the other messages, so a second call reports false
    // unless a new quit was posted.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            quit = true;
        } else {
            DispatchMessageA(&msg);
        }
    }
    return quit;
}

}  // namespace titletest
