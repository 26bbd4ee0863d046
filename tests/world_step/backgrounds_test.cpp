// The background section, its recycling chains and its sequences. Every
// background object of the small level files is 40 by 30 (drawn 80 by 60)
// with a dx of 20; background object 60 is the anchor.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world_step/world_fixture.h"

namespace {

using world_test::WorldTest;

// Run calls the background section on its own, so collision and bag objects move here only when a
// background rule moves them, and the world step stays where AtStep put it. Tests that need the
// whole step call StepWorld, Forward or ThereAndBack instead.
class Backgrounds : public WorldTest {
public:
    // Sets state and place only; width, dx and any frame counter keep what they had. It returns
    // the object so that a test can change one more member in the same line, as in Put(19, ...).dx
    // = 8.
    BackObj& Put(int i, int state, int x, int y = 300) {
        BackObj& b = back(i);
        b.state = state;
        b.x = x;
        b.y = y;
        return b;
    }
    void Run(int direction) { game().StepBackgrounds(direction); }
    const BackObj& anchor() const { return back(60); }

    // The ground ring as the generated level has it: six strips drawn 232
    // wide, 200 apart, scrolling 30 a step.
    std::vector<int> PutGroundRing() {
        for (int i = 50; i <= 55; ++i) {
            // Gives the strips x = -120, 80, 280, 480, 680 and 880. At 232 wide and 200 apart,
            // neighbours overlap by 32 pixels, so the ground shows no gap. The result of the
            // function is this starting row, kept for comparison after a walk.
            BackObj& strip = Put(i, BACK_OFFSCREEN, -120 + 200 * (i - 50), 489);
            strip.drawW = 232;
            strip.dx = kGroundDx;
        }
        return GroundRing();
    }
    // Lists the positions by object number, not from left to right. After a wrap the two orders
    // differ, so a test of the spacing has to sort the list first, while a test of the return to
    // the start must not.
    std::vector<int> GroundRing() const {
        std::vector<int> xs;
        for (int i = 50; i <= 55; ++i) {
            xs.push_back(back(i).x);
        }
        return xs;
    }

