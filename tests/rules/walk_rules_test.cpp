// Block 6: the walking character (at its data position (75, 450)) against
// what lies on its road, the theft among them.
#include "platform/crt.h"
#include "rules_fixture.h"
#include "stage_one/theft.h"

namespace rules_test {

namespace {

// A character box, and targets against it.
constexpr RECT kBody = {100, 100, 200, 200};
// Overlaps kBody in the square from (150, 150) to (200, 200), so a pair of these two counts as
// touching.
constexpr RECT kOnBody = {150, 150, 250, 250};
// Its left edge, 200, is kBody's right edge: the two share a border but no area. Row 6.12 uses it
// as a hot spot that must not count as touched.
constexpr RECT kBesideBody = {200, 100, 260, 200};

// The walker's box i touching the target.
std::function<void(Scene&)> WalkerTouches(int box, int coll, int state = COLL_ONSCREEN) {
    // The lambda copies box, coll and state, because it runs after this function has returned.
    // Rows either store it as their whole setup or call it at once on their scene and then add to
    // it, as 6.6 does.
    return [=](Scene& s) {
        s.Coll(coll, state, kOnBody, kTargetX, kTargetY);
        s.Box(box, kBody);
    };
}

// The same target against another of the walker's boxes only.
Spoiler OnlyBox(int from, int to) {
    // Emptying the box that the setup used and giving its rectangle to another leaves the target
    // where it was, so the box number is the one thing that differs from the row's own scene.
    return {"only box " + std::to_string(to) + " touching", [=](Scene& s) {
                s.Box(from, RECT{});
                s.Box(to, kBody);
            }};
}

Spoiler ModeIs(int mode) {
    return {"mode " + std::to_string(mode), [=](Scene& s) { s.Mode(mode); }};
}

}  // namespace

// A row holds the rule's number, a tag that tells apart rows of the same number, the scene, the
// values that must change, and the spoilers. A spoiler alters one condition of the scene, so a new
// condition in a rule calls for a new spoiler here.
std::vector<RuleRow> WalkRows() {
    return {
        {"6.1", "",
         [](Scene& s) {
             // Coll 24 gets an empty rectangle on purpose: it has to be on screen at its first
             // frame, but the touch comes from extra rectangle 7 against box 0.
             s.Coll(24, COLL_ONSCREEN, RECT{}, 300, 200);
             s.Box(0, kBody);
             s.Extra(7, kOnBody);
         },
         AllGatesOff() + Changes{{"char[16].x", 651}, {"char[16].y", 232}, {"stage.mode", MODE_FATAL16}, {"stage.gameOverArmed[0]", 1}},
         {{"the tent burning", [](Scene& s) { s.stage().tentBurning = 1; }}, CollFrameIs(24, 1), OnlyBox(0, 1),
          CollIn(24, COLL_PLAYING)}},
        {"6.2", "box1",
         [](Scene& s) {
             // Object 9 was put down in an earlier step. The PlacedThisStep spoiler covers the
             // other case, an object laid down in the step being resolved.
             s.Placed(9, kEarlier, kOnBody);
             s.Box(1, kBody);
         },
         AllGatesOff() + Changes{{"char[15].x", 102}, {"char[15].y", 370}, {"stage.mode", MODE_FATAL15}},
         {PlacedThisStep(9), OnlyBox(1, 2)}},
        {"6.2", "box0",
         [](Scene& s) {
             s.Placed(9, kEarlier, kOnBody);
             // Same scene and same outcome as the row before, with box 0 in place of box 1: a
             // touch by either box is enough.
             s.Box(0, kBody);
         },
         AllGatesOff() + Changes{{"char[15].x", 102}, {"char[15].y", 370}, {"stage.mode", MODE_FATAL15}},
         {ModeIs(MODE_PATH2)}},
        {"6.3", "",
         [](Scene& s) {
             // No box of the walker is set here. The touch is between Coll 24 and object 9, and
             // the expected changes hold no new mode. The edge-to-edge spoiler starts Coll 24 at x
             // = 250, exactly where kOnBody ends.
             s.Coll(24, COLL_ONSCREEN, kBody, 300, 200);
             s.Placed(9, kEarlier, kOnBody);
         },
         GatesOff() + Changes{{"stage.tentBurning", 1}, {"coll[24].state", COLL_PLAYING}},
         {PlacedThisStep(9), CollFrameIs(24, 1), {"the tent burning", [](Scene& s) { s.stage().tentBurning = 1; }},
          CollIn(24, COLL_DONE), CollBoxAt(24, R(250, 150, 300, 250), "edge to edge with object 9")}},
        {"6.4", "",
         [](Scene& s) {
             s.Lying(0, kOnBody);
             s.Box(0, kBody);
         },
         AllGatesOff() + HitFromWalk() + Changes{{"stage.gameOverArmed[0]", 1}},
         {OnlyBox(0, 1), {"the stone in the bag", [](Scene& s) { s.ObjState(0, BAG_OBJ_IN_BAG); }}}},
        {"6.5", "", WalkerTouches(1, 19), AllGatesOff() + HitFromWalk() + Changes{{"stage.gameOverArmed[2]", 1}},
         {CollFrameIs(19, 1), OnlyBox(1, 0), ModeIs(MODE_WALK_ALT), CollIn(19, COLL_WAITING)}},
        {"6.6", "",
         [](Scene& s) {
             WalkerTouches(0, 14)(s);
             // With slot 3 the sole occupied one, the outcome does not hang on the random draw, so
             // the row can name the stolen slot.
             s.Slot(3, 6);
         },
         {{"slot[3].occupied", 0},
          {"stage.stolenSlot", 3},
          {"stage.theftHead", 5},
          {"stage.theftDone", 1},
          {StampKey(STAMP_THEFT), kStep},
          {"stage.headVariant", 5}},
         {OnlyBox(0, 1), CollIn(14, COLL_DONE)}},
        {"6.7", "box1", WalkerTouches(1, 13), AllGatesOff() + HitFromWalk(), {OnlyBox(1, 2), ModeIs(MODE_HIT)}},
        {"6.7", "box0", WalkerTouches(0, 13), AllGatesOff() + HitFromWalk(), {CollIn(13, COLL_PLAYING)}},
        {"6.8", "",
         [](Scene& s) {
             // As in 6.1 the Coll's own rectangle is empty and an extra one, number 6, is what box
             // 2 touches. Back 25 starts absent so that its appearing at (574, -8) shows up as a
             // change.
             s.Coll(12, COLL_ONSCREEN, RECT{}, kTargetX, kTargetY);
             s.Box(2, kBody);
             s.Extra(6, kOnBody);
             s.Back(25, BACK_ABSENT);
         },
         {{StampKey(STAMP_COLL12_TAKEN), kStep},
          {"coll[12].state", COLL_GONE},
          {"back[25].state", BACK_ONSCREEN},
          {"back[25].x", 574},
          {"back[25].y", -8}},
         {OnlyBox(2, 0), CollIn(12, COLL_OFFSCREEN)}},
        {"6.9", "", WalkerTouches(1, 10), AllGatesOff() + HitFromWalk() + Changes{{"stage.gameOverArmed[2]", 1}},
         {OnlyBox(1, 0), CollIn(10, COLL_ABSENT)}},
        {"6.10", "",
         [](Scene& s) {
             s.Back(20, BACK_ONSCREEN);
             s.Box(0, kBody);
             s.Extra(5, kOnBody);
         },
         AllGatesOff() + Changes{{"char[13].x", 109}, {"char[13].y", 431}, {"stage.mode", MODE_FATAL13}},
         {{"object 11 set on its target", [](Scene& s) { s.stage().obj11Set = 1; }},
          {"Back 20 off screen", [](Scene& s) { s.BackState(20, BACK_OFFSCREEN); }}, OnlyBox(0, 1)}},
        // The gates keep their values.
        {"6.11", "", WalkerTouches(0, 7), HitFromWalk(), {OnlyBox(0, 1), CollIn(7, COLL_ABSENT)}},
        {"6.12", "",
         [](Scene& s) {
             // The object's own rectangle is left empty, so the hot spot set next is what box 0
             // can touch.
             s.Placed(7, kEarlier, RECT{});
             s.Hot(7, kOnBody);
             s.Box(0, kBody);
         },
         {{StampKey(STAMP_FLY_START), kStep},
          {"stage.mode", MODE_FLY},
          {"obj[7].state", BAG_OBJ_USED},
          {"char[12].x", 9},
          {"char[12].y", 388}},
         {{"object 7 hit", [](Scene& s) { s.bag().obj7Frame = 1; }},
          {"its hit rectangle touching, not its hot spot", [](Scene& s) {
               // The hot spot now merely borders the box at x = 200 while the hit rectangle
               // overlaps it, which proves that the rule looks at the former.
               s.Hot(7, kBesideBody);
               s.ObjHit(7, kOnBody);
           }},
          PlacedThisStep(7)}},
        {"6.13", "", WalkerTouches(0, 0), GatesOff() + Changes{{"stage.mode", MODE_PATH2}},
         {CollFrameIs(0, 1), {"the leap past its first frame", [](Scene& s) { s.CharFrame(2, 1); }}, OnlyBox(0, 1),
          CollIn(0, COLL_DONE)}},
        {"6.14", "PATH4", WalkerTouches(0, 1), AllGatesOff() + Changes{{"stage.mode", MODE_PATH4}},
         {{"Char 3 past its first frame", [](Scene& s) { s.CharFrame(3, 1); }},
          {"Char 4 past its first frame", [](Scene& s) { s.CharFrame(4, 2); }},
          CollIn(1, COLL_PLAYING)}},
        {"6.14", "PATH3_DONE",
         [](Scene& s) {
             // The same Coll as in the PATH4 row, but already done and with variant 1: the touch
             // then leads to MODE_PATH3 instead of MODE_PATH4.
             WalkerTouches(0, 1, COLL_DONE)(s);
             s.stage().coll1Variant = 1;
         },
         AllGatesOff() + Changes{{"stage.mode", MODE_PATH3}}, {OnlyBox(0, 2)}},
        {"6.15", "", WalkerTouches(0, 2), AllGatesOff() + HitFromWalk() + Changes{{"stage.gameOverArmed[1]", 1}},
         {CollFrameIs(2, 1), OnlyBox(0, 1), CollIn(2, COLL_DONE)}},
        {"6.16", "", WalkerTouches(0, 4),
         GatesOff() + Changes{{"char[11].x", 104}, {"char[11].y", 411}, {"stage.mode", MODE_SCENE11}},
         {CollFrameIs(4, 1), OnlyBox(0, 2), CollIn(4, COLL_DONE)}},
    };
}

// Names within one instantiation must be unique in gtest, so two rows with the same number need
// different tags.
INSTANTIATE_TEST_SUITE_P(Block6, RuleTable, testing::ValuesIn(WalkRows()), RowName);

namespace {

using WalkBlock = RulesTest;

// The guard is read once: 6.1 starts MODE_FATAL16, 6.5 does not test the
// mode again and its hit decides.
TEST_F(WalkBlock, TentAndAcornInOneFrameEndInHitWithBothArms) {
    // Box 0 meets extra rectangle 7, which is the scene of 6.1, and box 1 meets Coll 19, the scene
    // of 6.5. Two separate boxes let both rules find their touch in one Resolve.
    scene().Coll(24, COLL_ONSCREEN, RECT{}, 300, 200);
    scene().Extra(7, kOnBody);
    scene().Box(0, kBody);
    scene().Coll(19, COLL_ONSCREEN, kOnBody);
    scene().Box(1, kBody);
    const Snapshot before = Snap();
    Resolve();
    // The place that 6.1 gave Char 16 stays although the mode it set does not, and both rules'
    // gameOverArmed entries, 0 and 2, are set.
    ExpectChanges(before, AllGatesOff() + HitFromWalk() +
                              Changes{{"char[16].x", 651}, {"char[16].y", 232}, {"stage.gameOverArmed[0]", 1}, {"stage.gameOverArmed[2]", 1}});
}

class TheftRule : public RulesTest {
protected:
    // Puts Coll 14 against box 0, the scene of 6.6, without filling any slot: the tests choose the
    // bag's contents themselves.
    void Thief() {
        scene().Coll(14, COLL_ONSCREEN, kOnBody);
        scene().Box(0, kBody);
    }
};

TEST_F(TheftRule, WithOnlySlot7OccupiedTakesSlot7WhateverTheDraws) {
    for (unsigned seed : {1u, 2u, 7u, 1234u, 99991u}) {
        SCOPED_TRACE(seed);
        // The pass before left theftDone at 1, and a second touch takes nothing more, so the scene
        // has to be reset before another theft can be seen.
        Quiet();
        Thief();
        scene().Slot(7, 9);
        crt::srand(seed);
        const Snapshot before = Snap();
        Resolve();
        // The slot keeps its item: only the mark goes.
        ExpectChanges(before, {{"slot[7].occupied", 0},
                               {"stage.stolenSlot", 7},
                               {"stage.theftHead", 5},
                               {"stage.theftDone", 1},
                               {StampKey(STAMP_THEFT), kStep},
                               {"stage.headVariant", 5}});
    }
}

TEST_F(TheftRule, WithSlots0To9EmptyTakesNothing) {
    Thief();
    // Slots 10 to 14 get items 0 to 4. They lie outside the range that the thief draws from, so a
    // full upper part of the bag must not help him.
    for (int slot = 10; slot < 15; ++slot) {
        scene().Slot(slot, slot - 10);
    }
    const Snapshot before = Snap();
    Resolve();
    // The theft counts as done even with no loot: theftDone and the stamp are set, stolenSlot
    // stays as it was, and the head is 1 instead of 5.
    ExpectChanges(before, {{"stage.theftHead", 1}, {"stage.theftDone", 1}, {StampKey(STAMP_THEFT), kStep}, {"stage.headVariant", 1}});
}

TEST_F(TheftRule, DrawsFromTheGamesGenerator) {
    scene().Slot(2, 4);
    scene().Slot(6, 8);
    crt::srand(4242);
    int expected = -1;
    // Repeats the draw of the rule by hand: numbers modulo 10 until one names an occupied slot.
    // The seed must reach 2 or 6 within kTheftDraws draws, since after that DrawStolenSlot falls
    // back to the lowest occupied slot.
    while (expected != 2 && expected != 6) {
        expected = crt::rand() % 10;
    }
    Thief();
    // Seeding again right before Resolve makes the rule see the same sequence that the loop above
    // consumed.
    crt::srand(4242);
    Resolve();
    EXPECT_EQ(stage()->stolenSlot, expected);
    EXPECT_EQ(bag()->slots[expected].occupied, 0);
    // The other slot of the pair: 8 - 2 = 6 and 8 - 6 = 2.
    EXPECT_EQ(bag()->slots[8 - expected].occupied, 1);
}

TEST_F(TheftRule, TouchingAgainTakesNothingMoreButShowsTheHeadAgain) {
    Thief();
    scene().Slot(1, 3);
    scene().Slot(4, 5);
    Resolve();
    ASSERT_EQ(stage()->theftDone, 1);
    // Either slot may be drawn, so the test remembers which one went instead of fixing it.
    const int taken = stage()->stolenSlot;

    // The walk cycle has put the calm head back since.
    stage()->headVariant = 0;
    // With the step moved on, a theft stamped a second time would carry kStep + 3 and show up as a
    // change.
    ui()->worldStep = kStep + 3;
    Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, {{"stage.headVariant", 5}});
    EXPECT_EQ(bag()->slots[taken].occupied, 0);
    EXPECT_EQ(bag()->slots[taken == 1 ? 4 : 1].occupied, 1);

