// The level's and the bag's pictures are solid things: where a drawing
// covers the page it covers it wholly, so that a snail passing in front of
// a wall does not show the wall's bricks through its shell. Only what is
// meant to let the page show through (smoke, the swarm's haze, glows) may
// be see-through, and the scan leaves it out as too faint or too thin to
// count as drawn.
#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "generated_level.h"

namespace {

using namespace generated_level;

// A pixel from this alpha on belongs to a drawing; one below it is the
// page (a hole, a soft shadow, a faint glow).
constexpr int kDrawn = 128;
// Inside a drawing, this far from any pixel that is not drawn (the
// outline's soft rim), a pixel is opaque from this alpha on.
constexpr int kInside = 2;
constexpr int kSolid = 250;

struct SeeThrough {
    int count = 0;     // pixels amid a patch of see-through ones deep inside a drawing
    int x = 0, y = 0;  // the first one found
    int alpha = 0;
};

// The see-through patches deep inside the drawing of frame f. A pixel where
// two shapes meet may be a little short of opaque, along a seam a pixel or
// two wide; a see-through fill leaves whole patches, and a pixel counts when
// it and its eight neighbours all are.
SeeThrough Scan(cairo_surface_t* s, const Rect& f) {
    const unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto alpha = [&](int x, int y) { return static_cast<int>(d[y * stride + x * 4 + 3]); };  // ARGB32
    const int w = f.r - f.l, h = f.b - f.t;
    std::vector<char> thin(static_cast<size_t>(w * h), 0);  // deep inside and not opaque
    for (int y = kInside; y < h - kInside; ++y) {
        for (int x = kInside; x < w - kInside; ++x) {
            const int a = alpha(f.l + x, f.t + y);
            bool deep = a >= kDrawn && a < kSolid;
            for (int dy = -kInside; dy <= kInside && deep; ++dy) {
                for (int dx = -kInside; dx <= kInside && deep; ++dx) {
                    deep = alpha(f.l + x + dx, f.t + y + dy) >= kDrawn;
                }
            }
            thin[y * w + x] = deep;
        }
    }
    SeeThrough found;
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            bool patch = true;
            for (int dy = -1; dy <= 1 && patch; ++dy) {
                for (int dx = -1; dx <= 1 && patch; ++dx) {
                    patch = thin[(y + dy) * w + x + dx];
                }
            }
            if (patch && found.count++ == 0) {
                found.x = x;
                found.y = y;
                found.alpha = alpha(f.l + x, f.t + y);
            }
        }
    }
    return found;
}

TEST(Solid, LevelAndBagPicturesAreOpaqueInsideTheirOutline) {
    const std::vector<Sheet> sheets = LevelSheets();
    ASSERT_GT(sheets.size(), 200u);
    for (const Sheet& sheet : sheets) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(FileOf(sheet.picture).c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << sheet.picture;
        for (size_t j = 0; j < sheet.frames.size(); ++j) {
            const SeeThrough t = Scan(s, sheet.frames[j]);
            EXPECT_EQ(t.count, 0) << sheet.picture << " (" << sheet.what << ") frame " << j << ": " << t.count
                                  << " pixels inside its drawing let the page show, the first at (" << t.x << ", "
                                  << t.y << ") of alpha " << t.alpha;
        }
        cairo_surface_destroy(s);
    }
}

// The scan on small drawings in a 40 x 30 canvas.
struct ScanCase {
    const char* what;
    std::function<void(cairo_t*)> draw;
    bool seeThrough;
};

TEST(Solid, TheScanFindsATranslucentFillAndPassesSolidOnes) {
    auto disc = [](double alpha, bool inked) {
        return [=](cairo_t* cr) {
            cairo_arc(cr, 20, 15, 11, 0, 6.2832);
            cairo_set_source_rgba(cr, 0.4, 0.6, 0.3, alpha);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.2, 0.15, 0.1, inked ? 0.9 : 0.0);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        };
    };
    const ScanCase cases[] = {
        {"a disc washed at alpha 0.92", disc(0.92, true), true},
        {"an opaque disc with a translucent ink outline", disc(1.0, true), false},
        {"an opaque ring round a hole", [](cairo_t* cr) {
             cairo_arc(cr, 20, 15, 12, 0, 6.2832);
             cairo_new_sub_path(cr);
             cairo_arc_negative(cr, 20, 15, 6, 0, -6.2832);
             cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 1.0);
             cairo_fill(cr);
         }, false},
        {"a faint glow", [](cairo_t* cr) {
             cairo_pattern_t* g = cairo_pattern_create_radial(20, 15, 0, 20, 15, 12);
             cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.5, 0.45);
             cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.5, 0);
             cairo_set_source(cr, g);
             cairo_paint(cr);
             cairo_pattern_destroy(g);
         }, false},
        {"a translucent stroke two pixels wide", [](cairo_t* cr) {
             cairo_move_to(cr, 5, 15);
             cairo_line_to(cr, 35, 15);
             cairo_set_source_rgba(cr, 0.2, 0.15, 0.1, 0.6);
             cairo_set_line_width(cr, 2);
             cairo_stroke(cr);
         }, false},
        {"two opaque squares with a seam where they meet", [](cairo_t* cr) {
             cairo_set_source_rgba(cr, 0.5, 0.4, 0.3, 1.0);
             cairo_rectangle(cr, 8, 6, 12.5, 18);
             cairo_fill(cr);
             cairo_rectangle(cr, 20.5, 6, 12, 18);
             cairo_fill(cr);
         }, false},
    };
    for (const ScanCase& c : cases) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
        cairo_t* cr = cairo_create(s);
        c.draw(cr);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        EXPECT_EQ(Scan(s, {0, 0, 40, 30}).count > 0, c.seeThrough) << c.what;
        cairo_surface_destroy(s);
    }
}

}  // namespace
