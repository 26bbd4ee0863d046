// The checked reader of the data lists and object data files: what it takes,
// and the one line and exit code 1 for everything it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/fake/fake_device.h"
#include "platform/paths.h"
#include "stage_one/data_reader.h"
#include "support/not_a_file.h"
#include "support/stage_fixture.h"

namespace {

using testing_support::LevelFiles;
using testing_support::NotAFile;
using testing_support::Pairs;
using testing_support::StageTest;

// Writes small texts to disk, hands them to the level_data readers and compares what comes back:
// the parsed values, or the exit code and the error line. The first groups call ReadPairs,
// CheckObjectValues and ReadList directly on a file written by WriteFile. The later ones change
// one file of a whole level set, start a new game through NewGameRefusal and expect the same kind
// of line from there. Refusal catches the end of the program, so a test can go on to look at the
// caller's array and prove that nothing was written to it.
class ReaderTest : public StageTest {
protected:
    // Puts the file in the fixture's directory, where the readers find it by its bare name. The
    // temporary stream closes at the end of the statement, so the text is fully on disk before a
    // reader opens it.
    void WriteFile(const std::string& name, const std::string& text) {
        // Binary mode keeps the bytes as given: carriage returns, NULs and the exact length matter
        // to the cases below.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
};

struct PairsCase {
    // Becomes the last part of the test's name, so it has to be unique within its suite and hold
    // just letters, digits and underscores.
    const char* name;
    std::string text;
    std::vector<std::int32_t> values;  // the first three pairs
};

class PairsReadTest : public ReaderTest, public testing::WithParamInterface<PairsCase> {};

TEST_P(PairsReadTest, ReadsTheValuesInFileOrder) {
    WriteFile("data.txt", GetParam().text);
    // No case expects a 7, so an entry the reader left unwritten shows up as a difference.
    std::int32_t values[3] = {7, 7, 7};
    level_data::ReadPairs("data.txt", values, 3);
    EXPECT_EQ(std::vector<std::int32_t>(values, values + 3), GetParam().values);
}

// Labels are free text of whatever length, and blanks, tabs and line ends all separate alike.
// Reading stops once three pairs are found: in "h 4\nnot a pair at all" the leftover words would
// not even pair up, yet the file is taken. Both ends of the 32-bit range and a leading plus sign
// are valid values.
INSTANTIATE_TEST_SUITE_P(
    Forms, PairsReadTest,
    testing::Values(PairsCase{"OnePairPerLine", "x 10\ny 20\nw 30\n", {10, 20, 30}},
                    PairsCase{"AllOnOneLine", "x 10 y 20 w 30", {10, 20, 30}},
                    PairsCase{"TabsAndBlankLines", "\n\tx\t10\r\n\r\ny 20\n\n   w    30", {10, 20, 30}},
                    PairsCase{"LabelOf19", "abcdefghijklmnopqrs 1\ny 2\nw 3\n", {1, 2, 3}},
                    PairsCase{"LabelOf200", std::string(200, 'L') + " 1\ny 2\nw 3\n", {1, 2, 3}},
                    PairsCase{"Negative", "x -60\ny -2147483648\nw +5\n", {-60, INT32_MIN, 5}},
                    PairsCase{"PairsAfterTheLastIgnored", "x 1\ny 2\nw 3\nh 4\nnot a pair at all", {1, 2, 3}},
                    PairsCase{"LargestValue", "x 2147483647\ny 0\nw 0\n", {INT32_MAX, 0, 0}},
                    // Saved by an editor that marks UTF-8: the mark is part of the first label.
                    PairsCase{"ByteOrderMarkBeforeTheFirstLabel", "\xef\xbb\xbfx 1\ny 2\nw 3\n", {1, 2, 3}},
                    PairsCase{"EscapeSequenceInALabel", "x\x1b]0;owned\x07 1\ny 2\nw 3\n", {1, 2, 3}}),
    [](const testing::TestParamInfo<PairsCase>& i) { return std::string(i.param.name); });

struct RefusedCase {
    const char* name;
    // A std::string rather than a C string, because one case carries a NUL that would otherwise
    // cut the text short.
    std::string text;
    const char* says;  // what the one line must name
};

class PairsRefusedTest : public ReaderTest, public testing::WithParamInterface<RefusedCase> {};

// Checks the shape common to all refusals (code 1, one line, the file's name in front) and then
// looks for the case's own words anywhere in that line.
TEST_P(PairsRefusedTest, EndsWithOneLineNamingTheFileAndExitCode1) {
    WriteFile("data.txt", GetParam().text);
    std::int32_t values[3] = {7, 7, 7};
    auto [code, err] = Refusal([&] { level_data::ReadPairs("data.txt", values, 3); });
    EXPECT_EQ(code, 1);
    // Counting line ends also proves that a line break or control sequence from the file did not
    // split the message.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(err.rfind("QuillMoss: data.txt: ", 0), 0u) << err;
    EXPECT_NE(err.find(GetParam().says), std::string::npos) << err;
    // Several cases have a valid first pair: with "x 1\ny ten\nw 3\n" the 1 could be stored before
    // "ten" is met. The 7 still standing shows that the whole request is checked before the
    // caller's array is touched.
    EXPECT_EQ(values[0], 7) << "nothing written from a refused file";
}

// Values are numbered from 1 in the message, so the fault in the y pair is "value 2". Unprintable
// bytes appear as \x and two hex digits, while the printable rest of an escape sequence stays as
// it is. The NUL case gives its length, 13, because building the string from the literal alone
// would stop at the NUL and leave "x 1\ny 2", a file refused for another reason.
INSTANTIATE_TEST_SUITE_P(
    Faults, PairsRefusedTest,
    testing::Values(RefusedCase{"Empty", "", "holds 0 label and value pairs, 3 needed"},
                    RefusedCase{"TooFewPairs", "x 1\ny 2\n", "holds 2 label and value pairs, 3 needed"},
                    RefusedCase{"LabelWithoutValue", "x 1\ny 2\nw", "label \"w\" has no value"},
                    RefusedCase{"WordForAnInteger", "x 1\ny ten\nw 3\n", "\"ten\", not an integer"},
                    RefusedCase{"NumberWithTrailingText", "x 1\ny 2px\nw 3\n", "\"2px\", not an integer"},
                    RefusedCase{"JustASign", "x -\ny 2\nw 3\n", "\"-\", not an integer"},
                    RefusedCase{"OneAboveTheLargest", "x 2147483648\ny 2\nw 3\n", "\"2147483648\""},
                    RefusedCase{"OneBelowTheSmallest", "x -2147483649\ny 2\nw 3\n", "\"-2147483649\""},
                    RefusedCase{"Huge", "x 99999999999999999999999\ny 2\nw 3\n", "not an integer"},
                    // What was read is shown, and nothing of it acts on the terminal.
                    RefusedCase{"EscapeSequenceForAValue", "x 1\ny \x1b]0;owned\x07\x1b[2J\nw 3\n",
                                "value 2 (\"y\") is \"\\x1b]0;owned\\x07\\x1b[2J\", not an integer"},
                    RefusedCase{"NulInAValue", std::string("x 1\ny 2\0\nw 3\n", 13),
                                "value 2 (\"y\") is \"2\\x00\", not an integer"}),
    [](const testing::TestParamInfo<RefusedCase>& i) { return std::string(i.param.name); });

// Object data files keep their values within reach of the layout's sums
// and products: the bound itself is taken, one past it refused.
struct BoundCase {
    const char* name;
    std::int32_t value;
    // True when the call must return normally, false when it must end the program.
    bool taken;
};

class ObjectValueBoundTest : public ReaderTest, public testing::WithParamInterface<BoundCase> {};

TEST_P(ObjectValueBoundTest, TakesValuesUpToTheBoundAndEndsTheProgramPastIt) {
    const std::int32_t v = GetParam().value;
    // The first value is well inside the range, so the message has to pick out the second one and
    // count it from 1.
    const std::int32_t values[2] = {1, v};
    auto [code, err] = Refusal([&] { level_data::CheckObjectValues("data.txt", values, 2); });
    if (GetParam().taken) {
        // Refusal gives -1 when the call came back without asking for an exit, which keeps it
        // apart from any real exit code expected here.
        EXPECT_EQ(code, -1) << err;
    } else {
        EXPECT_EQ(code, 1);
        EXPECT_EQ(err, "QuillMoss: data.txt: value 2 is " + std::to_string(v) + ", outside -1000000..1000000\n");
    }
}

// Both bounds are inclusive: 1000000 passes and 1000001 does not, and likewise below zero.
INSTANTIATE_TEST_SUITE_P(Values, ObjectValueBoundTest,
                         testing::Values(BoundCase{"Largest", 1000000, true}, BoundCase{"Smallest", -1000000, true},
                                         BoundCase{"OneAbove", 1000001, false},
                                         BoundCase{"OneBelow", -1000001, false},
                                         BoundCase{"LargestOf32Bits", INT32_MAX, false}),
                         [](const testing::TestParamInfo<BoundCase>& i) { return std::string(i.param.name); });

TEST_F(ReaderTest, AMissingFileEndsTheProgram) {
    // Left without values on purpose of the test's scope: the array is never read here, just the
    // code and the line.
    std::int32_t values[2];
    auto [code, err] = Refusal([&] { level_data::ReadPairs("Data\\Text\\nowhere.txt", values, 2); });
    EXPECT_EQ(code, 1);
    // The line repeats the path as the caller gave it, backslashes included, and not the form it
    // is mapped to for the file system.
    EXPECT_EQ(err, "QuillMoss: Data\\Text\\nowhere.txt: cannot be opened: No such file or directory\n");
}

TEST_F(ReaderTest, ListsTakeTheFirstPathsWholeAndIgnoreTheRest) {
    // The longest path an entry of 70 takes: 69 characters and the closing NUL.
    const std::string longest(69, 'p');
    // The three paths are separated by a line end with indentation and by a single blank, and a
    // fourth follows that the table has no room for.
    WriteFile("list.txt", "Data\\a.png\n  Data\\b.png " + longest + "\nData\\ignored.png");
    char table[3][70] = {};
    level_data::ReadList("list.txt", table, 3);
    EXPECT_STREQ(table[0], "Data\\a.png");
    EXPECT_STREQ(table[1], "Data\\b.png");
    EXPECT_EQ(std::string(table[2]), longest);
}

// With 70 characters the closing NUL would need a 71st byte. A shortened path would name some
// other file, so the list is refused as a whole.
TEST_F(ReaderTest, AListPathTooLongForItsEntryIsRefusedNotCut) {
    WriteFile("list.txt", "Data\\a.png " + std::string(70, 'p'));
    char table[2][70] = {};
    auto [code, err] = Refusal([&] { level_data::ReadList("list.txt", table, 2); });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, "QuillMoss: list.txt: path 2 is 70 characters long, at most 69 fit\n");
    // The first path fits and comes before the faulty one, yet its entry is still the zeroed one
    // from the declaration.
    EXPECT_STREQ(table[0], "") << "nothing written from a refused list";
}

TEST_F(ReaderTest, AListOrDataFileOfMoreThanTheBoundIsRefused) {
    // Valid paths, then blanks up to the bound: taken. One byte more: refused.
    std::string text = "Data\\a.png Data\\b.png";
    // Pads with blanks to exactly kMaxFileBytes, 1048576, without adding another path.
    text.resize(level_data::kMaxFileBytes, ' ');
    WriteFile("list.txt", text);
    char table[2][70] = {};
    // Called without Refusal because it has to return: an exit request here would escape as an
    // exception and fail the test.
    level_data::ReadList("list.txt", table, 2);
    EXPECT_STREQ(table[1], "Data\\b.png");

    // The extra line end is harmless as content, so the size alone decides.
    WriteFile("list.txt", text + "\n");
    auto [code, err] = Refusal([&] { level_data::ReadList("list.txt", table, 2); });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, "QuillMoss: list.txt: is more than 1048576 bytes long, more than a list or data file holds\n");

