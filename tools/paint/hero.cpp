#include "paint/hero.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace paint {

namespace {

const Rgb kSmock = pal::moss;
const Rgb kHood = pal::mossDark;
const Rgb kSleeve = Mix(pal::moss, pal::mossDark, 0.5);
const Rgb kSkin = Mix(pal::sun, pal::cream, 0.6);
const Rgb kTrousers = pal::bark;
const Rgb kBoots = Mix(pal::ink, pal::bark, 0.35);

// In units, y up is negative: the hips stand this high above the feet, the
// shoulders this high, the middle of the face kHeroHeadUp.
constexpr double kHipUp = 32, kShoulderUp = 60, kLeg = 32, kArm = 24;

void Dot(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, pal::ink);
    cairo_fill(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColour(cr, pal::ink, 0.95);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Arc(cairo_t* cr, double cx, double cy, double r, double from, double to, double width) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, from, to);
    SetColour(cr, pal::ink, 0.95);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Brows (or lids) over the two eyes, each from (x0, y0) to (x1, y1).
void Brows(cairo_t* cr, const std::array<double, 4>& left, const std::array<double, 4>& right, double width) {
    for (const auto& b : {left, right}) {
        Line(cr, b[0], b[1], b[2], b[3], width);
    }
}

// A mouth that wobbles with fright or pain, at height y.
void WobblyMouth(cairo_t* cr, double y) {
    cairo_new_path(cr);
    cairo_move_to(cr, 5.5, y);
    cairo_curve_to(cr, 7, y - 1.5, 8, y + 1.5, 9.5, y);
    cairo_curve_to(cr, 11, y - 1.5, 12, y + 1.5, 13, y);
    SetColour(cr, pal::ink, 0.95);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// Eyes that stand open wide: whites with an inked rim and a pupil.
void WideEyes(cairo_t* cr, double pupil) {
    for (const double ex : {5.5, 12.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, ex, -2, 2.7, 0, 2 * kPi);
        SetColour(cr, pal::cream);
        cairo_fill_preserve(cr);
        SetColour(cr, pal::ink);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        Dot(cr, ex + 0.6, -2, pupil, pupil);
    }
}

// The features of a face whose middle is at the origin, looking right: eyes
// at x 5.5 and 12, the mouth below them at x 9.
void Features(cairo_t* cr, Face face) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    auto openEyes = [&](double rx, double ry, double y) {
        Dot(cr, 5.5, y, rx, ry);
        Dot(cr, 12, y, rx, ry);
    };
    auto smile = [&]() { Arc(cr, 9, 3.5, 3.2, 0.35, kPi - 0.35, 1.3); };
    switch (face) {
        case Face::kCalm:
            openEyes(1.8, 2.2, -2);
            smile();
            break;
        case Face::kGlad:
            openEyes(1.8, 2.2, -2.5);
            cairo_new_path(cr);
            cairo_arc(cr, 9, 5.5, 2.6, 0, kPi);
            cairo_close_path(cr);
            SetColour(cr, Mix(pal::ink, pal::berry, 0.35));
            cairo_fill(cr);
            break;
        case Face::kEyesShut:
            Arc(cr, 5.5, -3, 2.2, 0.3, kPi - 0.3, 1.2);
            Arc(cr, 12, -3, 2.2, 0.3, kPi - 0.3, 1.2);
            smile();
            break;
        case Face::kDazed:  // screwed shut: > <
            Line(cr, 3.5, -4, 7, -2, 1.2);
            Line(cr, 7, -2, 3.5, 0, 1.2);
            Line(cr, 14, -4, 10.5, -2, 1.2);
            Line(cr, 10.5, -2, 14, 0, 1.2);
            WobblyMouth(cr, 6.5);
            break;
        case Face::kSurprised:
            WideEyes(cr, 1.3);
            Brows(cr, {3.2, -7, 7, -8}, {10, -8, 14, -7.2}, 1.1);
            Dot(cr, 9, 6, 1.9, 2.1);
            break;
        case Face::kSad:
            openEyes(1.4, 1.6, -1.5);
            Brows(cr, {3.5, -4.5, 7, -6}, {13.5, -4.5, 10.5, -6}, 1.1);
            Arc(cr, 9, 8.5, 3, kPi * 1.15, kPi * 1.85, 1.2);
            cairo_new_path(cr);
            cairo_arc(cr, 4.2, 2, 1.3, 0, 2 * kPi);
            SetColour(cr, pal::skyDeep);
            cairo_fill(cr);
            break;
        case Face::kScared:
            WideEyes(cr, 0.8);
            Brows(cr, {3, -7.5, 7, -6.8}, {10.5, -6.8, 14.5, -7.5}, 1.1);
            WobblyMouth(cr, 6);
            break;
        case Face::kSleepy:
            Arc(cr, 5.5, -2.4, 2.2, 0.15, kPi - 0.15, 1.2);
            Arc(cr, 12, -2.4, 2.2, 0.15, kPi - 0.15, 1.2);
            Brows(cr, {3.2, -2.6, 7.8, -2.4}, {9.7, -2.4, 14.3, -2.6}, 1.0);  // the lids' lashes
            Line(cr, 7.5, 5.5, 11, 5.3, 1.1);
            break;
        case Face::kCross:
            openEyes(1.5, 1.7, -1.5);
            Brows(cr, {3.2, -6.2, 7.4, -3.6}, {14, -6.2, 10, -3.6}, 1.3);
            Arc(cr, 9, 8, 3, kPi * 1.2, kPi * 1.8, 1.2);
            break;
    }
}

void Head(cairo_t* cr, Face face, double ink, Rng& rng) {
    // The hood: a cowl round the face with a short point on top, its lower
    // edge a collar over the shoulders that covers the smock's neck.
    WobblyPath(cr, {{-17, 8}, {-17, -6}, {-12, -16}, {-3, -22}, {7, -24}, {8, -19}, {15, -13}, {17, -4}, {16, 8},
                    {6, 11}, {-8, 11}},
               0.5, rng);
    PaintShape(cr, kHood, ink, rng);
    // A sprig of moss tucked in at the hood's point.
    InkLine(cr, {6, -22.5}, {10.5, -22.5}, 1.2, rng, pal::mossDark);
    BlobPath(cr, 12.5, -21.8, 2.8, 1.9, 0.15, rng, 8);
    PaintShape(cr, pal::leaf, ink * 0.5, rng);
    Rgb skin = kSkin;
    if (face == Face::kCross) {
        skin = Mix(skin, pal::berry, 0.2);
    } else if (face == Face::kScared) {
        skin = Mix(skin, pal::sky, 0.3);
    }
    BlobPath(cr, 2, 0, 12, 11, 0.3, rng, 14);
    PaintShape(cr, skin, ink * 0.9, rng);
    if (face != Face::kScared && face != Face::kSad) {  // rosy cheek
        BlobPath(cr, 3, 4, 3, 2, 0.2, rng, 8);
        SetColour(cr, pal::berry, 0.35);
        cairo_fill(cr);
    }
    Features(cr, face);
}

}  // namespace

