// Checks the generated Data folder: every fixed picture of the book, bag,
// stage, title, opening and ending exists, decodes, and is large enough for
// every rectangle the game cuts from it (an edge-clamped texture smears its
// last pixels over anything larger); overlays are transparent where the
// scene shows; animations move. The sounds are checked in sound_test.cpp.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Root of the generated folder, passed in by the build as a string. The tables below hold the
// game's own backslash paths, and File turns them into paths under this root.
const std::string kData = QM_DATA_DIR;

// Drops the five characters of the prefix without checking them, so each path passed in must start
// with it. "Data\image\Common\back.png" becomes kData followed by "/image/Common/back.png".
std::string File(const std::string& gamePath) {
    std::string rel = gamePath.substr(std::string("Data\\").size());
    std::replace(rel.begin(), rel.end(), '\\', '/');
    return kData + "/" + rel;
}

// Tests by opening for reading, so a file that is there but cannot be read counts as absent.
bool Exists(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return in.good();
}

// A decoded PNG (cairo keeps premultiplied ARGB; only alpha is compared).
struct Picture {
    // Owned by this object and destroyed with it, so a Picture is passed by reference, as in
    // DifferingPixels. A copy would destroy the surface a second time.
    cairo_surface_t* s = nullptr;
    // On failure cairo returns a surface in an error state, not null, so the destructor can run
    // either way. Check ok() before reading pixels.
    explicit Picture(const std::string& gamePath) : s(cairo_image_surface_create_from_png(File(gamePath).c_str())) {}
    ~Picture() { cairo_surface_destroy(s); }
    bool ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
    int w() const { return cairo_image_surface_get_width(s); }
    int h() const { return cairo_image_surface_get_height(s); }
    // Rows are found by the stride, which cairo may make longer than width * 4. There is no bounds
    // check: the caller must keep x and y inside the picture.
    std::uint32_t px(int x, int y) const {
        const unsigned char* d = cairo_image_surface_get_data(s);
        return *reinterpret_cast<const std::uint32_t*>(d + y * cairo_image_surface_get_stride(s) + x * 4);
    }
    int alpha(int x, int y) const { return static_cast<int>(px(x, y) >> 24); }
    // Share of pixels in the rectangle whose alpha reaches `threshold`.
    double Coverage(int x0, int y0, int x1, int y1, int threshold = 128) const {
        // The rectangle is half-open: column x1 and row y1 are left out. So {0, 319, 800, 320} is
        // the single row 319, 800 pixels.
        int n = 0, opaque = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                ++n;
                opaque += alpha(x, y) >= threshold;
            }
        }
        // An empty rectangle gives 0 instead of dividing by zero.
        return n ? static_cast<double>(opaque) / n : 0;
    }
};

// --- sizes ------------------------------------------------------------------

struct SizeCase {
    std::string path;
    // Inventory.png shows how a minimum is found: drawn from (40, 40) it must reach (330, 250), so
    // it needs 290 by 210.
    int minW, minH;  // every rectangle cut from it fits
    // The same picture may grow to 760 by 560, which ends at (800, 600). Equal minimum and maximum
    // pin an exact size.
    int maxW, maxH;  // it stays where the game puts it (0 = no bound)
};

