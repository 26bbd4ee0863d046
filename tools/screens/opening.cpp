// The opening cut-scene: three story pictures, a hand that sketches the hero
// and the road (frames 1..24, drawn at (0, 230)) and then a hill and the sun
// (frames 24..42, at (320, 100)), the coloured hero and hill that replace the
// sketches, the skip hint and the two closing pictures. All but OpeningChar
// are drawn at scale 2.
#include <cmath>
#include <string>
#include <vector>

#include "interface/ui_kit.h"
#include "paint/jobs.h"

namespace {

using namespace paint;
using ui::Lettering;

constexpr int kHandW = 240, kHandH = 185;

using Stroke = std::vector<Pt>;

// Screen point -> hand-frame point, for the two places the frames are drawn.
Pt Low(double x, double y) { return {x / 2, (y - 230) / 2}; }
Pt High(double x, double y) { return {(x - 320) / 2, (y - 100) / 2}; }

// The hero's outline and the road, in screen coordinates: where OpeningChar
// (drawn at (90, 345), scale 1) will show the coloured hero.
constexpr double kHeroX = 260, kHeroFeet = 560, kHeroSize = 190;

std::vector<Stroke> LowStrokes() {
    std::vector<Stroke> s;
    Stroke road;
    for (double x = 20; x <= 470; x += 30) {
        road.push_back(Low(x, kHeroFeet + 4 + 6 * std::sin(x * 0.02)));
    }
    s.push_back(road);
    const double u = kHeroSize / 100.0;
    auto hero = [&](double dx, double dy) { return Low(kHeroX + dx * u, kHeroFeet + dy * u); };
    s.push_back({hero(-5, -34), hero(-12, 0)});  // legs
    s.push_back({hero(5, -34), hero(12, 0)});
    s.push_back({hero(-18, -34), hero(-13, -72), hero(13, -72), hero(18, -34), hero(-18, -34)});  // smock
    Stroke head;
    for (double a = 0; a <= 2 * kPi + 0.01; a += kPi / 8) {
        head.push_back(hero(2 + std::cos(a) * 12, -84 + std::sin(a) * 11));
    }
    s.push_back(head);
    s.push_back({hero(-17, -80), hero(-4, -110), hero(8, -114), hero(17, -94), hero(17, -78)});  // hood
    s.push_back({hero(6, -62), hero(18, -40)});  // arm
    return s;
}

// The hill's ridge in screen coordinates, sketched and then painted.
double HillY(double x) { return 470 - 190 * std::sin((x - 410) / 380 * kPi) * (1.0 - 0.2 * (x - 410) / 380); }

std::vector<Stroke> HighStrokes() {
    std::vector<Stroke> s;
    Stroke hill;
    for (double x = 420; x <= 790; x += 25) {
        hill.push_back(High(x, HillY(x)));
    }
    s.push_back(hill);
    Stroke sun;
    for (double a = 0; a <= 2 * kPi + 0.01; a += kPi / 10) {
        sun.push_back(High(700 + std::cos(a) * 40, 160 + std::sin(a) * 40));
    }
    s.push_back(sun);
    for (int r = 0; r < 8; ++r) {
        const double a = r * kPi / 4;
        s.push_back({High(700 + std::cos(a) * 52, 160 + std::sin(a) * 52), High(700 + std::cos(a) * 70, 160 + std::sin(a) * 70)});
    }
    return s;
}

double Length(const Stroke& s) {
    double l = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        l += std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
    }
    return l;
}

