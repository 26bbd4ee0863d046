// The Esc menu: what opening it stops and puts back, what goes on while it
// is open, closing it by Esc or by its resume button, the main button's
// return to the title in the next frame, the quit button, and the buttons'
// hover.
#include <gtest/gtest.h>

#include <string>

#include "app/stage_manager.h"
#include "screens/CStage_Title.h"
#include "walk_fixture.h"

namespace walktest {
namespace {

// Adds two checks to the shared walk fixture. HoverTest derives from this class too, so both
// suites start a stage and open the menu in the same way.
class EscMenuTest : public WalkTest {
protected:
    // The four gates move together: 0 while the menu is open, 1 once it has closed. EXPECT rather
    // than ASSERT, so one wrong gate does not hide the others.
    void ExpectGates(int value) {
        EXPECT_EQ(ui()->backScrollGate, value);
        EXPECT_EQ(ui()->bagScrollGate, value);
        EXPECT_EQ(ui()->collScrollGate, value);
        EXPECT_EQ(ui()->placedMoveGate, value);
    }
    // Empties the thread's message queue and tells whether a quit message was in it. *code is
    // written only when one is found, so a caller's starting value survives otherwise.
    bool QuitPosted(WPARAM* code) {
        MSG msg{};
        bool quit = false;
        // Unlike GetMessage, PeekMessage returns nonzero for WM_QUIT as well, so the message
        // itself has to be looked at. Removed messages are not dispatched.
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit = true;
                *code = msg.wParam;
            }
        }
        return quit;
    }
};

TEST_F(EscMenuTest, EscStopsThePageTurnWalkingAndTheGatesAndPutsTheCarriedObjectBack) {
    Start();
    ui()->pageTurnDir = TURN_FORWARD;
    // Not 0, so that a reset of the frame would show.
    ui()->pageTurnFrame = 2;
    bag()->objects[3].state = BAG_OBJ_CARRIED;
    bag()->stoneHover = 1;
    Press(DIK_ESCAPE);
    EXPECT_EQ(ui()->escMenuOpen, 1);
    EXPECT_EQ(ui()->autoWalk, 0);
    EXPECT_EQ(ui()->pageTurnDir, TURN_NONE);
    EXPECT_EQ(ui()->pageTurnFrame, 2) << "the turn stops where it was";
    EXPECT_EQ(bag()->objects[3].state, BAG_OBJ_IN_BAG);
    EXPECT_EQ(bag()->stoneHover, 0);
    ExpectGates(0);
}

TEST_F(EscMenuTest, WhileOpenTheWorldAndTheBookStandStillButTheVisibilityGoesOn) {
    Start();
    Press(DIK_ESCAPE);
    // Set after the menu has opened, because opening it clears the direction.
    ui()->pageTurnDir = TURN_FORWARD;
    stage()->backObj[40].x = 400;
    stage()->backObj[40].state = BACK_OFFSCREEN;
    Frame(1000);
    Press(DIK_D);
    EXPECT_EQ(WorldStep(), 0);
    EXPECT_EQ(PagePlays(), 0);
    EXPECT_EQ(ui()->pageTurnFrame, 0) << "the book does not animate";
    EXPECT_EQ(stage()->backObj[40].state, BACK_ONSCREEN);
}

TEST_F(EscMenuTest, EscTwiceFromWalkingByHandEndsInAutoWalk) {
    Start();
    WalkByHand();
    Press(DIK_ESCAPE);
    ASSERT_EQ(ui()->escMenuOpen, 1);
    // Opening has just cleared the direction, so it is set again to give the closing something to
    // clear.
    ui()->pageTurnDir = TURN_BACK;
    Press(DIK_ESCAPE);
    EXPECT_EQ(ui()->escMenuOpen, 0);
    EXPECT_EQ(ui()->autoWalk, 1);
    EXPECT_EQ(ui()->pageTurnDir, TURN_NONE);
    ExpectGates(1);
}

TEST_F(EscMenuTest, ResumeClosesTheMenuWithTheTearSoundIntoAutoWalk) {
    Start();
    WalkByHand();
    Press(DIK_ESCAPE);
    // Inside the resume rectangle, x 306 to 506 and y 280 to 330.
    ClickAt(400, 300);
    EXPECT_EQ(ui()->escMenuOpen, 0);
    EXPECT_EQ(ui()->autoWalk, 1);
    EXPECT_EQ(TearPlays(), 1);
    ExpectGates(1);
}

