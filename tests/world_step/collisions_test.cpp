// The collision-object section on hand-built scenes. Every collision object
// of the small level files has five frames (collision object 10: eight) and
// a dx of 20.
#include <gtest/gtest.h>

#include <vector>

#include "world_step/world_fixture.h"

namespace {

using world_test::WorldTest;

// Both directions visit the objects in rising index order, and several cases rest on it: an object
// brought out by a lower one still gets its own visit in the same pass, one brought out by a
// higher one does not. Run makes one pass and leaves the world step alone.
class Collisions : public WorldTest {
public:
    // Collision object k at (x, 300) in state, on frame.
    CollObj& Put(int k, int state, int x, int frame = 0) {
        CollObj& c = coll(k);
        c.state = state;
        c.x = x;
        c.y = 300;
        c.frame = frame;
        return c;
    }
    void Run(int direction) { game().StepCollisions(direction); }
};

// ---- the gate ------------------------------------------------------------

struct GateCase {
    const char* name;
    int state;
    int gate;
    int wantDx;  // forward move of collision object 2 (a plain scroller)
};

class CollisionGate : public Collisions, public ::testing::WithParamInterface<GateCase> {};

TEST_P(CollisionGate, HoldsTheSceneStatesOnlyAndLetsAbsentObjectsScroll) {
    const GateCase& c = GetParam();
    Gates(c.gate, 1);
    Put(2, c.state, 500);
    Run(STEP_FORWARD);
    EXPECT_EQ(coll(2).x, 500 + c.wantDx);
}

// An ABSENT object moves though the gate is closed, and a GONE one stays though it is open. The
// other held rows are scene states, which a closed gate stops.
INSTANTIATE_TEST_SUITE_P(
    States, CollisionGate,
    ::testing::Values(GateCase{"OffscreenOpen", COLL_OFFSCREEN, 1, -20}, GateCase{"OffscreenHeld", COLL_OFFSCREEN, 0, 0},
                      GateCase{"OnscreenHeld", COLL_ONSCREEN, 0, 0}, GateCase{"DoneHeld", COLL_DONE, 0, 0},
                      GateCase{"DoneOffscreenHeld", COLL_DONE_OFFSCREEN, 0, 0},
                      GateCase{"AbsentHeld", COLL_ABSENT, 0, -20}, GateCase{"GoneOpen", COLL_GONE, 1, 0}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; });

TEST_F(Collisions, APlayingOneShotAdvancesWhileTheGateHoldsTheScene) {
    // The gates hold scrolling, not playing: the frame goes on and x stays. Otherwise a one-shot
    // that closes the gates itself could not reach its end.
    Gates(0, 0);
    Put(3, COLL_PLAYING, 500, 1);
    Run(STEP_FORWARD);
    EXPECT_EQ(coll(3).frame, 2);
    EXPECT_EQ(coll(3).x, 500);
}

// ---- the objects that cycle while they scroll ------------------------------

struct CycleCase {
    int k;
    int direction;
    int frame;
    int wantFrame;
    int wantDx;
};

class CollisionCycles : public Collisions, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CollisionCycles, StepTheFrameAndMoveBySide) {
    const CycleCase& c = GetParam();
    Put(c.k, COLL_ONSCREEN, 500, c.frame);
    Run(c.direction);
    EXPECT_EQ(coll(c.k).frame, c.wantFrame);
    EXPECT_EQ(coll(c.k).x, 500 + c.wantDx);
}

// With five frames, 4 is followed by 0, and 0 is preceded by 4. Object 15 cycles over 1 to 4, so a
// step back from 1 or from 0 gives 4. On a forward step a wantDx of -20 is a move with the scroll
// and 20 one against it.
INSTANTIATE_TEST_SUITE_P(
    Rows, CollisionCycles,
    ::testing::Values(CycleCase{0, STEP_FORWARD, 2, 2, -20},  // plain scroll keeps its frame
                      CycleCase{7, STEP_FORWARD, 4, 0, -20},  // with the scroll
                      CycleCase{7, STEP_BACK, 0, 4, 20},      //
                      CycleCase{21, STEP_FORWARD, 4, 0, 20},  // against the scroll
                      CycleCase{21, STEP_BACK, 0, 4, -20},    //
                      CycleCase{15, STEP_FORWARD, 0, 1, 20},  // from frame 0 into the cycle
                      CycleCase{15, STEP_FORWARD, 4, 1, 20},  // the cycle leaves frame 0 out
                      CycleCase{15, STEP_BACK, 1, 4, -20},    //
                      CycleCase{15, STEP_BACK, 0, 4, -20}),
    [](const ::testing::TestParamInfo<CycleCase>& info) {
        return "Coll" + std::to_string(info.param.k) + (info.param.direction == STEP_FORWARD ? "Forward" : "Back") +
               "From" + std::to_string(info.param.frame);
    });

