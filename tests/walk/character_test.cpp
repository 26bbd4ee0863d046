// The walk step's character section on its own, mode by mode, forward and
// back: each scripted mode's held world and its end, the step back that
// re-enters or rewinds it, the drifts and their undo. The world step moves
// as the step's end moves it, after the section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/stage_snapshot.h"
#include "walk_fixture.h"

namespace walktest {
namespace {

using testing_support::Differences;
using testing_support::TakeSnapshot;

class CharacterTest : public WalkTest {
protected:
    void SetUp() override {
        WalkTest::SetUp();
        // Start gives each test a fresh stage that is walking; tests that need another mode set it
        // by hand.
        s_ = Start();
    }
    void Forward(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The section runs before the world step moves, so a stamp written in a forward step
            // holds the number from before the increment. A path that ends at step 10 is stamped
            // 10 and leaves the world at 11.
            s_->StepCharacter(STEP_FORWARD);
            ui()->worldStep += 1;
        }
    }
    void Back(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The section still sees the higher number here. Undoing a step stamped 10 therefore
            // happens while worldStep is 11, which is why the rewind rules compare a stamp with
            // the world step minus one.
            s_->StepCharacter(STEP_BACK);
            ui()->worldStep -= 1;
        }
    }
    CharObj& Char(int n) { return s_->charObj[n]; }
    // Frames count from 0, so an animation of 5 frames ends on frame 4.
    int Last(int n) const { return s_->charObj[n].frameCount - 1; }
    // Stamps hold the world step of an event. The rewinds below put -1 back when the event is
    // undone, a value no real step equals.
    std::int32_t& Stamp(int index) { return s_->eventStamp[index]; }
    // The background, bag and collision gates, then the placed objects' gate.
    std::vector<int> Gates() const {
        return {ui()->backScrollGate, ui()->bagScrollGate, ui()->collScrollGate, ui()->placedMoveGate};
    }
    void SetGates(int value) {
        const auto v = static_cast<std::uint8_t>(value);
        // All four gates get the same value. Tests call this just before a step to tell a gate the
        // step wrote from one it left alone.
        ui()->backScrollGate = ui()->bagScrollGate = ui()->collScrollGate = ui()->placedMoveGate = v;
    }
    static void ExpectAt(const CharObj& anim, int x, int y) {
        EXPECT_EQ(anim.x, x);
        EXPECT_EQ(anim.y, y);
    }
    std::vector<std::string> ChangesOf(void (CStage_One::*section)(int), int direction) {
        // The section is called directly and not through Forward or Back, so the world step stays
        // put and the differences are those the section made itself.
        const auto before = TakeSnapshot(*s_, *bag());
        (s_->*section)(direction);
        return Differences(before, TakeSnapshot(*s_, *bag()));
    }

    CStage_One* s_ = nullptr;
};

// The three gate patterns follow the order of Gates(): background, bag, collision, placed objects.
// A 0 holds that part of the world and a 1 lets it move.
const std::vector<int> kAllHeld = {0, 0, 0, 0};
// The scenery is held while the placed objects go on moving, as during the leap, the snail's leap
// and the dismount.
const std::vector<int> kSceneHeld = {0, 0, 0, 1};
const std::vector<int> kReleased = {1, 1, 1, 1};
const std::vector<std::string> kNothing = {};

// Works for every case struct that has a name member. GoogleTest builds the test's name from it,
// so names must be unique within a suite and use letters and digits.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& i) {
    return std::string(i.param.name);
}

// ---- one frame of a scripted or one-shot mode ----------------------------------

struct PlayCase {
    const char* name;
    // Also the index of the mode's animation in charObj, since the test reads Char(c.mode).
    int mode;
    std::vector<int> gatesForward;  // after a step from frame 1 to 2
    std::vector<int> gatesBack;     // after a step from frame 2 to 1
    // When false, the two points below are not checked and stay empty in the table.
    bool posed;
    POINT atKey1, atKey2;  // the path's poses
};

class PlayTest : public CharacterTest, public testing::WithParamInterface<PlayCase> {};

TEST_P(PlayTest, AStepMovesOneFrameAndHoldsTheWorld) {
    const PlayCase& c = GetParam();
    s_->mode = c.mode;
    CharObj& anim = Char(c.mode);
    // Frame 1 lies inside every animation in the table, so neither the step forward nor the step
    // back reaches an end, where the mode would change.
    anim.frame = 1;
    Forward();
    EXPECT_EQ(anim.frame, 2);
    EXPECT_EQ(Gates(), c.gatesForward);
    if (c.posed) {
        ExpectAt(anim, c.atKey2.x, c.atKey2.y);
    }
    // The forward step may have left gates closed. Opening them all first means that a 0 seen
    // after the step back was written by that step. In the ThrownOff row this shows the
    // difference: forward leaves the gates at 1, back closes them.
    SetGates(1);
    Back();
    EXPECT_EQ(anim.frame, 1);
    EXPECT_EQ(Gates(), c.gatesBack);
    if (c.posed) {
        ExpectAt(anim, c.atKey1.x, c.atKey1.y);
    }
    // A step inside the animation must not leave the mode in either direction.
    EXPECT_EQ(s_->mode, c.mode);
}

// In the posed rows the points belong to frames 1 and 2. ClimbOntoTheSnail, for example, stands at
// (200, 193) after the step to frame 2 and at (168, 237) once it is back on frame 1.
INSTANTIATE_TEST_SUITE_P(
    Modes, PlayTest,
    testing::Values(PlayCase{"Hit", MODE_HIT, kAllHeld, kAllHeld, false, {}, {}},
                    PlayCase{"ClimbOntoTheSnail", MODE_PATH3, kAllHeld, kAllHeld, true, {168, 237}, {200, 193}},
                    PlayCase{"ClimbOver", MODE_PATH4, kAllHeld, kAllHeld, true, {168, 275}, {182, 309}},
                    // The rule that throws the rider off has held the world.
                    PlayCase{"ThrownOff", MODE_HIT_ALT, kReleased, kAllHeld, false, {}, {}},
                    PlayCase{"SnailsLeap", MODE_PATH9, kSceneHeld, kSceneHeld, true, {173, 148}, {294, 120}},
                    PlayCase{"Dismount", MODE_SCENE10, kSceneHeld, kSceneHeld, false, {}, {}},
                    PlayCase{"Fatal13", MODE_FATAL13, kAllHeld, kAllHeld, false, {}, {}},
                    PlayCase{"Fatal14", MODE_FATAL14, kAllHeld, kAllHeld, false, {}, {}},
                    PlayCase{"Fatal15", MODE_FATAL15, kAllHeld, kAllHeld, false, {}, {}},
                    PlayCase{"Fatal16", MODE_FATAL16, kAllHeld, kAllHeld, false, {}, {}}),
    CaseName<PlayCase>);

