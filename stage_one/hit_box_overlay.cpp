// The hit boxes drawn as a debug overlay: the character's in pink, the
// collision and extra boxes in blue, each box exactly when UpdateHitBoxes
// has just computed it. Without the debug colours it shows nothing.
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/sprites.h"

namespace {

// When a box is computed, from the state of the object it hangs on.
enum When {
    ON_SCREEN,             // the anchor is COLL_ONSCREEN
    ON_SCREEN_AT_FRAME_0,  // ... and shows frame 0
    ON_SCREEN_OR_DONE,
    DONE_OR_AT_FRAME_0,  // in any state
    VISIBLE,             // COLL_ONSCREEN, COLL_PLAYING or COLL_DONE
    ON_SCREEN_AT_FRAMES_0_TO_4,
    ON_SCREEN_WITH_OBJECT_2_PLACED,
    BACK_ON_SCREEN,  // the anchor is a background object
};

struct OverlayRow {
    bool extra;  // an extra box, else the anchor's own
    int box;
    int anchor;
    When when;
};

// In the order the boxes are computed.
constexpr OverlayRow kRows[] = {
    {false, 0, 0, ON_SCREEN_AT_FRAME_0},
    {true, 0, 1, ON_SCREEN_WITH_OBJECT_2_PLACED},
    {false, 1, 1, ON_SCREEN_OR_DONE},
    {false, 2, 2, ON_SCREEN_AT_FRAME_0},
    {false, 3, 3, ON_SCREEN_OR_DONE},
    {false, 4, 4, DONE_OR_AT_FRAME_0},
    {false, 5, 5, VISIBLE},
    {false, 6, 6, ON_SCREEN},
    {true, 1, 6, ON_SCREEN},
    {true, 2, 6, ON_SCREEN},
    {true, 3, 6, ON_SCREEN},
    {true, 4, 6, ON_SCREEN},
    {false, 7, 7, ON_SCREEN},
    {false, 8, 8, ON_SCREEN},
    {false, 9, 9, ON_SCREEN},
    {true, 5, 20, BACK_ON_SCREEN},
    {false, 10, 10, ON_SCREEN},
    {false, 11, 11, ON_SCREEN_AT_FRAMES_0_TO_4},
    {false, 12, 12, ON_SCREEN},
    {true, 6, 12, ON_SCREEN},
    {false, 13, 13, ON_SCREEN},
    {false, 14, 14, ON_SCREEN},
    {false, 15, 15, ON_SCREEN},
    {false, 18, 18, ON_SCREEN},
    {false, 17, 17, ON_SCREEN},
    {false, 16, 16, ON_SCREEN},
    {false, 19, 19, ON_SCREEN},
    {false, 20, 20, ON_SCREEN},
    {false, 21, 21, ON_SCREEN},
    {false, 22, 22, ON_SCREEN},
    {false, 23, 23, ON_SCREEN},
    {false, 24, 24, ON_SCREEN_AT_FRAME_0},
    {true, 7, 24, ON_SCREEN_AT_FRAME_0},
};

bool Computed(const CStage_One& stage, const OverlayRow& row) {
    if (row.when == BACK_ON_SCREEN) {
        return stage.backObj[row.anchor].state == BACK_ONSCREEN;
    }
    const CollObj& anchor = stage.collObj[row.anchor];
    const bool onScreen = anchor.state == COLL_ONSCREEN;
    switch (row.when) {
        case ON_SCREEN: return onScreen;
        case ON_SCREEN_AT_FRAME_0: return onScreen && anchor.frame == 0;
        case ON_SCREEN_OR_DONE: return onScreen || anchor.state == COLL_DONE;
        case DONE_OR_AT_FRAME_0: return anchor.state == COLL_DONE || anchor.frame == 0;
        case VISIBLE: return onScreen || anchor.state == COLL_PLAYING || anchor.state == COLL_DONE;
        case ON_SCREEN_AT_FRAMES_0_TO_4: return onScreen && anchor.frame >= 0 && anchor.frame <= 4;
        case ON_SCREEN_WITH_OBJECT_2_PLACED: return onScreen && CBag::GetInstance()->objects[2].state == BAG_OBJ_PLACED;
        default: return false;
    }
}

bool FrameUpTo4(const CharObj& anim) { return anim.frame >= 0 && anim.frame <= 4; }

}  // namespace

void CStage_One::DrawHitBoxes() {
    CBag* bag = CBag::GetInstance();
    auto character = [&](int box) { sprites::Area(bag->pinkTex, charHitBox[box]); };
    if (mode == MODE_WALK) {
        character(0);
        character(1);
        character(2);
    } else if (mode == MODE_PATH2) {
        character(0);
    } else if (mode == MODE_WALK_ALT) {
        character(0);
        character(2);
        if (collObj[3].frame == 2) {
            character(1);
        }
    } else if (mode == MODE_PATH9 && FrameUpTo4(charObj[MODE_PATH9])) {
        character(0);
        character(1);
        character(2);
    } else if (mode == MODE_SCENE10 && FrameUpTo4(charObj[MODE_SCENE10])) {
        character(0);
        character(1);
    } else if (mode == MODE_FLY) {
        character(0);
        character(1);
    }

    for (const OverlayRow& row : kRows) {
        if (Computed(*this, row)) {
            sprites::Area(bag->blueTex, row.extra ? extraHitBox[row.box] : collObj[row.box].hitBox);
        }
    }
}
