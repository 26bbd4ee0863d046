// The fake device's records can be turned off for frames whose cost is
// measured: nothing of a frame is kept, the frames are still counted, and
// turned on again it records as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_device.h"

namespace {

void OneFrame(fake::FakeDevice& device) {
    const platform::Point2 corners[4] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    device.Clear(0);
    device.BeginScene();
    device.BeginBatch();
    device.DrawQuad(0, platform::IntRect{0, 0, 8, 8}, corners, 255);
    device.DrawText("page", platform::IntRect{0, 0, 100, 20}, 0xFFFFFFFFu);
    device.EndBatch();
    device.EndScene();
    device.Present();
}

TEST(FakeDeviceRecording, OffKeepsNothingOfAFrameButCountsIt) {
    fake::FakeDevice device;
    int hooked = 0;
    device.OnPresent([&hooked](int) { ++hooked; });
    OneFrame(device);
    const std::vector<std::string> oneFrame = device.calls();
    ASSERT_EQ(oneFrame.size(), 8u);

    device.SetRecording(false);
    OneFrame(device);
    EXPECT_EQ(device.calls(), oneFrame);
    EXPECT_EQ(device.draws().size(), 1u);
    EXPECT_EQ(device.texts().size(), 1u);
    EXPECT_EQ(device.presents(), 2);
    EXPECT_EQ(hooked, 2);

    device.SetRecording(true);
    device.ClearRecords();
    OneFrame(device);
    EXPECT_EQ(device.calls(), oneFrame);
    EXPECT_EQ(device.LastFrameDraws().size(), 1u);
}

}  // namespace
