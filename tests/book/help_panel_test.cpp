// The help panel's motion and its picture at every step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book_fixture.h"

namespace {

using book_test::BookTest;

// Equal to 13 strips of 29, so the last strip ends exactly at the sheet's right edge.
constexpr int kSheetWidth = 377;  // as declared by DeclareAllPictures

// A snapshot of the three panel fields. The comparison lets whole traces be checked with one
// EXPECT_EQ, and PrintTo makes a mismatch readable.
struct PanelAt {
    int state;
    int frame;
    int x;
    bool operator==(const PanelAt& o) const { return state == o.state && frame == o.frame && x == o.x; }
};
void PrintTo(const PanelAt& p, std::ostream* os) {
    *os << "{state " << p.state << ", frame " << p.frame << ", x " << p.x << "}";
}

class HelpPanelTest : public BookTest {
protected:
    void SetUp() override {
        BookTest::SetUp();
        // The pictures must be declared before GetInstance, because that call loads them and a
        // picture declared later would leave its slot empty.
        DeclareAllPictures();
        ui = CCommonUI::GetInstance();
    }
    PanelAt Now() const { return {ui->helpState, ui->helpFrame, ui->helpX}; }
    // Steps (each after more than 10 ms) until the state is target; the
    // panel after each step.
    std::vector<PanelAt> RunUntil(int target) {
        std::vector<PanelAt> trace;
        // The limit of 100 lies well above the 27 steps of an opening or a closing, so it ends the
        // loop only when the target is not reached.
        for (int i = 0; i < 100 && ui->helpState != target; ++i) {
            device_->AdvanceTicks(11);
            ui->Update();
            trace.push_back(Now());
            // The picture is checked after every step, so the steps that change the state are
            // covered along with those that move the panel.
            CheckPicture();
        }
        return trace;
    }
    // The panel's picture matches its state.
    void CheckPicture() {
        const auto draws = DrawsOf([this] { ui->DrawHelpPanel(); });
        ASSERT_EQ(draws.size(), 1u);
        const fake::DrawCall& d = draws[0];
        EXPECT_EQ(d.path, "Data/image/Common/help_p.png");
        // In these three states the whole sheet is drawn at helpX. In the others a single strip is
        // drawn at x 0 and helpX is ignored, which matters while rolling up, when helpX still
        // holds -365.
        const bool sheet =
            ui->helpState == HELP_SLIDING_IN || ui->helpState == HELP_OPEN || ui->helpState == HELP_SLIDING_OUT;
        if (sheet) {
            EXPECT_EQ(d.src.left, 0);
            EXPECT_EQ(d.src.right, kSheetWidth);
            EXPECT_FLOAT_EQ(d.dst[0].x, static_cast<float>(ui->helpX));
            EXPECT_FLOAT_EQ(d.dst[2].x, static_cast<float>(ui->helpX + kSheetWidth));
        } else {
            // The frame selects the strip: frame 12 takes the source columns from 348 to 377.
            EXPECT_EQ(d.src.left, 29 * ui->helpFrame);
            EXPECT_EQ(d.src.right, 29 * ui->helpFrame + 29);
            EXPECT_FLOAT_EQ(d.dst[0].x, 0.0f);
            EXPECT_FLOAT_EQ(d.dst[2].x, 29.0f);
        }
        EXPECT_EQ(d.src.top, 0);
        EXPECT_EQ(d.src.bottom, 235);
        EXPECT_FLOAT_EQ(d.dst[0].y, 23.0f);
        EXPECT_FLOAT_EQ(d.dst[2].y, 23.0f + 235.0f);
        EXPECT_EQ(d.alpha, 255);
    }
    CCommonUI* ui = nullptr;
};

TEST_F(HelpPanelTest, ClosedShowsStrip0AsTheTab) {
    EXPECT_EQ(Now(), (PanelAt{HELP_CLOSED, 0, 0}));
    CheckPicture();
    // Even a long wait makes no step here, because a closed panel has no motion to continue.
    device_->AdvanceTicks(1000);
    ui->Update();
    EXPECT_EQ(Now(), (PanelAt{HELP_CLOSED, 0, 0}));
}

// Auto-walk is on after Load: a panel that moves keeps moving regardless.
TEST_F(HelpPanelTest, FullCycleWithItsStepCountsAndPositions) {
    ui->helpState = HELP_ROLLING_OUT;
    std::vector<PanelAt> expected;
    // The opening has 12 strip steps, one step that changes over to the sheet, 13 slides and one
    // step that ends in HELP_OPEN, 27 in all. The steps that change the state are separate from
    // those that move.
    for (int strip = 1; strip <= 12; ++strip) {
        expected.push_back({HELP_ROLLING_OUT, strip, 0});
    }
    // At -365 the 377 wide sheet reaches only to x 12. From there it moves 30 at a time, and the
    // 13th slide brings it to 25.
    expected.push_back({HELP_SLIDING_IN, 12, -365});
    for (int x = -335; x <= 25; x += 30) {
        expected.push_back({HELP_SLIDING_IN, 12, x});
    }
    expected.push_back({HELP_OPEN, 12, 25});
    const std::vector<PanelAt> opening = RunUntil(HELP_OPEN);
    EXPECT_EQ(opening, expected);
    EXPECT_EQ(opening.size(), 27u);

    // It stays open until told otherwise.
    for (int i = 0; i < 10; ++i) {
        device_->AdvanceTicks(100);
        ui->Update();
    }
    EXPECT_EQ(Now(), (PanelAt{HELP_OPEN, 12, 25}));

    ui->helpState = HELP_SLIDING_OUT;
    expected.clear();
    // The first slide out goes from 25 to -5. After 13 slides the sheet is at -365, and the strips
    // then run back from 11 to 0.
    for (int x = -5; x >= -365; x -= 30) {
        expected.push_back({HELP_SLIDING_OUT, 12, x});
    }
    expected.push_back({HELP_ROLLING_UP, 12, -365});
    for (int strip = 11; strip >= 0; --strip) {
        expected.push_back({HELP_ROLLING_UP, strip, -365});
    }
    // Closing resets the frame but not helpX, so a closed panel has x 0 after loading and -365
    // after a full cycle.
    expected.push_back({HELP_CLOSED, 0, -365});
    EXPECT_EQ(RunUntil(HELP_CLOSED), expected);
}

TEST_F(HelpPanelTest, AStepNeedsMoreThan10msAndComesAtMostOncePerUpdate) {
    ui->helpState = HELP_ROLLING_OUT;
    // Exactly 10 ms is too little. The update that makes no step leaves the clock alone, so the
    // single millisecond added next brings the wait to 11 and the step is made.
    device_->AdvanceTicks(10);
    ui->Update();
    EXPECT_EQ(ui->helpFrame, 0);
    device_->AdvanceTicks(1);
    ui->Update();
    EXPECT_EQ(ui->helpFrame, 1);
    // A long gap is not made up for with extra steps. The first update makes one step and starts
    // the wait anew, so the second, at the same tick, makes none.
    device_->AdvanceTicks(1000);
    ui->Update();
    ui->Update();
    EXPECT_EQ(ui->helpFrame, 2);
}

TEST_F(HelpPanelTest, PanelAndPageTurnStepOnTheirOwnClocks) {
    ui->helpState = HELP_ROLLING_OUT;
    ui->pageTurnDir = TURN_FORWARD;
    // At 11 ms only the panel is due. The next 40 ms bring the turn's wait to 51, counted from the
    // start, because the panel's step did not restart the turn's clock.
    device_->AdvanceTicks(11);
    ui->Update();
    EXPECT_EQ(ui->helpFrame, 1);
    EXPECT_EQ(ui->pageTurnFrame, 0);
    device_->AdvanceTicks(40);
    ui->Update();
    EXPECT_EQ(ui->helpFrame, 2);
    EXPECT_EQ(ui->pageTurnFrame, 1);
}

}  // namespace
