// The help tab's click test: which rectangle each call tests, and when the
// button is polled at all.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "book_fixture.h"

namespace {

using book_test::BookTest;

// The values that helpTabRect takes: empty after loading, the tab while closed and the sheet while
// open. Left and top edges are inside, right and bottom edges outside, so the tab covers x 0 to 28
// and y 36 to 135.
constexpr RECT kEmpty{0, 0, 0, 0};
constexpr RECT kTab{0, 36, 29, 136};
constexpr RECT kSheet{29, 23, 345, 238};

// PRESSED is a button that goes down for the poll under test. HELD was already down at an earlier
// poll, so it must not count as a click.
enum Button { UP, PRESSED, HELD };

// A call tests the rectangle it finds and then leaves the one for its state behind, so the
// rectangle lags one call after a change of state. That is why a row carries both rectBefore and
// rectAfter. The polled field says whether the mouse lay inside a tested rectangle, since
// otherwise the button isn't read.
struct TabCase {
    const char* name;
    int state;
    RECT rectBefore;  // what the previous call wrote
    int x, y;
    Button button;
    bool focus;
    int expectedState;
    bool polled;
    RECT rectAfter;
};
void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

// RECT is a plain C struct without a comparison operator, so its fields are compared one by one.
bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class HelpTabTest : public BookTest, public ::testing::WithParamInterface<TabCase> {
protected:
    void SetUp() override {
        BookTest::SetUp();
        // The click test works on state and coordinates alone, so no pictures are declared and the
        // failed loads don't matter.
        ui = CCommonUI::GetInstance();
    }
    CCommonUI* ui = nullptr;
};

TEST_P(HelpTabTest, ClickTest) {
    const TabCase& c = GetParam();
    ui->helpState = c.state;
    ui->helpTabRect = c.rectBefore;
    g_MouseX = c.x;
    g_MouseY = c.y;
    device_->SetFocus(c.focus);
    device_->SetLeftButton(c.button != UP);
    if (c.button == HELD) {
        // This poll uses up the press, so the one inside UpdateHelpTab sees a button that was down
        // before.
        InputMouse::GetInstance()->CheckLeftButton();
    }
    // Taken after the extra poll for HELD, which would otherwise count as a read made by
    // UpdateHelpTab.
    const int readsBefore = device_->mouseReads();

    ui->UpdateHelpTab();

    EXPECT_EQ(ui->helpState, c.expectedState);
    // Counting the reads separates a click that missed the rectangle, with 0 reads, from one that
    // was polled and turned down, with 1. The resulting state is the same in both.
    EXPECT_EQ(device_->mouseReads() - readsBefore, c.polled ? 1 : 0);
    EXPECT_TRUE(Same(ui->helpTabRect, c.rectAfter))
        << ui->helpTabRect.left << "," << ui->helpTabRect.top << "," << ui->helpTabRect.right << ","
        << ui->helpTabRect.bottom;
}

// The edge cases sit right at the limits: 0, 36 is the first point inside the tab and x 29 the
// first outside, while 344, 237 is the last point inside the sheet. The "Just" rows hold the
// rectangle left over from the state before, so the tab is missed right after closing and hit
// right after opening.
INSTANTIATE_TEST_SUITE_P(
    Book, HelpTabTest,
    ::testing::Values(
        // Closed: the rectangle tested is the one the last call wrote.
        TabCase{"VeryFirstCallCannotHit", HELP_CLOSED, kEmpty, 10, 50, PRESSED, true, HELP_CLOSED, false, kTab},
        TabCase{"ClickOnTabRollsOut", HELP_CLOSED, kTab, 10, 50, PRESSED, true, HELP_ROLLING_OUT, true, kTab},
        TabCase{"TabTopLeftIsInside", HELP_CLOSED, kTab, 0, 36, PRESSED, true, HELP_ROLLING_OUT, true, kTab},
        TabCase{"TabRightEdgeIsOutside", HELP_CLOSED, kTab, 29, 50, PRESSED, true, HELP_CLOSED, false, kTab},
        TabCase{"TabBottomEdgeIsOutside", HELP_CLOSED, kTab, 10, 136, PRESSED, true, HELP_CLOSED, false, kTab},
        TabCase{"ClickOffTabIsNotPolled", HELP_CLOSED, kTab, 200, 100, PRESSED, true, HELP_CLOSED, false, kTab},
        TabCase{"HeldButtonIsNoClick", HELP_CLOSED, kTab, 10, 50, HELD, true, HELP_CLOSED, true, kTab},
        TabCase{"ButtonUpIsNoClick", HELP_CLOSED, kTab, 10, 50, UP, true, HELP_CLOSED, true, kTab},
        TabCase{"OtherWindowActive", HELP_CLOSED, kTab, 10, 50, PRESSED, false, HELP_CLOSED, true, kTab},
        // The first call after closing still tests the sheet.
        TabCase{"JustClosedTabClickMisses", HELP_CLOSED, kSheet, 10, 50, PRESSED, true, HELP_CLOSED, false, kTab},
        TabCase{"JustClosedSheetClickRollsOut", HELP_CLOSED, kSheet, 200, 100, PRESSED, true, HELP_ROLLING_OUT, true,
                kTab},
        // Open.
        TabCase{"OpenClickInSheetSlidesOut", HELP_OPEN, kSheet, 200, 100, PRESSED, true, HELP_SLIDING_OUT, true,
                kSheet},
        TabCase{"OpenSheetBottomRightIsInside", HELP_OPEN, kSheet, 344, 237, PRESSED, true, HELP_SLIDING_OUT, true,
                kSheet},
        TabCase{"OpenClickOnTabDoesNothing", HELP_OPEN, kSheet, 10, 50, PRESSED, true, HELP_OPEN, false, kSheet},
        TabCase{"OpenOtherWindowActive", HELP_OPEN, kSheet, 200, 100, PRESSED, false, HELP_OPEN, true, kSheet},
        TabCase{"JustOpenedTabClickSlidesOut", HELP_OPEN, kTab, 10, 50, PRESSED, true, HELP_SLIDING_OUT, true, kSheet},
        TabCase{"JustOpenedSheetClickMisses", HELP_OPEN, kTab, 200, 100, PRESSED, true, HELP_OPEN, false, kSheet},
        // Moving: no test at all, the rectangle stays.
        TabCase{"RollingOut", HELP_ROLLING_OUT, kTab, 10, 50, PRESSED, true, HELP_ROLLING_OUT, false, kTab},
        TabCase{"SlidingIn", HELP_SLIDING_IN, kTab, 10, 50, PRESSED, true, HELP_SLIDING_IN, false, kTab},
        TabCase{"SlidingOut", HELP_SLIDING_OUT, kSheet, 200, 100, PRESSED, true, HELP_SLIDING_OUT, false, kSheet},
        TabCase{"RollingUp", HELP_ROLLING_UP, kSheet, 200, 100, PRESSED, true, HELP_ROLLING_UP, false, kSheet}),
    [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

class HelpTabScenario : public BookTest {
protected:
    void SetUp() override {
        BookTest::SetUp();
        ui = CCommonUI::GetInstance();
    }
    // One frame of the playable stage in manual walking: the tab, then the
    // animations.
    void Frame() {
        // The tab comes first, so a click that starts a motion gets its first step within the same
        // frame.
        ui->UpdateHelpTab();
        device_->AdvanceTicks(11);
        ui->Update();
    }
    void ClickAt(int x, int y) {
        g_MouseX = x;
        g_MouseY = y;
        // The button is down for one frame and then released. The extra poll records the release,
        // because UpdateHelpTab reads the button only with the mouse inside its rectangle and
        // might not see it. Without the poll the next click could pass for a held button.
        device_->SetLeftButton(true);
        Frame();
        device_->SetLeftButton(false);
        InputMouse::GetInstance()->CheckLeftButton();
    }
    CCommonUI* ui = nullptr;
};

TEST_F(HelpTabScenario, OpenAndCloseByClicks) {
    ClickAt(10, 50);  // the very first call: empty rectangle
    EXPECT_EQ(ui->helpState, HELP_CLOSED);
    // The missed click before this one left the tab's rectangle behind, so the same point now
    // hits.
    ClickAt(10, 50);
    EXPECT_EQ(ui->helpState, HELP_ROLLING_OUT);

    // Clicks while it moves change nothing.
    for (int i = 0; i < 26; ++i) {
        // Opening takes 27 steps and the click's own frame made the first, so these 26 frames
        // finish it. The clicks switch between a point on the sheet and one on the tab, and
        // neither may disturb the motion.
        ClickAt(i % 2 ? 10 : 200, i % 2 ? 50 : 100);
    }
    ASSERT_EQ(ui->helpState, HELP_OPEN);

    // The rectangle was not touched while the panel moved, so it is still the tab's. This click
    // misses it but leaves the sheet's rectangle for the next call, which is why the same point
    // closes the panel two clicks later.
    ClickAt(200, 100);  // first call after opening tests the tab
    EXPECT_EQ(ui->helpState, HELP_OPEN);
    ClickAt(10, 50);  // now the sheet: the tab misses
    EXPECT_EQ(ui->helpState, HELP_OPEN);
    ClickAt(200, 100);
    EXPECT_EQ(ui->helpState, HELP_SLIDING_OUT);

    // Closing also takes 27 steps, one of them made in the click's frame. The remaining 26 fit
    // within the limit of 40, and the state check ends the loop as soon as the panel is closed.
    for (int i = 0; i < 40 && ui->helpState != HELP_CLOSED; ++i) {
        Frame();
    }
    EXPECT_EQ(ui->helpState, HELP_CLOSED);
    EXPECT_EQ(ui->helpFrame, 0);
}

}  // namespace
