// Stage one's fixed pictures: the Esc panel and its buttons, the game-over
// notes and the warning, and the eight smoke pictures of the closing fade.
#include <cmath>
#include <string>

#include "interface/ui_kit.h"
#include "paint/hero.h"
#include "paint/jobs.h"

namespace {

using namespace paint;
using ui::Lettering;

// Drawn at (106, 85); the buttons stand at (306, 280/340/400), that is at
// (200, 195/255/315) here, so the panel leaves that column plain.
void EscPanel(const gen::Options& o) {
    Canvas c(588, 430);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("esc");
    ui::NoteCard(cr, 8, 8, 572, 414, rng, pal::paper, 5);
    // A washed band behind the heading and a bookmark ribbon.
    BlobPath(cr, 294, 80, 190, 34, 6, rng);
    Wash(cr, pal::sky, rng, 0.45);
    cairo_new_path(cr);
    // The bookmark ribbon hangs from the card's top edge.
    cairo_move_to(cr, 470, 10);
    cairo_line_to(cr, 500, 10);
    cairo_line_to(cr, 499, 150);
    cairo_line_to(cr, 485, 134);
    cairo_line_to(cr, 471, 150);
    cairo_close_path(cr);
    PaintShape(cr, pal::berry, 1.2, rng);
    HandText(cr, "The book rests", 294, 92, Lettering(40, pal::ink, true), rng, Align::kCentre);
    HandText(cr, "a bookmark keeps your page", 294, 140, Lettering(18, pal::inkSoft), rng, Align::kCentre);
    InkLine(cr, {150, 160}, {438, 160}, 1.2, rng, pal::moss);
    // Drawings beside the buttons.
    ui::DrawQuill(cr, 100, 270, 120, 0.5, rng);
    ui::DrawMossTuft(cr, 90, 372, 60, rng);
    ui::DrawStone(cr, 486, 352, 40, 30, rng);
    ui::DrawMossTuft(cr, 470, 326, 34, rng);
    ui::DrawLeaf(cr, 500, 250, 40, -0.5, pal::leaf, rng);
    HandText(cr, "Esc also goes back", 294, 400, Lettering(14, pal::inkSoft), rng, Align::kCentre);
    SavePng(c, o, "Data\\image\\One\\esc.png");
}

void EscButtons(const gen::Options& o) {
    ui::WordButton(o, "Data\\image\\One\\esc_resume.png", "Resume", pal::leaf);
    ui::WordButton(o, "Data\\image\\One\\esc_main.png", "Main menu", pal::sky);
    ui::WordButton(o, "Data\\image\\One\\esc_quit.png", "Quit", pal::berry);
}

// The game-over notes, 600x230 at (100, 185): a drawing on the left of what
// went wrong, the words on the right. gameover1 shows while the stone lies
// where the hero tripped on it, gameover2 while the hornets' nest hangs
// whole, gameover3 while the badger's pot or the owl's acorn has just come
// down, gameover4 while the singed hero stands by the camp fire.
enum class Mishap { kStone, kNest, kBonk, kWarning, kFire };

// The drawings stand in the card's left part, x 20..205, on a ground line
// at y 205.
constexpr double kGround = 205;

// The hero standing on the ground line at x, `size` tall, leaning back or
// forward, its arms at these angles.
void Hero(cairo_t* cr, double x, double size, double lean, double armFront, double armBack, Face face, Rng& rng) {
    HeroPose p;
    p.lean = lean;
    p.armFront = armFront;
    p.armBack = armBack;
    p.face = face;
    DrawHero(cr, x, kGround, size, p, rng);
}

void Hornet(cairo_t* cr, double x, double y, double turn, Rng& rng) {
    for (const double side : {-1.0, 1.0}) {  // wings
        BlobPath(cr, x - 1 + side * 1.5, y - 5, 3.2, 2.2, 0.2, rng, 8);
        PaintShape(cr, pal::cream, 0.8, rng);
    }
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    BlobPath(cr, 0, 0, 6, 3.6, 0.2, rng, 10);
    PaintShape(cr, pal::sun, 1.0, rng);
    for (const double bx : {-1.5, 2.0}) {  // its stripes
        InkLine(cr, {bx, -3.2}, {bx, 3.2}, 1.4, rng);
    }
    cairo_restore(cr);
}

// A round clay pot with a rim, its middle at (x, y), tipped by `turn`.
void ClayPot(cairo_t* cr, double x, double y, double turn, Rng& rng) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    WobblyPath(cr, {{-9, -12}, {9, -12}, {16, 0}, {10, 12}, {-10, 12}, {-16, 0}}, 0.6, rng);
    PaintShape(cr, pal::rust, 1.6, rng);
    InkLine(cr, {-12, -12}, {12, -12}, 3.0, rng, Shade(pal::rust, 0.7));
    InkLine(cr, {-13, 0}, {13, 0}, 1.0, rng, pal::cream);
    cairo_restore(cr);
}