TEST_F(Collisions, Coll15NeverComesBackToFrame0OnceItsCycleRuns) {
    Put(15, COLL_ONSCREEN, 500, 0);
    std::vector<int> frames;
    for (int i = 0; i < 9; ++i) {
        Run(STEP_FORWARD);
        frames.push_back(coll(15).frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 1}));
}

// ---- collision object 10 on its path ---------------------------------------

TEST_F(Collisions, Coll10FollowsItsPathAndIsGoneAtItsEnd) {
    // Frame 7 is the last of the eight keys. The object stays on it for one step; the step after
    // makes it GONE and puts background object 31 14 left of and 22 above that position. The x of
    // 558 plays no part, since a key sets the position outright.
    Put(10, COLL_ONSCREEN, 558, 6);
    back(31).state = BACK_ABSENT;
    Run(STEP_FORWARD);
    EXPECT_EQ(coll(10).frame, 7);
    EXPECT_EQ(coll(10).x, 100);
    EXPECT_EQ(coll(10).y, 550);
    Run(STEP_FORWARD);
    EXPECT_EQ(coll(10).state, COLL_GONE);
    EXPECT_EQ(back(31).state, BACK_ONSCREEN);
    EXPECT_EQ(back(31).x, 100 - 14);
    EXPECT_EQ(back(31).y, 550 - 22);
}

// Its frame counts the keys of its path; it is drawn whole, so a picture
// of one frame flies the same eight keys.
TEST_F(Collisions, Coll10OfOnePictureFliesAllEightKeysOfItsPath) {
    // With a frameCount of 1, a wrap or an end taken from the picture would come at once. Reaching
    // key 7 after seven steps shows that the length of the path is what counts.
    Put(10, COLL_ONSCREEN, 558, 0).frameCount = 1;
    for (int i = 0; i < 7; ++i) {
        Run(STEP_FORWARD);
    }
    EXPECT_EQ(coll(10).frame, 7);
    EXPECT_EQ(coll(10).x, 100);
    EXPECT_EQ(coll(10).y, 550);
    Run(STEP_FORWARD);
    EXPECT_EQ(coll(10).state, COLL_GONE);
}

struct Coll10Case {
    int coll9Frame;
    int wantState;
};

class Coll10AtFrame0 : public Collisions, public ::testing::WithParamInterface<Coll10Case> {};

TEST_P(Coll10AtFrame0, GoesByCollision9sFrame) {
    Put(10, COLL_ONSCREEN, 558, 0);
    coll(9).state = COLL_GONE;  // so that it does not cycle first
    coll(9).frame = GetParam().coll9Frame;
    Run(STEP_BACK);
    EXPECT_EQ(coll(10).state, GetParam().wantState);
    EXPECT_EQ(coll(10).x, 558) << "no scroll";
}

INSTANTIATE_TEST_SUITE_P(Coll9, Coll10AtFrame0,
                         ::testing::Values(Coll10Case{0, COLL_ABSENT}, Coll10Case{1, COLL_GONE},
                                           Coll10Case{4, COLL_GONE}));

TEST_F(Collisions, Coll10StepsBackAlongItsPath) {
    // x 0 does not lie on the path. The step back from key 3 sets the position and angle of key 2
    // without regard to it.
    Put(10, COLL_ONSCREEN, 0, 3);
    Run(STEP_BACK);
    EXPECT_EQ(coll(10).frame, 2);
    EXPECT_EQ(coll(10).x, 320);
    EXPECT_EQ(coll(10).y, 110);
    EXPECT_FLOAT_EQ(game().coll10Angle, -0.2f);
}

// ---- collision object 19 falls, lands, plays and goes ------------------------

