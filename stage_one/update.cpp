// The stage's per-frame logic that is not a walk step. A frame goes back to
// the title when asked to, or runs the closing fade into the ending;
// otherwise the book, the bag, the hit boxes and the rules take their turn
// (the Esc menu's buttons instead while it is open). Then the frame tests for
// a game over, sets every object on or off screen and reads the keys
// (keys.cpp); it sways the ambient animation, ends the object chains whose
// object is back in the bag, runs the help tab, and picks the game-over
// pictures, the warning and the step text.
#include "app/input.h"
#include "app/interval.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/back_frames.h"
#include "stage_one/back_sequences.h"
#include "stage_one/esc_menu.h"
#include "stage_one/scroll_gates.h"
#include "stage_one/visible_band.h"
#include "stage_one/walk_step.h"

namespace {

constexpr DWORD kFadeInterval = 200;
constexpr DWORD kAmbientInterval = 500;
constexpr int kFadeSteps = 8;
constexpr int kButtonWidth = 200;
constexpr int kButtonHeight = 50;
constexpr int kHoverOffset = 2;

// One tick of the closing fade: true when it has switched to the ending (the
// stage is gone then).
bool SmokeFadeTick(CStage_One& stage, CCommonUI* ui) {
    if (!CheckInterval(stage.animTick, kFadeInterval)) {
        return false;
    }
    const bool last = stage.fadeStep >= kFadeSteps;
    if (!last) {
        ++stage.fadeStep;
    }
    ui->pageSound.PlayOgg(0);
    if (ui->pageTurnDir == TURN_NONE) {
        ui->pageTurnDir = TURN_FORWARD;
    }
    if (last) {
        CStageManager::GetInstance()->ChangeStage(STAGE_ENDING);
    }
    return last;
}

void ClickEscButton(CStage_One& stage, CCommonUI* ui, esc_menu::ButtonKind kind) {
    switch (kind) {
        case esc_menu::RESUME:
            ui->tearSound.PlayOgg(0);
            ui->escMenuOpen = 0;
            ui->autoWalk = 1;
            scroll_gates::AllGatesOn(*ui);
            break;
        case esc_menu::MAIN:
            stage.returnToTitle = 1;
            break;
        case esc_menu::QUIT:
            PostQuitMessage(0);
            break;
    }
}

// The left button is polled only while the pointer is over a button, so a
// press begun elsewhere and dragged onto one counts as a click on it.
void UpdateEscMenu(CStage_One& stage, CCommonUI* ui) {
    stage.LayoutEscMenu();
    const POINT pointer{g_MouseX, g_MouseY};
    for (const esc_menu::Button& button : esc_menu::kButtons) {
        POINT& pos = stage.*button.pos;
        if (PtInRect(&(stage.*button.rect), pointer)) {
            if (FreshClick(stage.hWnd)) {
                ClickEscButton(stage, ui, button.kind);
            }
            pos = POINT{button.normal.x + kHoverOffset, button.normal.y + kHoverOffset};
        } else {
            pos = button.normal;
        }
    }
}

bool IsGameOver(const CStage_One& stage) {
    const CharObj* anim = stage.charObj;
    const CharObj& fly = anim[MODE_FLY];
    return walk_step::AtLastFrame(anim[MODE_HIT]) || stage.fall7Count == 3 || walk_step::AtLastFrame(anim[MODE_HIT_ALT]) ||
           fly.frame == 1 ||
           (stage.mode == MODE_FLY && (fly.x >= fly.drawW + 800 || fly.y <= -fly.drawH)) ||
           walk_step::AtLastFrame(anim[MODE_FATAL13]) || walk_step::AtLastFrame(anim[MODE_FATAL14]) ||
           walk_step::AtLastFrame(anim[MODE_FATAL15]) || walk_step::AtLastFrame(anim[MODE_FATAL16]);
}

void UpdateGameOver(const CStage_One& stage, CCommonUI* ui) {
    if (ui->gameStarted && IsGameOver(stage)) {
        ui->gameOver = 1;
        ui->autoWalk = 0;
    } else {
        ui->gameOver = 0;
    }
}

// Flips a state between its on-screen and off-screen value by the band.
template <typename State>
void Follow(State& state, int x, int drawW, State off, State on) {
    if (state == off && visible_band::Entered(x, drawW)) {
        state = on;
    } else if (state == on && visible_band::Left(x, drawW)) {
        state = off;
    }
}

void UpdateBackVisibility(CStage_One& stage) {
    constexpr int kCottage = 66;
    for (int i = 0; i < kBackCount; ++i) {
        BackObj& back = stage.backObj[i];
        const bool wasOnScreen = back.state == BACK_ONSCREEN;
        Follow<std::int32_t>(back.state, back.x, back.drawW, BACK_OFFSCREEN, BACK_ONSCREEN);
        Follow<std::int32_t>(back.state, back.x, back.drawW, BACK_ALT_OFFSCREEN, BACK_ALT_ONSCREEN);
        if (i == kCottage && wasOnScreen && back.x < 830 - back.drawW) {
            stage.endingStarted = 1;
        }
    }
}

// The copies have no width of their own: they are drawn with background 11's
// picture, so they take its drawn width for the band like every other object.
void UpdateCopyVisibility(CStage_One& stage) {
    const int drawW = stage.backObj[11].drawW;
    for (int k = 0; k < 4; ++k) {
        Follow<std::int16_t>(stage.back11CopyStates[k], stage.back11CopyX[k], drawW, COPY_OFFSCREEN, COPY_ONSCREEN);
    }
}

void UpdateCollVisibility(CStage_One& stage) {
    for (CollObj& coll : stage.collObj) {
        Follow<std::int32_t>(coll.state, coll.x, coll.drawW, COLL_OFFSCREEN, COLL_ONSCREEN);
        Follow<std::int32_t>(coll.state, coll.x, coll.drawW, COLL_DONE_OFFSCREEN, COLL_DONE);
    }
}

// While auto-walk runs, the songbird in the apple tree and the scarecrow sway.
void UpdateAmbient(CStage_One& stage, const CCommonUI* ui) {
    if (ui->gameOver || !ui->autoWalk || !CheckInterval(stage.animTick, kAmbientInterval)) {
        return;
    }
    if (stage.backObj[13].state == BACK_ONSCREEN) {
        walk_step::CycleUp(stage.back13Frame, back_frames::RunOf(13).frames);
    }
    CollObj& scarecrow = stage.collObj[5];
    if (scarecrow.state == COLL_ONSCREEN && scarecrow.frame < 2) {
        walk_step::CycleUp(scarecrow.frame, 2);
    }
}

// An object placed on the stump (collision object 20) holds the frog's
// sequence until the object is back in the bag.
void EndObjectChains(CStage_One& stage, CCommonUI* ui, const CBag* bag) {
    for (const back_sequences::FrogChain& chain : back_sequences::kFrogChains) {
        std::uint8_t& pending = stage.*chain.pending;
        if (!pending || bag->objects[chain.bagObject].state != BAG_OBJ_IN_BAG) {
            continue;
        }
        pending = 0;
        scroll_gates::AllGatesOn(*ui);
        walk_step::Turn(stage.backObj[91], BACK_ANIMATING, BACK_ONSCREEN);
        walk_step::Turn(stage.collObj[20], COLL_PLAYING, COLL_ONSCREEN);
    }
}

// A picture once shown stays through the game over; every frame without one
// clears all three, so none is left over for the next game over.
void UpdateGameOverPictures(CStage_One& stage, const CCommonUI* ui, const CBag* bag) {
    std::uint8_t* shown = stage.supportShown;
    if (!ui->gameStarted || !ui->gameOver) {
        shown[0] = shown[1] = shown[2] = 0;
        return;
    }
    if (stage.charObj[MODE_HIT].frame != 2) {
        return;
    }
    const CollObj& nest = stage.collObj[2];
    const CollObj& pot = stage.collObj[10];
    const CollObj& acorn = stage.collObj[19];
    if (bag->objects[0].state == BAG_OBJ_ONSCREEN && stage.gameOverArmed[0]) {
        shown[0] = 1;
    }
    if (nest.state == COLL_ONSCREEN && nest.frame == 0 && stage.gameOverArmed[1]) {
        shown[1] = 1;
    }
    if (stage.gameOverArmed[2] &&
        ((pot.state == COLL_ONSCREEN && pot.frame == 5) || (acorn.state == COLL_ONSCREEN && acorn.frame == 0))) {
        shown[2] = 1;
    }
}

void UpdateWarning(CStage_One& stage) {
    const CollObj& magpie = stage.collObj[14];
    stage.supportShown[3] = magpie.state == COLL_ONSCREEN && 550 < magpie.x && magpie.x < 750;
}

}  // namespace

