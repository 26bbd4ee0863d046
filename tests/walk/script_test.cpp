// The walking script played into the whole program (start-up, every frame,
// shut-down) on the fake device and the generated Data folder; the same
// script runs in the real program under Xvfb (tests/e2e_walk).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/script_fixture.h"

namespace walktest {
namespace {

using testing_support::ScriptAction;

class WalkScriptTest : public testing_support::ScriptTest {
protected:
    // Plays a walking script; each screenshot as "name:step:gameover".
    std::vector<std::string> StepsAtShots(const std::string& script) {
        std::vector<std::string> shots;
        testing_support::ScriptRun run =
            Play(std::string(QM_WALK_SCRIPTS_DIR) + "/" + script, [&](const ScriptAction& a) {
                if (a.kind == ScriptAction::Shot) {
                    shots.push_back(a.name + ":" + testing_support::Probe("step") + ":" +
                                    testing_support::Probe("gameover"));
                }
            });
        EXPECT_EQ(run.failures, std::vector<std::string>{});
        return shots;
    }
};

// The world step at each screenshot: ten steps by hand forward, ten back to
// where walking by hand began, and the title's menu after the main button.
TEST_F(WalkScriptTest, TenForwardAndTenBackByHandThenTheMainButton) {
    std::map<std::string, std::string> steps;
    testing_support::ScriptRun run =
        Play(std::string(QM_WALK_SCRIPTS_DIR) + "/walk.play", [&](const ScriptAction& a) {
            if (a.kind == ScriptAction::Shot) {
                const std::string stage = testing_support::Probe("stage");
                steps[a.name] = stage == "one" ? testing_support::Probe("step") : stage;
            }
        });
    EXPECT_EQ(run.failures, std::vector<std::string>{});
    EXPECT_EQ(run.exitCode, 0);
    // 1100 ms of 10 ms frames: a step at 210, 420, 630, 840 and 1050 ms.
    const int byHand = std::stoi(steps["by_hand"]);
    EXPECT_EQ(byHand, 5);
    EXPECT_EQ(steps["first_scene"], steps["by_hand"]) << "W opens and closes the panel, it takes no step";
    EXPECT_EQ(std::stoi(steps["ten_forward"]), byHand + 10);
    EXPECT_EQ(std::stoi(steps["ten_back"]), byHand);
    EXPECT_EQ(steps["esc_menu"], steps["ten_back"]);
    EXPECT_EQ(steps["menu"], "title");
    EXPECT_EQ(steps["menu_again"], "title");
    RunExit();
    EXPECT_EQ(device_->liveTextures(), 0);
}

// The far walk of the real program's world test: the stone torn, eighty
// steps on with the goat's leap and the seed pod's landing, and back; the
// script's own expect lines hold the steps and that no hazard bit.
TEST_F(WalkScriptTest, FarAlongTheRoadAndBackWithoutAGameOver) {
    EXPECT_EQ(StepsAtShots("walk_far.play"), (std::vector<std::string>{"there_2:2:0", "there_28:28:0", "there_55:55:0",
                                               "there_82:82:0", "back_55:55:0", "back_28:28:0", "back_2:2:0"}));
}

// The stone left on the road: the walker trips on it at the step the road
// puts it, walking on stops there, and the steps back undo the fall.
TEST_F(WalkScriptTest, TheStoneTripsTheWalkerAndStepsBackUndoIt) {
    EXPECT_EQ(StepsAtShots("stone.play"), (std::vector<std::string>{"before:12:0", "lost:20:1", "after:12:0"}));
}

}  // namespace
}  // namespace walktest
