/*
 * Tests four free functions of the SDL layer without opening a window or a device: pointer
 * mapping, tick-offset parsing, a pixel-format check and the font file search. The first two run
 * from tables, where each row holds the input and the expected result, and outputs are preloaded
 * with wrong values so that a missing write shows up. The font tests build a small folder tree on
 * disk, search it and compare full paths.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/sdl_device.h"

namespace {

// A window position and client size, with the expected buffer position. When inside is false, bx
// and by are not compared, so the zeros in those rows mean nothing.
struct PointerCase {
    int wx, wy, clientW, clientH;
    bool inside;
    int bx, by;
};

void PrintTo(const PointerCase& c, std::ostream* os) {
    *os << "(" << c.wx << ", " << c.wy << ") in " << c.clientW << "x" << c.clientH;
}

class MapPointerTest : public testing::TestWithParam<PointerCase> {};

TEST_P(MapPointerTest, MapsThroughTheStretch) {
    const PointerCase& c = GetParam();
    // No row expects -7, so it reveals both a forgotten write on success and an unwanted write on
    // rejection.
    int bx = -7, by = -7;
    ASSERT_EQ(sdl::MapPointer(c.wx, c.wy, c.clientW, c.clientH, bx, by), c.inside);
    if (c.inside) {
        EXPECT_EQ(bx, c.bx);
        EXPECT_EQ(by, c.by);
    } else {
        EXPECT_EQ(bx, -7);
        EXPECT_EQ(by, -7);
    }
}

// The results follow from an 800x600 buffer with fractions cut off, not rounded: 784 * 800 / 785
// is 798.98 and gives 798, while 280 * 600 / 561 is 299.47 and gives 299. A coordinate equal to
// the client size is already outside, and a zero width or height is rejected.
INSTANTIATE_TEST_SUITE_P(
    Sizes, MapPointerTest,
    testing::Values(
        // Unscaled: client coordinates are back-buffer pixels.
        PointerCase{0, 0, 800, 600, true, 0, 0}, PointerCase{799, 599, 800, 600, true, 799, 599},
        PointerCase{412, 37, 800, 600, true, 412, 37},
        // Doubled: the buffer's middle is seen at the window's middle.
        PointerCase{800, 600, 1600, 1200, true, 400, 300}, PointerCase{1599, 1199, 1600, 1200, true, 799, 599},
        // Shrunk to a Windows-like client area, and stretched unevenly.
        PointerCase{784, 561, 785, 562, true, 798, 598}, PointerCase{392, 280, 784, 561, true, 400, 299},
        PointerCase{500, 150, 1000, 300, true, 400, 300}, PointerCase{100, 300, 200, 600, true, 400, 300},
        // Outside the client area: dropped.
        PointerCase{800, 10, 800, 600, false, 0, 0}, PointerCase{10, 600, 800, 600, false, 0, 0},
        PointerCase{-1, 10, 800, 600, false, 0, 0}, PointerCase{10, -1, 800, 600, false, 0, 0},
        PointerCase{0, 0, 0, 600, false, 0, 0}, PointerCase{0, 0, 800, 0, false, 0, 0}));

struct OffsetCase {
    const char* text;
    bool ok;
    std::uint32_t value;
};

// Streaming a null char pointer is undefined, and one row has a null text, so it is replaced here.
void PrintTo(const OffsetCase& c, std::ostream* os) { *os << (c.text ? c.text : "(null)"); }

class ParseTickOffsetTest : public testing::TestWithParam<OffsetCase> {};

TEST_P(ParseTickOffsetTest, ReadsDecimalAndHex) {
    // Starts as the opposite of the expected flag, so the parser must set it in both outcomes.
    bool ok = !GetParam().ok;
    EXPECT_EQ(sdl::ParseTickOffset(GetParam().text, ok), GetParam().value);
    EXPECT_EQ(ok, GetParam().ok);
}

// A null text is accepted as zero. 4294967295 is the largest 32-bit value; one more must be
// refused, not wrapped to 0. Trailing letters spoil the whole number, so "12ms" does not give 12,
// and refused texts yield 0.
INSTANTIATE_TEST_SUITE_P(Texts, ParseTickOffsetTest,
                         testing::Values(OffsetCase{nullptr, true, 0}, OffsetCase{"", true, 0},
                                         OffsetCase{"0", true, 0}, OffsetCase{"4294967000", true, 4294967000u},
                                         OffsetCase{"4294967295", true, 4294967295u},
                                         OffsetCase{"0xFFFFFF00", true, 0xFFFFFF00u},
                                         OffsetCase{"4294967296", false, 0}, OffsetCase{"-5", false, 0},
                                         OffsetCase{"12ms", false, 0}, OffsetCase{"soon", false, 0},
                                         OffsetCase{"99999999999999999999999", false, 0}));

// RGB888 passes because SDL stores it in four bytes with one unused, whereas RGB24 really takes
// three. Channel order does not matter, as BGR888 shows, but alpha bits do: ARGB2101010 is 32 bits
// wide and still refused.
TEST(IsXrgb32, OnlyThirtyTwoBitColourWithoutAlpha) {
    EXPECT_TRUE(sdl::IsXrgb32(SDL_PIXELFORMAT_RGB888));
    EXPECT_TRUE(sdl::IsXrgb32(SDL_PIXELFORMAT_XRGB8888));
    EXPECT_TRUE(sdl::IsXrgb32(SDL_PIXELFORMAT_BGR888));
    EXPECT_FALSE(sdl::IsXrgb32(SDL_PIXELFORMAT_ARGB8888));
    EXPECT_FALSE(sdl::IsXrgb32(SDL_PIXELFORMAT_RGB24));
    EXPECT_FALSE(sdl::IsXrgb32(SDL_PIXELFORMAT_RGB565));
    EXPECT_FALSE(sdl::IsXrgb32(SDL_PIXELFORMAT_ARGB2101010));
    EXPECT_FALSE(sdl::IsXrgb32(SDL_PIXELFORMAT_YUY2));
    EXPECT_FALSE(sdl::IsXrgb32(SDL_PIXELFORMAT_UNKNOWN));
}

class FindFontFileTest : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests running in parallel out of each other's folders.
        root = std::filesystem::path(testing::TempDir()) /
               ("fonts_" + std::to_string(getpid()) + "_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "a" / "deep");
        std::filesystem::create_directories(root / "b");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::string Touch(const std::string& relative) {
        const std::filesystem::path p = root / relative;
        // The temporary stream closes at the end of this statement, so the file exists before the
        // search starts. It does not create folders; the parent must come from SetUp.
        std::ofstream(p) << "x";
        return p.string();
    }
    std::vector<std::string> Dirs() const { return {(root / "a").string(), (root / "b").string()}; }
    std::filesystem::path root;
};

// The wanted file lies a level deeper than its styled siblings, so the search has to descend and
// cannot settle for the first Lucida file it meets.
TEST_F(FindFontFileTest, PrefersTheRegularLucidaSansFileWhateverItsCase) {
    Touch("b/DejaVuSans.ttf");
    Touch("a/LucidaSansDemiBold.ttf");
    const std::string regular = Touch("a/deep/LUCIDASANSREGULAR.TTF");
    Touch("a/LucidaSansOblique.ttf");
    EXPECT_EQ(sdl::FindFontFile("Lucida sans", Dirs()), regular);
}

TEST_F(FindFontFileTest, FindsTheShortWindowsName) {
    Touch("b/DejaVuSans.ttf");
    const std::string lsans = Touch("b/lsans.ttf");
    // Begins with the same letters as lsans.ttf, so a bare prefix match could pick the wrong file.
    Touch("b/LSANSD.TTF");
    EXPECT_EQ(sdl::FindFontFile("Lucida sans", Dirs()), lsans);
}

TEST_F(FindFontFileTest, TakesAStyledFileOnlyWhenNothingPlainerIsThere) {
    const std::string demi = Touch("a/LucidaSansDemibold.ttf");
    EXPECT_EQ(sdl::FindFontFile("Lucida sans", Dirs()), demi);
}

// The Mono and Bold files must not stand in for the plain one, and Lucida.txt must not count as a
// font despite its name.
TEST_F(FindFontFileTest, FallsBackToDejaVuSans) {
    Touch("a/DejaVuSansMono.ttf");
    Touch("a/DejaVuSans-Bold.ttf");
    Touch("a/Lucida.txt");
    const std::string dejavu = Touch("a/deep/DejaVuSans.ttf");
    EXPECT_EQ(sdl::FindFontFile("Lucida sans", Dirs()), dejavu);
}

TEST_F(FindFontFileTest, NothingWhenNeitherIsInstalled) {
    Touch("a/FreeSerif.ttf");
    EXPECT_EQ(sdl::FindFontFile("Lucida sans", Dirs()), "");
    // A folder that does not exist is treated like one without a match, not as an error.
    EXPECT_EQ(sdl::FindFontFile("Lucida sans", {(root / "missing").string()}), "");
}

}  // namespace