// Draws the strokes up to `fraction` of their total length; returns the tip.
Pt DrawUpTo(cairo_t* cr, const std::vector<Stroke>& strokes, double fraction, Rng& rng) {
    double total = 0;
    for (const Stroke& s : strokes) {
        total += Length(s);
    }
    double left = total * fraction;
    Pt tip = strokes.front().front();
    for (const Stroke& s : strokes) {
        if (left <= 0) {
            break;
        }
        cairo_new_path(cr);
        cairo_move_to(cr, s[0].x, s[0].y);
        tip = s[0];
        for (std::size_t i = 1; i < s.size() && left > 0; ++i) {
            const double seg = std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
            const double t = std::min(1.0, left / seg);
            tip = {s[i - 1].x + (s[i].x - s[i - 1].x) * t, s[i - 1].y + (s[i].y - s[i - 1].y) * t};
            cairo_line_to(cr, tip.x, tip.y);
            left -= seg;
        }
        Ink(cr, 1.4, rng);
    }
    return tip;
}

// Openinghand_n, n = 1..42 (frame n - 1). Frames 0..22 sketch low, frame 23
// lifts the hand (it is shown at both places), 24..39 sketch high, 40 and 41
// take the hand away over the finished hill.
void Hand(const gen::Options& o, int n) {
    Canvas c(kHandW, kHandH);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("hand.lines");  // the same lines in every frame
    Rng wobble = Rng::For("hand.pose", n);
    const int f = n - 1;
    if (f <= 22) {
        const Pt tip = DrawUpTo(cr, LowStrokes(), (f + 1) / 23.0, rng);
        ui::DrawHand(cr, tip.x, tip.y, 110, -0.5 + wobble.Jitter(0.05), wobble);
    } else if (f == 23) {
        ui::DrawHand(cr, 120, 60, 110, -0.3, wobble);
    } else if (f <= 39) {
        const Pt tip = DrawUpTo(cr, HighStrokes(), (f - 23) / 16.0, rng);
        ui::DrawHand(cr, tip.x, tip.y, 110, -0.6 + wobble.Jitter(0.05), wobble);
    } else {
        DrawUpTo(cr, HighStrokes(), 1.0, rng);
        const double away = (f - 39) * 60.0;
        ui::DrawHand(cr, 150 + away, 50 - away * 0.3, 110, -0.4, wobble);
    }
    SavePng(c, o, "Data\\image\\Title\\Opening\\Openinghand_" + std::to_string(n) + ".png");
}

// The coloured hero on the road, at (90, 345), scale 1, 710x255.
void OpeningChar(const gen::Options& o) {
    Canvas c(710, 255);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("OpeningChar");
    std::vector<Pt> road;
    for (double x = -10; x <= 720; x += 40) {
        road.push_back({x, kHeroFeet - 345 + 4 + 6 * std::sin((x + 90) * 0.02)});
    }
    road.push_back({720, 260});
    road.push_back({-10, 260});
    WobblyPath(cr, road, 1.5, rng);
    PaintShape(cr, Mix(pal::earth, pal::sun, 0.3), 1.8, rng, 0.85);
    for (int k = 0; k < 9; ++k) {
        ui::DrawMossTuft(cr, 30 + k * 80 + rng.Jitter(20), 238 + rng.Jitter(6), 26, rng);
    }
    ui::DrawStone(cr, 420, 232, 22, 14, rng);
    ui::DrawStone(cr, 610, 236, 14, 9, rng);
    ui::Pose p;
    p.armFront = 0.9;
    p.armBack = -0.4;
    p.mouthOpen = true;
    ui::DrawHero(cr, kHeroX - 90, kHeroFeet - 345, kHeroSize, p, rng);
    SavePng(c, o, "Data\\image\\Title\\Opening\\OpeningChar.png");
}

