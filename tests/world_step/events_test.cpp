// The event blocks of both directions and the stamp rule that ties them to
// the world step.
#include <gtest/gtest.h>

#include "world_step/world_fixture.h"

namespace {

using world_test::WorldTest;

// Writes through the reference that t.coll(k) hands out, so a const fixture still lets a scene be
// changed. A frame left out is set to 0, not kept. The object's stamp field is not touched: a
// scene that needs one sets it separately.
void PutColl(const WorldTest& t, int k, int state, int x, int y, int frame = 0) {
    CollObj& c = t.coll(k);
    c.state = state;
    c.x = x;
    c.y = y;
    c.frame = frame;
}

// Takes no frame, unlike PutColl. Scenes set the frames of these objects through counters kept
// elsewhere, such as game().back22Frame or game().back13Frame.
void PutBack(const WorldTest& t, int i, int state, int x, int y) {
    BackObj& b = t.back(i);
    b.state = state;
    b.x = x;
    b.y = y;
}

// The theft of slot 3, holding bag object 6, at the current world step.
void Theft(const WorldTest& t) {
    BagSlot& slot = t.bag()->slots[3];
    // The slot keeps naming object 6 after it is marked free. That leftover number tells the undo
    // what to give back, and the tests at the end of the file change it to see when nothing may be
    // given back.
    slot.item = 6;
    slot.occupied = 0;
    t.obj(6).state = BAG_OBJ_IN_BAG;
    t.game().stolenSlot = 3;
    // Any scene that expects the slot back keeps this value. With theftHead at 1 the undo treats
    // the theft as one from an empty bag, as GivesNothingBackAfterATheftFromAnEmptyBag shows.
    t.game().theftHead = 5;
    t.game().theftDone = 1;
    // Reads the current world step, so AtStep has to run before Theft. Otherwise the stamp would
    // belong to whatever step the fixture happened to be at.
    t.stamp(STAMP_THEFT) = t.ui()->worldStep;
}

// ---- the stamp rule ---------------------------------------------------------

// An event recorded at world step 20, by the forward step from there or by a
// rule during it; the world then walks one step on and back again.
struct StampCase {
    const char* name;
    // A plain function pointer, which the tables fill with lambdas that capture nothing. A lambda
    // with a capture would not convert, so a scene can reach the world only through its argument.
    void (*build)(const WorldTest&);
    // False means the build function itself writes the outcome and the stamp, as if a rule had
    // acted during step 20. The forward step then only moves the world on to 21.
    bool byForwardStep;
    // Null in the cases with byForwardStep false. The test must look at that flag before calling
    // it.
    int (*recorded)(const WorldTest&);  // the stamp, read after the forward step
    // Has a meaning only together with byForwardStep. Events written by a rule are undone by the
    // step back from 20 whatever this says.
    bool undoneOneStepLater;            // by the step back from 20, not from 21
    // Must be false after the forward step and true once the event has been taken back, so a case
    // has to name something the event really changes.
    bool (*undone)(const WorldTest&);
};

class StampRule : public WorldTest, public ::testing::WithParamInterface<StampCase> {};

// Walks 20 to 21 and back. A stamp of 20 made by the forward step normally matches the step back
// from 21, which retraces that same step. A stamp of 20 made by a rule during step 20 matches the
// step back from 20. Back22End is therefore undone by the first Back(), Coll2Hit by the second,
// and Back4End by the second too, although the forward step recorded it.
TEST_P(StampRule, UndoesTheEventAtItsStep) {
    const StampCase& c = GetParam();
    AtStep(20);
    c.build(*this);
    Forward();
    // This guard also protects the call below, since recorded is null for the events a rule makes.
    if (c.byForwardStep) {
        EXPECT_EQ(c.recorded(*this), 20);
    }
    // Shows that the event is in force before any stepping back. Without it a case whose scene
    // never triggered its event could pass by looking undone from the start.
    EXPECT_FALSE(c.undone(*this));
    Back();  // from 21
    if (c.byForwardStep && !c.undoneOneStepLater) {
        EXPECT_TRUE(c.undone(*this)) << "undone by the step back from 21";
        // Ends the case here, because the event is already undone and a further step back would
        // test something else.
        return;
    }
    // Catches an undo that comes one step early, for instance one that compares a rule's stamp
    // with the step before the current one.
    EXPECT_FALSE(c.undone(*this)) << "not yet by the step back from 21";
    Back();  // from 20
    EXPECT_TRUE(c.undone(*this)) << "undone by the step back from 20";
}

// The order within the table has no effect on the result: each entry becomes a test of its own,
// and its build function sets up the scene after AtStep(20).
const StampCase kStampCases[] = {
    // Recorded by the forward step from 20: undone by the step back from 21.
    {"Back22End",
     [](const WorldTest& t) {
         PutBack(t, 22, BACK_ONSCREEN, 400, 300);
         // Leaves back 22 one forward step short of its end. The step from 20 has to record the
         // stamp, or the check for 20 in the test fails.
         t.game().back22Frame = 2;
     },
     true,
     [](const WorldTest& t) { return t.stamp(STAMP_BACK22_END); }, false,
     [](const WorldTest& t) { return t.back(22).state == BACK_ONSCREEN && t.stamp(STAMP_BACK22_END) == -1; }},
    {"Back27End",
     [](const WorldTest& t) {
         PutBack(t, 27, BACK_ONSCREEN, 400, 300);
         // The same idea as for back 22, but with the frame counter at 4, the value from which one
         // forward step ends back 27.
         t.game().back27Frame = 4;
     },
     true,
     [](const WorldTest& t) { return t.stamp(STAMP_BACK27_END); }, false,
     [](const WorldTest& t) { return !t.game().back27Done && t.stamp(STAMP_BACK27_END) == -1; }},
    {"Coll11To12",
     [](const WorldTest& t) {
         PutColl(t, 11, COLL_ONSCREEN, 300, 300, 4);
         // Coll 12 starts absent so that its arrival is visible. The undo must remove it, put coll
         // 11 back on screen and clear the stamp, all three in the same step back.
         t.coll(12).state = COLL_ABSENT;
     },
     true, [](const WorldTest& t) { return t.stamp(STAMP_COLL11_TO_12); }, false,
     [](const WorldTest& t) {
         return t.coll(12).state == COLL_ABSENT && t.coll(11).state == COLL_ONSCREEN &&
                t.stamp(STAMP_COLL11_TO_12) == -1;
     }},
    {"Back16Drop",
     [](const WorldTest& t) {
         PutBack(t, 16, BACK_ONSCREEN, 600, 110);
         t.game().back16Frame = 2;
         // Coll 7 is what the drop brings in, so it must not be there beforehand. The undo has to
         // take it away again as well as restore back 16.
         t.coll(7).state = COLL_ABSENT;
     },
     true, [](const WorldTest& t) { return t.stamp(STAMP_BACK16_DROP); }, false,
     [](const WorldTest& t) {
         return t.coll(7).state == COLL_ABSENT && t.back(16).state == BACK_ONSCREEN &&
                t.stamp(STAMP_BACK16_DROP) == -1;
     }},
    {"Obj5Settled",
     [](const WorldTest& t) {
         // The last argument is the world step of the placement. Step 10 lies well before 20, so
         // the placement itself is not what the steps back from 21 and 20 retrace; only the
         // settling is.
         t.Placed(5, 300, 490, 10);
         t.bag()->obj5Frame = 2;
     },
     true, [](const WorldTest& t) { return t.stamp(STAMP_OBJ5_SETTLED); }, false,
     [](const WorldTest& t) { return t.stamp(STAMP_OBJ5_SETTLED) == -1; }},
    {"Back93End",
     [](const WorldTest& t) {
         PutBack(t, 93, BACK_ANIMATING, 300, 300);
         PutBack(t, 92, BACK_ANIMATING, 300, 300);
         // This event keeps its stamp in game().back93Stamp and not in the stamp table, which is
         // why both lambdas below read it there.
         t.game().back93Phase = 1;
         t.coll(20).state = COLL_PLAYING;
     },
     true, [](const WorldTest& t) { return t.game().back93Stamp; }, false,
     [](const WorldTest& t) {
         return t.back(93).state == BACK_ANIMATING && t.coll(20).state == COLL_PLAYING && t.game().back93Stamp == -1;
     }},
    // Recorded by the forward step, undone one step later.
    {"Back4End",
     [](const WorldTest& t) {
         PutBack(t, 4, BACK_ONSCREEN, 850, 185);
         // One forward step from this key ends back 4. The check below leaves the stamp out and
         // looks at the three objects concerned: back 4 on screen again, coll 5 and bag object 7
         // absent.
         t.game().back4Key = 13;
     },
     true, [](const WorldTest& t) { return t.stamp(STAMP_BACK4_END); }, true,
     [](const WorldTest& t) {
         return t.back(4).state == BACK_ONSCREEN && t.coll(5).state == COLL_ABSENT &&
                t.obj(7).state == BAG_OBJ_ABSENT;
     }},
    {"Coll7Gone",
     [](const WorldTest& t) {
         PutColl(t, 7, COLL_PLAYING, 320, 300);
         t.game().coll7Key = 8;
     },
     true, [](const WorldTest& t) { return t.stamp(STAMP_COLL7_GONE); }, true,
     [](const WorldTest& t) { return t.coll(7).state == COLL_PLAYING && t.stamp(STAMP_COLL7_GONE) == -1; }},
    {"RecycleLimit",
     [](const WorldTest& t) { t.game().recycleCount[1] = 1; },
     true, [](const WorldTest& t) { return t.stamp(STAMP_RECYCLE1); }, true,
     [](const WorldTest& t) { return !t.game().recycleDone[1] && t.stamp(STAMP_RECYCLE1) == -1; }},
    // Recorded by a rule during world step 20: undone by the step back from 20.
    {"Coll2Hit",
     [](const WorldTest& t) {
         PutColl(t, 2, COLL_ONSCREEN, 300, 60, 1);
         // Stands in for the rule that records a hit: frame 1 is the outcome and 20 the step it
         // happened at. The undo must return the frame to 0 and set the stamp to -1, the value for
         // no event.
         t.stamp(STAMP_COLL2_HIT) = 20;
     },
     false, nullptr, false,
     [](const WorldTest& t) { return t.coll(2).frame == 0 && t.stamp(STAMP_COLL2_HIT) == -1; }},
    {"Obj7Hit",
     [](const WorldTest& t) {
         t.bag()->obj7Frame = 1;
         t.stamp(STAMP_OBJ7_HIT) = 20;
     },
     false, nullptr, false, [](const WorldTest& t) { return t.bag()->obj7Frame == 0; }},
    {"Obj13Hit",
     [](const WorldTest& t) {
         t.bag()->obj13Frame = 1;
         t.stamp(STAMP_OBJ13_HIT) = 20;
     },
     false, nullptr, false, [](const WorldTest& t) { return t.bag()->obj13Frame == 0; }},
    {"Obj11Set",
     [](const WorldTest& t) {
         t.game().obj11Set = 1;
         t.stamp(STAMP_OBJ11_SET) = 20;
     },
     false, nullptr, false, [](const WorldTest& t) { return !t.game().obj11Set; }},
    {"Coll4Pulled",
     [](const WorldTest& t) {
         PutColl(t, 4, COLL_ABSENT, 300, 180);
         // Some events are stamped on the object itself, in coll(k).stamp, and others in the table
         // reached through t.stamp(). Both kinds follow the same step arithmetic here.
         t.coll(4).stamp = 20;
     },
     false, nullptr, false, [](const WorldTest& t) { return t.coll(4).state == COLL_ONSCREEN; }},
    {"Coll12Taken",
     [](const WorldTest& t) {
         PutColl(t, 12, COLL_GONE, 0, 0);
         PutBack(t, 25, BACK_ONSCREEN, 400, 100);
         t.stamp(STAMP_COLL12_TAKEN) = 20;
     },
     false, nullptr, false, [](const WorldTest& t) { return t.coll(12).state == COLL_ONSCREEN; }},
    {"Coll9Hit",
     [](const WorldTest& t) {
         // A hit that changed four things at once: coll 9 went, back 22 replaced back 23, and bag
         // object 12 was used up. The check wants all four reversed together, so a partial undo
         // fails.
         PutColl(t, 9, COLL_GONE, 224, 305);
         t.coll(9).stamp = 20;
         PutBack(t, 22, BACK_ONSCREEN, 200, 300);
         t.back(23).state = BACK_ABSENT;
         t.obj(12).state = BAG_OBJ_USED;
     },
     false, nullptr, false,
     [](const WorldTest& t) {
         return t.coll(9).state == COLL_ONSCREEN && t.back(22).state == BACK_ABSENT &&
                t.back(23).state == BACK_ONSCREEN && t.obj(12).state == BAG_OBJ_ONSCREEN;
     }},
    {"Coll5Crushed",
     [](const WorldTest& t) {
         PutColl(t, 5, COLL_GONE, 0, 0);
         // Copy 0 goes with coll 5, and copies 1, 2 and 3 go with colls 21, 22 and 23 in the later
         // cases. The undo must free the copy with the same event that brings its object back.
         t.game().back11CopyStates[0] = COPY_ONSCREEN;
         t.stamp(STAMP_COLL5_CRUSHED) = 20;
     },
     false, nullptr, false,
     [](const WorldTest& t) {
         return t.coll(5).state == COLL_ONSCREEN && t.game().back11CopyStates[0] == COPY_UNUSED;
     }},
    {"Coll21Removed",
     [](const WorldTest& t) {
         PutColl(t, 21, COLL_GONE, 0, 0);
         t.coll(21).stamp = 20;
         t.game().back11CopyStates[1] = COPY_ONSCREEN;
     },
     false, nullptr, false,
     [](const WorldTest& t) {
         return t.coll(21).state == COLL_ONSCREEN && t.game().back11CopyStates[1] == COPY_UNUSED;
     }},
    // Taken at its first frame, it comes back on its last (frame 0 less one).
    {"Coll21RemovedAtFrame0",
     [](const WorldTest& t) {
         PutColl(t, 21, COLL_GONE, 0, 0);
         t.coll(21).frame = 0;
         // Frames wrap on the way back: from frame 0 the object returns on frame 2, while a frame
         // above 0 simply drops by one, as the coll 22 case further down shows with 2 becoming 1.
         t.coll(21).stamp = 20;
         t.game().back11CopyStates[1] = COPY_ONSCREEN;
     },
     false, nullptr, false,
     [](const WorldTest& t) { return t.coll(21).state == COLL_ONSCREEN && t.coll(21).frame == 2; }},
    {"Theft", [](const WorldTest& t) { Theft(t); }, false, nullptr, false,
     [](const WorldTest& t) {
         // Theft leaves the slot free, theftDone set and the stamp at 20, so each of the three
         // terms is false until the undo has run.
         return t.bag()->slots[3].occupied && !t.game().theftDone && t.stamp(STAMP_THEFT) == -1;
     }},
};

// The name field becomes part of the test's name. GoogleTest accepts letters, digits and
// underscores there, and two entries may not share a name.
INSTANTIATE_TEST_SUITE_P(Events, StampRule, ::testing::ValuesIn(kStampCases),
                         [](const ::testing::TestParamInfo<StampCase>& info) { return info.param.name; });

// ---- each block on a hand-built scene ------------------------------------------

struct BlockCase {
    const char* name;
    // Pointing at one member function lets a case run a single event block alone, without the rest
    // of a world step. What a case checks is therefore the work of that block and not of a
    // neighbour.
    void (CStage_One::*block)();
    void (*build)(const WorldTest&);
    // Returns nothing and reports through EXPECT macros, which go on after a failure, so one run
    // shows every value in the scene that is wrong.
    void (*check)(const WorldTest&);
};

class EventBlocks : public WorldTest, public ::testing::WithParamInterface<BlockCase> {};

// The world step is 30 in every scene.
TEST_P(EventBlocks, ActOnTheirScene) {
    const BlockCase& c = GetParam();
    // With the world at 30, a stamp of 30 means an event of the current step. A stamp of 29 means
    // one recorded by the forward step from 29 to 30, which a step back from 30 retraces. The
    // backward scenes use both values for this reason, and swapping them would keep the block from
    // acting.
    AtStep(30);
    c.build(*this);
    (game().*c.block)();
    c.check(*this);
}

// Short names for the pointers to members used in the tables below. The name of a case begins with
// the block it runs, so a failing test tells which function to look at.
constexpr auto BeforeCollisions = &CStage_One::EventsForwardPreCollision;
constexpr auto AfterCollisions = &CStage_One::EventsForwardPostCollision;
constexpr auto ForwardTail = &CStage_One::EventsForwardTail;
constexpr auto BackBeforeCollisions = &CStage_One::EventsBackPreCollision;
constexpr auto BackTail = &CStage_One::EventsBackTail;

const BlockCase kForwardCases[] = {
    {"BeforeCollisionsReleasedObj9DrivesColl7Off", BeforeCollisions,
     [](const WorldTest& t) {
         PutColl(t, 7, COLL_ONSCREEN, 400, 110);
         // Placed at step 29, one before the current step, which is enough to count as released.
         // The next case moves this to 30 and nothing happens, so the comparison with the world
         // step is strict.
         t.Placed(9, 300, 200, 29);
         t.back(16).state = BACK_ABSENT;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(7).state, COLL_GONE);
         EXPECT_EQ(t.back(16).state, BACK_ARMED);
         // Back 16 starts from the place coll 7 leaves: 400 - 46 = 354, at the same height of 110.
         EXPECT_EQ(t.back(16).x, 354);
         EXPECT_EQ(t.back(16).y, 110);
         EXPECT_EQ(t.game().back16Walking, 1);
         EXPECT_EQ(t.game().back16ScaleX, 2.0f);
     }},
    {"BeforeCollisionsObj9AtItsPlacementStepDoesNothingYet", BeforeCollisions,
     [](const WorldTest& t) {
         PutColl(t, 7, COLL_ONSCREEN, 400, 110);
         t.Placed(9, 300, 200, 30);
     },
     [](const WorldTest& t) { EXPECT_EQ(t.coll(7).state, COLL_ONSCREEN); }},
    {"BeforeCollisionsReleasedObj9DrivesColl8OffTheOtherWay", BeforeCollisions,
     [](const WorldTest& t) {
         PutColl(t, 8, COLL_ONSCREEN, 400, 110);
         // Step 2 is long past. Together with the 29 used above it shows that any earlier
         // placement counts, not just one made in the step before.
         t.Placed(9, 300, 200, 2);
         t.back(16).state = BACK_ABSENT;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(8).state, COLL_GONE);
         EXPECT_EQ(t.back(16).state, BACK_ARMED);
         // On this side the start lies to the right of coll 8: 400 + 60 + 9 = 469. The negative
         // scale checked next mirrors back 16, so that it leaves the other way.
         EXPECT_EQ(t.back(16).x, 400 + 60 + 9);
         EXPECT_EQ(t.game().back16ScaleX, -2.0f);
         EXPECT_EQ(t.game().back16Walking, 1);
     }},
    {"BeforeCollisionsBack16StillOutIsLeftAlone", BeforeCollisions,
     [](const WorldTest& t) {
         PutColl(t, 8, COLL_ONSCREEN, 400, 110);
         t.Placed(9, 300, 200, 2);
         // Back 16 is already on screen, so it cannot be sent out a second time. Coll 8 goes all
         // the same, but the position, scale and walking flag of back 16 stay as they were.
         PutBack(t, 16, BACK_ONSCREEN, 50, 60);
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(8).state, COLL_GONE);
         EXPECT_EQ(t.back(16).x, 50);
         EXPECT_EQ(t.game().back16ScaleX, 2.0f);
         EXPECT_EQ(t.game().back16Walking, 0);
     }},
    {"AfterCollisionsColl5PlaysOnceObj7IsInTheBag", AfterCollisions,
     [](const WorldTest& t) {
         // Starts off screen to show that coll 5 begins to play even when it is out of view. What
         // matters is that bag object 7 no longer hangs on it.
         PutColl(t, 5, COLL_OFFSCREEN, 400, 395);
         t.obj(7).state = BAG_OBJ_IN_BAG;
     },
     [](const WorldTest& t) { EXPECT_EQ(t.coll(5).state, COLL_PLAYING); }},
    {"AfterCollisionsColl5WaitsWhileObj7HangsOnIt", AfterCollisions,
     [](const WorldTest& t) {
         PutColl(t, 5, COLL_ONSCREEN, 400, 395);
         t.obj(7).state = BAG_OBJ_ONSCREEN;
     },
     [](const WorldTest& t) { EXPECT_EQ(t.coll(5).state, COLL_ONSCREEN); }},
    {"ForwardTailBack25AtFrame3HidesTheWalker", ForwardTail,
     [](const WorldTest& t) {
         t.game().back25Frame = 3;
         // The hiding applies to MODE_WALK alone. The next case has the same frame 3 but
         // MODE_WALK_ALT, and there the mode must be left as it is.
         t.game().mode = MODE_WALK;
     },
     [](const WorldTest& t) { EXPECT_EQ(t.game().mode, MODE_HIDDEN); }},
    {"ForwardTailBack25AtFrame3LeavesTheOtherWalk", ForwardTail,
     [](const WorldTest& t) {
         t.game().back25Frame = 3;
         t.game().mode = MODE_WALK_ALT;
     },
     [](const WorldTest& t) { EXPECT_EQ(t.game().mode, MODE_WALK_ALT); }},
    {"ForwardTailBack23AtFrame7BringsColl10", ForwardTail,
     [](const WorldTest& t) {
         // Frame 7 is the moment coll 10 appears. The backward case for the stamp of coll 10
         // returns to this same frame, so the two directions have to agree on it.
         t.game().back23Frame = 7;
         t.coll(10).state = COLL_ABSENT;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(10).state, COLL_ONSCREEN);
         EXPECT_EQ(t.coll(10).x, 558);
         EXPECT_EQ(t.coll(10).y, 74);
     }},
    {"ForwardTailObj5SettledCallsBack17", ForwardTail,
     [](const WorldTest& t) {
         // The stamp equals the current step, which means the object settled just now. The block
         // acts on that step and not on later ones with an older stamp.
         t.stamp(STAMP_OBJ5_SETTLED) = 30;
         t.Placed(5, 300, 490, 20);
         t.bag()->obj5Frame = 2;
         // The distance decides: 501 - 300 = 201 is far enough for back 17 to be called. The next
         // case uses 500, a distance of exactly 200, and is refused, so the distance has to be
         // more than 200.
         PutColl(t, 7, COLL_ONSCREEN, 501, 110);
         t.back(17).state = BACK_ABSENT;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.back(17).state, BACK_ANIMATING);
         EXPECT_EQ(t.back(17).x, 394);
         EXPECT_EQ(t.back(17).y, 484);
         // Calling back 17 also closes the gate, which holds placed objects still while it plays.
         // When the call is refused, the next case expects the gate to stay at 1.
         EXPECT_EQ(t.ui()->placedMoveGate, 0);
     }},
    {"ForwardTailObj5SettledTooNearColl7", ForwardTail,
     [](const WorldTest& t) {
         t.stamp(STAMP_OBJ5_SETTLED) = 30;
         t.Placed(5, 300, 490, 20);
         t.bag()->obj5Frame = 2;
         PutColl(t, 7, COLL_ONSCREEN, 500, 110);
         t.back(17).state = BACK_ABSENT;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.back(17).state, BACK_ABSENT);
         EXPECT_EQ(t.ui()->placedMoveGate, 1);
     }},
    {"ForwardTailObj5SettledTooNearColl14", ForwardTail,
     [](const WorldTest& t) {
         t.stamp(STAMP_OBJ5_SETTLED) = 30;
         t.Placed(5, 300, 490, 20);
         t.bag()->obj5Frame = 2;
         // With coll 7 on screen the choice would fall on back 17. Taking it away brings coll 14
         // and back 57 into play, and the same limit holds: 500 - 300 = 200 is still too near.
         t.coll(7).state = COLL_ABSENT;
         PutColl(t, 14, COLL_ONSCREEN, 500, 389);
         t.back(57).state = BACK_ABSENT;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.back(57).state, BACK_ABSENT);
         EXPECT_EQ(t.ui()->placedMoveGate, 1);
     }},
    {"ForwardTailObj5SettledCallsBack57WithoutColl7", ForwardTail,
     [](const WorldTest& t) {
         t.stamp(STAMP_OBJ5_SETTLED) = 30;
         t.Placed(5, 300, 490, 20);
         t.bag()->obj5Frame = 2;
         t.coll(7).state = COLL_ABSENT;
         // Now 600 - 300 = 300, beyond the limit, so back 57 is called where the scene before
         // refused it.
         PutColl(t, 14, COLL_ONSCREEN, 600, 389);
         t.back(57).state = BACK_ABSENT;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.back(57).state, BACK_ANIMATING);
         EXPECT_EQ(t.back(57).x, 345);
         EXPECT_EQ(t.back(57).y, 352);
     }},
    {"ForwardTailHeldSequenceEndReleasesTheWorld", ForwardTail,
     [](const WorldTest& t) {
         // Closes the gates first, so that the two values of 1 below prove the block opened them
         // and were not simply there from the start.
         t.Gates(0, 0);
         t.stamp(STAMP_BACK57_END) = 30;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.ui()->backScrollGate, 1);
         EXPECT_EQ(t.ui()->placedMoveGate, 1);
     }},
    {"ForwardTailAmbientCountersOnScreen", ForwardTail,
     [](const WorldTest& t) {
         PutBack(t, 13, BACK_ONSCREEN, 0, 0);
         PutBack(t, 18, BACK_ONSCREEN, 0, 0);
         PutBack(t, 58, BACK_ONSCREEN, 0, 0);
         // Each counter runs through its own cycle. Back 13 goes from 2 to 0 and so has three
         // frames, back 58 goes from 3 to 0 and has four, and back 18 just moves from 0 to 1. The
         // backward case wraps the first two the other way.
         t.game().back13Frame = 2;
         t.game().back18Frame = 0;
         t.game().back58Frame = 3;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.game().back13Frame, 0);
         EXPECT_EQ(t.game().back18Frame, 1);
         EXPECT_EQ(t.game().back58Frame, 0);
     }},
    {"ForwardTailAmbientCountersOffScreenStay", ForwardTail,
     [](const WorldTest& t) {
         PutBack(t, 13, BACK_OFFSCREEN, 0, 0);
         // A value in the middle of the cycle, so a step in either direction would show. Off
         // screen the counter must not move.
         t.game().back13Frame = 1;
     },
     [](const WorldTest& t) { EXPECT_EQ(t.game().back13Frame, 1); }},
    {"ForwardTailColl5SwaysWithObj7", ForwardTail,
     [](const WorldTest& t) {
         // The sway has two frames. Forward takes 1 to 0 here, and the backward case takes 0 to 1.
         PutColl(t, 5, COLL_ONSCREEN, 400, 395, 1);
         t.obj(7).state = BAG_OBJ_ONSCREEN;
     },
     [](const WorldTest& t) { EXPECT_EQ(t.coll(5).frame, 0); }},
    {"ForwardTailAllPiecesLodgedCompleteThePicture", ForwardTail,
     [](const WorldTest& t) {
         // All five lodged flags are needed; the case after this one sets four and expects no
         // change.
         for (int i = 0; i < 5; ++i) {
             t.bag()->pieceLodged[i] = 1;
         }
         for (int piece : {1, 4, 6, 8}) {
             t.obj(piece).state = BAG_OBJ_PLACED;
         }
         // Piece 3 is already used while the other four are still placed. The picture must
         // complete from this mix of states, and all five pieces must end up used.
         t.obj(3).state = BAG_OBJ_USED;
         t.back(14).state = BACK_ABSENT;
         PutColl(t, 6, COLL_ONSCREEN, 600, 220);
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(6).state, COLL_GONE);
         // The block adds 20 to the old x, 600 + 20 = 620, so that the object is in the right
         // place once the scroll of the same step is taken off.
         EXPECT_EQ(t.coll(6).x, 620) << "held against the scroll";
         EXPECT_EQ(t.coll(6).stamp, 30);
         EXPECT_EQ(t.back(14).state, BACK_ONSCREEN);
         // The finished picture is set relative to where coll 6 stood at (600, 220): 12 to the
         // right and 16 higher, giving (612, 204).
         EXPECT_EQ(t.back(14).x, 612);
         EXPECT_EQ(t.back(14).y, 204);
         for (int piece : {1, 3, 4, 6, 8}) {
             EXPECT_EQ(t.obj(piece).state, BAG_OBJ_USED) << "piece " << piece;
         }
     }},
    {"ForwardTailFourPiecesLodgedDoNothing", ForwardTail,
     [](const WorldTest& t) {
         for (int i = 0; i < 4; ++i) {
             t.bag()->pieceLodged[i] = 1;
         }
         t.back(14).state = BACK_ABSENT;
         PutColl(t, 6, COLL_ONSCREEN, 600, 220);
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(6).state, COLL_ONSCREEN);
         EXPECT_EQ(t.coll(6).x, 600);
     }},
    {"ForwardTailColl9CollapsesOnceObj12IsGone", ForwardTail,
     [](const WorldTest& t) {
         // In the bag counts as gone from the scene. The backward collapse case uses BAG_OBJ_USED
         // instead, so either state lets coll 9 fall, while lying off screen in the scene does
         // not.
         t.obj(12).state = BAG_OBJ_IN_BAG;
         PutColl(t, 9, COLL_ONSCREEN, 100, 340);
         t.back(21).state = BACK_ABSENT;
         t.back(23).state = BACK_ONSCREEN;
         t.back(24).state = BACK_ABSENT;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(9).state, COLL_GONE);
         EXPECT_EQ(t.back(21).state, BACK_ONSCREEN);
         // Both replacements are placed from coll 9 at (100, 340): back 21 at (100 + 22, 340 - 79)
         // = (122, 261), and back 24 at (100 + 113, 340 - 20) = (213, 320).
         EXPECT_EQ(t.back(21).x, 122);
         EXPECT_EQ(t.back(21).y, 261);
         EXPECT_EQ(t.back(23).state, BACK_ABSENT);
         EXPECT_EQ(t.back(24).state, BACK_ONSCREEN);
         EXPECT_EQ(t.back(24).x, 213);
         EXPECT_EQ(t.back(24).y, 320);
     }},
    {"ForwardTailColl9StandsWhileObj12LiesInTheScene", ForwardTail,
     [](const WorldTest& t) {
         t.obj(12).state = BAG_OBJ_OFFSCREEN;
         PutColl(t, 9, COLL_ONSCREEN, 100, 340);
     },
     [](const WorldTest& t) { EXPECT_EQ(t.coll(9).state, COLL_ONSCREEN); }},
};

