// The plans of the road played into a game on the generated Data folder:
// every action can be done where the plan says, the road ends where it
// should, and the scripts played from the title (by the fake device and by
// the real program under Xvfb) are exactly what the plans make of it.
// QM_UPDATE_SCRIPTS=1 writes the scripts anew from the plans.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/road_player.h"
#include "support/stage_fixture.h"

namespace {

using testing_support::LoadPlan;
using testing_support::RoadPlayer;
using testing_support::RoadRun;

struct PlanCase {
    const char* name;
};

class PlanTest : public testing_support::StageTest, public testing::WithParamInterface<PlanCase> {
protected:
    RoadRun Play() {
        UseGeneratedData();
        testing::internal::CaptureStdout();
        StartGame();
        testing::internal::GetCapturedStdout();
        RoadPlayer player(*device_, [this](unsigned ms) { Frame(ms); });
        return player.Play(LoadPlan(std::string(QM_PLANS_DIR) + "/" + GetParam().name + ".plan"));
    }
};

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_P(PlanTest, ReachesTheCottageAndItsScriptIsWhatThePlanMakes) {
    const RoadRun run = Play();
    EXPECT_EQ(run.problems, std::vector<std::string>{});
    EXPECT_EQ(run.lostAt, -1) << "lost in mode " << run.lostMode;
    EXPECT_GT(run.endStep, 250) << "the cottage comes after a good walk";
    const std::string path = std::string(QM_SCRIPTS_DIR) + "/" + GetParam().name + ".play";
    if (std::getenv("QM_UPDATE_SCRIPTS")) {
        std::ofstream(path) << run.script;
    }
    EXPECT_EQ(Read(path), run.script) << "the plan changed, or the level: QM_UPDATE_SCRIPTS=1 writes " << path;
}

INSTANTIATE_TEST_SUITE_P(Plans, PlanTest, testing::Values(PlanCase{"solve"}, PlanCase{"retry"}),
                         [](const testing::TestParamInfo<PlanCase>& i) { return std::string(i.param.name); });

}  // namespace
