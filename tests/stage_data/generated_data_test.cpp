// The generated Data folder as the stage and the bag read it.
#include <gtest/gtest.h>

#include "support/stage_fixture.h"

namespace {

using testing_support::StageTest;

// Starts one new game on the generated data and checks that the texture slots of the stage and the
// bag were filled, with the entry's path in the failure message.
class GeneratedDataTest : public StageTest {};

TEST_F(GeneratedDataTest, ANewGameLoadsEveryPictureTheListsName) {
    UseGeneratedData();
    testing::internal::CaptureStdout();
    CStage_One* game = StartGame();
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(game, nullptr);
    // The stage prints each path on a line of its own, so the newline in the search keeps a path
    // from matching as the start of a longer one.
    for (int i = 0; i < kCharCount; ++i) {
        EXPECT_NE(out.find(std::string(game->charTexPath[i]) + "\n"), std::string::npos) << i;
        EXPECT_NE(game->charTex[i], nullptr) << game->charTexPath[i];
    }
    for (int i = 0; i < kBackCount; ++i) {
        EXPECT_NE(game->backTex[i], nullptr) << game->backTexPath[i];
    }
    for (int i = 0; i < kCollCount; ++i) {
        EXPECT_NE(game->collTex[i], nullptr) << game->collTexPath[i];
    }
    for (int i = 0; i < kBagObjects; ++i) {
        EXPECT_NE(bag()->objTex[i], nullptr) << bag()->objTexPath[i];
        EXPECT_NE(bag()->tearTex[i], nullptr) << bag()->tearTexPath[i];
    }
}

}  // namespace