struct OneShotCase {
    const char* name;
    int mode;
};

class OneShotTest : public CharacterTest, public testing::WithParamInterface<OneShotCase> {};

// On its last frame a fatal animation stands still: the update calls it a
// game over.
TEST_P(OneShotTest, StandsOnItsLastFrame) {
    s_->mode = GetParam().mode;
    Char(GetParam().mode).frame = Last(GetParam().mode);
    // Comparing whole snapshots covers the gates, stamps and mode as well as the frame, so any
    // side effect on the last frame fails here with its name.
    EXPECT_EQ(ChangesOf(&CStage_One::StepCharacter, STEP_FORWARD), kNothing);
}

INSTANTIATE_TEST_SUITE_P(Modes, OneShotTest,
                         testing::Values(OneShotCase{"Hit", MODE_HIT}, OneShotCase{"ThrownOff", MODE_HIT_ALT},
                                         OneShotCase{"Fatal13", MODE_FATAL13}, OneShotCase{"Fatal14", MODE_FATAL14},
                                         OneShotCase{"Fatal15", MODE_FATAL15}, OneShotCase{"Fatal16", MODE_FATAL16}),
                         CaseName<OneShotCase>);

TEST_F(CharacterTest, HiddenAndUnknownModesAndDirectionsDoNothing) {
    // A direction other than the two step constants must be ignored, even while walking, where a
    // valid step would change the frame.
    EXPECT_EQ(ChangesOf(&CStage_One::StepCharacter, 2), kNothing);
    EXPECT_EQ(ChangesOf(&CStage_One::StepCharacter, -1), kNothing);
    // The numbers outside the handled modes, one of them negative, must fall through without being
    // used to index an animation.
    for (int mode : {static_cast<int>(MODE_HIDDEN), 17, 19, -1}) {
        s_->mode = mode;
        EXPECT_EQ(ChangesOf(&CStage_One::StepCharacter, STEP_FORWARD), kNothing) << mode;
        EXPECT_EQ(ChangesOf(&CStage_One::StepCharacter, STEP_BACK), kNothing) << mode;
    }
}

// ---- walking -----------------------------------------------------------------

TEST_F(CharacterTest, WalkingCyclesTheWalkAndResetsTheHeadWhenItWraps) {
    s_->headVariant = 5;
    // From frame 0 this reaches the last frame without wrapping, so the head variant of 5 has to
    // survive. The next step wraps to 0 and clears it.
    Forward(Last(0));
    EXPECT_EQ(Char(0).frame, Last(0));
    EXPECT_EQ(s_->headVariant, 5);
    Forward();
    EXPECT_EQ(Char(0).frame, 0);
    EXPECT_EQ(s_->headVariant, 0);
    // Set again to a value other than 0, so that the reset in the step back is visible. Wrapping
    // downwards clears the head as well.
    s_->headVariant = 3;
    Back();
    EXPECT_EQ(Char(0).frame, Last(0)) << "0 wraps to the last frame";
    EXPECT_EQ(s_->headVariant, 0);
    EXPECT_EQ(Gates(), kReleased);
}

// ---- the leap over the goat ------------------------------------------------------

TEST_F(CharacterTest, TheLeapsLastKeyHoldsTheSceneAndTheNextStepLandsAndReleasesIt) {
    s_->mode = MODE_PATH2;
    // Key 9 is the last one. The first step goes from 8 to 9 and poses the leaper there; the
    // second finds no further key and lands.
    s_->char2Key = 8;
    ui()->worldStep = 30;
    Forward();
    EXPECT_EQ(s_->char2Key, 9);
    ExpectAt(Char(2), 520, 330);
    EXPECT_EQ(Char(2).frame, 4);
    EXPECT_EQ(Gates(), kSceneHeld);
    Forward();
    EXPECT_EQ(s_->mode, MODE_WALK);
    ExpectAt(Char(0), 555, 450);
    // The head sits 34 pixels right of the walker and 55 above: 555 + 34 = 589 and 450 - 55 = 395.
    // Landing has to move both, since they are stored separately.
    EXPECT_EQ(s_->head.x, 589);
    EXPECT_EQ(s_->head.y, 395);
    // The first Forward raised the world step from 30 to 31, so the landing step is stamped 31.
    EXPECT_EQ(Stamp(STAMP_MODE2_END), 31);
    // Before the collision section runs: the scene scrolls in this same step.
    EXPECT_EQ(Gates(), kReleased);
}

TEST_F(CharacterTest, AfterTheLeapTheWalkerDriftsBackTo75In24StepsAndWalkingBackUndoesIt) {
    s_->mode = MODE_PATH2;
    s_->char2Key = 9;
    // The key was set by hand, so the pose is applied by hand too; otherwise Char(2) would not
    // match key 9.
    s_->PoseChar2(9);
    ui()->worldStep = 10;
    Forward();  // the leap ends at world step 10
    ASSERT_EQ(Char(0).x, 555);
    std::vector<int> xs;
    for (int i = 0; i < 26; ++i) {
        Forward();
        xs.push_back(Char(0).x);
    }
    // Each step takes 20 off, so xs[i] is 555 - 20 * (i + 1) until 75: 535 first, 95 at i = 22 and
    // 75 at i = 23.
    EXPECT_EQ(xs[0], 535);
    EXPECT_EQ(xs[22], 95);
    EXPECT_EQ(xs[23], 75) << "24 steps";
    EXPECT_EQ(xs[25], 75) << "no further";
    EXPECT_EQ(s_->head.x, 589 - 480);
    // The drift runs from world step 11, and its 24th step is 11 + 23 = 34. The two idle steps
    // after it must not move the stamp, or the undo would start too early.
    EXPECT_EQ(Stamp(STAMP_WALK_BACK1), 34);
    ASSERT_EQ(WorldStep(), 37);

    // These two steps start from 37 and 36. The undo begins at 35, one above the stamp of 34, so
    // neither moves the walker.
    Back(2);
    EXPECT_EQ(Char(0).x, 75) << "steps that did not drift move nothing back";
    // Steps 35 down to 12 each give back 20 pixels, 480 in all, which returns walker and head
    // exactly to where the leap put them down.
    Back(24);
    EXPECT_EQ(Char(0).x, 555);
    EXPECT_EQ(s_->head.x, 589);
    EXPECT_EQ(s_->mode, MODE_WALK);
    ASSERT_EQ(WorldStep(), 11);
    // The leap was stamped 10 and the world is at 11, so this step takes up the leap again at its
    // last key.
    Back();
    EXPECT_EQ(s_->mode, MODE_PATH2) << "re-entered by the step back from world step 11";
    EXPECT_EQ(s_->char2Key, 9);
}

