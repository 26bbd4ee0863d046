// The book around every screen: back page, frame, the three page spreads'
// corner pictures, the page-turn curls, the help sheet, the notice that no
// page lies that way, and the two cursors. The frame and the pages are drawn
// over the scene, so everything but their edges stays transparent.
#include <cmath>
#include <string>

#include "interface/ui_kit.h"
#include "paint/jobs.h"

namespace {

using namespace paint;
using ui::Lettering;

constexpr int kSpine = 29;  // the scene starts right of the book's left edge

// Page-edge lines: a stack of paper seen from the side.
void PageStack(cairo_t* cr, double x0, double x1, double y0, double y1, int lines, Rng& rng) {
    SetColour(cr, pal::paper, 1.0);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(cr);
    for (int i = 0; i < lines; ++i) {
        const double x = x0 + (x1 - x0) * (i + 0.5) / lines;
        InkLine(cr, {x + rng.Jitter(0.4), y0}, {x + rng.Jitter(0.4), y1}, 0.7, rng, pal::paperShade, 0.9);
    }
}

void Back(const gen::Options& o) {
    Canvas c(771, 600);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("back");
    PaperFill(cr, 0, 0, 771, 600, pal::paper, rng);
    // A faint sky above and a faint ground below, as a painted spread has.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 300);
    cairo_pattern_add_color_stop_rgba(sky, 0, pal::sky.r, pal::sky.g, pal::sky.b, 0.22);
    cairo_pattern_add_color_stop_rgba(sky, 1, pal::sky.r, pal::sky.g, pal::sky.b, 0);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    for (int i = 0; i < 5; ++i) {
        BlobPath(cr, rng.Range(40, 730), rng.Range(30, 160), rng.Range(50, 110), rng.Range(14, 26), 6, rng);
        Wash(cr, pal::cream, rng, 0.35);
        cairo_new_path(cr);
    }
    std::vector<Pt> ground;
    for (int x = -20; x <= 800; x += 60) {
        ground.push_back({static_cast<double>(x), 568 + rng.Jitter(5)});
    }
    ground.push_back({800, 620});
    ground.push_back({-20, 620});
    WobblyPath(cr, ground, 1.5, rng);
    Wash(cr, Mix(pal::earth, pal::moss, 0.4), rng, 0.25);
    cairo_new_path(cr);
    // The gutter where the two pages meet.
    cairo_pattern_t* gut = cairo_pattern_create_linear(355, 0, 415, 0);
    cairo_pattern_add_color_stop_rgba(gut, 0, 0.3, 0.2, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(gut, 0.5, 0.3, 0.2, 0.1, 0.12);
    cairo_pattern_add_color_stop_rgba(gut, 1, 0.3, 0.2, 0.1, 0);
    cairo_set_source(cr, gut);
    cairo_paint(cr);
    cairo_pattern_destroy(gut);
    SavePng(c, o, "Data\\image\\Common\\back.png");
}

void Frame(const gen::Options& o) {
    Canvas c(800, 600);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("front02");
    // Inner shadow where the pages curve into the cover.
    auto edgeShade = [&](double x0, double y0, double x1, double y1, double w, double h) {
        cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.25, 0.15, 0.08, 0.30);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.25, 0.15, 0.08, 0);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, std::min(x0, x1), std::min(y0, y1), w, h);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    };
    edgeShade(kSpine, 0, kSpine + 18, 0, 18, 600);
    edgeShade(800, 0, 782, 0, 18, 600);
    edgeShade(0, 0, 0, 14, 800, 14);
    edgeShade(0, 600, 0, 586, 800, 14);
    // The gutter, very light so the scene reads through it.
    cairo_pattern_t* gut = cairo_pattern_create_linear(384, 0, 444, 0);
    cairo_pattern_add_color_stop_rgba(gut, 0, 0.2, 0.1, 0.05, 0);
    cairo_pattern_add_color_stop_rgba(gut, 0.5, 0.2, 0.1, 0.05, 0.10);
    cairo_pattern_add_color_stop_rgba(gut, 1, 0.2, 0.1, 0.05, 0);
    cairo_set_source(cr, gut);
    cairo_paint(cr);
    cairo_pattern_destroy(gut);
    // Cloth cover: the spine on the left and a thin rim elsewhere.
    cairo_rectangle(cr, 0, 0, 800, 600);
    cairo_rectangle(cr, 800 - 5, 5, -(800 - 5 - kSpine), 600 - 10);  // hole, wound the other way
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_save(cr);
    cairo_clip(cr);
    SetColour(cr, pal::cloth);
    cairo_paint(cr);
    Grain(cr, 0, 0, 800, 600, 0.25, rng);
    // Woven cloth texture on the spine.
    cairo_set_line_width(cr, 0.6);
    for (int y = 0; y < 600; y += 3) {
        SetColour(cr, Shade(pal::cloth, 1.25), 0.25);
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, kSpine, y + 0.5 + rng.Jitter(0.5));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Stitching along the spine.
    SetColour(cr, pal::cream, 0.75);
    cairo_set_line_width(cr, 1.2);
    for (double y = 12; y < 590; y += 14) {
        cairo_move_to(cr, 9 + rng.Jitter(0.4), y);
        cairo_line_to(cr, 9 + rng.Jitter(0.4), y + 7);
    }
    cairo_stroke(cr);
    // A bookmark ribbon hanging from the top of the spine.
    WobblyPath(cr, {{14, 0}, {24, 0}, {23, 40}, {25, 70}, {19, 62}, {13, 72}, {15, 40}}, 0.4, rng);
    PaintShape(cr, pal::berry, 0.8, rng);
    // Page edges between the cover and the pages.
    PageStack(cr, 21, kSpine, 3, 597, 4, rng);
    PageStack(cr, 795, 797.5, 3, 597, 2, rng);
    InkLine(cr, {kSpine, 3}, {kSpine, 597}, 1.2, rng, pal::inkSoft, 0.8);
    // Corner guards of the cover.
    for (int corner = 0; corner < 2; ++corner) {
        const double y = corner == 0 ? 0 : 600;
        const double s = corner == 0 ? 1 : -1;
        WobblyPath(cr, {{0, y}, {26, y}, {0, y + s * 26}}, 0.3, rng);
        PaintShape(cr, Mix(pal::earth, pal::sun, 0.35), 1.0, rng);
    }
    SavePng(c, o, "Data\\image\\Common\\front02.png");
}