// The same fixture is instantiated twice, so the prefix tells the forward cases from the backward
// ones in the test names.
INSTANTIATE_TEST_SUITE_P(Forward, EventBlocks, ::testing::ValuesIn(kForwardCases),
                         [](const ::testing::TestParamInfo<BlockCase>& info) { return info.param.name; });

// Stamps of 29 and 30 are both due at world step 30, depending on who recorded the event. Most
// scenes also check that the stamp is back at -1, because an event left stamped could be undone
// again on a later pass.
const BlockCase kBackCases[] = {
    {"BackBeforeCollisionsHeldOneShotsEndHoldsTheWorld", BackBeforeCollisions, [](const WorldTest& t) { t.coll(24).stamp = 30; },
     [](const WorldTest& t) {
         // The stamp of coll 24 closes just the scroll gate; the gate for placed objects must stay
         // open.
         EXPECT_EQ(t.ui()->collScrollGate, 0);
         EXPECT_EQ(t.ui()->placedMoveGate, 1);
     }},
    {"BackBeforeCollisionsBack93EndHoldsTheWorld", BackBeforeCollisions, [](const WorldTest& t) { t.game().back93Stamp = 29; },
     [](const WorldTest& t) { EXPECT_EQ(t.ui()->placedMoveGate, 0); }},
    {"BackBeforeCollisionsColl20StampReleasesTheWorld", BackBeforeCollisions,
     [](const WorldTest& t) {
         t.Gates(0, 0);
         t.coll(20).stamp = 29;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(20).stamp, -1);
         EXPECT_EQ(t.ui()->collScrollGate, 1);
         EXPECT_EQ(t.ui()->placedMoveGate, 1);
     }},
    {"BackBeforeCollisionsBack12EndPlaysTheSceneBack", BackBeforeCollisions,
     [](const WorldTest& t) {
         t.stamp(STAMP_BACK12_END) = 29;
         t.back(12).state = BACK_ABSENT;
         t.back(13).state = BACK_ONSCREEN;
         t.obj(5).state = BAG_OBJ_ONSCREEN;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.game().mode, MODE_SCENE11);
         EXPECT_EQ(t.back(12).state, BACK_ARMED);
         EXPECT_EQ(t.back(13).state, BACK_ABSENT);
         EXPECT_EQ(t.obj(5).state, BAG_OBJ_ABSENT);
         EXPECT_EQ(t.ui()->placedMoveGate, 0);
         // The exception to clearing the stamp: another part of the step back still needs it to
         // rewind back 12, so clearing it in this block would cut that rewind off.
         EXPECT_EQ(t.stamp(STAMP_BACK12_END), 29) << "its own rewind clears it";
     }},
    {"BackBeforeCollisionsBack17EndCallsTheFirstSwarmBack", BackBeforeCollisions,
     [](const WorldTest& t) {
         t.stamp(STAMP_BACK17_END) = 29;
         t.back(17).state = BACK_ABSENT;
         t.back(18).state = BACK_ONSCREEN;
         // Coll 8 marks the place. Coll 7 returns 100 to its left, 600 - 100 = 500, and coll 8
         // itself vanishes because it came only after back 17 had ended.
         PutColl(t, 8, COLL_ONSCREEN, 600, 110);
         t.coll(7).state = COLL_GONE;
         t.game().back16ScaleX = -2.0f;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.back(17).state, BACK_ARMED);
         EXPECT_EQ(t.back(18).state, BACK_ABSENT);
         EXPECT_EQ(t.coll(8).state, COLL_ABSENT);
         EXPECT_EQ(t.game().back16ScaleX, 2.0f);
         EXPECT_EQ(t.coll(7).state, COLL_ONSCREEN);
         EXPECT_EQ(t.coll(7).x, 500);
         EXPECT_EQ(t.stamp(STAMP_BACK17_END), -1);
     }},
    {"BackBeforeCollisionsBack57EndCallsColl14Back", BackBeforeCollisions,
     [](const WorldTest& t) {
         t.stamp(STAMP_BACK57_END) = 29;
         // Back 57 returns at an offset from back 58: 360 - 60 = 300 and 265 + 35 = 300. Coll 14
         // takes over the x of coll 15 unchanged, and the frame of coll 15 goes back to 0 for its
         // next appearance.
         PutBack(t, 58, BACK_ONSCREEN, 360, 265);
         t.back(57).state = BACK_ABSENT;
         PutColl(t, 15, COLL_ONSCREEN, 500, 380, 3);
         t.coll(14).state = COLL_GONE;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.back(58).state, BACK_ABSENT);
         EXPECT_EQ(t.back(57).state, BACK_ARMED);
         EXPECT_EQ(t.back(57).x, 300);
         EXPECT_EQ(t.back(57).y, 300);
         EXPECT_EQ(t.coll(15).state, COLL_ABSENT);
         EXPECT_EQ(t.coll(15).frame, 0);
         EXPECT_EQ(t.coll(14).state, COLL_ONSCREEN);
         EXPECT_EQ(t.coll(14).x, 500);
         EXPECT_EQ(t.stamp(STAMP_BACK57_END), -1);
     }},
    {"BackBeforeCollisionsObj5SettledSendsBack17Away", BackBeforeCollisions,
     [](const WorldTest& t) {
         t.Gates(0, 0);
         t.stamp(STAMP_OBJ5_SETTLED) = 29;
         // Both are animating here, which shows the order of the test: back 17 is looked at first
         // and back 57 only if back 17 is not there, as the next case confirms.
         t.back(17).state = BACK_ANIMATING;
         t.back(57).state = BACK_ANIMATING;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.ui()->placedMoveGate, 1);
         EXPECT_EQ(t.back(17).state, BACK_ABSENT);
         EXPECT_EQ(t.back(57).state, BACK_ANIMATING) << "only one of the two";
         EXPECT_EQ(t.stamp(STAMP_OBJ5_SETTLED), -1);
     }},
    {"BackBeforeCollisionsObj5SettledSendsBack57Away", BackBeforeCollisions,
     [](const WorldTest& t) {
         t.stamp(STAMP_OBJ5_SETTLED) = 29;
         t.back(17).state = BACK_ABSENT;
         t.back(57).state = BACK_ANIMATING;
     },
     [](const WorldTest& t) { EXPECT_EQ(t.back(57).state, BACK_ABSENT); }},
    {"BackBeforeCollisionsColl5PlaysOnceObj7IsInTheBag", BackBeforeCollisions,
     [](const WorldTest& t) {
         PutColl(t, 5, COLL_ONSCREEN, 400, 395);
         t.obj(7).state = BAG_OBJ_IN_BAG;
     },
     [](const WorldTest& t) { EXPECT_EQ(t.coll(5).state, COLL_PLAYING); }},
    {"BackBeforeCollisionsBack16WalkEndWalksOnAgain", BackBeforeCollisions,
     [](const WorldTest& t) {
         t.stamp(STAMP_BACK16_WALK_END) = 29;
         // Stepping back shifts the object by 20 against its walk: 400 + 20 = 420 at the normal
         // scale, and 400 - 20 = 380 when back16ScaleX is negative, as in the next case.
         PutBack(t, 16, BACK_ABSENT, 400, 100);
         t.obj(10).state = BAG_OBJ_ONSCREEN;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.back(16).state, BACK_ARMED);
         EXPECT_EQ(t.back(16).x, 420);
         EXPECT_EQ(t.obj(10).state, BAG_OBJ_ABSENT);
         EXPECT_EQ(t.stamp(STAMP_BACK16_WALK_END), -1);
     }},
    {"BackBeforeCollisionsBack16WalkEndMirroredWalksTheOtherWay", BackBeforeCollisions,
     [](const WorldTest& t) {
         t.stamp(STAMP_BACK16_WALK_END) = 29;
         PutBack(t, 16, BACK_ABSENT, 400, 100);
         t.game().back16ScaleX = -2.0f;
     },
     [](const WorldTest& t) { EXPECT_EQ(t.back(16).x, 380); }},
    {"BackBeforeCollisionsColl11BackWhereBack26Lies", BackBeforeCollisions,
     [](const WorldTest& t) {
         t.coll(11).stamp = 30;
         t.coll(11).state = COLL_GONE;
         // Back 26 is what coll 11 turned into, so its presence is the condition for the undo. In
         // the next case it is absent, and then the block changes nothing and even leaves the
         // stamp at 30.
         t.back(26).state = BACK_ONSCREEN;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(11).state, COLL_ONSCREEN);
         EXPECT_EQ(t.back(26).state, BACK_ABSENT);
         EXPECT_EQ(t.coll(11).stamp, -1);
     }},
    {"BackBeforeCollisionsColl11WithoutBack26StaysGone", BackBeforeCollisions,
     [](const WorldTest& t) {
         t.coll(11).stamp = 30;
         t.coll(11).state = COLL_GONE;
         t.back(26).state = BACK_ABSENT;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(11).state, COLL_GONE);
         EXPECT_EQ(t.coll(11).stamp, 30);
     }},
    {"BackBeforeCollisionsColl12BackAboveBack26", BackBeforeCollisions,
     [](const WorldTest& t) {
         t.coll(12).stamp = 30;
         t.coll(12).state = COLL_GONE;
         // Coll 12 comes back at the same x as back 26 and 38 lower in value terms: 200 + 38 =
         // 238.
         PutBack(t, 26, BACK_ONSCREEN, 300, 200);
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(12).state, COLL_ONSCREEN);
         EXPECT_EQ(t.coll(12).x, 300);
         EXPECT_EQ(t.coll(12).y, 238);
     }},
    {"BackBeforeCollisionsColl17WaitsAgainWhereColl18Is", BackBeforeCollisions,
     [](const WorldTest& t) {
         t.coll(17).stamp = 29;
         t.coll(17).state = COLL_GONE;
         // Coll 17 has no position of its own in this scene. It must take over (400, 58) from coll
         // 18, which is then gone, and wait there again.
         PutColl(t, 18, COLL_ONSCREEN, 400, 58);
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(18).state, COLL_GONE);
         EXPECT_EQ(t.coll(17).state, COLL_WAITING);
         EXPECT_EQ(t.coll(17).x, 400);
         EXPECT_EQ(t.coll(17).y, 58);
         EXPECT_EQ(t.coll(17).stamp, -1);
     }},
    {"BackBeforeCollisionsColl19WaitsAgain", BackBeforeCollisions,
     [](const WorldTest& t) {
         t.coll(19).stamp = 29;
         t.coll(19).state = COLL_GONE;
     },
     [](const WorldTest& t) { EXPECT_EQ(t.coll(19).state, COLL_WAITING); }},
    {"BackTailBack93EndPlaysBack", BackTail,
     [](const WorldTest& t) {
         // The pre-collision block also reacts to this stamp, by closing a gate, but it is this
         // block that plays the scene back and is expected to clear the stamp.
         t.game().back93Stamp = 29;
         PutColl(t, 20, COLL_DONE, 300, 476);
         PutBack(t, 92, BACK_ALT_ONSCREEN, 296, 479);
         t.back(93).state = BACK_DONE;
         t.back(94).state = BACK_DONE;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.game().back93Stamp, -1);
         EXPECT_EQ(t.coll(20).state, COLL_PLAYING);
         EXPECT_EQ(t.back(92).state, BACK_ANIMATING);
         // Back 92 moves by the 20 of one step, 296 - 20 = 276. Backs 93 and 94 were given no
         // position and must receive one; measured from coll 20 at (300, 476) they land at (+2,
         // -141) and (+10, -136).
         EXPECT_EQ(t.back(92).x, 276);
         EXPECT_EQ(t.back(93).state, BACK_ANIMATING);
         EXPECT_EQ(t.back(93).x, 302);
         EXPECT_EQ(t.back(93).y, 335);
         EXPECT_EQ(t.back(94).state, BACK_ANIMATING);
         EXPECT_EQ(t.back(94).x, 310);
         EXPECT_EQ(t.back(94).y, 340);
     }},
    {"BackTailBack56EndDisarms", BackTail,
     [](const WorldTest& t) {
         t.stamp(STAMP_BACK56_END) = 29;
         t.back(56).state = BACK_ARMED;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.back(56).state, BACK_ONSCREEN);
         EXPECT_EQ(t.stamp(STAMP_BACK56_END), -1);
     }},
    {"BackTailBack31EndShowsItAgain", BackTail,
     [](const WorldTest& t) {
         t.stamp(STAMP_BACK31_END) = 29;
         PutBack(t, 31, BACK_DONE, 300, 200);
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.back(31).state, BACK_ONSCREEN);
         EXPECT_EQ(t.back(31).x, 320);
     }},
    {"BackTailObj14PlacedAtTheUndoneStepComesBack", BackTail,
     [](const WorldTest& t) {
         // The step of the object's own animation record serves as the stamp here. The object
         // returns as placed, 60 to the left of coll 13: 400 - 60 = 340, at the same height.
         t.anim(14).step = 29;
         PutColl(t, 13, COLL_ONSCREEN, 400, 410, 0);
         t.obj(14).state = BAG_OBJ_USED;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(13).state, COLL_ABSENT);
         EXPECT_EQ(t.coll(13).frame, 4);
         EXPECT_EQ(t.obj(14).state, BAG_OBJ_PLACED);
         EXPECT_EQ(t.obj(14).x, 340);
         EXPECT_EQ(t.obj(14).y, 410);
     }},
    {"BackTailObj11PlacedAtTheUndoneStepComesBack", BackTail,
     [](const WorldTest& t) {
         t.anim(11).step = 29;
         PutBack(t, 30, BACK_ONSCREEN, 300, 500);
         // A counter well into its run, so the reset to 0 is visible. Object 11 reappears relative
         // to back 30: (300 + 27, 500 + 8) = (327, 508).
         t.game().back30Frame = 7;
         t.obj(11).state = BAG_OBJ_USED;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.game().back30Frame, 0);
         EXPECT_EQ(t.back(30).state, BACK_ABSENT);
         EXPECT_EQ(t.obj(11).state, BAG_OBJ_PLACED);
         EXPECT_EQ(t.obj(11).x, 327);
         EXPECT_EQ(t.obj(11).y, 508);
     }},
    {"BackTailWalkerComesOutOfHiding", BackTail,
     [](const WorldTest& t) {
         t.back(25).state = BACK_ONSCREEN;
         // One frame below the 3 at which the forward tail hides the walker, so on the way back
         // this is where he has to show again.
         t.game().back25Frame = 2;
         t.game().mode = MODE_HIDDEN;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.game().mode, MODE_WALK);
         // The walk has five frames, and stepping back from 0 wraps to 4 instead of going
         // negative.
         EXPECT_EQ(t.game().charObj[0].frame, 4) << "cycled down from 0";
     }},
    {"BackTailColl10StampRewindsBack23IntoItsRun", BackTail,
     [](const WorldTest& t) {
         t.coll(10).stamp = 29;
         // Phase 2, frame 1 lies just past the point where coll 10 appeared. The rewind has to
         // cross the phase border to the last point of phase 1, frame 7, and not merely subtract
         // one.
         t.game().back23Phase = 2;
         t.game().back23Frame = 1;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.game().back23Phase, 1);
         EXPECT_EQ(t.game().back23Frame, 7);
         EXPECT_EQ(t.coll(10).stamp, -1);
     }},
    {"BackTailColl1CrushedComesBackDoneAfterObj2", BackTail,
     [](const WorldTest& t) {
         t.stamp(STAMP_COLL1_CRUSHED) = 30;
         // Remembers which state coll 1 was in when crushed. With 1 it returns as done and back 2
         // is removed; the next case leaves the variant alone and gets it back in its ordinary
         // on-screen state.
         t.game().coll1Variant = 1;
         t.coll(1).state = COLL_GONE;
         t.back(2).state = BACK_ONSCREEN;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(1).state, COLL_DONE);
         EXPECT_EQ(t.back(2).state, BACK_ABSENT);
         EXPECT_EQ(t.stamp(STAMP_COLL1_CRUSHED), -1);
     }},
    {"BackTailColl1CrushedComesBackAsleep", BackTail,
     [](const WorldTest& t) {
         t.stamp(STAMP_COLL1_CRUSHED) = 30;
         t.coll(1).state = COLL_GONE;
     },
     [](const WorldTest& t) { EXPECT_EQ(t.coll(1).state, COLL_ONSCREEN); }},
    {"BackTailColl5CrushedStandsOverCopy0", BackTail,
     [](const WorldTest& t) {
         t.stamp(STAMP_COLL5_CRUSHED) = 30;
         t.coll(5).state = COLL_GONE;
         t.game().back11CopyStates[0] = COPY_ONSCREEN;
         // The copy's position is the anchor for the returning object, so it must be read before
         // the copy is given up. Coll 5 lands at (300, 400 - 6) = (300, 394).
         t.game().back11CopyX[0] = 300;
         t.game().back11CopyY[0] = 400;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(5).state, COLL_ONSCREEN);
         EXPECT_EQ(t.coll(5).x, 300);
         EXPECT_EQ(t.coll(5).y, 394);
         EXPECT_EQ(t.game().back11CopyStates[0], COPY_UNUSED);
     }},
    {"BackTailColl7CrushedStandsOverBack11", BackTail,
     [](const WorldTest& t) {
         t.stamp(STAMP_COLL7_CRUSHED) = 30;
         t.coll(7).state = COLL_GONE;
         // Colls 7 and 8 are restored from back 11 itself and not from a copy. From x 500 coll 7
         // stands at 500 - 74 = 426 and coll 8, in the next case, at 500 - 110 = 390.
         PutBack(t, 11, BACK_ONSCREEN, 500, 400);
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(7).state, COLL_ONSCREEN);
         EXPECT_EQ(t.coll(7).x, 426);
         EXPECT_EQ(t.coll(7).y, 294);
         EXPECT_EQ(t.back(11).state, BACK_ABSENT);
     }},
    {"BackTailColl8CrushedStandsOverBack11", BackTail,
     [](const WorldTest& t) {
         t.stamp(STAMP_COLL8_CRUSHED) = 30;
         t.coll(8).state = COLL_GONE;
         PutBack(t, 11, BACK_ONSCREEN, 500, 400);
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(8).x, 390);
         EXPECT_EQ(t.back(11).state, BACK_ABSENT);
     }},
    {"BackTailColl21ComesBackOnItsLastButOneFrame", BackTail,
     [](const WorldTest& t) {
         // Position and frame are both worked out anew: (300 - 74, 400 - 50) = (226, 350), and
         // frame 0 less one wraps to 2.
         PutColl(t, 21, COLL_GONE, 0, 0, 0);
         t.coll(21).stamp = 30;
         t.game().back11CopyStates[1] = COPY_ONSCREEN;
         t.game().back11CopyX[1] = 300;
         t.game().back11CopyY[1] = 400;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(21).state, COLL_ONSCREEN);
         EXPECT_EQ(t.coll(21).x, 226);
         EXPECT_EQ(t.coll(21).y, 350);
         EXPECT_EQ(t.coll(21).frame, 2);
         EXPECT_EQ(t.coll(21).stamp, -1);
         EXPECT_EQ(t.game().back11CopyStates[1], COPY_UNUSED);
     }},
    {"BackTailColl22ComesBackOneFrameEarlier", BackTail,
     [](const WorldTest& t) {
         // Colls 21 to 23 each have their own offset from their copy. Here it is (300 + 5, 400 -
         // 26) = (305, 374), and the frame drops from 2 to 1 without wrapping.
         PutColl(t, 22, COLL_GONE, 0, 0, 2);
         t.coll(22).stamp = 30;
         t.game().back11CopyX[2] = 300;
         t.game().back11CopyY[2] = 400;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(22).x, 305);
         EXPECT_EQ(t.coll(22).y, 374);
         EXPECT_EQ(t.coll(22).frame, 1);
     }},
    {"BackTailColl23ComesBackOnItsFrame", BackTail,
     [](const WorldTest& t) {
         // Unlike colls 21 and 22, this one keeps its frame: 0 stays 0. Its place is (300 + 8, 400
         // - 56) = (308, 344).
         PutColl(t, 23, COLL_GONE, 0, 0, 0);
         t.coll(23).stamp = 30;
         t.game().back11CopyStates[3] = COPY_ONSCREEN;
         t.game().back11CopyX[3] = 300;
         t.game().back11CopyY[3] = 400;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(23).x, 308);
         EXPECT_EQ(t.coll(23).y, 344);
         EXPECT_EQ(t.coll(23).frame, 0);
         EXPECT_EQ(t.game().back11CopyStates[3], COPY_UNUSED);
     }},
    {"BackTailCopyIsTakenAwayEvenWhenTheObjectStands", BackTail,
     [](const WorldTest& t) {
         // Already on screen although its stamp is due. The block must not move it or change its
         // frame, yet it still has to free the copy, so the two actions may not share one
         // condition.
         PutColl(t, 21, COLL_ONSCREEN, 50, 60, 1);
         t.coll(21).stamp = 30;
         t.game().back11CopyStates[1] = COPY_ONSCREEN;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(21).x, 50);
         EXPECT_EQ(t.coll(21).frame, 1);
         EXPECT_EQ(t.game().back11CopyStates[1], COPY_UNUSED);
     }},
    {"BackTailAmbientCountersRewound", BackTail,
     [](const WorldTest& t) {
         t.back(13).state = BACK_ONSCREEN;
         t.back(58).state = BACK_ONSCREEN;
         t.game().back13Frame = 0;
         t.game().back58Frame = 0;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.game().back13Frame, 2);
         EXPECT_EQ(t.game().back58Frame, 3);
     }},
    {"BackTailColl5SwaysBack", BackTail,
     [](const WorldTest& t) {
         PutColl(t, 5, COLL_ONSCREEN, 400, 395, 0);
         t.obj(7).state = BAG_OBJ_ONSCREEN;
     },
     [](const WorldTest& t) { EXPECT_EQ(t.coll(5).frame, 1); }},
    {"BackTailColl9CollapsesOnceObj12IsGone", BackTail,
     [](const WorldTest& t) {
         // The collapse is not tied to a stamp: the backward tail applies the same rule as the
         // forward one whenever object 12 has left the scene.
         t.obj(12).state = BAG_OBJ_USED;
         PutColl(t, 9, COLL_ONSCREEN, 100, 340);
         t.back(21).state = BACK_ABSENT;
     },
     [](const WorldTest& t) {
         EXPECT_EQ(t.coll(9).state, COLL_GONE);
         EXPECT_EQ(t.back(21).state, BACK_ONSCREEN);
     }},
};

