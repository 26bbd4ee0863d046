// Block 1: the stone, placed at step 4 and so released at step 5, against
// the scene's targets (with its hot spot, or its hit rectangle where the rule
// says so) and against the character in six modes.
#include "rules_fixture.h"

namespace rules_test {

namespace {

// The box starts at 345, past the hot spot's right edge at 340 but before the hit rectangle's at
// 360. A rule that tests the hot spot must stay quiet here.
Spoiler OnlyHitRect(int coll) { return CollBoxAt(coll, kOnHitOnly, "touching the stone's hit rectangle only"); }
// For the rules that test the hit rectangle, where OnlyHitRect would still be a touch. Both edges
// lie at x = 360, so the overlap has no width.
Spoiler Beside(int coll) { return CollBoxAt(coll, kBeside, "edge to edge with the stone's hit rectangle"); }

// A target hit by the stone's hot spot, standing at the target position.
std::function<void(Scene&)> StoneOn(int coll, int state = COLL_ONSCREEN, int frame = 0) {
    // Captures by value, since the function is stored in a row and runs long after StoneOn has
    // returned. The target's position (600, 200) is independent of its box at (330, 330), which
    // shows whether a rule places things by the one or the other.
    return [=](Scene& s) {
        s.StonePlaced();
        s.Coll(coll, state, kOnHot, kTargetX, kTargetY, frame);
    };
}

}  // namespace

// Rows that share a rule number need different variants, both for FindRow and for the test names.
// The rows with an empty variant also serve as templates for the loop at the end.
std::vector<RuleRow> StoneRows() {
    std::vector<RuleRow> rows = {
        {"1.1", "", StoneOn(21), Coll21Crushed(),
         {OnlyHitRect(21), CollIn(21, COLL_DONE)}},
        {"1.2", "", StoneOn(22), Coll22Crushed(),
         {OnlyHitRect(22), CollIn(22, COLL_PLAYING)}},
        {"1.3", "", StoneOn(23), Coll23Crushed(),
         {OnlyHitRect(23), CollIn(23, COLL_OFFSCREEN)}},
        {"1.4", "",
         [](Scene& s) {
             StoneOn(14)(s);
             // Quiet leaves background objects in BACK_OFFSCREEN, so the absent state has to be
             // set here. Back also moves the object to (0, 0), which makes the expected (609, 204)
             // visible as the rule's own work.
             s.Back(56, BACK_ABSENT);
         },
         Coll14ToBack56(),
         {OnlyHitRect(14), CollIn(14, COLL_ABSENT)}},
        {"1.5", "",
         [](Scene& s) {
             StoneOn(15)(s);
             s.Back(59, BACK_ABSENT);
         },
         Coll15ToBack59(),
         {OnlyHitRect(15), CollIn(15, COLL_GONE)}},
        {"1.6", "",
         [](Scene& s) {
             // Besides showing object 29 at (571, 204), this rule copies the 204 into
             // back29LimitY, which starts at 0.
             StoneOn(13)(s);
             s.Back(29, BACK_ABSENT);
         },
         Coll13ToBack29(),
         {OnlyHitRect(13), CollIn(13, COLL_DONE)}},
        {"1.7", "",
         [](Scene& s) {
             StoneOn(10)(s);
             s.Back(31, BACK_ABSENT);
         },
         Coll10ToBack31(),
         {OnlyHitRect(10), CollIn(10, COLL_PLAYING)}},
        {"1.8", "",
         [](Scene& s) {
             s.StonePlaced();
             // A lying object keeps the step -1 from Quiet. The hit shows only in obj13Frame and
             // the stamp; the object's state must not change.
             s.Lying(13, kOnHot);
         },
         {{"bag.obj13Frame", 1}, {StampKey(STAMP_OBJ13_HIT), kStep}},
         {{"object 13 already hit", [](Scene& s) { s.bag().obj13Frame = 1; }},
          {"touching the stone's hit rectangle only", [](Scene& s) { s.ObjHit(13, kOnHitOnly); }},
          {"object 13 off screen", [](Scene& s) { s.ObjState(13, BAG_OBJ_OFFSCREEN); }}}},
        {"1.9", "",
         [](Scene& s) {
             s.StonePlaced();
             // Same outcome as for the lying object, but now the step counts: kEarlier lets the
             // rule act, and PlacedThisStep turns it into the world step and stops it.
             s.Placed(13, kEarlier, kOnHot);
         },
         {{"bag.obj13Frame", 1}, {StampKey(STAMP_OBJ13_HIT), kStep}},
         {PlacedThisStep(13), {"object 13 already hit", [](Scene& s) { s.bag().obj13Frame = 1; }},
          {"touching the stone's hit rectangle only", [](Scene& s) { s.ObjHit(13, kOnHitOnly); }},
          {"brought back, not placed", [](Scene& s) { s.ObjState(13, BAG_OBJ_RESTORED); }}}},
        {"1.10", "",
         [](Scene& s) {
             s.StonePlaced();
             // This rule tests the hit rectangle, so the box deliberately misses the hot spot. The
             // expected (345, 345) is the box's left and top, not the target position (600, 200).
             s.Coll(11, COLL_ONSCREEN, kOnHitOnly, kTargetX, kTargetY);
             s.Back(26, BACK_ABSENT);
         },
         // Back 26 stands at the corner of collision object 11's box.
         {{"coll[11].state", COLL_GONE},
          {"coll[11].stamp", kStep},
          {"back[26].state", BACK_ONSCREEN},
          {"back[26].x", 345},
          {"back[26].y", 345}},
         {Beside(11), CollIn(11, COLL_DONE)}},
        {"1.11", "",
         [](Scene& s) {
             s.StonePlaced();
             // Same touch as for object 11, but here background object 26 is placed from the
             // target position: 200 - 38 = 162, with x kept at 600.
             s.Coll(12, COLL_ONSCREEN, kOnHitOnly, kTargetX, kTargetY);
             s.Back(26, BACK_ABSENT);
         },
         Coll12ToBack26(),
         {Beside(12), CollIn(12, COLL_ABSENT)}},
        {"1.12", "",
         [](Scene& s) {
             StoneOn(9)(s);
             // Object 12 lies far from the stone at (280, 280), so the rule can depend on its
             // state but not on a touch with it.
             s.Lying(12, R(0, 0, 10, 10));
             s.Back(22, BACK_ABSENT);
             // On screen beforehand, so that hiding it counts as a change. Object 22 appears 24
             // left of and 5 above the target, at (576, 195).
             s.Back(23, BACK_ONSCREEN);
         },
         {{"coll[9].state", COLL_GONE},
          {"obj[12].state", BAG_OBJ_USED},
          {"coll[9].stamp", kStep},
          {"back[22].state", BACK_ONSCREEN},
          {"back[22].x", 576},
          {"back[22].y", 195},
          {"back[23].state", BACK_ABSENT}},
         {OnlyHitRect(9), {"object 12 not on screen", [](Scene& s) { s.ObjState(12, BAG_OBJ_OFFSCREEN); }}}},
        // Back 23 is hidden only from on screen.
        {"1.12", "Back23OffScreen",
         [](Scene& s) {
             StoneOn(9)(s);
             s.Lying(12, R(0, 0, 10, 10));
             s.Back(22, BACK_ABSENT);
             // With no entry for back[23].state in the expected list, the comparison requires it
             // to remain BACK_OFFSCREEN.
             s.Back(23, BACK_OFFSCREEN);
         },
         {{"coll[9].state", COLL_GONE},
          {"obj[12].state", BAG_OBJ_USED},
          {"coll[9].stamp", kStep},
          {"back[22].state", BACK_ONSCREEN},
          {"back[22].x", 576},
          {"back[22].y", 195}},
         {CollIn(9, COLL_PLAYING)}},
        // Back 23 is hidden whether or not Back 22 was shown.
        {"1.12", "Back22Shown",
         [](Scene& s) {
             StoneOn(9)(s);
             s.Lying(12, R(0, 0, 10, 10));
             // BACK_DONE is not a state the rule shows the object from, so both the state and the
             // odd position (1, 2) have to survive.
             s.Back(22, BACK_DONE, 1, 2);
             s.Back(23, BACK_ONSCREEN);
         },
         {{"coll[9].state", COLL_GONE},
          {"obj[12].state", BAG_OBJ_USED},
          {"coll[9].stamp", kStep},
          {"back[23].state", BACK_ABSENT}},
         {CollIn(9, COLL_DONE)}},
        {"1.13", "", StoneOn(7),
         {{"back[11].state", BACK_ONSCREEN},
          {"back[11].x", 674},
          {"back[11].y", 306},
          {"coll[7].state", COLL_GONE},
          {StampKey(STAMP_COLL7_CRUSHED), kStep}},
         {OnlyHitRect(7), CollIn(7, COLL_ABSENT)}},
        {"1.14", "", StoneOn(8),
         {{"back[11].state", BACK_ONSCREEN},
          {"back[11].x", 650},
          {"back[11].y", 306},
          {"coll[8].state", COLL_GONE},
          {StampKey(STAMP_COLL8_CRUSHED), kStep}},
         {OnlyHitRect(8), CollIn(8, COLL_DONE)}},
        {"1.15", "", StoneOn(0), GatesOff() + Changes{{"coll[0].state", COLL_PLAYING}},
         {OnlyHitRect(0), CollFrameIs(0, 1), CollIn(0, COLL_DONE)}},
        {"1.16", "", StoneOn(24), GatesOff() + Changes{{"coll[24].state", COLL_PLAYING}},
         {OnlyHitRect(24), CollFrameIs(24, 1), CollIn(24, COLL_PLAYING),
          {"the tent already burning", [](Scene& s) { s.stage().tentBurning = 1; }}}},
        {"1.17", "",
         [](Scene& s) {
             s.StonePlaced();
             // The hot spot is what counts for object 7, and obj7Frame going from 0 to 1 makes the
             // hit happen once: with the frame already 1 nothing changes.
             s.Lying(7, kOnHot);
         },
         {{"bag.obj7Frame", 1}, {StampKey(STAMP_OBJ7_HIT), kStep}},
         {{"object 7 already hit", [](Scene& s) { s.bag().obj7Frame = 1; }},
          {"touching the stone's hit rectangle only", [](Scene& s) { s.ObjHit(7, kOnHitOnly); }},
          {"object 7 in the bag", [](Scene& s) { s.ObjState(7, BAG_OBJ_IN_BAG); }}}},
        {"1.18", "",
         [](Scene& s) {
             s.StonePlaced();
             // The placed form of the same hit, with the extra condition that object 7 was placed
             // before the current step.
             s.Placed(7, kEarlier, kOnHot);
         },
         {{"bag.obj7Frame", 1}, {StampKey(STAMP_OBJ7_HIT), kStep}},
         {PlacedThisStep(7), {"object 7 already hit", [](Scene& s) { s.bag().obj7Frame = 1; }},
          {"touching the stone's hit rectangle only", [](Scene& s) { s.ObjHit(7, kOnHitOnly); }}}},
        {"1.19", "ONSCREEN", StoneOn(5), Coll5Crushed(),
         {OnlyHitRect(5), CollIn(5, COLL_ABSENT)}},
        {"1.19", "PLAYING", StoneOn(5, COLL_PLAYING), Coll5Crushed(),
         {CollIn(5, COLL_DONE_OFFSCREEN)}},
        {"1.19", "DONE", StoneOn(5, COLL_DONE), Coll5Crushed(),
         {CollIn(5, COLL_GONE)}},
        {"1.20", "",
         [](Scene& s) {
             s.StonePlaced();
             // Another rule on the hit rectangle. The object ends in COLL_ABSENT, unlike the
             // crushed ones that end in COLL_GONE, and no background object appears.
             s.Coll(4, COLL_ONSCREEN, kOnHitOnly, kTargetX, kTargetY);
         },
         {{"coll[4].state", COLL_ABSENT}, {"coll[4].stamp", kStep}},
         {Beside(4), CollIn(4, COLL_DONE)}},
        {"1.21", "ONSCREEN", StoneOn(1),
         {{StampKey(STAMP_COLL1_CRUSHED), kStep},
          {"coll[1].state", COLL_GONE},
          {"back[2].state", BACK_ONSCREEN},
          {"back[2].x", 600},
          {"back[2].y", 200}},
         {OnlyHitRect(1), CollIn(1, COLL_ABSENT)}},
        {"1.21", "PLAYING", StoneOn(1, COLL_PLAYING),
         {{StampKey(STAMP_COLL1_CRUSHED), kStep},
          {"coll[1].state", COLL_GONE},
          {"back[2].state", BACK_ONSCREEN},
          {"back[2].x", 600},
          {"back[2].y", 200}},
         {CollIn(1, COLL_DONE_OFFSCREEN)}},
        {"1.21", "DONE", StoneOn(1, COLL_DONE),
         {{StampKey(STAMP_COLL1_CRUSHED), kStep},
          {"coll[1].state", COLL_GONE},
          {"back[2].state", BACK_ONSCREEN},
          {"back[2].x", 600},
          {"back[2].y", 200}},
         {CollIn(1, COLL_GONE)}},
        {"1.22", "", StoneOn(2), {{StampKey(STAMP_COLL2_HIT), kStep}, {"coll[2].frame", 1}},
         {OnlyHitRect(2), CollFrameIs(2, 1), CollIn(2, COLL_DONE)}},
        {"1.23", "box1",
         [](Scene& s) {
             s.StonePlaced();
             // Mode and walker position come from Quiet: MODE_WALK at (75, 450). Boxes 0 and 1
             // count in this mode, box 2 does not.
             s.Box(1, kOnHitOnly);
         },
         AllGatesOff() + HitFromWalk(),
         {{"box 1 beside the stone", [](Scene& s) { s.Box(1, kBeside); }},
          {"only box 2 touching", [](Scene& s) {
               // Box 1 has to be emptied first, since it would still touch the stone and fire the
               // rule.
               s.Box(1, RECT{});
               s.Box(2, kOnHitOnly);
           }}}},
        {"1.23", "box0",
         [](Scene& s) {
             s.StonePlaced();
             s.Box(0, kOnHitOnly);
         },
         AllGatesOff() + HitFromWalk(), {{"mode MODE_FALL", [](Scene& s) { s.Mode(MODE_FALL); }}}},
        {"1.24", "",
         [](Scene& s) {
             s.StonePlaced();
             s.Mode(MODE_PATH2);
             // The fall starts at an offset from Char 2: (200 - 6, 300 - 16) gives (194, 284). In
             // this mode box 0 counts and box 1 does not.
             s.CharAt(2, 200, 300);
             s.Box(0, kOnHitOnly);
         },
         AllGatesOff() + Changes{{"char[6].x", 194},
                                  {"char[6].y", 284},
                                  {"stage.mode", MODE_FALL},
                                  {StampKey(STAMP_FALL_START), kStep}},
         {{"only box 1 touching", [](Scene& s) {
              s.Box(0, RECT{});
              s.Box(1, kOnHitOnly);
          }},
          {"mode MODE_FALL", [](Scene& s) { s.Mode(MODE_FALL); }}}},
        {"1.25", "",
         [](Scene& s) {
             s.StonePlaced();
             s.Mode(MODE_WALK_ALT);
             // Char 8 takes over at (200 - 8, 300 + 37) = (192, 337). Boxes 0 and 2 count here and
             // box 1 does not, the reverse of the walk for those last two.
             s.CharAt(5, 200, 300);
             s.Box(2, kOnHitOnly);
         },
         AllGatesOff() + Changes{{"char[8].x", 192}, {"char[8].y", 337}, {"stage.mode", MODE_HIT_ALT}},
         {{"only box 1 touching", [](Scene& s) {
              s.Box(2, RECT{});
              s.Box(1, kOnHitOnly);
          }}}},
        {"1.26", "",
         [](Scene& s) {
             s.StonePlaced();
             s.Mode(MODE_PATH9);
             s.CharAt(9, 200, 300);
             // The landing point depends on the frame; frame 2 gives (200 - 24, 300) = (176, 300).
             // StoneOnTheLeap goes through the other frames.
             s.CharFrame(9, 2);
             s.Box(1, kOnHitOnly);
         },
         AllGatesOff() + Changes{{"char[8].x", 176}, {"char[8].y", 300}, {"stage.mode", MODE_HIT_ALT}},
         {{"box 1 beside the stone", [](Scene& s) { s.Box(1, kBeside); }}}},
        {"1.27", "",
         [](Scene& s) {
             s.StonePlaced();
             s.Mode(MODE_SCENE10);
             s.CharAt(10, 200, 300);
             // At frame 3 Char 1 takes over at (200 + 234, 300 + 134) = (434, 434), and background
             // object 3 appears at (206, 472). StoneOnTheDismount covers the other frames.
             s.CharFrame(10, 3);
             s.Back(3, BACK_ABSENT);
             s.Box(2, kOnHitOnly);
         },
         AllGatesOff() + Changes{{"char[1].x", 434},
                                  {"char[1].y", 434},
                                  {"stage.mode", MODE_HIT},
                                  {"back[3].state", BACK_ONSCREEN},
                                  {"back[3].x", 206},
                                  {"back[3].y", 472}},
         {{"box 2 beside the stone", [](Scene& s) { s.Box(2, kBeside); }}}},
        {"1.28", "",
         [](Scene& s) {
             s.StonePlaced();
             // The mode stays MODE_FLY, so only the frame of Char 12 records the hit. It starts at
             // 0, and once it is 1 the rule no longer fires.
             s.Mode(MODE_FLY);
             s.Box(0, kOnHitOnly);
         },
         AllGatesOff() + Changes{{StampKey(STAMP_FLY_HIT), kStep}, {"char[12].frame", 1}},
         {{"the flier already hit", [](Scene& s) { s.CharFrame(12, 1); }},
          {"only box 2 touching", [](Scene& s) {
               s.Box(0, RECT{});
               s.Box(2, kOnHitOnly);
           }}}},
    };
    // Each other box of the rules that name several, alone against the
    // stone.
    struct OtherBox {
        const char* rule;
        int box;
    };
    // Adds the boxes that the rows above leave out. Together they cover boxes 0 and 2 for 1.25,
    // all three for 1.26 and 1.27, and boxes 0 and 1 for 1.28.
    for (const OtherBox& other : {OtherBox{"1.25", 0}, OtherBox{"1.26", 0}, OtherBox{"1.26", 2}, OtherBox{"1.27", 0},
                                  OtherBox{"1.27", 1}, OtherBox{"1.28", 1}}) {
        // Has to be a copy: push_back below may move the rows, and the template itself must stay
        // unchanged for the next box of the same rule.
        RuleRow row = FindRow(rows, other.rule);
        const int box = other.box;
        // Saved before row.arrange is replaced, so that the new function can still build the
        // template's scene.
        const auto arrange = row.arrange;
        row.variant = "box" + std::to_string(box);
        row.arrange = [arrange, box](Scene& s) {
            arrange(s);
            // Runs after the template's arrange and empties the box it had set, so that the chosen
            // box alone can cause the touch.
            for (int b = 0; b < 3; ++b) {
                s.Box(b, b == box ? kOnHitOnly : RECT{});
            }
        };
        // The template's spoilers assume its own box. For 1.25 with box 0, "only box 1 touching"
        // would clear box 2 but leave box 0 on the stone, and the rule would still fire.
        row.spoilers = {{"box " + std::to_string(box) + " beside the stone", [box](Scene& s) { s.Box(box, kBeside); }},
                        {"mode MODE_FALL", [](Scene& s) { s.Mode(MODE_FALL); }}};
        rows.push_back(row);
    }
    return rows;
}

// Gives two tests for each row, one in its scene and one over its spoilers, named by RowName, such
// as Rule1_25_box0.
INSTANTIATE_TEST_SUITE_P(Block1, RuleTable, testing::ValuesIn(StoneRows()), RowName);

namespace {

using StoneBlock = RulesTest;

TEST_F(StoneBlock, PlacedAtStepSActsFirstAtStepSPlusOne) {
    scene().StonePlaced();
    // Must follow StonePlaced, which sets the step to 4. With step and world step both 5, neither
    // the target nor the walker may react.
    scene().AnimStep(0, kStep);
    scene().Coll(21, COLL_ONSCREEN, kOnHot, kTargetX, kTargetY);
    scene().Box(0, kOnHitOnly);
    const Snapshot atPlacing = Snap();
    Resolve();
    ExpectChanges(atPlacing, {});

    ui()->worldStep = kStep + 1;
    // Taken anew after the world step moved on, as the baseline for the second run.
    const Snapshot nextStep = Snap();
    Resolve();
    // The walker's rule waits for the next step as well.
    ExpectChanges(nextStep, AllGatesOff() + HitFromWalk() +
                                Changes{{"coll[21].state", COLL_GONE},
                                        {"stage.back11CopyStates[1]", COPY_ONSCREEN},
                                        {"stage.back11CopyX[1]", 614},
                                        {"stage.back11CopyY[1]", 250},
                                        {"coll[21].stamp", kStep + 1}});
}

// Rectangles and target are those of a hit, so the stone's state, on screen instead of placed, is
// the one thing that holds the rule back.
TEST_F(StoneBlock, LyingInTheSceneItHitsNothing) {
    scene().Lying(0, kStoneHit);
    scene().Hot(0, kStoneHot);
    scene().Coll(21, COLL_ONSCREEN, kOnHot, kTargetX, kTargetY);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, {});
}

// Three different positions show that each copy follows its own object: (700, 210) gives (700,
// 236) for copy 2, and (800, 220) gives (792, 276) for copy 3.
TEST_F(StoneBlock, TwentyOneTwentyTwoAndTwentyThreeInOneFrame) {
    scene().StonePlaced();
    scene().Coll(21, COLL_ONSCREEN, kOnHot, kTargetX, kTargetY);
    scene().Coll(22, COLL_ONSCREEN, kOnHot, 700, 210);
    scene().Coll(23, COLL_ONSCREEN, kOnHot, 800, 220);
    // Copy 2 is in use already (off screen): it keeps its state and moves.
    stage()->back11CopyStates[2] = COPY_OFFSCREEN;
    // Values far from the expected (700, 236), so the move is visible even though the state does
    // not change.
    stage()->back11CopyX[2] = 1;
    stage()->back11CopyY[2] = 2;
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, {{"coll[21].state", COLL_GONE},
                           {"coll[22].state", COLL_GONE},
                           {"coll[23].state", COLL_GONE},
                           {"coll[21].stamp", kStep},
                           {"coll[22].stamp", kStep},
                           {"coll[23].stamp", kStep},
                           {"stage.back11CopyStates[1]", COPY_ONSCREEN},
                           {"stage.back11CopyX[1]", 614},
                           {"stage.back11CopyY[1]", 250},
                           {"stage.back11CopyX[2]", 700},
                           {"stage.back11CopyY[2]", 236},
                           {"stage.back11CopyStates[3]", COPY_ONSCREEN},
                           {"stage.back11CopyX[3]", 792},
                           {"stage.back11CopyY[3]", 276}});
}

