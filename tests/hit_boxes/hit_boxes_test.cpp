// The stage's hit boxes: the character's by mode and frame, one per collision
// object, the extra boxes, the boxes that keep their last value, and the
// order in which the overlay is handed them.
#include <gtest/gtest.h>

#include <vector>

#include "stage_one/hit_boxes.h"
#include "support/rect_assert.h"
#include "support/stage_fixture.h"

namespace {

// No box computed in these tests has this value, so finding it afterwards proves that the update
// did not write the box.
constexpr RECT kKept = {1, 2, 3, 4};  // what every box holds before the update

using testing_support::IsRect;

// IntersectRect returns FALSE for an empty rectangle wherever it lies. The screen here is far
// larger than the real one, so a box of the tests misses it through being empty and not through
// its place.
bool TouchesScreen(const RECT& box) {
    const RECT screen = {-1000, -1000, 2000, 2000};
    RECT out;
    return IntersectRect(&out, &box, &screen) != FALSE;
}

// A new game on the small level files with nothing that sets a box off: the
// character hidden, every collision object gone at frame 1, background 20
// absent, bag object 2 used. Every record a case uses stands at (100, 50);
// collision objects are 30 by 30 frames drawn 60 by 60, the character's
// records 64 by 60 drawn 128 by 120, the head drawn 64 high at (300, 20).
class HitBoxTest : public testing_support::StageTest {
protected:
    // Brings the stage to a state in which UpdateHitBoxes writes no box, so each test turns on
    // just the condition it is about.
    void SetUp() override {
        StageTest::SetUp();
        UseLevelFiles();
        ASSERT_NE(StartGame(), nullptr);
        s = stage();
        s->mode = MODE_HIDDEN;
        // Every mode's record gets the same place and size, so the expected boxes differ only by
        // what the mode and its frame choose.
        for (CharObj& c : s->charObj) {
            c.x = 100;
            c.y = 50;
            c.drawW = 128;
            c.drawH = 120;
            c.frame = 0;
        }
        s->head.x = 300;
        s->head.y = 20;
        s->head.drawH = 64;
        // The frame width of 30 and the drawn width of 60 are kept apart so that a box shows which
        // one it was built from: from x = 100, its right edge is at 130 or at 160.
        for (CollObj& c : s->collObj) {
            c.state = COLL_GONE;
            c.frame = 1;
            c.x = 100;
            c.y = 50;
            c.frameW = 30;
            c.drawW = 60;
            c.drawH = 60;
        }
        s->backObj[20].state = BACK_ABSENT;
        s->backObj[20].x = 100;
        s->backObj[20].y = 50;
        bag()->objects[2].state = BAG_OBJ_USED;
        // Comes last, after the game has started, so whatever the start put in the boxes is
        // overwritten.
        for (RECT& box : s->charHitBox) box = kKept;
        for (CollObj& c : s->collObj) c.hitBox = kKept;
        for (RECT& box : s->extraHitBox) box = kKept;
    }

