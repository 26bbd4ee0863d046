// The hazards the road meets, and the step at which each bites: the solved
// road's plan played with one puzzle's solution left out ends in that
// hazard's game over, at its step and in its mode. A change of the level
// that moves a puzzle, or breaks it, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/road_player.h"
#include "support/stage_fixture.h"

namespace {

using testing_support::LoadPlan;
using testing_support::PlanAction;
using testing_support::RoadPlayer;
using testing_support::RoadRun;

class RoadTest : public testing_support::StageTest {
protected:
    RoadRun Play(const std::function<bool(const PlanAction&)>& leaveOut) {
        UseGeneratedData();
        testing::internal::CaptureStdout();
        StartGame();
        testing::internal::GetCapturedStdout();
        std::vector<PlanAction> plan = LoadPlan(std::string(QM_PLANS_DIR) + "/solve.plan");
        plan.erase(std::remove_if(plan.begin(), plan.end(), leaveOut), plan.end());
        RoadPlayer player(*device_, [this](unsigned ms) { Frame(ms); });
        return player.Play(plan);
    }
};

bool Uses(const PlanAction& a, int obj, const char* kind = nullptr) {
    return a.obj == obj && (!kind || a.kind == kind);
}

struct Hazard {
    const char* name;
    std::function<bool(const PlanAction&)> leaveOut;  // the solution left out
    int step;                                          // the world step of the game over
    int mode;                                          // the walker's mode then
    int armed;                                         // its game-over pictures: 1 the stone's, 2 the nest's, 4 the falling things'
};

class HazardTest : public RoadTest, public testing::WithParamInterface<Hazard> {};

TEST_P(HazardTest, LeftUnsolvedItEndsTheGameWhereItStands) {
    const RoadRun run = Play(GetParam().leaveOut);
    EXPECT_EQ(run.endStep, -1) << "the road was walked to its end";
    EXPECT_EQ(run.lostAt, GetParam().step);
    EXPECT_EQ(run.lostMode, GetParam().mode);
    EXPECT_EQ(run.lostArmed, GetParam().armed);
}

INSTANTIATE_TEST_SUITE_P(
    Road, HazardTest,
    testing::Values(
        Hazard{"StoneOnTheRoad", [](const PlanAction& a) { return Uses(a, 0); }, 20, MODE_HIT, 1},
        Hazard{"SeedPodTakingRoot", [](const PlanAction& a) { return Uses(a, 13); }, 92, MODE_FATAL14, 0},
        // Without the turnip the snail sleeps on: the walker climbs over it and
        // meets the nest on foot.
        Hazard{"HornetsNestOnFoot", [](const PlanAction& a) { return Uses(a, 2, "placeon"); }, 146, MODE_HIT, 2},
        // The stone thrown at the magpie rolls on and breaks the pot too.
        Hazard{"BadgersPot", [](const PlanAction& a) { return Uses(a, 12) || Uses(a, 0, "place"); }, 225, MODE_HIT, 4},
        Hazard{"OwlsAcorn", [](const PlanAction& a) { return Uses(a, 5, "place"); }, 238, MODE_HIT, 4},
        Hazard{"GapInTheBoardwalk", [](const PlanAction& a) { return Uses(a, 11, "placeon"); }, 252, MODE_FATAL13, 0},
        // The sun sprite drives the swarm off as well as the finished picture.
        Hazard{"CrowsSwarm",
               [](const PlanAction& a) { return (a.kind == "placeon" && a.anchor == "coll" && a.index == 6) || Uses(a, 9); },
               270, MODE_HIT, 0},
        Hazard{"CampFire", [](const PlanAction& a) { return Uses(a, 9); }, 285, MODE_FATAL16, 1}),
    [](const testing::TestParamInfo<Hazard>& i) { return std::string(i.param.name); });

}  // namespace
