// The page turn: which turn pictures show, when the page flips, and its timing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "book_fixture.h"

namespace {

using book_test::BookTest;

struct TurnCase {
    const char* name;
    int page;
    int frame;
    int dir;
    std::vector<int> framesShown;  // turn picture after each step before the flip
    int endPage;
    int endFrame;
};
// GoogleTest finds this by argument lookup and prints the row's name on failure instead of a dump
// of its bytes.
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class PageTurnTest : public BookTest, public ::testing::WithParamInterface<TurnCase> {
protected:
    // The base fixture comes first, then the pictures are declared, so that both are in place
    // before a test draws.
    void SetUp() override {
        BookTest::SetUp();
        DeclareAllPictures();
        ui = CCommonUI::GetInstance();
    }
    // The turn picture drawn now: 1..3, or 0 for none.
    int ShownTurnFrame() {
        // Calls the real draw code and reads the picture back from the recorded path, so the tests
        // check what reaches the screen and not just the frame counter.
        const auto draws = DrawsOf([this] { ui->DrawPageTurn(); });
        if (draws.empty()) {
            return 0;
        }
        EXPECT_EQ(draws.size(), 1u);
        const std::string& p = draws[0].path;
        return p[p.size() - 5] - '0';  // ".../next0N.png"
    }
    // The book page its left and right pictures show now.
    int ShownPage() {
        const auto draws = DrawsOf([this] {
            ui->DrawPageLeft();
            ui->DrawPageRight();
        });
        EXPECT_EQ(draws.size(), 2u);
        // EXPECT_EQ lets the function run on, so this guard keeps the indexing below in range. -1
        // matches no page.
        if (draws.size() != 2) {
            return -1;
        }
        // Files count from 1 and pages from 0: front2_1.png has '2' seven characters from its end,
        // and '2' - '1' gives page 1.
        const int left = draws[0].path[draws[0].path.size() - 7] - '1';  // ".../frontN_1.png"
        const int right = draws[1].path[draws[1].path.size() - 7] - '1';
        EXPECT_EQ(left, right);
        return left;
    }
    CCommonUI* ui = nullptr;
};

TEST_P(PageTurnTest, ShowsItsFramesThenFlips) {
    const TurnCase& c = GetParam();
    ui->bookPage = c.page;
    ui->pageTurnFrame = c.frame;
    ui->pageTurnDir = c.dir;

    std::vector<int> shown;
    // The limit of 10 ends a turn that would not finish. The longest rows need four steps: three
    // pictures and the flip.
    for (int step = 0; step < 10 && ui->pageTurnDir != TURN_NONE; ++step) {
        EXPECT_EQ(ShownPage(), c.page) << "the page changes only at the flip";
        // 51 ms is just over the 50 ms interval, so each Update here takes one step.
        device_->AdvanceTicks(51);
        ui->Update();
        if (ui->pageTurnDir != TURN_NONE) {
            shown.push_back(ShownTurnFrame());
        }
    }
    EXPECT_EQ(shown, c.framesShown);
    EXPECT_EQ(ui->pageTurnDir, TURN_NONE);
    EXPECT_EQ(ui->bookPage, c.endPage);
    EXPECT_EQ(ui->pageTurnFrame, c.endFrame);
    EXPECT_EQ(ShownPage(), c.endPage);
    EXPECT_EQ(ShownTurnFrame(), 0) << "no turn picture once the turn is over";
}

// A forward turn rests at frame 0 and a back turn at frame 4. A turn against the last direction
// therefore starts at its own end and flips without a picture, while one the same way shows three.
// Pages wrap among 0, 1 and 2: forward from 2 gives 0, back from 0 gives 2.
INSTANTIATE_TEST_SUITE_P(
    Book, PageTurnTest,
    ::testing::Values(TurnCase{"ForwardFromFrame0", 0, 0, TURN_FORWARD, {1, 2, 3}, 1, 0},
                      TurnCase{"BackFromFrame4", 1, 4, TURN_BACK, {3, 2, 1}, 0, 4},
                      TurnCase{"ForwardAfterABackTurnFlipsAtOnce", 0, 4, TURN_FORWARD, {}, 1, 0},
                      TurnCase{"FirstBackOfAGameFlipsToPage2AtOnce", 0, 0, TURN_BACK, {}, 2, 4},
                      TurnCase{"ForwardFromPage2ShowsPage0", 2, 0, TURN_FORWARD, {1, 2, 3}, 0, 0},
                      TurnCase{"BackFromPage0AfterABackTurn", 0, 4, TURN_BACK, {3, 2, 1}, 2, 4},
                      TurnCase{"StoppedForwardTurnGoesOn", 1, 2, TURN_FORWARD, {3}, 2, 0},
                      TurnCase{"StoppedBackTurnGoesOn", 1, 2, TURN_BACK, {1}, 0, 4}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

// Shares the helpers with tests that have no table row. They must not call GetParam.
class PageTurnTiming : public PageTurnTest {};

TEST_F(PageTurnTiming, AStepNeedsMoreThan50msAndComesAtMostOncePerUpdate) {
    ui->pageTurnDir = TURN_FORWARD;
    device_->AdvanceTicks(50);
    ui->Update();
    EXPECT_EQ(ui->pageTurnFrame, 0);
    device_->AdvanceTicks(1);
    ui->Update();
    EXPECT_EQ(ui->pageTurnFrame, 1);

    // Late does not catch up, and the next interval counts from the step.
    device_->AdvanceTicks(500);
    ui->Update();
    EXPECT_EQ(ui->pageTurnFrame, 2);
    // No time has passed since the step. If the timer had moved on by 50 ms instead of to the
    // present, the rest of the 500 ms would cause another step here.
    ui->Update();
    EXPECT_EQ(ui->pageTurnFrame, 2);
    device_->AdvanceTicks(50);
    ui->Update();
    EXPECT_EQ(ui->pageTurnFrame, 2);
    device_->AdvanceTicks(1);
    ui->Update();
    EXPECT_EQ(ui->pageTurnFrame, 3);
}

TEST_F(PageTurnTiming, AnIdleBookTakesTheFirstStepOfANewTurnAtOnce) {
    for (int i = 0; i < 20; ++i) {
        device_->AdvanceTicks(100);
        ui->Update();
    }
    // The clock stands still from here, so the step relies on idle Updates not having restarted
    // the interval.
    ui->pageTurnDir = TURN_FORWARD;
    ui->Update();
    EXPECT_EQ(ui->pageTurnFrame, 1);
}

TEST_F(PageTurnTiming, ATurnStartedJustAfterAFlipWaitsForTheInterval) {
    // Frame 3 is the last picture of a forward turn, so the next step flips.
    ui->pageTurnFrame = 3;
    ui->pageTurnDir = TURN_FORWARD;
    device_->AdvanceTicks(51);
    ui->Update();
    ASSERT_EQ(ui->pageTurnDir, TURN_NONE);

    device_->AdvanceTicks(20);
    ui->pageTurnDir = TURN_FORWARD;
    ui->Update();
    EXPECT_EQ(ui->pageTurnFrame, 0);
    // 20 + 31 = 51 ms since the flip, which shows that the flip itself restarts the interval.
    device_->AdvanceTicks(31);
    ui->Update();
    EXPECT_EQ(ui->pageTurnFrame, 1);
}

TEST_F(PageTurnTiming, TwoStepsInQuickSuccessionTurnOnePage) {
    // A walk step starts a turn only while none runs.
    auto walkStep = [this] {
        if (ui->pageTurnDir == TURN_NONE) {
            ui->pageTurnDir = TURN_FORWARD;
        }
    };
    walkStep();
    ui->Update();
    device_->AdvanceTicks(10);
    walkStep();
    // Twenty steps would be enough for several turns, so a second turn left waiting would show as
    // a page beyond 1.
    for (int i = 0; i < 20; ++i) {
        device_->AdvanceTicks(51);
        ui->Update();
    }
    EXPECT_EQ(ui->bookPage, 1);
    EXPECT_EQ(ui->pageTurnDir, TURN_NONE);
}

TEST_F(PageTurnTiming, FirstBackOfAGameFlipsThenTheNextShowsItsFrames) {
    std::vector<int> shown;
    for (int turn = 0; turn < 2; ++turn) {
        // The frame is left as the first turn ended it, at 4, which is why the second turn has
        // pictures to show.
        ui->pageTurnDir = TURN_BACK;
        while (ui->pageTurnDir != TURN_NONE) {
            device_->AdvanceTicks(51);
            ui->Update();
            shown.push_back(ui->pageTurnDir == TURN_NONE ? -ui->bookPage : ShownTurnFrame());
        }
    }
    // -n: flipped to page n.
    EXPECT_EQ(shown, (std::vector<int>{-2, 3, 2, 1, -1}));
}

}  // namespace
