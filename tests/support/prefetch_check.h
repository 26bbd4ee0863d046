// The check every Init that loads pictures shares: the pictures it loaded,
// in that order, are exactly the files of one prefetch batch, begun before
// the first load and ended after the last; and each slot ends as the plain
// loads would leave it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/d3d9.h"
#include "platform/fake/fake_device.h"

namespace testing_support {

// One picture of an Init, in its order: the slot and the file as the fake
// device names it.
struct SlotFile {
    IDirect3DTexture9* const* slot;
    std::string path;
};

// The batch of the device's records that names exactly these files, in
// order (a failure, and an empty batch, when there is none).
fake::PrefetchBatch BatchOf(const fake::FakeDevice& device, const std::vector<std::string>& paths);
std::vector<std::string> PathsOf(const std::vector<SlotFile>& pictures);

// The device's LoadTexture records cover the Init alone; missing are the
// files it could not load (their slots stay empty).
void ExpectLoadedAsPrefetched(const fake::FakeDevice& device, const fake::PrefetchBatch& batch,
                              const std::vector<SlotFile>& pictures, const std::set<std::string>& missing);

}  // namespace testing_support
