// The ground under the road. From a new game, along the solved road's plan
// and along the retried road's, at every frame until the cottage starts the
// ending, the ground the stage draws covers the whole width of the screen on
// the row the walker's feet stand on; and wherever a walk steps back, the
// ground comes back strip for strip as it stood at that world step before.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "level_art/picture.h"
#include "level_art/road_fixture.h"

namespace {

using level_art::kGroundY;
using level_art::Picture;
using testing_support::RoadRun;

// The level's ground: the ground ring's six strips, which carry it the whole
// road long (the cottage stands on the last of them).
constexpr int kGround[] = {50, 51, 52, 53, 54, 55};
// The row the walker's feet stand on, just above the ground line.
constexpr int kFeetRow = kGroundY - 4;
constexpr int kScreenW = 800;

// A span of the screen row, [left, right).
using Span = std::pair<int, int>;

class GroundTest : public level_art::RoadTest {
protected:
    // Where each ground picture the stage draws this frame covers the feet's
    // row of the screen, left to right, with the picture it comes from.
    std::vector<std::pair<Span, int>> DrawnGround() {
        std::vector<std::pair<Span, int>> spans;
        const CStage_One& s = *stage();
        for (int i : kGround) {
            const BackObj& obj = s.backObj[i];
            const int row = (kFeetRow - obj.y) / 2;  // drawn at scale 2
            if (obj.state != BACK_ONSCREEN || kFeetRow < obj.y || row >= obj.h) {
                continue;
            }
            for (const auto& [first, last] : PictureOf(i).DrawnRuns(row)) {
                const Span on{std::max(obj.x + 2 * first, 0), std::min(obj.x + 2 * last, kScreenW)};
                if (on.first < on.second) {
                    spans.push_back({on, i});
                }
            }
        }
        std::sort(spans.begin(), spans.end());
        return spans;
    }

    // The first stretch of the screen's width the spans leave bare, empty if none.
    static Span Bare(const std::vector<std::pair<Span, int>>& spans) {
        int covered = 0;  // from the left edge up to here
        for (const auto& [span, picture] : spans) {
            if (span.first > covered) {
                return {covered, span.first};
            }
            covered = std::max(covered, span.second);
        }
        return covered < kScreenW ? Span{covered, kScreenW} : Span{0, 0};
    }

    // Every frame of a walk: the ground lies across the screen, and a step
    // back finds it where it stood at that world step on the way there.
    void AfterFrame() override {
        CStage_One* s = stage();
        if (!s || s->endingStarted) {
            return;
        }
        ++watched_;
        const std::vector<std::pair<Span, int>> ground = DrawnGround();
        const int step = ui()->worldStep;
        const Span bare = Bare(ground);
        if (bare.first < bare.second && failures_ < kMostFailures) {
            ++failures_;
            ADD_FAILURE() << "world step " << step << ": no ground from x " << bare.first << " to " << bare.second;
        }
        if (step > lastStep_) {
            there_[step] = ground;
        } else if (step < lastStep_ && there_.count(step) && there_[step] != ground && failures_ < kMostFailures) {
            ++failures_;
            ADD_FAILURE() << "world step " << step << ", walked back to: the ground is not where it stood";
        }
        lastStep_ = step;
    }

    int watched_ = 0;

private:
    const Picture& PictureOf(int i) {
        std::unique_ptr<Picture>& p = pictures_[i];
        if (!p) {
            p = std::make_unique<Picture>(stage()->backTexPath[i]);
            EXPECT_TRUE(p->ok()) << stage()->backTexPath[i];
        }
        return *p;
    }

    static constexpr int kMostFailures = 10;
    std::map<int, std::unique_ptr<Picture>> pictures_;
    std::map<int, std::vector<std::pair<Span, int>>> there_;
    int lastStep_ = -1;
    int failures_ = 0;
};

struct PlanCase {
    const char* name;
};

class GroundAlongThePlan : public GroundTest, public testing::WithParamInterface<PlanCase> {};

// The retried road walks into each hazard and back over it, so its steps back
// are stretches of a few dozen steps, each checked strip for strip.
TEST_P(GroundAlongThePlan, LiesAcrossTheScreenAtEveryStepUntilTheEnding) {
    const RoadRun run = Walk(GetParam().name);
    EXPECT_EQ(run.problems, std::vector<std::string>{});
    EXPECT_GT(run.endStep, 0) << "the plan never reached the cottage";
    EXPECT_GT(watched_, 1000);
}

INSTANTIATE_TEST_SUITE_P(Plans, GroundAlongThePlan, testing::Values(PlanCase{"solve"}, PlanCase{"retry"}),
                         [](const testing::TestParamInfo<PlanCase>& i) { return std::string(i.param.name); });

// The solved road walked to a few steps before the cottage and all the way
// back: every strip of the ground comes back to where it stood, wrap after
// wrap, down to the first step.
TEST_F(GroundTest, WalkedBackFromNearTheCottageComesBackStripForStrip) {
    constexpr int kNearTheCottage = 280;
    const RoadRun run = Walk("solve", kNearTheCottage);
    EXPECT_EQ(run.problems, std::vector<std::string>{});
    ASSERT_NE(stage(), nullptr);
    ASSERT_EQ(ui()->worldStep, kNearTheCottage);
    ASSERT_EQ(ui()->gameOver, 0);
    ASSERT_GT(stage()->recycleCount[0], 30) << "a walk over most of the ring's wraps";
    while (ui()->worldStep > 0) {
        const int before = ui()->worldStep;
        Step(DIK_A);
        ASSERT_EQ(ui()->worldStep, before - 1);
    }
    EXPECT_EQ(stage()->recycleCount[0], 0);
}

}  // namespace