INSTANTIATE_TEST_SUITE_P(Back, EventBlocks, ::testing::ValuesIn(kBackCases),
                         [](const ::testing::TestParamInfo<BlockCase>& info) { return info.param.name; });

// ---- the theft's undo ---------------------------------------------------------

class TheftUndo : public WorldTest {
public:
    // Every slot marked occupied names an object.
    void ExpectNoOccupiedSlotWithoutItem() const {
        for (int s = 0; s < kBagSlots; ++s) {
            const BagSlot& slot = bag()->slots[s];
            // Free slots are skipped, since they may hold -1 or the number of an object that has
            // been taken out.
            if (slot.occupied) {
                EXPECT_GE(slot.item, 0) << "slot " << s;
                EXPECT_LT(slot.item, kBagObjects) << "slot " << s;
            }
        }
    }
};

TEST_F(TheftUndo, GivesTheStolenSlotBack) {
    AtStep(12);
    Theft(*this);
    // The world is still at the step of the theft, so a single step back is enough to undo it.
    Back();
    EXPECT_EQ(bag()->slots[3].occupied, 1);
    EXPECT_EQ(bag()->slots[3].item, 6);
    EXPECT_EQ(game().theftDone, 0);
    EXPECT_EQ(stamp(STAMP_THEFT), -1);
}

