// Every picture of the Data folder, and every frame the game cuts from a
// sheet, holds its drawing inside: a drawing cut flat by its canvas shows a
// run of opaque pixels along an edge, which the game draws as a straight
// line in mid-page, and one that ends a pixel short of the edge has its soft
// rim cut off. Only what leaves the screen or runs on into a copy of itself
// may meet an edge, and the allowances below say which and why. Pictures
// drawn at fixed places keep clear of the book's frame as well.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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
// The drawing keeps out of this many rows and columns along each edge: a
// stroke cut by the edge, however thin, leaves a drawn pixel in the outer
// one, and ink that stops in the next one loses its soft rim to the edge.
constexpr int kBand = 2;

struct Cut {
    int edge;  // 0 top, 1 bottom, 2 left, 3 right: EdgeBit 1 << edge
    int run;   // longest run of drawn pixels along it
};

// The edges of frame along which the drawing is cut.
std::vector<Cut> Cuts(const Surface& p, const Rect& f) {
    std::vector<Cut> cuts;
    for (int e = 0; e < 4; ++e) {
        const bool row = e < 2;
        const int from = row ? f.l : f.t, to = row ? f.r : f.b;
        int best = 0;
        for (int depth = 0; depth < kBand; ++depth) {
            const int fixed = e == 0 ? f.t + depth : e == 1 ? f.b - 1 - depth : e == 2 ? f.l + depth : f.r - 1 - depth;
            int run = 0;
            for (int i = from; i < to; ++i) {
                const bool drawn = (row ? p.alpha(i, fixed) : p.alpha(fixed, i)) >= kOpaque;
                run = drawn ? run + 1 : 0;
                best = std::max(best, run);
            }
        }
        if (best > 0) {
            cuts.push_back({e, best});
        }
    }
    return cuts;
}

// What may meet its canvas edge: by game path (a path ending in a folder
// separator or a stem covers every picture it begins), or by the name of a
// level object ("background 20"), whatever its picture is called.
struct Allowance {
    const char* picture;
    int edges;
    const char* why;
};

const Allowance kAllowed[] = {
    {"Data\\image\\Common\\", kTop | kBottom | kLeft | kRight, "the book's pages, frame, page turns and help strips"},
    {"Data\\image\\Title\\help", kTop | kBottom | kLeft | kRight, "full pages"},
    {"Data\\image\\Title\\credits.png", kTop | kBottom | kLeft | kRight, "a full page"},
    {"Data\\image\\Title\\Opening\\Opening_1.png", kTop | kBottom | kLeft | kRight, "a full-screen story picture"},
    {"Data\\image\\Title\\Opening\\Opening_2.png", kTop | kBottom | kLeft | kRight, "a full-screen story picture"},
    {"Data\\image\\Title\\Opening\\Opening_3.png", kTop | kBottom | kLeft | kRight, "a full-screen story picture"},
    {"Data\\image\\Title\\Opening\\OpeningEnd_", kTop | kBottom | kLeft | kRight, "full-screen story pictures"},
    {"Data\\image\\Ending\\room.png", kTop | kBottom | kLeft | kRight, "covers the scene"},
    {"Data\\image\\Ending\\end5.png", kTop | kBottom | kLeft | kRight, "the last picture fills the screen"},
    {"Data\\image\\Ending\\smoke", kTop | kBottom | kLeft | kRight, "the smoke fills the scene"},
    {"Data\\image\\Ending\\hand", kTop | kBottom | kLeft | kRight, "full-screen: the hand comes in from the screen's edges"},
    {"Data\\image\\Ending\\end", kTop | kBottom | kLeft | kRight,
     "a page closing over the scene: its left side is the page's own edge, the others the screen's"},
    {"Data\\image\\Ending\\char", kRight | kBottom, "the bed runs off the screen's right and bottom edges"},
    {"Data\\image\\One\\Back_OBJ\\smoke", kTop | kBottom | kLeft | kRight, "the closing smoke fills the scene"},
    {"Data\\image\\Support\\Cursor_", kTop | kLeft, "the cursor's tip is its hot spot, the picture's corner"},
    {"character 0", kTop, "the smock's neck runs on under the head, drawn over it"},
    {"background 0", kBottom | kLeft | kRight, "the hills run past both sides, down behind the ground"},
    {"background 20", kLeft | kRight | kBottom,
     "boardwalk sections join the next copy, their stream runs down to the ground line as the ground does"},
    {"background 50", kLeft | kRight | kBottom, "ground strips join each other"},
    {"background 51", kLeft | kRight | kBottom, "ground strips join each other"},
    {"background 52", kLeft | kRight | kBottom, "ground strips join each other"},
    {"background 53", kLeft | kRight | kBottom, "ground strips join each other"},
    {"background 54", kLeft | kRight | kBottom, "ground strips join each other"},
    {"background 55", kLeft | kRight | kBottom, "ground strips join each other"},
    {"background 72", kRight, "the cloud bank runs on into its mirrored copy"},
    {"background 60", kLeft, "the branch reaches in from beyond the screen's left edge"},
    {"bag object 11", kLeft | kRight, "the loose boardwalk section joins the boardwalk once put back"},
    {"Data\\image\\Title\\MenuBar.png", kRight, "the menu band runs off the screen's right edge"},
    {"Data\\image\\Title\\Opening\\Openinghand_", kRight, "the author's arm reaches in from beyond the screen's right edge"},
    {"Data\\image\\Title\\Opening\\OpeningChar.png", kRight | kBottom, "the road runs off the screen's right and bottom edges"},
    {"Data\\image\\Title\\Opening\\OpeningHill.png", kRight | kBottom, "the hill runs off the screen's right and bottom edges"},
};

