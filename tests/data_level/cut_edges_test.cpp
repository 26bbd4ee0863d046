// Every picture of the Data folder, and every frame the game cuts from a
// sheet, holds its drawing inside: a drawing cut flat by its canvas shows a
// run of opaque pixels along an edge, which the game draws as a straight
// line in mid-page. Only what leaves the screen or runs on into a copy of
// itself may meet an edge, and the allowances below say which and why.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "generated_level.h"

namespace {

using namespace generated_level;
namespace fs = std::filesystem;

enum EdgeBit { kTop = 1, kBottom = 2, kLeft = 4, kRight = 8 };
const char* const kEdgeNames[4] = {"top", "bottom", "left", "right"};

// A pixel counts as drawn from this alpha on (washes and ink; soft shadows
// and glows stay below it).
constexpr int kOpaque = 128;
// This many drawn pixels in a row along an edge make a cut; a curve that
// only grazes the edge makes fewer.
constexpr int kCutRun = 4;

class Alpha {
public:
    explicit Alpha(cairo_surface_t* s) : s_(s) {}
    ~Alpha() { cairo_surface_destroy(s_); }
    Alpha(const Alpha&) = delete;
    Alpha& operator=(const Alpha&) = delete;
    bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
    int w() const { return cairo_image_surface_get_width(s_); }
    int h() const { return cairo_image_surface_get_height(s_); }
    int at(int x, int y) const {
        const unsigned char* d = cairo_image_surface_get_data(s_);
        return d[y * cairo_image_surface_get_stride(s_) + x * 4 + 3];  // ARGB32, little-endian
    }

private:
    cairo_surface_t* s_;
};

struct Cut {
    int edge;  // 0 top, 1 bottom, 2 left, 3 right: EdgeBit 1 << edge
    int run;   // longest run of drawn pixels along it
};

// The edges of frame along which the drawing is cut.
std::vector<Cut> Cuts(const Alpha& p, const Rect& f) {
    std::vector<Cut> cuts;
    for (int e = 0; e < 4; ++e) {
        const bool row = e < 2;
        const int fixed = e == 0 ? f.t : e == 1 ? f.b - 1 : e == 2 ? f.l : f.r - 1;
        const int from = row ? f.l : f.t, to = row ? f.r : f.b;
        int best = 0, run = 0;
        for (int i = from; i < to; ++i) {
            const bool drawn = (row ? p.at(i, fixed) : p.at(fixed, i)) >= kOpaque;
            run = drawn ? run + 1 : 0;
            best = std::max(best, run);
        }
        if (best >= kCutRun) {
            cuts.push_back({e, best});
        }
    }
    return cuts;
}

// What may meet its canvas edge, by game path (a path ending in a folder
// separator or a stem covers every picture it begins).
struct Allowance {
    const char* picture;
    int edges;
    const char* why;
};

const Allowance kAllowed[] = {
    {"Data\\image\\Common\\", kTop | kBottom | kLeft | kRight, "the book's pages, frame, page turns and help strips"},
    {"Data\\image\\Title\\help", kTop | kBottom | kLeft | kRight, "full pages"},
    {"Data\\image\\Title\\credits.png", kTop | kBottom | kLeft | kRight, "a full page"},
    {"Data\\image\\Title\\Opening\\Opening_", kTop | kBottom | kLeft | kRight, "full-screen story pictures"},
    {"Data\\image\\Title\\Opening\\OpeningEnd_", kTop | kBottom | kLeft | kRight, "full-screen story pictures"},
    {"Data\\image\\Ending\\room.png", kTop | kBottom | kLeft | kRight, "covers the scene"},
    {"Data\\image\\Ending\\end5.png", kTop | kBottom | kLeft | kRight, "the last picture fills the screen"},
    {"Data\\image\\Ending\\smoke", kTop | kBottom | kLeft | kRight, "the smoke fills the scene"},
    {"Data\\image\\Ending\\hand", kTop | kBottom | kLeft | kRight, "full-screen: the hand comes in from the screen's edges"},
    {"Data\\image\\Ending\\end", kTop | kBottom | kLeft | kRight,
     "a page closing over the scene: its left side is the page's own edge, the others the screen's"},
    {"Data\\image\\Ending\\char", kRight | kBottom, "the bed runs off the screen's right and bottom edges"},
    {"Data\\image\\One\\Back_OBJ\\smoke", kTop | kBottom | kLeft | kRight, "the closing smoke fills the scene"},
    {"Data\\image\\One\\Back_OBJ\\b00_", kBottom | kLeft | kRight, "the hills run past both sides, down behind the ground"},
    {"Data\\image\\One\\Back_OBJ\\b20_", kLeft | kRight, "boardwalk sections join the next copy"},
    {"Data\\image\\One\\Back_OBJ\\b5", kLeft | kRight | kBottom, "ground strips (50..55) join each other"},
    {"Data\\image\\One\\Back_OBJ\\b72_", kRight, "the cloud bank runs on into its mirrored copy"},
    {"Data\\image\\One\\Back_OBJ\\b60_", kLeft, "the branch reaches in from beyond the screen's left edge"},
    {"Data\\image\\Bag\\Tear\\obj11_", kLeft | kRight, "the loose boardwalk section joins the boardwalk once put back"},
    {"Data\\image\\Title\\MenuBar.png", kRight, "the menu band runs off the screen's right edge"},
    {"Data\\image\\Title\\Opening\\Openinghand_", kRight, "the author's arm reaches in from beyond the screen's right edge"},
    {"Data\\image\\Title\\Opening\\OpeningChar.png", kRight | kBottom, "the road runs off the screen's right and bottom edges"},
    {"Data\\image\\Title\\Opening\\OpeningHill.png", kRight | kBottom, "the hill runs off the screen's right and bottom edges"},
};

bool Covers(const Allowance& a, const std::string& picture) { return picture.rfind(a.picture, 0) == 0; }

int AllowedEdges(const std::string& picture) {
    int edges = 0;
    for (const Allowance& a : kAllowed) {
        if (Covers(a, picture)) {
            edges |= a.edges;
        }
    }
    return edges;
}

// Every picture of the folder with the rectangles the game cuts from it.
std::vector<Sheet> AllSheets() {
    std::vector<Sheet> sheets = LevelSheets();
    std::map<std::string, bool> known;
    for (const Sheet& s : sheets) {
        known[s.picture] = true;
    }
    const fs::path root = QM_DATA_DIR;
    std::vector<std::string> others;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".png") {
            continue;
        }
        std::string game = "Data\\" + fs::relative(entry.path(), root).string();
        std::replace(game.begin(), game.end(), '/', '\\');
        if (!known.count(game)) {
            others.push_back(game);
        }
    }
    std::sort(others.begin(), others.end());
    for (const std::string& game : others) {
        const Size s = PngSize(game);
        sheets.push_back({game, "drawn whole", {{0, 0, s.w, s.h}}});
    }
    return sheets;
}