TEST_F(Collisions, Coll19LandsOnTheFirstStepAbove530AndTheStepBackClearsItAtFrame0) {
    CollObj& c19 = Put(19, COLL_ONSCREEN, 600);
    c19.y = 470;
    std::vector<int> ys;
    // It falls by its dx of 20 and lands when y exceeds 530, so at 530 itself it falls once more,
    // to 550, and coll19Landed is set in that same step.
    for (int i = 0; i < 4; ++i) {
        Run(STEP_FORWARD);
        ys.push_back(c19.y);
    }
    EXPECT_EQ(ys, (std::vector<int>{490, 510, 530, 550}));
    EXPECT_EQ(game().coll19Landed, 1);
    EXPECT_EQ(c19.x, 600) << "it falls straight";

    Run(STEP_FORWARD);  // landed: it plays and scrolls
    EXPECT_EQ(c19.frame, 1);
    EXPECT_EQ(c19.x, 580);

    // The landing is undone in two steps. The first takes off frame 1 and the scroll and leaves
    // the object landed; the second finds frame 0, clears coll19Landed and lifts y from 550 to
    // 530.
    Run(STEP_BACK);
    EXPECT_EQ(c19.frame, 0);
    EXPECT_EQ(c19.x, 600);
    EXPECT_EQ(game().coll19Landed, 1);
    Run(STEP_BACK);
    EXPECT_EQ(game().coll19Landed, 0);
    EXPECT_EQ(c19.y, 530);
}

TEST_F(Collisions, Coll19IsGoneAfterItsLastFrameWithItsStamp) {
    CollObj& c19 = Put(19, COLL_ONSCREEN, 600, 4);
    // Without the landed flag the object would fall from y 300 and not play. On its last frame, 4,
    // it still scrolls in the step that makes it GONE.
    game().coll19Landed = 1;
    AtStep(12);
    Run(STEP_FORWARD);
    EXPECT_EQ(c19.state, COLL_GONE);
    EXPECT_EQ(c19.stamp, 12);
    EXPECT_EQ(c19.x, 580);
}

// ---- collision objects 17, 18, 19: the appearance chain ----------------------

TEST_F(Collisions, Coll18NearTheWalkerGivesWayToColl17) {
    // The bound is 80 from the walker: 155 - 75 = 80 gives way, while 156 in the next case does
    // not. Object 17 stays at 125 because its turn in the pass comes before that of 18.
    game().charObj[0].x = 75;
    Put(18, COLL_ONSCREEN, 155, 2);
    coll(17).state = COLL_ABSENT;
    Run(STEP_FORWARD);
    EXPECT_EQ(coll(18).state, COLL_GONE);
    EXPECT_EQ(coll(18).frame, 2) << "no frame change";
    EXPECT_EQ(coll(17).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(17).x, 155 - 30) << "the loop has passed it";
}

TEST_F(Collisions, Coll18FarFromTheWalkerCycles) {
    game().charObj[0].x = 75;
    Put(18, COLL_ONSCREEN, 156, 4);
    Run(STEP_FORWARD);
    EXPECT_EQ(coll(18).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(18).frame, 0);
    EXPECT_EQ(coll(18).x, 136);
}

TEST_F(Collisions, Coll17BringsColl19AtItsFrame1AndLeavesColl18WaitingAtItsEnd) {
    Put(17, COLL_ONSCREEN, 400, 0);
    coll(19).state = COLL_ABSENT;
    coll(18).state = COLL_GONE;
    Run(STEP_FORWARD);
    EXPECT_EQ(coll(19).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(19).x, 400 + 16);
    EXPECT_EQ(coll(19).y, 300 + 119 + 20) << "placed, then it falls by its dx in the same loop";

    // Frame 4 is the last, so this step is the end of object 17. It stands at 380 after its first
    // scroll; object 18 is placed there, and its own visit later in the pass scrolls it to 360.
    coll(17).frame = 4;
    AtStep(7);
    Run(STEP_FORWARD);
    EXPECT_EQ(coll(17).state, COLL_GONE);
    EXPECT_EQ(coll(17).stamp, 7);
    EXPECT_EQ(game().coll17Done, 1);
    EXPECT_EQ(coll(18).state, COLL_ONSCREEN) << "waiting, and the same loop's visit turns it on";
    EXPECT_EQ(coll(18).frame, 0);
    EXPECT_EQ(coll(18).x, 380 - 20);
}

