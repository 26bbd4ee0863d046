// The Esc menu's three buttons, in the order the menu tests and draws them:
// each one's picture (an entry of CStage_One::escMenuTex, the panel being
// entry 0), its place and rectangle in the record, and where it stands while
// the pointer is elsewhere, which is also the place every stage starts with.
#pragma once

#include "stage_one/CStage_One.h"

namespace esc_menu {

enum ButtonKind { RESUME, MAIN, QUIT };

struct Button {
    ButtonKind kind;
    int picture;
    POINT CStage_One::*pos;
    RECT CStage_One::*rect;
    POINT normal;
};

constexpr int kPanelPicture = 0;
constexpr POINT kPanelAt = {106, 85};

constexpr Button kButtons[] = {
    {RESUME, 3, &CStage_One::resumePos, &CStage_One::resumeRect, {306, 280}},
    {MAIN, 2, &CStage_One::mainPos, &CStage_One::mainRect, {306, 340}},
    {QUIT, 1, &CStage_One::quitPos, &CStage_One::quitRect, {306, 400}},
};

}  // namespace esc_menu
