// Esc, Enter and F2 on the title: what they do in the intro and the menu,
// how a press of both is seen, and that nothing acts in another window's time.
#include <gtest/gtest.h>

#include "app/input.h"
#include "title_fixture.h"

namespace titletest {
namespace {

// Every test starts one frame into a fresh intro. The images are added before StartTitle so that
// the title finds them, and the closing Frame runs one update with no key down, so a key set
// afterwards counts as a new press.
class KeysTest : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        AddTitleImages();
        StartTitle();
        Frame();
    }
    // Opening state s, frame f, as the start click and the steps leave it.
    void EnterOpening(int state, int frame) {
        // The fields are written directly instead of stepping through the cut-scene. SkipToMenu
        // comes first because phase 2 means the opening only in menu mode, and autoWalk is 1
        // because that is what a menu click leaves behind.
        SkipToMenu();
        ui()->titlePhase = 2;
        ui()->autoWalk = 1;
        title()->openingState = state;
        title()->openingFrame = frame;
    }
};

struct Skip {
    const char* key;
    int dik;
    int phase;
};
void PrintTo(const Skip& s, std::ostream* os) { *os << s.key << " in phase " << s.phase; }

class SkipTest : public KeysTest, public ::testing::WithParamInterface<Skip> {};

TEST_P(SkipTest, EndsTheIntroWithTheBookAloneForOneFrame) {
    ui()->titlePhase = GetParam().phase;
    // One frame runs in the chosen phase before the key goes down, so the skip is tested from a
    // phase already under way.
    Frame();
    device_->SetKey(GetParam().dik, true);
    Frame();
    EXPECT_EQ(Mode(), TITLE_MENU);
    EXPECT_EQ(Phase(), 0);
    EXPECT_TRUE(Pics().empty()) << "menu phase 0 draws nothing";
    Frame();  // still held: nothing more
    EXPECT_EQ(Phase(), 1);
    ASSERT_EQ(Pics().size(), 6u);
    // Full alpha shows that no half-finished fade of the skipped phase carries over into the menu.
    for (const Pic& p : Pics()) {
        EXPECT_EQ(p.alpha, 255) << p.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EscOrEnter, SkipTest,
                         ::testing::Values(Skip{"Esc", DIK_ESCAPE, 0}, Skip{"Enter", DIK_RETURN, 0},
                                           Skip{"Esc", DIK_ESCAPE, 3}, Skip{"Enter", DIK_RETURN, 7},
                                           Skip{"Esc", DIK_ESCAPE, 9}, Skip{"Enter", DIK_RETURN, 10}));

// Esc is polled first, and when it acts the poll of Enter is left out, so Enter's previous state
// stays 0. The next frame sees 0 turn to 1, a fresh press, but by then the mode is the menu, where
// Enter has no effect.
TEST_F(KeysTest, EscActsWhenPressedWithEnterAndEnterIsSeenInTheNextFrame) {
    device_->SetKey(DIK_ESCAPE, true);
    device_->SetKey(DIK_RETURN, true);
    Frame();
    EXPECT_EQ(Mode(), TITLE_MENU);
    EXPECT_EQ(g_PrevKeyState[DIK_RETURN], 0) << "Enter is not polled when Esc acts";
    Frame();
    EXPECT_EQ(g_PrevKeyState[DIK_RETURN], 1);
    EXPECT_EQ(Phase(), 1) << "Enter found the menu and did nothing";
}

// The same late press of Enter matters here, because state 6 accepts a skip too. Esc leads to
// state 6 frame 0, the 240 step raises the frame to 1, and Enter then sets it back to 0.
TEST_F(KeysTest, EnterLeftOverFromEscSkipsTheOpeningAgain) {
    EnterOpening(3, 5);
    device_->SetKey(DIK_ESCAPE, true);
    device_->SetKey(DIK_RETURN, true);
    Frame();
    EXPECT_EQ(title()->openingState, 6);
    EXPECT_EQ(title()->openingFrame, 0);
    StepFrame(240);  // the step shows the second closing picture, then Enter acts
    EXPECT_EQ(title()->openingState, 6);
    EXPECT_EQ(title()->openingFrame, 0);
}

// With Esc alone the previous state is already 1 in the second frame, so the step to frame 1
// stands. Compare the test above, where Enter undoes that step.
TEST_F(KeysTest, HoldingEscActsOnce) {
    EnterOpening(3, 5);
    device_->SetKey(DIK_ESCAPE, true);
    Frame();
    ASSERT_EQ(title()->openingState, 6);
    StepFrame(240);
    EXPECT_EQ(title()->openingFrame, 1) << "a held key does not skip again";
    Frame();
    EXPECT_EQ(title()->openingFrame, 1);
}

// F2 leaves the intro for menu mode but passes over the menu itself, landing in phase 2 at state
// 6. The first closing picture is drawn in the very frame of the press.
TEST_F(KeysTest, F2InTheIntroGoesToTheOpeningsClosingPictures) {
    ui()->titlePhase = 5;
    Frame();
    device_->SetKey(DIK_F2, true);
    Frame();
    EXPECT_EQ(Mode(), TITLE_MENU);
    EXPECT_EQ(Phase(), 2);
    EXPECT_EQ(title()->openingState, 6);
    EXPECT_EQ(title()->openingFrame, 0);
    EXPECT_EQ(ui()->autoWalk, 1) << "the cursor stays hidden";
    EXPECT_EQ(Names(), std::vector<std::string>{"OpeningEnd_1"});
}

TEST_F(KeysTest, F2InTheMenuDoesNothing) {
    SkipToMenu();
    device_->SetKey(DIK_F2, true);
    Frame();
    EXPECT_EQ(Phase(), 1);
    EXPECT_EQ(title()->openingState, 0);
}

// The window is asked about before the keys are polled, so the previous states stay 0. The mouse
// button works the other way round: it is polled first, and a press held through a focus change is
// lost.
TEST_F(KeysTest, KeysDoNothingWhileAnotherWindowIsActive) {
    device_->SetFocus(false);
    for (int dik : {DIK_ESCAPE, DIK_RETURN, DIK_F2}) {
        Press(dik);
        EXPECT_EQ(Mode(), TITLE_INTRO);
        EXPECT_EQ(g_PrevKeyState[dik], 0) << "not even polled";
    }
    // Held into the return of the focus: the first poll sees the press.
    device_->SetKey(DIK_ESCAPE, true);
    // This frame without focus must leave Esc's previous state at 0. Were it recorded here, the
    // press would be old when the focus returns and the intro would go on.
    Frame();
    device_->SetFocus(true);
    Frame();
    EXPECT_EQ(Mode(), TITLE_MENU);
}

struct OpeningSkip {
    int state;
    int frame;
    bool skips;
};
void PrintTo(const OpeningSkip& s, std::ostream* os) { *os << "state " << s.state << " frame " << s.frame; }

class OpeningSkipTest : public KeysTest, public ::testing::WithParamInterface<OpeningSkip> {};

// A skip gives state 6 frame 0 from wherever it acts, so state 3 frame 12 becomes 6 and 0, and
// state 6 frame 1 falls back to frame 0. In states 0 and 1 both values must stay as they were.
TEST_P(OpeningSkipTest, SkipKeyActsInStatesTwoToSix) {
    const OpeningSkip& c = GetParam();
    EnterOpening(c.state, c.frame);
    device_->SetKey(DIK_RETURN, true);
    Frame();
    EXPECT_EQ(title()->openingState, c.skips ? 6 : c.state);
    EXPECT_EQ(title()->openingFrame, c.skips ? 0 : c.frame);
    if (c.skips) {
        EXPECT_EQ(Names(), std::vector<std::string>{"OpeningEnd_1"}) << "the first closing picture, at once";
    }
}

INSTANTIATE_TEST_SUITE_P(States, OpeningSkipTest,
                         ::testing::Values(OpeningSkip{0, 0, false}, OpeningSkip{1, 1, false},
                                           OpeningSkip{2, 0, true}, OpeningSkip{3, 12, true},
                                           OpeningSkip{4, 30, true}, OpeningSkip{5, 41, true},
                                           OpeningSkip{6, 1, true}));

}  // namespace
}  // namespace titletest
