// A new game on the generated Data folder, walked as a player's hands walk
// it: along a plan of the road (tests/playthrough/plans), or a step at a time.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/dinput.h"
#include "support/road_player.h"
#include "support/stage_fixture.h"

namespace level_art {

class RoadTest : public testing_support::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        UseGeneratedData();
        testing::internal::CaptureStdout();
        StartGame();
        testing::internal::GetCapturedStdout();
    }

    // The plan's road up to maxSteps, without what leaveOut picks.
    testing_support::RoadRun Walk(
        const std::string& plan, int maxSteps = 800,
        const std::function<bool(const testing_support::PlanAction&)>& leaveOut = {}) {
        std::vector<testing_support::PlanAction> actions =
            testing_support::LoadPlan(std::string(QM_PLANS_DIR) + "/" + plan + ".plan");
        actions.erase(std::remove_if(actions.begin(), actions.end(),
                                     [&](const testing_support::PlanAction& a) {
                                         return a.step >= maxSteps || (leaveOut && leaveOut(a));
                                     }),
                      actions.end());
        testing_support::RoadPlayer player(*device_, [this](unsigned ms) { FrameWatched(ms); });
        return player.Play(actions, maxSteps);
    }

    // One step by hand, DIK_D forward or DIK_A back, the key held as a hand
    // holds it.
    void Step(int key) {
        device_->SetKey(key, true);
        for (int t = 0; t < 150; t += 10) {
            FrameWatched(10);
        }
        device_->SetKey(key, false);
        for (int t = 0; t < 100; t += 10) {
            FrameWatched(10);
        }
    }

    // Looks at the game after every frame of the walks above.
    virtual void AfterFrame() {}

private:
    void FrameWatched(unsigned ms) {
        Frame(ms);
        AfterFrame();
    }
};

}  // namespace level_art