    // Replaces the small level files' dx of 20. At 30 the two ways of placing a wrapped strip, 200
    // from a neighbour that has yet to move and 230 from one that has moved, give the same spacing
    // of 200.
    static constexpr int kGroundDx = 30;
};

// ---- the gate ------------------------------------------------------------

TEST_F(Backgrounds, TheGateHoldsObjectsInTheWorldButNotSequencesArmedOrAlternateOnes) {
    Gates(0, 0);
    Put(2, BACK_ONSCREEN, 400);
    Put(50, BACK_OFFSCREEN, -300);  // would wrap
    Put(12, BACK_ANIMATING, 400);
    Put(56, BACK_ARMED, 400);
    Put(22, BACK_ALT_ONSCREEN, 400);
    // Background 11's copies are not objects of their own, so they are set through their arrays.
    // Copy 1 scrolls from 400 to 380 with the gate off, while background 2 at the same x stays;
    // the gate thus does not reach the copies.
    game().back11CopyStates[1] = COPY_ONSCREEN;
    game().back11CopyX[1] = 400;
    Forward();
    EXPECT_EQ(back(2).x, 400);
    EXPECT_EQ(back(50).x, -300);
    EXPECT_EQ(game().recycleCount[0], 0);
    EXPECT_EQ(game().back12Frame, 1);
    EXPECT_EQ(back(56).x, 380);
    EXPECT_EQ(back(22).x, 380);
    EXPECT_EQ(game().back11CopyX[1], 380);
}

TEST_F(Backgrounds, AbsentAndDoneObjectsStayPut) {
    // All three stand at 400, where a scroll of 20 would show at once. Background 22 does move in
    // the alternate on-screen state in the test before, so for background 5 it is the object's
    // number and not the state alone that decides.
    Put(2, BACK_ABSENT, 400);
    Put(3, BACK_DONE, 400);
    Put(5, BACK_ALT_ONSCREEN, 400);  // only 22 and 92 have the second pair
    Run(STEP_FORWARD);
    EXPECT_EQ(back(2).x, 400);
    EXPECT_EQ(back(3).x, 400);
    EXPECT_EQ(back(5).x, 400);
}

// ---- the recycling chains ----------------------------------------------------

// One strip of the ring wrapping, placed from the neighbour it follows as
// that neighbour stands at that moment of the step, then scrolled by its own
// dx with the others: forward, background 50 follows 55 before 55 has moved
// (55's x + 200) and the others follow the one before after it has moved (its
// x + 230); back, 55 follows 50 after 50 has moved (its x - 230) and the
// others the one after before it has moved (its x - 200).
struct RingWrapCase {
    const char* name;
    int direction;
    int strip, neighbour;
    int dx;
    int stripX;  // where the strip ends the step, the neighbour having started at 500
};

class RingWrap : public Backgrounds, public ::testing::WithParamInterface<RingWrapCase> {};

TEST_P(RingWrap, PlacesTheStripFromItsNeighbour) {
    const RingWrapCase& c = GetParam();
    // A count of 3 leaves room both ways: a forward wrap makes it 4 and a backward wrap takes it
    // to 2. It is far from the limit of 35, so neither direction is stopped by the count.
    game().recycleCount[0] = 3;
    for (int i = 50; i <= 55; ++i) {
        Put(i, BACK_OFFSCREEN, 400, 489).drawW = 232;  // on screen: no wrap of its own
        back(i).dx = c.dx;
    }
    back(c.neighbour).x = 500;
    // The strip is put exactly on the bound it leaves by, -292 going forward and 860 going back.
    // The other strips stand at 400, so this is the one wrap of the step and the count changes by
    // one.
    back(c.strip).x = c.direction == STEP_FORWARD ? -60 - 232 : 860;  // just off the edge it leaves by
    Run(c.direction);
    const int neighbourX = c.direction == STEP_FORWARD ? 500 - c.dx : 500 + c.dx;
    EXPECT_EQ(back(c.neighbour).x, neighbourX);
    EXPECT_EQ(back(c.strip).x, c.stripX);
    EXPECT_EQ(game().recycleCount[0], c.direction == STEP_FORWARD ? 4 : 2);
}

// At 20 a step the two placements part. Forward, 50 follows 55 while that is still at 500: 500 +
// 200 - 20 = 680. 53 follows 52 after it has moved to 480: 480 + 230 - 20 = 690. At 30 both come
// to 670, so the rows at 30 alone could not tell which neighbour position was used.
INSTANTIATE_TEST_SUITE_P(
    Ring, RingWrap,
    ::testing::Values(
        // At the ground's 30 a step every wrap leaves the strip 200 from its neighbour.
        RingWrapCase{"Back50AfterBack55", STEP_FORWARD, 50, 55, 30, 470 + 200},
        RingWrapCase{"Back53AfterBack52", STEP_FORWARD, 53, 52, 30, 470 + 200},
        RingWrapCase{"Back55BeforeBack50", STEP_BACK, 55, 50, 30, 530 - 200},
        RingWrapCase{"Back52BeforeBack53", STEP_BACK, 52, 53, 30, 530 - 200},
        // At another speed the targets show as they are.
        RingWrapCase{"Back50AfterBack55At20", STEP_FORWARD, 50, 55, 20, 500 + 200 - 20},
        RingWrapCase{"Back53AfterBack52At20", STEP_FORWARD, 53, 52, 20, 480 + 230 - 20},
        RingWrapCase{"Back55BeforeBack50At20", STEP_BACK, 55, 50, 20, 520 - 230 + 20},
        RingWrapCase{"Back52BeforeBack53At20", STEP_BACK, 52, 53, 20, 500 - 200 + 20}),
    [](const ::testing::TestParamInfo<RingWrapCase>& info) { return std::string(info.param.name); });

TEST_F(Backgrounds, ARingStripWrapsOnlyOnceWhollyOffTheEdgeItLeavesBy) {
    PutGroundRing();
    // One pixel short of the bound: the strip only scrolls, to -321, and wraps at a later step.
    back(50).x = -60 - 232 + 1;
    Run(STEP_FORWARD);
    EXPECT_EQ(back(50).x, -60 - 232 + 1 - kGroundDx);
    EXPECT_EQ(game().recycleCount[0], 0);
    // A count of 1 means there is a wrap to take back, so that the strip staying at 859 + 30 is
    // due to its position and not to an empty count.
    game().recycleCount[0] = 1;
    back(50).x = 859;
    Run(STEP_BACK);
    EXPECT_EQ(back(50).x, 859 + kGroundDx);
    EXPECT_EQ(game().recycleCount[0], 1);
}

// The ring walked far enough for several wraps: on the way back every strip
// on screen stands where it stood on the way there (one off screen may wait
// a step longer to come back round), and at the start every strip is back in
// its place.
TEST_F(Backgrounds, TheGroundRingWalkedBackShowsTheSameGround) {
    const std::vector<int> start = PutGroundRing();
    int mostWraps = 0;
    auto onScreen = [&] {
        mostWraps = std::max(mostWraps, game().recycleCount[0]);
        std::vector<int> xs;
        for (int i = 50; i <= 55; ++i) {
            const int x = this->back(i).x;
            // A strip 232 wide shows some part on an 800 pixel screen from x = -231 to 799.
            // Positions outside that become one number, since a strip off screen may stand
            // elsewhere on the way back without the picture being different.
            xs.push_back(x > -232 && x < 800 ? x : 9999);
        }
        return xs;
    };
    std::vector<std::vector<int>> there, back;
    ThereAndBack(45, onScreen, there, back);
    // At 30 a step, strip 50 goes from -120 to -300 in six steps and wraps in the seventh. The
    // others follow, strip 55 in step 41, and strip 50 would be due again in step 47. So 45 steps
    // wrap each strip once, which makes six.
    EXPECT_EQ(mostWraps, 6);
    EXPECT_EQ(back, there);
    EXPECT_EQ(GroundRing(), start);
    EXPECT_EQ(game().recycleCount[0], 0);
}

// Every wrap leaves the strips 200 apart, forward and back, so the ground
// stays one unbroken band at every step of a walk to and fro, and comes back
// whole where it began.
TEST_F(Backgrounds, TheGroundRingWalkedToAndFroKeepsItsSpacingAndComesBackInPlace) {
    const std::vector<int> start = PutGroundRing();
    int direction = STEP_FORWARD;
    // Steps alternately forward and back: 45 - 25 + 40 - 35 + 60 - 85 = 0, with 85 as the farthest
    // point. The turns fall at different places in the ring, so wraps are undone from different
    // arrangements; legs that do not cancel out would fail the check of the world step below.
    for (int leg : {45, 25, 40, 35, 60, 85}) {
        for (int i = 0; i < leg; ++i) {
            game().StepWorld(direction);
            std::vector<int> xs = GroundRing();
            // Wraps change which strip is leftmost, so the positions are sorted before neighbours
            // are compared. The assertion stops at the first bad gap and names the world step,
            // before later steps bury it.
            std::sort(xs.begin(), xs.end());
            for (std::size_t k = 1; k < xs.size(); ++k) {
                ASSERT_EQ(xs[k] - xs[k - 1], 200) << "world step " << ui()->worldStep;
            }
        }
        direction = direction == STEP_FORWARD ? STEP_BACK : STEP_FORWARD;
    }
    ASSERT_EQ(ui()->worldStep, 0);
    EXPECT_EQ(GroundRing(), start);
}

TEST_F(Backgrounds, TheGroundRingWraps35TimesAndIsMarkedDoneAtTheNextVisit) {
    game().recycleCount[0] = 34;
    Put(50, BACK_OFFSCREEN, -300);
    // Both strips are past the bound, and the loop visits 50 first. It takes the 35th and last
    // wrap, so 51 finds the chain at its limit in the same step and is merely scrolled from -300
    // to -320.
    Put(51, BACK_OFFSCREEN, -300);
    AtStep(70);
    Run(STEP_FORWARD);
    EXPECT_EQ(game().recycleCount[0], 35);
    EXPECT_NE(back(50).x, -320) << "the 35th wrap";
    EXPECT_EQ(back(51).x, -320) << "the 36th stays off screen";
    EXPECT_EQ(game().recycleDone[0], 1) << "marked at back 51's visit";
    EXPECT_EQ(stamp(STAMP_RECYCLE0), 70);

    // The done mark stops the chain in both directions, not just forward. Strip 55 at 900 would
    // otherwise wrap back and bring the count down to 34.
    Put(55, BACK_OFFSCREEN, 900);
    Run(STEP_BACK);
    EXPECT_EQ(game().recycleCount[0], 35) << "done: no wrap back either";
    EXPECT_EQ(back(55).x, 920);
}

TEST_F(Backgrounds, Back71HasItsLayoutPlaceAndTwoMore) {
    const BackObj& b71 = Put(71, BACK_OFFSCREEN, -200);
    Run(STEP_FORWARD);
    // The chain's targets are distances from background 60, which scrolls in the same step. Both
    // are read after the step, so the distance comes out whole, without a dx left over in it.
    EXPECT_EQ(b71.x, anchor().x + 5332) << "exactly, after its own scroll";
    EXPECT_EQ(b71.y, anchor().y + 65);
    back(71).x = -200;
    Run(STEP_FORWARD);
    EXPECT_EQ(b71.x, anchor().x + 7050);
    EXPECT_EQ(b71.y, anchor().y + 69);
    EXPECT_EQ(game().recycleCount[5], 2);

    back(71).x = 900;
    Run(STEP_BACK);  // the limit was marked at the visits after the second wrap
    EXPECT_EQ(b71.x, 920);
    // The mark has to be cleared by hand before the way back can be followed. The object then
    // stands at 920, still past 860, so this step takes the count from 2 to 1 and the next from 1
    // to 0, each to its own target.
    game().recycleDone[5] = 0;
    Run(STEP_BACK);
    EXPECT_EQ(b71.x, anchor().x + 5332);
    back(71).x = 900;
    Run(STEP_BACK);
    EXPECT_EQ(b71.x, anchor().x + 2167) << "its layout place";
    EXPECT_EQ(b71.y, anchor().y + 49);
    EXPECT_EQ(game().recycleCount[5], 0);
}

// The four numbers are distances from background 60: the first pair for the place after the
// forward wrap, the second for the place it goes back to. chain is the index into recycleCount and
// recycleDone, which is not the object's number.
struct ChainCase {
    int object;
    int chain;
    int forwardX, forwardY, backX, backY;
};

class SingleChains : public Backgrounds, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(SingleChains, WrapOnceToTheirTargetsFromTheAnchor) {
    const ChainCase& c = GetParam();
    // An object drawn 80 wide is off the left edge from -140 on, so -141 is one pixel past the
    // bound. The backward half below uses 860, which is exactly on the right one.
    BackObj& b = Put(c.object, BACK_OFFSCREEN, -141);
    Run(STEP_FORWARD);
    EXPECT_EQ(b.x, anchor().x + c.forwardX);
    EXPECT_EQ(b.y, anchor().y + c.forwardY);
    EXPECT_EQ(game().recycleCount[c.chain], 1);
    game().recycleDone[c.chain] = 0;
    b.x = 860;
    Run(STEP_BACK);
    EXPECT_EQ(b.x, anchor().x + c.backX);
    EXPECT_EQ(b.y, anchor().y + c.backY);
    EXPECT_EQ(game().recycleCount[c.chain], 0);
}

INSTANTIATE_TEST_SUITE_P(Chains, SingleChains,
                         ::testing::Values(ChainCase{67, 1, 7428, -16, 617, -46}, ChainCase{69, 2, 3290, 86, 1423, 72},
                                           ChainCase{68, 3, 6341, 125, 3633, 113},
                                           ChainCase{70, 4, 4884, 158, 1722, 145}),
                         [](const ::testing::TestParamInfo<ChainCase>& info) {
                             return "Back" + std::to_string(info.param.object);
                         });

TEST_F(Backgrounds, AChainCountOutsideItsTablePlacesNothing) {
    // Background 71's chain has targets for counts 0 to 2: a step back from
    // 3 would need one for 2, from 7 one for 6.
    for (int count : {3, 7}) {
        SCOPED_TRACE(count);
        game().recycleCount[5] = count;
        Put(71, BACK_OFFSCREEN, 900, 100);
        Run(STEP_BACK);
        EXPECT_EQ(back(71).x, 920) << "only its own scroll";
        EXPECT_EQ(back(71).y, 100);
    }
}

TEST_F(Backgrounds, AChainAtItsLimitIsMarkedByAnyVisitAndStopsWrapping) {
    // This chain wraps once, so a count of 1 is already its limit. The step does not wrap the
    // object although it is far past the edge; it sets the mark and records world step 12 as the
    // moment.
    game().recycleCount[1] = 1;
    Put(67, BACK_OFFSCREEN, -300);
    AtStep(12);
    Run(STEP_FORWARD);
    EXPECT_EQ(back(67).x, -320);
    EXPECT_EQ(game().recycleDone[1], 1);
    EXPECT_EQ(stamp(STAMP_RECYCLE1), 12);
}

// ---- objects in the world with rules of their own ------------------------

struct Back4Case {
    const char* name;
    int direction;
    int x, key;
    int wantX, wantKey;
};

class Back4Walk : public Backgrounds, public ::testing::WithParamInterface<Back4Case> {};

// Going forward, the object drifts right by its dx of 6 while left of 200, and from 200 it follows
// its path: 199 becomes 205, 200 becomes 240 with key 1. Going back, key 1 returns to 200 and key
// 0, and from 200 it drifts left to 194. At 201 with key 0 neither rule fits, so it stays.
TEST_P(Back4Walk, RunsItsPathFromX200) {
    const Back4Case& c = GetParam();
    Put(4, BACK_ONSCREEN, c.x, 63).dx = 6;
    game().back4Key = c.key;
    Run(c.direction);
    EXPECT_EQ(back(4).x, c.wantX);
    EXPECT_EQ(game().back4Key, c.wantKey);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Back4Walk,
    ::testing::Values(Back4Case{"ForwardBelow200", STEP_FORWARD, 199, 0, 205, 0},
                      Back4Case{"ForwardAt200", STEP_FORWARD, 200, 0, 240, 1},
                      Back4Case{"BackOnItsPath", STEP_BACK, 240, 1, 200, 0},
                      Back4Case{"BackAt200", STEP_BACK, 200, 0, 194, 0},
                      Back4Case{"BackRightOf200", STEP_BACK, 201, 0, 201, 0}),
    [](const ::testing::TestParamInfo<Back4Case>& info) { return info.param.name; });

// At key 13 the end runs at every visit as long as the object is off screen, because only an
// on-screen object is made absent. The stamp therefore moves from 40 to 41, while collision object
// 5 keeps the place it got the first time.
TEST_F(Backgrounds, Back4sEndLeavesColl5AndBagObject7AndRepeatsWhileOffScreen) {
    Put(4, BACK_OFFSCREEN, 850, 185);
    game().back4Key = 13;
    AtStep(40);
    Run(STEP_FORWARD);
    EXPECT_EQ(stamp(STAMP_BACK4_END), 40);
    EXPECT_EQ(back(4).state, BACK_OFFSCREEN) << "only an object on screen is hidden";
    EXPECT_EQ(coll(5).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(5).x, 1450);
    EXPECT_EQ(coll(5).y, 395);
    EXPECT_EQ(obj(7).state, BAG_OBJ_ONSCREEN);
    EXPECT_EQ(obj(7).x, 1532);
    EXPECT_EQ(obj(7).y, 448);

    back(4).state = BACK_ONSCREEN;
    AtStep(41);
    Run(STEP_FORWARD);
    EXPECT_EQ(stamp(STAMP_BACK4_END), 41);
    EXPECT_EQ(back(4).state, BACK_ABSENT);
    EXPECT_EQ(coll(5).x, 1450) << "placed only once";
}

struct CounterCase {
    const char* name;
    int object;
    int CStage_One::*counter;
    int direction;
    int from, want;
};

class Counters : public Backgrounds, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(Counters, StepAsTheirRowSays) {
    const CounterCase& c = GetParam();
    Put(c.object, BACK_ONSCREEN, 400);
    game().*c.counter = c.from;
    obj(3).state = BAG_OBJ_IN_BAG;  // background 6 gathers moss while piece 3 is in the bag
    Run(c.direction);
    EXPECT_EQ(game().*c.counter, c.want);
}

// Background 21 and 24 count up to 3 in both directions, 6 counts up to 3 going forward and is not
// taken back, and 22 is counted down to 0 by steps back. 30 runs round 0 to 7, 74 round 0 to 2,
// and 73 and 75 switch between 0 and 1. A direction of the step is thus not always a direction of
// the counter.
INSTANTIATE_TEST_SUITE_P(
    Rows, Counters,
    ::testing::Values(CounterCase{"Back21UpForward", 21, &CStage_One::back21Frame, STEP_FORWARD, 1, 2},
                      CounterCase{"Back21UpBack", 21, &CStage_One::back21Frame, STEP_BACK, 1, 2},
                      CounterCase{"Back21StopsAt3", 21, &CStage_One::back21Frame, STEP_BACK, 3, 3},
                      CounterCase{"Back24UpBack", 24, &CStage_One::back24Key, STEP_BACK, 0, 1},
                      CounterCase{"Back24StopsAt3", 24, &CStage_One::back24Key, STEP_BACK, 3, 3},
                      CounterCase{"Back6UpForward", 6, &CStage_One::back6Frame, STEP_FORWARD, 2, 3},
                      CounterCase{"Back6StopsAt3", 6, &CStage_One::back6Frame, STEP_FORWARD, 3, 3},
                      CounterCase{"Back6NeverDown", 6, &CStage_One::back6Frame, STEP_BACK, 3, 3},
                      CounterCase{"Back30Wraps", 30, &CStage_One::back30Frame, STEP_FORWARD, 7, 0},
                      CounterCase{"Back30WrapsBack", 30, &CStage_One::back30Frame, STEP_BACK, 0, 7},
                      CounterCase{"Back73Toggles", 73, &CStage_One::back73Frame, STEP_FORWARD, 1, 0},
                      CounterCase{"Back75TogglesBack", 75, &CStage_One::back75Frame, STEP_BACK, 0, 1},
                      CounterCase{"Back74Wraps", 74, &CStage_One::back74Frame, STEP_FORWARD, 2, 0},
                      CounterCase{"Back74WrapsBack", 74, &CStage_One::back74Frame, STEP_BACK, 0, 2},
                      CounterCase{"Back22Down", 22, &CStage_One::back22Frame, STEP_BACK, 2, 1},
                      CounterCase{"Back22StopsAt0", 22, &CStage_One::back22Frame, STEP_BACK, 0, 0}),
    [](const ::testing::TestParamInfo<CounterCase>& info) { return info.param.name; });

// The piece being placed in the world is not enough: the counter stays at 0, yet the object still
// scrolls from 400 to 380. The condition covers the counting alone, not the movement.
TEST_F(Backgrounds, Back6CountsOnlyWhilePiece3IsInTheBag) {
    Put(6, BACK_ONSCREEN, 400);
    obj(3).state = BAG_OBJ_PLACED;
    Run(STEP_FORWARD);
    EXPECT_EQ(game().back6Frame, 0);
    EXPECT_EQ(back(6).x, 380);
}

TEST_F(Backgrounds, Back24RunsItsPathBesideBack21ThenScrolls) {
    // Background 21 is absent but still serves as the reference point, and being absent it does
    // not scroll. Key 1 therefore puts background 24 at 613, 112, which is 313 right of it and 88
    // above it.
    Put(21, BACK_ABSENT, 300, 200);
    Put(24, BACK_ONSCREEN, 0);
    Run(STEP_FORWARD);
    EXPECT_EQ(game().back24Key, 1);
    EXPECT_EQ(back(24).x, 613);
    EXPECT_EQ(back(24).y, 112);
    game().back24Key = 3;
    Run(STEP_FORWARD);
    EXPECT_EQ(back(24).x, 593);
    Run(STEP_BACK);
    EXPECT_EQ(back(24).x, 613) << "at key 3 it only scrolls back";
}

// At frame 7 of phase 1 the object moves on to phase 2 and takes its frame from collision object
// 9, here 2, instead of starting from 0. The same step writes the world step into collision object
// 10's stamp.
TEST_F(Backgrounds, Back23EntersItsLastPhaseWithCollision9sFrame) {
    Put(23, BACK_ONSCREEN, 300);
    game().back23Phase = 1;
    game().back23Frame = 7;
    coll(9).frame = 2;
    AtStep(15);
    Run(STEP_FORWARD);
    EXPECT_EQ(game().back23Phase, 2);
    EXPECT_EQ(game().back23Frame, 2);
    EXPECT_EQ(coll(10).stamp, 15);
    EXPECT_EQ(back(23).x, 320) << "it moves right in every phase";
}

TEST_F(Backgrounds, Back23StartsItsRunAtFrame2RightOfX200) {
    // 201 is the first x from which the run starts; Back23AtX200DoesNotStartItsRun holds the other
    // side. The three steps back undo the run, and leaving it puts the object in phase 0 at frame
    // 2, the frame it had started from.
    Put(23, BACK_ONSCREEN, 201);
    game().back23Frame = 1;
    Run(STEP_FORWARD);
    EXPECT_EQ(game().back23Phase, 1);
    Run(STEP_BACK);
    Run(STEP_BACK);
    Run(STEP_BACK);
    EXPECT_EQ(game().back23Frame, 2);
    EXPECT_EQ(game().back23Phase, 0) << "rewound out of its run at frame 0";
}

TEST_F(Backgrounds, Back25SetsFatal14OnEveryStepWhileOffScreen) {
    Put(25, BACK_OFFSCREEN, 400, 200);
    game().back25Frame = 4;
    for (int i = 0; i < 2; ++i) {
        // The mode is put back to walking in every round, so that each step has to set the fatal
        // mode again. The character is placed 20 right of where the object stood before its
        // scroll: 420 in the first round and, after a scroll to 380, 400 in the second.
        game().mode = MODE_WALK;
        Run(STEP_FORWARD);
        EXPECT_EQ(game().mode, MODE_FATAL14);
        EXPECT_EQ(game().charObj[14].x, 400 - 20 * i + 20);
        EXPECT_EQ(game().charObj[14].y, 230);
        EXPECT_EQ(back(25).state, BACK_OFFSCREEN);
    }
    back(25).state = BACK_ONSCREEN;
    Run(STEP_FORWARD);
    EXPECT_EQ(back(25).state, BACK_DONE);
}

// Frame 0 is still a visible frame: the step from 1 to 0 keeps the object on screen, and it takes
// one more step back to make it absent. The other sequences here that are rewound to nothing do
// the same.
TEST_F(Backgrounds, Back25RewoundToFrame0IsAbsent) {
    Put(25, BACK_ONSCREEN, 400);
    game().back25Frame = 1;
    Run(STEP_BACK);
    EXPECT_EQ(back(25).state, BACK_ONSCREEN);
    Run(STEP_BACK);
    EXPECT_EQ(back(25).state, BACK_ABSENT);
}

// It moves by 5 left and 20 up a step, instead of scrolling by its dx of 20. On the way back bag
// object 13 is placed from 295, 180, the position before this step's move, and only then does the
// object go back to 300; turning the two around would shift the bag object by 5 pixels.
TEST_F(Backgrounds, Back27RisesDriftingLeftAndGivesBagObject13BackAtFrame0) {
    Put(27, BACK_ONSCREEN, 300, 200);
    Run(STEP_FORWARD);
    EXPECT_EQ(back(27).x, 295);
    EXPECT_EQ(back(27).y, 180);
    EXPECT_EQ(game().back27Frame, 1);
    obj(13).state = BAG_OBJ_USED;
    game().back27Frame = 0;
    Run(STEP_BACK);
    EXPECT_EQ(back(27).state, BACK_ABSENT);
    EXPECT_EQ(obj(13).state, BAG_OBJ_PLACED);
    EXPECT_EQ(obj(13).x, 295 + 34);
    EXPECT_EQ(obj(13).y, 180 + 298);
    EXPECT_EQ(back(27).x, 300) << "it moves in every step";
}

TEST_F(Backgrounds, Back27sFramesRunOnceToItsEnd) {
    Put(27, BACK_ONSCREEN, 300, 200);
    // Frame 4 is the last. The step at it sets the done flag and the stamp, and from then on a
    // step back no longer takes frames off.
    game().back27Frame = 4;
    AtStep(8);
    Run(STEP_FORWARD);
    EXPECT_EQ(game().back27Done, 1);
    EXPECT_EQ(stamp(STAMP_BACK27_END), 8);
    Run(STEP_BACK);
    EXPECT_EQ(game().back27Frame, 4) << "done: its frames stay";
}

// Background object 29 shown at y 300 falls 30 down and left per step to y
// 480, slides, and on the way back is moved 60 pixels right at its start
// height before it disappears and gives collision object 13 back.
TEST_F(Backgrounds, Back29FallsSlidesAndDisappears60PixelsRightOfWhereItAppeared) {
    Put(29, BACK_ONSCREEN, 600, 300);
    // The limit is the height at which the way back ends, so it has to equal the y of Put. Falling
    // from 300 to 480 takes six steps of 30, which brings x from 600 to 420, the recorded start of
    // the slide; the last two steps slide on to 360.
    game().back29LimitY = 300;
    coll(13).state = COLL_GONE;
    AtStep(3);
    for (int i = 0; i < 8; ++i) {
        Run(STEP_FORWARD);
    }
    EXPECT_EQ(back(29).y, 480);
    EXPECT_EQ(back(29).x, 360);
    EXPECT_EQ(game().back29StartX, 420);
    EXPECT_EQ(game().back29Frame, 3);
    EXPECT_EQ(game().back29Done, 1);
    EXPECT_EQ(stamp(STAMP_BACK29_END), 3);
    for (int i = 0; i < 8; ++i) {
        Run(STEP_BACK);
    }
    EXPECT_EQ(back(29).y, 300);
    EXPECT_EQ(back(29).x, 600);
    // The ninth step back finds the object at its limit height again. It moves it 60 right to 660,
    // places collision object 13 from there (29 right and 4 above) and resets the slide's start,
    // the limit and the stamp, so that a later fall starts afresh.
    Run(STEP_BACK);
    EXPECT_EQ(back(29).state, BACK_ABSENT);
    EXPECT_EQ(back(29).x, 660);
    EXPECT_EQ(coll(13).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(13).x, 689);
    EXPECT_EQ(coll(13).y, 296);
    EXPECT_EQ(game().back29StartX, -500000);
    EXPECT_EQ(game().back29LimitY, 0);
    EXPECT_EQ(stamp(STAMP_BACK29_END), -1);
}

struct Back31Case {
    const char* name;
    int coll10Frame;
    int wantState, wantFrame;
};

class Back31AtFrame0 : public Backgrounds, public ::testing::WithParamInterface<Back31Case> {};

// Collision object 10 comes back with one frame less than it had: 7 becomes 6. At 0 there is no
// earlier frame, so it becomes absent instead of getting a frame of -1.
TEST_P(Back31AtFrame0, BringsCollision10BackOneFrameEarly) {
    const Back31Case& c = GetParam();
    Put(31, BACK_ONSCREEN, 300, 200);
    coll(10).state = COLL_GONE;
    coll(10).frame = c.coll10Frame;
    Run(STEP_BACK);
    EXPECT_EQ(back(31).state, BACK_ABSENT);
    EXPECT_EQ(coll(10).state, c.wantState);
    EXPECT_EQ(coll(10).frame, c.wantFrame);
}

INSTANTIATE_TEST_SUITE_P(Rows, Back31AtFrame0,
                         ::testing::Values(Back31Case{"OnItsPath", 7, COLL_ONSCREEN, 6},
                                           Back31Case{"AtItsStart", 0, COLL_ABSENT, 0}),
                         [](const ::testing::TestParamInfo<Back31Case>& info) { return info.param.name; });

TEST_F(Backgrounds, Back31PlacesCollision10ByItsPathOneFrameEarly) {
    Put(31, BACK_ONSCREEN, 300, 200);
    coll(10).state = COLL_GONE;
    coll(10).frame = 7;
    Run(STEP_BACK);
    EXPECT_EQ(coll(10).x, 120) << "key 6 of its path, not beside background 31";
    EXPECT_EQ(coll(10).y, 450);
}

TEST_F(Backgrounds, Back31EndsDone) {
    Put(31, BACK_ONSCREEN, 300);
    game().back31Frame = 4;
    AtStep(6);
    Run(STEP_FORWARD);
    EXPECT_EQ(back(31).state, BACK_DONE);
    EXPECT_EQ(stamp(STAMP_BACK31_END), 6);
}

// stamp is an index into the stamps, and coll the collision object that returns. collDx is that
// object's distance from the background's x as it was before the step's scroll.
struct Back56Case {
    int object;
    int CStage_One::*frame;
    int stamp;
    int coll;
    int collDx;
};

class Back56And59 : public Backgrounds, public ::testing::WithParamInterface<Back56Case> {};

TEST_P(Back56And59, AreArmedAtFrame2AndBringTheirCollisionObjectBackAtFrame0) {
    const Back56Case& c = GetParam();
    Put(c.object, BACK_ONSCREEN, 300);
    game().*c.frame = 2;
    AtStep(9);
    Run(STEP_FORWARD);
    EXPECT_EQ(back(c.object).state, BACK_ARMED);
    EXPECT_EQ(stamp(c.stamp), 9);
    // Arming has changed the state, so it is set back to let the object reach its end a second
    // time. The stamp must keep 9 and not become 10: this end is recorded once, unlike the end of
    // background 4, which renews its stamp.
    back(c.object).state = BACK_ONSCREEN;
    AtStep(10);
    Run(STEP_FORWARD);
    EXPECT_EQ(stamp(c.stamp), 9) << "recorded once";

    back(c.object).state = BACK_ONSCREEN;
    back(c.object).x = 300;
    game().*c.frame = 0;
    coll(c.coll).state = COLL_GONE;
    coll(c.coll).frame = 0;
    Run(STEP_BACK);
    EXPECT_EQ(back(c.object).state, BACK_ABSENT);
    EXPECT_EQ(coll(c.coll).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(c.coll).x, 300 + c.collDx);
    EXPECT_EQ(coll(c.coll).y, 296);
}

INSTANTIATE_TEST_SUITE_P(Rows, Back56And59,
                         ::testing::Values(Back56Case{56, &CStage_One::back56Frame, STAMP_BACK56_END, 14, 21},
                                           Back56Case{59, &CStage_One::back59Frame, STAMP_BACK59_END, 15, 92}),
                         [](const ::testing::TestParamInfo<Back56Case>& info) {
                             return "Back" + std::to_string(info.param.object);
                         });

// One frame before 1 would be 0, but the cycle it returns to runs from 1 to 4, so it goes round to
// 4.
TEST_F(Backgrounds, Back59GivesCollision15BackOnItsLastFrame) {
    Put(59, BACK_ONSCREEN, 300);
    coll(15).state = COLL_GONE;
    coll(15).frame = 1;
    Run(STEP_BACK);
    EXPECT_EQ(coll(15).frame, 4) << "frame 0 is out of its cycle";
}

// ---- the bounds of the background rules ---------------------------------------

TEST_F(Backgrounds, Back19AtMinus110StillWaits) {
    // -110 still belongs to the waiting side: the object moves right by its dx of 8 to -102 and
    // keeps key 0. Being right of -110 by then, it is ready to start its path at the next step.
    Put(19, BACK_ONSCREEN, -110, 143).dx = 8;
    Run(STEP_FORWARD);
    EXPECT_EQ(game().back19Key, 0);
    EXPECT_EQ(back(19).x, -102);
}

TEST_F(Backgrounds, Back23AtX200DoesNotStartItsRun) {
    Put(23, BACK_ONSCREEN, 200);
    game().back23Frame = 1;
    Run(STEP_FORWARD);
    EXPECT_EQ(game().back23Frame, 2);
    EXPECT_EQ(game().back23Phase, 0);
}

TEST_F(Backgrounds, Back23InItsLastPhaseCyclesFrom2To0) {
    Put(23, BACK_ONSCREEN, 300);
    game().back23Phase = 2;
    game().back23Frame = 2;
    Run(STEP_FORWARD);
    EXPECT_EQ(game().back23Frame, 0);
}

// Background object 29's frames: falling, frame 2 is its last (it is done
// there and keeps it); rising, frame 0 its first.
TEST_F(Backgrounds, Back29sFramesStopAt2FallingAnd0Rising) {
    Put(29, BACK_ONSCREEN, 600, 300);
    game().back29Frame = 2;
    AtStep(7);
    Run(STEP_FORWARD);
    EXPECT_EQ(game().back29Frame, 2);
    EXPECT_EQ(game().back29Done, 1);
    EXPECT_EQ(stamp(STAMP_BACK29_END), 7);

    // At 330 with a limit of 300 the object has one step of 30 left to rise. It reaches the limit
    // in this step while its frame is already 0, so the frame must stay there and not go negative.
    Put(29, BACK_ONSCREEN, 600, 330);
    game().back29Done = 0;
    game().back29Frame = 0;
    game().back29LimitY = 300;
    game().back29StartX = 100;
    Run(STEP_BACK);
    EXPECT_EQ(game().back29Frame, 0);
    EXPECT_EQ(back(29).y, 300);
}

// A chain member exactly at the left bound (x = -60 - drawW) is off screen
// and wraps.
TEST_F(Backgrounds, AChainMemberExactlyOffTheLeftEdgeWraps) {
    Put(67, BACK_ONSCREEN, -60 - back(67).drawW, 300);
    Run(STEP_FORWARD);
    EXPECT_EQ(game().recycleCount[1], 1);
    EXPECT_EQ(back(67).x, anchor().x + 7428);
}

// A held sequence rewound to its first frame takes no frame more off.
TEST_F(Backgrounds, Back12AtFrame0StepsBackNoFurther) {
    Put(12, BACK_ANIMATING, 300);
    game().back12Frame = 0;
    // The gates are turned on first so that a hold would show: a step that really plays this
    // sequence turns them off. Here the sum stays 2, as there was no frame left to take back.
    Gates(1, 1);
    Run(STEP_BACK);
    EXPECT_EQ(game().back12Frame, 0);
    EXPECT_EQ(ui()->backScrollGate + ui()->placedMoveGate, 2) << "and holds nothing";
}

TEST_F(Backgrounds, Back19WaitsLeftOfMinus110ThenFliesItsPath) {
    // From -115 it drifts 8 to -107 and, now right of -110, jumps on the next step to key 1 at x =
    // 44. After key 8 it drifts by 8 again. On the way back it has to come left of 810 before the
    // path takes over: 810 becomes 802 with the key unchanged, and 802 goes to key 7 at 760.
    Put(19, BACK_ONSCREEN, -115, 143).dx = 8;
    Run(STEP_FORWARD);
    EXPECT_EQ(back(19).x, -107);
    EXPECT_EQ(game().back19Key, 0);
    Run(STEP_FORWARD);
    EXPECT_EQ(game().back19Key, 1);
    EXPECT_EQ(back(19).x, 44);
    EXPECT_EQ(game().back19Frame, 1);
    game().back19Key = 8;
    Run(STEP_FORWARD);
    EXPECT_EQ(back(19).x, 52) << "after its path it moves right by its dx";
    back(19).x = 810;
    Run(STEP_BACK);
    EXPECT_EQ(back(19).x, 802) << "at 810 or more it only moves back";
    Run(STEP_BACK);
    EXPECT_EQ(game().back19Key, 7);
    EXPECT_EQ(back(19).x, 760);
}

// ---- background object 16: the drop and the walk ---------------------------------

TEST_F(Backgrounds, Back16ComesInAndDropsCollision7) {
    // 620 is the last x at which it still acts, with 621 in the next test just scrolling. At frame
    // 2 it leaves collision object 7 at 604, which is 16 left of its place before the scroll; its
    // own x then moves on to 600 although it is already absent.
    Put(16, BACK_ONSCREEN, 620, 110);
    coll(7).state = COLL_ABSENT;
    game().back16Frame = 2;
    AtStep(21);
    Run(STEP_FORWARD);
    EXPECT_EQ(stamp(STAMP_BACK16_DROP), 21);
    EXPECT_EQ(coll(7).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(7).x, 604);
    EXPECT_EQ(coll(7).y, 110);
    EXPECT_EQ(back(16).state, BACK_ABSENT);
    EXPECT_EQ(back(16).x, 600);
}

TEST_F(Backgrounds, Back16RightOf620OnlyScrolls) {
    Put(16, BACK_ONSCREEN, 621, 110);
    Run(STEP_FORWARD);
    EXPECT_EQ(game().back16Frame, 0);
    EXPECT_EQ(back(16).x, 601);
}

// The sign of scale tells which way the object faces. Mirrored, it walks right instead of left on
// a forward step, and the feather's offset is taken from a drawn width of 80 further left, -72
// instead of 8.
struct WalkCase {
    const char* name;
    float scale;
    int featherX;  // bag object 10's x from background 16's
    int forwardDx;
};

class Back16Walk : public Backgrounds, public ::testing::WithParamInterface<WalkCase> {};

// The stamp is written when the frame reaches 0 and again one step later, when the object goes.
// The feather is placed from the x before that last step's move: 400 - 20 + 8 = 388, or mirrored
// 400 + 20 - 72 = 348.
TEST_P(Back16Walk, CountsDownLeavesBagObject10AndWalksOff) {
    const WalkCase& c = GetParam();
    Put(16, BACK_ONSCREEN, 400, 100);
    game().back16Walking = 1;
    game().back16ScaleX = c.scale;
    game().back16Frame = 1;
    AtStep(4);
    Run(STEP_FORWARD);
    EXPECT_EQ(game().back16Frame, 0);
    EXPECT_EQ(stamp(STAMP_BACK16_WALK_END), 4);
    EXPECT_EQ(back(16).x, 400 + c.forwardDx);
    AtStep(5);
    Run(STEP_FORWARD);
    EXPECT_EQ(stamp(STAMP_BACK16_WALK_END), 5);
    EXPECT_EQ(back(16).state, BACK_ABSENT);
    EXPECT_EQ(obj(10).state, BAG_OBJ_ONSCREEN);
    EXPECT_EQ(obj(10).x, 400 + c.forwardDx + c.featherX);
    EXPECT_EQ(obj(10).y, 294);
}

INSTANTIATE_TEST_SUITE_P(Facing, Back16Walk,
                         ::testing::Values(WalkCase{"Right", 2.0f, 8, -20}, WalkCase{"Mirrored", -2.0f, -80 + 8, 20}),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

// A step back at frame 2 ends the walk altogether and returns the swarm that was there before it:
// collision object 7 for the object facing right, collision object 8 for the mirrored one. Both
// are placed from x = 400, before the object makes its own move of 20.
TEST_F(Backgrounds, Back16WalkedBackToItsLastFrameBringsTheSwarmBack) {
    Put(16, BACK_ONSCREEN, 400, 100);
    game().back16Walking = 1;
    game().back16Frame = 2;
    coll(7).state = COLL_GONE;
    Run(STEP_BACK);
    EXPECT_EQ(game().back16Walking, 0);
    EXPECT_EQ(back(16).state, BACK_ABSENT);
    EXPECT_EQ(coll(7).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(7).x, 446);
    EXPECT_EQ(back(16).x, 420);

    Put(16, BACK_ONSCREEN, 400, 100);
    game().back16Walking = 1;
    game().back16ScaleX = -2.0f;
    coll(8).state = COLL_GONE;
    Run(STEP_BACK);
    EXPECT_EQ(coll(8).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(8).x, 400 - 60 - 9) << "its drawn width 60 to the left";
    EXPECT_EQ(back(16).x, 380);
}

TEST_F(Backgrounds, Back16WalkingWithAnOddScaleDoesNothing) {
    Put(16, BACK_ONSCREEN, 400, 100);
    game().back16Walking = 1;
    // The walk knows the scales 2 and -2. With 1 neither branch applies, so neither the frame nor
    // the place changes in either direction.
    game().back16ScaleX = 1.0f;
    game().back16Frame = 1;
    Run(STEP_FORWARD);
    Run(STEP_BACK);
    EXPECT_EQ(back(16).x, 400);
    EXPECT_EQ(game().back16Frame, 1);
}

// ---- background objects 14, 90 and 91 ------------------------------------------

TEST_F(Backgrounds, Back14StartsCollision7sPathAndItsStepBackTakesThePictureApart) {
    Put(14, BACK_ONSCREEN, 300);
    game().back14Frame = 1;
    AtStep(50);
    Run(STEP_FORWARD);
    EXPECT_EQ(game().back14Frame, 2);
    EXPECT_EQ(coll(6).stamp, 50);
    coll(7).state = COLL_ONSCREEN;
    coll(7).x = 640;
    Run(STEP_FORWARD);
    EXPECT_EQ(coll(7).state, COLL_PLAYING);
    EXPECT_EQ(game().coll7Start.x, 640);

    game().back14Frame = 0;
    coll(6).state = COLL_GONE;
    for (int piece : {1, 3, 4, 6, 8}) {
        obj(piece).state = BAG_OBJ_USED;
    }
    AtStep(51);
    Run(STEP_BACK);
    EXPECT_EQ(back(14).state, BACK_ABSENT);
    EXPECT_EQ(coll(6).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(6).stamp, -1);
    for (int piece : {1, 3, 4, 6, 8}) {
        EXPECT_EQ(obj(piece).state, BAG_OBJ_PLACED) << "piece " << piece;
    }
}

TEST_F(Backgrounds, Back14CountsBackOnlyNearItsLastFrameStep) {
    Put(14, BACK_ONSCREEN, 300);
    game().back14Frame = 2;
    // The stamp holds the world step at which the last frame was reached. Five steps past it a
    // step back leaves the frame alone; one step past it, at 41, the frame goes from 2 to 1.
    coll(6).stamp = 40;
    AtStep(45);
    Run(STEP_BACK);
    EXPECT_EQ(game().back14Frame, 2);
    AtStep(41);
    Run(STEP_BACK);
    EXPECT_EQ(game().back14Frame, 1);
}

TEST_F(Backgrounds, Back90AndBack91TakeTurns) {
    Put(90, BACK_ONSCREEN, 300, 332);
    Put(91, BACK_ABSENT, 0, 0);
    game().back90Frame = 2;
    Run(STEP_FORWARD);
    EXPECT_EQ(back(90).state, BACK_DONE);
    EXPECT_EQ(game().back90Frame, 0);
    // The loop visits 90 before 91, so 91 is placed at 300 + 21 and still moved by 20 in the same
    // step. In the other direction 90 has already been visited when 91 hands over, and it keeps
    // its exact place of 301 - 51 until the next step.
    EXPECT_EQ(back(91).x, 321 - 20) << "armed beside it, then its first move";
    EXPECT_EQ(back(91).state, BACK_ONSCREEN);
    EXPECT_EQ(back(90).x, 280);

    game().back91Count = 5;
    Run(STEP_FORWARD);
    EXPECT_EQ(back(91).state, BACK_ABSENT);
    EXPECT_EQ(back(90).state, BACK_ONSCREEN);
    EXPECT_EQ(back(90).x, 301 - 51);
    EXPECT_EQ(back(90).y, 332);
}

// Count 1 goes to 0 while frame 0 goes round to 2 and x moves to 320. The next step back has no
// count left, so background 90 takes over at its last frame, ready to be played backwards.
TEST_F(Backgrounds, Back91StepsBackAndHandsOverAtCount0) {
    Put(90, BACK_DONE, 0, 0);
    Put(91, BACK_ONSCREEN, 300, 330);
    game().back91Count = 1;
    game().back91Frame = 0;
    Run(STEP_BACK);
    EXPECT_EQ(game().back91Count, 0);
    EXPECT_EQ(game().back91Frame, 2);
    Run(STEP_BACK);
    EXPECT_EQ(back(91).state, BACK_ABSENT);
    EXPECT_EQ(back(90).state, BACK_ONSCREEN);
    EXPECT_EQ(back(90).x, 320 + 9) << "the loop has passed it";
    EXPECT_EQ(game().back90Frame, 2);
}

// ---- armed objects ----------------------------------------------------------

struct ArmedCase {
    int object;
    int direction;
    int wantState;
    int wantDx;
    bool holds;  // all four gates off
};

class ArmedObjects : public Backgrounds, public ::testing::WithParamInterface<ArmedCase> {};

// The gate for placed objects starts at 1, so that an object which begins a held sequence is seen
// to turn it off. The expected move is 0 or one dx of 20, according to whether the object scrolls
// in the step that reads its armed state.
TEST_P(ArmedObjects, ActWhateverTheGates) {
    const ArmedCase& c = GetParam();
    Gates(0, 1);
    Put(c.object, BACK_ARMED, 400);
    Run(c.direction);
    EXPECT_EQ(back(c.object).state, c.wantState);
    EXPECT_EQ(back(c.object).x, 400 + c.wantDx);
    EXPECT_EQ(ui()->placedMoveGate, c.holds ? 0 : 1);
}

// Armed objects differ in the direction that wakes them: 12, 16 and 91 answer to both, 17, 25 and
// 57 to a step back, 27, 90 and 93 to a step forward. 56 and 59 stay armed and only scroll, and
// background 2, which has no rule for this state, does nothing. Where an object has two rows, they
// pin both directions.
INSTANTIATE_TEST_SUITE_P(
    Rows, ArmedObjects,
    ::testing::Values(ArmedCase{12, STEP_FORWARD, BACK_ANIMATING, 0, true},
                      ArmedCase{12, STEP_BACK, BACK_ANIMATING, 0, true},
                      ArmedCase{16, STEP_FORWARD, BACK_ONSCREEN, 0, false},
                      ArmedCase{16, STEP_BACK, BACK_ONSCREEN, 0, false},
                      ArmedCase{17, STEP_FORWARD, BACK_ARMED, 0, false},
                      ArmedCase{17, STEP_BACK, BACK_ANIMATING, 0, true},
                      ArmedCase{57, STEP_BACK, BACK_ANIMATING, 0, true},
                      ArmedCase{25, STEP_FORWARD, BACK_ARMED, 0, false},
                      ArmedCase{25, STEP_BACK, BACK_ONSCREEN, 0, false},
                      ArmedCase{27, STEP_FORWARD, BACK_ONSCREEN, 0, false},
                      ArmedCase{27, STEP_BACK, BACK_ARMED, 0, false},
                      ArmedCase{56, STEP_FORWARD, BACK_ARMED, -20, false},
                      ArmedCase{59, STEP_BACK, BACK_ARMED, 20, false},
                      ArmedCase{90, STEP_FORWARD, BACK_ONSCREEN, -20, false},
                      ArmedCase{90, STEP_BACK, BACK_ARMED, 0, false},
                      ArmedCase{91, STEP_FORWARD, BACK_ONSCREEN, -20, false},
                      ArmedCase{91, STEP_BACK, BACK_ONSCREEN, 20, false},
                      ArmedCase{93, STEP_FORWARD, BACK_ANIMATING, 0, false},
                      ArmedCase{94, STEP_BACK, BACK_ARMED, 0, false},
                      ArmedCase{2, STEP_FORWARD, BACK_ARMED, 0, false}),
    [](const ::testing::TestParamInfo<ArmedCase>& info) {
        return "Back" + std::to_string(info.param.object) +
               (info.param.direction == STEP_FORWARD ? "Forward" : "Back");
    });

// ---- the held sequences ------------------------------------------------------

TEST_F(Backgrounds, Back12HoldsTheWorldForFourFramesThenEndsTheScene) {
    Put(12, BACK_ANIMATING, 300, 100);
    Put(13, BACK_ABSENT, 0, 0);
    obj(5).state = BAG_OBJ_ABSENT;
    game().mode = MODE_SCENE11;
    AtStep(30);
    for (int i = 0; i < 4; ++i) {
        // Turned on again before each step, so that every one of the four frames has to hold the
        // world by itself. With the gates set once, the first frame's hold would hide a missing
        // one later.
        Gates(1, 1);
        Run(STEP_FORWARD);
        EXPECT_EQ(ui()->placedMoveGate, 0);
    }
    EXPECT_EQ(game().back12Frame, 4);
    // The fifth step is the end, run with the world already held. It leaves the gates off, as the
    // whole step turns them on again after this section, and Run does not get that far.
    Gates(0, 0);
    Run(STEP_FORWARD);
    EXPECT_EQ(stamp(STAMP_BACK12_END), 30);
    EXPECT_EQ(back(12).state, BACK_ABSENT);
    EXPECT_EQ(back(13).state, BACK_ONSCREEN);
    EXPECT_EQ(back(13).x, 372);
    EXPECT_EQ(obj(5).state, BAG_OBJ_ONSCREEN);
    EXPECT_EQ(obj(5).x, 450);
    EXPECT_EQ(obj(5).y, 272);
    EXPECT_EQ(game().mode, MODE_WALK);
    EXPECT_EQ(game().charObj[0].frame, 1);
    EXPECT_EQ(ui()->collScrollGate, 0) << "the forward tail releases the world";
}

// The stamp and the scene's mark are cleared in the step that reaches frame 0, not in a later one.
// A rewind that stops exactly here thus leaves no trace of the scene having ended.
TEST_F(Backgrounds, Back12RewoundToFrame0ClearsItsEndAndTheScenesMark) {
    Put(12, BACK_ANIMATING, 300, 100);
    game().back12Frame = 1;
    game().scene11Done = 1;
    stamp(STAMP_BACK12_END) = 30;
    Run(STEP_BACK);
    EXPECT_EQ(game().back12Frame, 0);
    EXPECT_EQ(stamp(STAMP_BACK12_END), -1);
    EXPECT_EQ(game().scene11Done, 0);
}

// The end swaps two pairs in one step: background 18 appears at 17's x, and collision object 8
// appears 100 right of collision object 7, which goes. Background 18's frame goes round from 0 to
// 2, one back in a cycle of three.
TEST_F(Backgrounds, Back17sEndBringsBack18AndTurnsTheSwarmAngry) {
    Put(17, BACK_ANIMATING, 300, 420);
    Put(18, BACK_ABSENT, 0, 0);
    game().back17Frame = 4;
    game().back18Frame = 0;
    coll(7).state = COLL_ONSCREEN;
    coll(7).x = 500;
    coll(8).state = COLL_ABSENT;
    Gates(0, 1);  // the sequence holds the world
    AtStep(11);
    Run(STEP_FORWARD);
    EXPECT_EQ(stamp(STAMP_BACK17_END), 11);
    EXPECT_EQ(back(17).state, BACK_ABSENT);
    EXPECT_EQ(back(18).state, BACK_ONSCREEN);
    EXPECT_EQ(back(18).x, 300);
    EXPECT_EQ(game().back18Frame, 2);
    EXPECT_EQ(coll(7).state, COLL_GONE);
    EXPECT_EQ(coll(8).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(8).x, 600);
}

// Background 58 is placed 60 right and 35 above background 57, its frame one back from 2 to 1.
// Collision object 15 takes over the exact place of 14, so the exchange shows no jump.
TEST_F(Backgrounds, Back57sEndBringsBack58AndCollision15InPlaceOf14) {
    Put(57, BACK_ANIMATING, 300, 300);
    Put(58, BACK_ABSENT, 0, 0);
    game().back57Frame = 4;
    game().back58Frame = 2;
    coll(14).state = COLL_ONSCREEN;
    coll(14).x = 500;
    coll(14).y = 380;
    coll(15).state = COLL_ABSENT;
    Gates(0, 1);
    AtStep(12);
    Run(STEP_FORWARD);
    EXPECT_EQ(stamp(STAMP_BACK57_END), 12);
    EXPECT_EQ(back(58).state, BACK_ONSCREEN);
    EXPECT_EQ(back(58).x, 360);
    EXPECT_EQ(back(58).y, 265);
    EXPECT_EQ(game().back58Frame, 1);
    EXPECT_EQ(coll(14).state, COLL_GONE);
    EXPECT_EQ(coll(15).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(15).x, 500);
    EXPECT_EQ(coll(15).y, 380);
}

// ---- the chain on collision object 20 ----------------------------------------

struct ChainPartCase {
    const char* name;
    int bagObject;
    std::uint8_t CStage_One::*pending;
    int ending;
    int endingDx, endingDy;
};

class Coll20Chain : public Backgrounds, public ::testing::WithParamInterface<ChainPartCase> {};

// The first step uses the bag object up and moves background 91 and collision object 20 by 20; the
// next four only count. The sixth finds the count at 5 and hands over: 92 at 300 - 4 and the
// ending from 293, 476. The ending has a higher number than 91, so the same loop still visits it
// and turns armed into animating.
TEST_P(Coll20Chain, UsesTheObjectUpWalksFiveStepsAndArmsItsEnding) {
    const ChainPartCase& c = GetParam();
    Put(91, BACK_ANIMATING, 320, 330);
    Put(92, BACK_ABSENT, 0, 0);
    Put(c.ending, BACK_ABSENT, 0, 0);
    coll(20).state = COLL_PLAYING;
    coll(20).x = 313;
    coll(20).y = 476;
    Placed(c.bagObject, 330, 470, 0);
    game().*c.pending = 1;
    game().back91Count = 0;
    for (int i = 0; i < 5; ++i) {
        Gates(1, 1);
        Run(STEP_FORWARD);
        EXPECT_EQ(ui()->placedMoveGate, 0) << "the chain holds the world";
    }
    EXPECT_EQ(obj(c.bagObject).state, BAG_OBJ_USED);
    EXPECT_EQ(back(91).x, 300) << "held, but for the first step's move";
    EXPECT_EQ(coll(20).x, 293);
    EXPECT_EQ(game().back91Count, 5);
    Run(STEP_FORWARD);
    EXPECT_EQ(back(91).state, BACK_DONE);
    EXPECT_EQ(back(92).state, BACK_ANIMATING);
    EXPECT_EQ(back(92).x, 296);
    EXPECT_EQ(back(c.ending).state, BACK_ANIMATING) << "armed, and animating at its own visit";
    EXPECT_EQ(back(c.ending).x, 293 + c.endingDx);
    EXPECT_EQ(back(c.ending).y, 476 + c.endingDy);
}

TEST_P(Coll20Chain, WalkedBackPlacesTheObjectHomeAndHandsBackToBack90) {
    const ChainPartCase& c = GetParam();
    Put(91, BACK_ANIMATING, 300, 330);
    Put(90, BACK_DONE, 0, 0);
    coll(20).state = COLL_PLAYING;
    coll(20).x = 293;
    Placed(c.bagObject, 330, 470, 0);
    obj(c.bagObject).state = BAG_OBJ_USED;
    // A height other than the 470 given to Placed, so that the check below can tell a return to
    // the home place from a mere change of state.
    obj(c.bagObject).y = 490;
    game().*c.pending = 1;
    game().back91Count = 1;
    Run(STEP_BACK);
    EXPECT_EQ(obj(c.bagObject).state, BAG_OBJ_PLACED);
    EXPECT_EQ(obj(c.bagObject).x, 330);
    EXPECT_EQ(obj(c.bagObject).y, 470);
    EXPECT_EQ(back(91).x, 320);
    EXPECT_EQ(coll(20).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(20).x, 313);
    // With the count at 0 this step ends the chain. It moves 91 and collision object 20 no
    // differently from a normal step back, but clears the flag and gives background 90 the place
    // 320 + 9 at its last frame.
    Run(STEP_BACK);
    EXPECT_EQ(game().*c.pending, 0);
    EXPECT_EQ(back(91).state, BACK_ABSENT);
    EXPECT_EQ(back(90).state, BACK_ONSCREEN);
    EXPECT_EQ(back(90).x, 329);
    EXPECT_EQ(game().back90Frame, 2);
    EXPECT_EQ(coll(20).x, 333);
}

INSTANTIATE_TEST_SUITE_P(Parts, Coll20Chain,
                         ::testing::Values(ChainPartCase{"Obj13", 13, &CStage_One::obj13ChainPending, 93, 2, -141},
                                           ChainPartCase{"Obj10", 10, &CStage_One::obj10ChainPending, 94, 10, -136}),
                         [](const ::testing::TestParamInfo<ChainPartCase>& info) { return info.param.name; });

TEST_F(Backgrounds, TheChainCyclesBack91sFramesThrough0To2) {
    Put(91, BACK_ANIMATING, 300, 330);
    game().obj13ChainPending = 1;
    game().back91Frame = 0;
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        Run(STEP_FORWARD);
        frames.push_back(game().back91Frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 0, 1}));
}

