// The boardwalk's gap as a player walking up to it sees it. Along the solved
// road with the loose board left in the bag, from the step the gap comes
// into view until the walker reaches it, the screen shows the stream in the
// gap: neither the road under the boardwalk nor the scenery behind it (a
// tree's trunk) stands in it. The screen is painted from the fake device's
// draws of the frame once its page has turned.
#include <gtest/gtest.h>

#include <string>

#include "level_art/road_fixture.h"
#include "level_art/screen.h"

namespace {

using testing_support::PlanAction;
using testing_support::RoadRun;

constexpr int kBoardwalk = 20;
// The missing section's place, from the boardwalk's x: between the section
// at x + 801 and the one at x + 979.
constexpr int kGapLeft = 890, kGapRight = 979;
// The rows of the stream's lower half, and the screen inside the book's frame.
constexpr int kWaterTop = 520, kWaterBottom = 566;
constexpr int kBookLeft = 30, kBookRight = 795;
// A few columns at each side of the gap are its boards' broken ends; in the
// rest a board hanging into the water and a post's stump may stand, in no
// more than half of it.
constexpr int kEnds = 8;

class GapTest : public level_art::RoadTest {
protected:
    void AfterFrame() override {
        const CStage_One* s = stage();
        if (!s || s->endingStarted || s->backObj[kBoardwalk].state != BACK_ONSCREEN || s->mode != MODE_WALK ||
            ui()->pageTurnDir != TURN_NONE || ui()->worldStep == looked_) {
            return;
        }
        const int left = std::max(s->backObj[kBoardwalk].x + kGapLeft + kEnds, kBookLeft);
        const int right = std::min(s->backObj[kBoardwalk].x + kGapRight - kEnds, kBookRight);
        const int walker = s->charObj[MODE_WALK].x + s->charObj[MODE_WALK].drawW;
        if (right - left < kEnds || left < walker) {
            return;  // out of view, or the walker is at it
        }
        looked_ = ui()->worldStep;
        screen_.Paint(device_->LastFrameDraws());
        int water = 0, looked = 0;
        for (int x = left; x < right; ++x) {
            for (int y = kWaterTop; y < kWaterBottom; ++y) {
                ++looked;
                water += screen_.at(x, y, 0) > screen_.at(x, y, 2) + 20;  // bluer than red
            }
        }
        ++steps_;
        if (water * 2 < looked && failures_++ < 5) {
            const std::string file = std::string(QM_ACTUAL_DIR) + "/gap_step_" + std::to_string(looked_) + ".png";
            screen_.Write(file);
            ADD_FAILURE() << "world step " << looked_ << ": the gap from x " << left << " to " << right << " shows "
                          << water << " pixels of water of " << looked << " (the screen: " << file << ")";
        }
    }

    level_art::Screen screen_;
    int looked_ = -1, steps_ = 0, failures_ = 0;
};

TEST_F(GapTest, ShowsTheStreamUntilTheWalkerReachesIt) {
    const RoadRun run = Walk("solve", 400, [](const PlanAction& a) { return a.obj == 11 && a.kind != "tear"; });
    EXPECT_EQ(run.lostMode, MODE_FATAL13) << "the walker did not fall through the gap";
    EXPECT_GT(steps_, 15) << "the gap was seen on too few steps";
}

}  // namespace