TEST_F(CharacterTest, TheLeapRewoundToKey0PutsTheWalkerBackHome) {
    s_->mode = MODE_PATH2;
    s_->char2Key = 1;
    Stamp(STAMP_MODE2_END) = 4;
    ui()->worldStep = 6;
    // Rewinding from key 1 still shows key 0 as a pose of its own. It takes another step back,
    // starting from key 0, to leave the leap.
    Back();
    EXPECT_EQ(s_->char2Key, 0);
    ExpectAt(Char(2), 79, 424);
    EXPECT_EQ(Gates(), kSceneHeld);
    Back();
    EXPECT_EQ(s_->mode, MODE_WALK);
    // Home is x 75 with the head at 75 + 34 and 450 - 55. It is written outright, since the leap's
    // own pose at key 0 is (79, 424).
    ExpectAt(Char(0), 75, 450);
    EXPECT_EQ(s_->head.x, 109);
    EXPECT_EQ(s_->head.y, 395);
    // The end stamp is cleared with the leap, so that later steps back cannot take it for a path
    // that ended.
    EXPECT_EQ(Stamp(STAMP_MODE2_END), -1);
    EXPECT_EQ(Gates(), kReleased);
}

// ---- the ends of the other paths and their rewind ------------------------------

TEST_F(CharacterTest, TheClimbOntoTheSnailEndsRidingAndItsStartWalksAgain) {
    s_->mode = MODE_PATH3;
    Char(3).frame = Last(3);
    Char(5).frame = 1;
    SetGates(0);
    ui()->worldStep = 12;
    Forward();
    EXPECT_EQ(s_->mode, MODE_WALK_ALT);
    EXPECT_EQ(s_->collObj[1].state, COLL_GONE);
    EXPECT_EQ(Stamp(STAMP_MODE3_END), 12);
    // The ride's animation moves from 1 to 2 in the very step that ends the climb, so no frame is
    // lost between the two modes.
    EXPECT_EQ(Char(5).frame, 2);
    EXPECT_EQ(Gates(), kReleased);

    Back();
    EXPECT_EQ(s_->mode, MODE_PATH3) << "re-entered by its end stamp";
    EXPECT_EQ(s_->collObj[1].state, COLL_DONE);
    EXPECT_EQ(s_->collObj[1].x, 143);
    EXPECT_EQ(s_->collObj[1].y, 304);
    // Jumps to the climb's first frame instead of stepping there. The position is set as well,
    // because the walker is placed relative to it.
    Char(3).frame = 0;
    Char(3).x = 126;
    Char(3).y = 334;
    SetGates(0);
    Back();
    EXPECT_EQ(s_->mode, MODE_WALK);
    // The walker lands at (75, 450), its home position, but through offsets from the climber. The
    // head comes out at (110, 394), so its offset from the walker is +35 and -56 here, not the +34
    // and -55 used after the leap.
    ExpectAt(Char(0), 126 - 51, 334 + 116);
    EXPECT_EQ(s_->head.x, 126 - 16);
    EXPECT_EQ(s_->head.y, 334 + 60);
    EXPECT_EQ(Stamp(STAMP_MODE3_END), -1);
    EXPECT_EQ(Gates(), kReleased);
}

TEST_F(CharacterTest, TheClimbOverEndsWhereTheWalkerStands) {
    s_->mode = MODE_PATH4;
    Char(4).frame = Last(4);
    // An x away from home shows that the end of this climb leaves the walker's position alone,
    // unlike the ends of the leap and the dismount, which place the walker.
    Char(0).x = 300;
    Char(0).y = 450;
    ui()->worldStep = 20;
    Forward();
    EXPECT_EQ(s_->mode, MODE_WALK);
    EXPECT_EQ(Stamp(STAMP_MODE4_END), 20);
    ExpectAt(Char(0), 300, 450);
    // The walk takes its first frame step in the same step that ends the climb.
    EXPECT_EQ(Char(0).frame, 1);
    Back();
    EXPECT_EQ(s_->mode, MODE_PATH4);
    Char(4).frame = 0;
    SetGates(0);
    // Leaving through the start clears the stamp and opens the gates, and the walker's position is
    // not written anywhere in this path's rewind check.
    Back();
    EXPECT_EQ(s_->mode, MODE_WALK);
    EXPECT_EQ(Stamp(STAMP_MODE4_END), -1);
    EXPECT_EQ(Gates(), kReleased);
}

TEST_F(CharacterTest, TheSnailsLeapEndsRidingBesideItAndIsReEnteredWithItsPose) {
    s_->mode = MODE_PATH9;
    s_->path9Pending = 1;
    Char(9).frame = Last(9);
    Char(9).x = 531;
    Char(9).y = 205;
    ui()->worldStep = 40;
    Forward();
    EXPECT_EQ(s_->mode, MODE_WALK_ALT);
    EXPECT_EQ(s_->path9Pending, 0);
    EXPECT_EQ(Stamp(STAMP_MODE9_END), 40);
    // At the end the rider is placed 1 pixel left of the leaping pair and 27 below: 531 - 1 = 530
    // and 205 + 27 = 232.
    ExpectAt(Char(5), 530, 232);
    // Spoils the position so that the next check proves the step back writes the pose again and
    // does not rely on a value left over.
    Char(9).x = 0;
    Back();
    EXPECT_EQ(s_->mode, MODE_PATH9);
    EXPECT_EQ(s_->path9Pending, 1);
    ExpectAt(Char(9), 531, 205);
    Char(9).frame = 0;
    Char(9).x = 75;
    Back();
    EXPECT_EQ(s_->mode, MODE_WALK_ALT);
    EXPECT_EQ(s_->path9Pending, 0);
    EXPECT_EQ(Stamp(STAMP_MODE9_END), -1);
    // At the start the offset is 0 and +27, so x stays 75 without the 1 pixel used at the end. The
    // y of 205 comes from the pose restored above.
    ExpectAt(Char(5), 75, 205 + 27);
}

