// The stage's side of what touches what: the character's boxes, one per
// collision object, and the extra target boxes. A box is written only while
// its condition holds and otherwise keeps its last value, which the rules
// still test.
#include "stage_one/hit_boxes.h"

#include "stage_one/CBag.h"

namespace {

// What the right edge adds to the anchor's x besides the row's offset.
enum Span {
    FIXED = 0,
    DRAW_W = 1,   // the drawn width
    FRAME_W = 2,  // the undoubled frame width
};

// A box relative to its anchor's top-left corner; the bottom adds the
// anchor's drawn height when high is set.
struct Edges {
    int left, top, right, bottom;
    Span wide;
    bool high;
};

constexpr Edges kWhole = {0, 0, 0, 0, DRAW_W, true};
constexpr Edges kEmpty = {0, 0, 0, 0, FIXED, false};

RECT BoxAt(int x, int y, int drawW, int frameW, int drawH, const Edges& at) {
    const int wide = at.wide == DRAW_W ? drawW : at.wide == FRAME_W ? frameW : 0;
    return RECT{x + at.left, y + at.top, x + at.right + wide, y + at.bottom + (at.high ? drawH : 0)};
}

constexpr int kHead = -1;      // the walk's head record instead of an animation
constexpr int kAnyFrame = -1;

// The character's boxes by mode, in the overlay's order. A row with a frame
// is written only while its record shows that frame; the box of a mode that
// has no row keeps its value.
struct CharRow {
    int mode;
    int box;
    int record;
    int frame;
    bool whileColl3AtFrame2;
    Edges at;
};

constexpr CharRow kCharRows[] = {
    {MODE_WALK, 0, 0, kAnyFrame, false, {10, 0, -10, 0, DRAW_W, true}},
    {MODE_WALK, 1, kHead, kAnyFrame, false, {10, 10, 50, 10, FIXED, true}},
    {MODE_WALK, 2, 0, kAnyFrame, false, {110, 0, 120, 0, FIXED, true}},

    {MODE_PATH2, 0, 2, kAnyFrame, false, kWhole},

    {MODE_WALK_ALT, 0, 5, kAnyFrame, false, {104, 30, 140, 124, FIXED, false}},
    {MODE_WALK_ALT, 2, 5, kAnyFrame, false, {58, 120, 304, 336, FIXED, false}},
    {MODE_WALK_ALT, 1, 5, kAnyFrame, true, {201, 283, 260, 346, FIXED, false}},

    {MODE_PATH9, 0, 9, 0, false, {106, 74, 132, 186, FIXED, false}},
    {MODE_PATH9, 1, 9, 0, false, {66, 180, 308, 300, FIXED, false}},
    {MODE_PATH9, 2, 9, 0, false, kEmpty},
    {MODE_PATH9, 0, 9, 1, false, {112, 24, 142, 130, FIXED, false}},
    {MODE_PATH9, 1, 9, 1, false, {64, 114, 262, 256, FIXED, false}},
    {MODE_PATH9, 2, 9, 1, false, {252, 76, 296, 182, FIXED, false}},
    {MODE_PATH9, 0, 9, 2, false, {56, 30, 80, 134, FIXED, false}},
    {MODE_PATH9, 1, 9, 2, false, {40, 102, 262, 228, FIXED, false}},
    {MODE_PATH9, 2, 9, 2, false, {206, 42, 252, 108, FIXED, false}},
    {MODE_PATH9, 0, 9, 3, false, {150, 22, 176, 98, FIXED, false}},
    {MODE_PATH9, 1, 9, 3, false, {64, 102, 310, 244, FIXED, false}},
    {MODE_PATH9, 2, 9, 3, false, kEmpty},
    {MODE_PATH9, 0, 9, 4, false, {121, 38, 147, 126, FIXED, false}},
    {MODE_PATH9, 1, 9, 4, false, {86, 132, 302, 224, FIXED, false}},
    {MODE_PATH9, 2, 9, 4, false, {66, 206, 220, 362, FIXED, false}},

    // Box 2 is never written here: it keeps what the mode before left.
    {MODE_SCENE10, 0, 10, 0, false, {64, 64, 324, 334, FIXED, false}},
    {MODE_SCENE10, 1, 10, 0, false, {110, 0, 166, 70, FIXED, false}},
    {MODE_SCENE10, 0, 10, 1, false, {162, 56, 218, 148, FIXED, false}},
    {MODE_SCENE10, 1, 10, 1, false, {54, 158, 316, 318, FIXED, false}},
    {MODE_SCENE10, 0, 10, 2, false, {168, 100, 238, 220, FIXED, false}},
    {MODE_SCENE10, 1, 10, 2, false, kEmpty},
    {MODE_SCENE10, 0, 10, 3, false, {258, 138, 316, 232, FIXED, false}},
    {MODE_SCENE10, 1, 10, 3, false, kEmpty},
    {MODE_SCENE10, 0, 10, 4, false, {308, 160, 344, 316, FIXED, false}},
    {MODE_SCENE10, 1, 10, 4, false, kEmpty},

    {MODE_FLY, 0, 12, kAnyFrame, false, {110, 0, 142, 88, FIXED, false}},
    {MODE_FLY, 1, 12, kAnyFrame, false, {14, 82, 214, 130, FIXED, false}},
};

// When a collision or extra box is written, by its anchor's state.
enum SceneWhen {
    ON,                   // COLL_ONSCREEN
    ON_AT_FRAME,          // COLL_ONSCREEN showing the row's frame
    ON_OR_DONE,           // COLL_ONSCREEN or COLL_DONE
    DONE_OR_AT_FRAME,     // COLL_DONE, or showing the row's frame in any state
    SHOWN,                // COLL_ONSCREEN, COLL_PLAYING or COLL_DONE
    ON_WITH_OBJ2_PLACED,  // COLL_ONSCREEN while bag object 2 is placed
    BACK_ON,              // the anchor is a background object, BACK_ONSCREEN
};

constexpr int kOwnBox = -1;  // the anchor's own CollObj::hitBox

struct SceneRow {
    int extra;  // extra box index, or the anchor's own box
    int anchor;
    SceneWhen when;
    int frame;
    Edges at;
};

constexpr SceneRow kSceneRows[] = {
    {kOwnBox, 0, ON_AT_FRAME, 0, {0, 250, 0, 350, DRAW_W, false}},
    {0, 1, ON_WITH_OBJ2_PLACED, kAnyFrame, {251, 205, 327, 265, FIXED, false}},
    {kOwnBox, 1, ON_OR_DONE, kAnyFrame, {0, 50, 323, 195, FIXED, false}},
    {kOwnBox, 2, ON_AT_FRAME, 0, {0, 30, 0, 30, DRAW_W, true}},
    {kOwnBox, 3, ON_OR_DONE, kAnyFrame, kWhole},
    {kOwnBox, 4, DONE_OR_AT_FRAME, 0, kWhole},
    {kOwnBox, 5, SHOWN, kAnyFrame, {42, 48, 98, 144, FIXED, false}},
    {kOwnBox, 6, ON, kAnyFrame, {170, 36, 190, 56, FIXED, false}},
    {1, 6, ON, kAnyFrame, {121, 155, 141, 175, FIXED, false}},
    {2, 6, ON, kAnyFrame, {214, 137, 234, 157, FIXED, false}},
    {3, 6, ON, kAnyFrame, {101, 274, 121, 294, FIXED, false}},
    {4, 6, ON, kAnyFrame, {268, 254, 288, 274, FIXED, false}},
    {kOwnBox, 7, ON, kAnyFrame, {67, 64, 157, 244, FIXED, false}},
    {kOwnBox, 8, ON, kAnyFrame, {64, 64, 154, 244, FIXED, false}},
    {kOwnBox, 9, ON, kAnyFrame, {71, 50, 371, 200, FIXED, false}},
    {5, 20, BACK_ON, kAnyFrame, {920, 27, 928, 35, FIXED, false}},
    // Only as wide as one undoubled frame, though drawn twice as wide.
    {kOwnBox, 10, ON, kAnyFrame, {0, 0, 0, 0, FRAME_W, true}},
    {kOwnBox, 11, ON_AT_FRAME, 0, {250, 0, 346, 0, FIXED, true}},
    {kOwnBox, 11, ON_AT_FRAME, 1, {204, 0, 346, 0, FIXED, true}},
    {kOwnBox, 11, ON_AT_FRAME, 2, {108, 0, 346, 0, FIXED, true}},
    {kOwnBox, 11, ON_AT_FRAME, 3, {38, 0, 348, 0, FIXED, true}},
    {kOwnBox, 11, ON_AT_FRAME, 4, kWhole},
    {kOwnBox, 12, ON, kAnyFrame, kWhole},
    {6, 12, ON, kAnyFrame, {0, 0, 20, 0, FIXED, true}},
    {kOwnBox, 13, ON, kAnyFrame, {8, 14, 68, 74, FIXED, false}},
    {kOwnBox, 14, ON, kAnyFrame, kWhole},
    {kOwnBox, 15, ON, kAnyFrame, kWhole},
    {kOwnBox, 18, ON, kAnyFrame, kWhole},
    {kOwnBox, 17, ON, kAnyFrame, kWhole},
    {kOwnBox, 16, ON, kAnyFrame, kWhole},
    {kOwnBox, 19, ON, kAnyFrame, kWhole},
    {kOwnBox, 20, ON, kAnyFrame, kWhole},
    {kOwnBox, 21, ON, kAnyFrame, kWhole},
    {kOwnBox, 22, ON, kAnyFrame, kWhole},
    {kOwnBox, 23, ON, kAnyFrame, kWhole},
    {kOwnBox, 24, ON_AT_FRAME, 0, {56, 116, 446, 334, FIXED, false}},
    {7, 24, ON_AT_FRAME, 0, {280, 100, 290, 400, FIXED, false}},
};

bool SceneRowHolds(const CStage_One& stage, const SceneRow& row) {
    if (row.when == BACK_ON) {
        return stage.backObj[row.anchor].state == BACK_ONSCREEN;
    }
    const CollObj& c = stage.collObj[row.anchor];
    switch (row.when) {
        case ON:
            return c.state == COLL_ONSCREEN;
        case ON_AT_FRAME:
            return c.state == COLL_ONSCREEN && c.frame == row.frame;
        case ON_OR_DONE:
            return c.state == COLL_ONSCREEN || c.state == COLL_DONE;
        case DONE_OR_AT_FRAME:
            return c.state == COLL_DONE || c.frame == row.frame;
        case SHOWN:
            return c.state == COLL_ONSCREEN || c.state == COLL_PLAYING || c.state == COLL_DONE;
        case ON_WITH_OBJ2_PLACED:
            return c.state == COLL_ONSCREEN && CBag::GetInstance()->objects[2].state == BAG_OBJ_PLACED;
        case BACK_ON:
            break;
    }
    return false;
}

}  // namespace

