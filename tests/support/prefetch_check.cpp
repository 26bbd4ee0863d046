#include "support/prefetch_check.h"

#include <gtest/gtest.h>

namespace testing_support {

void ExpectLoadedAsPrefetched(const fake::FakeDevice& device, const std::vector<SlotFile>& pictures,
                              const std::set<std::string>& missing) {
    std::vector<std::string> paths;
    std::vector<std::string> expected = {"PrefetchTextures"};
    for (const SlotFile& picture : pictures) {
        paths.push_back(picture.path);
        expected.push_back("LoadTexture " + picture.path);
    }
    expected.push_back("EndPrefetch");
    ASSERT_EQ(device.prefetches().size(), 1u);
    EXPECT_EQ(device.prefetches()[0], paths);
    std::vector<std::string> calls;
    for (const std::string& call : device.calls()) {
        const std::string word = call.substr(0, call.find(' '));
        if (word == "PrefetchTextures" || word == "LoadTexture" || word == "EndPrefetch") {
            calls.push_back(call);
        }
    }
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(device.loadsNotPrefetched().empty());
    EXPECT_EQ(device.openPrefetches(), 0);
    for (const SlotFile& picture : pictures) {
        IDirect3DTexture9* texture = *picture.slot;
        if (missing.count(picture.path)) {
            EXPECT_EQ(texture, nullptr) << picture.path;
        } else {
            ASSERT_NE(texture, nullptr) << picture.path;
            EXPECT_EQ(device.texturePath(texture->id()), picture.path);
        }
    }
}

}  // namespace testing_support