// Left picture of page k: the left page edges (thicker as the story goes on)
// and a small drawing in the upper left corner.
void PageLeft(const gen::Options& o, int k) {
    Canvas c(800, 600);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("pageleft", k);
    PageStack(cr, kSpine, kSpine + 2 + k, 4, 596, 1 + k, rng);
    switch (k) {
        case 0:
            ui::DrawMossTuft(cr, 62, 34, 34, rng);
            break;
        case 1:
            ui::DrawQuill(cr, 62, 32, 44, 0.9, rng);
            break;
        default:
            // A snail: shell spiral over a soft body.
            BlobPath(cr, 64, 40, 24, 6, 1, rng);
            PaintShape(cr, Mix(pal::earth, pal::cream, 0.5), 1.0, rng);
            BlobPath(cr, 60, 28, 13, 12, 1, rng);
            PaintShape(cr, pal::rust, 1.2, rng);
            cairo_new_path(cr);
            for (double a = 0; a < 4 * kPi; a += 0.2) {
                const double r = 11 - a * 0.8;
                cairo_line_to(cr, 60 + std::cos(a) * r, 28 + std::sin(a) * r);
            }
            Ink(cr, 0.9, rng);
            InkLine(cr, {84, 36}, {90, 26}, 0.8, rng);
            InkLine(cr, {82, 36}, {85, 25}, 0.8, rng);
            break;
    }
    SavePng(c, o, "Data\\image\\Common\\front" + std::to_string(k + 1) + "_1.png");
}

