// The bag-object section and the motions of placed objects. Every bag object
// of the small level files is drawn 80 by 80 with a dx of 20, so its floor
// line is y 490; its tearing offsets are (20, 20).
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "support/stage_snapshot.h"
#include "world_step/world_fixture.h"

namespace {

using world_test::WorldTest;

// These cases run the bag section alone. A collision object that it brings out, such as 11 or 13,
// is therefore checked exactly where it was put, with no scroll of its own added.
class BagObjects : public WorldTest {
public:
    BagObject& Put(int n, int state, int x, int y) {
        BagObject& o = obj(n);
        o.state = state;
        o.x = x;
        o.y = y;
        return o;
    }
    void Run(int direction) { game().StepBagObjects(direction); }
};

// ---- which gate holds what -------------------------------------------------

struct GateCase {
    const char* name;
    int n;
    int state;
    int bagGate, collGate, placedGate;
    bool fixedPiece;
    int wantDx;
};

class BagGates : public BagObjects, public ::testing::WithParamInterface<GateCase> {};

TEST_P(BagGates, HoldTheirOwnKindOfObject) {
    const GateCase& c = GetParam();
    // With y on the floor line a placed object slides instead of falling, so for object 10 an open
    // gate shows in x. A fall would leave x at 300 and look held.
    Put(c.n, c.state, 300, 490);
    anim(c.n).step = 0;
    bag()->pieceFixed[1] = c.fixedPiece;  // piece 3
    ui()->bagScrollGate = static_cast<std::uint8_t>(c.bagGate);
    ui()->collScrollGate = static_cast<std::uint8_t>(c.collGate);
    ui()->placedMoveGate = static_cast<std::uint8_t>(c.placedGate);
    Run(STEP_FORWARD);
    EXPECT_EQ(obj(c.n).x, 300 + c.wantDx);
}

// A row held by a closed gate opens the other two, and a row that moves opens one gate alone, so
// reading the wrong gate would fail. The last three rows open all three: there the state itself
// keeps the object still. ABSENT and USED objects follow the bag gate like those in the scene.
INSTANTIATE_TEST_SUITE_P(
    Rows, BagGates,
    ::testing::Values(GateCase{"InSceneOpen", 1, BAG_OBJ_OFFSCREEN, 1, 0, 0, false, -20},
                      GateCase{"InSceneHeld", 1, BAG_OBJ_ONSCREEN, 0, 1, 1, false, 0},
                      GateCase{"AbsentScrolls", 7, BAG_OBJ_ABSENT, 1, 0, 0, false, -20},
                      GateCase{"UsedScrolls", 7, BAG_OBJ_USED, 1, 0, 0, false, -20},
                      GateCase{"PlacedOpen", 10, BAG_OBJ_PLACED, 0, 0, 1, false, -20},
                      GateCase{"PlacedOffscreenOpen", 10, BAG_OBJ_PLACED_OFFSCREEN, 0, 0, 1, false, -20},
                      GateCase{"PlacedHeld", 10, BAG_OBJ_PLACED, 1, 1, 0, false, 0},
                      GateCase{"FixedPieceWithTheCollisionLayer", 3, BAG_OBJ_PLACED, 0, 1, 0, true, -20},
                      GateCase{"FixedPieceHeldByTheCollisionGate", 3, BAG_OBJ_PLACED, 1, 0, 1, true, 0},
                      GateCase{"InBagStays", 4, BAG_OBJ_IN_BAG, 1, 1, 1, false, 0},
                      GateCase{"CarriedStays", 4, BAG_OBJ_CARRIED, 1, 1, 1, false, 0},
                      GateCase{"RestoredStaysForward", 13, BAG_OBJ_RESTORED, 1, 1, 1, false, 0}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; });

// ---- objects lying in the scene ----------------------------------------------

TEST_F(BagObjects, Obj9FliesItsPathFromTheFirstStepBelowX760AndStepsBackAlongItWhileRightOfMinus180) {
    // The bound is tested on x before the move: 780 and 760 both scroll, to 760 and 740, and 740
    // is the first x below 760, so the third step takes key 1.
    BagObject& o9 = Put(9, BAG_OBJ_OFFSCREEN, 780, 154);
    Run(STEP_FORWARD);
    Run(STEP_FORWARD);
    EXPECT_EQ(o9.x, 740) << "scrolled while at 760 or more";
    EXPECT_EQ(game().obj9Key, 0);
    Run(STEP_FORWARD);
    EXPECT_EQ(game().obj9Key, 1);
    EXPECT_EQ(o9.x, 627);
    EXPECT_EQ(bag()->obj9Frame, 1);
    for (int i = 0; i < 8; ++i) {
        Run(STEP_FORWARD);
    }
    EXPECT_EQ(game().obj9Key, 9);
    EXPECT_EQ(o9.x, -150);
    Run(STEP_FORWARD);
    Run(STEP_FORWARD);
    EXPECT_EQ(o9.x, -190) << "scrolls on after its path";

    // Going back, the test is again on the old x: -190 scrolls to -170, and -170 is right of -180,
    // so the next step takes a key off. Key 0 sets x to 730, not to the 740 from which the path
    // was entered.
    Run(STEP_BACK);
    EXPECT_EQ(o9.x, -170) << "scrolls back while at -180 or less";
    EXPECT_EQ(game().obj9Key, 9);
    Run(STEP_BACK);
    EXPECT_EQ(game().obj9Key, 8);
    EXPECT_EQ(o9.x, -74);
    for (int i = 0; i < 8; ++i) {
        Run(STEP_BACK);
    }
    EXPECT_EQ(game().obj9Key, 0);
    EXPECT_EQ(o9.x, 730) << "key 0 is its rest position";
    Run(STEP_BACK);
    EXPECT_EQ(o9.x, 750);
}

TEST_F(BagObjects, Obj12MovesAgainstTheScrollTogglingFrames1And2) {
    BagObject& o12 = Put(12, BAG_OBJ_ONSCREEN, 300, 400);
    Run(STEP_FORWARD);
    EXPECT_EQ(o12.x, 320);
    EXPECT_EQ(bag()->obj12Frame, 2);
    Run(STEP_FORWARD);
    EXPECT_EQ(bag()->obj12Frame, 1);
    Run(STEP_BACK);
    EXPECT_EQ(o12.x, 320);
    EXPECT_EQ(bag()->obj12Frame, 2);
}

struct Obj13Case {
    const char* name;
    int x;
    int state;
    int frame;
    bool used;
};

class Obj13InScene : public BagObjects, public ::testing::WithParamInterface<Obj13Case> {};

TEST_P(Obj13InScene, IsUsedUpLeftOf710AndBringsColl11Out) {
    const Obj13Case& c = GetParam();
    Put(13, c.state, c.x, 440);
    bag()->obj13Frame = c.frame;
    coll(11).state = COLL_ABSENT;
    // With x 709 the object is used up and still scrolls to 689. With x 710 it stays, although it
    // ends the step at 690, so the rule goes by x before the scroll.
    Run(STEP_FORWARD);
    EXPECT_EQ(obj(13).state, c.used ? BAG_OBJ_USED : c.state);
    EXPECT_EQ(obj(13).x, c.x - 20) << "scrolls in every case";
    EXPECT_EQ(coll(11).state, c.used ? COLL_ONSCREEN : COLL_ABSENT);
    if (c.used) {
        // Collision object 11 is placed from the x before the scroll, 709 - 280 = 429, and 19
        // below the object, 440 + 19 = 459. A placed object 13 uses the same offsets.
        EXPECT_EQ(coll(11).x, c.x - 280);
        EXPECT_EQ(coll(11).y, 459);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Obj13InScene,
                         ::testing::Values(Obj13Case{"LeftOf710", 709, BAG_OBJ_ONSCREEN, 0, true},
                                           Obj13Case{"At710", 710, BAG_OBJ_ONSCREEN, 0, false},
                                           Obj13Case{"SplitOpen", 600, BAG_OBJ_ONSCREEN, 1, false},
                                           Obj13Case{"Offscreen", 600, BAG_OBJ_OFFSCREEN, 0, false}),
                         [](const ::testing::TestParamInfo<Obj13Case>& info) { return info.param.name; });

TEST_F(BagObjects, Obj13ScrollsBackWithoutItsRule) {
    // At x 600 a forward step would use the object up. The undoing of that belongs to the
    // collision section, which gives object 13 back when collision object 11 is rewound at its
    // frame 0.
    Put(13, BAG_OBJ_ONSCREEN, 600, 440);
    coll(11).state = COLL_ABSENT;
    Run(STEP_BACK);
    EXPECT_EQ(obj(13).state, BAG_OBJ_ONSCREEN);
    EXPECT_EQ(obj(13).x, 620);
}

TEST_F(BagObjects, ARestoredObj13IsPlacedAgainAtTheNextStepBack) {
    // RESTORED is the state in which the collision section returns an object 13 that was torn
    // before. Closed gates do not hold the change to PLACED.
    Put(13, BAG_OBJ_RESTORED, 600, 440);
    Gates(0, 0);
    Run(STEP_BACK);
    EXPECT_EQ(obj(13).state, BAG_OBJ_PLACED);
}

// ---- placed objects --------------------------------------------------------

TEST_F(BagObjects, PlacedObj14IsUsedUpAtItsPlacementStepAndHasNoBackRule) {
    Placed(14, 350, 410, 6);
    coll(13).state = COLL_ABSENT;
    Gates(0, 0);
    // The placement step itself counts: step 5 leaves the object alone and step 6 uses it up. The
    // gates are closed throughout, so the rule does not wait for them. Collision object 13 takes
    // the object's own position with no offset.
    AtStep(5);
    Run(STEP_FORWARD);
    EXPECT_EQ(obj(14).state, BAG_OBJ_PLACED) << "not before its placement step";
    AtStep(6);
    Run(STEP_FORWARD);
    EXPECT_EQ(obj(14).state, BAG_OBJ_USED);
    EXPECT_EQ(coll(13).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(13).x, 350);
    EXPECT_EQ(coll(13).y, 410);

    obj(14).state = BAG_OBJ_PLACED;
    Gates(1, 1);
    Run(STEP_BACK);
    EXPECT_EQ(obj(14).state, BAG_OBJ_PLACED);
    EXPECT_EQ(obj(14).x, 350) << "a step back does nothing to it";
    EXPECT_EQ(obj(14).y, 410);
}

TEST_F(BagObjects, AFallStopsUpTo19PixelsBelowTheFloorLineAndRisesBackExactlyHome) {
    // Each step adds the dx of 20 while y is above the floor line, so 489 still falls, to 509, and
    // the overshoot cannot pass 19. The fifth step finds the object on the floor and moves x
    // instead.
    Placed(10, 300, 429, 0);
    std::vector<int> ys;
    for (int i = 0; i < 5; ++i) {
        Run(STEP_FORWARD);
        ys.push_back(obj(10).y);
    }
    EXPECT_EQ(ys, (std::vector<int>{449, 469, 489, 509, 509}));
    EXPECT_EQ(obj(10).x, 280) << "on the floor it slides with the scroll";
    ys.clear();
    // The motions are undone in reverse order: the first step back takes off the slide at y 509,
    // four rises lead to the home y 429, and the sixth step changes nothing.
    for (int i = 0; i < 6; ++i) {
        Run(STEP_BACK);
        ys.push_back(obj(10).y);
    }
    EXPECT_EQ(ys, (std::vector<int>{509, 489, 469, 449, 429, 429}));
    EXPECT_EQ(obj(10).x, 300);
}

struct PlacementCase {
    const char* name;
    int kind;
    int side;
    int wantDy;
};

class BeforeThePlacementStep : public BagObjects, public ::testing::WithParamInterface<PlacementCase> {};

// Bag object 10 placed at world step 9 and lying 20 pixels below its home,
// moved at world step 5.
TEST_P(BeforeThePlacementStep, OnlyTheUndoingMotionsAct) {
    const PlacementCase& c = GetParam();
    Placed(10, 300, 380, 9);
    // Lying 20 below its home gives an undoing motion exactly one step of work, 400 - 20 = 380,
    // while a motion that must wait leaves y at 400.
    obj(10).y = 400;
    AtStep(5);
    game().MoveBagObject(c.kind, 10, c.side);
    EXPECT_EQ(obj(10).y, 400 + c.wantDy);
    EXPECT_EQ(obj(10).x, 300);
}

// At step 5 of a placement at step 9 the forward motions wait, but the undoing ones still run, so
// a walk back past the placement step can still bring an object home.
INSTANTIATE_TEST_SUITE_P(
    Rows, BeforeThePlacementStep,
    ::testing::Values(PlacementCase{"FallRolls", MOTION_FALL, 0, 0}, PlacementCase{"FallSlides", MOTION_FALL, 1, 0},
                      PlacementCase{"DropDown", MOTION_DROP, 0, 0}, PlacementCase{"BounceOut", MOTION_BOUNCE, 0, 0},
                      PlacementCase{"DropBack", MOTION_DROP, 1, -20}, PlacementCase{"RiseRolled", MOTION_RISE, 0, -20},
                      PlacementCase{"RiseSlid", MOTION_RISE, 1, -20}, PlacementCase{"Drift", MOTION_DRIFT, 0, 0},
                      PlacementCase{"FallOtherSide", MOTION_FALL, 2, 0}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST_F(BagObjects, AnObjectIndexOutsideTheBagMovesNothing) {
    for (int k : {-1, kBagObjects}) {
        for (int kind : {MOTION_SCROLL_FORWARD, MOTION_SCROLL_BACK, MOTION_FALL, MOTION_RISE, MOTION_DROP,
                         MOTION_BOUNCE}) {
            for (int side : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "object " << k << ", motion " << kind << ", side " << side);
                const testing_support::Snapshot before = testing_support::TakeSnapshot(game(), *bag());
                game().MoveBagObject(kind, k, side);
                EXPECT_EQ(testing_support::Differences(before, testing_support::TakeSnapshot(game(), *bag())),
                          std::vector<std::string>{})
                    << "nothing of the bag or the stage, past its tables either";
            }
        }
    }
}

TEST_F(BagObjects, AFallWithAnUnknownSideStillFallsButDoesNotMoveOnTheFloor) {
    Placed(10, 300, 400, 0);
    game().MoveBagObject(MOTION_FALL, 10, 2);
    EXPECT_EQ(obj(10).y, 420);
    // On the floor the side decides which way the object moves, and 2 matches neither way. The
    // fall above the floor does not depend on it.
    obj(10).y = 490;
    game().MoveBagObject(MOTION_FALL, 10, 2);
    EXPECT_EQ(obj(10).x, 300);
}

TEST_F(BagObjects, TheStoneRollsAgainstTheScrollAndRollsBack) {
    Placed(0, 300, 490, 0);
    Run(STEP_FORWARD);
    Run(STEP_FORWARD);
    EXPECT_EQ(obj(0).x, 340);
    EXPECT_FLOAT_EQ(bag()->obj0Angle, 1.0f);
    Run(STEP_BACK);
    Run(STEP_BACK);
    EXPECT_EQ(obj(0).x, 300);
    EXPECT_FLOAT_EQ(bag()->obj0Angle, 0.0f);
    Run(STEP_BACK);
    EXPECT_EQ(obj(0).x, 300) << "home";
}

TEST_F(BagObjects, PlacedObj9ScrollsTogglingItsFrame) {
    Placed(9, 300, 200, 0);
    Run(STEP_FORWARD);
    EXPECT_EQ(obj(9).x, 280);
    EXPECT_EQ(bag()->obj9Frame, 1);
    Run(STEP_FORWARD);
    EXPECT_EQ(bag()->obj9Frame, 0);
    Run(STEP_BACK);
    EXPECT_EQ(obj(9).x, 280);
    EXPECT_EQ(bag()->obj9Frame, 1);
}

TEST_F(BagObjects, Obj5CountsItsFloorStepsAndRecordsItsSettlingOnce) {
    // The object starts on the floor, so step 3 is its first floor step. The frame reaches 2 at
    // step 4, which gets the floor stamp, and step 5 gets the settling stamp. Going on to step 7
    // shows that neither is written again.
    Placed(5, 300, 490, 3);
    std::vector<int> frames;
    for (int step = 3; step <= 7; ++step) {
        AtStep(step);
        Run(STEP_FORWARD);
        frames.push_back(bag()->obj5Frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 2, 2, 2}));
    EXPECT_EQ(stamp(STAMP_OBJ5_FLOOR), 4);
    EXPECT_EQ(stamp(STAMP_OBJ5_SETTLED), 5) << "the third floor step, and only it";
}

// A position and one more number the case watches (a frame, a key, a state).
struct Look {
    int x, y, what;
    bool operator==(const Look& o) const { return std::tie(x, y, what) == std::tie(o.x, o.y, o.what); }
};

// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// Look. Without it a failed comparison would print raw bytes.
void PrintTo(const Look& l, std::ostream* os) { *os << "(" << l.x << ", " << l.y << "; " << l.what << ")"; }

TEST_F(BagObjects, Obj2FallsCountsItsFloorFramesAndRetracesAllOfIt) {
    Placed(2, 300, 330, 0);  // its strip above y 400
    std::vector<Look> there, back;
    ThereAndBack(13, [&] { return Look{obj(2).x, obj(2).y, bag()->obj2Frame}; }, there, back);
    // there[0] is the look before the first step. Eight falls of 20 bring y from 330 to 490 and
    // four floor steps bring x from 300 to 220; the frame stops at 3 while the object slides on.
    EXPECT_EQ(there[12], (Look{220, 490, 3})) << "eight falls, then three floor frames and a fourth floor step";
    EXPECT_EQ(back, there);
    // The floor stamp is not part of Look, so its clearing on the way back has to be checked
    // apart.
    EXPECT_EQ(stamp(STAMP_OBJ2_FLOOR), -1);
}

TEST_F(BagObjects, Obj2PlacedLowCountsNoFloorFrames) {
    Placed(2, 300, 490, 0);
    Run(STEP_FORWARD);
    EXPECT_EQ(bag()->obj2Frame, 0);
    EXPECT_EQ(obj(2).x, 280);
}

TEST_F(BagObjects, PlacedObj13DropsAndIsUsedUpWhereItLands) {
    // Landing and being used up take separate steps: y goes 450, 470, 490, and the third step acts
    // on the object at rest.
    Placed(13, 300, 450, 0);  // home y 450: low, so it brings collision object 11 out
    coll(11).state = COLL_ABSENT;
    Run(STEP_FORWARD);
    Run(STEP_FORWARD);
    EXPECT_EQ(obj(13).y, 490);
    EXPECT_EQ(obj(13).state, BAG_OBJ_PLACED);
    Run(STEP_FORWARD);
    EXPECT_EQ(obj(13).state, BAG_OBJ_USED);
    EXPECT_EQ(coll(11).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(11).x, 20);
    EXPECT_EQ(coll(11).y, 509);
}

TEST_F(BagObjects, PlacedObj13HighUpArmsBackground27) {
    Placed(13, 300, 340, 0);
    // Moving the object to the floor by hand skips the fall and leaves its home at 340. The home y
    // decides what is brought out, not the y where it lies.
    obj(13).y = 490;
    back(27).state = BACK_ABSENT;
    Run(STEP_FORWARD);
    EXPECT_EQ(obj(13).state, BAG_OBJ_USED);
    EXPECT_EQ(back(27).state, BACK_ARMED);
    EXPECT_EQ(back(27).x, 266);
    EXPECT_EQ(back(27).y, 192);
}

TEST_F(BagObjects, ASplitPlacedObj13SlidesOnTheFloorAndRisesBack) {
    Placed(13, 300, 470, 0);
    // A split object, frame 1, is not used up on landing: it drops once to 490, then slides three
    // times by 20 to x 240.
    bag()->obj13Frame = 1;
    std::vector<Look> there, back;
    ThereAndBack(4, [&] { return Look{obj(13).x, obj(13).y, obj(13).state}; }, there, back);
    EXPECT_EQ(there[4], (Look{240, 490, BAG_OBJ_PLACED}));
    EXPECT_EQ(back, there);
}

// Bag object 12 placed at world step 5 on (300, 450): it falls twice, lands
// on (300, 490), bounces along its 16 keys, slides, and every step back
// retraces it to the pixel.
TEST_F(BagObjects, Obj12BouncesSlidesAndRetracesItsPath) {
    Placed(12, 300, 450, 5);
    AtStep(5);
    std::vector<Look> there, back;
    // The watched number is the bounce key. Steps 1 and 2 fall, step 3 lands and already shows key
    // 1, and step 18 shows key 16, so the last two steps slide, each by 30 and not by the dx of
    // 20.
    ThereAndBack(20, [&] { return Look{obj(12).x, obj(12).y, game().obj12BounceKey}; }, there, back);
    EXPECT_EQ(there[2], (Look{300, 490, 0})) << "on the floor line";
    EXPECT_EQ(there[3], (Look{318, 402, 1})) << "landed: key 1";
    EXPECT_EQ(game().obj12Land.x, 300);
    EXPECT_EQ(game().obj12Land.y, 490);
    EXPECT_EQ(there[18], (Look{1069, 487, 16}));
    EXPECT_EQ(there[19], (Look{1099, 487, 16})) << "the slide";
    EXPECT_EQ(there[20], (Look{1129, 487, 16}));
    EXPECT_EQ(back, there);
    // These values do not show in x, y or the key, so a leftover would go unnoticed by the
    // comparison above.
    EXPECT_EQ(game().obj12Landed, 0);
    EXPECT_EQ(game().obj12SlidePhase, 0);
    EXPECT_EQ(stamp(STAMP_OBJ12_SLIDE), -1);
}

// ---- the bounds of the bag section's tests ------------------------------------------

TEST_F(BagObjects, Obj9AtMinus180ScrollsBackAndRightOfItStepsBackAlongItsPath) {
    BagObject& o9 = Put(9, BAG_OBJ_ONSCREEN, -180, 154);
    // A key in the middle of the path shows that x makes the choice: at -180 the object scrolls
    // and keeps key 5.
    game().obj9Key = 5;
    Run(STEP_BACK);
    EXPECT_EQ(game().obj9Key, 5);
    EXPECT_EQ(o9.x, -160);
    o9.x = -179;
    Run(STEP_BACK);
    EXPECT_EQ(game().obj9Key, 4);
}

// Home y 350 is low enough to bring collision object 11 out; 349 arms
// background object 27.
TEST_F(BagObjects, PlacedObj13WithItsHomeAt350BringsCollision11Out) {
    for (int homeY : {350, 349}) {
        SCOPED_TRACE(homeY);
        Placed(13, 300, homeY, 0);
        obj(13).y = 490;
        back(27).state = BACK_ABSENT;
        coll(11).state = COLL_ABSENT;
        Run(STEP_FORWARD);
        EXPECT_EQ(obj(13).state, BAG_OBJ_USED);
        EXPECT_EQ(coll(11).state, homeY == 350 ? COLL_ONSCREEN : COLL_ABSENT);
        EXPECT_EQ(back(27).state, homeY == 350 ? BACK_ABSENT : BACK_ARMED);
    }
}

// Object 2 counts its floor frames only while its strip stands above y 400.
TEST_F(BagObjects, Obj2WithItsStripAtY400CountsNoFloorFrame) {
    Placed(2, 300, 490, 0);
    // This overrides the y of the strip alone; the object itself stays on the floor line, so both
    // steps are floor steps.
    anim(2).y = 400;
    Run(STEP_FORWARD);
    EXPECT_EQ(bag()->obj2Frame, 0);
    anim(2).y = 399;
    Run(STEP_FORWARD);
    EXPECT_EQ(bag()->obj2Frame, 1);
}

// A step back at the home does not move a placed object past it, however
// it got there: rolled (the stone), dropped (object 13) or bounced (object
// 12, which stops turning at 0).
TEST_F(BagObjects, AStepBackAtTheHomeMovesNothing) {
    Placed(0, 300, 400, 0);
    Run(STEP_BACK);
    EXPECT_EQ(obj(0).x, 300);
    EXPECT_EQ(obj(0).y, 400);
    EXPECT_FLOAT_EQ(bag()->obj0Angle, 0.0f);

    Placed(13, 300, 400, 0);
    Run(STEP_BACK);
    EXPECT_EQ(obj(13).y, 400);

    Placed(12, 300, 400, 0);
    obj(12).y = 420;
    bag()->obj12Angle = 0.0f;
    Run(STEP_BACK);
    EXPECT_EQ(obj(12).y, 400) << "one rise to its home";
    EXPECT_FLOAT_EQ(bag()->obj12Angle, 0.0f) << "no turn below 0";
    EXPECT_EQ(game().obj12BounceKey, 0);
    Run(STEP_BACK);
    EXPECT_EQ(obj(12).y, 400);
    EXPECT_EQ(obj(12).x, 300);
}

// Off its home to the right with its bounce rewound to key 0, object 12's
// undo poses no key below 0.
TEST_F(BagObjects, Obj12RewoundToKey0StaysThere) {
    Placed(12, 300, 490, 0);
    // x differs from the home, so it is the key already at 0 that stops the undo, not being at
    // home.
    obj(12).x = 340;
    game().obj12BounceKey = 0;
    game().obj12Landed = 1;
    Run(STEP_BACK);
    EXPECT_EQ(game().obj12BounceKey, 0);
    EXPECT_EQ(obj(12).x, 340);
}

TEST_F(BagObjects, Obj12SpinsOnlyWhilePlacedOnItsBounce) {
    // Placed on the floor line, it lands at the first step, and the landing itself turns it by
    // 0.7. The step back takes one such turn off.
    Placed(12, 300, 490, 0);
    Run(STEP_FORWARD);  // lands
    EXPECT_FLOAT_EQ(bag()->obj12Angle, 0.7f);
    Run(STEP_FORWARD);
    EXPECT_FLOAT_EQ(bag()->obj12Angle, static_cast<float>(static_cast<double>(0.7f) + static_cast<double>(0.7f)));
    Run(STEP_BACK);
    EXPECT_FLOAT_EQ(bag()->obj12Angle, 0.7f);
}

}  // namespace