// The coloured hill and sun, at (400, 0), scale 2 (200x300).
void OpeningHill(const gen::Options& o) {
    Canvas c(200, 300);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("OpeningHill");
    auto at = [](double x, double y) { return Pt{(x - 400) / 2, y / 2}; };
    BlobPath(cr, at(700, 160).x, at(700, 160).y, 20, 20, 1, rng);
    PaintShape(cr, pal::sun, 1.4, rng);
    for (int r = 0; r < 8; ++r) {
        const double a = r * kPi / 4;
        InkLine(cr, at(700 + std::cos(a) * 52, 160 + std::sin(a) * 52), at(700 + std::cos(a) * 70, 160 + std::sin(a) * 70),
                1.6, rng, pal::rust);
    }
    std::vector<Pt> hill;
    for (double x = 410; x <= 790; x += 20) {
        hill.push_back(at(x, HillY(x)));
    }
    hill.push_back(at(800, 600));
    hill.push_back(at(400, 600));
    hill.insert(hill.begin(), at(400, 520));
    WobblyPath(cr, hill, 0.6, rng);
    PaintShape(cr, pal::moss, 1.6, rng);
    Hatch(cr, rng, 5, 0.15);
    for (int k = 0; k < 5; ++k) {
        ui::DrawMossTuft(cr, 40 + k * 30, 180 + (k % 2) * 30, 14, rng);
    }
    // A tiny tent on the hill's shoulder: where the road leads.
    WobblyPath(cr, {at(625, HillY(625) + 6), at(650, HillY(650) - 40), at(675, HillY(675) + 6)}, 0.4, rng);
    PaintShape(cr, Mix(pal::rust, pal::sun, 0.3), 1.0, rng);
    SavePng(c, o, "Data\\image\\Title\\Opening\\OpeningHill.png");
}

void Caption(cairo_t* cr, const std::string& text, Rng& rng) {
    ui::NoteCard(cr, 40, 248, 320, 40, rng, pal::cream, 2.5);
    TextStyle st = Lettering(16);
    st.size = FitSize(cr, text, st, 300);
    HandText(cr, text, 200, 274, st, rng, Align::kCentre);
}