    // Both needed pairs stand in the first 8 bytes, with 1048576 line ends behind them. The file
    // is refused all the same, so its size counts even where reading could have stopped early.
    WriteFile("data.txt", "x 1\ny 2\n" + std::string(level_data::kMaxFileBytes, '\n'));
    std::int32_t values[2] = {7, 7};
    // The names code and err are already bound above, so the second result is assigned to them
    // through std::tie.
    std::tie(code, err) = Refusal([&] { level_data::ReadPairs("data.txt", values, 2); });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, "QuillMoss: data.txt: is more than 1048576 bytes long, more than a list or data file holds\n");
    EXPECT_EQ(values[0], 7);
}

// The NUL is built with a count because a literal starting with it would convert to an empty
// string. The check at the end looks at the second entry: the first would compare equal to "" even
// if the faulty path had been copied into it.
TEST_F(ReaderTest, AListPathWithANulIsRefusedShowingWhatWasRead) {
    // A NUL ends a path where the game would open it: the first path would
    // name no file at all.
    WriteFile("list.txt", std::string(1, '\0') + "Data\\a.txt Data\\b.txt");
    char table[2][70] = {};
    auto [code, err] = Refusal([&] { level_data::ReadList("list.txt", table, 2); });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, "QuillMoss: list.txt: path 1 \"\\x00Data\\a.txt\" holds a NUL byte, where a path would end\n");
    EXPECT_STREQ(table[1], "");
}

