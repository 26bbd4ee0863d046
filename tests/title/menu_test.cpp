// The menu: hover offset, clicks and their actions, the quit fade, a title
// made after a game, and a title without any of its pictures.
#include <gtest/gtest.h>

#include "app/input.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "support/recording_stage.h"
#include "title_fixture.h"

namespace titletest {
namespace {

const char* const kButtons[4] = {"main_start", "main_help", "main_credits", "main_quit"};

class MenuTest : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        StartAtMenu();
    }
};

class ButtonTest : public MenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(ButtonTest, HoverMovesPictureAndHitRectangleByTwo) {
    const int i = GetParam();
    const int y = CStage_Title::kButtonY[i];
    // Just past the right and bottom edges of the resting rectangle.
    PointAt(500, y + 50);
    Frame();
    EXPECT_EQ(Find(kButtons[i]).x, 300);
    EXPECT_EQ(Find(kButtons[i]).y, y);

    PointAt(499, y + 49);  // inside, at the corner
    Frame();
    EXPECT_EQ(Find(kButtons[i]).x, 302);
    EXPECT_EQ(Find(kButtons[i]).y, y + 2);
    PointAt(501, y + 51);  // inside the moved rectangle only
    Frame();
    EXPECT_EQ(Find(kButtons[i]).x, 302);
    const RECT& r = title()->buttonRect[i];
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}), (std::vector<int>{302, y + 2, 502, y + 52}));

    PointAt(300, y);  // inside the resting rectangle, outside the moved one
    Frame();
    EXPECT_EQ(Find(kButtons[i]).x, 300);
    EXPECT_EQ(Find(kButtons[i]).y, y);
    for (int other = 0; other < 4; ++other) {
        EXPECT_EQ(title()->buttonPos[other].x, 300) << other;
    }
}

INSTANTIATE_TEST_SUITE_P(FourButtons, ButtonTest, ::testing::Range(0, 4));

struct Action {
    int button;
    int phase;
};
void PrintTo(const Action& a, std::ostream* os) { *os << kButtons[a.button]; }

class ActionTest : public MenuTest, public ::testing::WithParamInterface<Action> {};

TEST_P(ActionTest, ClickHidesTheCursorAndEntersItsPhase) {
    PointAtButton(GetParam().button);
    Frame();
    EXPECT_EQ(ui()->autoWalk, 0);
    device_->SetLeftButton(true);
    Frame();
    EXPECT_EQ(Phase(), GetParam().phase);
    EXPECT_EQ(ui()->autoWalk, 1);
    EXPECT_EQ(title()->buttonPos[GetParam().button].x, 302) << "keeps its hover offset";
}

INSTANTIATE_TEST_SUITE_P(FourButtons, ActionTest,
                         ::testing::Values(Action{0, 2}, Action{1, 3}, Action{2, 4}, Action{3, 5}));

TEST_F(MenuTest, APressBegunOffAButtonAndDraggedOntoItIsAClick) {
    PointAt(100, 100);
    device_->SetLeftButton(true);
    Frame();
    Frame();
    EXPECT_EQ(g_PrevLeftButton, 0) << "no button under the pointer, nothing polled";
    PointAtButton(1);
    Frame();
    EXPECT_EQ(Phase(), 3);
}

TEST_F(MenuTest, AHeldButtonClicksOnce) {
    PointAtButton(1);
    device_->SetLeftButton(true);
    Frame();
    ASSERT_EQ(Phase(), 3);
    ui()->titlePhase = 1;  // back at the menu with the button still down
    Frame();
    EXPECT_EQ(Phase(), 1);
}

TEST_F(MenuTest, ClicksDoNothingWhileAnotherWindowIsActive) {
    device_->SetFocus(false);
    PointAtButton(3);
    Click();
    EXPECT_EQ(Phase(), 1);
    EXPECT_EQ(Find(kButtons[3]).x, 302) << "the hover offset still follows the pointer";
}