TEST_F(Collisions, Coll17BackAtFrame0HidesItselfAndLeavesColl18WaitingOnItsLastFrame) {
    Put(17, COLL_ONSCREEN, 400, 0);
    coll(18).state = COLL_GONE;
    game().coll17Done = 1;
    // Object 18 is placed at 400, the x of object 17 before that one scrolls to 420, and then gets
    // its own scroll. That visit does not cycle it, so it still shows frame 4.
    Run(STEP_BACK);
    EXPECT_EQ(game().coll17Done, 0);
    EXPECT_EQ(coll(17).state, COLL_ABSENT);
    EXPECT_EQ(coll(17).x, 420);
    EXPECT_EQ(coll(18).state, COLL_ONSCREEN) << "waiting, then on in the same back loop";
    EXPECT_EQ(coll(18).frame, 4) << "its last frame";
    EXPECT_EQ(coll(18).x, 400 + 20);
}

// ---- collision objects 11 and 12 ----------------------------------------

TEST_F(Collisions, Coll11GrowsInPlaceAndGivesWayToColl12) {
    Put(11, COLL_ONSCREEN, 300, 4);
    coll(12).state = COLL_ABSENT;
    AtStep(9);
    // Object 11 is on its last frame and ends without moving. Object 12 is put 20 left of and 32
    // below it, at (280, 332), and as the next index it scrolls to 260 in the same pass.
    Run(STEP_FORWARD);
    EXPECT_EQ(coll(11).state, COLL_GONE);
    EXPECT_EQ(coll(11).x, 300) << "no scroll";
    EXPECT_EQ(stamp(STAMP_COLL11_TO_12), 9);
    EXPECT_EQ(coll(12).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(12).x, 300 - 20 - 20) << "placed, then its own scroll";
    EXPECT_EQ(coll(12).y, 332);
}

struct Obj13Return {
    const char* name;
    int taken;
    int wantState;
    int wantDx;  // from collision object 11
};

class Coll11BackAtFrame0 : public Collisions, public ::testing::WithParamInterface<Obj13Return> {};

TEST_P(Coll11BackAtFrame0, GivesBagObject13Back) {
    const Obj13Return& c = GetParam();
    Put(11, COLL_ONSCREEN, 300, 0);
    obj(13).state = BAG_OBJ_USED;
    bag()->obj13Taken = static_cast<std::uint8_t>(c.taken);
    Run(STEP_BACK);
    EXPECT_EQ(coll(11).state, COLL_ABSENT);
    EXPECT_EQ(obj(13).state, c.wantState);
    EXPECT_EQ(obj(13).x, 300 + c.wantDx);
    EXPECT_EQ(obj(13).y, 281);
}

// For a torn object the offset, 280 right and 19 up, reverses the one with which the bag section
// brings object 11 out, and RESTORED turns into PLACED at that section's next step back. An object
// never torn returns to the scene at 250 instead.
INSTANTIATE_TEST_SUITE_P(Obj13, Coll11BackAtFrame0,
                         ::testing::Values(Obj13Return{"NeverTorn", 0, BAG_OBJ_ONSCREEN, 250},
                                           Obj13Return{"TornBefore", 1, BAG_OBJ_RESTORED, 280}),
                         [](const ::testing::TestParamInfo<Obj13Return>& info) { return info.param.name; });

// ---- one-shots ------------------------------------------------------------

// A one-shot set playing at world step start, walked forward past its end
// and back: the frame and the position at every world step on the way back
// are those it had there on the way forward.
struct OneShotCase {
    int k;
    int steps;
};

class OneShotRewind : public Collisions, public ::testing::WithParamInterface<OneShotCase> {};

TEST_P(OneShotRewind, ShowsTheSameFramesOnTheWayBack) {
    const int k = GetParam().k;
    Put(k, COLL_PLAYING, 500, 0);
    const int start = 10;
    AtStep(start);
    struct Seen {
        int frame, x;
    };
    // An entry is taken before its step, so forward[i] belongs to world step 10 + i, and the loop
    // back counts i from 6 to 0 to meet them in turn.
    std::vector<Seen> forward;
    for (int i = 0; i < GetParam().steps; ++i) {
        forward.push_back({coll(k).frame, coll(k).x});
        // Forward and Back are used here and not Run, because an ended one-shot plays again when
        // its stamp equals the world step, so the step has to move along.
        Forward();
    }
    EXPECT_EQ(coll(k).state, COLL_DONE);
    for (int i = GetParam().steps - 1; i >= 0; --i) {
        Back();
        SCOPED_TRACE("world step " + std::to_string(start + i));
        EXPECT_EQ(coll(k).frame, forward[i].frame);
        EXPECT_EQ(coll(k).x, forward[i].x);
    }
    EXPECT_EQ(coll(k).state, COLL_PLAYING);
    // One step before the start the one-shot has not begun: it is ONSCREEN again, its stamp is
    // cleared and it scrolls from 500 to 520.
    Back();
    EXPECT_EQ(coll(k).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(k).stamp, -1);
    EXPECT_EQ(coll(k).x, 520);
}