// Opening_1..3 and OpeningEnd_1..2: whole-screen pictures (400x300, scale 2).
void StoryPicture(const gen::Options& o, const std::string& path, int scene) {
    Canvas c(400, 300);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For(path);
    PaperFill(cr, 0, 0, 400, 300, pal::paper, rng);
    switch (scene) {
        case 0: {  // a closed book on a desk by lamplight
            BlobPath(cr, 300, 60, 90, 70, 4, rng);
            Wash(cr, pal::sun, rng, 0.35);
            cairo_new_path(cr);
            WobblyRectPath(cr, -10, 190, 420, 120, 2, rng, 2);
            PaintShape(cr, pal::bark, 1.8, rng);
            WobblyRectPath(cr, 110, 140, 180, 56, 1, rng, 5);
            SoftShadow(cr, 4, 4, 0.3);
            PaintShape(cr, pal::cloth, 2, rng);
            HandText(cr, "Quill & Moss", 200, 176, Lettering(20, pal::sun, true), rng, Align::kCentre);
            ui::DrawMossTuft(cr, 270, 142, 20, rng);
            ui::DrawQuill(cr, 330, 150, 60, 0.8, rng);
            Caption(cr, "There was once a book of moss and ink...", rng);
            break;
        }
        case 1: {  // the book opens, light spills out
            BlobPath(cr, 200, 120, 150, 100, 6, rng);
            Wash(cr, pal::sun, rng, 0.45);
            cairo_new_path(cr);
            WobblyPath(cr, {{60, 200}, {200, 170}, {340, 200}, {330, 120}, {200, 90}, {70, 120}}, 1.5, rng);
            PaintShape(cr, pal::cream, 2, rng);
            InkLine(cr, {200, 90}, {200, 170}, 1.6, rng);
            for (int k = 0; k < 9; ++k) {
                const double a = -kPi / 2 + (k - 4) * 0.28;
                InkLine(cr, {200 + std::cos(a) * 70, 95 + std::sin(a) * 40}, {200 + std::cos(a) * 150, 95 + std::sin(a) * 90},
                        1.0, rng, pal::rust, 0.6);
            }
            Caption(cr, "...and in it, one page was never finished.", rng);
            break;
        }
        case 2: {  // the hero peeks out of the page
            WobblyRectPath(cr, 60, 40, 280, 190, 1.5, rng, 4);
            PaintShape(cr, pal::cream, 2, rng);
            TornRectPath(cr, 150, 90, 100, 110, 5, rng);
            SetColour(cr, Shade(pal::paper, 0.7));
            cairo_fill(cr);
            ui::Pose p;
            p.armFront = 2.2;
            p.armBack = -2.0;
            p.mouthOpen = true;
            ui::DrawHero(cr, 200, 210, 120, p, rng);
            Caption(cr, "Someone small lived on that page.", rng);
            break;
        }
        case 3: {  // the road into the book
            std::vector<Pt> ground = {{0, 200}, {120, 190}, {260, 205}, {400, 195}, {400, 300}, {0, 300}};
            WobblyPath(cr, ground, 2, rng);
            PaintShape(cr, pal::moss, 1.6, rng);
            WobblyPath(cr, {{150, 300}, {190, 200}, {215, 200}, {290, 300}}, 1.5, rng);
            PaintShape(cr, Mix(pal::earth, pal::sun, 0.3), 1.4, rng);
            ui::Pose walk;
            walk.step = 0.8;
            walk.armFront = 0.6;
            walk.armBack = -0.6;
            ui::DrawHero(cr, 160, 240, 90, walk, rng);
            BlobPath(cr, 320, 60, 26, 26, 1, rng);
            PaintShape(cr, pal::sun, 1.4, rng);
            Caption(cr, "Help the little one walk the page to its end.", rng);
            break;
        }
        default: {  // the chapter card
            BlobPath(cr, 200, 120, 160, 60, 5, rng);
            Wash(cr, pal::leaf, rng, 0.4);
            cairo_new_path(cr);
            HandText(cr, "Chapter One", 200, 110, Lettering(36, pal::ink, true), rng, Align::kCentre);
            HandText(cr, "The Mossy Road", 200, 150, Lettering(24, pal::mossDark), rng, Align::kCentre);
            ui::DrawMossTuft(cr, 90, 230, 40, rng);
            ui::DrawQuill(cr, 320, 220, 70, 0.6, rng);
            break;
        }
    }
    SavePng(c, o, path);
}

// The skip hint at (733, 550), scale 2: at most 33x25.
void Skip(const gen::Options& o) {
    Canvas c(33, 25);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("Opening_skip");
    WobblyRectPath(cr, 1, 2, 31, 21, 0.4, rng, 4);
    PaintShape(cr, pal::cream, 0.8, rng);
    TextStyle st = Lettering(8, pal::ink, true);
    st.jitter = 0.1;
    HandText(cr, "Esc", 16.5, 11, st, rng, Align::kCentre);
    HandText(cr, "skip \u25B8", 16.5, 20, Lettering(6.5, pal::berry), rng, Align::kCentre);
    SavePng(c, o, "Data\\image\\Title\\Opening\\Opening_skip.png");
}

void Generate(const gen::Options& o) {
    std::vector<Job> jobs = {[&] { OpeningChar(o); }, [&] { OpeningHill(o); }, [&] { Skip(o); }};
    for (int k = 1; k <= 3; ++k) {
        jobs.push_back([&o, k] { StoryPicture(o, "Data\\image\\Title\\Opening\\Opening_" + std::to_string(k) + ".png", k - 1); });
    }
    jobs.push_back([&] { StoryPicture(o, "Data\\image\\Title\\Opening\\OpeningEnd_1.png", 3); });
    jobs.push_back([&] { StoryPicture(o, "Data\\image\\Title\\Opening\\OpeningEnd_2.png", 4); });
    for (int n = 1; n <= 42; ++n) {
        jobs.push_back([&o, n] { Hand(o, n); });
    }
    RunJobs(jobs);
}

gen::Register reg("opening", Generate);

}  // namespace
