// One walk step: the sections in their fixed order, each seeing what the ones
// before it did, then the step's end. A step back runs the same sections
// backwards over what the forward step recorded.
#include <type_traits>

#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/walk_step.h"

namespace {
// The sun sprite's glow cycles over its frame table.
constexpr int kSunFrames = static_cast<int>(std::extent_v<decltype(CBag::sunFrameRects)>);
}  // namespace

// A direction other than the two tested runs nothing. StepEnd comes last because it changes
// worldStep, closes the panel and puts carried objects away, so the sections before it still work
// from the state the step began with.
void CStage_One::StepWorld(int direction) {
    if (direction == STEP_FORWARD) {
        StepCharacter(STEP_FORWARD);
        EventsForwardPreCollision();
        StepCollisions(STEP_FORWARD);
        EventsForwardPostCollision();
        StepBagObjects(STEP_FORWARD);
        StepBackgrounds(STEP_FORWARD);
        StepBack11Copies(STEP_FORWARD);
        EventsForwardTail();
        StepEnd(STEP_FORWARD);
    } else if (direction == STEP_BACK) {
        StepCharacter(STEP_BACK);
        EventsBackPreCollision();
        StepCollisions(STEP_BACK);
        EventsBackPostCollision();
        StepBagObjects(STEP_BACK);
        StepBackgrounds(STEP_BACK);
        StepBack11Copies(STEP_BACK);
        EventsBackTail();
        StepEnd(STEP_BACK);
    }
}

void CStage_One::StepEnd(int direction) {
    CCommonUI* ui = CCommonUI::GetInstance();
    CBag* bag = CBag::GetInstance();
    if (direction == STEP_FORWARD) {
        walk_step::CycleUp(bag->sunFrame, kSunFrames);
        ui->worldStep += 1;
        if (ui->worldStep == 1 && !ui->gameStarted) {
            ui->gameStarted = 1;
        }
        if (ui->pageTurnDir == TURN_NONE) {
            ui->pageTurnDir = TURN_FORWARD;
        }
    } else {
        walk_step::CycleDown(bag->sunFrame, kSunFrames);
        ui->worldStep -= 1;
        if (ui->pageTurnDir == TURN_NONE) {
            ui->pageTurnDir = TURN_BACK;
        }
    }
    bag->ReturnCarried();
    bag->panelOpen = 0;
}

void CStage_One::StepBack11Copies(int direction) {
    // With a dx of 5, a forward step adds -5 to each on-screen or off-screen copy and a step back
    // adds 5; copies in other states keep their x.
    int dx = direction == STEP_FORWARD ? -backObj[11].dx : backObj[11].dx;
    for (int k = 0; k < 4; ++k) {
        if (back11CopyStates[k] == COPY_ONSCREEN || back11CopyStates[k] == COPY_OFFSCREEN) {
            back11CopyX[k] += dx;
        }
    }
}