// The button is polled before the window is asked about, so a press made
// while another window was active is an old press once the game has focus.
TEST_F(MenuTest, APressHeldThroughAFocusChangeDoesNotClick) {
    PointAtButton(1);
    Frame();
    device_->SetFocus(false);
    device_->SetLeftButton(true);
    Frame();
    device_->SetFocus(true);
    Frame();
    Frame();
    EXPECT_EQ(Phase(), 1);
    device_->SetLeftButton(false);
    Frame();
    device_->SetLeftButton(true);
    Frame();
    EXPECT_EQ(Phase(), 3) << "a new press with focus clicks";
}

TEST_F(MenuTest, QuitFadesOverFramesAndPostsQuitFromThe124thOn) {
    PointAtButton(3);
    device_->SetLeftButton(true);
    std::vector<int> alphas;
    int firstQuit = 0;
    for (int frame = 1; frame <= 200; ++frame) {
        // Time does not matter: the fade counts frames.
        Frame(frame % 2 ? 0 : 5000);
        if (frame == 1) {
            ASSERT_EQ(Phase(), 5);
        }
        for (const char* b : kButtons) {
            EXPECT_EQ(Find(b).alpha, Find("TeamName").alpha);
        }
        alphas.push_back(Find("TeamName").alpha);
        const bool quit = QuitPosted();
        if (quit && !firstQuit) {
            firstQuit = frame;
        }
        if (firstQuit) {
            EXPECT_TRUE(quit) << "posted again in frame " << frame;
        }
    }
    EXPECT_EQ(firstQuit, 124);
    for (int i = 0; i < 123; ++i) {
        EXPECT_EQ(alphas[i], 255 - 2 * i);
    }
    for (std::size_t i = 123; i < alphas.size(); ++i) {
        EXPECT_EQ(alphas[i], 9) << "never down to 0";
    }
}

class TitleAfterGameTest : public TitleTest {};

TEST_F(TitleAfterGameTest, StartsAtTheMenuAndItsButtonsAnswerFromTheNextUpdate) {
    AddTitleImages();
    ReturnFromGameInNextFrame();
    // The button is pressed over quit in the frame of the switch.
    PointAtButton(3);
    device_->SetLeftButton(true);

    Frame();

    ASSERT_NE(title(), nullptr);
    EXPECT_EQ(Phase(), 1);
    EXPECT_EQ(g_PrevLeftButton, 0) << "not polled in the switch's Update";
    ASSERT_EQ(Pics().size(), 6u) << "the frame of the switch shows the whole menu";
    EXPECT_EQ(Find("TeamName").alpha, 255);
    EXPECT_FALSE(Drawn("School"));

    Frame();
    EXPECT_EQ(Phase(), 5);
}

class NoPicturesTest : public TitleTest {};

TEST_F(NoPicturesTest, TimersKeysAndButtonsRunWithEveryPictureMissing) {
    StartTitle();
    Frame();
    EXPECT_EQ(device_->liveTextures(), 0);
    StepFrame(4000);
    EXPECT_EQ(Phase(), 1);
    Press(DIK_ESCAPE);
    EXPECT_EQ(Mode(), TITLE_MENU);
    EXPECT_EQ(Phase(), 1);
    // Help: the page wipes in, three clicks, and back at the menu.
    PointAtButton(1);
    Click();
    ASSERT_EQ(Phase(), 3);
    for (int page = 0; page < 3; ++page) {
        for (int i = 0; i < 50 && title()->helpPageState % 2 == 0; ++i) {
            StepFrame(10);
        }
        Frame();  // the waiting state sees the button up (nothing polled it during the wipe)
        Click();
    }
    for (int i = 0; i < 50 && Phase() == 3; ++i) {
        StepFrame(10);
    }
    EXPECT_EQ(Phase(), 1);
    PointAtButton(3);
    Frame();
    Click();
    int frames = 0;
    while (!QuitPosted() && frames < 500) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 122) << "the 124th frame of the fade, counting the click frame and the next";
    EXPECT_TRUE(Pics().empty());
}

}  // namespace
}  // namespace titletest
