// The bag's interface pictures: the inventory panel with its five pockets and
// page button, the page numbers, the inventory-full note, the stone's glow,
// the sun beside the placed flier, and (only on request) the debug colours.
#include <cmath>
#include <string>

#include "interface/ui_kit.h"
#include "paint/jobs.h"

namespace {

using namespace paint;
using ui::Lettering;


// Drawn at (40, 40): the panel area {50,50,330,250} is (10,10)..(290,210)
// here, the slots are 85x85 at (10,20), (105,20), (200,20), (10,115),
// (105,115), and the page button {240,200,325,240} is (200,160)..(285,200).
void Inventory(const gen::Options& o) {
    Canvas c(300, 220);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("Inventory");
    // A satchel of cloth with a stitched paper lining.
    WobblyRectPath(cr, 3, 3, 292, 212, 1.5, rng, 16);
    SoftShadow(cr, 3, 4, 0.3);
    Wash(cr, Mix(pal::earth, pal::rust, 0.2), rng);
    Ink(cr, 1.8, rng);
    WobblyRectPath(cr, 9, 9, 280, 200, 1.0, rng, 12);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    PaperFill(cr, 9, 9, 280, 200, pal::paper, rng);
    cairo_restore(cr);
    const double dash[] = {4.0, 3.0};
    cairo_set_dash(cr, dash, 2, 0);
    Ink(cr, 1.0, rng, pal::inkSoft);
    cairo_set_dash(cr, nullptr, 0, 0);
    const int slots[5][2] = {{10, 20}, {105, 20}, {200, 20}, {10, 115}, {105, 115}};
    for (const auto& s : slots) {
        WobblyRectPath(cr, s[0] + 3, s[1] + 3, 79, 79, 1.0, rng, 8);
        Wash(cr, Mix(pal::paper, pal::sky, 0.25), rng, 0.8);
        Ink(cr, 1.3, rng, pal::inkSoft);
        // A pocket's stitched top.
        InkLine(cr, {s[0] + 8.0, s[1] + 10.0}, {s[0] + 77.0, s[1] + 10.0}, 0.8, rng, pal::inkSoft, 0.6);
    }
    // The corner over the page button: a small bag and the word "page".
    BlobPath(cr, 242, 132, 20, 15, 2, rng);
    PaintShape(cr, Mix(pal::earth, pal::sun, 0.25), 1.4, rng);
    InkLine(cr, {228, 121}, {242, 113}, 1.4, rng);
    InkLine(cr, {242, 113}, {256, 121}, 1.4, rng);
    WobblyRectPath(cr, 200, 160, 85, 40, 0.8, rng, 6);
    Wash(cr, pal::cream, rng);
    Ink(cr, 1.2, rng);
    // The arrow right of the page number (which is drawn at 200..250).
    cairo_move_to(cr, 258, 180);
    cairo_line_to(cr, 276, 180);
    Ink(cr, 2.0, rng, pal::berry);
    cairo_move_to(cr, 270, 173);
    cairo_line_to(cr, 278, 180);
    cairo_line_to(cr, 270, 187);
    Ink(cr, 2.0, rng, pal::berry);
    HandText(cr, "page", 242, 196, Lettering(9.5, pal::inkSoft), rng, Align::kCentre);
    SavePng(c, o, "Data\\image\\Support\\Inventory.png");
}

// Three 50x25 frames: the page number p + 1 of 3, drawn at (240, 200).
void InventoryNum(const gen::Options& o) {
    Canvas c(150, 25);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("inventoryNum");
    for (int p = 0; p < 3; ++p) {
        BlobPath(cr, p * 50 + 20, 12.5, 15, 8.5, 0.8, rng);
        Wash(cr, p == 0 ? pal::leaf : (p == 1 ? pal::sun : pal::sky), rng, 0.75);
        cairo_new_path(cr);
        TextStyle st = Lettering(17, pal::ink, true);
        HandText(cr, std::to_string(p + 1), p * 50 + 14, 19, st, rng, Align::kCentre);
        HandText(cr, "/3", p * 50 + 31, 19, Lettering(11, pal::inkSoft), rng, Align::kCentre);
    }
    SavePng(c, o, "Data\\image\\Support\\inventoryNum.png");
}

void InventoryFull(const gen::Options& o) {
    Canvas c(340, 110);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("inven_full");
    ui::NoteCard(cr, 6, 6, 328, 98, rng, pal::cream, 4);
    // A bulging bag.
    BlobPath(cr, 52, 62, 30, 27, 2, rng);
    PaintShape(cr, Mix(pal::earth, pal::rust, 0.3), 1.6, rng);
    InkLine(cr, {32, 40}, {52, 28}, 1.6, rng);
    InkLine(cr, {52, 28}, {72, 40}, 1.6, rng);
    ui::DrawStone(cr, 46, 38, 8, 6, rng);
    ui::DrawLeaf(cr, 64, 34, 14, -0.8, pal::leaf, rng);
    HandText(cr, "The bag is full!", 200, 50, Lettering(26, pal::berry, true), rng, Align::kCentre);
    HandText(cr, "take something out first", 200, 78, Lettering(15, pal::inkSoft), rng, Align::kCentre);
    SavePng(c, o, "Data\\image\\Support\\inven_full.png");
}

// Drawn at scale 2 at (x - 15, y - 15) of the stone (about 105x100 pixels,
// drawn 210x200), so a 120x115 glow centres on it: a ring with an open middle.
void StoneEffect(const gen::Options& o) {
    Canvas c(120, 115);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("Stone_effect");
    const double cx = 60, cy = 57.5;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, 57.0 / 60.0);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 60);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 0.95, 0.6, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.70, 1, 0.95, 0.6, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.86, 1, 0.88, 0.45, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 0.85, 0.4, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Sparkles around the rim.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * kPi / 7 + rng.Jitter(0.3);
        const double x = cx + std::cos(a) * 53, y = cy + std::sin(a) * 50;
        const double s = rng.Range(3, 5);
        InkLine(cr, {x - s, y}, {x + s, y}, 1.2, rng, pal::sun);
        InkLine(cr, {x, y - s}, {x, y + s}, 1.2, rng, pal::sun);
    }
    SavePng(c, o, "Data\\image\\Support\\Stone_effect.png");
}