    // Another head stays.
    stage()->headVariant = 3;
    // The snapshot is taken after setting head 3, so an empty change list means that the touch did
    // not overwrite it. The theft's head replaced head 0 above.
    before = Snap();
    Resolve();
    ExpectChanges(before, {});
}

TEST(StolenSlotDraw, TakesTheFirstDrawOfAnOccupiedSlot) {
    BagSlot slots[kBagSlots] = {};
    slots[4].occupied = 1;
    slots[9].occupied = 1;
    const int draws[] = {13, 20, 7, 109, 4};  // 3, 0, 7, 9 (occupied), 4
    int next = 0;
    EXPECT_EQ(DrawStolenSlot(slots, [&] { return draws[next++]; }), 9);
    // The unused fifth draw, 4, names an occupied slot too; four calls show that drawing stopped
    // at the first hit, 109 % 10 = 9.
    EXPECT_EQ(next, 4);
}

TEST(StolenSlotDraw, AfterTheBoundTakesTheLowestOccupiedSlot) {
    BagSlot slots[kBagSlots] = {};
    slots[5].occupied = 1;
    slots[8].occupied = 1;
    int calls = 0;
    EXPECT_EQ(DrawStolenSlot(slots,
                             [&] {
                                 ++calls;
                                 // Slot 3 is empty, so no draw ever hits and the bound is what
                                 // ends the drawing. Of the occupied slots 5 and 8 the lower one
                                 // is then taken.
                                 return 3;
                             }),
              5);
    EXPECT_EQ(calls, kTheftDraws);
}

TEST(StolenSlotDraw, WithSlots0To9EmptyDrawsNothing) {
    BagSlot slots[kBagSlots] = {};
    slots[10].occupied = 1;
    slots[14].occupied = 1;
    int calls = 0;
    EXPECT_EQ(DrawStolenSlot(slots,
                             [&] {
                                 ++calls;
                                 return 0;
                             }),
              -1);
    // The callback would give 0 for ever; no call at all shows that the empty range is recognised
    // before drawing, not after running into the bound.
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace rules_test