INSTANTIATE_TEST_SUITE_P(Objects, OneShotRewind,
                         ::testing::Values(OneShotCase{0, 7}, OneShotCase{1, 7}, OneShotCase{3, 7}, OneShotCase{24, 7}),
                         [](const ::testing::TestParamInfo<OneShotCase>& info) {
                             return "Coll" + std::to_string(info.param.k);
                         });

TEST_F(Collisions, HeldOneShotsHoldTheWorldUntilTheirEnd) {
    // Frame 3 leaves one more frame to play, and that step closes all three scroll gates. The next
    // finds frame 4, ends the one-shot, opens the gate and scrolls the object, all in one step.
    Put(0, COLL_PLAYING, 500, 3);
    AtStep(4);
    Run(STEP_FORWARD);
    EXPECT_EQ(ui()->collScrollGate, 0);
    EXPECT_EQ(ui()->bagScrollGate, 0);
    EXPECT_EQ(ui()->backScrollGate, 0);
    Run(STEP_FORWARD);
    EXPECT_EQ(coll(0).state, COLL_DONE);
    EXPECT_EQ(coll(0).stamp, 4);
    EXPECT_EQ(ui()->collScrollGate, 1);
    EXPECT_EQ(coll(0).x, 480);
}

TEST_F(Collisions, Coll3PlaysWithoutTouchingTheGates) {
    Put(3, COLL_PLAYING, 500, 0);
    Gates(1, 1);
    Run(STEP_FORWARD);
    EXPECT_EQ(ui()->collScrollGate, 1);
    Gates(0, 0);
    coll(3).frame = 4;
    Run(STEP_FORWARD);
    EXPECT_EQ(ui()->collScrollGate, 0);
    EXPECT_EQ(coll(3).state, COLL_DONE);
}

TEST_F(Collisions, Coll0TakesBagObject2AtItsFrame1AndGivesItBackAtFrame0) {
    Put(0, COLL_PLAYING, 500, 0);
    obj(2).state = BAG_OBJ_OFFSCREEN;
    Run(STEP_FORWARD);
    EXPECT_EQ(obj(2).state, BAG_OBJ_USED);
    Run(STEP_BACK);
    EXPECT_EQ(coll(0).frame, 0);
    // It comes back ONSCREEN though it was OFFSCREEN when it was taken: the earlier state is not
    // kept.
    EXPECT_EQ(obj(2).state, BAG_OBJ_ONSCREEN);
}

TEST_F(Collisions, Coll1UsesBagObject2AfterFrame1AndItsEndMovesColl0) {
    Put(1, COLL_PLAYING, 500, 1);
    Put(0, COLL_ONSCREEN, 200);
    obj(2).state = BAG_OBJ_PLACED;
    // With the scene held, object 0 keeps x 200 on its own visits. The one move to 180 is the
    // catch-up made by object 1 when it ends.
    Gates(0, 1);
    Run(STEP_FORWARD);
    EXPECT_EQ(obj(2).state, BAG_OBJ_USED);
    EXPECT_EQ(coll(1).frame, 2);
    Run(STEP_BACK);
    EXPECT_EQ(obj(2).state, BAG_OBJ_PLACED) << "back to frame 1";

    coll(1).frame = 4;
    Run(STEP_FORWARD);
    EXPECT_EQ(coll(1).state, COLL_DONE);
    EXPECT_EQ(coll(0).x, 180) << "the loop had passed it with the world held";
}

TEST_F(Collisions, Coll1RewoundToItsStartForgetsBagObject2sVariant) {
    Put(1, COLL_PLAYING, 500, 0);
    Put(0, COLL_ONSCREEN, 200);
    game().coll1Variant = 1;
    // The scene is not held here, so object 0 moves twice: to 220 on its own visit and to 240 by
    // the catch-up when object 1 is rewound.
    Run(STEP_BACK);
    EXPECT_EQ(coll(1).state, COLL_ONSCREEN);
    EXPECT_EQ(game().coll1Variant, 0);
    EXPECT_EQ(coll(0).x, 240) << "its own scroll and the catch-up";
    EXPECT_EQ(coll(1).x, 520);
}

