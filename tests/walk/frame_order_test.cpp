// The order of one frame of the stage and of its keys: for each pair of
// neighbouring steps that see each other's work, a single frame in which the
// first leaves what the second reads, so that the two run the other way
// round would end elsewhere.
#include <gtest/gtest.h>

#include "app/stage_manager.h"
#include "screens/CStage_Title.h"
#include "walk_fixture.h"

namespace walktest {
namespace {

class FrameOrderTest : public WalkTest {
protected:
    // Keys down for exactly one frame after ms milliseconds, then up again
    // without a frame, so that the next frame sees them released.
    void FrameWithKeys(std::initializer_list<int> keys, unsigned ms = 0) {
        for (int dik : keys) {
            device_->SetKey(dik, true);
        }
        Frame(ms);
        for (int dik : keys) {
            device_->SetKey(dik, false);
        }
    }
    // After walking in by hand, one frame with the button down on bag object
    // 1 while keys go down.
    void PressOnObjectOneWith(std::initializer_list<int> keys) {
        WalkByHand();
        Frame();
        const BagObject& obj = bag()->objects[1];
        ASSERT_EQ(obj.state, BAG_OBJ_ONSCREEN);
        PointAt(obj.x + obj.drawW / 2, obj.y + obj.drawH / 2);
        device_->SetLeftButton(true);
        FrameWithKeys(keys);
        device_->SetLeftButton(false);
    }
    int GatesOpen() const {
        return ui()->backScrollGate + ui()->bagScrollGate + ui()->collScrollGate + ui()->placedMoveGate;
    }
};

// ---- CStage_One::Update -----------------------------------------------------

// The visibility follows the objects as the frame found them: what the
// frame's step moves into the band shows from the next frame.
TEST_F(FrameOrderTest, TheVisibilityIsTestedBeforeTheKeysStep) {
    CStage_One* s = Start();
    WalkByHand();
    s->backObj[40].state = BACK_OFFSCREEN;
    s->backObj[40].x = 870;
    s->collObj[16].state = COLL_OFFSCREEN;
    s->collObj[16].x = 870;
    s->back11CopyStates[0] = COPY_OFFSCREEN;
    s->back11CopyX[0] = 870;
    FrameWithKeys({DIK_D});
    ASSERT_EQ(WorldStep(), 1);
    EXPECT_EQ(s->backObj[40].x, 870 - s->backObj[40].dx);
    EXPECT_EQ(s->backObj[40].state, BACK_OFFSCREEN);
    EXPECT_EQ(s->collObj[16].x, 870 - s->collObj[16].dx);
    EXPECT_EQ(s->collObj[16].state, COLL_OFFSCREEN);
    EXPECT_EQ(s->back11CopyX[0], 870 - s->backObj[11].dx);
    EXPECT_EQ(s->back11CopyStates[0], COPY_OFFSCREEN);
    Frame();
    EXPECT_EQ(s->backObj[40].state, BACK_ONSCREEN);
    EXPECT_EQ(s->collObj[16].state, COLL_ONSCREEN);
    EXPECT_EQ(s->back11CopyStates[0], COPY_ONSCREEN);
}

// The game-over test runs before the keys: in the first frame of a game
// over D already does nothing.
TEST_F(FrameOrderTest, TheGameOverIsFoundBeforeTheKeys) {
    Start();
    WalkByHand();
    ui()->worldStep = 3;
    MakeGameOver();
    ASSERT_EQ(ui()->gameOver, 0);
    FrameWithKeys({DIK_D});
    EXPECT_EQ(ui()->gameOver, 1);
    EXPECT_EQ(WorldStep(), 3);
}

// The bag's update runs after the keys, and only when the keys have left the
// Esc menu closed: a click in the frame that opens the menu tears nothing.
TEST_F(FrameOrderTest, TheEscThatOpensTheMenuKeepsTheBagStill) {
    CStage_One* s = Start();
    PressOnObjectOneWith({DIK_ESCAPE});
    if (HasFatalFailure()) return;
    EXPECT_EQ(ui()->escMenuOpen, 1);
    EXPECT_EQ(bag()->anims[1].playing, 0);
    EXPECT_EQ(s->returnToTitle, 0);
}

// The keys come before the bag: a step and a tear click in one frame both
// happen (the tear would otherwise hold the keys back).
TEST_F(FrameOrderTest, TheStepOfAFrameComesBeforeItsTear) {
    Start();
    PressOnObjectOneWith({DIK_D});
    if (HasFatalFailure()) return;
    EXPECT_EQ(WorldStep(), 1);
    EXPECT_EQ(bag()->anims[1].playing, 1);
    EXPECT_EQ(ui()->tearAnimRunning, 1);
}

// The object chains end after the bag's update: object 13 whose strip ends
// in this frame releases the stump's chain in the same frame.
TEST_F(FrameOrderTest, TheChainEndsInTheFrameItsObjectReachesTheBag) {
    CStage_One* s = Start();
    WalkByHand();
    s->obj13ChainPending = 1;
    ui()->backScrollGate = ui()->bagScrollGate = ui()->collScrollGate = ui()->placedMoveGate = 0;
    s->backObj[91].x = 400;
    s->backObj[91].state = BACK_ANIMATING;
    s->collObj[20].x = 400;
    s->collObj[20].state = COLL_PLAYING;
    BagObject& pod = bag()->objects[13];
    pod.state = BAG_OBJ_ONSCREEN;
    pod.x = -pod.drawW;
    pod.y = -pod.drawH;
    TearAnim& strip = bag()->anims[13];
    strip.playing = 1;
    bag()->tearFrame = strip.frameCount - 1;
    bag()->tearTick = GetTickCount();
    ui()->tearAnimRunning = 1;
    Frame(51);
    ASSERT_EQ(pod.state, BAG_OBJ_IN_BAG);
    EXPECT_EQ(s->obj13ChainPending, 0);
    EXPECT_EQ(s->backObj[91].state, BACK_ONSCREEN);
    EXPECT_EQ(s->collObj[20].state, COLL_ONSCREEN);
    EXPECT_EQ(GatesOpen(), 4);
}

// The help tab's click closes the bag's panel in the same frame.
TEST_F(FrameOrderTest, TheHelpPanelOpenedByItsTabClosesTheBagsPanelAtOnce) {
    Start();
    WalkByHand();
    Frame();  // the tab's rectangle is written by its first test
    bag()->panelOpen = 1;
    PointAt(10, 80);
    device_->SetLeftButton(true);
    Frame();
    device_->SetLeftButton(false);
    EXPECT_EQ(ui()->helpState, HELP_ROLLING_OUT);
    EXPECT_EQ(bag()->panelOpen, 0);
}

// The return to the title is tested before the smoke fade.
TEST_F(FrameOrderTest, TheReturnToTheTitleBeforeTheFade) {
    CStage_One* s = Start();
    s->returnToTitle = 1;
    s->endingStarted = 1;
    Frame(201);
    EXPECT_NE(dynamic_cast<CStage_Title*>(CStageManager::GetInstance()->currentStage), nullptr);
}

// The step text is written last, with the world step of the frame's step.
TEST_F(FrameOrderTest, TheStepTextShowsTheStepTakenInItsFrame) {
    CStage_One* s = Start();
    WalkByHand();
    FrameWithKeys({DIK_D});
    EXPECT_STREQ(s->stepText, "1");
}

// The bag's rectangles and the hit boxes are computed before the rules: an
// object and a target that met in the last step touch in the next frame.
TEST_F(FrameOrderTest, TheRulesSeeTheRectanglesOfTheirFrame) {
    CStage_One* s = Start();
    WalkByHand();
    ui()->worldStep = 2;
    BagObject& stone = bag()->objects[0];
    stone.state = BAG_OBJ_PLACED;
    stone.x = 300;
    stone.y = 200;
    stone.hitRect = RECT{};
    bag()->anims[0].step = 1;
    bag()->hotSpots[0] = RECT{};
    CollObj& target = s->collObj[21];
    target.state = COLL_ONSCREEN;
    target.x = 400;
    target.y = 300;
    target.hitBox = RECT{};
    Frame();
    EXPECT_EQ(target.state, COLL_GONE);
    EXPECT_EQ(s->back11CopyStates[1], COPY_ONSCREEN);
}

// ---- CStage_One::HandleKeys ------------------------------------------------

// Auto-walk's step comes before S: the step's end closes the panel, then S
// opens it.
TEST_F(FrameOrderTest, AutoWalkStepsBeforeSOpensThePanel) {
    Start();
    FrameWithKeys({DIK_S}, 201);
    EXPECT_EQ(WorldStep(), 1);
    EXPECT_EQ(ui()->autoWalk, 0);
    EXPECT_EQ(bag()->panelOpen, 1);
}

// Auto-walk's step comes before Esc: the step is taken, then the menu opens.
// (The keys of walking by hand in one frame: HandKeyTest.)
TEST_F(FrameOrderTest, AutoWalkStepsBeforeEscOpensTheMenu) {
    Start();
    FrameWithKeys({DIK_ESCAPE}, 201);
    EXPECT_EQ(WorldStep(), 1);
    EXPECT_EQ(ui()->escMenuOpen, 1);
}

}  // namespace
}  // namespace walktest
