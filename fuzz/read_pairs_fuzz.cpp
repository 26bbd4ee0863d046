// level_data::ReadPairs with the frame checks the loaders make, on arbitrary
// bytes: the first byte picks the kind of record, the second its number, the
// rest is the object data file. Either every value is read and lies within
// the bounds (the record's frame count, every value's magnitude), or the
// program is ended with its one line.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/device.h"
#include "platform/fake/fake_device.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/data_reader.h"
#include "stage_one/frame_limits.h"

namespace {

// The records the loaders read, with their pair counts and where their frame
// count is (-1: none is checked).
struct Kind {
    int records;
    int pairs;
    int framesAt;
    const level_data::FrameLimit* limits;
    std::size_t limitCount;
};

template <std::size_t N>
constexpr Kind Checked(int records, int pairs, const level_data::FrameLimit (&limits)[N]) {
    return Kind{records, pairs, 4, limits, N};
}

constexpr level_data::FrameLimit kTearing[] = {{-1, 1, level_data::kMaxFrames, "the torn piece is its last frame"}};

const Kind kKinds[] = {
    Checked(kCharCount, 5, level_data::kCharFrameLimits),
    Kind{1, 4, -1, nullptr, 0},           // the head
    Kind{kBackCount, 6, -1, nullptr, 0},  // background objects
    Checked(kCollCount, 6, level_data::kCollFrameLimits),
    Kind{kBagObjects, 5, -1, nullptr, 0},  // bag objects
    Checked(kBagObjects, 5, kTearing),     // tearing strips: one bound for all
};

level_data::FrameLimit LimitOf(const Kind& kind, int record) {
    for (std::size_t i = 0; i < kind.limitCount; ++i) {
        if (kind.limits[i].index == record || kind.limits[i].index == -1) {
            return kind.limits[i];
        }
    }
    return level_data::FrameLimit{record, 1, level_data::kMaxFrames, ""};
}

constexpr std::int32_t kUnwritten = 0x7eadbeef;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fake::FakeDevice device;
    static fuzzing::MemoryFile file;
    platform::SetDevice(&device);
    if (size < 2) {
        return 0;
    }
    const Kind& kind = kKinds[data[0] % (sizeof kKinds / sizeof kKinds[0])];
    const int record = data[1] % kind.records;
    file.Write(data + 2, size - 2);
    const char* path = file.path().c_str();

    std::int32_t values[7];
    for (std::int32_t& v : values) {
        v = kUnwritten;
    }
    const level_data::FrameLimit limit = LimitOf(kind, record);
    const fuzzing::Outcome outcome = fuzzing::Run([&] {
        level_data::ReadPairs(path, values, kind.pairs);
        if (kind.framesAt >= 0) {
            level_data::CheckFrameCount(path, values[kind.framesAt], limit.minFrames, limit.maxFrames, limit.why);
        }
        level_data::CheckObjectValues(path, values, kind.pairs);
    });
    if (values[kind.pairs] != kUnwritten) {
        std::abort();  // written past the pairs asked for
    }
    if (outcome.refused) {
        fuzzing::ExpectOneLineRefusal(outcome, file.path());
        // Refused by the reader (nothing written), or for a value out of bounds.
        bool untouched = true;
        for (int i = 0; i < kind.pairs; ++i) {
            untouched = untouched && values[i] == kUnwritten;
        }
        bool outOfBounds = kind.framesAt >= 0 && (values[kind.framesAt] < limit.minFrames ||
                                                  values[kind.framesAt] > limit.maxFrames);
        for (int i = 0; i < kind.pairs; ++i) {
            outOfBounds = outOfBounds || values[i] < -level_data::kMaxObjectValue || values[i] > level_data::kMaxObjectValue;
        }
        if (!untouched && !outOfBounds) {
            std::abort();
        }
        return 0;
    }
    if (!outcome.err.empty()) {
        std::abort();  // a file taken with a complaint
    }
    if (kind.framesAt >= 0 && (values[kind.framesAt] < limit.minFrames || values[kind.framesAt] > limit.maxFrames)) {
        std::abort();  // a frame count the rules cannot live with
    }
    for (int i = 0; i < kind.pairs; ++i) {
        if (values[i] < -level_data::kMaxObjectValue || values[i] > level_data::kMaxObjectValue) {
            std::abort();  // a value the layout's arithmetic cannot hold
        }
    }
    return 0;
}