// Single pictures are listed by hand and numbered families are added by the loops after them.
// Sizes are in the picture's own pixels, before any scaling: a 400x300 opening picture at scale 2
// covers 800x600.
std::vector<SizeCase> SizeCases() {
    std::vector<SizeCase> c = {
        // The book: back page at (29, 0), frame and left pages at (0, 0), right pages at (29, 0).
        {"Data\\image\\Common\\back.png", 771, 600, 771, 600},
        {"Data\\image\\Common\\front02.png", 800, 600, 800, 600},
        {"Data\\image\\Common\\help_p.png", 13 * 29, 235, 0, 0},
        {"Data\\image\\Support\\Not_page.png", 1, 1, 570, 485},
        {"Data\\image\\Support\\Cursor_Rock.png", 8, 8, 64, 64},
        {"Data\\image\\Support\\Cursor_Fist.png", 8, 8, 64, 64},
        // The bag.
        {"Data\\image\\Support\\sun_effect.png", 3 * 138, 124, 0, 0},
        {"Data\\image\\Support\\inventoryNum.png", 3 * 50, 25, 0, 0},
        {"Data\\image\\Support\\Inventory.png", 290, 210, 760, 560},  // covers {50,50,330,250} from (40, 40)
        {"Data\\image\\Support\\inven_full.png", 1, 1, 570, 485},
        {"Data\\image\\Support\\Stone_effect.png", 105 + 15, 100 + 15, 105 + 15, 100 + 15},
        // Stage one.
        {"Data\\image\\One\\esc.png", 400, 380, 694, 515},  // under the buttons at (306..508, 280..452)
        {"Data\\image\\One\\esc_resume.png", 200, 50, 200, 50},
        {"Data\\image\\One\\esc_main.png", 200, 50, 200, 50},
        {"Data\\image\\One\\esc_quit.png", 200, 50, 200, 50},
        {"Data\\image\\One\\Back_OBJ\\smoke1.png", 1, 1, 190, 137},
        {"Data\\image\\One\\Back_OBJ\\smoke2.png", 1, 1, 200, 161},
        {"Data\\image\\One\\Back_OBJ\\smoke3.png", 1, 1, 226, 167},
        // The title.
        {"Data\\image\\Title\\School.png", 1, 1, 573, 500},
        {"Data\\image\\Title\\Kestrune.png", 1, 1, 573, 500},
        {"Data\\image\\Title\\TeamName.png", 1, 1, 573, 180},
        {"Data\\image\\Title\\MenuBar.png", 800, 60, 800, 0},
        {"Data\\image\\Title\\credits.png", 800, 600, 800, 600},
        // The opening (scale 2 unless said).
        {"Data\\image\\Title\\Opening\\Opening_skip.png", 1, 1, 33, 25},
        {"Data\\image\\Title\\Opening\\OpeningChar.png", 1, 1, 710, 255},  // scale 1 at (90, 345)
        {"Data\\image\\Title\\Opening\\OpeningHill.png", 1, 1, 200, 300},
        {"Data\\image\\Title\\Opening\\OpeningEnd_1.png", 400, 300, 400, 300},
        {"Data\\image\\Title\\Opening\\OpeningEnd_2.png", 400, 300, 400, 300},
        // The ending.
        {"Data\\image\\Ending\\room.png", 390, 300, 390, 300},
        {"Data\\image\\Ending\\end1.png", 1, 1, 150, 300},
        {"Data\\image\\Ending\\end2.png", 1, 1, 250, 300},
        {"Data\\image\\Ending\\end3.png", 1, 1, 350, 300},
        {"Data\\image\\Ending\\end4.png", 1, 1, 350, 300},
        {"Data\\image\\Ending\\end5.png", 400, 300, 400, 300},
    };
    // Right pages are 771 wide because they are drawn from x = 29, and 29 + 771 = 800. Left pages
    // start at 0 and take the full 800.
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        c.push_back({"Data\\image\\Common\\front" + n + "_1.png", 800, 600, 800, 600});
        c.push_back({"Data\\image\\Common\\front" + n + "_2.png", 771, 600, 771, 600});
        c.push_back({"Data\\image\\Common\\next0" + n + ".png", 800, 600, 800, 600});
        c.push_back({"Data\\image\\Support\\gameover" + n + ".png", 1, 1, 700, 415});
        c.push_back({"Data\\image\\Title\\help" + n + ".png", 800, 600, 800, 600});
        c.push_back({"Data\\image\\Title\\Opening\\Opening_" + n + ".png", 400, 300, 400, 300});
    }
    c.push_back({"Data\\image\\Support\\warning.png", 1, 1, 700, 415});
    c.push_back({"Data\\image\\Support\\gameover4.png", 1, 1, 700, 415});
    // Smoke 1 to 3 have rows of their own above with separate limits. From 4 on, all frames share
    // one exact size.
    for (int k = 4; k <= 8; ++k) {
        c.push_back({"Data\\image\\One\\Back_OBJ\\smoke" + std::to_string(k) + ".png", 390, 300, 390, 300});
    }
    for (const char* b : {"start", "help", "credits", "quit"}) {
        c.push_back({std::string("Data\\image\\Title\\main_") + b + ".png", 200, 50, 200, 50});
    }
    for (int k = 1; k <= 7; ++k) {
        c.push_back({"Data\\image\\Title\\Tovrel_" + std::to_string(k) + ".png", 1, 1, 602, 558});
        c.push_back({"Data\\image\\Title\\QuillMoss_" + std::to_string(k) + ".png", 1, 1, 602, 558});
    }
    // At scale 2 both limits end at the screen's corner: 230 + 2 * 185 = 600 for the low frames,
    // and 320 + 2 * 240 = 800 with 100 + 2 * 250 = 600 for the high ones.
    for (int k = 1; k <= 42; ++k) {
        // Frames 1..24 are drawn at (0, 230), up to 400x185; 25..42 at (320, 100),
        // up to 240x250. Frame 24 is drawn at both places.
        c.push_back({"Data\\image\\Title\\Opening\\Openinghand_" + std::to_string(k) + ".png", 1, 1,
                     k <= 24 ? 400 : 240, k <= 24 ? 185 : 250});
    }
    // The ending's smoke numbers go on from stage one's, which stop at 8, but the files lie in
    // another folder.
    for (int k = 9; k <= 15; ++k) {
        c.push_back({"Data\\image\\Ending\\smoke" + std::to_string(k) + ".png", 390, 300, 390, 300});
    }
    for (int k = 1; k <= 16; ++k) {
        c.push_back({"Data\\image\\Ending\\char" + std::to_string(k) + ".png", 1, 1, 368, 122});
    }
    for (int k = 1; k <= 6; ++k) {
        c.push_back({"Data\\image\\Ending\\hand" + std::to_string(k) + ".png", 1, 1, 400, 300});
    }
    return c;
}

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.path; }

class PictureSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PictureSize, DecodesAndFitsWhatTheGameCuts) {
    const SizeCase& c = GetParam();
    // Checked apart from decoding so that the failure tells an absent file from a damaged one.
    // Both are ASSERTs because the size checks mean nothing without a picture.
    ASSERT_TRUE(Exists(File(c.path))) << c.path;
    Picture p(c.path);
    ASSERT_TRUE(p.ok()) << c.path << " does not decode";
    EXPECT_GE(p.w(), c.minW) << c.path;
    EXPECT_GE(p.h(), c.minH) << c.path;
    // A bound of 0 skips its check, one side at a time: MenuBar.png must be exactly 800 wide but
    // may be any height from 60 up.
    if (c.maxW > 0) {
        EXPECT_LE(p.w(), c.maxW) << c.path;
    }
    if (c.maxH > 0) {
        EXPECT_LE(p.h(), c.maxH) << c.path;
    }
    // Nothing is an empty sheet.
    EXPECT_GT(p.Coverage(0, 0, p.w(), p.h(), 24), 0.002) << c.path << " shows nothing";
}

// GoogleTest accepts only letters, digits and underscores in a case name, and each name must be
// unique. "Data\image\One\esc.png" becomes "image_One_esc_png", so two paths that differ only in
// punctuation would clash.
std::string CaseName(const ::testing::TestParamInfo<SizeCase>& info) {
    std::string n = info.param.path.substr(5);
    for (char& ch : n) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return n;
}

INSTANTIATE_TEST_SUITE_P(Fixed, PictureSize, ::testing::ValuesIn(SizeCases()), CaseName);

// --- overlays ---------------------------------------------------------------

// Pictures drawn over the scene: this rectangle (in picture pixels) must be
// almost fully transparent, so the scene shows through.
struct ClearCase {
    std::string path;
    // Half-open, as Coverage takes it, and measured from the picture's own corner, not the
    // screen's.
    int x0, y0, x1, y1;
};

std::vector<ClearCase> ClearCases() {
    std::vector<ClearCase> c = {
        {"Data\\image\\Common\\front02.png", 40, 20, 780, 580},
        {"Data\\image\\Support\\Not_page.png", 0, 75, 340, 370},  // the game-over picture below stays readable
        {"Data\\image\\Support\\Stone_effect.png", 35, 35, 85, 80},  // the stone itself shows
        {"Data\\image\\Support\\sun_effect.png", 45, 40, 93, 84},    // the flier in frame 0
        {"Data\\image\\Title\\MenuBar.png", 0, 319, 800, 320},        // the wipe repeats the last row
    };
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        c.push_back({"Data\\image\\Common\\front" + n + "_1.png", 40, 60, 780, 560});
        c.push_back({"Data\\image\\Common\\front" + n + "_2.png", 0, 0, 740, 560});
        // This area must stay clear in all three turn frames, though PageTurnGrowsFromFrameToFrame
        // demands that each covers more than the one before.
        c.push_back({"Data\\image\\Common\\next0" + n + ".png", 29, 0, 300, 230});
    }
    return c;
}

void PrintTo(const ClearCase& c, std::ostream* os) { *os << c.path; }