// Unlike surplus paths, which are ignored, a shortfall ends the program, and the line gives both
// the number found and the number needed.
TEST_F(ReaderTest, AListWithTooFewPathsIsRefused) {
    WriteFile("list.txt", "Data\\a.png Data\\b.png");
    char table[3][70] = {};
    auto [code, err] = Refusal([&] { level_data::ReadList("list.txt", table, 3); });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, "QuillMoss: list.txt: holds 2 paths, 3 needed\n");
}

// The stage's own files, each refused as a player would meet it: a new game
// ends with one line naming the file.
struct GameFileCase {
    const char* name;
    // The path as the game's own data names it, with backslashes; the expected line repeats it
    // unchanged.
    std::string file;
    std::string text;  // "" removes the file
    // The complete text after the file's name, compared exactly and not searched for as in
    // RefusedCase.
    const char* says;
};

class GameFileTest : public ReaderTest, public testing::WithParamInterface<GameFileCase> {};

// Starts from a complete level set and spoils one file, so the refusal can come from that file
// alone. An empty text means removal, which is why this table cannot describe a file that exists
// but is empty.
TEST_P(GameFileTest, ANewGameEndsWithItsOneLine) {
    LevelFiles files;
    if (GetParam().text.empty()) {
        files.Remove(GetParam().file);
    } else {
        files.Set(GetParam().file, GetParam().text);
    }
    // The changes above are made to the set in memory; they have to be complete before it is put
    // in place for the game.
    UseLevelFiles(files);
    auto [code, err] = NewGameRefusal();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, "QuillMoss: " + GetParam().file + ": " + GetParam().says + "\n");
}