TEST_F(CharacterTest, TheDismountEndsWalkingWithTheSnailLeftBehind) {
    s_->mode = MODE_SCENE10;
    s_->scene10Pending = 1;
    Char(10).frame = Last(10);
    Char(10).x = 100;
    Char(10).y = 60;
    ui()->worldStep = 50;
    Forward();
    EXPECT_EQ(s_->mode, MODE_WALK);
    EXPECT_EQ(s_->scene10Pending, 0);
    EXPECT_EQ(Stamp(STAMP_MODE10_END), 50);
    EXPECT_EQ(s_->backObj[3].state, BACK_ONSCREEN);
    // All positions derive from the dismount at (100, 60): the snail at +7 and +169, the walker at
    // +265 and +214, and the head at the usual +34 and -55 from the walker.
    EXPECT_EQ(s_->backObj[3].x, 107);
    EXPECT_EQ(s_->backObj[3].y, 229);
    ExpectAt(Char(0), 365, 274);
    EXPECT_EQ(s_->head.x, 399);
    EXPECT_EQ(s_->head.y, 219);
    Back();
    EXPECT_EQ(s_->mode, MODE_SCENE10);
    EXPECT_EQ(s_->scene10Pending, 1);
    // The dismount animation is playing again, so the separate snail left in the background has to
    // go, or it would be there twice.
    EXPECT_EQ(s_->backObj[3].state, BACK_ABSENT);
}

TEST_F(CharacterTest, AStepBackInTheDismountChangesOnlyItsFrameAndTheGates) {
    s_->mode = MODE_SCENE10;
    Char(10).frame = 3;
    // A marker on another animation: if the step wrote a pose to Char(9), its x would turn up in
    // the list of differences.
    Char(9).x = 321;
    // The placed objects' gate is missing from the list because it was 1 and stays 1. The list is
    // exact, so any additional field the step changes makes this test fail.
    EXPECT_EQ(ChangesOf(&CStage_One::StepCharacter, STEP_BACK),
              (std::vector<std::string>{"char[10].frame: 3 -> 2", "ui.backScrollGate: 1 -> 0",
                                        "ui.bagScrollGate: 1 -> 0", "ui.collScrollGate: 1 -> 0"}));
}

TEST_F(CharacterTest, TheDismountRewoundToItsStartRidesAgain) {
    s_->mode = MODE_SCENE10;
    s_->scene10Pending = 1;
    Stamp(STAMP_MODE10_END) = 3;
    Char(10).frame = 0;
    Char(10).x = 150;
    Char(10).y = 90;
    SetGates(0);
    Back();
    EXPECT_EQ(s_->mode, MODE_WALK_ALT);
    EXPECT_EQ(s_->scene10Pending, 0);
    EXPECT_EQ(Stamp(STAMP_MODE10_END), -1);
    // The rider takes the dismount's x and sits 4 pixels higher: 90 - 4 = 86.
    ExpectAt(Char(5), 150, 86);
    // The placed objects' gate keeps the 0 set above. This rewind does not open it, while the
    // rewinds of the climbs open all four.
    EXPECT_EQ(Gates(), (std::vector<int>{1, 1, 1, 0})) << "the three scroll gates only";
}

// ---- walking back into the mode that ended one step before ------------------------

struct ReEntryCase {
    const char* name;
    // The slot in eventStamp that holds the path's end.
    int stamp;
    int mode;
};

class ReEntryTest : public CharacterTest, public testing::WithParamInterface<ReEntryCase> {};

TEST_P(ReEntryTest, FromWalkingWhenItsEndStampIsOneBelow) {
    ui()->worldStep = 8;
    // 6 is two below 8, so the first step back keeps walking. That step brings the world to 7, and
    // the second finds the stamp exactly one below and enters the path.
    Stamp(GetParam().stamp) = 6;
    Back();
    EXPECT_EQ(s_->mode, MODE_WALK) << "two below: not the step that ended it";
    ASSERT_EQ(WorldStep(), 7);
    Back();
    EXPECT_EQ(s_->mode, GetParam().mode);
    // Re-entering just switches the mode; the gates close on a later step back, one that moves the
    // path's frame.
    EXPECT_EQ(Gates(), kReleased);
}

INSTANTIATE_TEST_SUITE_P(Ends, ReEntryTest,
                         testing::Values(ReEntryCase{"Leap", STAMP_MODE2_END, MODE_PATH2},
                                         ReEntryCase{"ClimbOver", STAMP_MODE4_END, MODE_PATH4},
                                         ReEntryCase{"Dismount", STAMP_MODE10_END, MODE_SCENE10}),
                         CaseName<ReEntryCase>);

// ---- rewinding a hit ---------------------------------------------------------------

struct HitBackCase {
    const char* name;
    // Puts the dismount's end at step 19 while the world is at 20, the one-below relation that
    // re-enters a path.
    bool dismountEndedOneBefore;
    bool scene10Pending;
    // With scene10Pending set, this frame decides where the hit came from: 2 and 3 return to the
    // dismount one frame lower, 1 returns to walking and leaves the frame as it is.
    int dismountFrame;
    int mode;
    int dismountFrameAfter;
    std::vector<int> gates;
};

class HitBackTest : public CharacterTest, public testing::WithParamInterface<HitBackCase> {};

TEST_P(HitBackTest, AtFrame0ReturnsToTheModeItInterrupted) {
    const HitBackCase& c = GetParam();
    s_->mode = MODE_HIT;
    // Frame 0 is where the rewound hit hands over to another mode; above it the hit just goes down
    // a frame.
    Char(1).frame = 0;
    ui()->worldStep = 20;
    if (c.dismountEndedOneBefore) {
        Stamp(STAMP_MODE10_END) = 19;
    }
    s_->scene10Pending = c.scene10Pending;
    Char(10).frame = c.dismountFrame;
    // Set in every case, so the check below can tell the cases that take the snail away from those
    // that leave it.
    s_->backObj[3].state = BACK_ONSCREEN;
    SetGates(0);
    Back();
    EXPECT_EQ(s_->mode, c.mode);
    EXPECT_EQ(Char(10).frame, c.dismountFrameAfter);
    EXPECT_EQ(Gates(), c.gates);
    EXPECT_EQ(s_->backObj[3].state, c.mode == MODE_SCENE10 ? BACK_ABSENT : BACK_ONSCREEN);
    if (c.mode == MODE_WALK) {
        // Last(0) follows from wrapping down from 0, which shows that the walk step runs within
        // the same call that leaves the hit.
        EXPECT_EQ(Char(0).frame, Last(0)) << "the walk cycles down";
    }
}