// Both rules write background object 11, and the later one wins. Object 7 would put it at (674,
// 306); object 8 at (700, 100) gives (700 + 50, 100 + 106) = (750, 206).
TEST_F(StoneBlock, SevenAndEightInOneFrameLeaveBack11AtEight) {
    scene().StonePlaced();
    scene().Coll(7, COLL_ONSCREEN, kOnHot, kTargetX, kTargetY);
    scene().Coll(8, COLL_ONSCREEN, kOnHot, 700, 100);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, {{"coll[7].state", COLL_GONE},
                           {"coll[8].state", COLL_GONE},
                           {StampKey(STAMP_COLL7_CRUSHED), kStep},
                           {StampKey(STAMP_COLL8_CRUSHED), kStep},
                           {"back[11].state", BACK_ONSCREEN},
                           {"back[11].x", 750},
                           {"back[11].y", 206}});
}

// Rule 1.26: where the thrown-off rider lands, by the leap's frame (Char 9 at
// (200, 300)); a frame outside the path leaves it where it was.
struct ThrowCase {
    int frame;
    // The expected position of Char 8 after the hit, in scene coordinates, not as an offset from
    // Char 9.
    int x, y;
};

class StoneOnTheLeap : public RulesTest, public testing::WithParamInterface<ThrowCase> {};