// Right picture of page k: the right page edges and a leafy page number.
void PageRight(const gen::Options& o, int k) {
    Canvas c(771, 600);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("pageright", k);
    const double edge = 771 - 6;
    PageStack(cr, edge - (3 - k), edge, 4, 596, 3 - k, rng);
    static const char* kNumerals[3] = {"i", "ii", "iii"};
    // At the foot of the page's middle, clear of the corner where the
    // opening's skip hint stands.
    ui::DrawLeaf(cr, 564, 578, 16, -0.4, pal::leaf, rng);
    ui::DrawLeaf(cr, 606, 578, 16, 3.5, pal::moss, rng);
    HandText(cr, kNumerals[k], 585, 585, Lettering(16, pal::inkSoft), rng, Align::kCentre);
    SavePng(c, o, "Data\\image\\Common\\front" + std::to_string(k + 1) + "_2.png");
}

// Page-turn frame n (1..3): the lower right corner lifts and sweeps over,
// as a flip-book page does under the thumb. A turn runs with every walk
// step, so the corner stays small enough to leave the road ahead in view.
void PageTurn(const gen::Options& o, int n) {
    Canvas c(800, 600);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("next", n);
    const double a[3] = {60, 120, 190};  // how far the fold reaches along the bottom
    const double b[3] = {50, 100, 160};  // and up the right side
    const double fx = 800 - a[n - 1], fy = 600 - b[n - 1];
    // Reflect the corner (800, 600) across the fold line from (fx, 600) to (800, fy).
    const double dx = 800 - fx, dy = fy - 600;
    const double len2 = dx * dx + dy * dy;
    const double t = ((800 - fx) * dx + (600 - 600) * dy) / len2;
    const double px = fx + t * dx, py = 600 + t * dy;
    const Pt tip{2 * px - 800, 2 * py - 600};
    // The uncovered corner: the next page, blank paper in shadow.
    cairo_move_to(cr, fx, 600);
    cairo_line_to(cr, 800, 600);
    cairo_line_to(cr, 800, fy);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    PaperFill(cr, fx, fy, 800 - fx, 600 - fy, pal::paper, rng);
    cairo_pattern_t* g = cairo_pattern_create_linear(px, py, 800, 600);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.12, 0.05, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0.4, 0.2, 0.12, 0.05, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The lifted flap: the back of the page, curved along its free edges.
    cairo_new_path(cr);
    cairo_move_to(cr, fx, 600);
    cairo_curve_to(cr, (fx + tip.x) / 2 - 6, (600 + tip.y) / 2 + 4, tip.x, tip.y + 8, tip.x, tip.y);
    cairo_curve_to(cr, tip.x + 8, tip.y - 4, (800 + tip.x) / 2 + 4, (fy + tip.y) / 2 - 6, 800, fy);
    cairo_close_path(cr);
    SoftShadow(cr, -6, -4, 0.28);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    PaperFill(cr, std::min(tip.x, fx) - 5, std::min(tip.y, fy) - 5, 820 - std::min(tip.x, fx),
              610 - std::min(tip.y, fy), pal::cream, rng);
    cairo_pattern_t* curl = cairo_pattern_create_linear(px, py, tip.x, tip.y);
    cairo_pattern_add_color_stop_rgba(curl, 0, 0.3, 0.2, 0.1, 0.25);
    cairo_pattern_add_color_stop_rgba(curl, 0.35, 1, 1, 1, 0.25);
    cairo_pattern_add_color_stop_rgba(curl, 1, 0.3, 0.2, 0.1, 0.05);
    cairo_set_source(cr, curl);
    cairo_paint(cr);
    cairo_pattern_destroy(curl);
    cairo_restore(cr);
    Ink(cr, 1.2, rng, pal::inkSoft);
    SavePng(c, o, "Data\\image\\Common\\next0" + std::to_string(n) + ".png");
}