void ForEachLiveHitBox(CStage_One& stage,
                       const std::function<void(RECT& box, const RECT& now, HitBoxLayer layer)>& visit) {
    for (const CharRow& row : kCharRows) {
        if (row.mode != stage.mode) {
            continue;
        }
        if (row.whileColl3AtFrame2 && stage.collObj[3].frame != 2) {
            continue;
        }
        RECT now;
        if (row.record == kHead) {
            const HeadObj& h = stage.head;
            now = BoxAt(h.x, h.y, h.drawW, h.frameW, h.drawH, row.at);
        } else {
            const CharObj& c = stage.charObj[row.record];
            if (row.frame != kAnyFrame && c.frame != row.frame) {
                continue;
            }
            now = BoxAt(c.x, c.y, c.drawW, c.frameW, c.drawH, row.at);
        }
        visit(stage.charHitBox[row.box], now, HIT_BOX_CHARACTER);
    }

    for (const SceneRow& row : kSceneRows) {
        if (!SceneRowHolds(stage, row)) {
            continue;
        }
        RECT now;
        if (row.when == BACK_ON) {
            const BackObj& b = stage.backObj[row.anchor];
            now = BoxAt(b.x, b.y, b.drawW, b.w, b.drawH, row.at);
        } else {
            const CollObj& c = stage.collObj[row.anchor];
            now = BoxAt(c.x, c.y, c.drawW, c.frameW, c.drawH, row.at);
        }
        RECT& box = row.extra == kOwnBox ? stage.collObj[row.anchor].hitBox : stage.extraHitBox[row.extra];
        visit(box, now, HIT_BOX_SCENE);
    }
}

void CStage_One::UpdateHitBoxes() {
    ForEachLiveHitBox(*this, [](RECT& box, const RECT& now, HitBoxLayer) { box = now; });
}