TEST_P(StoneOnTheLeap, ThrowsTheRiderByTheFrame) {
    scene().StonePlaced();
    scene().Mode(MODE_PATH9);
    scene().CharAt(9, 200, 300);
    scene().CharFrame(9, GetParam().frame);
    scene().Box(0, kOnHitOnly);
    const Snapshot before = Snap();
    Resolve();
    // For frame 5 the expected (75, 450) is what Quiet gave Char 8, so these two entries demand
    // that it does not move, while the mode still changes.
    ExpectChanges(before, AllGatesOff() + Changes{{"char[8].x", GetParam().x},
                                                   {"char[8].y", GetParam().y},
                                                   {"stage.mode", MODE_HIT_ALT}});
}

// From (200, 300), frame 0 shifts by -22 and +76, frame 1 by -4 and +10, frame 2 by -24 and 0,
// frame 3 not at all, and frame 4 by 0 and +34.
INSTANTIATE_TEST_SUITE_P(Block1, StoneOnTheLeap,
                         testing::Values(ThrowCase{0, 178, 376}, ThrowCase{1, 196, 310}, ThrowCase{2, 176, 300},
                                         ThrowCase{3, 200, 300}, ThrowCase{4, 200, 334},
                                         ThrowCase{5, 75, 450}));

// Rule 1.27: what the stone does to the dismount (Char 10 at (200, 300)), by
// its frame.
struct DismountCase {
    int frame;
    // Holds what depends on the frame; the test adds the four gates, which go off for each case.
    Changes changes;
};