// Five pairs for a character and, in CollFrames, six for a collision object, with the frame count
// fifth in both. The other numbers lie within the value bound, so the frame count is what gets
// refused.
std::string Frames(int x, int frames) { return Pairs({x, 450, 64, 60, frames}); }
std::string CollFrames(int frames) { return Pairs({1000, 300, 30, 30, frames, 20}); }

// The least frame count depends on which frames the game addresses, counted from 0: drawing frame
// 2 needs 3 frames, counting up to frame 4 needs 5. The walk has an upper limit of 5 instead,
// since its frame also picks the head's. For a tearing strip the value bound keeps the widths in
// range: at most 1000000 * 256 = 256000000, which fits 32 bits. The overlong path is 10 characters
// of folder and 60 of name, one more than fits.
INSTANTIATE_TEST_SUITE_P(
    Files, GameFileTest,
    testing::Values(
        GameFileCase{"MissingObjectFile", LevelFiles::BackData(12), "",
                     "cannot be opened: No such file or directory"},
        GameFileCase{"MissingHeadFile", LevelFiles::HeadData(), "", "cannot be opened: No such file or directory"},
        GameFileCase{"MissingList", "Data\\Address\\One\\Collision_OBJ.txt", "",
                     "cannot be opened: No such file or directory"},
        GameFileCase{"MissingBagFile", LevelFiles::BagAnimData(14), "",
                     "cannot be opened: No such file or directory"},
        GameFileCase{"ShortBackFile", LevelFiles::BackData(3), "x 1 y 2 w 3 h 4 dx 5",
                     "holds 5 label and value pairs, 6 needed"},
        GameFileCase{"ShortList", "Data\\Address\\One\\Char_Head.txt", "Data\\a.png Data\\b.png",
                     "holds 2 paths, 6 needed"},
        GameFileCase{"WordForANumber", LevelFiles::CollData(3), "x 1000 y 300 w thirty h 30 n 2 dx 20",
                     "value 3 (\"w\") is \"thirty\", not an integer that fits 32 bits"},
        GameFileCase{"BagFileWithTooFewPairs", LevelFiles::BagObjectData(6), "x 1 y 2 w 3",
                     "holds 3 label and value pairs, 5 needed"},
        // Its frame strip would reach past 32 bits: 2147483647 * 2 for frame 1.
        GameFileCase{"TearingStripTooWideToLayOut", LevelFiles::BagAnimData(4), Pairs({20, 20, 2147483647, 50, 2}),
                     "value 3 is 2147483647, outside -1000000..1000000"},
        GameFileCase{"BackgroundFarBeyondTheRoad", LevelFiles::BackData(7), Pairs({-2147483648, 300, 64, 60, 1, 0}),
                     "value 1 is -2147483648, outside -1000000..1000000"},
        GameFileCase{"OverlongPathInAList", "Data\\Text\\Bag\\Tear_OBJ.txt", "Data\\Text\\" + std::string(60, 'p'),
                     "path 1 is 70 characters long, at most 69 fit"},
        GameFileCase{"NoFrames", LevelFiles::CharData(3), Frames(75, 0), "frame count 0 is outside 1..256"},
        GameFileCase{"NegativeFrames", LevelFiles::CollData(8), CollFrames(-1), "frame count -1 is outside 1..256"},
        GameFileCase{"BillionFrames", LevelFiles::CharData(4), Frames(75, 1000000000),
                     "frame count 1000000000 is outside 1..256"},
        GameFileCase{"WalkWithMoreFramesThanTheHead", LevelFiles::CharData(0), Frames(75, 6),
                     "frame count 6 is outside 1..5 (the head has five frames, picked by the walk's frame)"},
        GameFileCase{"FatalAnimationOfOneFrame", LevelFiles::CharData(15), Frames(75, 1),
                     "frame count 1 is outside 2..256 (its last frame is a game over: with one, every game is over "
                     "from its first step)"},
        GameFileCase{"FallWithoutItsThirdFrame", LevelFiles::CharData(6), Frames(75, 2),
                     "frame count 2 is outside 3..256 (the fall is drawn with frame 2)"},
        GameFileCase{"ScarecrowWithoutItsFifthFrame", LevelFiles::CollData(5), CollFrames(4),
                     "frame count 4 is outside 5..256 (its one-shot counts up to frame 4)"},
        GameFileCase{"TearingStripWithoutFrames", LevelFiles::BagAnimData(2), Pairs({20, 20, 50, 50, 0}),
                     "frame count 0 is outside 1..256 (the torn piece is its last frame)"}),
    [](const testing::TestParamInfo<GameFileCase>& i) { return std::string(i.param.name); });