// Three 138x124 frames drawn at scale 2 at (x - 60, y - 40) of the placed
// flier (about 78x84 pixels), whose middle is thus at (69, 62) of a frame.
// Rays turn from frame to frame; the middle stays clear for the flier.
void SunEffect(const gen::Options& o) {
    Canvas c(414, 124);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("sun_effect");
    for (int f = 0; f < 3; ++f) {
        const double cx = f * 138 + 69, cy = 62;
        cairo_save(cr);
        cairo_rectangle(cr, f * 138, 0, 138, 124);
        cairo_clip(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 62);
        cairo_pattern_add_color_stop_rgba(g, 0.0, 1, 0.9, 0.5, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.62, 1, 0.9, 0.5, 0.05);
        cairo_pattern_add_color_stop_rgba(g, 0.78, 1, 0.85, 0.4, 0.4);
        cairo_pattern_add_color_stop_rgba(g, 1.0, 1, 0.8, 0.35, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        for (int r = 0; r < 12; ++r) {
            const double a = r * kPi / 6 + f * kPi / 18;
            const double r0 = 44, r1 = (r % 2 ? 52 : 56.5) + f * 0.5;  // the longest stay clear of the frame
            WobblyPath(cr, {{cx + std::cos(a - 0.08) * r0, cy + std::sin(a - 0.08) * r0},
                            {cx + std::cos(a) * r1, cy + std::sin(a) * r1},
                            {cx + std::cos(a + 0.08) * r0, cy + std::sin(a + 0.08) * r0}},
                       0.4, rng);
            Wash(cr, pal::sun, rng, 0.85);
            Ink(cr, 0.8, rng, pal::rust);
        }
        cairo_restore(cr);
    }
    SavePng(c, o, "Data\\image\\Support\\sun_effect.png");
}

// The overlay is drawn in every frame, stretched over whole rectangles, so
// these colours exist only when asked for (see gen::Options::debugOverlay).
void DebugColours(const gen::Options& o) {
    struct Colour {
        const char* path;
        double r, g, b;
    };
    const Colour colours[] = {{"Data\\Blue.png", 0.1, 0.3, 1.0},
                              {"Data\\Yellow.png", 1.0, 0.9, 0.0},
                              {"Data\\Pink.png", 1.0, 0.3, 0.7}};
    for (const Colour& k : colours) {
        Canvas c(8, 8);
        cairo_set_source_rgba(c.cr(), k.r, k.g, k.b, 0.45);
        cairo_paint(c.cr());
        SavePng(c, o, k.path);
    }
}

void Generate(const gen::Options& o) {
    std::vector<Job> jobs = {[&] { Inventory(o); },   [&] { InventoryNum(o); }, [&] { InventoryFull(o); },
                             [&] { StoneEffect(o); }, [&] { SunEffect(o); }};
    if (o.debugOverlay) {
        jobs.push_back([&] { DebugColours(o); });
    }
    RunJobs(jobs);
}

gen::Register reg("bag_ui", Generate);

}  // namespace