// The theft empties slot 3; the player tears bag object 8 into it (the first
// free slot) and places it back into the scene, all at world step 12; then
// walks back over the theft. The slot no longer holds anything.
TEST_F(TheftUndo, LeavesASlotReusedAndEmptiedSinceTheTheftFree) {
    AtStep(12);
    Theft(*this);
    // A reference and not a copy, so the checks after Back() see what the undo did to the slot
    // itself.
    BagSlot& slot = bag()->slots[3];
    // The tear: the slot takes object 8 and the object is in the bag.
    slot.item = 8;
    slot.occupied = 1;
    obj(8).state = BAG_OBJ_IN_BAG;
    bag()->itemCount += 1;
    // The placing: the slot is emptied, the object lies in the scene.
    slot.item = -1;
    slot.occupied = 0;
    Placed(8, 400, 300, 12);
    // Balances the increment above, so the count agrees with the slots again before the step back.
    bag()->itemCount -= 1;

    Back();
    EXPECT_EQ(slot.occupied, 0);
    EXPECT_EQ(slot.item, -1);
    ExpectNoOccupiedSlotWithoutItem();
    EXPECT_EQ(game().theftDone, 0) << "the theft itself is undone";
    EXPECT_EQ(stamp(STAMP_THEFT), -1);
}

