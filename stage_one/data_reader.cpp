/*
 * Reads a whole text file into memory, splits it at whitespace and hands the tokens out either as
 * paths or as label and integer pairs. Both readers gather and check everything they need in a
 * temporary vector before they write to the caller's memory. Faults are not returned to the
 * caller: they go to Fail, which ends the program, so a reader that returns has filled its whole
 * output. The range checks are separate steps, to be called on values already read.
 */
#include "stage_one/data_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/crt.h"
#include "platform/error_line.h"

namespace level_data {
namespace {

// A fixed set that does not depend on the locale and takes negative char values, which
// std::isspace does not allow.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The whole file, or the end of the program when it cannot be read or is
// larger than any list or data file.
std::vector<char> ReadFile(const char* path) {
    std::string why;
    std::FILE* file = crt::fopen(path, "r", why);
    if (!file) {
        Fail(path, "cannot be opened: " + why);
    }
    std::vector<char> data;
    char chunk[4096];
    std::size_t got = 0;
    // Read no further than one chunk past the bound: a regular file may
    // still grow while it is read.
    while (data.size() <= kMaxFileBytes && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        data.insert(data.end(), chunk, chunk + got);
    }
    // fread also returns 0 at the plain end of a file, so only ferror tells a failed read apart,
    // and it must be asked before the stream is closed.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        Fail(path, "cannot be read");
    }
    // A file of exactly kMaxFileBytes passes: the loop tries one more read at that size, and only
    // a further byte takes it over the bound.
    if (data.size() > kMaxFileBytes) {
        Fail(path, "is more than " + std::to_string(kMaxFileBytes) + " bytes long, more than a list or data file holds");
    }
    return data;
}

// Whitespace-separated tokens, one after the other.
class Tokens {
public:
    // Keeps a reference, not a copy, so the data must outlive the Tokens object.
    explicit Tokens(const std::vector<char>& data) : data_(data) {}

    // Returns false at the end of the data and leaves token as it was.
    bool Next(std::string& token) {
        while (pos_ < data_.size() && IsBlank(data_[pos_])) {
            ++pos_;
        }
        if (pos_ >= data_.size()) {
            return false;
        }
        std::size_t start = pos_;
        while (pos_ < data_.size() && !IsBlank(data_[pos_])) {
            ++pos_;
        }
        token.assign(data_.data() + start, pos_ - start);
        return true;
    }

private:
    const std::vector<char>& data_;
    std::size_t pos_ = 0;
};

// A whole token as a signed 32-bit decimal integer.
bool ParseInt(const std::string& token, std::int32_t& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
        negative = token[i] == '-';
        ++i;
    }
    if (i == token.size()) {
        return false;
    }
    std::int64_t magnitude = 0;
    for (; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9') {
            return false;
        }
        magnitude = magnitude * 10 + (token[i] - '0');
        // Tested after every digit, so the 64-bit sum cannot overflow however long the token is.
        // The 1 added lets 2147483648 through, which is valid only with a minus sign.
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) {
            return false;
        }
    }
    std::int64_t signedValue = negative ? -magnitude : magnitude;
    // Settles the case left open above: "-2147483648" passes, "2147483648" does not.
    if (signedValue > std::numeric_limits<std::int32_t>::max() ||
        signedValue < std::numeric_limits<std::int32_t>::min()) {
        return false;
    }
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

std::string Quoted(const std::string& token) {
    // A token can be as long as the file, so the error line shows no more than its first 40
    // characters.
    constexpr std::size_t kShown = 40;
    if (token.size() <= kShown) {
        return "\"" + token + "\"";
    }
    return "\"" + token.substr(0, kShown) + "...\"";
}

}  // namespace

// Callers rely on this not returning: ReadFile, for one, goes on to use the file handle right
// after its null check.
void Fail(const char* path, const std::string& what) {
    platform::WriteErrorLine(std::string(path) + ": " + what);
    crt::exit(1);
}

void ReadList(const char* listPath, char (*table)[kPathChars], int count) {
    std::vector<char> data = ReadFile(listPath);
    Tokens tokens(data);
    std::string token;
    // Read every entry before writing one, so that a refused list leaves no
    // table half-filled.
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) {
        if (!tokens.Next(token)) {
            Fail(listPath, "holds " + std::to_string(i) + " paths, " + std::to_string(count) + " needed");
        }
        // Tokens are cut by length and may contain a NUL, which would silently shorten the path
        // once it is used as a C string.
        if (token.find('\0') != std::string::npos) {
            Fail(listPath, "path " + std::to_string(i + 1) + " " + Quoted(token) +
                               " holds a NUL byte, where a path would end");
        }
        if (token.size() > static_cast<std::size_t>(kMaxPathLength)) {
            Fail(listPath, "path " + std::to_string(i + 1) + " is " + std::to_string(token.size()) +
                               " characters long, at most " + std::to_string(kMaxPathLength) + " fit");
        }
        entries.push_back(token);
    }
    for (int i = 0; i < count; ++i) {
        // The extra byte is the terminator. A path of 69 characters, the longest let through,
        // fills its entry of 70 exactly.
        std::memcpy(table[i], entries[i].c_str(), entries[i].size() + 1);
    }
}

// Tokens pair up by position alone, so a label must be a single word: in "start x 10" the label is
// "start" and its value "x" is refused. count must not be negative, as it sizes the vector.
void ReadPairs(const char* path, std::int32_t* values, int count) {
    std::vector<char> data = ReadFile(path);
    Tokens tokens(data);
    std::string label;
    std::string number;
    std::vector<std::int32_t> read(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (!tokens.Next(label)) {
            Fail(path, "holds " + std::to_string(i) + " label and value pairs, " + std::to_string(count) +
                           " needed");
        }
        if (!tokens.Next(number)) {
            Fail(path, "label " + Quoted(label) + " has no value (" + std::to_string(i) + " of " +
                           std::to_string(count) + " pairs complete)");
        }
        if (!ParseInt(number, read[static_cast<std::size_t>(i)])) {
            Fail(path, "value " + std::to_string(i + 1) + " (" + Quoted(label) + ") is " + Quoted(number) +
                           ", not an integer that fits 32 bits");
        }
    }
    std::memcpy(values, read.data(), read.size() * sizeof(std::int32_t));
}

void CheckObjectValues(const char* path, const std::int32_t* values, int count) {
    for (int i = 0; i < count; ++i) {
        // Both limits are allowed. ParseInt accepts the full 32-bit range, so this narrower bound
        // holds only for values passed through here.
        if (values[i] < -kMaxObjectValue || values[i] > kMaxObjectValue) {
            Fail(path, "value " + std::to_string(i + 1) + " is " + std::to_string(values[i]) + ", outside " +
                           std::to_string(-kMaxObjectValue) + ".." + std::to_string(kMaxObjectValue));
        }
    }
}

void CheckFrameCount(const char* path, std::int32_t frames, int minFrames, int maxFrames, const char* why) {
    if (frames >= minFrames && frames <= maxFrames) {
        return;
    }
    std::string what = "frame count " + std::to_string(frames) + " is outside " + std::to_string(minFrames) +
                       ".." + std::to_string(maxFrames);
    // why may be null or empty; the message then gives just the count and its range.
    if (why && *why) {
        what += std::string(" (") + why + ")";
    }
    Fail(path, what);
}

}  // namespace level_data