TEST_F(EscMenuTest, MainSetsTheReturnThatTheNextFrameCarriesOut) {
    Start();
    Press(DIK_ESCAPE);
    PointAt(400, 360);
    device_->SetLeftButton(true);
    // A value the step text can be recognised by: reading "4" below shows that the text was still
    // written in the frame that took the click.
    ui()->worldStep = 4;
    Frame();
    ASSERT_NE(stage(), nullptr) << "the rest of the frame runs";
    EXPECT_EQ(stage()->returnToTitle, 1);
    EXPECT_STREQ(stage()->stepText, "4");
    Frame();
    EXPECT_EQ(stage(), nullptr);
    EXPECT_NE(dynamic_cast<CStage_Title*>(CStageManager::GetInstance()->currentStage), nullptr);
    EXPECT_EQ(ui()->titleMode, TITLE_MENU);
    EXPECT_EQ(ui()->titlePhase, 1) << "the new title's first Update turned menu phase 0 into 1";
}

TEST_F(EscMenuTest, QuitPostsTheQuitMessageWithCode0) {
    Start();
    Press(DIK_ESCAPE);
    // Any value but 0, so that the 0 expected below can only come from the message.
    WPARAM code = 99;
    // Also empties the queue, so a quit found later was posted by the click.
    ASSERT_FALSE(QuitPosted(&code));
    ClickAt(400, 420);
    EXPECT_TRUE(QuitPosted(&code));
    EXPECT_EQ(code, 0u);
}

TEST_F(EscMenuTest, AClickActsOnlyWhileTheWindowIsActive) {
    Start();
    Press(DIK_ESCAPE);
    // Only after Esc, since keys do nothing in an inactive window and the menu would not open.
    device_->SetFocus(false);
    ClickAt(400, 300);
    EXPECT_EQ(ui()->escMenuOpen, 1);
    EXPECT_EQ(TearPlays(), 0);
}

TEST_F(EscMenuTest, APressBegunElsewhereCountsOnceDraggedOntoAButton) {
    Start();
    Press(DIK_ESCAPE);
    // Right of and below all three rectangles, which end at x 506 and y 450. The button then stays
    // down through both frames, with no new press over resume.
    PointAt(700, 500);
    device_->SetLeftButton(true);
    Frame();
    EXPECT_EQ(ui()->escMenuOpen, 1);
    PointAt(400, 300);
    Frame();
    EXPECT_EQ(ui()->escMenuOpen, 0) << "the button is polled only under the pointer";
}

struct HoverCase {
    const char* name;
    POINT pointer;
    POINT resume, main, quit;  // positions after the frames
};

class HoverTest : public EscMenuTest, public testing::WithParamInterface<HoverCase> {};

// The rectangles stay at the normal places, so a pointer just inside a
// button's top-left corner keeps it hovered frame after frame.
TEST_P(HoverTest, ThePictureTakesTheOffsetTheRectangleStays) {
    const HoverCase& c = GetParam();
    Start();
    Press(DIK_ESCAPE);
    PointAt(c.pointer.x, c.pointer.y);
    // Several frames, to show that the offset does not add up: a hovered resume stays at 306 + 2 =
    // 308 and does not go on to 310 and 312.
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_EQ(stage()->resumePos.x, c.resume.x) << frame;
        EXPECT_EQ(stage()->resumePos.y, c.resume.y) << frame;
        EXPECT_EQ(stage()->mainPos.x, c.main.x) << frame;
        EXPECT_EQ(stage()->mainPos.y, c.main.y) << frame;
        EXPECT_EQ(stage()->quitPos.x, c.quit.x) << frame;
        EXPECT_EQ(stage()->quitPos.y, c.quit.y) << frame;
    }
    const RECT resume = stage()->resumeRect, main = stage()->mainRect, quit = stage()->quitRect;
    EXPECT_EQ((std::vector<LONG>{resume.left, resume.top, resume.right, resume.bottom}),
              (std::vector<LONG>{306, 280, 506, 330}));
    EXPECT_EQ((std::vector<LONG>{main.left, main.top, main.right, main.bottom}),
              (std::vector<LONG>{306, 340, 506, 390}));
    EXPECT_EQ((std::vector<LONG>{quit.left, quit.top, quit.right, quit.bottom}),
              (std::vector<LONG>{306, 400, 506, 450}));
}

// Right and bottom edges are exclusive: with quit ending at 506, 450, the pixel 505, 449 still
// hovers. At 507, 451 only a rectangle shifted along with the picture, ending at 508, 452, would
// be hit.
INSTANTIATE_TEST_SUITE_P(
    Pointers, HoverTest,
    testing::Values(HoverCase{"Away", {100, 100}, {306, 280}, {306, 340}, {306, 400}},
                    HoverCase{"ResumeTopLeftCorner", {306, 280}, {308, 282}, {306, 340}, {306, 400}},
                    HoverCase{"MainMiddle", {400, 360}, {306, 280}, {308, 342}, {306, 400}},
                    HoverCase{"QuitBottomRightPixel", {505, 449}, {306, 280}, {306, 340}, {308, 402}},
                    // Under the hovered picture's last pixels, outside the rectangle.
                    HoverCase{"PastQuitsRectangle", {507, 451}, {306, 280}, {306, 340}, {306, 400}}),
    [](const testing::TestParamInfo<HoverCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace walktest
