// The check every Init that loads pictures shares: it decoded ahead, in one
// batch begun before its first load and ended after its last, exactly the
// files it then loaded in that order; and each slot ends as the plain loads
// would leave it.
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

// device's records cover the Init alone; missing are the files it could
// not load (their slots stay empty).
void ExpectLoadedAsPrefetched(const fake::FakeDevice& device, const std::vector<SlotFile>& pictures,
                              const std::set<std::string>& missing);

}  // namespace testing_support
