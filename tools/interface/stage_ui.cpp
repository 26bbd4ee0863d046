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
// went wrong, the words on the right.
enum class Mishap { kStone, kBump, kFall, kWarning, kFire };

void Drawing(cairo_t* cr, Mishap m, Rng& rng) {
    switch (m) {
        case Mishap::kStone:
            ui::DrawStone(cr, 110, 150, 50, 36, rng);
            for (int i = 0; i < 3; ++i) {
                InkLine(cr, {60.0 + i * 14, 95.0 - i * 6}, {70.0 + i * 14, 80.0 - i * 6}, 2.0, rng);
            }
            break;
        case Mishap::kBump:
            WobblyRectPath(cr, 70, 70, 80, 110, 2, rng, 8);
            PaintShape(cr, pal::bark, 2.0, rng);
            for (int i = 0; i < 5; ++i) {
                const double a = -1.2 + i * 0.6;
                InkLine(cr, {60 + std::cos(a) * 10, 110 + std::sin(a) * 10},
                        {60 + std::cos(a) * 30 - 20, 110 + std::sin(a) * 30}, 2.0, rng, pal::berry);
            }
            break;
        case Mishap::kFall: {  // the hero, eyes shut, with the stone just landed on its hood
            HeroPose p;
            p.face = Face::kDazed;
            p.armFront = 1.2;
            p.armBack = -1.0;
            DrawHero(cr, 108, 205, 120, p, rng);
            ui::DrawStone(cr, 112, 62, 24, 17, rng);
            for (int i = 0; i < 3; ++i) {
                InkLine(cr, {96.0 + i * 16, 22}, {96.0 + i * 16, 38}, 1.5, rng, pal::inkSoft);
            }
            for (int i = 0; i < 3; ++i) {  // stars round its head
                HandText(cr, "*", 70 + i * 38, 96 + (i % 2) * 10, Lettering(20, pal::sun, true), rng, Align::kCentre);
            }
            break;
        }
        case Mishap::kWarning:
            WobblyPath(cr, {{110, 50}, {170, 170}, {50, 170}}, 2, rng);
            PaintShape(cr, pal::sun, 2.5, rng);
            HandText(cr, "!", 110, 160, Lettering(70, pal::ink, true), rng, Align::kCentre);
            break;
        case Mishap::kFire:  // the camp fire: crossed logs in a ring of stones, flames leaping
            InkLine(cr, {50, 188}, {170, 160}, 9, rng, pal::bark);
            InkLine(cr, {50, 160}, {170, 188}, 9, rng, Shade(pal::bark, 0.8));
            for (int i = 0; i < 6; ++i) {
                BlobPath(cr, 40 + i * 28, 192, 11, 7, 1.0, rng);
                PaintShape(cr, pal::stone, 1.4, rng);
            }
            for (int i = 0; i < 4; ++i) {
                const double x = 72 + i * 25;
                WobblyPath(cr, {{x - 14, 172}, {x, 70.0 + (i % 2) * 30}, {x + 14, 172}}, 2, rng);
                Wash(cr, i % 2 ? pal::sun : pal::rust, rng, 0.9);
                Ink(cr, 1.2, rng, pal::rust);
            }
            break;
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
    Note(o, "Data\\image\\Support\\gameover2.png", Mishap::kBump, "Bumped right into it!", back);
    Note(o, "Data\\image\\Support\\gameover3.png", Mishap::kFall, "Bonk! It fell on your head", back);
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