class StoneOnTheDismount : public RulesTest, public testing::WithParamInterface<DismountCase> {};

TEST_P(StoneOnTheDismount, StartsTheFallByTheFrame) {
    scene().StonePlaced();
    scene().Mode(MODE_SCENE10);
    scene().CharAt(10, 200, 300);
    scene().CharFrame(10, GetParam().frame);
    // Absent beforehand in each case, so the frames whose list does not name object 3 also check
    // that it stays hidden.
    scene().Back(3, BACK_ABSENT);
    scene().Box(1, kOnHitOnly);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, AllGatesOff() + GetParam().changes);
}

// The same for frames 2, 3 and 4: 6 right of and 172 below Char 10 at (200, 300).
const Changes kBack3Shown = {{"back[3].state", BACK_ONSCREEN}, {"back[3].x", 206}, {"back[3].y", 472}};

// Frames 0 and 1 hand over to Char 8 in MODE_HIT_ALT without object 3; frames 2 to 4 hand over to
// Char 1 in MODE_HIT and show it. Frame 0, for example, gives (200 - 36, 300 + 38) = (164, 338),
// and frame 4 gives (200 + 274, 300 + 158) = (474, 458).
INSTANTIATE_TEST_SUITE_P(
    Block1, StoneOnTheDismount,
    testing::Values(DismountCase{0, {{"char[8].x", 164}, {"char[8].y", 338}, {"stage.mode", MODE_HIT_ALT}}},
                    DismountCase{1, {{"char[8].x", 186}, {"char[8].y", 338}, {"stage.mode", MODE_HIT_ALT}}},
                    DismountCase{2, Changes{{"char[1].x", 342}, {"char[1].y", 400}, {"stage.mode", MODE_HIT}} + kBack3Shown},
                    DismountCase{3, Changes{{"char[1].x", 434}, {"char[1].y", 434}, {"stage.mode", MODE_HIT}} + kBack3Shown},
                    DismountCase{4, Changes{{"char[1].x", 474}, {"char[1].y", 458}, {"stage.mode", MODE_HIT}} + kBack3Shown},
                    // Outside the path the mode stays; the gates are off all the same.
                    DismountCase{5, {}}));

}  // namespace
}  // namespace rules_test
