/*
 * Checks a loading routine against the fake device's records. BatchOf finds the one batch whose
 * paths equal the expected list, and ExpectLoadedAsPrefetched then walks the call log to compare
 * the loads with that batch and their place between its start and end. PathsOf supplies the path
 * list for the comparison.
 */
#include "support/prefetch_check.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testing_support {

fake::PrefetchBatch BatchOf(const fake::FakeDevice& device, const std::vector<std::string>& paths) {
    int found = 0;
    fake::PrefetchBatch out;
    for (const fake::PrefetchBatch& batch : device.prefetches()) {
        // The vectors are compared whole, so the same files in another order do not match.
        if (batch.paths == paths) {
            out = batch;
            ++found;
        }
    }
    // Two identical batches fail as well as none; the last match is then returned.
    EXPECT_EQ(found, 1) << "batches naming the " << paths.size() << " files";
    return out;
}

std::vector<std::string> PathsOf(const std::vector<SlotFile>& pictures) {
    std::vector<std::string> paths;
    for (const SlotFile& picture : pictures) {
        paths.push_back(picture.path);
    }
    return paths;
}

void ExpectLoadedAsPrefetched(const fake::FakeDevice& device, const fake::PrefetchBatch& batch,
                              const std::vector<SlotFile>& pictures, const std::set<std::string>& missing) {
    const std::vector<std::string> paths = PathsOf(pictures);
    EXPECT_EQ(batch.paths, paths);
    std::vector<std::string> loads;
    int firstLoad = -1, lastLoad = -1, begun = -1, ended = -1;
    const std::vector<std::string>& calls = device.calls();
    for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
        const std::string& call = calls[static_cast<std::size_t>(i)];
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (call.rfind("LoadTexture ", 0) == 0) {
            loads.push_back(call.substr(std::string("LoadTexture ").size()));
            firstLoad = firstLoad < 0 ? i : firstLoad;
            lastLoad = i;
        } else if (call == "PrefetchTextures " + std::to_string(batch.id)) {
            begun = i;
        } else if (call == "EndPrefetch " + std::to_string(batch.id)) {
            ended = i;
        }
    }
    EXPECT_EQ(loads, paths) << "loaded in the order decoded";
    // A start that was not recorded leaves begun at -1, which still passes if there was a load: -1
    // is less than any index.
    EXPECT_LT(begun, firstLoad) << "begun before the first load (or before these records)";
    EXPECT_GT(ended, lastLoad) << "ended after the last load";
    EXPECT_TRUE(device.loadsNotPrefetched().empty());
    for (const SlotFile& picture : pictures) {
        IDirect3DTexture9* texture = *picture.slot;
        // A missing file must still appear among the loads above; only its slot stays null.
        if (missing.count(picture.path)) {
            EXPECT_EQ(texture, nullptr) << picture.path;
        } else {
            // Stops here on a null texture, since the next line dereferences it.
            ASSERT_NE(texture, nullptr) << picture.path;
            EXPECT_EQ(device.texturePath(texture->id()), picture.path);
        }
    }
}

}  // namespace testing_support