void CStage_One::Update() {
    CCommonUI* ui = CCommonUI::GetInstance();
    CBag* bag = CBag::GetInstance();

    if (returnToTitle) {
        ui->titleMode = TITLE_MENU;
        ui->titlePhase = 0;
        CStageManager::GetInstance()->ChangeStage(STAGE_TITLE);
        return;  // this stage is gone
    }
    if (endingStarted) {
        // Only the book moves while the fade runs, and once more after the
        // switch, which has freed this stage.
        SmokeFadeTick(*this, ui);
        ui->Update();
        return;
    }

    if (ui->escMenuOpen) {
        UpdateEscMenu(*this, ui);
    } else {
        ui->Update();
        bag->UpdateRects();
        UpdateHitBoxes();
        ResolveInteractions();
    }
    UpdateGameOver(*this, ui);
    UpdateBackVisibility(*this);
    UpdateCopyVisibility(*this);
    UpdateCollVisibility(*this);
    if (!ui->tearAnimRunning) {
        HandleKeys();
    }
    if (!ui->escMenuOpen) {
        UpdateAmbient(*this, ui);
        bag->Update();
    }
    EndObjectChains(*this, ui, bag);
    if (!ui->autoWalk) {
        ui->UpdateHelpTab();
    }
    if (ui->helpState != HELP_CLOSED && bag->panelOpen) {
        bag->panelOpen = 0;
    }
    UpdateGameOverPictures(*this, ui, bag);
    UpdateWarning(*this);
    wsprintfA(stepText, "%d", ui->worldStep);
}

// The rectangles stay at the buttons' normal places; only the pictures take
// the hover offset, so a pointer on a button's edge cannot make it flicker.
void CStage_One::LayoutEscMenu() {
    for (const esc_menu::Button& button : esc_menu::kButtons) {
        const POINT at = button.normal;
        this->*button.rect = RECT{at.x, at.y, at.x + kButtonWidth, at.y + kButtonHeight};
    }
}