// Each flag advances the count for itself, so two set together make it 2 after one step. The chain
// is then through its five counts in fewer steps than with one flag.
TEST_F(Backgrounds, BothChainPartsAdvanceTheCountInOneStep) {
    Put(91, BACK_ANIMATING, 300, 330);
    game().obj13ChainPending = 1;
    game().obj10ChainPending = 1;
    Run(STEP_FORWARD);
    EXPECT_EQ(game().back91Count, 2);
}

TEST_F(Backgrounds, Back93RunsUpAndDownAndItsEndReleasesTheWorld) {
    Put(93, BACK_ANIMATING, 300, 300);
    Put(92, BACK_ANIMATING, 300, 300);
    coll(20).state = COLL_PLAYING;
    Gates(0, 0);
    AtStep(60);
    std::vector<int> frames;
    for (int i = 0; i < 9; ++i) {
        Run(STEP_FORWARD);
        frames.push_back(game().back93Frame);
    }
    // The frames climb to 4 and come down to 0 in eight steps, and the ninth, finding frame 0 on
    // the way down, ends the sequence. Background 92 goes to its alternate on-screen state and the
    // gate for placed objects is on again.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 0, 0}));
    EXPECT_EQ(back(93).state, BACK_DONE);
    EXPECT_EQ(back(92).state, BACK_ALT_ONSCREEN);
    EXPECT_EQ(coll(20).state, COLL_DONE);
    EXPECT_EQ(game().back93Stamp, 60);
    EXPECT_EQ(ui()->placedMoveGate, 1);
}

TEST_F(Backgrounds, Back93RewoundToItsStartHandsBackToBack91) {
    Put(93, BACK_ANIMATING, 300, 300);
    Put(92, BACK_ANIMATING, 296, 333);
    Put(91, BACK_DONE, 0, 0);
    // Phase 1 is the way down, so a step back from frame 3 first climbs to 4 and then returns to
    // phase 0, which is unwound to 0. The sixth step removes 93 and 92 and restores background 91
    // from 92's place, 296 + 4 and 333 - 3, undoing the handover of the chain.
    game().back93Phase = 1;
    game().back93Frame = 3;
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        Run(STEP_BACK);
        frames.push_back(game().back93Frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(game().back93Phase, 0);
    Run(STEP_BACK);
    EXPECT_EQ(back(93).state, BACK_ABSENT);
    EXPECT_EQ(back(92).state, BACK_ABSENT);
    EXPECT_EQ(back(91).state, BACK_ANIMATING);
    EXPECT_EQ(back(91).x, 300);
    EXPECT_EQ(back(91).y, 330);
}

}  // namespace
