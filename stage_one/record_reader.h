// How a level or bag record is read from its object data file: the file's
// values, in order, go to the fields of the record's list. A record with a
// strip has its frame count among them, checked against its limit before
// any value is checked or stored, so that no record is ever kept half-read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "stage_one/data_reader.h"
#include "stage_one/frame_limits.h"

namespace level_data {

template <const auto& Fields>
constexpr std::size_t kFieldCount = std::extent_v<std::remove_reference_t<decltype(Fields)>>;

template <const auto& Fields, typename Record, typename Check>
void ReadChecked(const char* path, Record& record, Check checkFirst) {
    constexpr std::size_t K = kFieldCount<Fields>;
    std::int32_t values[K];
    ReadPairs(path, values, static_cast<int>(K));
    checkFirst(values);
    CheckObjectValues(path, values, static_cast<int>(K));
    for (std::size_t k = 0; k < K; ++k) {
        record.*Fields[k] = values[k];
    }
}

// A record without a strip. Fields: its list, in file order.
template <const auto& Fields, typename Record>
void ReadRecord(const char* path, Record& record) {
    ReadChecked<Fields>(path, record, [](const std::int32_t*) {});
}

// Where a list names the record's frame count.
template <const auto& Fields, typename Record>
constexpr std::size_t FrameCountAt() {
    std::size_t at = 0;
    while (at < kFieldCount<Fields> && Fields[at] != &Record::frameCount) {
        ++at;
    }
    return at;
}

// A record with a strip of Record::frameCount frames.
template <const auto& Fields, typename Record>
void ReadStrip(const char* path, Record& record, const FrameLimit& limit) {
    constexpr std::size_t at = FrameCountAt<Fields, Record>();
    static_assert(at < kFieldCount<Fields>, "a strip's data file gives its frame count");
    ReadChecked<Fields>(path, record, [&](const std::int32_t* values) {
        CheckFrameCount(path, values[at], limit.minFrames, limit.maxFrames, limit.why);
    });
}

}  // namespace level_data
