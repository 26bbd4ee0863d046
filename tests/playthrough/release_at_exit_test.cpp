// What a whole game takes it gives back: after each scripted playthrough and
// the program's exit, no texture, sound object, voice or frame array is left.
// The sanitizer build runs these with its leak check at exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dsound.h"
#include "stage_one/frame_arrays.h"
#include "support/script_fixture.h"

namespace {

class ReleaseAtExitTest : public testing_support::ScriptTest, public testing::WithParamInterface<const char*> {};

TEST_P(ReleaseAtExitTest, EveryTextureSoundAndFrameArrayIsGivenBack) {
    int mostFrameArrays = 0;
    const testing_support::ScriptRun run =
        Play(std::string(QM_SCRIPTS_DIR) + "/" + GetParam(),
             [&](const testing_support::ScriptAction&) { mostFrameArrays = std::max(mostFrameArrays, frame_arrays::Live()); });
    ASSERT_EQ(run.failures, std::vector<std::string>{});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_GT(mostFrameArrays, 0) << "the game was played";
    RunExit();
    EXPECT_EQ(device_->liveTextures(), 0);
    EXPECT_EQ(platform::LiveSoundObjects(), 0);
    EXPECT_EQ(audio_.liveVoices(), 0);
    EXPECT_EQ(frame_arrays::Live(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ReleaseAtExitTest, testing::Values("new_game.play", "solve.play"),
                         [](const testing::TestParamInfo<const char*>& i) {
                             std::string name = i.param;
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
