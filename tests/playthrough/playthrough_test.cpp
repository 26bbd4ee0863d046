// Whole games from the scripts a player's hands would play, into the program
// itself (start-up, every frame, shut-down) on the fake device.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "platform/dsound.h"
#include "platform/fake/fake_audio.h"
#include "support/game_fixture.h"
#include "support/script.h"

namespace {

using testing_support::LoadScript;
using testing_support::PlayScript;
using testing_support::ScriptAction;
using testing_support::ScriptRun;

class PlaythroughTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform::SetAudioDevice(&audio_);
        oldDir_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "qm_play_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::current_path(dir_);
        std::filesystem::create_directory_symlink(QM_DATA_DIR, dir_ / "Data");
    }
    void TearDown() override {
        GameTest::TearDown();
        platform::SetAudioDevice(nullptr);
        std::filesystem::current_path(oldDir_);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    ScriptRun Play(const std::string& name, const std::function<void(const ScriptAction&)>& onAction = {}) {
        testing::internal::CaptureStdout();
        ScriptRun run = PlayScript(*device_, LoadScript(std::string(QM_SCRIPTS_DIR) + "/" + name), onAction);
        testing::internal::GetCapturedStdout();
        return run;
    }

    fake::FakeAudio audio_;
    std::filesystem::path oldDir_;
    std::filesystem::path dir_;
};

TEST_F(PlaythroughTest, ANewGameFromTheMenu) {
    std::vector<std::string> shots;
    ScriptRun run = Play("new_game.play", [&](const ScriptAction& a) {
        if (a.kind == ScriptAction::Shot) {
            shots.push_back(a.name + ":" + testing_support::Probe("stage"));
        }
    });
    EXPECT_EQ(run.failures, std::vector<std::string>{});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(shots, (std::vector<std::string>{"menu:title", "first_screen:one"}));
    RunExit();
    EXPECT_EQ(device_->liveTextures(), 0);
}

// The whole road played from the title's Start to the ending and back to
// the title's menu, as the player's hands would play it.
TEST_F(PlaythroughTest, TheSolvedRoadFromTheTitleToTheEndingAndBackToTheMenu) {
    std::vector<std::string> stages;
    ScriptRun run = Play("solve.play", [&](const ScriptAction&) {
        const std::string now = testing_support::Probe("stage");
        if (stages.empty() || stages.back() != now) {
            stages.push_back(now);
        }
    });
    EXPECT_EQ(run.failures, std::vector<std::string>{});
    EXPECT_EQ(stages, (std::vector<std::string>{"title", "one", "ending", "title"}));
    EXPECT_EQ(testing_support::Probe("menu"), "1.1");
    EXPECT_EQ(run.exitCode, 0);
    RunExit();
    EXPECT_EQ(device_->liveTextures(), 0);
}

}  // namespace
