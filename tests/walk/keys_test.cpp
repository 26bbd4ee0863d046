// The stage's keys: auto-walk's timed steps, walking by hand with D/Right
// and A/Left, S/Space between the two, W/I and the bag's panel, and what
// holds keys back (the help panel in motion, a game over, a tearing
// animation, an inactive window).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "walk_fixture.h"

namespace walktest {
namespace {

// The tests advance the clock with Frame, feed keys through Press or the device, and count world
// steps and page sounds, which go together at one sound per step. Auto-walk tests depend on exact
// milliseconds, so the length of each frame matters. Tests of walking by hand switch the mode
// first and then build the scene in an order that lets the set-up steps succeed. HandKeyTest
// covers most single presses through one table.
class KeysTest : public WalkTest {};

TEST_F(KeysTest, AutoWalkStepsEachTimeMoreThan200msHavePassedWithThePageSound) {
    Start();
    // The timing below relies on the stage starting in auto-walk.
    ASSERT_EQ(ui()->autoWalk, 1);
    Frame(200);
    EXPECT_EQ(WorldStep(), 0) << "200 ms is not more than 200";
    Frame(1);
    EXPECT_EQ(WorldStep(), 1);
    EXPECT_EQ(PagePlays(), 1);
    // Lateness is not carried over: a late step does not make the next early.
    Frame(700);
    EXPECT_EQ(WorldStep(), 2);
    // The late step came after 700 ms, and the count starts again from there: 1 + 199 is 200,
    // which is not enough, and the next millisecond makes 201. Had the surplus been kept, this
    // frame would already have taken a step.
    Frame(1);
    Frame(199);
    EXPECT_EQ(WorldStep(), 2);
    Frame(1);
    EXPECT_EQ(WorldStep(), 3);
    EXPECT_EQ(PagePlays(), 3) << "one page sound per step";
}

TEST_F(KeysTest, AutoWalkTimerRunsOnWhileTheHelpPanelMovesButNoStepIsTaken) {
    Start();
    ui()->helpState = HELP_SLIDING_OUT;
    ui()->helpX = 25;
    // The interval has run out, but the moving panel blocks the step. The timer restarts all the
    // same, so after the panel closes another 201 ms are needed.
    Frame(201);
    EXPECT_EQ(WorldStep(), 0);
    EXPECT_EQ(PagePlays(), 0);
    ui()->helpState = HELP_CLOSED;
    Frame(200);
    EXPECT_EQ(WorldStep(), 0) << "the timer restarted at the step it let pass";
    Frame(1);
    EXPECT_EQ(WorldStep(), 1);
}

TEST_F(KeysTest, AutoWalkTakesNoStepInAGameOver) {
    Start();
    // Set up before the first frame, so the game over is noticed in the very frame whose 201 ms
    // would otherwise bring a step.
    MakeGameOver();
    Frame(201);
    EXPECT_EQ(ui()->gameOver, 1);
    EXPECT_EQ(ui()->autoWalk, 0) << "the game-over test switches auto-walk off";
    EXPECT_EQ(WorldStep(), 0);
    EXPECT_EQ(PagePlays(), 0);
}

struct ModeKeyCase {
    const char* name;
    int key;
};

class SwitchToHandTest : public KeysTest, public testing::WithParamInterface<ModeKeyCase> {};

TEST_P(SwitchToHandTest, OpensTheBagsPanelAndStopsAutoWalk) {
    Start();
    Press(GetParam().key);
    EXPECT_EQ(ui()->autoWalk, 0);
    EXPECT_EQ(bag()->panelOpen, 1);
    // Five times the auto-walk interval in one frame, so a timer still running would show up as a
    // step.
    Frame(1000);
    EXPECT_EQ(WorldStep(), 0) << "walking by hand takes no timed step";
}

TEST_P(SwitchToHandTest, BackToAutoWalkSlidesAnOpenHelpPanelOut) {
    Start();
    WalkByHand();
    ui()->helpState = HELP_OPEN;
    ui()->helpX = 25;
    Press(GetParam().key);
    EXPECT_EQ(ui()->autoWalk, 1);
    EXPECT_EQ(ui()->helpState, HELP_SLIDING_OUT);
}

INSTANTIATE_TEST_SUITE_P(Keys, SwitchToHandTest,
                         testing::Values(ModeKeyCase{"S", DIK_S}, ModeKeyCase{"Space", DIK_SPACE}),
                         [](const testing::TestParamInfo<ModeKeyCase>& i) { return std::string(i.param.name); });

TEST_F(KeysTest, AutoWalkDoesNotPollTheWalkOrPanelKeys) {
    Start();
    // At step 0 the back and panel keys do nothing even by hand. Starting at 2 means that each of
    // these keys would have a visible effect if it were polled.
    ui()->worldStep = 2;
    for (int key : {DIK_D, DIK_RIGHT, DIK_A, DIK_LEFT, DIK_W, DIK_I}) {
        Press(key);
    }
    EXPECT_EQ(WorldStep(), 2);
    EXPECT_EQ(bag()->panelOpen, 0);
    EXPECT_EQ(PagePlays(), 0);
}

// One press by hand, from a scene set up before it.
struct HandCase {
    const char* name;
    // Walked with real presses, so these steps play page sounds too.
    int stepsBefore;  // taken with D first
    bool gameOver;
    int helpState;
    bool panelOpen;
    std::vector<int> keys;  // pressed together
    int stepsAfter;
    int pagePlays;  // one per step taken
    bool panelAfter;
    bool autoWalkAfter;
};

class HandKeyTest : public KeysTest, public testing::WithParamInterface<HandCase> {};

TEST_P(HandKeyTest, Press) {
    const HandCase& c = GetParam();
    Start();
    WalkByHand();
    for (int i = 0; i < c.stepsBefore; ++i) {
        Press(DIK_D);
    }
    // Stops the case if the set-up walk failed, as the expected numbers count from here.
    ASSERT_EQ(WorldStep(), c.stepsBefore);
    if (c.gameOver) {
        // Has to follow the steps, because D takes none in a game over.
        MakeGameOver();
    }
    // Set after the walk as well, since a help panel in motion would hold back the D presses.
    ui()->helpState = c.helpState;
    // Positions inside each motion, so that no motion ends in this frame.
    ui()->helpFrame = c.helpState == HELP_ROLLING_UP ? 12 : 0;
    ui()->helpX = c.helpState == HELP_SLIDING_IN ? -365 : 25;
    // Set after the walk because a step forward closes the bag's panel, which would undo an
    // earlier setting.
    bag()->panelOpen = c.panelOpen;
    // The sounds of the set-up steps are subtracted, leaving only those of the press under test.
    const int playsBefore = PagePlays();

    Press(c.keys);

    EXPECT_EQ(WorldStep(), c.stepsAfter);
    EXPECT_EQ(PagePlays() - playsBefore, c.pagePlays);
    EXPECT_EQ(bag()->panelOpen, c.panelAfter);
    EXPECT_EQ(ui()->autoWalk, c.autoWalkAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandKeyTest,
    testing::Values(
        HandCase{"DAtStep0", 0, false, HELP_CLOSED, false, {DIK_D}, 1, 1, false, false},
        HandCase{"RightAtStep2", 2, false, HELP_CLOSED, false, {DIK_RIGHT}, 3, 1, false, false},
        HandCase{"AAtStep2", 2, false, HELP_CLOSED, false, {DIK_A}, 1, 1, false, false},
        HandCase{"LeftAtStep2", 2, false, HELP_CLOSED, false, {DIK_LEFT}, 1, 1, false, false},
        HandCase{"AAtStep0", 0, false, HELP_CLOSED, false, {DIK_A}, 0, 0, false, false},
        HandCase{"LeftAtStep0", 0, false, HELP_CLOSED, false, {DIK_LEFT}, 0, 0, false, false},
        HandCase{"DWithTheHelpOpen", 1, false, HELP_OPEN, false, {DIK_D}, 2, 1, false, false},
        HandCase{"AWithTheHelpOpen", 1, false, HELP_OPEN, false, {DIK_A}, 0, 1, false, false},
        HandCase{"DWhileTheHelpRollsOut", 1, false, HELP_ROLLING_OUT, false, {DIK_D}, 1, 0, false, false},
        HandCase{"DWhileTheHelpSlidesIn", 1, false, HELP_SLIDING_IN, false, {DIK_D}, 1, 0, false, false},
        HandCase{"AWhileTheHelpSlidesOut", 1, false, HELP_SLIDING_OUT, false, {DIK_A}, 1, 0, false, false},
        HandCase{"AWhileTheHelpRollsUp", 1, false, HELP_ROLLING_UP, false, {DIK_A}, 1, 0, false, false},
        HandCase{"DInAGameOver", 2, true, HELP_CLOSED, false, {DIK_D}, 2, 0, false, false},
        HandCase{"AInAGameOver", 2, true, HELP_CLOSED, false, {DIK_A}, 1, 1, false, false},
        HandCase{"SInAGameOver", 2, true, HELP_CLOSED, false, {DIK_S}, 2, 0, false, false},
        HandCase{"WInAGameOver", 2, true, HELP_CLOSED, false, {DIK_W}, 2, 0, false, false},
        HandCase{"WAtStep0", 0, false, HELP_CLOSED, false, {DIK_W}, 0, 0, false, false},
        HandCase{"WOpensThePanel", 1, false, HELP_CLOSED, false, {DIK_W}, 1, 0, true, false},
        HandCase{"IOpensThePanel", 1, false, HELP_CLOSED, false, {DIK_I}, 1, 0, true, false},
        HandCase{"WClosesThePanel", 1, false, HELP_CLOSED, true, {DIK_W}, 1, 0, false, false},
        HandCase{"SBackToAutoWalk", 1, false, HELP_CLOSED, false, {DIK_S}, 1, 0, false, true},
        HandCase{"SpaceBackToAutoWalk", 1, false, HELP_CLOSED, false, {DIK_SPACE}, 1, 0, false, true},
        // A step back right after a step forward, both in one frame; from
        // step 0 too, since the world step is read after the forward step.
        HandCase{"DAndAInOneFrameAtStep0", 0, false, HELP_CLOSED, false, {DIK_D, DIK_A}, 0, 2, false, false},
        // A step closes the panel.
        HandCase{"DClosesThePanel", 1, false, HELP_CLOSED, true, {DIK_D}, 2, 1, false, false},
        // D is taken before S slides the open help panel out (which would
        // hold the step back).
        HandCase{"DAndSWithTheHelpOpen", 1, false, HELP_OPEN, false, {DIK_D, DIK_S}, 2, 1, false, true},
        // A's step back closes the panel before W opens it.
        HandCase{"AAndWAtStep2", 2, false, HELP_CLOSED, false, {DIK_A, DIK_W}, 1, 1, true, false}),
    [](const testing::TestParamInfo<HandCase>& i) { return std::string(i.param.name); });

TEST_F(KeysTest, AStepBackUndoesTheGameOver) {
    Start();
    WalkByHand();
    Press(DIK_D);
    Press(DIK_D);
    MakeGameOver();
    // A frame has to run for the game-over test to notice the scene and set the flag.
    Frame();
    ASSERT_EQ(ui()->gameOver, 1);
    Press(DIK_A);
    EXPECT_EQ(WorldStep(), 1);
    EXPECT_EQ(ui()->gameOver, 0) << "the hit animation left its last frame";
}

TEST_F(KeysTest, TheSecondKeyOfAPairIsPolledOnlyWhenTheFirstDidNotCount) {
    Start();
    WalkByHand();
    // Both keys go down before the same frame. D counts first, so Right is skipped. In the second
    // frame D is merely held, so Right is polled and its press is still new, giving step 2. By the
    // third frame both presses have been seen.
    device_->SetKey(DIK_D, true);
    device_->SetKey(DIK_RIGHT, true);
    Frame();
    EXPECT_EQ(WorldStep(), 1) << "one step for both";
    // Right was not polled in that frame, so its press is new to its next poll.
    Frame();
    EXPECT_EQ(WorldStep(), 2);
    Frame();
    EXPECT_EQ(WorldStep(), 2) << "both held";
}

TEST_F(KeysTest, NoKeyActsWhileTheWindowIsNotActive) {
    Start();
    device_->SetFocus(false);
    Press(DIK_S);
    EXPECT_EQ(ui()->autoWalk, 1);
    Press(DIK_ESCAPE);
    EXPECT_EQ(ui()->escMenuOpen, 0);
    WalkByHand();
    Press(DIK_D);
    EXPECT_EQ(WorldStep(), 0);
    Press(DIK_W);
    EXPECT_EQ(bag()->panelOpen, 0);
    // Auto-walk goes on.
    ui()->autoWalk = 1;
    // Auto-walk depends on the clock and not on the keyboard, so 201 ms are enough for a step
    // without focus.
    Frame(201);
    EXPECT_EQ(WorldStep(), 1);
}

TEST_F(KeysTest, NoKeyActsWhileATearingAnimationPlays) {
    Start();
    ui()->tearAnimRunning = 1;
    Press(DIK_ESCAPE);
    Press(DIK_S);
    EXPECT_EQ(ui()->escMenuOpen, 0);
    EXPECT_EQ(ui()->autoWalk, 1);
    // Enough time for an auto-walk step. Unlike a lost focus, which stops only the keys, the
    // tearing animation holds the timed walk back too.
    Frame(201);
    EXPECT_EQ(WorldStep(), 0) << "not even auto-walk steps";
    WalkByHand();
    Press(DIK_D);
    EXPECT_EQ(WorldStep(), 0);
    // The visibility goes on meanwhile.
    stage()->backObj[40].x = 400;
    stage()->backObj[40].state = BACK_OFFSCREEN;
    Frame();
    EXPECT_EQ(stage()->backObj[40].state, BACK_ONSCREEN);
}

}  // namespace
}  // namespace walktest