    // Borrowed from the running game in SetUp and not released here.
    CStage_One* s = nullptr;
};

// want holds all three character boxes: a rectangle where the mode writes one, kKept where it must
// leave the box alone.
struct CharCase {
    const char* name;
    int mode;
    int frame;       // of the mode's own record
    int coll3Frame;
    RECT want[3];
};

class CharBoxTest : public HitBoxTest, public ::testing::WithParamInterface<CharCase> {};

TEST_P(CharBoxTest, TheModeAndItsFrameChooseTheBoxes) {
    const CharCase& c = GetParam();
    s->mode = c.mode;
    // Some modes may have no record of their own, so the index is checked before a frame is set.
    if (c.mode >= 0 && c.mode < kCharCount) {
        s->charObj[c.mode].frame = c.frame;
    }
    // Just the frame is set; the object stays COLL_GONE from SetUp. The mode's box 1 therefore
    // hangs on this frame and not on the object's state.
    s->collObj[3].frame = c.coll3Frame;
    s->UpdateHitBoxes();
    for (int b = 0; b < 3; ++b) {
        EXPECT_TRUE(IsRect(s->charHitBox[b], c.want[b])) << "box " << b;
        // Applies to the boxes expected as E, whose left and right edges are both 100.
        if (c.want[b].right <= c.want[b].left) {
            EXPECT_FALSE(TouchesScreen(s->charHitBox[b])) << "an empty box touches nothing";
        }
    }
}

// Not the same as kKept: an empty box has been written, so it wipes out an old hit area, while a
// kept one still has its former area.
constexpr RECT E = {100, 50, 100, 50};  // empty, at the record's corner

// Path2 takes the whole drawn record: 100 + 128 = 228 and 50 + 120 = 170. Walk trims 10 from each
// side, giving 110 to 218, and takes box 1 from the head: 10 right of and below (300, 20), and 64
// high, so 30 to 94. A frame without boxes, such as Path9's 5 or Scene10's 7, leaves all three as
// they were.
INSTANTIATE_TEST_SUITE_P(
    Modes, CharBoxTest,
    ::testing::Values(
        CharCase{"Walk", MODE_WALK, 0, 0, {{110, 50, 218, 170}, {310, 30, 350, 94}, {210, 50, 220, 170}}},
        CharCase{"Path2", MODE_PATH2, 3, 0, {{100, 50, 228, 170}, kKept, kKept}},
        CharCase{"WalkAltWithColl3AtFrame2",
                 MODE_WALK_ALT, 0, 2, {{204, 80, 240, 174}, {301, 333, 360, 396}, {158, 170, 404, 386}}},
        CharCase{"WalkAltOtherwise", MODE_WALK_ALT, 0, 1, {{204, 80, 240, 174}, kKept, {158, 170, 404, 386}}},
        CharCase{"Path9Frame0", MODE_PATH9, 0, 0, {{206, 124, 232, 236}, {166, 230, 408, 350}, E}},
        CharCase{"Path9Frame1",
                 MODE_PATH9, 1, 0, {{212, 74, 242, 180}, {164, 164, 362, 306}, {352, 126, 396, 232}}},
        CharCase{"Path9Frame2",
                 MODE_PATH9, 2, 0, {{156, 80, 180, 184}, {140, 152, 362, 278}, {306, 92, 352, 158}}},
        CharCase{"Path9Frame3", MODE_PATH9, 3, 0, {{250, 72, 276, 148}, {164, 152, 410, 294}, E}},
        CharCase{"Path9Frame4",
                 MODE_PATH9, 4, 0, {{221, 88, 247, 176}, {186, 182, 402, 274}, {166, 256, 320, 412}}},
        CharCase{"Path9Frame5", MODE_PATH9, 5, 0, {kKept, kKept, kKept}},
        CharCase{"Scene10Frame0", MODE_SCENE10, 0, 0, {{164, 114, 424, 384}, {210, 50, 266, 120}, kKept}},
        CharCase{"Scene10Frame1", MODE_SCENE10, 1, 0, {{262, 106, 318, 198}, {154, 208, 416, 368}, kKept}},
        CharCase{"Scene10Frame2", MODE_SCENE10, 2, 0, {{268, 150, 338, 270}, E, kKept}},
        CharCase{"Scene10Frame3", MODE_SCENE10, 3, 0, {{358, 188, 416, 282}, E, kKept}},
        CharCase{"Scene10Frame4", MODE_SCENE10, 4, 0, {{408, 210, 444, 366}, E, kKept}},
        CharCase{"Scene10Frame7", MODE_SCENE10, 7, 0, {kKept, kKept, kKept}},
        CharCase{"Fly", MODE_FLY, 1, 0, {{210, 50, 242, 138}, {114, 132, 314, 180}, kKept}},
        CharCase{"Hit", MODE_HIT, 0, 0, {kKept, kKept, kKept}},
        CharCase{"Fall", MODE_FALL, 0, 0, {kKept, kKept, kKept}},
        CharCase{"Scene11", MODE_SCENE11, 0, 0, {kKept, kKept, kKept}},
        CharCase{"Hidden", MODE_HIDDEN, 0, 0, {kKept, kKept, kKept}}),
    [](const auto& info) { return std::string(info.param.name); });

// Changing the mode does not clear the boxes, so a box that the new mode does not write goes on
// holding the old mode's area.
TEST_F(HitBoxTest, Scene10LeavesBox2WhereTheModeBeforeLeftIt) {
    s->mode = MODE_WALK;
    s->UpdateHitBoxes();
    const RECT walkBox2 = s->charHitBox[2];
    s->mode = MODE_SCENE10;
    // Moved by 300, so box 0 must follow from 164 to 464. That proves the second update ran, while
    // box 2 stays at Walk's place.
    s->charObj[10].x = 400;
    s->UpdateHitBoxes();
    EXPECT_TRUE(IsRect(s->charHitBox[2], walkBox2));
    EXPECT_TRUE(IsRect(s->charHitBox[0], RECT{464, 114, 724, 384}));
}

// state and frame are both given because some objects depend on one, some on the other, and some
// on the two together.
struct CollCase {
    const char* name;
    int coll;
    int state;
    int frame;
    RECT want;
};

class CollBoxTest : public HitBoxTest, public ::testing::WithParamInterface<CollCase> {};

TEST_P(CollBoxTest, EachCollisionObjectsBoxUnderItsCondition) {
    const CollCase& c = GetParam();
    // The other objects stay gone, so this one's condition is tested by itself.
    s->collObj[c.coll].state = c.state;
    s->collObj[c.coll].frame = c.frame;
    s->UpdateHitBoxes();
    EXPECT_TRUE(IsRect(s->collObj[c.coll].hitBox, c.want));
}

// Most boxes are offsets from (100, 50): object 0 starts 250 lower, at 300, and object 2 starts 30
// lower, at 80. Object 10 is one frame wide, so it ends at 130 and not 160. Object 4 is written at
// frame 0 even off screen, or when done, but not on screen at frame 1. Object 11 grows to the left
// as its frame rises, from 350 to 304, 208 and 138, takes the plain drawn area at frame 4, and
// keeps its box at 5.
INSTANTIATE_TEST_SUITE_P(
    Objects, CollBoxTest,
    ::testing::Values(CollCase{"Coll0AtFrame0", 0, COLL_ONSCREEN, 0, {100, 300, 160, 400}},
                      CollCase{"Coll0AtFrame1", 0, COLL_ONSCREEN, 1, kKept},
                      CollCase{"Coll0OffScreen", 0, COLL_OFFSCREEN, 0, kKept},
                      CollCase{"Coll1OnScreen", 1, COLL_ONSCREEN, 1, {100, 100, 423, 245}},
                      CollCase{"Coll1Done", 1, COLL_DONE, 1, {100, 100, 423, 245}},
                      CollCase{"Coll1Playing", 1, COLL_PLAYING, 1, kKept},
                      CollCase{"Coll2AtFrame0", 2, COLL_ONSCREEN, 0, {100, 80, 160, 140}},
                      CollCase{"Coll3Done", 3, COLL_DONE, 1, {100, 50, 160, 110}},
                      CollCase{"Coll4OffScreenAtFrame0", 4, COLL_OFFSCREEN, 0, {100, 50, 160, 110}},
                      CollCase{"Coll4DoneAtFrame1", 4, COLL_DONE, 1, {100, 50, 160, 110}},
                      CollCase{"Coll4OnScreenAtFrame1", 4, COLL_ONSCREEN, 1, kKept},
                      CollCase{"Coll5Playing", 5, COLL_PLAYING, 1, {142, 98, 198, 194}},
                      CollCase{"Coll5Done", 5, COLL_DONE, 1, {142, 98, 198, 194}},
                      CollCase{"Coll5OffScreen", 5, COLL_OFFSCREEN, 1, kKept},
                      CollCase{"Coll6", 6, COLL_ONSCREEN, 1, {270, 86, 290, 106}},
                      CollCase{"Coll7", 7, COLL_ONSCREEN, 1, {167, 114, 257, 294}},
                      CollCase{"Coll8", 8, COLL_ONSCREEN, 1, {164, 114, 254, 294}},
                      CollCase{"Coll9", 9, COLL_ONSCREEN, 1, {171, 100, 471, 250}},
                      CollCase{"Coll10OneFrameWide", 10, COLL_ONSCREEN, 1, {100, 50, 130, 110}},
                      CollCase{"Coll11Frame0", 11, COLL_ONSCREEN, 0, {350, 50, 446, 110}},
                      CollCase{"Coll11Frame1", 11, COLL_ONSCREEN, 1, {304, 50, 446, 110}},
                      CollCase{"Coll11Frame2", 11, COLL_ONSCREEN, 2, {208, 50, 446, 110}},
                      CollCase{"Coll11Frame3", 11, COLL_ONSCREEN, 3, {138, 50, 448, 110}},
                      CollCase{"Coll11Frame4", 11, COLL_ONSCREEN, 4, {100, 50, 160, 110}},
                      CollCase{"Coll11Frame5", 11, COLL_ONSCREEN, 5, kKept},
                      CollCase{"Coll12", 12, COLL_ONSCREEN, 1, {100, 50, 160, 110}},
                      CollCase{"Coll13", 13, COLL_ONSCREEN, 1, {108, 64, 168, 124}},
                      CollCase{"Coll14", 14, COLL_ONSCREEN, 1, {100, 50, 160, 110}},
                      CollCase{"Coll23", 23, COLL_ONSCREEN, 1, {100, 50, 160, 110}},
                      CollCase{"Coll23Done", 23, COLL_DONE, 1, kKept},
                      CollCase{"Coll24AtFrame0", 24, COLL_ONSCREEN, 0, {156, 166, 546, 384}},
                      CollCase{"Coll24AtFrame1", 24, COLL_ONSCREEN, 1, kKept}),
    [](const auto& info) { return std::string(info.param.name); });

// obj2State matters to box 0; the other cases pass BAG_OBJ_USED, the value SetUp leaves. With
// background 20 as the anchor, frame is not used.
struct ExtraCase {
    const char* name;
    int extra;
    int coll;         // anchor collision object, or -1 for background 20
    int state;        // the anchor's
    int frame;
    int obj2State;
    RECT want;
};

class ExtraBoxTest : public HitBoxTest, public ::testing::WithParamInterface<ExtraCase> {};

TEST_P(ExtraBoxTest, EachExtraBoxFollowsItsAnchor) {
    const ExtraCase& c = GetParam();
    // A negative index must not reach collObj, so it selects the background object instead.
    if (c.coll < 0) {
        s->backObj[20].state = c.state;
    } else {
        s->collObj[c.coll].state = c.state;
        s->collObj[c.coll].frame = c.frame;
    }
    bag()->objects[2].state = c.obj2State;
    s->UpdateHitBoxes();
    EXPECT_TRUE(IsRect(s->extraHitBox[c.extra], c.want));
}

// Each box lies at a fixed offset from its anchor at (100, 50). Boxes 1 to 4 are 20 by 20 areas
// around object 6. Box 5 is 8 by 8 and starts 920 to the right and 27 down, at (1020, 77). Box 6
// is the left 20 of object 12's 60 pixels. Box 0 needs two things at once: object 1 on screen and
// bag object 2 placed.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ExtraBoxTest,
    ::testing::Values(
        ExtraCase{"Extra0WithObject2Placed", 0, 1, COLL_ONSCREEN, 1, BAG_OBJ_PLACED, {351, 255, 427, 315}},
        ExtraCase{"Extra0WithObject2InTheBag", 0, 1, COLL_ONSCREEN, 1, BAG_OBJ_IN_BAG, kKept},
        ExtraCase{"Extra0WithColl1Done", 0, 1, COLL_DONE, 1, BAG_OBJ_PLACED, kKept},
        ExtraCase{"Extra1", 1, 6, COLL_ONSCREEN, 1, BAG_OBJ_USED, {221, 205, 241, 225}},
        ExtraCase{"Extra2", 2, 6, COLL_ONSCREEN, 1, BAG_OBJ_USED, {314, 187, 334, 207}},
        ExtraCase{"Extra3", 3, 6, COLL_ONSCREEN, 1, BAG_OBJ_USED, {201, 324, 221, 344}},
        ExtraCase{"Extra4", 4, 6, COLL_ONSCREEN, 1, BAG_OBJ_USED, {368, 304, 388, 324}},
        ExtraCase{"Extra4WithColl6OffScreen", 4, 6, COLL_OFFSCREEN, 1, BAG_OBJ_USED, kKept},
        ExtraCase{"Extra5", 5, -1, BACK_ONSCREEN, 0, BAG_OBJ_USED, {1020, 77, 1028, 85}},
        ExtraCase{"Extra5WithBack20OffScreen", 5, -1, BACK_OFFSCREEN, 0, BAG_OBJ_USED, kKept},
        ExtraCase{"Extra6", 6, 12, COLL_ONSCREEN, 1, BAG_OBJ_USED, {100, 50, 120, 110}},
        ExtraCase{"Extra7AtFrame0", 7, 24, COLL_ONSCREEN, 0, BAG_OBJ_USED, {380, 150, 390, 450}},
        ExtraCase{"Extra7AtFrame1", 7, 24, COLL_ONSCREEN, 1, BAG_OBJ_USED, kKept}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitBoxTest, Extra0StaysWhereItWasOnceObject2IsPickedUp) {
    s->collObj[1].state = COLL_ONSCREEN;
    bag()->objects[2].state = BAG_OBJ_PLACED;
    s->UpdateHitBoxes();
    const RECT placed = s->extraHitBox[0];
    bag()->objects[2].state = BAG_OBJ_CARRIED;
    // The anchor moves while box 0's second condition no longer holds. Object 1's own box shifts
    // by 20, from 100 to 80, and box 0 stays behind.
    s->collObj[1].x -= 20;
    s->UpdateHitBoxes();
    EXPECT_TRUE(IsRect(s->extraHitBox[0], placed));
    EXPECT_TRUE(IsRect(s->collObj[1].hitBox, RECT{80, 100, 403, 245})) << "collision 1's own box moves on";
}

TEST_F(HitBoxTest, AGoneCollisionObjectKeepsItsLastBox) {
    s->collObj[7].state = COLL_ONSCREEN;
    s->UpdateHitBoxes();
    const RECT last = s->collObj[7].hitBox;
    s->collObj[7].state = COLL_GONE;
    // A box still being updated would now start at 567; the kept one still starts at 167.
    s->collObj[7].x = 500;
    s->UpdateHitBoxes();
    EXPECT_TRUE(IsRect(s->collObj[7].hitBox, last));
}

TEST_F(HitBoxTest, TheOverlayIsHandedTheLiveBoxesInItsOrder) {
    // With collision object 3 at frame 2, this is the mode and frame that give the character all
    // three boxes.
    s->mode = MODE_WALK_ALT;
    s->collObj[3].frame = 2;
    for (CollObj& c : s->collObj) {
        c.state = COLL_ONSCREEN;
        c.frame = 0;
    }
    // Set after the loop, which puts every frame to 0. Objects 0 and 24 need that 0 for their
    // boxes, while the character's box 1 needs 2 here.
    s->collObj[3].frame = 2;
    s->backObj[20].state = BACK_ONSCREEN;
    bag()->objects[2].state = BAG_OBJ_PLACED;

    std::vector<const RECT*> visited;
    std::vector<HitBoxLayer> layers;
    // Addresses are gathered, not values: UpdateHitBoxes is not called in this test, so all boxes
    // still hold kKept and could not be told apart by their contents.
    ForEachLiveHitBox(*s, [&](RECT& box, const RECT&, HitBoxLayer layer) {
        visited.push_back(&box);
        layers.push_back(layer);
    });

    // The character comes first, with box 2 ahead of box 1.
    std::vector<const RECT*> want = {&s->charHitBox[0], &s->charHitBox[2], &s->charHitBox[1]};
    auto coll = [&](int k) { want.push_back(&s->collObj[k].hitBox); };
    auto extra = [&](int k) { want.push_back(&s->extraHitBox[k]); };
    coll(0);
    // Comes before its anchor, object 1, unlike the other extra boxes, which follow theirs: 1 to 4
    // after object 6, 6 after 12 and 7 after 24.
    extra(0);
    for (int k : {1, 2, 3, 4, 5, 6}) coll(k);
    for (int k : {1, 2, 3, 4}) extra(k);
    for (int k : {7, 8, 9}) coll(k);
    extra(5);
    for (int k : {10, 11, 12}) coll(k);
    extra(6);
    // Objects 18, 17 and 16 are visited in falling order, so this list cannot be replaced by a
    // plain count upwards.
    for (int k : {13, 14, 15, 18, 17, 16, 19, 20, 21, 22, 23, 24}) coll(k);
    extra(7);
    EXPECT_EQ(visited, want);
    ASSERT_EQ(layers.size(), want.size());
    for (std::size_t n = 0; n < layers.size(); ++n) {
        // The first three of the 36 boxes are the character's; the 25 collision boxes and 8 extra
        // boxes all belong to the scene.
        EXPECT_EQ(layers[n], n < 3 ? HIT_BOX_CHARACTER : HIT_BOX_SCENE) << n;
    }
}

}  // namespace
