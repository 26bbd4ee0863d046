// The opening cut-scene: three story pictures, a hand that sketches the hero
// and the road (frames 1..24, drawn at (0, 230)) and then a hill and the sun
// (frames 24..42, at (320, 100)), the coloured hero and hill that replace the
// sketches, the skip hint and the two closing pictures. All but OpeningChar
// are drawn at scale 2.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "interface/ui_kit.h"
#include "paint/hero.h"
#include "paint/jobs.h"

namespace {

using namespace paint;
using ui::Lettering;

// The frames drawn low, at (0, 230), reach the screen's right and bottom
// edges; those drawn high, at (320, 100), too. Frame 24 is shown at both
// places, so it has the low size: drawn high, what lies right of its
// x 240 is off the screen.
constexpr int kLowW = 400, kLowH = 185, kHighW = 240, kHighH = 250;

using Stroke = std::vector<Pt>;

// Screen point -> hand-frame point, for the two places the frames are drawn.
Pt Low(double x, double y) { return {x / 2, (y - 230) / 2}; }
Pt High(double x, double y) { return {(x - 320) / 2, (y - 100) / 2}; }

// The hero and the road are sketched on the right half of the page, where
// OpeningChar (drawn at (90, 345), scale 1) shows them coloured. Drawn high,
// that half of a low frame falls off the screen, so frame 24 can show the
// finished sketch without it turning up again beside the hill.
constexpr double kHeroX = 528, kHeroFeet = 560, kHeroSize = 168;
constexpr double kRoadFrom = 492, kRoadTo = 786;

double RoadY(double x) { return kHeroFeet + 4 + 5 * std::sin(x * 0.02); }

std::vector<Stroke> LowStrokes() {
    std::vector<Stroke> s;
    Stroke road;
    for (double x = kRoadFrom; x <= kRoadTo; x += 21) {
        road.push_back(Low(x, RoadY(x)));
    }
    s.push_back(road);
    const double u = kHeroSize / 100.0;
    auto hero = [&](double dx, double dy) { return Low(kHeroX + dx * u, kHeroFeet + dy * u); };
    s.push_back({hero(-5, -32), hero(-12, 0)});  // legs
    s.push_back({hero(5, -32), hero(12, 0)});
    s.push_back({hero(-18, -32), hero(-14, -58), hero(-9, -71), hero(9, -71), hero(14, -58), hero(18, -32),
                 hero(-18, -32)});  // smock
    Stroke head;
    for (double a = 0; a <= 2 * kPi + 0.01; a += kPi / 8) {
        head.push_back(hero(2 + std::cos(a) * 12, -kHeroHeadUp + std::sin(a) * 11));
    }
    s.push_back(head);
    s.push_back({hero(-16, -74), hero(-17, -88), hero(-12, -98), hero(-3, -104), hero(7, -106), hero(15, -95),
                 hero(17, -86), hero(16, -74)});  // hood
    s.push_back({hero(6, -60), hero(18, -40)});  // arm
    return s;
}

// The hill rises at the page's right edge, beside the hero; the sun stands
// over it. Both are sketched high and then painted (OpeningHill).
constexpr double kHillFoot = 588, kSunX = 680, kSunY = 200, kSunR = 34;

double HillY(double x) {
    const double t = std::clamp((x - kHillFoot) / (800 - kHillFoot), 0.0, 1.0);
    return 315 + 285 * (1 - t) * (1 - t) - 30 * t * (1 - t);
}

std::vector<Stroke> HighStrokes() {
    std::vector<Stroke> s;
    Stroke hill;
    for (double x = kHillFoot + 12; x <= 790; x += 12) {
        hill.push_back(High(x, HillY(x)));
    }
    s.push_back(hill);
    Stroke sun;
    for (double a = 0; a <= 2 * kPi + 0.01; a += kPi / 10) {
        sun.push_back(High(kSunX + std::cos(a) * kSunR, kSunY + std::sin(a) * kSunR));
    }
    s.push_back(sun);
    for (int r = 0; r < 8; ++r) {
        const double a = r * kPi / 4;
        s.push_back({High(kSunX + std::cos(a) * (kSunR + 10), kSunY + std::sin(a) * (kSunR + 10)),
                     High(kSunX + std::cos(a) * (kSunR + 24), kSunY + std::sin(a) * (kSunR + 24))});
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

// The hand with its nib at `tip`, reaching in from the frame's right edge:
// the higher the nib, the more the arm comes down from the upper right, so
// that the hand keeps clear of the top; the sleeve runs past the edge.
void HandAt(cairo_t* cr, Pt tip, double frameW, double frameH, Rng& wobble) {
    constexpr double kSize = 110;
    const double angle = std::clamp(0.75 - 1.3 * tip.y / frameH, -0.45, 0.75) + wobble.Jitter(0.04);
    const double sleeve = (frameW - tip.x) / std::max(0.3, std::cos(angle)) / (kSize / 100) + 60;
    ui::DrawHand(cr, tip.x, tip.y, kSize, angle, wobble, true, std::max(140.0, sleeve));
}

// Openinghand_n, n = 1..42 (frame n - 1). Frames 0..22 sketch low, frame 23
// holds the finished sketch while the hand lifts away to the upper right
// (shown high, all of it lies off the screen), 24..39 sketch high, 40 and
// 41 take the hand away over the finished hill.
void Hand(const gen::Options& o, int n) {
    const int f = n - 1;
    const bool low = f <= 23;
    Canvas c(low ? kLowW : kHighW, low ? kLowH : kHighH);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("hand.lines");  // the same lines in every frame
    Rng wobble = Rng::For("hand.pose", n);
    if (f <= 22) {
        const Pt tip = DrawUpTo(cr, LowStrokes(), (f + 1) / 23.0, rng);
        HandAt(cr, tip, kLowW, kLowH, wobble);
    } else if (f == 23) {
        DrawUpTo(cr, LowStrokes(), 1.0, rng);
        HandAt(cr, {335, 38}, kLowW, kLowH, wobble);
    } else if (f <= 39) {
        const Pt tip = DrawUpTo(cr, HighStrokes(), (f - 23) / 16.0, rng);
        HandAt(cr, tip, kHighW, kHighH, wobble);
    } else {
        DrawUpTo(cr, HighStrokes(), 1.0, rng);
        HandAt(cr, {190.0 + (f - 39) * 22, 70.0 + (f - 39) * 14}, kHighW, kHighH, wobble);
    }
    SavePng(c, o, "Data\\image\\Title\\Opening\\Openinghand_" + std::to_string(n) + ".png");
}

// The coloured hero on the road, at (90, 345), scale 1, 710x255. The road
// comes in from the right and ends in grass on the left.
void OpeningChar(const gen::Options& o) {
    Canvas c(710, 255);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("OpeningChar");
    auto at = [](double x, double y) { return Pt{x - 90, y - 345}; };
    std::vector<Pt> road;
    for (double x = 140; x <= 800; x += 30) {
        road.push_back(at(x, RoadY(x) - (x < 200 ? (200 - x) * 0.05 : 0)));
    }
    road.push_back(at(830, 612));
    road.push_back(at(230, 612));
    road.push_back(at(150, 590));
    road.push_back(at(120, 578));
    WobblyPath(cr, road, 1.5, rng);
    PaintShape(cr, Mix(pal::earth, pal::sun, 0.3), 1.8, rng, 0.85);
    for (int k = 0; k < 9; ++k) {
        ui::DrawMossTuft(cr, 60 + k * 72 + rng.Jitter(14), 232 + rng.Jitter(5), 24, rng);
    }
    ui::DrawMossTuft(cr, 40, 238, 30, rng);
    ui::DrawStone(cr, 330, 232, 20, 13, rng);
    ui::DrawStone(cr, 660, 236, 13, 8, rng);
    HeroPose p;
    p.armFront = 0.9;
    p.armBack = -0.4;
    p.face = Face::kGlad;
    const Pt feet = at(kHeroX, kHeroFeet);
    DrawHero(cr, feet.x, feet.y, kHeroSize, p, rng);
    SavePng(c, o, "Data\\image\\Title\\Opening\\OpeningChar.png");
}

// The coloured hill and sun, at (400, 0), scale 2 (200x300): the hill runs
// off the screen's right and bottom edges.
void OpeningHill(const gen::Options& o) {
    Canvas c(200, 300);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("OpeningHill");
    auto at = [](double x, double y) { return Pt{(x - 400) / 2, y / 2}; };
    BlobPath(cr, at(kSunX, kSunY).x, at(kSunX, kSunY).y, kSunR / 2, kSunR / 2, 0.8, rng);
    PaintShape(cr, pal::sun, 1.4, rng);
    for (int r = 0; r < 8; ++r) {
        const double a = r * kPi / 4;
        InkLine(cr, at(kSunX + std::cos(a) * (kSunR + 10), kSunY + std::sin(a) * (kSunR + 10)),
                at(kSunX + std::cos(a) * (kSunR + 24), kSunY + std::sin(a) * (kSunR + 24)), 1.6, rng, pal::rust);
    }
    std::vector<Pt> hill;
    for (double x = kHillFoot; x <= 800; x += 10) {
        hill.push_back(at(x, HillY(x)));
    }
    hill.push_back(at(812, HillY(800)));
    hill.push_back(at(812, 612));
    hill.push_back(at(kHillFoot - 4, 612));
    WobblyPath(cr, hill, 0.5, rng);
    PaintShape(cr, pal::moss, 1.6, rng);
    Hatch(cr, rng, 5, 0.15);
    for (int k = 0; k < 4; ++k) {
        const double x = 690 + k * 30;
        ui::DrawMossTuft(cr, at(x, 0).x, at(0, HillY(x) + 30 + (k % 2) * 24).y, 12, rng);
    }
    // A tiny tent on the hill's shoulder: where the road leads.
    const double tx = 768;
    WobblyPath(cr, {at(tx - 16, HillY(tx - 16) + 4), at(tx, HillY(tx) - 34), at(tx + 16, HillY(tx + 16) + 4)}, 0.4, rng);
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
            HeroPose p;
            p.armFront = 2.2;
            p.armBack = -2.0;
            p.face = Face::kGlad;
            DrawHero(cr, 200, 210, 120, p, rng);
            Caption(cr, "Someone small lived on that page.", rng);
            break;
        }
        case 3: {  // the road into the book: a path winding off to a cottage far away
            WobblyPath(cr, {{-10, 150}, {90, 132}, {200, 146}, {300, 128}, {410, 140}, {410, 190}, {-10, 190}}, 2, rng);
            PaintShape(cr, Mix(pal::sky, pal::moss, 0.45), 1.2, rng, 0.7);
            WobblyPath(cr, {{-10, 172}, {140, 160}, {280, 168}, {410, 158}, {410, 310}, {-10, 310}}, 2, rng);
            PaintShape(cr, pal::moss, 1.6, rng);
            // The path: wide near the foot of the page, narrowing as it winds away.
            const Pt centre[] = {{175, 310}, {150, 262}, {185, 222}, {250, 196}, {296, 176}};
            std::vector<Pt> left, right;
            const int n = sizeof(centre) / sizeof(centre[0]);
            for (int i = 0; i < n; ++i) {
                const Pt a = centre[std::max(0, i - 1)], b = centre[std::min(n - 1, i + 1)];
                const double len = std::hypot(b.x - a.x, b.y - a.y);
                const double nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
                const double half = 70.0 * std::pow(1.0 - i / (n - 0.6), 1.6) + 3;
                left.push_back({centre[i].x - nx * half, centre[i].y - ny * half});
                right.push_back({centre[i].x + nx * half, centre[i].y + ny * half});
            }
            std::vector<Pt> outline = left;
            outline.insert(outline.end(), right.rbegin(), right.rend());
            WobblyPath(cr, outline, 1.2, rng);
            PaintShape(cr, Mix(pal::earth, pal::sun, 0.35), 1.4, rng);
            for (int i = 0; i < 14; ++i) {  // pebbles, smaller further off
                const double t = rng.Range(0.05, 0.85);
                const int k = std::min(n - 2, static_cast<int>(t * (n - 1)));
                const double u = t * (n - 1) - k;
                const Pt p{centre[k].x + (centre[k + 1].x - centre[k].x) * u + rng.Jitter(30 * (1 - t)),
                           centre[k].y + (centre[k + 1].y - centre[k].y) * u};
                BlobPath(cr, p.x, p.y, 3.5 * (1 - t) + 1, 2.2 * (1 - t) + 0.6, 0.2, rng, 8);
                PaintShape(cr, pal::stone, 0.7, rng);
            }
            for (int i = 0; i < n; ++i) {  // grass along its edges
                ui::DrawMossTuft(cr, left[i].x - 6, left[i].y + 2, 22 * (1.0 - i / 5.5), rng);
                ui::DrawMossTuft(cr, right[i].x + 6, right[i].y + 2, 22 * (1.0 - i / 5.5), rng);
            }
            // The cottage at the road's end.
            WobblyRectPath(cr, 292, 150, 26, 22, 0.5, rng, 1);
            PaintShape(cr, Mix(pal::cream, pal::sun, 0.2), 1.0, rng);
            WobblyPath(cr, {{288, 152}, {305, 136}, {322, 152}}, 0.3, rng);
            PaintShape(cr, pal::berry, 1.0, rng);
            WobblyRectPath(cr, 302, 160, 6, 12, 0.2, rng, 1);
            PaintShape(cr, pal::bark, 0.7, rng);
            HeroPose walk;
            walk.legFront = 0.36;
            walk.legBack = -0.36;
            walk.armFront = 0.6;
            walk.armBack = -0.6;
            DrawHero(cr, 168, 240, 78, walk, rng);
            BlobPath(cr, 330, 60, 24, 24, 1, rng);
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

// The skip hint at (733, 550), drawn at scale 2 into the page's lower right
// corner, where the book's frame and its shadow begin some 13 screen pixels
// in from the right and the bottom: the hint keeps to the picture's upper
// left, clear of them. The game smooths it as it doubles it, so the key cap
// and the word are drawn smooth too, with strokes that stay whole.
void Skip(const gen::Options& o) {
    Canvas c(33, 25);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("Opening_skip");
    // The key cap, its lower lip in shadow.
    RoundedRectPath(cr, 3, 2.5, 19, 10, 2.5);
    SetColour(cr, pal::cream);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 3, 10, 19, 3);
    SetColour(cr, Shade(pal::paperShade, 0.85));
    cairo_fill(cr);
    cairo_restore(cr);
    RoundedRectPath(cr, 3, 2.5, 19, 10, 2.5);
    SetColour(cr, pal::ink);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    TextStyle key;
    key.size = 7;
    key.bold = true;
    key.italic = false;
    key.serif = false;
    key.jitter = 0;
    HandText(cr, "Esc", 12.5, 9, key, rng, Align::kCentre);
    // The word and a double arrow on a cream tag below it.
    RoundedRectPath(cr, 2.5, 13.5, 25, 5.5, 1.5);
    SetColour(cr, pal::cream);
    cairo_fill(cr);
    TextStyle word = key;
    word.size = 5.6;
    word.colour = pal::berry;
    HandText(cr, "SKIP", 3.6, 18, word, rng);
    SetColour(cr, pal::berry);
    for (const double x : {20.5, 23.5}) {
        cairo_move_to(cr, x, 14.4);
        cairo_line_to(cr, x + 3, 16.25);
        cairo_line_to(cr, x, 18.1);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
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