class Overlay : public ::testing::TestWithParam<ClearCase> {};

TEST_P(Overlay, LeavesTheSceneVisible) {
    const ClearCase& c = GetParam();
    Picture p(c.path);
    ASSERT_TRUE(p.ok()) << c.path;
    // The rectangle must lie inside the picture, since px does not check its coordinates. ASSERT
    // stops the test before Coverage could read past the pixels.
    ASSERT_LE(c.x1, p.w());
    ASSERT_LE(c.y1, p.h());
    // Allows a few stray pixels. For MenuBar's row of 800, at most 7 may reach half opacity, as 8
    // would be exactly 0.01.
    EXPECT_LT(p.Coverage(c.x0, c.y0, c.x1, c.y1), 0.01) << c.path;
}

INSTANTIATE_TEST_SUITE_P(Fixed, Overlay, ::testing::ValuesIn(ClearCases()),
                         [](const ::testing::TestParamInfo<ClearCase>& param) {
                             // Follows the same naming rule as CaseName, which cannot be passed
                             // here because it takes a SizeCase.
                             std::string n = param.param.path.substr(5);
                             for (char& ch : n) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return n;
                         });

TEST(Book, FrameCoversTheBooksEdgeAndPagesAreOpaque) {
    Picture frame("Data\\image\\Common\\front02.png");
    ASSERT_TRUE(frame.ok());
    EXPECT_GT(frame.Coverage(0, 0, 29, 600), 0.95);  // the edge left of the scene
    for (const char* page : {"Data\\image\\Title\\help1.png", "Data\\image\\Title\\help2.png",
                             "Data\\image\\Title\\help3.png", "Data\\image\\Title\\credits.png",
                             "Data\\image\\Common\\back.png"}) {
        Picture p(page);
        ASSERT_TRUE(p.ok()) << page;
        // For an 800x600 page, 480000 pixels, this means fewer than 480 may fall below half
        // opacity.
        EXPECT_GT(p.Coverage(0, 0, p.w(), p.h()), 0.999) << page << " must hide what lies under it";
    }
}

TEST(Book, EveryHelpStripShowsSomethingAndTheTabSitsInItsClickArea) {
    Picture p("Data\\image\\Common\\help_p.png");
    ASSERT_TRUE(p.ok());
    // Each strip is measured alone, because a blank one would hardly change the coverage of the
    // whole sheet.
    for (int i = 0; i < 13; ++i) {
        EXPECT_GT(p.Coverage(29 * i, 0, 29 * i + 29, 235), 0.3) << "strip " << i;
    }
    // The tab's click area {0,36,29,136} is sheet rows 13..113 at (0, 23).
    EXPECT_GT(p.Coverage(0, 13, 29, 113), 0.8);
}

TEST(Book, PageTurnGrowsFromFrameToFrame) {
    // Starting from 0 makes the first frame prove that it shows something. The comparison is
    // strict, so two frames with equal coverage fail.
    double last = 0;
    for (int k = 1; k <= 3; ++k) {
        Picture p("Data\\image\\Common\\next0" + std::to_string(k) + ".png");
        ASSERT_TRUE(p.ok());
        const double cover = p.Coverage(0, 0, 800, 600);
        EXPECT_GT(cover, last) << k;
        last = cover;
    }
}

// --- animations move --------------------------------------------------------

int DifferingPixels(const Picture& a, const Picture& b) {
    int n = 0;
    // Only the area both pictures share is compared, so a difference in size alone adds nothing to
    // the count.
    for (int y = 0; y < std::min(a.h(), b.h()); ++y) {
        for (int x = 0; x < std::min(a.w(), b.w()); ++x) {
            // Comparing whole 32-bit values also catches a change of colour where the alpha stays
            // the same. Each pixel adds at most one.
            n += std::abs(a.alpha(x, y) - b.alpha(x, y)) > 64 || a.px(x, y) != b.px(x, y);
        }
    }
    return n;
}

struct Animation {
    std::string prefix;  // frame k is prefix + k + ".png"
    // Both ends are included. The test compares neighbours, so 1 to 7 makes six pairs, and the
    // step from the last frame back to the first is not compared.
    int first, last;
};

void PrintTo(const Animation& a, std::ostream* os) { *os << a.prefix << a.first << "-" << a.last; }

class Motion : public ::testing::TestWithParam<Animation> {};