// What stands in a list's or a data file's place and is not a file: a FIFO
// would hang the game for good, a link to /dev/zero would fill memory until
// the program aborts. Each ends a new game with its one line and code 1, at once.
struct NotAFileCase {
    const char* name;
    std::string file;
    NotAFile kind;
};

class NotAFileTest : public ReaderTest, public testing::WithParamInterface<NotAFileCase> {};

// The set is put in place without the file first, and the FIFO, link or folder then takes the free
// spot. In the other order, placing the set could disturb what was put there.
TEST_P(NotAFileTest, ANewGameEndsWithItsOneLineAtOnce) {
    // Has to exist before the game starts: a reader that opened the FIFO would wait for a writer
    // that never comes, and the test run would wait with it.
    testing_support::Watchdog watchdog(20);
    LevelFiles files;
    files.Remove(GetParam().file);
    UseLevelFiles(files);
    // The game's path has backslashes, so it goes through the same mapping as the platform code
    // uses to reach the real place under the test's directory.
    const std::filesystem::path where = dir_ / std::filesystem::path(platform::MapDataPath(GetParam().file));
    std::filesystem::create_directories(where.parent_path());
    // Stops here if the system will not create it, so that a failed setup is not reported as a
    // wrong message from the game.
    ASSERT_TRUE(testing_support::PutNotAFile(where, GetParam().kind));
    auto [code, err] = NewGameRefusal();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, "QuillMoss: " + GetParam().file + ": cannot be opened: " +
                       testing_support::WhatItIs(GetParam().kind) + "\n");
}

