// Tearing an object out of the scene: the click, the sound with its latch,
// the strip and its frames, the hole, the slot it takes, what forbids a tear,
// the full bag, and a placed object torn again at its placement step.
#include "bag_fixture.h"

namespace bagtest {
namespace {

// Clicks objects out of the scene and follows them through the strip, the sound, the hole and the
// slot they end in. A tear takes its slot in the frame of the click, but the object counts as in
// the bag only when its strip ends. The strips share one frame counter and one running flag, and
// objects are handled in index order, so a lower index can use up a click before a higher one sees
// it. Placed objects take a shorter way back: no strip and no hole, but only at the step where
// they were placed.
TEST_F(BagTest, ATearClickStartsTheStripAndTakesTheLowestFreeSlot) {
    // Slots 0 and 2 are filled, so the lowest free one is the gap at 1, and the count goes from 2
    // to 3.
    InSlot(9, 0);
    InSlot(10, 2);
    Put(3, 300, 200);
    PointAtObject(3);
    Click();

    const BagObject& obj = bag()->objects[3];
    const TearAnim& anim = bag()->anims[3];
    EXPECT_EQ(anim.playing, 1);
    EXPECT_EQ(anim.x, 300 - kStripOffset) << "the strip stands left of the object by its offset";
    EXPECT_EQ(anim.y, 200 - kStripOffset);
    // The parking place -80 still lies inside the band that starts at -140, so the band does not
    // turn the object's state to off screen.
    EXPECT_EQ(obj.x, -80) << "parked off screen";
    EXPECT_EQ(obj.y, -80);
    EXPECT_EQ(obj.state, BAG_OBJ_ONSCREEN) << "until its strip ends";
    EXPECT_EQ(ui()->tearAnimRunning, 1);
    EXPECT_TRUE(TearPlaying());
    EXPECT_EQ(ui()->tearSoundStarted, 1);
    EXPECT_EQ(bag()->slots[1].occupied, 1) << "the slot is taken in the frame of the click";
    EXPECT_EQ(bag()->slots[1].item, 3);
    EXPECT_EQ(bag()->addSlot, 1);
    EXPECT_EQ(bag()->addPending, 0);
    EXPECT_EQ(bag()->itemCount, 3);
}

TEST_F(BagTest, TheStripShowsEachFrameForMoreThanFiftyMillisecondsThenLeavesItsHole) {
    // A step other than 0 shows that the hole is stamped with the step of the walk at the tear.
    ui()->worldStep = 4;
    Put(3, 300, 200);
    PointAtObject(3);
    Click();
    for (int frame = 1; frame < kStripFrames; ++frame) {
        // The limit is strict: after 50 ms the frame still stands, and the next millisecond moves
        // it on. The time then counts from that change, so each turn of the loop takes 51 ms.
        Step(50);
        EXPECT_EQ(bag()->tearFrame, frame - 1) << "50 ms are not more than 50";
        Step(1);
        EXPECT_EQ(bag()->tearFrame, frame);
        EXPECT_EQ(ui()->tearAnimRunning, 1) << "keys stay blocked while the strip plays";
        EXPECT_EQ(bag()->objects[3].state, BAG_OBJ_ONSCREEN);
    }
    // The loop reaches the last frame, 5, which must stay as long as the others. The whole strip
    // therefore takes 6 * 51 = 306 ms here.
    Step(50);
    EXPECT_EQ(bag()->anims[3].playing, 1);
    Step(1);

    EXPECT_EQ(bag()->anims[3].playing, 0);
    EXPECT_EQ(bag()->objects[3].state, BAG_OBJ_IN_BAG);
    // The counter goes back to 0 so that the next strip starts at its first frame.
    EXPECT_EQ(bag()->tearFrame, 0);
    EXPECT_EQ(ui()->tearAnimRunning, 0);
    const TearMark& hole = bag()->marks[3];
    EXPECT_EQ(hole.x, 280) << "the hole stands where the strip stood";
    EXPECT_EQ(hole.y, 180);
    EXPECT_EQ(hole.step, 4);
}

// A frame in which the pointer rests on a tearable object without a fresh
// press in the game's window.
struct NoClick {
    const char* name;
    bool down;         // the button now
    bool wasDown;      // at its last poll
    bool windowActive;
};

class NoClickTest : public BagTest, public ::testing::WithParamInterface<NoClick> {};

// An object under the pointer without a fresh press stops the tear sound, rewinds it and clears
// its latch, so the next tear can start it from the beginning.
TEST_P(NoClickTest, StopsAndRewindsTheTearSoundInEveryFrame) {
    const NoClick& c = GetParam();
    Put(3, 300, 200);
    PointAtObject(3);
    device_->SetFocus(c.windowActive);
    device_->SetLeftButton(c.down);
    for (int frame = 0; frame < 3; ++frame) {
        // The sound is started anew in each round, which shows that the stop happens in every such
        // frame and not just in the first.
        StartTearSound();
        // Counted after the start, so that a stop made while starting would not be mistaken for
        // the one from the frame.
        const int stops = TearCalls(fake::AudioCall::Stop);
        // Set right before the frame, since a poll of the button replaces the remembered state.
        g_PrevLeftButton = c.wasDown ? 1 : 0;
        Step();
        EXPECT_EQ(TearCalls(fake::AudioCall::Stop), stops + 1) << "frame " << frame;
        EXPECT_FALSE(TearPlaying());
        EXPECT_EQ(TearPosition(), 0u) << "rewound";
        EXPECT_EQ(ui()->tearSoundStarted, 0);
    }
    EXPECT_EQ(bag()->anims[3].playing, 0);
    EXPECT_EQ(bag()->objects[3].x, 300);
    EXPECT_EQ(bag()->itemCount, 0);
}

// A press needs the button down now, up at the last poll, and the game's window active. Each case
// breaks at least one of these.
INSTANTIATE_TEST_SUITE_P(Frames, NoClickTest,
                         ::testing::Values(NoClick{"ButtonUp", false, false, true},
                                           NoClick{"ButtonHeld", true, true, true},
                                           NoClick{"ButtonLetGo", false, true, true},
                                           NoClick{"PressInAnotherWindow", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The point (350, 250) lies in both hit rectangles, 302 to 378 across for object 3 and 322 to 398
// for object 4. Object 3 polls first and uses up the press.
TEST_F(BagTest, OfTwoObjectsUnderThePointerTheLowerIndexIsTornAndTheOtherStopsItsSound) {
    Put(3, 300, 200);
    Put(4, 320, 220);
    PointAt(350, 250);
    Click();

    EXPECT_EQ(bag()->anims[3].playing, 1);
    EXPECT_EQ(bag()->anims[4].playing, 0);
    EXPECT_EQ(bag()->objects[4].x, 320);
    EXPECT_EQ(bag()->slots[0].item, 3);
    EXPECT_EQ(bag()->itemCount, 1);
    // The sound was started once and then stopped within the same frame, so counting the calls is
    // the only way left to see that it played.
    EXPECT_EQ(TearCalls(fake::AudioCall::Play), 1);
    EXPECT_FALSE(TearPlaying()) << "object 4's poll saw the button held";
    EXPECT_EQ(ui()->tearSoundStarted, 0);
}

// One click, a carried object and a tearable one under the pointer: the
// object of lower index takes the click.
struct ClickOrder {
    int carried;
    int tearable;
    bool placed;
    bool torn;
};

class ClickOrderTest : public BagTest, public ::testing::WithParamInterface<ClickOrder> {};

// With 2 carried and 6 in the scene, object 2 is placed and 6 finds the button held. With the
// indices swapped, object 2 is torn and 6 stays carried.
TEST_P(ClickOrderTest, TheLowerIndexTakesTheClick) {
    const ClickOrder& c = GetParam();
    InSlot(c.carried, 0);
    bag()->objects[c.carried].state = BAG_OBJ_CARRIED;
    bag()->carriedSlot = 0;
    Put(c.tearable, 300, 200);
    PointAtObject(c.tearable);
    Click();

    EXPECT_EQ(bag()->objects[c.carried].state, c.placed ? BAG_OBJ_PLACED : BAG_OBJ_CARRIED);
    EXPECT_EQ(bag()->anims[c.tearable].playing, c.torn ? 1 : 0);
    EXPECT_EQ(bag()->objects[c.tearable].x, c.torn ? -80 : 300);
}

INSTANTIATE_TEST_SUITE_P(Orders, ClickOrderTest,
                         ::testing::Values(ClickOrder{2, 6, true, false}, ClickOrder{6, 2, false, true}),
                         [](const auto& info) {
                             return "Carried" + std::to_string(info.param.carried) + "Tearable" +
                                    std::to_string(info.param.tearable);
                         });

struct Forbidden {
    const char* name;
    bool autoWalk;
    bool gameOver;
};

class ForbiddenTest : public BagTest, public ::testing::WithParamInterface<Forbidden> {};

// Object 3 comes before the carried object 6 and lies under the pointer. Its refused tear must not
// use up the click, or 6 could not be placed in the same frame.
TEST_P(ForbiddenTest, NothingIsTornButACarriedObjectIsStillPlaced) {
    ui()->autoWalk = GetParam().autoWalk;
    ui()->gameOver = GetParam().gameOver;
    InSlot(6, 0);
    bag()->objects[6].state = BAG_OBJ_CARRIED;
    bag()->carriedSlot = 0;
    Put(3, 300, 200);
    PointAtObject(3);
    Click();

    EXPECT_EQ(bag()->anims[3].playing, 0);
    EXPECT_EQ(bag()->objects[3].x, 300);
    EXPECT_EQ(bag()->objects[6].state, BAG_OBJ_PLACED);
    EXPECT_EQ(bag()->itemCount, 0);
}

INSTANTIATE_TEST_SUITE_P(States, ForbiddenTest,
                         ::testing::Values(Forbidden{"AutoWalk", true, false}, Forbidden{"GameOver", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A placed object clicked at its placement step: it goes back into the bag
// only where a tear in the scene would be allowed.
struct PlacedAgain {
    const char* name;
    bool autoWalk;
    bool gameOver;
    bool behindThePanel;
    bool taken;
};

class PlacedAgainTest : public BagTest, public ::testing::WithParamInterface<PlacedAgain> {};

TEST_P(PlacedAgainTest, GoesBackIntoTheBagOnlyWhereTearingIsAllowed) {
    const PlacedAgain& c = GetParam();
    ui()->worldStep = 3;
    Put(6, 100, 100, BAG_OBJ_PLACED);
    // A placed object can be taken back only while its strip's step equals worldStep, so both are
    // set to 3 and the cases differ in nothing but what forbids a tear.
    bag()->anims[6].step = 3;
    PointAtObject(6);
    if (c.behindThePanel) {
        bag()->panelOpen = 1;
        // The panel blocks from the frame after it opens, so one frame has to pass before the
        // click.
        Step();
        ASSERT_EQ(bag()->mouseOverPanel, 1);
    }
    ui()->autoWalk = c.autoWalk;
    ui()->gameOver = c.gameOver;
    Click();
    EXPECT_EQ(bag()->objects[6].state, c.taken ? BAG_OBJ_IN_BAG : BAG_OBJ_PLACED);
    EXPECT_EQ(bag()->itemCount, c.taken ? 1 : 0);
    EXPECT_EQ(bag()->slots[0].occupied, c.taken ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(States, PlacedAgainTest,
                         ::testing::Values(PlacedAgain{"WalkingByHand", false, false, false, true},
                                           PlacedAgain{"AutoWalk", true, false, false, false},
                                           PlacedAgain{"GameOver", false, true, false, false},
                                           PlacedAgain{"BehindTheOpenPanel", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Objects 7 and 13 come loose only at their frame 0, unless they lie where
// the player placed them, at the placement step.
struct FrameGate {
    int object;
    int frame;
    bool placed;
    bool torn;
};

class FrameGateTest : public BagTest, public ::testing::WithParamInterface<FrameGate> {};

// For a placed object the step decides and the frame does not: object 7 at frame 1 is refused in
// the scene but taken when placed.
TEST_P(FrameGateTest, TornOnlyAtFrameZeroInTheScene) {
    const FrameGate& c = GetParam();
    (c.object == 7 ? bag()->obj7Frame : bag()->obj13Frame) = c.frame;
    ui()->worldStep = 2;
    Put(c.object, 300, 200, c.placed ? BAG_OBJ_PLACED : BAG_OBJ_ONSCREEN);
    bag()->anims[c.object].step = 2;
    PointAtObject(c.object);
    Click();

    // The slot is checked and not the strip, because a placed object goes back without playing
    // one.
    EXPECT_EQ(bag()->slots[0].occupied, c.torn ? 1 : 0);
    EXPECT_EQ(bag()->slots[0].item, c.torn ? c.object : -1);
    // obj13Taken marks the first removal from the scene; picking object 13 up again after placing
    // it leaves the mark at 0.
    if (c.object == 13) {
        EXPECT_EQ(bag()->obj13Taken, c.torn && !c.placed ? 1 : 0) << "set by a tear out of the scene";
    }
}

INSTANTIATE_TEST_SUITE_P(Objects, FrameGateTest,
                         ::testing::Values(FrameGate{7, 0, false, true}, FrameGate{7, 1, false, false},
                                           FrameGate{13, 0, false, true}, FrameGate{13, 1, false, false},
                                           FrameGate{7, 1, true, true}, FrameGate{13, 1, true, true}),
                         [](const auto& info) {
                             return "Object" + std::to_string(info.param.object) + "Frame" +
                                    std::to_string(info.param.frame) + (info.param.placed ? "Placed" : "InScene");
                         });

TEST_F(BagTest, ATearAtFourteenFillsTheLastSlotAndTheNextClickShowsTheWarningForHalfASecond) {
    const int others[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    for (int k = 0; k < 14; ++k) {
        // The jump over 9 works out as k = 8 to slot 8, k = 9 to slot 10 and k = 13 to slot 14.
        InSlot(others[k], k < 9 ? k : k + 1);  // every slot but 9
    }
    Put(3, 300, 200);
    Tear(3);
    EXPECT_EQ(bag()->slots[9].item, 3);
    EXPECT_EQ(bag()->itemCount, 15);
    EXPECT_EQ(OccupiedSlots(), 15);

    // Object 4 is put back in the scene by hand while its slot stays filled, so the count is still
    // 15 and the bag is full for this click.
    Put(4, 500, 200);
    PointAtObject(4);
    const int plays = TearCalls(fake::AudioCall::Play);
    Click();
    EXPECT_EQ(bag()->fullWarning, 1);
    EXPECT_EQ(bag()->fullWarningTick, device_->Ticks());
    EXPECT_EQ(TearCalls(fake::AudioCall::Play), plays) << "a refused tear is silent";
    EXPECT_EQ(bag()->anims[4].playing, 0);
    EXPECT_EQ(bag()->objects[4].x, 500) << "the object stays";
    EXPECT_EQ(bag()->itemCount, 15);
    // At exactly 500 ms the warning still shows; it goes at 501.
    Step(500);
    EXPECT_EQ(bag()->fullWarning, 1);
    Step(1);
    EXPECT_EQ(bag()->fullWarning, 0);

    // Placing one object out of the full bag must free its slot and bring the count down to 14.
    bag()->objects[3].state = BAG_OBJ_CARRIED;
    bag()->carriedSlot = 9;
    PointAt(100, 500);
    Click();
    EXPECT_EQ(bag()->objects[3].state, BAG_OBJ_PLACED);
    EXPECT_EQ(bag()->itemCount, 14);
    EXPECT_EQ(bag()->slots[9].occupied, 0);
}

TEST_F(BagTest, APlacedObjectClickedAgainAtItsStepGoesStraightBackToTheLowestFreeSlot) {
    // The placing copies this step to the object's strip, which allows the second click to take it
    // back.
    ui()->worldStep = 3;
    InSlot(5, 0);
    InSlot(6, 1);
    InSlot(8, 2);
    bag()->objects[6].state = BAG_OBJ_CARRIED;
    bag()->carriedSlot = 1;
    PointAt(400, 300);
    Click();
    ASSERT_EQ(bag()->objects[6].state, BAG_OBJ_PLACED);
    ASSERT_EQ(bag()->slots[1].occupied, 0);
    // Kept for comparison: going back into the bag must not move the strip or change its step.
    const TearAnim before = bag()->anims[6];

    // The pointer has not moved, and the object was placed centred on it, at (400 - 40, 300 - 40),
    // so this click lands on its middle.
    Click();
    const BagObject& obj = bag()->objects[6];
    EXPECT_EQ(obj.state, BAG_OBJ_IN_BAG) << "at once, without a strip";
    EXPECT_EQ(bag()->slots[1].occupied, 1);
    EXPECT_EQ(bag()->slots[1].item, 6);
    EXPECT_EQ(bag()->itemCount, 3);
    EXPECT_EQ(bag()->anims[6].playing, 0);
    EXPECT_EQ(ui()->tearAnimRunning, 0);
    // A step of -1 marks a hole that was never made.
    EXPECT_EQ(bag()->marks[6].step, -1) << "no hole";
    EXPECT_EQ(obj.x, 360);
    EXPECT_EQ(obj.y, 260);
    EXPECT_EQ(bag()->anims[6].x, before.x);
    EXPECT_EQ(bag()->anims[6].step, before.step);
    EXPECT_TRUE(TearPlaying());
}

TEST_F(BagTest, APlacedObjectCannotBeTornAfterTheWalkMovesOn) {
    ui()->worldStep = 3;
    InSlot(6, 0);
    bag()->objects[6].state = BAG_OBJ_CARRIED;
    bag()->carriedSlot = 0;
    PointAt(400, 300);
    Click();
    // The strip's step stays at 3, so moving the walk on by one is enough to refuse the same
    // click.
    ui()->worldStep = 4;
    Click();
    EXPECT_EQ(bag()->objects[6].state, BAG_OBJ_PLACED);
    EXPECT_EQ(bag()->itemCount, 0);
    EXPECT_EQ(bag()->slots[0].occupied, 0);
}

TEST_F(BagTest, AnObjectWhoseStripStillPlaysCannotBeTornAgain) {
    Put(3, 300, 200);
    PointAtObject(3);
    Click();
    BagObject& obj = bag()->objects[3];
    // While parked off screen the object could not be hit at all, so it has to be back under the
    // pointer for the playing strip to be what refuses the click.
    obj.x = 300;  // brought back into view, as a walk step back can
    obj.y = 200;
    Step(10);
    Click();
    EXPECT_EQ(bag()->anims[3].x, 300 - kStripOffset) << "the strip stays where the first tear put it";
    EXPECT_EQ(bag()->itemCount, 1);
    EXPECT_EQ(bag()->slots[1].occupied, 0) << "no second slot";
    // The refused click must not disturb the first tear, which still ends in the slot it took.
    FinishTearing();
    EXPECT_EQ(obj.state, BAG_OBJ_IN_BAG);
    EXPECT_EQ(bag()->slots[0].item, 3);
}

// The shared counter moves one frame per interval however many strips play. Object 3 ends after
// six intervals and resets the counter, so object 5 sees its strip begin again and needs six more.
TEST_F(BagTest, TwoStripsShareOneCounterAndTheFirstToEndResetsIt) {
    Put(3, 300, 200);
    Put(5, 500, 200);
    PointAtObject(3);
    Click();
    // Part of the first interval passes before the second tear, so the two strips do not start at
    // the same moment.
    Step(25);
    PointAtObject(5);
    Click();
    ASSERT_EQ(bag()->anims[5].playing, 1);

    for (int frame = 1; frame < kStripFrames; ++frame) {
        Step(51);
        EXPECT_EQ(bag()->tearFrame, frame) << "one step per interval, taken by the lower index";
    }
    Step(51);
    EXPECT_EQ(bag()->objects[3].state, BAG_OBJ_IN_BAG);
    EXPECT_EQ(bag()->anims[5].playing, 1);
    EXPECT_EQ(bag()->tearFrame, 0);
    EXPECT_EQ(ui()->tearAnimRunning, 0) << "the first strip to end clears the flag";

    // FinishTearing cannot be used here: it waits on tearAnimRunning, which the end of the first
    // strip has already cleared.
    for (int frame = 1; frame < kStripFrames; ++frame) {
        Step(51);
    }
    EXPECT_EQ(bag()->anims[5].playing, 1);
    Step(51);
    EXPECT_EQ(bag()->objects[5].state, BAG_OBJ_IN_BAG);
    // The late end does not shift the hole, which stands at 500 - 20 = 480.
    EXPECT_EQ(bag()->marks[5].x, 480);
}

}  // namespace
}  // namespace bagtest