TEST_F(TheftUndo, LeavesASlotTheStolenObjectIsNoLongerIn) {
    AtStep(12);
    Theft(*this);
    // The slot still names object 6, but the object now lies in the scene. Giving the slot back
    // would put the same object in two places, so the undo has to check the object's state too.
    obj(6).state = BAG_OBJ_PLACED;
    Back();
    EXPECT_EQ(bag()->slots[3].occupied, 0);
}

TEST_F(TheftUndo, LeavesASlotFilledAgainAsItIs) {
    AtStep(12);
    Theft(*this);
    bag()->slots[3].item = 8;
    // The slot belongs to object 8 now. The undo must neither replace it with the stolen object
    // nor empty it.
    bag()->slots[3].occupied = 1;
    Back();
    EXPECT_EQ(bag()->slots[3].item, 8);
    EXPECT_EQ(bag()->slots[3].occupied, 1);
}

TEST_F(TheftUndo, GivesNothingBackAfterATheftFromAnEmptyBag) {
    AtStep(12);
    Theft(*this);
    game().theftHead = 1;
    Back();
    EXPECT_EQ(bag()->slots[3].occupied, 0);
    // The theft still counts as undone even though no slot changes, so a later pass forward can
    // bring it about again.
    EXPECT_EQ(game().theftDone, 0);
    EXPECT_EQ(game().theftHead, 1) << "not rewound";
}