// FIFO and /dev/zero are each tried as a list and as a data file, since the two are read through
// different calls.
INSTANTIATE_TEST_SUITE_P(
    Files, NotAFileTest,
    testing::Values(NotAFileCase{"FifoForAList", "Data\\Address\\One\\Back_OBJ.txt", NotAFile::Fifo},
                    NotAFileCase{"FifoForADataFile", LevelFiles::CollData(4), NotAFile::Fifo},
                    NotAFileCase{"DevZeroForAList", "Data\\Text\\One\\Char_OBJ.txt", NotAFile::LinkToDevZero},
                    NotAFileCase{"DevZeroForADataFile", LevelFiles::BagObjectData(3), NotAFile::LinkToDevZero},
                    NotAFileCase{"FolderForADataFile", LevelFiles::HeadData(), NotAFile::Folder}),
    [](const testing::TestParamInfo<NotAFileCase>& i) { return std::string(i.param.name); });

// Bytes that cannot be seen or that a terminal acts on, at the start of a
// list's first path: the line that ends the game shows what was read.
struct ListBytesCase {
    const char* name;
    std::string head;   // put before the list's first path
    std::string shown;  // how the line shows it
};

class ListBytesTest : public ReaderTest, public testing::WithParamInterface<ListBytesCase> {};

// The head is joined to the first path without a blank, so the two form one path that names no
// existing file. The list itself is well formed, which is why the line names the path it holds and
// not the list.
TEST_P(ListBytesTest, TheLineShowsWhatWasReadEscaped) {
    const std::string list = "Data\\Text\\One\\Coll_OBJ.txt";
    LevelFiles files;
    const std::string first = LevelFiles::CollData(0);
    // Joined to the list's own text, so the number of paths stays right and the first one is the
    // sole fault.
    files.Set(list, GetParam().head + files.Text(list));
    UseLevelFiles(files);
    auto [code, err] = NewGameRefusal();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, "QuillMoss: " + GetParam().shown + first + ": cannot be opened: No such file or directory\n");
}

// A new head must hold no blanks, or it would count as a path of its own, and must leave the
// joined path within 69 characters, or the length would be refused first. The second head here
// takes 14 of them.
INSTANTIATE_TEST_SUITE_P(Heads, ListBytesTest,
                         testing::Values(ListBytesCase{"ByteOrderMark", "\xef\xbb\xbf", "\\xef\\xbb\\xbf"},
                                         ListBytesCase{"TitleAndClear", "\x1b]0;owned\x07\x1b[2J",
                                                       "\\x1b]0;owned\\x07\\x1b[2J"}),
                         [](const testing::TestParamInfo<ListBytesCase>& i) { return std::string(i.param.name); });

}  // namespace