TEST_P(Motion, EveryFrameDiffersFromTheNext) {
    const Animation& a = GetParam();
    for (int k = a.first; k < a.last; ++k) {
        Picture p(a.prefix + std::to_string(k) + ".png"), q(a.prefix + std::to_string(k + 1) + ".png");
        ASSERT_TRUE(p.ok() && q.ok()) << a.prefix << k;
        // DifferingPixels ignores columns outside the shared width, so equal widths are required
        // here.
        EXPECT_EQ(p.w(), q.w()) << a.prefix << k;
        // More than one pixel in 200 must change. For a 390x300 smoke frame that is 117000 / 200 =
        // 585, so at least 586.
        EXPECT_GT(DifferingPixels(p, q), p.w() * p.h() / 200) << a.prefix << k << " and " << k + 1;
    }
}

// Openinghand is split at 24 because the width must be equal within a run, and SizeCases allows
// the two halves different limits, 400 and 240.
INSTANTIATE_TEST_SUITE_P(Fixed, Motion,
                         ::testing::Values(Animation{"Data\\image\\Title\\Tovrel_", 1, 7},
                                           Animation{"Data\\image\\Title\\QuillMoss_", 1, 7},
                                           // the hand moves on from frame 24 to 25, drawn low then high
                                           Animation{"Data\\image\\Title\\Opening\\Openinghand_", 1, 24},
                                           Animation{"Data\\image\\Title\\Opening\\Openinghand_", 25, 42},
                                           Animation{"Data\\image\\Ending\\hand", 1, 6},
                                           Animation{"Data\\image\\Ending\\smoke", 9, 15},
                                           Animation{"Data\\image\\One\\Back_OBJ\\smoke", 4, 8}));

TEST(Motion, EndingCharacterFramesThePhasesShowAreDistinct) {
    // Frames the ending shows in turn: the blink (1/2), the sit-up 3..11, 12, 13, then 14, 15, 16.
    for (int k = 1; k < 16; ++k) {
        Picture p("Data\\image\\Ending\\char" + std::to_string(k) + ".png");
        Picture q("Data\\image\\Ending\\char" + std::to_string(k + 1) + ".png");
        ASSERT_TRUE(p.ok() && q.ok());
        // A fixed count instead of a share of the area, so a small change such as the blink is
        // enough.
        EXPECT_GT(DifferingPixels(p, q), 20) << "char" << k;
    }
}

// --- the debug overlay ------------------------------------------------------

const char* const kDebugColours[] = {"Data\\Blue.png", "Data\\Yellow.png", "Data\\Pink.png"};

TEST(DebugOverlay, AbsentFromTheNormalFolder) {
    for (const char* path : kDebugColours) {
        // EXPECT lets the loop go on, so each colour file found is reported.
        EXPECT_FALSE(Exists(File(path))) << path << " would be drawn over every frame";
    }
}

// Generating again, with the overlay, gives the same files plus the colours.
TEST(DebugOverlay, WrittenOnRequestAndGenerationIsRepeatable) {
    // A writable array, because mkdtemp replaces the six X characters in place. Afterwards it
    // holds the real folder name, which the output path and the removal both use.
    char folder[] = "/tmp/qm_data_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string out = std::string(folder) + "/Data";
    // The command goes through the shell unquoted, so the generator's path must not contain
    // spaces.
    const std::string command = std::string(QM_DATAGEN) + " --debug-overlay --out " + out;
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* path : kDebugColours) {
        const std::string rel = std::string(path).substr(5);
        // Picture would look under kData, so the new folder's files are opened with cairo directly
        // and each surface is destroyed by hand.
        cairo_surface_t* s = cairo_image_surface_create_from_png((out + "/" + rel).c_str());
        EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << path;
        cairo_surface_destroy(s);
    }
    // A file that cannot be opened reads as empty, so one missing from a single folder differs
    // from its counterpart.
    auto bytes = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    // A sample of pictures and sounds is compared byte for byte, so the generator must not let the
    // time, random values or the overlay option change what it writes to them.
    for (const char* rel : {"image/Common/help_p.png", "image/Title/QuillMoss_4.png", "image/Ending/char9.png",
                            "Sound/menu.ogg", "Sound/tear.ogg"}) {
        EXPECT_EQ(bytes(kData + "/" + rel), bytes(out + "/" + rel)) << rel << " differs between runs";
    }
    std::system(("rm -rf " + std::string(folder)).c_str());
}

}  // namespace
