// The book around every screen: its page turn and its drawing, the help panel
// that rolls out of its tab, and the cursor drawn at the pointer.
#include "app/display.h"
#include "app/input.h"
#include "app/interval.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "platform/win32.h"

namespace {

constexpr DWORD kPageTurnInterval = 50;
constexpr DWORD kHelpInterval = 10;
constexpr int kLastHelpStrip = 12;
// The sheet slides from off the page to its open place in steps of 30.
constexpr int kHelpHiddenX = -365;
constexpr int kHelpSlideStep = 30;
constexpr int kHelpPanelY = 23;

void Draw(IDirect3DTexture9* texture, const RECT* src, int x, int y) {
    CDisplay::GetInstance()->DrawSprite(texture, src, x, y, 1.0f, 1.0f, 0.0f, 255);
}

// A click that counts: pointer over rect, a fresh press, our window active.
// Tested in this order and stopped at the first miss, so the button is only
// polled while the pointer is inside.
bool ClickedIn(const RECT& rect) {
    const POINT pointer{g_MouseX, g_MouseY};
    return PtInRect(&rect, pointer) && FreshClick(CStageManager::GetInstance()->hWnd);
}

}  // namespace

void CCommonUI::Update() {
    // Each tick is only tested while its animation runs, so a new turn or a
    // new motion takes its first step at once when the last lies long back.
    if (pageTurnDir == TURN_FORWARD) {
        if (CheckInterval(pageTurnTick, kPageTurnInterval)) {
            if (pageTurnFrame < 3) {
                ++pageTurnFrame;
            } else {
                bookPage = bookPage < 2 ? bookPage + 1 : 0;
                pageTurnFrame = 0;
                pageTurnDir = TURN_NONE;
            }
        }
    } else if (pageTurnDir == TURN_BACK) {
        if (CheckInterval(pageTurnTick, kPageTurnInterval)) {
            if (pageTurnFrame > 1) {
                --pageTurnFrame;
            } else {
                bookPage = bookPage > 0 ? bookPage - 1 : 2;
                pageTurnFrame = 4;
                pageTurnDir = TURN_NONE;
            }
        }
    }

    switch (helpState) {
    case HELP_ROLLING_OUT:
        // Played every call: a sound still playing is not restarted.
        helpSound.PlayOgg(0);
        if (CheckInterval(helpTick, kHelpInterval)) {
            if (helpFrame < kLastHelpStrip) {
                ++helpFrame;
            } else {
                helpState = HELP_SLIDING_IN;
                helpX = kHelpHiddenX;
            }
        }
        break;
    case HELP_SLIDING_IN:
        if (CheckInterval(helpTick, kHelpInterval)) {
            if (helpX < 0) {
                helpX += kHelpSlideStep;
            } else {
                helpState = HELP_OPEN;
            }
        }
        break;
    case HELP_SLIDING_OUT:
        helpSound.PlayOgg(0);
        if (CheckInterval(helpTick, kHelpInterval)) {
            if (helpX > kHelpHiddenX) {
                helpX -= kHelpSlideStep;
            } else {
                helpState = HELP_ROLLING_UP;
            }
        }
        break;
    case HELP_ROLLING_UP:
        if (CheckInterval(helpTick, kHelpInterval)) {
            if (helpFrame > 0) {
                --helpFrame;
            } else {
                helpState = HELP_CLOSED;
            }
        }
        break;
    default:
        break;
    }
}

void CCommonUI::DrawBack() { Draw(backTex, nullptr, 29, 0); }

void CCommonUI::DrawFrame() { Draw(frameTex, nullptr, 0, 0); }

void CCommonUI::DrawPageLeft() { Draw(pageLeftTex[bookPage], nullptr, 0, 0); }

void CCommonUI::DrawPageRight() { Draw(pageRightTex[bookPage], nullptr, 29, 0); }

void CCommonUI::DrawPageTurn() {
    // Frames 0 and 4 are the rest positions on either side of a flip.
    if (pageTurnDir != TURN_NONE && pageTurnFrame >= 1 && pageTurnFrame <= 3) {
        Draw(pageTurnTex[pageTurnFrame - 1], nullptr, 0, 0);
    }
}

void CCommonUI::DrawHelpPanel() {
    switch (helpState) {
    case HELP_SLIDING_IN:
    case HELP_OPEN:
    case HELP_SLIDING_OUT:
        Draw(helpPanelTex, nullptr, helpX, kHelpPanelY);
        break;
    default:
        // Closed, the first strip stays as the tab.
        Draw(helpPanelTex, &helpRollRects[helpFrame], 0, kHelpPanelY);
        break;
    }
}

void CCommonUI::UpdateHelpTab() {
    // Each test uses the rectangle the previous call wrote, so the first call
    // after the panel opens still tests the tab, and the very first tests
    // the empty rectangle.
    if (helpState == HELP_CLOSED) {
        if (ClickedIn(helpTabRect)) {
            helpState = HELP_ROLLING_OUT;
        }
        SetRect(&helpTabRect, 0, 36, 29, 136);
    }
    if (helpState == HELP_OPEN) {
        if (ClickedIn(helpTabRect)) {
            helpState = HELP_SLIDING_OUT;
        }
        SetRect(&helpTabRect, 29, 23, 345, 238);
    }
}

void CCommonUI::DrawCursor() {
    if (autoWalk != 0) {
        return;
    }
    Draw(leftButtonDown == 1 ? cursorFistTex : cursorRockTex, nullptr, g_MouseX, g_MouseY);
}

void CCommonUI::TearSoundOnce() {
    if (tearSoundStarted == 0) {
        tearSound.PlayOgg(0);
        tearSoundStarted = 1;
    }
}

void CCommonUI::StopTearSound() {
    tearSound.StopOgg();
    tearSoundStarted = 0;
}
