// The one reader of the level's and the bag's plain-text files: the data
// lists (whitespace-separated paths) and the object data files (label and
// integer pairs). Whatever does not hold what the game needs ends the program
// with one line on stderr naming the file and the fault, and exit code 1, so
// that no record is ever used half-read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace level_data {

// Longest path a table entry holds, and the entry: the path and its
// terminator. Every path table of the stage and the bag has entries of
// kPathChars.
constexpr int kMaxPathLength = 69;
constexpr int kPathChars = kMaxPathLength + 1;
// More frames than any strip of the game could hold.
constexpr int kMaxFrames = 256;
// Longest list or data file read. The level's longest, a list of 95 paths,
// is a few kilobytes; a file past this is no list (a link to a log, a
// picture named in place of a list) and is refused, not held in memory.
constexpr std::size_t kMaxFileBytes = 1024 * 1024;

// Reads the first count path tokens of the list into table. Tokens after
// the count are ignored.
void ReadList(const char* listPath, char (*table)[kPathChars], int count);

// Reads the first count label/integer pairs of the file into values; the
// labels are skipped whatever their length, pairs after the count ignored.
void ReadPairs(const char* path, std::int32_t* values, int count);

// Largest magnitude of a value in an object data file. Positions, sizes and
// steps are added up and multiplied by frame numbers (at most kMaxFrames);
// within this bound none of that can overflow. The level's own values stay
// below 10000.
constexpr std::int32_t kMaxObjectValue = 1000000;

// Ends the program for a value of an object data file beyond
// -kMaxObjectValue..kMaxObjectValue (after its frame count is checked, whose
// line says more).
void CheckObjectValues(const char* path, const std::int32_t* values, int count);

// Ends the program unless minFrames <= frames <= maxFrames. why says what
// needs the bound ("the head has five frames").
void CheckFrameCount(const char* path, std::int32_t frames, int minFrames, int maxFrames, const char* why);

// The end of the program for bad data: "QuillMoss: <path>: <what>" on stderr,
// then exit code 1.
[[noreturn]] void Fail(const char* path, const std::string& what);

}  // namespace level_data
