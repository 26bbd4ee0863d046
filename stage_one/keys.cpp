// The stage's keys: auto-walk and walking by hand, the bag's panel, the Esc
// menu. Every walk step is taken here, each with the page sound first.
#include "app/input.h"
#include "app/interval.h"
#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/scroll_gates.h"

namespace {

constexpr DWORD kAutoWalkInterval = 200;

// Polls first, and second only when first did not give value, so the second
// key's previous state is not refreshed in a frame where the first counted.
bool EitherGives(int first, int second, int value) {
    InputKeyboard* keyboard = InputKeyboard::GetInstance();
    return keyboard->CheckKey(first) == value || keyboard->CheckKey(second) == value;
}

// While the help panel rolls or slides no step is taken.
bool HelpLetsStepsThrough(const CCommonUI* ui) {
    return ui->helpState == HELP_CLOSED || ui->helpState == HELP_OPEN;
}

void TakeStep(CStage_One& stage, CCommonUI* ui, int direction) {
    ui->pageSound.PlayOgg(0);
    stage.StepWorld(direction);
}

void OpenEscMenu(CCommonUI* ui, CBag* bag) {
    ui->pageTurnDir = TURN_NONE;
    ui->escMenuOpen = 1;
    ui->autoWalk = 0;
    bag->stoneHover = 0;
    bag->ReturnCarried();
    scroll_gates::AllGatesOff(*ui);
}

}  // namespace

void CStage_One::HandleKeys() {
    CCommonUI* ui = CCommonUI::GetInstance();
    CBag* bag = CBag::GetInstance();
    InputKeyboard* keyboard = InputKeyboard::GetInstance();
    auto active = [this] { return WindowActive(hWnd); };
    auto pressed = [&](int first, int second) { return EitherGives(first, second, KEY_DOWN) && active(); };
    auto walkPressed = [&](int first, int second) { return EitherGives(first, second, ui->walkKeyState) && active(); };

    if (ui->escMenuOpen) {
        // Closing the menu, like its resume button, always walks on by itself.
        if (keyboard->CheckKey(DIK_ESCAPE) == KEY_DOWN && active()) {
            ui->pageTurnDir = TURN_NONE;
            ui->escMenuOpen = 0;
            ui->autoWalk = 1;
            scroll_gates::AllGatesOn(*ui);
        }
        return;
    }

    if (ui->autoWalk) {
        // The timer runs on while the help panel moves; only the step waits.
        if (CheckInterval(walkTick, kAutoWalkInterval) && HelpLetsStepsThrough(ui)) {
            TakeStep(*this, ui, STEP_FORWARD);
        }
        if (pressed(DIK_S, DIK_SPACE)) {
            bag->panelOpen = 1;
            ui->autoWalk = 0;
        }
    } else {
        if (!ui->gameOver) {
            if (HelpLetsStepsThrough(ui) && walkPressed(DIK_D, DIK_RIGHT)) {
                TakeStep(*this, ui, STEP_FORWARD);
            }
            if (pressed(DIK_S, DIK_SPACE)) {
                ui->autoWalk = 1;
                if (ui->helpState == HELP_OPEN) {
                    ui->helpState = HELP_SLIDING_OUT;
                }
            }
        }
        // Stepping back also undoes a game over.
        if (ui->worldStep > 0 && HelpLetsStepsThrough(ui) && walkPressed(DIK_A, DIK_LEFT)) {
            TakeStep(*this, ui, STEP_BACK);
        }
        if (ui->worldStep > 0 && !ui->gameOver && ui->helpState == HELP_CLOSED && pressed(DIK_W, DIK_I)) {
            bag->panelOpen = bag->panelOpen ? 0 : 1;
        }
    }

    if (keyboard->CheckKey(DIK_ESCAPE) == KEY_DOWN && active()) {
        OpenEscMenu(ui, bag);
    }
}