void Acorn(cairo_t* cr, double x, double y, Rng& rng) {
    BlobPath(cr, x, y + 3, 7, 8, 0.3, rng, 12);
    PaintShape(cr, pal::earth, 1.4, rng);
    BlobPath(cr, x, y - 4, 8.5, 4, 0.3, rng, 12);
    PaintShape(cr, pal::bark, 1.4, rng);
    InkLine(cr, {x, y - 8}, {x + 3, y - 13}, 1.6, rng, pal::bark);
}

void FallLines(cairo_t* cr, double x, double top, Rng& rng) {
    for (int i = -1; i <= 1; ++i) {
        InkLine(cr, {x + i * 8, top}, {x + i * 8, top + 12}, 1.4, rng, pal::inkSoft);
    }
}

void Drawing(cairo_t* cr, Mishap m, Rng& rng) {
    switch (m) {
        case Mishap::kStone: {  // the hero pitching forward over the stone at its feet
            HeroPose p;
            p.lean = 0.7;
            p.legFront = -0.15;
            p.legBack = -0.65;
            p.armFront = 2.3;
            p.armBack = 1.5;
            p.face = Face::kSurprised;
            DrawHero(cr, 82, kGround, 100, p, rng);
            ui::DrawStone(cr, 124, kGround - 14, 22, 15, rng);
            for (int i = 0; i < 3; ++i) {  // the stumble
                InkLine(cr, {34.0 + i * 8, 120.0 + i * 18}, {48.0 + i * 8, 112.0 + i * 18}, 1.6, rng, pal::inkSoft);
            }
            break;
        }
        case Mishap::kNest: {  // walked into the hornets' nest hanging from its bough
            InkLine(cr, {30, 30}, {200, 24}, 5, rng, pal::bark);
            InkLine(cr, {150, 27}, {150, 44}, 2.0, rng, pal::bark);
            BlobPath(cr, 150, 80, 30, 38, 1.5, rng);
            PaintShape(cr, Mix(pal::paper, pal::earth, 0.45), 1.8, rng);
            for (int i = 0; i < 4; ++i) {  // the papery bands
                InkLine(cr, {124.0, 58.0 + i * 14}, {176.0, 56.0 + i * 14}, 1.0, rng, pal::inkSoft);
            }
            BlobPath(cr, 150, 110, 6, 4, 0.2, rng, 8);
            SetColour(cr, pal::ink);
            cairo_fill(cr);
            Hero(cr, 78, 95, -0.2, 2.6, -2.4, Face::kScared, rng);
            const Pt hornets[5] = {{110, 128}, {186, 118}, {58, 88}, {180, 160}, {118, 70}};
            for (int i = 0; i < 5; ++i) {
                Hornet(cr, hornets[i].x, hornets[i].y, -0.4 + 0.3 * i, rng);
            }
            break;
        }
        case Mishap::kBonk: {  // the badger's pot or the owl's acorn came down on the hero
            Hero(cr, 108, 108, 0, 1.2, -1.0, Face::kDazed, rng);
            ClayPot(cr, 86, 44, -0.4, rng);
            FallLines(cr, 86, 16, rng);
            Acorn(cr, 150, 56, rng);
            FallLines(cr, 150, 28, rng);
            for (int i = 0; i < 3; ++i) {  // stars round its head
                HandText(cr, "*", 66 + i * 40, 104 + (i % 2) * 10, Lettering(20, pal::sun, true), rng, Align::kCentre);
            }
            break;
        }
        case Mishap::kWarning:
            WobblyPath(cr, {{110, 50}, {170, 170}, {50, 170}}, 2, rng);
            PaintShape(cr, pal::sun, 2.5, rng);
            HandText(cr, "!", 110, 160, Lettering(70, pal::ink, true), rng, Align::kCentre);
            break;
        case Mishap::kFire: {  // the camp fire: crossed logs in a ring of stones, flames leaping; the hero sooty
            InkLine(cr, {100, 196}, {196, 172}, 8, rng, pal::bark);
            InkLine(cr, {100, 172}, {196, 196}, 8, rng, Shade(pal::bark, 0.8));
            for (int i = 0; i < 5; ++i) {
                BlobPath(cr, 96 + i * 25, 200, 10, 6, 1.0, rng);
                PaintShape(cr, pal::stone, 1.4, rng);
            }
            for (int i = 0; i < 4; ++i) {
                const double x = 116 + i * 20;
                WobblyPath(cr, {{x - 12, 182}, {x, 84.0 + (i % 2) * 26}, {x + 12, 182}}, 2, rng);
                Wash(cr, i % 2 ? pal::sun : pal::rust, rng);
                Ink(cr, 1.2, rng, pal::rust);
            }
            Hero(cr, 56, 88, -0.25, 2.0, -1.6, Face::kSad, rng);
            for (int i = 0; i < 3; ++i) {  // smoke off its hood
                BlobPath(cr, 52 + i * 6, 92 - i * 14, 6 + i * 2, 4.5 + i * 1.5, 0.5, rng, 10);
                PaintShape(cr, Mix(pal::smoke, pal::cream, 0.25 * i), 1.0, rng);
            }
            break;
        }
    }
}