TEST_F(Collisions, Coll5CountsUpInBothDirectionsAndIsNeverRewound) {
    Put(5, COLL_PLAYING, 500, 3);
    // Even a step back raises the frame, 3 to 4, and the next one ends the object. No stamp is
    // written, so a later step back scrolls it and does not play it again.
    Run(STEP_BACK);
    EXPECT_EQ(coll(5).frame, 4);
    EXPECT_EQ(coll(5).x, 520);
    Run(STEP_BACK);
    EXPECT_EQ(coll(5).state, COLL_DONE);
    EXPECT_EQ(coll(5).frame, 4);
    EXPECT_EQ(coll(5).stamp, -1);
}

TEST_F(Collisions, Coll7FliesItsPathAndComesBackOnItsStartAtKey0) {
    Put(7, COLL_PLAYING, 640, 2);
    coll(7).y = 210;
    game().coll7Start = POINT{640, 210};
    AtStep(20);
    for (int i = 0; i < 8; ++i) {
        Run(STEP_FORWARD);
    }
    EXPECT_EQ(game().coll7Key, 8);
    EXPECT_EQ(coll(7).x, 320);
    EXPECT_FLOAT_EQ(game().coll7Scale, 0.4f);
    Run(STEP_FORWARD);
    EXPECT_EQ(coll(7).state, COLL_GONE);
    EXPECT_EQ(stamp(STAMP_COLL7_GONE), 20);

    // GONE is undone by hand. Key 8 is still in place, so eight steps back reach key 0, where the
    // object returns to coll7Start and turns ONSCREEN.
    coll(7).state = COLL_PLAYING;
    for (int i = 0; i < 8; ++i) {
        Run(STEP_BACK);
    }
    EXPECT_EQ(game().coll7Key, 0);
    EXPECT_EQ(coll(7).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(7).x, 640);
    EXPECT_EQ(coll(7).y, 210);
    EXPECT_FLOAT_EQ(game().coll7Scale, 2.0f);
    EXPECT_EQ(coll(7).frame, 2) << "its path does not change its frame";
}

// Playing at key 0 (its start), a step back has no key to take off.
TEST_F(Collisions, Coll7PlayingAtKey0StaysOnItsStart) {
    Put(7, COLL_PLAYING, 640, 2);
    game().coll7Key = 0;
    Run(STEP_BACK);
    EXPECT_EQ(game().coll7Key, 0);
    EXPECT_EQ(coll(7).state, COLL_PLAYING);
    EXPECT_EQ(coll(7).x, 640);
}

// ---- the end of collision object 24 catches every object up ------------------

class Coll24End : public Collisions, public ::testing::WithParamInterface<int> {};

TEST_P(Coll24End, MovesEveryObjectOnceGoneOnesToo) {
    const bool forward = GetParam() == STEP_FORWARD;
    // With the gates closed no object scrolls on its own visit, so the moves checked below come
    // from the end or the rewind of object 24.
    Gates(0, 0);
    for (int k = 0; k < 24; ++k) {
        Put(k, k % 2 ? COLL_GONE : COLL_ONSCREEN, 1000);
    }
    Put(24, COLL_PLAYING, 1000, forward ? 4 : 0);
    game().tentBurning = 1;
    AtStep(30);
    Run(GetParam());

    EXPECT_EQ(ui()->collScrollGate, 1);
    EXPECT_EQ(coll(24).state, forward ? COLL_DONE : COLL_ONSCREEN);
    EXPECT_EQ(coll(24).stamp, forward ? 30 : -1);
    EXPECT_EQ(game().tentBurning, forward ? 1 : 0);
    const int scroll = forward ? -20 : 20;
    for (int k = 0; k < kCollCount; ++k) {
        int want = 1000 + scroll;
        // Objects 8, 9, 15 and 21 move against the scroll, so forward they end at 1020 where a
        // plain scroller ends at 980. The six in the next branch are left where they are, object 7
        // among them, although it scrolls when it cycles.
        if (k == 8 || k == 9 || k == 15 || k == 21) {
            want = 1000 - scroll;
        } else if (k == 7 || k == 11 || k == 12 || k == 13 || k == 17 || k == 19) {
            want = 1000;
        }
        EXPECT_EQ(coll(k).x, want) << "collision object " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, Coll24End, ::testing::Values(STEP_FORWARD, STEP_BACK),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == STEP_FORWARD ? "Forward" : "Back";
                         });