// The help sheet. Strip 0 (x 0..29) is the tab that shows while the panel is
// closed; the paper follows, and the last strip is the roll the sheet comes
// out of, so the rolling strips run tab -> paper -> roll and the slide then
// starts with the roll at the book's edge.
void HelpSheet(const gen::Options& o) {
    Canvas c(377, 235);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("help_p");
    // The tab: a ribbon with a question mark over the click area (rows 13..113).
    WobblyRectPath(cr, 2, 10, 27, 106, 0.6, rng, 6);
    SoftShadow(cr, 2, 2, 0.25);
    PaintShape(cr, pal::berry, 1.2, rng);
    TextStyle q = Lettering(22, pal::cream, true);
    HandText(cr, "?", 15, 36, q, rng, Align::kCentre);
    const char* kWord[4] = {"H", "E", "L", "P"};
    for (int i = 0; i < 4; ++i) {
        HandText(cr, kWord[i], 15, 58 + i * 15, Lettering(13, pal::cream, true), rng, Align::kCentre);
    }
    // The paper sheet.
    TornRectPath(cr, kSpine, 2, 322, 230, 2.5, rng, kTop | kBottom | kLeft);
    SoftShadow(cr, 2, 3, 0.2);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    PaperFill(cr, kSpine, 2, 322, 230, pal::cream, rng);
    cairo_restore(cr);
    Ink(cr, 0.8, rng, pal::inkSoft);
    HandText(cr, "How to play", 190, 28, Lettering(20, pal::ink, true), rng, Align::kCentre);
    InkLine(cr, {110, 34}, {270, 34}, 1.0, rng, pal::moss);
    struct Line {
        const char* keys;
        const char* what;
    };
    const Line lines[] = {
        {"D / \u2192", "one step forward"},
        {"A / \u2190", "one step back: undoes"},
        {"S / Space", "walk alone / by hand"},
        {"W / I", "open or close the bag"},
        {"click", "a picture: tear it out"},
        {"click", "a bag slot, then the page"},
        {"Esc", "menu"},
    };
    double y = 56;
    for (const Line& l : lines) {
        TextStyle keys = Lettering(12.5, pal::berry, true);
        keys.italic = false;
        HandText(cr, l.keys, 104, y, keys, rng, Align::kRight);
        HandText(cr, l.what, 112, y, Lettering(12.5), rng);
        y += 22;
    }
    ui::DrawMossTuft(cr, 60, 216, 22, rng);
    ui::DrawQuill(cr, 320, 200, 34, 0.7, rng);
    // The roll at the right end (x 345..377).
    WobblyRectPath(cr, 346, 0, 28, 235, 0.6, rng, 12);
    SoftShadow(cr, 2, 0, 0.25);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_pattern_t* cyl = cairo_pattern_create_linear(346, 0, 374, 0);
    cairo_pattern_add_color_stop_rgb(cyl, 0, 0.72, 0.64, 0.50);
    cairo_pattern_add_color_stop_rgb(cyl, 0.35, 0.99, 0.96, 0.88);
    cairo_pattern_add_color_stop_rgb(cyl, 1, 0.62, 0.54, 0.42);
    cairo_set_source(cr, cyl);
    cairo_paint(cr);
    cairo_pattern_destroy(cyl);
    Grain(cr, 346, 0, 28, 235, 0.1, rng);
    cairo_restore(cr);
    Ink(cr, 1.0, rng, pal::inkSoft);
    for (double yy = 8; yy < 230; yy += 38) {
        InkLine(cr, {352, yy}, {368, yy + 4}, 0.6, rng, pal::inkSoft, 0.5);
    }
    SavePng(c, o, "Data\\image\\Common\\help_p.png");
}