Pt HeroHeadCentre(double x, double y, double size, const HeroPose& p) {
    const double u = size / 100.0, neck = kHeroHeadUp - kHipUp;
    return {x + u * neck * std::sin(p.lean), y - p.bob - u * (kHipUp + neck * std::cos(p.lean))};
}

void DrawHero(cairo_t* cr, double x, double y, double size, const HeroPose& p, Rng& rng) {
    const double u = size / 100.0;
    const double ink = std::max(0.9 / u, 2.2);  // in units: never thinner than 0.9 pixels
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, u, u);
    if (p.body && p.shadow) {  // the shadow on the ground, which stays there when the figure bobs
        BlobPath(cr, 0, 0, 24, 4, 0.5, rng, 12);
        SetColour(cr, pal::ink, 0.15);
        cairo_fill(cr);
    }
    cairo_translate(cr, 0, -p.bob / u);
    if (p.body) {
        for (int side = 0; side < 2; ++side) {  // the back leg, then the front one
            const double a = side == 0 ? p.legBack : p.legFront;
            const Pt hip{side == 0 ? -5.0 : 5.0, -kHipUp};
            const Pt foot{hip.x + std::sin(a) * kLeg, hip.y + std::cos(a) * kLeg};
            InkLine(cr, hip, foot, 7.0 + ink, rng, pal::ink, 0.9);
            InkLine(cr, hip, foot, 7.0, rng, side == 0 ? Shade(kTrousers, 0.8) : kTrousers);
            BlobPath(cr, foot.x + 3, foot.y - 1, 7, 3.5, 0.3, rng, 10);
            PaintShape(cr, kBoots, ink * 0.6, rng);
        }
    }
    // The body turns about the hips.
    cairo_translate(cr, 0, -kHipUp);
    cairo_rotate(cr, p.lean);
    cairo_translate(cr, 0, kHipUp);
    auto arm = [&](double angle, double shoulderX, Rgb sleeve) {
        const Pt s{shoulderX, -kShoulderUp};
        const Pt h{s.x + std::sin(angle) * kArm, s.y + std::cos(angle) * kArm};
        InkLine(cr, s, h, 7.5 + ink, rng, pal::ink, 0.9);
        InkLine(cr, s, h, 7.5, rng, sleeve);
        BlobPath(cr, h.x, h.y, 4.5, 4.5, 0.3, rng, 10);
        PaintShape(cr, kSkin, ink * 0.6, rng);
    };
    if (p.body) {
        arm(p.armBack, -6, Shade(kSleeve, 0.85));
        // The smock's neck rises under the hood, which covers it.
        WobblyPath(cr, {{-9, -74}, {9, -74}, {14, -58}, {18, -32}, {0, -28}, {-18, -32}, {-14, -58}}, 1.0, rng);
        PaintShape(cr, kSmock, ink, rng);
        InkLine(cr, {-9, -66}, {12, -42}, 2.5, rng, pal::bark);  // the satchel's strap
        WobblyRectPath(cr, 6, -46, 16, 13, 0.5, rng, 3);
        PaintShape(cr, pal::earth, ink * 0.8, rng);
        InkLine(cr, {7, -41}, {21, -41}, 1.0, rng, Shade(pal::earth, 0.6));  // its flap
    }
    if (p.head) {
        cairo_save(cr);
        cairo_translate(cr, 0, -kHeroHeadUp);
        cairo_rotate(cr, p.headTurn);
        Head(cr, p.face, ink, rng);
        cairo_restore(cr);
    }
    if (p.body) {
        arm(p.armFront, 6, kSleeve);
    }
    cairo_restore(cr);
}

}  // namespace paint