TEST_F(TheftUndo, IgnoresAStolenSlotOutsideTheInventory) {
    AtStep(12);
    Theft(*this);
    // One past the last valid index, the nearest value that a bounds check with <= in place of <
    // would let through.
    game().stolenSlot = kBagSlots;
    Back();
    ExpectNoOccupiedSlotWithoutItem();
    EXPECT_EQ(game().theftDone, 0);
}

// The first and the last slot and object there are: slot 0 holding the
// stone (object 0) is given back; slot 15 or object 15, past the tables, is
// not.
TEST_F(TheftUndo, GivesBackSlot0HoldingTheStone) {
    AtStep(12);
    Theft(*this);
    // Slot 0 and object 0 are both valid, so a check written as greater than zero would fail here.
    game().stolenSlot = 0;
    bag()->slots[0].item = 0;
    bag()->slots[0].occupied = 0;
    obj(0).state = BAG_OBJ_IN_BAG;
    Back();
    EXPECT_EQ(bag()->slots[0].occupied, 1);
}

TEST_F(TheftUndo, IgnoresASlotNamingAnObjectPastTheBag) {
    AtStep(12);
    Theft(*this);
    // The slot is valid but the object number is one past the last. The undo must refuse it before
    // using it as an index, and still clear theftDone.
    bag()->slots[3].item = kBagObjects;
    Back();
    EXPECT_EQ(bag()->slots[3].occupied, 0);
    EXPECT_EQ(game().theftDone, 0);
}

TEST_F(TheftUndo, WaitsForTheStepBackFromItsOwnWorldStep) {
    AtStep(12);
    Theft(*this);
    // Moves the world to 13 with the theft stamped 12. The first step back starts from 13 and must
    // leave the theft alone; the second starts from 12 and undoes it, as for any event made by a
    // rule during a step.
    Forward();
    Back();  // from 13
    EXPECT_EQ(bag()->slots[3].occupied, 0);
    EXPECT_EQ(game().theftDone, 1);
    Back();  // from 12
    EXPECT_EQ(bag()->slots[3].occupied, 1);
}

}  // namespace