void Note(const gen::Options& o, const std::string& path, Mishap m, const std::string& title,
          const std::string& hint) {
    Canvas c(600, 230);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For(path);
    const Rgb tone = m == Mishap::kWarning ? Mix(pal::cream, pal::sun, 0.25) : pal::cream;
    ui::NoteCard(cr, 8, 8, 584, 214, rng, tone, 5);
    Drawing(cr, m, rng);
    // The words stand in the card's right part, x 215..565, clear of its
    // torn border at 592: slanted letters reach past their advance, so the
    // width they are fitted to leaves room for that.
    constexpr double kLeft = 215, kRight = 565;
    TextStyle big = Lettering(38, m == Mishap::kWarning ? pal::rust : pal::berry, true);
    big.size = FitSize(cr, title, big, kRight - kLeft - 38 * 0.3);
    HandText(cr, title, (kLeft + kRight) / 2, 100, big, rng, Align::kCentre);
    TextStyle small = Lettering(19, pal::inkSoft);
    small.size = FitSize(cr, hint, small, kRight - kLeft - 19 * 0.3);
    HandText(cr, hint, (kLeft + kRight) / 2, 150, small, rng, Align::kCentre);
    SavePng(c, o, path);
}

void Notes(const gen::Options& o) {
    const std::string back = "turn the page back with A or \u2190";
    Note(o, "Data\\image\\Support\\gameover1.png", Mishap::kStone, "Tripped on a stone!", back);
    Note(o, "Data\\image\\Support\\gameover2.png", Mishap::kNest, "Into the hornets' nest!", back);
    Note(o, "Data\\image\\Support\\gameover3.png", Mishap::kBonk, "Bonk! Something fell on you", back);
    Note(o, "Data\\image\\Support\\warning.png", Mishap::kWarning, "Careful, mind your bag!",
         "something sneaky is coming this way");
    Note(o, "Data\\image\\Support\\gameover4.png", Mishap::kFire, "Too close to the camp fire!", back);
}

// Smoke 1..3 grow around one point, (520, 426) on the screen, drawn at scale
// 2 from their corners (420,326), (400,278), (348,266); 4..8 cover the scene
// from (20, 0) ever more thickly.
void Smoke(const gen::Options& o, int n) {
    struct Size {
        int w, h;
    };
    const Size sizes[3] = {{100, 100}, {120, 150}, {172, 160}};
    const Pt corners[3] = {{420, 326}, {400, 278}, {348, 266}};
    Rng rng = Rng::For("smoke", n);
    if (n <= 3) {
        const Size s = sizes[n - 1];
        Canvas c(s.w, s.h);
        const double cx = (520 - corners[n - 1].x) / 2, cy = (426 - corners[n - 1].y) / 2;
        const double r = 14.0 + n * 14;
        ui::SmokeCloud(c.cr(), cx, cy, r, r * 0.85, 10 + n * 6, 0.75, rng);
        SavePng(c, o, "Data\\image\\One\\Back_OBJ\\smoke" + std::to_string(n) + ".png");
        return;
    }
    Canvas c(390, 300);
    cairo_t* cr = c.cr();
    const double t = (n - 3) / 5.0;  // 0.2 .. 1
    if (n == 8) {
        SetColour(cr, Mix(pal::smoke, pal::cream, 0.35), 1.0);
        cairo_paint(cr);
        Grain(cr, 0, 0, 390, 300, 0.12, rng);
    }
    ui::SmokeCloud(cr, 250, 213, 90 + 200 * t, 60 + 180 * t, static_cast<int>(40 + 160 * t), 0.55 + 0.4 * t, rng);
    SavePng(c, o, "Data\\image\\One\\Back_OBJ\\smoke" + std::to_string(n) + ".png");
}

void Generate(const gen::Options& o) {
    std::vector<Job> jobs = {[&] { EscPanel(o); }, [&] { EscButtons(o); }, [&] { Notes(o); }};
    for (int n = 1; n <= 8; ++n) {
        jobs.push_back([&o, n] { Smoke(o, n); });
    }
    RunJobs(jobs);
}

gen::Register reg("stage_ui", Generate);

}  // namespace
