// Error lines carry paths and labels from data files, environment values and
// the machine's words: nothing in them may act on the terminal that shows
// them, and nothing that cannot be seen may hide.
#include <gtest/gtest.h>

#include <string>

#include "platform/error_line.h"

namespace {

struct EscapeCase {
    const char* name;
    std::string text;
    std::string printable;      // Printable
    std::string printableUtf8;  // PrintableUtf8
};

class EscapeTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, BytesOutsidePrintableAsciiAreWrittenEscaped) {
    EXPECT_EQ(platform::Printable(GetParam().text), GetParam().printable);
    EXPECT_EQ(platform::PrintableUtf8(GetParam().text), GetParam().printableUtf8);
}

const std::string kKorean = "\xec\x83\x9d\xec\x84\xb1";  // 생성, in UTF-8

INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeTest,
    testing::Values(
        EscapeCase{"PlainPathKeepsItsBackslashes", "Data\\Text\\One\\Back_OBJ.txt ~!",
                   "Data\\Text\\One\\Back_OBJ.txt ~!", "Data\\Text\\One\\Back_OBJ.txt ~!"},
        // A retitle and a clear of the terminal, as a crafted label would carry them.
        EscapeCase{"TerminalEscapes", "x\x1b]0;owned\x07\x1b[2J", "x\\x1b]0;owned\\x07\\x1b[2J",
                   "x\\x1b]0;owned\\x07\\x1b[2J"},
        EscapeCase{"ByteOrderMark", "\xef\xbb\xbf" "Data\\a.txt", "\\xef\\xbb\\xbfData\\a.txt",
                   "\xef\xbb\xbf" "Data\\a.txt"},
        EscapeCase{"Nul", std::string("\0Data", 5), "\\x00Data", "\\x00Data"},
        EscapeCase{"LineBreaksTabAndDelete", "a\nb\r\tc\x7f", "a\\x0ab\\x0d\\x09c\\x7f", "a\\x0ab\\x0d\\x09c\\x7f"},
        EscapeCase{"Korean", "DirectSound " + kKorean, "DirectSound \\xec\\x83\\x9d\\xec\\x84\\xb1",
                   "DirectSound " + kKorean},
        // U+009B is the one-byte control sequence introducer of some terminals.
        EscapeCase{"C1ControlInUtf8", "\xc2\x9b" "2J", "\\xc2\\x9b2J", "\\xc2\\x9b2J"},
        EscapeCase{"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf", "\\xc0\\xaf"},
        EscapeCase{"CutSequence", "ab\xec\x83", "ab\\xec\\x83", "ab\\xec\\x83"},
        EscapeCase{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80", "\\xed\\xa0\\x80"},
        EscapeCase{"Latin1NotUtf8", "caf\xe9", "caf\\xe9", "caf\\xe9"}),
    [](const testing::TestParamInfo<EscapeCase>& i) { return std::string(i.param.name); });

TEST(ErrorLine, IsOneLineWithTheGamesNameWhateverTheTextHolds) {
    testing::internal::CaptureStderr();
    platform::WriteErrorLine(std::string("Data\\a\n.txt: cannot\0 be opened", 30));
    platform::WriteErrorLineUtf8("ERROR: DirectSound " + kKorean + "\x1b[2J");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "QuillMoss: Data\\a\\x0a.txt: cannot\\x00 be opened\n"
              "QuillMoss: ERROR: DirectSound " + kKorean + "\\x1b[2J\n");
}

}  // namespace