bool Covers(const Allowance& a, const Sheet& sheet) {
    return sheet.picture.rfind(a.picture, 0) == 0 || sheet.what == a.picture;
}

int AllowedEdges(const Sheet& sheet) {
    int edges = 0;
    for (const Allowance& a : kAllowed) {
        if (Covers(a, sheet)) {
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
    Surface p(cairo_image_surface_create_from_png(FileOf(sheet.picture).c_str()));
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
                                kEdgeNames[c.edge] + " edge: " + std::to_string(c.run) +
                                " drawn pixels in a row within " + std::to_string(kBand) + " of it");
            }
        }
    }
    return found;
}

TEST(CutEdges, NoDrawingIsCutFlatByItsPictureOrFrame) {
    const std::vector<Sheet> sheets = AllSheets();
    ASSERT_GT(sheets.size(), 300u);
    for (const Sheet& sheet : sheets) {
        for (const std::string& cut : CutsOf(sheet, AllowedEdges(sheet))) {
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
            needed = Covers(a, sheet) && CutsOf(sheet, a.edges).size() < CutsOf(sheet, 0).size();
            if (needed) {
                break;
            }
        }
        EXPECT_TRUE(needed) << a.picture << " (" << a.why << ") meets no allowed edge any more";
    }
}

// The scan itself, on small drawings in a 40 x 30 canvas.
cairo_surface_t* Drawing(const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgba(cr, 0.3, 0.5, 0.2, 0.9);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

std::function<void(cairo_t*)> Disc(double cx) {
    return [cx](cairo_t* cr) {
        cairo_arc(cr, cx, 15, 10, 0, 6.2832);
        cairo_fill(cr);
    };
}

struct ScanCase {
    const char* what;
    std::function<void(cairo_t*)> draw;
    Rect frame;
    int edges;    // the edges found
    int minRun;   // the longest run found on them at least
};

TEST(CutEdges, TheScanFindsWhatRunsOffOrTouchesAnEdge) {
    const ScanCase cases[] = {
        {"a disc cut by the right edge", Disc(34), {0, 0, 40, 30}, kRight, 8},
        {"a disc with room around it", Disc(20), {0, 0, 40, 30}, 0, 0},
        {"a disc whose rim stops a pixel short of the edge", Disc(29), {0, 0, 40, 30}, kRight, 3},
        {"a disc whose rim stops three pixels short", Disc(27), {0, 0, 40, 30}, 0, 0},
        {"a hair-thin stroke leaving through the top",
         [](cairo_t* cr) {
             cairo_set_line_width(cr, 1);
             cairo_move_to(cr, 12.5, 20);
             cairo_line_to(cr, 12.5, -5);
             cairo_stroke(cr);
         },
         {0, 0, 40, 30}, kTop, 1},
        {"the padded disc as the first of two frames", Disc(20), {0, 0, 20, 30}, kRight, 8},
    };
    for (const ScanCase& c : cases) {
        Surface picture(Drawing(c.draw));
        int edges = 0, run = 0;
        for (const Cut& cut : Cuts(picture, c.frame)) {
            edges |= 1 << cut.edge;
            run = std::max(run, cut.run);
        }
        EXPECT_EQ(edges, c.edges) << c.what;
        EXPECT_GE(run, c.minRun) << c.what;
    }
}

// --- pictures at fixed places beside the book's frame ---------------------------------

// The book's cloth and the page edges beside it frame the screen: the spine
// and its pages up to x 29, the right edge from x 795, rims 5 high at the top
// and the bottom. A picture that the game draws at a fixed place keeps its
// drawing this far clear of them, or it runs into the frame's shadow and
// blurs against its edge.
constexpr int kBookLeft = 29, kBookRight = 795, kBookTop = 5, kBookBottom = 595, kBookClear = 6;

struct Placed {
    const char* picture;
    int x, y, scale;
};

const Placed kPlaced[] = {
    {"Data\\image\\Title\\Opening\\Opening_skip.png", 733, 550, 2},
    {"Data\\image\\Support\\Not_page.png", 230, 115, 1},
    {"Data\\image\\Support\\inven_full.png", 230, 115, 1},
    {"Data\\image\\Support\\Inventory.png", 40, 40, 1},
    {"Data\\image\\Support\\gameover1.png", 100, 185, 1},
    {"Data\\image\\Support\\gameover2.png", 100, 185, 1},
    {"Data\\image\\Support\\gameover3.png", 100, 185, 1},
    {"Data\\image\\Support\\gameover4.png", 100, 185, 1},
    {"Data\\image\\Support\\warning.png", 100, 185, 1},
    {"Data\\image\\One\\esc.png", 106, 85, 1},
};

TEST(BookFrame, PicturesAtFixedPlacesKeepClearOfIt) {
    for (const Placed& placed : kPlaced) {
        Surface p(cairo_image_surface_create_from_png(FileOf(placed.picture).c_str()));
        ASSERT_TRUE(p.ok()) << placed.picture;
        int left = 800, right = 0, top = 600, bottom = 0;  // the drawing's extent on the screen
        for (int y = 0; y < p.h(); ++y) {
            for (int x = 0; x < p.w(); ++x) {
                if (p.alpha(x, y) >= kOpaque) {
                    left = std::min(left, placed.x + x * placed.scale);
                    right = std::max(right, placed.x + (x + 1) * placed.scale);
                    top = std::min(top, placed.y + y * placed.scale);
                    bottom = std::max(bottom, placed.y + (y + 1) * placed.scale);
                }
            }
        }
        const std::string where = std::string(placed.picture) + " drawn at (" + std::to_string(placed.x) + ", " +
                                  std::to_string(placed.y) + ")";
        EXPECT_GE(left, kBookLeft + kBookClear) << where << " reaches x " << left;
        EXPECT_LE(right, kBookRight - kBookClear) << where << " reaches x " << right;
        EXPECT_GE(top, kBookTop + kBookClear) << where << " reaches y " << top;
        EXPECT_LE(bottom, kBookBottom - kBookClear) << where << " reaches y " << bottom;
    }
}

}  // namespace