// The gates depend on how the dismount is entered. Right after its end it is merely resumed and
// all gates open; in its middle it also moves back a frame, which holds the scenery.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitBackTest,
    testing::Values(
        // Hit right after the dismount ended: back to its last frame.
        HitBackCase{"RightAfterTheDismount", true, false, 0, MODE_SCENE10, 4, {1, 1, 1, 1}},
        HitBackCase{"DuringTheDismount", false, true, 3, MODE_SCENE10, 2, {0, 0, 0, 1}},
        HitBackCase{"AtTheDismountsFrame2", false, true, 2, MODE_SCENE10, 1, {0, 0, 0, 1}},
        HitBackCase{"EarlyInTheDismountWalksOn", false, true, 1, MODE_WALK, 1, {1, 1, 1, 1}},
        HitBackCase{"WhileWalking", false, false, 0, MODE_WALK, 0, {1, 1, 1, 1}}),
    CaseName<HitBackCase>);

TEST_F(CharacterTest, AHitRewindsFrameByFrameHoldingTheWorld) {
    s_->mode = MODE_HIT;
    Char(1).frame = 2;
    Back();
    EXPECT_EQ(Char(1).frame, 1);
    EXPECT_EQ(s_->mode, MODE_HIT);
    EXPECT_EQ(Gates(), kAllHeld);
    // The walk would have wrapped to its last frame had the hit already handed over, so 0 shows
    // that it has not.
    EXPECT_EQ(Char(0).frame, 0) << "the walk waits for frame 0";
}

struct HitAltBackCase {
    const char* name;
    bool leapEndedOneBefore;
    // Together with dismountFrame this mirrors the plain hit's rule: here frames 0 and 1 return to
    // the dismount, and frame 2 returns to riding.
    bool scene10Pending;
    int dismountFrame;
    bool path9Pending;
    int mode;
    std::vector<int> gates;
};

class HitAltBackTest : public CharacterTest, public testing::WithParamInterface<HitAltBackCase> {};

