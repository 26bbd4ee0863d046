// The ending's pictures (all drawn at scale 2): smoke clearing, the hero's
// room, the hero in bed waking up and looking at what the hand brings, the
// hand bringing the stone, a page that closes over the scene from the right,
// and the last picture that fades out alone.
#include <cmath>
#include <string>

#include "interface/ui_kit.h"
#include "paint/hero.h"
#include "paint/jobs.h"

namespace {

using namespace paint;
using ui::Lettering;


// smoke9..15 at (20, 0): from the fade's full smoke to a last wisp.
void Smoke(const gen::Options& o, int n) {
    Canvas c(390, 300);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("ending.smoke", n);
    const double t = (n - 9) / 6.0;  // 0 = thick .. 1 = almost gone
    if (n == 9) {
        SetColour(cr, Mix(pal::smoke, pal::cream, 0.35), 1.0);
        cairo_paint(cr);
    }
    ui::SmokeCloud(cr, 195, 150, 300 * (1 - t) + 60, 230 * (1 - t) + 40, static_cast<int>(180 * (1 - t)) + 12,
                   0.95 - 0.6 * t, rng);
    SavePng(c, o, "Data\\image\\Ending\\smoke" + std::to_string(n) + ".png");
}

// The room at (20, 0); the bed (the character pictures) covers its lower
// part from (22, 178) in these coordinates.
void Room(const gen::Options& o) {
    Canvas c(390, 300);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("room");
    PaperFill(cr, 0, 0, 390, 300, Mix(pal::paper, pal::sun, 0.15), rng);
    // Wallpaper stripes and the floor.
    for (int x = 0; x < 390; x += 26) {
        InkLine(cr, {x + 0.0, 0}, {x + 2.0, 240}, 0.7, rng, pal::paperShade, 0.7);
    }
    WobblyRectPath(cr, -10, 240, 410, 70, 1.5, rng, 2);
    PaintShape(cr, pal::bark, 1.6, rng, 0.85);
    for (int x = 10; x < 390; x += 48) {
        InkLine(cr, {x + 0.0, 244}, {x - 8.0, 300}, 0.8, rng, pal::ink, 0.5);
    }
    // The window with the night sky and a moon.
    WobblyRectPath(cr, 230, 30, 120, 100, 1, rng, 3);
    PaintShape(cr, pal::skyDeep, 2, rng);
    BlobPath(cr, 310, 62, 14, 14, 0.5, rng);
    PaintShape(cr, pal::cream, 1.2, rng);
    for (int k = 0; k < 6; ++k) {
        HandText(cr, "*", 245 + rng.Range(0, 90), 50 + rng.Range(0, 70), Lettering(10, pal::cream), rng);
    }
    InkLine(cr, {290, 30}, {290, 130}, 2.5, rng, pal::bark);
    InkLine(cr, {230, 80}, {350, 80}, 2.5, rng, pal::bark);
    // A lamp over a shelf of books, right of where the stone comes down
    // (x 34 .. 139 here), so that the stone hangs before the bare wall.
    constexpr double kShelfY = 150;
    WobblyRectPath(cr, 150, kShelfY, 76, 7, 0.5, rng, 1);
    PaintShape(cr, pal::bark, 1.2, rng);
    const Rgb spines[5] = {pal::berry, pal::skyDeep, pal::moss, pal::sun, pal::plum};
    double x = 154;
    for (int k = 0; k < 5; ++k) {
        const double w = rng.Range(9, 13), h = rng.Range(28, 40);
        WobblyRectPath(cr, x, kShelfY - h, w, h, 0.4, rng, 1);
        PaintShape(cr, spines[k % 5], 1.0, rng);
        x += w + 1;
    }
    ui::DrawMossTuft(cr, 216, kShelfY - 2, 14, rng);
    InkLine(cr, {200, 30}, {200, 60}, 1.2, rng);
    WobblyPath(cr, {{186, 76}, {192, 58}, {208, 58}, {214, 76}}, 0.4, rng);
    PaintShape(cr, pal::sun, 1.4, rng);
    BlobPath(cr, 200, 110, 40, 30, 3, rng);
    Wash(cr, pal::sun, rng, 0.25);
    cairo_new_path(cr);
    SavePng(c, o, "Data\\image\\Ending\\room.png");
}

// char1..16 at (64, 356): the hero in bed (368x122). Frame index f (0..15):
// 0 awake lying, 1 blink, 2..10 sitting up and stretching, 11..12 looking up
// at the hand, 13 surprised by the stone, 14 reaching up, 15 catching it.
void Character(const gen::Options& o, int f) {
    Canvas c(368, 122);
    cairo_t* cr = c.cr();
    Rng bed = Rng::For("bed");  // the same bed in every frame
    Rng rng = Rng::For("bed.hero", f);
    // Headboard and mattress.
    WobblyRectPath(cr, 4, 20, 22, 102, 0.6, bed, 5);
    PaintShape(cr, pal::bark, 1.6, bed);
    WobblyRectPath(cr, 20, 86, 344, 36, 0.8, bed, 6);
    PaintShape(cr, pal::cream, 1.4, bed);
    BlobPath(cr, 58, 84, 34, 12, 1, bed);
    PaintShape(cr, pal::paper, 1.4, bed);
    // The hero, turned about the hip from lying (head on the pillow) to sitting.
    HeroPose p;
    double angle = -1.35;
    if (f >= 2) {
        angle = -1.35 * std::max(0.0, 1.0 - (std::min(f, 10) - 2) / 6.0);
    }
    if (f == 1 || (f >= 2 && f <= 4)) {
        p.face = Face::kEyesShut;
    }
    p.armFront = 0.4;
    p.armBack = -0.3;
    if (f >= 8 && f <= 10) {  // the stretch
        p.armFront = 2.2 + (f - 8) * 0.3;
        p.armBack = -2.2 - (f - 8) * 0.3;
        if (f == 9) {
            p.face = Face::kGlad;
        }
    }
    if (f == 11 || f == 12) {
        p.headTurn = -0.35 - (f - 11) * 0.15;  // looks up to the upper left
        p.armFront = 0.9;
    }
    if (f == 13) {
        p.headTurn = -0.45;
        p.face = Face::kSurprised;
        p.armFront = 1.6;
        p.armBack = -1.2;
    }
    if (f == 14 || f == 15) {
        p.headTurn = -0.4;
        p.armFront = 2.6;
        p.armBack = -2.6;
        if (f == 15) {
            p.face = Face::kGlad;
        }
    }
    const double size = 92;  // sitting up with its arms raised, it stays below the picture's top
    cairo_save(cr);
    cairo_translate(cr, 120, 94);
    cairo_rotate(cr, angle);
    DrawHero(cr, 0, 0.32 * size, size, p, rng);  // the hips on the turning point
    cairo_restore(cr);
    // The blanket over the legs.
    WobblyPath(cr, {{100, 92}, {200, 80}, {350, 84}, {362, 118}, {96, 120}}, 1.0, bed);
    PaintShape(cr, pal::skyDeep, 1.6, bed);
    for (int k = 0; k < 6; ++k) {
        InkLine(cr, {130.0 + k * 38, 88}, {124.0 + k * 38, 118}, 0.8, bed, pal::cream, 0.6);
    }
    SavePng(c, o, "Data\\image\\Ending\\char" + std::to_string(f + 1) + ".png");
}

// The stone the hand brings, where stone.png then falls from (88, 48) on
// the screen, about 210x200 drawn: centre (96, 74) in these coordinates.
void HeldStone(cairo_t* cr, double cx, double cy, Rng& rng) { ui::DrawStone(cr, cx, cy, 50, 46, rng); }

// hand1..6 at (0, 0): the author's hand brings the stone in from the upper left,
// held from the right (frames 0..3), lays it down (4) and lets go (5).
void Hand(const gen::Options& o, int f) {
    Canvas c(400, 300);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("ending.hand", f);
    Rng stone = Rng::For("ending.stone");
    const double t = std::min(1.0, (f + 1) / 5.0);
    const Pt at{-60 + (96 + 60) * t, -50 + (74 + 50) * t};
    HeldStone(cr, at.x, at.y, stone);
    // Fingers on the stone's side, the hand and sleeve reaching in from the
    // right (the stone lies too near the corner for any other way); in the
    // last frame the hand lets go and draws back.
    const double back = f == 5 ? 60 : 0;
    ui::DrawHand(cr, at.x + 36 + back, at.y + 4 - back * 0.3, 170, -0.25, rng, false);
    SavePng(c, o, "Data\\image\\Ending\\hand" + std::to_string(f + 1) + ".png");
}

// end1..4: a page closing over the scene from the right. end1 (150 wide) at
// (500, 0), end2 (250) at (300, 0), end3 and end4 (350) at (100, 0); end4 is
// the closed page with its last words.
void EndPage(const gen::Options& o, int n) {
    const int widths[4] = {150, 250, 350, 350};
    const int w = widths[n - 1];
    Canvas c(w, 300);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("end", n);
    const double curl = n == 4 ? 0 : 24.0 - n * 5;
    // The page, its left edge curving as it swings over.
    cairo_new_path(cr);
    cairo_move_to(cr, curl, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, 300);
    cairo_line_to(cr, curl, 300);
    cairo_curve_to(cr, 0, 220, 0, 80, curl, 0);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    PaperFill(cr, 0, 0, w, 300, pal::cream, rng);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.3, 0.2, 0.1, n == 4 ? 0.05 : 0.3);
    cairo_pattern_add_color_stop_rgba(g, 0.4, 0.3, 0.2, 0.1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    Ink(cr, 1.2, rng, pal::inkSoft);
    if (n >= 3) {
        ui::DrawMossTuft(cr, w - 60, 262, 30, rng);
        ui::DrawQuill(cr, w - 70, 60, 60, 0.6, rng);
    }
    if (n == 4) {
        HandText(cr, "The End", w / 2.0 + 40, 140, Lettering(40, pal::ink, true), rng, Align::kCentre);
        HandText(cr, "the page is finished at last", w / 2.0 + 40, 172, Lettering(14, pal::inkSoft), rng,
                 Align::kCentre);
    }
    SavePng(c, o, "Data\\image\\Ending\\end" + std::to_string(n) + ".png");
}

// end5: the last picture, alone without the book, fading out.
void Last(const gen::Options& o) {
    Canvas c(400, 300);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("end5");
    PaperFill(cr, 0, 0, 400, 300, pal::paper, rng);
    BlobPath(cr, 200, 130, 170, 100, 6, rng);
    Wash(cr, pal::sky, rng, 0.35);
    cairo_new_path(cr);
    WobblyRectPath(cr, 120, 150, 160, 60, 1.2, rng, 5);
    SoftShadow(cr, 4, 4, 0.3);
    PaintShape(cr, pal::cloth, 2, rng);
    HandText(cr, "Quill & Moss", 200, 188, Lettering(18, pal::sun, true), rng, Align::kCentre);
    HeroPose wave;
    wave.armFront = 2.8;
    wave.armBack = -0.4;
    DrawHero(cr, 320, 212, 80, wave, rng);
    ui::DrawMossTuft(cr, 90, 214, 30, rng);
    HandText(cr, "Good night, little one", 200, 90, Lettering(26, pal::ink, true), rng, Align::kCentre);
    HandText(cr, "thank you for reading", 200, 260, Lettering(15, pal::inkSoft), rng, Align::kCentre);
    SavePng(c, o, "Data\\image\\Ending\\end5.png");
}

void Generate(const gen::Options& o) {
    std::vector<Job> jobs = {[&] { Room(o); }, [&] { Last(o); }};
    for (int n = 9; n <= 15; ++n) {
        jobs.push_back([&o, n] { Smoke(o, n); });
    }
    for (int f = 0; f < 16; ++f) {
        jobs.push_back([&o, f] { Character(o, f); });
    }
    for (int f = 0; f < 6; ++f) {
        jobs.push_back([&o, f] { Hand(o, f); });
    }
    for (int n = 1; n <= 4; ++n) {
        jobs.push_back([&o, n] { EndPage(o, n); });
    }
    RunJobs(jobs);
}

gen::Register reg("ending", Generate);

}  // namespace
