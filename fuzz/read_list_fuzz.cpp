// level_data::ReadList on arbitrary bytes: the first byte asks for 1 to 128
// paths, the rest is the list. Either every entry is a whole path that fits
// its table entry (no blanks, terminated inside it), or the program is ended with its one line and the table
// is left as it was.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "platform/device.h"
#include "platform/fake/fake_device.h"
#include "stage_one/data_reader.h"

namespace {

constexpr int kMostPaths = 128;
constexpr char kUnwritten = '\x7f';

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fake::FakeDevice device;
    static fuzzing::MemoryFile file;
    platform::SetDevice(&device);
    if (size < 1) {
        return 0;
    }
    const int count = 1 + data[0] % kMostPaths;
    file.Write(data + 1, size - 1);

    static char table[kMostPaths + 1][level_data::kMaxPathLength + 1];
    std::memset(table, kUnwritten, sizeof table);
    const fuzzing::Outcome outcome = fuzzing::Run([&] { level_data::ReadList(file.path().c_str(), table, count); });
    if (outcome.refused) {
        fuzzing::ExpectOneLineRefusal(outcome, file.path());
        for (int i = 0; i <= kMostPaths; ++i) {
            for (char c : table[i]) {
                if (c != kUnwritten) {
                    std::abort();  // a refused list wrote into the table
                }
            }
        }
        return 0;
    }
    if (!outcome.err.empty()) {
        std::abort();  // a list taken with a complaint
    }
    for (int i = 0; i < count; ++i) {
        // Terminated inside its entry (a byte 0 inside a token ends the path
        // early, as any C string would).
        const std::size_t length = strnlen(table[i], sizeof table[i]);
        if (length > static_cast<std::size_t>(level_data::kMaxPathLength)) {
            std::abort();
        }
        for (std::size_t k = 0; k < length; ++k) {
            if (IsBlank(table[i][k])) {
                std::abort();
            }
        }
    }
    for (char c : table[count]) {
        if (c != kUnwritten) {
            std::abort();  // written past the entries asked for
        }
    }
    return 0;
}