// Shown at (230, 115) at world step 0 and over a game over: a note saying
// there is no page that way, and which key turns a page then: at the first
// page only D or Right, over a mishap only A or Left. Only the top is
// painted, so that a game-over picture below it (at y 185) stays readable.
void NotPage(const gen::Options& o) {
    Canvas c(340, 370);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("Not_page");
    ui::NoteCard(cr, 10, 4, 320, 62, rng, pal::cream, 3.5);
    // A little page with a cross over it.
    WobblyRectPath(cr, 22, 14, 30, 40, 0.5, rng, 3);
    PaintShape(cr, pal::paper, 1.2, rng);
    InkLine(cr, {18, 12}, {56, 56}, 2.2, rng, pal::berry);
    InkLine(cr, {56, 12}, {18, 56}, 2.2, rng, pal::berry);
    HandText(cr, "No page this way", 192, 27, Lettering(20, pal::ink, true), rng, Align::kCentre);
    TextStyle small = Lettering(13, pal::inkSoft);
    HandText(cr, "at the first page: D / \u2192 on", 192, 44, small, rng, Align::kCentre);
    HandText(cr, "after a mishap: A / \u2190 back", 192, 59, small, rng, Align::kCentre);
    SavePng(c, o, "Data\\image\\Support\\Not_page.png");
}

// Cursors: the hot spot is the top-left corner, so both point there. The
// rock is a pebble arrow; the fist pinches paper, as when tearing.
void Cursors(const gen::Options& o) {
    for (int fist = 0; fist < 2; ++fist) {
        Canvas c(32, 32);
        cairo_t* cr = c.cr();
        Rng rng = Rng::For("cursor", fist);
        // Straight sides meet in a sharp tip at the hot spot, so that only
        // the point touches the picture's corner.
        if (fist == 0) {
            cairo_move_to(cr, 1.5, 1.5);
            cairo_line_to(cr, 20, 8);
            cairo_curve_to(cr, 26, 11, 29, 16, 27, 22);
            cairo_curve_to(cr, 25, 28, 16, 28, 10, 24);
            cairo_line_to(cr, 6, 16);
            cairo_close_path(cr);
            Wash(cr, pal::stone, rng);
            Ink(cr, 1.6, rng);
            BlobPath(cr, 13, 12, 3, 2, 0.3, rng, 8);
            SetColour(cr, pal::cream, 0.7);
            cairo_fill(cr);
        } else {
            // A scrap of paper held in a small clenched hand.
            cairo_move_to(cr, 1.5, 1.5);
            cairo_line_to(cr, 12, 4);
            cairo_line_to(cr, 9, 12);
            cairo_close_path(cr);
            PaintShape(cr, pal::cream, 1.0, rng);
            BlobPath(cr, 17, 18, 11, 10, 0.6, rng, 12);
            Wash(cr, Mix(pal::sun, pal::rust, 0.35), rng);
            Ink(cr, 1.6, rng);
            for (int k = 0; k < 3; ++k) {
                InkLine(cr, {11.0 + k * 5, 12}, {12.0 + k * 5, 18}, 1.0, rng);
            }
        }
        SavePng(c, o, fist ? "Data\\image\\Support\\Cursor_Fist.png" : "Data\\image\\Support\\Cursor_Rock.png");
    }
}

void Generate(const gen::Options& o) {
    std::vector<Job> jobs = {[&] { Back(o); }, [&] { Frame(o); }, [&] { HelpSheet(o); }, [&] { NotPage(o); },
                             [&] { Cursors(o); }};
    for (int k = 0; k < 3; ++k) {
        jobs.push_back([&o, k] { PageLeft(o, k); });
        jobs.push_back([&o, k] { PageRight(o, k); });
        jobs.push_back([&o, k] { PageTurn(o, k + 1); });
    }
    RunJobs(jobs);
}

gen::Register reg("book", Generate);

}  // namespace
