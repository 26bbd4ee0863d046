// The solved road played on a Data folder that has lost a picture and a
// sound, as a player whose copy of the game is damaged would meet it: the
// walk's picture is drawn as nothing, the tearing is silent, and the game
// goes on to the ending and back to the title's menu without a message box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "book/CCommonUI.h"
#include "support/script_fixture.h"

namespace {

namespace fs = std::filesystem;

class MissingFilesTest : public testing_support::ScriptTest {
protected:
    // A copy of the generated Data folder in place of the link to it.
    void CopyData() {
        fs::remove(dir_ / "Data");
        fs::copy(QM_DATA_DIR, dir_ / "Data", fs::copy_options::recursive);
    }
};

TEST_F(MissingFilesTest, TheSolvedRoadPlaysOnWithoutTheWalksPictureAndTheTearSound) {
    CopyData();
    const std::string walk = "Data/image/One/char_00_walk.png";
    ASSERT_TRUE(fs::remove(dir_ / walk));
    ASSERT_TRUE(fs::remove(dir_ / "Data/Sound/tear.ogg"));

    std::vector<std::string> stages;
    int walkDraws = 0;
    int framesWithDraws = 0;
    bool tearMute = true;
    std::size_t messageBoxes = 0;
    const testing_support::ScriptRun run =
        Play(std::string(QM_SCRIPTS_DIR) + "/solve.play", [&](const testing_support::ScriptAction&) {
            const std::string now = testing_support::Probe("stage");
            if (stages.empty() || stages.back() != now) {
                stages.push_back(now);
            }
            for (const fake::DrawCall& d : device_->draws()) {
                walkDraws += d.path == walk;
            }
            framesWithDraws += !device_->draws().empty();
            tearMute = tearMute && CCommonUI::GetInstance()->tearSound.buffer == nullptr;
            messageBoxes += device_->messageBoxes().size();
            device_->ClearRecords();
        });
    EXPECT_EQ(run.failures, std::vector<std::string>{});
    EXPECT_EQ(stages, (std::vector<std::string>{"title", "one", "ending", "title"}));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(walkDraws, 0);
    EXPECT_GT(framesWithDraws, 0);
    EXPECT_TRUE(tearMute);
    EXPECT_EQ(messageBoxes + device_->messageBoxes().size(), 0u);
}

}  // namespace
