// The frames the walk step reaches whatever the data says: a level whose
// strips are too short for them is refused before it can be drawn past
// their ends.
#include <gtest/gtest.h>

#include "platform/fake/fake_device.h"
#include "support/stage_fixture.h"

namespace {

class FrameBounds : public testing_support::StageTest {};

TEST_F(FrameBounds, Coll10NeedsAFrameForEachKeyOfItsPath) {
    testing_support::LevelFiles files;
    files.SetValue(testing_support::LevelFiles::CollData(10), 5, 7);
    UseLevelFiles(files);
    testing::internal::CaptureStderr();
    try {
        StartGame();
        ADD_FAILURE() << "a seven-frame collision object 10 was accepted";
    } catch (const fake::ExitRequested& exit) {
        EXPECT_EQ(exit.code, 1);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("coll10.txt"), std::string::npos) << err;
    EXPECT_NE(err.find("eight keys"), std::string::npos) << err;
}

}  // namespace