// The cuts found in a sheet, as messages, leaving out the allowed edges.
std::vector<std::string> CutsOf(const Sheet& sheet, int allowed) {
    std::vector<std::string> found;
    Alpha p(cairo_image_surface_create_from_png(FileOf(sheet.picture).c_str()));
    if (!p.ok()) {
        return {sheet.picture + " does not decode"};
    }
    for (size_t j = 0; j < sheet.frames.size(); ++j) {
        const Rect& f = sheet.frames[j];
        if (f.l < 0 || f.t < 0 || f.r > p.w() || f.b > p.h() || f.l >= f.r || f.t >= f.b) {
            found.push_back(sheet.picture + " frame " + std::to_string(j) + " lies outside the picture");
            continue;
        }
        for (const Cut& c : Cuts(p, f)) {
            if (((1 << c.edge) & allowed) == 0) {
                found.push_back(sheet.picture + " (" + sheet.what + ") frame " + std::to_string(j) + ": " +
                                kEdgeNames[c.edge] + " edge cut by " + std::to_string(c.run) +
                                " drawn pixels in a row");
            }
        }
    }
    return found;
}

TEST(CutEdges, NoDrawingIsCutFlatByItsPictureOrFrame) {
    const std::vector<Sheet> sheets = AllSheets();
    ASSERT_GT(sheets.size(), 300u);
    for (const Sheet& sheet : sheets) {
        for (const std::string& cut : CutsOf(sheet, AllowedEdges(sheet.picture))) {
            ADD_FAILURE() << cut;
        }
    }
}

// An allowance that no picture needs any more would hide the next cut.
TEST(CutEdges, EveryAllowanceIsStillNeeded) {
    const std::vector<Sheet> sheets = AllSheets();
    for (const Allowance& a : kAllowed) {
        bool needed = false;
        for (const Sheet& sheet : sheets) {
            // Some cut of a covered picture lies on an edge the allowance names.
            needed = Covers(a, sheet.picture) && CutsOf(sheet, a.edges).size() < CutsOf(sheet, 0).size();
            if (needed) {
                break;
            }
        }
        EXPECT_TRUE(needed) << a.picture << " (" << a.why << ") meets no allowed edge any more";
    }
}

// The scan itself, on two small drawings: a disc cut by the right edge of
// its canvas, and the same disc with room around it.
TEST(CutEdges, TheScanFindsACutAndPassesAPaddedDrawing) {
    auto disc = [](double cx) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
        cairo_t* cr = cairo_create(s);
        cairo_arc(cr, cx, 15, 10, 0, 6.2832);
        cairo_set_source_rgba(cr, 0.3, 0.5, 0.2, 0.9);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        return s;
    };
    Alpha cut(disc(34)), padded(disc(20));
    const std::vector<Cut> found = Cuts(cut, {0, 0, 40, 30});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(1 << found[0].edge, kRight);
    EXPECT_GE(found[0].run, 8);
    EXPECT_TRUE(Cuts(padded, {0, 0, 40, 30}).empty());
    // The same picture as two frames of a sheet: the cut lies on the first frame's right edge.
    EXPECT_EQ(Cuts(padded, {0, 0, 20, 30}).size(), 1u);
}

}  // namespace