// ---- DONE in the back direction -------------------------------------------

struct DoneCase {
    const char* name;
    int k;
    int frame;
    int stamp;  // the world step is 5
    int gate;
    int wantState, wantFrame, wantDx;
};

class DoneBack : public Collisions, public ::testing::WithParamInterface<DoneCase> {};

TEST_P(DoneBack, ScrollsOnlyOrPlaysAgainAtItsEnd) {
    const DoneCase& c = GetParam();
    Gates(c.gate, 1);
    Put(c.k, COLL_DONE, 500, c.frame).stamp = c.stamp;
    AtStep(5);
    Run(STEP_BACK);
    EXPECT_EQ(coll(c.k).state, c.wantState);
    EXPECT_EQ(coll(c.k).frame, c.wantFrame);
    EXPECT_EQ(coll(c.k).x, 500 + c.wantDx);
}

// The stamp is compared with world step 5. Stamp 3 or -1 leaves the object DONE, scrolling by the
// gate with its frame untouched; stamp 5 makes it PLAYING without a scroll. Object 3 then also
// goes back a frame, 4 to 3, while object 17 keeps its frame.
INSTANTIATE_TEST_SUITE_P(
    Rows, DoneBack,
    ::testing::Values(
        DoneCase{"EarlierEndScrollsWithoutItsOwnRule", 17, 2, 3, 1, COLL_DONE, 2, 20},
        DoneCase{"EarlierEndHeldByTheGate", 17, 2, 3, 0, COLL_DONE, 2, 0},
        DoneCase{"NeverStampedOnlyScrolls", 5, 4, -1, 1, COLL_DONE, 4, 20},
        DoneCase{"EndAtThisStepPlaysAgainOneFrameEarlier", 3, 4, 5, 1, COLL_PLAYING, 3, 0},
        DoneCase{"EndAtThisStepOtherObjectsKeepTheirFrame", 17, 4, 5, 1, COLL_PLAYING, 4, 0},
        // A one-frame strip ends on frame 0; it must not be drawn from frame -1.
        DoneCase{"EndOnFrame0StaysOnFrame0", 24, 0, 5, 1, COLL_PLAYING, 0, 0}),
    [](const ::testing::TestParamInfo<DoneCase>& info) { return info.param.name; });

// ---- WAITING ---------------------------------------------------------------

struct WaitingCase {
    int k;
    int direction;
    int wantState;
};

class Waiting : public Collisions, public ::testing::WithParamInterface<WaitingCase> {};

TEST_P(Waiting, TurnsOnAtTheNextStepOnlyForItsObjects) {
    const WaitingCase& c = GetParam();
    // The gates are closed, yet an object that turns on also moves by 20 in that step, so this
    // first scroll does not wait for them.
    Gates(0, 0);
    Put(c.k, COLL_WAITING, 500);
    Run(c.direction);
    EXPECT_EQ(coll(c.k).state, c.wantState);
    int moved = c.wantState == COLL_ONSCREEN ? (c.direction == STEP_FORWARD ? -20 : 20) : 0;
    EXPECT_EQ(coll(c.k).x, 500 + moved);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Waiting,
    ::testing::Values(WaitingCase{18, STEP_FORWARD, COLL_ONSCREEN}, WaitingCase{17, STEP_FORWARD, COLL_WAITING},
                      WaitingCase{19, STEP_FORWARD, COLL_WAITING}, WaitingCase{17, STEP_BACK, COLL_ONSCREEN},
                      WaitingCase{18, STEP_BACK, COLL_ONSCREEN}, WaitingCase{19, STEP_BACK, COLL_ONSCREEN},
                      WaitingCase{2, STEP_BACK, COLL_WAITING}),
    [](const ::testing::TestParamInfo<WaitingCase>& info) {
        return "Coll" + std::to_string(info.param.k) + (info.param.direction == STEP_FORWARD ? "Forward" : "Back");
    });

TEST_F(Collisions, AnUnknownDirectionMovesNothing) {
    Put(2, COLL_ONSCREEN, 500);
    Put(3, COLL_PLAYING, 500, 1);
    Run(2);
    EXPECT_EQ(coll(2).x, 500);
    EXPECT_EQ(coll(3).frame, 1);
}

}  // namespace
