#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/text_layout.h"

namespace {

// Every character 10 pixels wide: widths are easy to read off the cases.
int Mono(const std::string& s) { return static_cast<int>(s.size()) * 10; }

struct WrapCase {
    const char* name;
    std::string text;
    // In pixels, at ten per character, spaces included.
    int width;
    std::vector<std::string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrapTextTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, BreaksAsDtWordbreak) {
    EXPECT_EQ(sdl::WrapText(GetParam().text, GetParam().width, Mono), GetParam().lines);
}

// "aaaa bbbbb" measures 100, so it fits at 100 and breaks at 99. Spaces at a break or at the end
// take no room, while leading and inner ones stay. A word wider than the line is never split,
// which is why width 0 still gives one word per line. A final line break adds no empty line, but a
// leading one does.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTextTest,
    testing::Values(WrapCase{"Empty", "", 100, {}}, WrapCase{"OneNumber", "-1234", 100, {"-1234"}},
                    WrapCase{"FitsExactly", "aaaa bbbbb", 100, {"aaaa bbbbb"}},
                    WrapCase{"OnePixelShort", "aaaa bbbbb", 99, {"aaaa", "bbbbb"}},
                    WrapCase{"Greedy", "a b c d e f", 30, {"a b", "c d", "e f"}},
                    WrapCase{"SpacesAtBreakDropped", "aaa    bbb", 50, {"aaa", "bbb"}},
                    WrapCase{"SpacesInsideKept", "a  b", 100, {"a  b"}},
                    WrapCase{"IndentKept", "  ab", 100, {"  ab"}},
                    WrapCase{"TrailingSpacesIgnored", "ab   ", 20, {"ab"}},
                    WrapCase{"LongWordStaysWhole", "abcdefghijkl x", 50, {"abcdefghijkl", "x"}},
                    WrapCase{"LongWordAfterShort", "x abcdefghijkl", 50, {"x", "abcdefghijkl"}},
                    WrapCase{"LineFeed", "ab\ncd", 100, {"ab", "cd"}},
                    WrapCase{"CarriageReturn", "ab\rcd", 100, {"ab", "cd"}},
                    WrapCase{"CrLfIsOneBreak", "ab\r\ncd", 100, {"ab", "cd"}},
                    WrapCase{"LfCrIsTwoBreaks", "ab\n\rcd", 100, {"ab", "", "cd"}},
                    WrapCase{"EmptyParagraph", "ab\n\ncd", 100, {"ab", "", "cd"}},
                    WrapCase{"BreakAtEndAddsNoLine", "ab\n", 100, {"ab"}},
                    WrapCase{"BreakAtStart", "\nab", 100, {"", "ab"}},
                    WrapCase{"WrapInsideParagraphs", "a b\nc d", 10, {"a", "b", "c", "d"}},
                    WrapCase{"ZeroWidth", "a b", 0, {"a", "b"}}),
    [](const testing::TestParamInfo<WrapCase>& p) { return p.param.name; });

// The rectangle is 30 pixels wide and "aa bb" needs 50, so each word gets its own line, at 565,
// 565 + 20 and 565 + 40.
TEST(LayoutText, PlacesLinesFromTheTopLeftOneLineHeightApart) {
    const auto lines = sdl::LayoutText("aa bb cc", {50, 565, 80, 665}, 20, Mono);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "aa");
    EXPECT_EQ(lines[0].x, 50);
    EXPECT_EQ(lines[0].y, 565);
    EXPECT_EQ(lines[1].y, 585);
    EXPECT_EQ(lines[2].y, 605);
}

TEST(LayoutText, DropsLinesThatStartAtOrBelowTheBottom) {
    // 30 pixels high: the second line starts inside (and is clipped by the
    // caller), the third starts below.
    const auto lines = sdl::LayoutText("a b c", {0, 0, 10, 30}, 20, Mono);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "b");
    EXPECT_EQ(lines[1].y, 20);
    // The second line would start at y 20, exactly the bottom, and that already counts as outside.
    EXPECT_TRUE(sdl::LayoutText("a b", {0, 0, 10, 20}, 20, Mono).size() == 1u);
}

// The empty line uses up y 20 without an entry in the result, so "b" is the second entry but sits
// at 2 * 20.
TEST(LayoutText, EmptyLinesTakeTheirPlaceButAreNotDrawn) {
    const auto lines = sdl::LayoutText("a\n\nb", {0, 0, 100, 100}, 20, Mono);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "b");
    EXPECT_EQ(lines[1].y, 40);
}

// WrapText gives lines even at width 0, so LayoutText has to turn down the first rectangle itself;
// the second ends above its top.
TEST(LayoutText, EmptyOrInvertedRectangleShowsNothing) {
    EXPECT_TRUE(sdl::LayoutText("a", {10, 10, 10, 50}, 20, Mono).empty());
    EXPECT_TRUE(sdl::LayoutText("a", {10, 10, 50, 5}, 20, Mono).empty());
}

}  // namespace
