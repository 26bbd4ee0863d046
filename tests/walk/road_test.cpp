// The end of the road on the generated Data folder: the cottage coming on
// screen starts the smoke fade, the fade hands over to the ending, and the
// ending returns to the title's menu.
#include <gtest/gtest.h>

#include "app/stage_manager.h"
#include "screens/CEnding.h"
#include "screens/CStage_Title.h"
#include "support/sound_plays.h"
#include "support/stage_fixture.h"

namespace walktest {
namespace {

class RoadTest : public testing_support::StageTest {
protected:
    CStage* current() const { return CStageManager::GetInstance()->currentStage; }
};

TEST_F(RoadTest, FromTheCottageTheFadeAndTheEndingLeadBackToTheTitlesMenu) {
    UseGeneratedData();
    testing::internal::CaptureStdout();
    CStage_One* s = StartGame();
    testing::internal::GetCapturedStdout();
    ASSERT_NE(s, nullptr);
    BackObj& cottage = s->backObj[66];
    cottage.x = 829 - cottage.drawW;
    cottage.state = BACK_ONSCREEN;
    Frame();
    ASSERT_EQ(s->endingStarted, 1);

    int fadeFrames = 0;
    while (dynamic_cast<CStage_One*>(current()) && fadeFrames < 20) {
        Frame(201);
        ++fadeFrames;
    }
    EXPECT_EQ(fadeFrames, 9) << "eight fade steps and the switch";
    ASSERT_NE(dynamic_cast<CEnding*>(current()), nullptr);
    int endingFrames = 0;
    while (dynamic_cast<CEnding*>(current()) && endingFrames < 100) {
        Frame(201);
        ++endingFrames;
    }
    EXPECT_EQ(endingFrames, 67);
    ASSERT_NE(dynamic_cast<CStage_Title*>(current()), nullptr);
    EXPECT_EQ(ui()->titleMode, TITLE_MENU);
    EXPECT_EQ(ui()->titlePhase, 1) << "the menu";
    EXPECT_EQ(testing_support::PlaysOf(audio_, ui()->pageSound), 9 + 34);
}

}  // namespace
}  // namespace walktest