TEST_P(HitAltBackTest, AtFrame0ReturnsToTheModeItInterrupted) {
    const HitAltBackCase& c = GetParam();
    s_->mode = MODE_HIT_ALT;
    Char(8).frame = 0;
    // 3 is an arbitrary middle position for the snail's leap, so standing still (3) and going one
    // frame back (2) can be told apart.
    Char(9).frame = 3;
    Char(10).frame = c.dismountFrame;
    Char(5).frame = 0;
    ui()->worldStep = 20;
    if (c.leapEndedOneBefore) {
        Stamp(STAMP_MODE9_END) = 19;
    }
    s_->scene10Pending = c.scene10Pending;
    s_->path9Pending = c.path9Pending;
    SetGates(0);
    Back();
    EXPECT_EQ(s_->mode, c.mode);
    EXPECT_EQ(Gates(), c.gates);
    if (c.mode == MODE_PATH9) {
        // Right after its end it stands on its frame; during it one frame back.
        const int frame = c.leapEndedOneBefore ? 3 : 2;
        // The pose must match the frame the leap resumes on: (443, 140) for frame 3, (294, 120)
        // for frame 2. The second is the same point the one-frame table expects for this leap.
        const POINT at = c.leapEndedOneBefore ? POINT{443, 140} : POINT{294, 120};
        EXPECT_EQ(Char(9).frame, frame);
        ExpectAt(Char(9), at.x, at.y);
    } else if (c.mode == MODE_SCENE10) {
        // From frame 0 the dismount wraps to its last frame; from frame 1 it goes down to 0.
        EXPECT_EQ(Char(10).frame, c.dismountFrame == 0 ? Last(10) : c.dismountFrame - 1);
    } else {
        // Riding resumes with its own frame step in the same call, so 0 wraps to the last frame.
        EXPECT_EQ(Char(5).frame, Last(5));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitAltBackTest,
    testing::Values(HitAltBackCase{"RightAfterTheSnailsLeap", true, false, 0, false, MODE_PATH9, {1, 1, 1, 1}},
                    HitAltBackCase{"AtTheDismountsStart", false, true, 0, false, MODE_SCENE10, {0, 0, 0, 1}},
                    HitAltBackCase{"EarlyInTheDismount", false, true, 1, false, MODE_SCENE10, {0, 0, 0, 1}},
                    HitAltBackCase{"LateInTheDismountRidesOn", false, true, 2, false, MODE_WALK_ALT, {1, 1, 1, 1}},
                    HitAltBackCase{"DuringTheSnailsLeap", false, false, 0, true, MODE_PATH9, {0, 0, 0, 1}},
                    HitAltBackCase{"WhileRiding", false, false, 0, false, MODE_WALK_ALT, {1, 1, 1, 1}}),
    CaseName<HitAltBackCase>);

TEST_F(CharacterTest, ThrownOffRewoundStillUndoesTheRidersDrift) {
    s_->mode = MODE_HIT_ALT;
    Char(8).frame = 2;
    Char(9).frame = Last(9);
    // The undo's bounds are met: the world step 6 is one above the drift's stamp of 5 and not
    // below the path's end at 2.
    Stamp(STAMP_MODE9_END) = 2;
    Stamp(STAMP_WALK_ALT_BACK2) = 5;
    Char(5).x = 300;
    ui()->worldStep = 6;
    Back();
    EXPECT_EQ(Char(8).frame, 1);
    // The rider moves 20 pixels back although the mode is still the hit, so the undo must not
    // depend on the riding mode being active.
    EXPECT_EQ(Char(5).x, 320);
}

// ---- the fall --------------------------------------------------------------------

TEST_F(CharacterTest, TheFallStandingOnTheFloorLiesDazedAtOnce) {
    s_->mode = MODE_FALL;
    CharObj& faller = Char(6);
    // The floor is at 530 for the lower edge, so a faller of height drawH stands on it at y = 530
    // - drawH.
    faller.y = 530 - faller.drawH;
    Forward();
    EXPECT_EQ(s_->mode, MODE_FALL_END);
    EXPECT_EQ(faller.y, 530 - faller.drawH);
}

TEST_F(CharacterTest, TheFallGoesDownToTheFloorAndLiesDazedThreeToggles) {
    s_->mode = MODE_FALL;
    CharObj& faller = Char(6);
    faller.x = 200;
    faller.y = 530 - faller.drawH - 50;
    Forward(3);
    // From 50 above, three steps of 20 pass -30 and -10 and end 10 below the floor line. The floor
    // is tested before the move, so the step that crosses it is still a fall and the landing comes
    // one step later.
    EXPECT_EQ(faller.y, 530 - faller.drawH + 10) << "20 a step while above the floor";
    EXPECT_EQ(Gates(), kAllHeld);
    EXPECT_EQ(s_->mode, MODE_FALL);
    // The fall had closed the gates. Opening them by hand shows whether the landing step writes
    // them.
    SetGates(1);
    Forward();
    EXPECT_EQ(s_->mode, MODE_FALL_END);
    // The dazed figure is placed 38 right of the faller and 106 below its y.
    ExpectAt(Char(7), 238, faller.y + 106);
    EXPECT_EQ(Gates(), kReleased) << "landing changes no gate";
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        Forward();
        frames.push_back(Char(7).frame);
    }
    // Three toggles from frame 0 give 1, 0, 1; the fourth step changes nothing because the count
    // has reached 3.
    EXPECT_EQ(frames, (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ(s_->fall7Count, 3);

    frames.clear();
    for (int i = 0; i < 4; ++i) {
        Back();
        frames.push_back(Char(7).frame);
    }
    // Backwards the three toggles bring the count to 0 with frame 0. The fourth step toggles to 1
    // and returns to the fall.
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(s_->fall7Count, 0);
    EXPECT_EQ(s_->mode, MODE_FALL) << "at count 0 it toggles once more and falls again";
}

TEST_F(CharacterTest, TheFallRewoundToItsStartStepReturnsToTheLeapOneKeyLower) {
    s_->mode = MODE_FALL;
    Stamp(STAMP_FALL_START) = 14;
    s_->char2Key = 5;
    Char(6).y = 300;
    // One above the start stamp, so the first step back is an ordinary one, 20 pixels up. The
    // second starts from 14, the start itself, and leaves the fall.
    ui()->worldStep = 15;
    SetGates(0);
    Back();
    EXPECT_EQ(Char(6).y, 280);
    EXPECT_EQ(s_->mode, MODE_FALL);
    Back();
    EXPECT_EQ(s_->mode, MODE_PATH2);
    // The key goes from 5 to 4, as a step back in the leap would do, and (229, 157) is the pose of
    // key 4.
    EXPECT_EQ(s_->char2Key, 4);
    ExpectAt(Char(2), 229, 157);
    EXPECT_EQ(Gates(), kSceneHeld) << "only the placed objects move again";
}

TEST_F(CharacterTest, TheFallFromKey0ReturnsToKeyMinus1WhichPosesNothingAndEndsTheLeapNext) {
    s_->mode = MODE_FALL;
    Stamp(STAMP_FALL_START) = 3;
    s_->char2Key = 0;
    // Positions that no key uses, so that any pose applied for key -1 would be noticed.
    Char(2).x = 111;
    Char(2).y = 222;
    ui()->worldStep = 3;
    Back();
    EXPECT_EQ(s_->mode, MODE_PATH2);
    // -1 is a state the leap must accept: it selects no pose, and the next step back treats it
    // like key 0 and puts the walker home.
    EXPECT_EQ(s_->char2Key, -1);
    ExpectAt(Char(2), 111, 222);
    Back();
    EXPECT_EQ(s_->mode, MODE_WALK);
    ExpectAt(Char(0), 75, 450);
}

// ---- pulling the bell rope ------------------------------------------------------------

TEST_F(CharacterTest, PullingTheRopeShakesTheAppleTreeAndStaysWhenDone) {
    s_->mode = MODE_SCENE11;
    CollObj& rope = s_->collObj[4];
    rope.x = 300;
    rope.y = 250;
    // Taken before the pull, so the check at frame 3 compares with the tree's real starting state.
    const int treeState = s_->backObj[12].state;
    ui()->worldStep = 60;
    // The rope shows its pulled frame by frame 3, but the tree is not touched before frame 4.
    Forward(3);
    EXPECT_EQ(Char(11).frame, 3);
    EXPECT_EQ(rope.frame, 1);
    EXPECT_EQ(s_->backObj[12].state, treeState);
    Forward();
    EXPECT_EQ(Char(11).frame, 4);
    EXPECT_EQ(s_->backObj[12].state, BACK_ARMED);
    // The tree is placed from the rope: 300 + 90 = 390 and 250 - 196 = 54.
    EXPECT_EQ(s_->backObj[12].x, 390);
    EXPECT_EQ(s_->backObj[12].y, 54);
    EXPECT_EQ(Gates(), kAllHeld);
    SetGates(1);
    Forward();
    EXPECT_EQ(s_->scene11Done, 1);
    // Four steps took the world from 60 to 64, and the fifth, which finds the last frame, writes
    // the stamp before the increment.
    EXPECT_EQ(Stamp(STAMP_MODE11_END), 64);
    EXPECT_EQ(s_->mode, MODE_SCENE11) << "the apple tree's sequence ends it";
    EXPECT_EQ(Gates(), kReleased) << "the last frame changes no gate";
    // scene11Done blocks the section in both directions. Without it each further step would write
    // the stamp again with a later number.
    EXPECT_EQ(ChangesOf(&CStage_One::StepCharacter, STEP_FORWARD), kNothing) << "nothing once done";
    EXPECT_EQ(ChangesOf(&CStage_One::StepCharacter, STEP_BACK), kNothing);
}

TEST_F(CharacterTest, PullingTheRopeRewound) {
    s_->mode = MODE_SCENE11;
    // Starts on the last frame with scene11Done not set, because a finished pull ignores steps
    // back.
    Char(11).frame = 4;
    s_->collObj[4].frame = 1;
    s_->backObj[12].state = BACK_ARMED;
    Stamp(STAMP_MODE11_END) = 9;
    // Undoes the pull in reverse order: leaving frame 4 removes the tree, and the next step, to
    // frame 2, lets the rope go.
    Back();
    EXPECT_EQ(s_->backObj[12].state, BACK_ABSENT);
    EXPECT_EQ(s_->collObj[4].frame, 1);
    Back();
    EXPECT_EQ(s_->collObj[4].frame, 0);
    Back(2);
    EXPECT_EQ(Char(11).frame, 0);
    // Frame 0 has been reached but the mode still holds. The gates are closed here so that the
    // final step has to open them.
    SetGates(0);
    Back();
    EXPECT_EQ(s_->mode, MODE_WALK);
    EXPECT_EQ(Stamp(STAMP_MODE11_END), -1);
    EXPECT_EQ(Gates(), kReleased);
}

// ---- the flight ----------------------------------------------------------------------

struct FlyBackCase {
    const char* name;
    int startOffset;  // STAMP_FLY_START - step
    bool hitHere;     // STAMP_FLY_HIT = step
    int mode;
    POINT flier;
    int flierFrame;
    std::vector<int> gates;
};

class FlyBackTest : public CharacterTest, public testing::WithParamInterface<FlyBackCase> {};

TEST_P(FlyBackTest, Returns) {
    const FlyBackCase& c = GetParam();
    s_->mode = MODE_FLY;
    ui()->worldStep = 30;
    // An offset of 0 or -1 lies at the flight's beginning and returns to walking. With -2 the
    // flight goes on backwards.
    Stamp(STAMP_FLY_START) = 30 + c.startOffset;
    // 29 is one below the step and must not count as the hit. It also has to survive the step,
    // which the check on the stamp confirms.
    Stamp(STAMP_FLY_HIT) = c.hitHere ? 30 : 29;
    Char(12).x = 400;
    Char(12).y = 100;
    Char(12).frame = 1;
    bag()->objects[7].state = BAG_OBJ_USED;
    SetGates(0);
    Back();
    EXPECT_EQ(s_->mode, c.mode);
    // In the walking cases the flier keeps (400, 100), as the mode changes without a move. In the
    // flying cases it goes 9 left and 12 down to (391, 112).
    ExpectAt(Char(12), c.flier.x, c.flier.y);
    EXPECT_EQ(Char(12).frame, c.flierFrame);
    // Returning to walking leaves the closed gates closed, unlike the ends of other paths. The
    // gates open in the one case where the stone's hit is undone, which also clears its stamp and
    // sets frame 1 back to 0.
    EXPECT_EQ(Gates(), c.gates);
    EXPECT_EQ(Stamp(STAMP_FLY_HIT), c.hitHere ? -1 : 29);
    if (c.mode == MODE_WALK) {
        ExpectAt(Char(0), 75, 450);
        EXPECT_EQ(s_->head.x, 109);
        EXPECT_EQ(s_->head.y, 395);
        EXPECT_EQ(Stamp(STAMP_FLY_START), -1);
        EXPECT_EQ(bag()->objects[7].state, BAG_OBJ_PLACED) << "the balloon is back where it was placed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlyBackTest,
    testing::Values(FlyBackCase{"FromTheStepItBegan", 0, false, MODE_WALK, {400, 100}, 1, kAllHeld},
                    FlyBackCase{"FromTheStepAfter", -1, false, MODE_WALK, {400, 100}, 1, kAllHeld},
                    FlyBackCase{"FromLater", -2, false, MODE_FLY, {391, 112}, 1, kAllHeld},
                    FlyBackCase{"FromTheStepTheStoneHit", -5, true, MODE_FLY, {391, 112}, 0, kReleased}),
    CaseName<FlyBackCase>);

TEST_F(CharacterTest, TheFlightGoesUpAndRightWithoutTouchingTheGates) {
    s_->mode = MODE_FLY;
    Char(12).x = 100;
    Char(12).y = 300;
    SetGates(0);
    Forward(2);
    // Two steps of +9 and -12: 100 + 18 = 118 and 300 - 24 = 276.
    ExpectAt(Char(12), 118, 276);
    EXPECT_EQ(Char(12).frame, 0);
    EXPECT_EQ(Gates(), kAllHeld);
}

// ---- the fatal animations rewound -------------------------------------------------------

TEST_F(CharacterTest, FatalAnimationsRewoundWalkAgain) {
    // MODE_FATAL14 is left out because its rewind depends on the bramble and ends in another mode;
    // the next test covers it.
    for (int mode : {MODE_FATAL13, MODE_FATAL15, MODE_FATAL16}) {
        s_->mode = mode;
        Char(mode).frame = 0;
        // The pass before leaves the walk on its last frame, so it is reset for the wrap from 0 to
        // be seen again.
        Char(0).frame = 0;
        SetGates(0);
        Back();
        EXPECT_EQ(s_->mode, MODE_WALK) << mode;
        EXPECT_EQ(Char(0).frame, Last(0)) << mode;
        EXPECT_EQ(Gates(), kReleased) << mode;
    }
}

TEST_F(CharacterTest, CaughtByTheBrambleRewoundHidesTheWalkerOnlyOnceTheBrambleIsDone) {
    s_->mode = MODE_FATAL14;
    Char(14).frame = 0;
    Char(14).x = 300;
    Char(14).y = 400;
    SetGates(0);
    // While the bramble is still on the screen the step opens the gates but leaves the mode, so
    // the same frame 0 is seen again by the next step back.
    s_->backObj[25].state = BACK_ONSCREEN;
    Back();
    EXPECT_EQ(s_->mode, MODE_FATAL14) << "the mode stays";
    EXPECT_EQ(Gates(), kReleased);
    s_->backObj[25].state = BACK_DONE;
    Back();
    EXPECT_EQ(s_->mode, MODE_HIDDEN);
    EXPECT_EQ(s_->backObj[25].state, BACK_ARMED);
    // The bramble is put back relative to the caught walker: 300 - 20 = 280 and 400 - 30 = 370.
    EXPECT_EQ(s_->backObj[25].x, 280);
    EXPECT_EQ(s_->backObj[25].y, 370);
}

// ---- the rider's drift --------------------------------------------------------------------

TEST_F(CharacterTest, AfterTheClimbTheRiderDriftsTo75AndWalkingBackUndoesItUpTo155) {
    s_->mode = MODE_WALK_ALT;
    // Puts the climb on its last frame, as after a finished climb; the drift belongs to the path
    // that ended.
    Char(3).frame = Last(3);
    Stamp(STAMP_MODE3_END) = 4;
    Char(5).x = 135;
    ui()->worldStep = 5;
    // From 135 the rider goes to 115, 95 and 75 in steps 5, 6 and 7. The fourth step finds 75 and
    // leaves the stamp at 7.
    Forward(4);
    EXPECT_EQ(Char(5).x, 75);
    EXPECT_EQ(Stamp(STAMP_WALK_ALT_BACK1), 7);
    // This step starts from 9, two above the stamp, so it undoes nothing. The next three start
    // from 8, 7 and 6 and each give back 20.
    Back();
    EXPECT_EQ(Char(5).x, 75) << "the step that did not drift";
    Back(3);
    EXPECT_EQ(Char(5).x, 135);
    Char(5).x = 155;
    Back();
    EXPECT_EQ(Char(5).x, 155) << "no further right than 155";
}

// The four drifts at their bounds: each moves its walker 20 pixels left
// while its x is above 75, and its undo moves it back only in a step back at
// most one above the drift's last step and not below its path's end.
enum DriftPart { WALK_AFTER_LEAP, WALK_AFTER_DISMOUNT, RIDE_AFTER_CLIMB, RIDE_AFTER_SNAILS_LEAP };

struct DriftCase {
    std::string name;
    DriftPart part;
    int direction;
    // The drifting figure's x before the step: the walker's for the first two parts, the rider's
    // for the others.
    int x;
    // With the world at 20, a value of -1 stands for a stamp of 19.
    int driftStamp;  // both relative to the world step the step starts from
    int endStamp;
    bool moves;
};

// GoogleTest finds this by argument lookup and prints a failing case by its name instead of as raw
// bytes.
void PrintTo(const DriftCase& c, std::ostream* os) { *os << c.name; }

std::vector<DriftCase> DriftCases() {
    const std::pair<DriftPart, const char*> parts[] = {{WALK_AFTER_LEAP, "WalkAfterLeap"},
                                                       {WALK_AFTER_DISMOUNT, "WalkAfterDismount"},
                                                       {RIDE_AFTER_CLIMB, "RideAfterClimb"},
                                                       {RIDE_AFTER_SNAILS_LEAP, "RideAfterSnailsLeap"}};
    std::vector<DriftCase> cases;
    for (const auto& [part, name] : parts) {
        const std::string n = name;
        // 76 is the smallest x that still drifts, and the full 20 pixels are taken, so the result
        // is 56 and not 75.
        cases.push_back({n + "DriftsAtX76", part, STEP_FORWARD, 76, -3, -3, true});
        cases.push_back({n + "StopsAtX75", part, STEP_FORWARD, 75, -3, -3, false});
        // The end stamp is 3 steps back, not 1, so this step cannot be mistaken for the one that
        // re-enters the path.
        cases.push_back({n + "UndoneOneStepAfterTheDrift", part, STEP_BACK, 100, -1, -3, true});
        cases.push_back({n + "NotUndoneTwoStepsAfter", part, STEP_BACK, 100, -2, -3, false});
        // An end stamp equal to the world step still allows the undo; the next case, one higher,
        // does not. The pair fixes that bound as inclusive.
        cases.push_back({n + "UndoneAtThePathsEnd", part, STEP_BACK, 100, -1, 0, true});
        cases.push_back({n + "NotUndoneBeforeThePathsEnd", part, STEP_BACK, 100, -1, 1, false});
    }
    return cases;
}

class DriftBoundTest : public CharacterTest, public testing::WithParamInterface<DriftCase> {};

TEST_P(DriftBoundTest, MovesOnlyInsideItsBounds) {
    const DriftCase& c = GetParam();
    constexpr int kAt = 20;
    ui()->worldStep = kAt;
    const bool walk = c.part == WALK_AFTER_LEAP || c.part == WALK_AFTER_DISMOUNT;
    s_->mode = walk ? MODE_WALK : MODE_WALK_ALT;
    // Each part needs its own path's animation on the last frame, as a finished path leaves it.
    switch (c.part) {
        case WALK_AFTER_LEAP:
            Char(2).frame = Last(2);
            break;
        case WALK_AFTER_DISMOUNT:
            Char(10).frame = Last(10);
            break;
        case RIDE_AFTER_CLIMB:
            Char(3).frame = Last(3);
            break;
        case RIDE_AFTER_SNAILS_LEAP:
            Char(9).frame = Last(9);
            break;
    }
    // Both arrays are indexed by DriftPart, so their entries must stay in the order of the enum.
    const int drift[] = {STAMP_WALK_BACK1, STAMP_WALK_BACK2, STAMP_WALK_ALT_BACK1, STAMP_WALK_ALT_BACK2};
    const int end[] = {STAMP_MODE2_END, STAMP_MODE10_END, STAMP_MODE3_END, STAMP_MODE9_END};
    Stamp(drift[c.part]) = kAt + c.driftStamp;
    Stamp(end[c.part]) = kAt + c.endStamp;
    // Both walking drifts move Char(0) and both riding drifts move Char(5).
    CharObj& mover = Char(walk ? 0 : 5);
    mover.x = c.x;
    if (c.direction == STEP_FORWARD) {
        Forward();
    } else {
        Back();
    }
    const int by = c.direction == STEP_FORWARD ? -20 : 20;
    EXPECT_EQ(mover.x, c.moves ? c.x + by : c.x);
}

INSTANTIATE_TEST_SUITE_P(Bounds, DriftBoundTest, testing::ValuesIn(DriftCases()),
                         [](const testing::TestParamInfo<DriftCase>& info) { return info.param.name; });

TEST_F(CharacterTest, AfterTheSnailsLeapTheRiderDriftsAndTheUndoStopsAt531) {
    s_->mode = MODE_WALK_ALT;
    Char(9).frame = Last(9);
    Stamp(STAMP_MODE9_END) = 4;
    Char(5).x = 530;
    ui()->worldStep = 5;
    Forward();
    EXPECT_EQ(Char(5).x, 510);
    EXPECT_EQ(Stamp(STAMP_WALK_ALT_BACK2), 5);
    // The world is at 6 and the drift is stamped 5, so the step is undone and 510 becomes 530.
    Back();
    EXPECT_EQ(Char(5).x, 530);
    Char(5).x = 531;
    // Repeats the same world step with x at 531, so the position is what stops the undo here, not
    // the stamps.
    ui()->worldStep = 6;
    Back();
    EXPECT_EQ(Char(5).x, 531);
}

}  // namespace
}  // namespace walktest
