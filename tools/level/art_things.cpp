// Creatures and things of the level and the bag's objects.
#include <algorithm>
#include <cmath>

#include "level/art.h"

namespace level {

using paint::Mix;
using paint::Pt;
using paint::Rgb;
using paint::Shade;
namespace pal = paint::pal;

namespace {
void Eye(Frame& f, double x, double y, double r) {
    Blob(f, x, y, r, r, pal::cream, 0.5, 0.1);
    paint::SetColour(f.cr, pal::ink);
    cairo_arc(f.cr, x + r * 0.25, y, r * 0.5, 0, 2 * M_PI);
    cairo_fill(f.cr);
}

// A bird body facing right at (cx, cy), size r, wings at angle `flap`.
void BirdBody(Frame& f, double cx, double cy, double r, double flap, Rgb body, Rgb belly) {
    Poly(f, {{cx - r * 0.2, cy - r * 0.1}, {cx - r * 1.1, cy - r * 0.1 - std::sin(flap) * r * 1.2},
             {cx + r * 0.4, cy - r * 0.3}},
         Shade(body, 0.8), 0.8, 0.4);
    Poly(f, {{cx - r * 1.4, cy - r * 0.2}, {cx - r * 0.6, cy}, {cx - r * 1.4, cy + r * 0.3}}, Shade(body, 0.85), 0.7,
         0.3);
    Blob(f, cx, cy, r, r * 0.62, body, 0.9, 0.4);
    Blob(f, cx + r * 0.1, cy + r * 0.25, r * 0.55, r * 0.3, belly, 0.0, 0.3);
    Blob(f, cx + r * 0.85, cy - r * 0.35, r * 0.45, r * 0.42, body, 0.9, 0.3);
    Poly(f, {{cx + r * 1.2, cy - r * 0.42}, {cx + r * 1.65, cy - r * 0.3}, {cx + r * 1.2, cy - r * 0.2}}, pal::sun,
         0.6, 0.1);
    Eye(f, cx + r * 0.95, cy - r * 0.45, r * 0.13);
    Poly(f, {{cx + r * 0.1, cy - r * 0.15}, {cx - r * 0.4, cy + r * 0.1 - std::sin(flap + 0.8) * r * 1.3},
             {cx + r * 0.6, cy}},
         Shade(body, 1.1), 0.8, 0.4);
}

// A turnip of radius r about (cx, cy), turned by `turn`: its leaves reach
// 1.6 r from the middle every way.
void TurnipAt(Frame& f, double cx, double cy, double r, double turn) {
    cairo_save(f.cr);
    cairo_translate(f.cr, cx, cy);
    cairo_rotate(f.cr, turn);
    Poly(f, {{-3, -r * 0.9}, {-r * 0.5, -r * 1.6}, {0, -r * 1.05}, {r * 0.5, -r * 1.6}, {3, -r * 0.9}}, pal::leaf, 0.7,
         0.3);
    Blob(f, 0, 0, r, r * 0.95, Mix(pal::cream, pal::plum, 0.35), 1.0, 0.5);
    Blob(f, 0, r * 0.4, r * 0.8, r * 0.5, pal::cream, 0.0, 0.4);
    Stroke(f, {0, r * 0.9}, {1, r * 1.3}, 0.7);
    cairo_restore(f.cr);
}

// The sun sprite: a little sun with wings, its rays turned by `turn`, its
// wings up or down by `flap`. In its dark glasses it is too bright to look
// at; painted on the tent, it says whose camp that is.
void WingedSun(Frame& f, double cx, double cy, double r, double flap, double turn, bool glasses) {
    for (const double side : {-1.0, 1.0}) {
        Poly(f,
             {{cx + side * r * 0.5, cy}, {cx + side * r * 1.55, cy - r * (1.0 + flap)},
              {cx + side * r * 1.1, cy + r * 0.4}},
             Mix(pal::cream, pal::sun, 0.4), 0.7, 0.3);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + turn;
        Stroke(f, {cx + std::cos(a) * r * 1.1, cy + std::sin(a) * r * 1.1},
               {cx + std::cos(a) * r * 1.5, cy + std::sin(a) * r * 1.5}, 0.9, pal::rust);
    }
    Blob(f, cx, cy, r, r, pal::sun, 0.9, 0.3);
    if (!glasses) {
        Eye(f, cx - r * 0.35, cy - r * 0.1, r * 0.18);
        Eye(f, cx + r * 0.35, cy - r * 0.1, r * 0.18);
        return;
    }
    const Rgb lens = Mix(pal::ink, pal::skyDeep, 0.25);
    Stroke(f, {cx - r * 0.2, cy - r * 0.15}, {cx + r * 0.2, cy - r * 0.15}, 0.8, pal::ink);  // the bridge
    for (const double side : {-1.0, 1.0}) {
        Blob(f, cx + side * r * 0.42, cy - r * 0.08, r * 0.3, r * 0.24, lens, 0.6, 0.05);
        Blob(f, cx + side * r * 0.42 - r * 0.1, cy - r * 0.15, r * 0.08, r * 0.06, pal::cream, 0.0, 0.02);  // a glint
    }
    Stroke(f, {cx - r * 0.25, cy + r * 0.45}, {cx + r * 0.25, cy + r * 0.45}, 0.7, Shade(pal::rust, 0.7));  // a grin
}
}  // namespace

Draw Bird(int kind) {
    return [kind](Frame& f) {
        const double flap = std::sin(f.t() * 2 * M_PI) * 0.9 + 0.2;
        // The tail reaches 1.4 r behind the middle and the beak 1.65 r ahead.
        const double cx = f.w * 0.47, cy = f.h * 0.55;
        const double r = std::min(f.w * 0.25, f.h * 0.4);
        switch (kind) {
            case 0:  // crow
                BirdBody(f, cx, cy, r, flap, Mix(pal::ink, pal::plum, 0.3), Shade(pal::plum, 0.8));
                break;
            case 1: {  // owl: round, big eyes
                const Rgb owl{0.62, 0.48, 0.34};
                const double span = std::min(r * 1.9, std::min(cx, f.w - cx) - kMargin - 1.5);
                Poly(f, {{cx - r, cy}, {cx - span, cy - std::sin(flap) * r}, {cx - r * 0.4, cy + r * 0.3}},
                     Shade(owl, 0.8), 0.8, 0.3);
                Poly(f, {{cx + r, cy}, {cx + span, cy - std::sin(flap) * r}, {cx + r * 0.4, cy + r * 0.3}},
                     Shade(owl, 0.8), 0.8, 0.3);
                Blob(f, cx, cy, r, r * 0.95, owl, 1.0, 0.5);
                Blob(f, cx, cy + r * 0.3, r * 0.6, r * 0.55, Mix(owl, pal::cream, 0.5), 0.0, 0.4);
                Eye(f, cx - r * 0.35, cy - r * 0.3, r * 0.28);
                Eye(f, cx + r * 0.35, cy - r * 0.3, r * 0.28);
                Poly(f, {{cx - 2, cy - r * 0.05}, {cx + 2, cy - r * 0.05}, {cx, cy + r * 0.2}}, pal::sun, 0.5, 0.1);
                break;
            }
            case 2:  // swallow: slim, forked tail
                BirdBody(f, cx, cy, r * 0.8, flap, pal::skyDeep, pal::cream);
                break;
            case 3:  // a small flock of distant birds
                for (int i = 0; i < 4; ++i) {
                    const double x = f.w * (0.15 + 0.22 * i), y = f.h * (0.35 + 0.15 * (i % 2));
                    const double a = std::sin(f.t() * 2 * M_PI + i) * 3;
                    Poly(f, {{x - 6, y - a}, {x, y}, {x + 6, y - a}}, pal::ink, 0.9, 0.2, false);
                }
                break;
            case 4: {  // butterfly
                const double open = 0.35 + 0.65 * std::fabs(std::cos(f.t() * M_PI));
                Blob(f, cx - r * 0.5 * open, cy - r * 0.3, r * 0.55 * open, r * 0.5, pal::sun, 0.8, 0.3);
                Blob(f, cx + r * 0.5 * open, cy - r * 0.3, r * 0.55 * open, r * 0.5, pal::sun, 0.8, 0.3);
                Blob(f, cx - r * 0.4 * open, cy + r * 0.3, r * 0.4 * open, r * 0.35, pal::rust, 0.7, 0.3);
                Blob(f, cx + r * 0.4 * open, cy + r * 0.3, r * 0.4 * open, r * 0.35, pal::rust, 0.7, 0.3);
                Blob(f, cx, cy, r * 0.1, r * 0.5, pal::ink, 0.0, 0.1);
                break;
            }
            default:  // songbird
                BirdBody(f, cx, cy, r, flap, pal::rust, pal::cream);
                break;
        }
    };
}

namespace {
// An acorn, its nut's middle at (cx, cy), its cup and stalk above it.
void AcornAt(Frame& f, double cx, double cy, double squash = 1.0) {
    const double ry = 3.6 * squash;
    Blob(f, cx, cy, 3.4, ry, Mix(pal::earth, pal::sun, 0.4), 0.7, 0.1);
    Blob(f, cx, cy - ry + 0.6, 4.0, 1.7, Shade(pal::bark, 0.8), 0.7, 0.1);  // the cup
    Stroke(f, {cx, cy - ry - 0.8}, {cx + 1.2, cy - ry - 2.6}, 0.8, pal::bark);
}

// The owl that carries the acorn, a little smaller than its frame and
// near its top, so that the acorn hangs below it in plain view.
constexpr double kOwlScale = 0.85;
void CarryingOwl(Frame& f) {
    cairo_save(f.cr);
    cairo_translate(f.cr, f.w * 0.47, kMargin);
    cairo_scale(f.cr, kOwlScale, kOwlScale);
    cairo_translate(f.cr, -f.w * 0.47, -kMargin);
    Bird(1)(f);
    cairo_restore(f.cr);
}

// The acorn held in the owl's talons under its body.
void AcornInTalons(Frame& f) {
    const double r = std::min(f.w * 0.25, f.h * 0.4), cx = f.w * 0.47;
    const double belly = kMargin + (f.h * 0.55 + r * 0.95 - kMargin) * kOwlScale;
    const double cy = std::min(belly + 4.5, Ground(f) - 3.6);
    AcornAt(f, cx, cy);
    for (const double side : {-1.0, 1.0}) {
        Stroke(f, {cx + side * 2.2, belly - 1}, {cx + side * 3.0, cy - 3}, 0.9, pal::sun);
    }
}
}  // namespace

void OwlNotice(Frame& f, double x0, double y0, double w, double h) {
    // A painted notice: an owl lets its acorn fall, and the hero below holds
    // an apple over its head, the acorn stuck in it.
    cairo_t* cr = f.cr;
    paint::WobblyRectPath(cr, x0, y0, w, h, 0.3, f.rng, 1.5);
    paint::PaintShape(cr, pal::bark, 0.8, f.rng);
    paint::WobblyRectPath(cr, x0 + 1.8, y0 + 1.8, w - 3.6, h - 3.6, 0.3, f.rng, 1);
    paint::PaintShape(cr, pal::cream, 0.5, f.rng);
    const Rgb owl{0.62, 0.48, 0.34};
    const Pt bird{x0 + w * 0.72, y0 + 8};
    Blob(f, bird.x, bird.y, 4.2, 3.8, owl, 0.6, 0.1);
    for (const double side : {-1.0, 1.0}) {
        Poly(f, {{bird.x + side * 3.5, bird.y}, {bird.x + side * 7.5, bird.y - 2.5}, {bird.x + side * 3, bird.y + 2}},
             Shade(owl, 0.8), 0.5, 0.1);
        Blob(f, bird.x + side * 1.5, bird.y - 1, 1.1, 1.1, pal::cream, 0.3, 0.05);
    }
    // The hero, arms up, the apple over its head and the acorn in the apple.
    paint::HeroPose pose;
    pose.armFront = 2.9;
    pose.armBack = -2.9;
    pose.shadow = false;
    const double size = h * 0.55, feetX = x0 + w * 0.4, feetY = y0 + h - 3;
    paint::DrawHero(cr, feetX, feetY, size, pose, f.rng);
    const Pt head = paint::HeroHeadCentre(feetX, feetY, size, pose);
    const Pt apple{head.x, head.y - size * (paint::kHeroHoodTop / 100.0) - 5};
    Blob(f, apple.x, apple.y, 4.6, 4.2, pal::berry, 0.7, 0.1);
    for (int i = 1; i <= 3; ++i) {  // the acorn's fall
        const double t = i / 4.0;
        Blob(f, bird.x + (apple.x + 2 - bird.x) * t, bird.y + 5 + (apple.y - 6 - bird.y - 5) * t, 0.8, 0.8, pal::ink,
             0.0, 0.05);
    }
    cairo_save(cr);
    cairo_translate(cr, apple.x + 1.8, apple.y - 4.2);
    cairo_rotate(cr, 0.5);
    cairo_scale(cr, 0.9, 0.9);
    AcornAt(f, 0, 0);
    cairo_restore(cr);
}

Draw OwlWithAcorn() {
    return [](Frame& f) {
        CarryingOwl(f);
        AcornInTalons(f);
    };
}

Draw BirdDrop() {
    return [](Frame& f) {
        // The owl opens its talons: the acorn hangs (0), drops (1), is gone (2).
        CarryingOwl(f);
        if (f.index == 0) {
            AcornInTalons(f);
        } else if (f.index == 1) {
            AcornAt(f, f.w * 0.5, Ground(f) - 4);
        }
    };
}

Draw Swarm(bool angry) {
    return [angry](Frame& f) {
        const Rgb body = angry ? pal::rust : pal::sun;
        const double cx = f.w / 2, cy = f.h * 0.45;
        paint::BlobPath(f.cr, cx, cy, f.w * 0.42, f.h * 0.32, 3, f.rng);
        paint::SetColour(f.cr, angry ? pal::berry : pal::smoke, 0.18);
        cairo_fill(f.cr);
        for (int i = 0; i < 11; ++i) {
            const double a = i * 2.4 + f.t() * 2 * M_PI * (i % 2 ? 1 : -1);
            const double x = cx + std::cos(a) * f.w * 0.3 * (0.4 + 0.6 * ((i * 37) % 10) / 10.0);
            const double y = cy + std::sin(a) * f.h * 0.25 * (0.4 + 0.6 * ((i * 53) % 10) / 10.0);
            Blob(f, x - 2, y - 3, 2.5, 2, pal::cream, 0.4, 0.1);
            Blob(f, x, y, 3, 2, body, 0.6, 0.1);
            Stroke(f, {x - 0.5, y - 2}, {x - 0.5, y + 2}, 0.7);
        }
        // Buzz lines.
        for (int i = 0; i < 3; ++i) {
            const double y = f.h * (0.75 + 0.07 * i);
            Poly(f, {{f.w * 0.25, y}, {f.w * 0.4, y - 3}, {f.w * 0.55, y + 3}, {f.w * 0.7, y}}, pal::inkSoft, 0.6, 0.5,
                 false);
        }
    };
}

Draw Scarecrow() {
    return [](Frame& f) {
        const double w = f.w, h = f.h, cx = w * 0.45;
        // Frames 0/1 sway with the balloon; 2..4 it droops once the balloon is gone.
        const double sway = f.index < 2 ? (f.index == 0 ? -0.05 : 0.05) : 0.05 * (f.index - 1);
        cairo_save(f.cr);
        const double base = Ground(f);
        cairo_translate(f.cr, cx, base);
        cairo_rotate(f.cr, sway);
        cairo_translate(f.cr, -cx, -base);
        Stroke(f, {cx, h * 0.25}, {cx, base}, 3, pal::bark);
        Stroke(f, {cx - w * 0.34, h * 0.42}, {cx + w * 0.34, h * 0.38}, 2.5, pal::bark);
        Poly(f, {{cx - w * 0.22, h * 0.35}, {cx + w * 0.22, h * 0.35}, {cx + w * 0.28, h * 0.72},
                 {cx - w * 0.28, h * 0.72}},
             pal::sky, 1.0, 0.6);
        Blob(f, cx, h * 0.25, w * 0.15, h * 0.09, Mix(pal::sun, pal::cream, 0.3), 0.9, 0.4);
        Poly(f, {{cx - w * 0.26, h * 0.19}, {cx + w * 0.26, h * 0.19}, {cx + w * 0.1, h * 0.05},
                 {cx - w * 0.1, h * 0.05}},
             pal::bark, 0.9, 0.4);
        const Rgb straw{0.88, 0.74, 0.40};
        for (int i = 0; i < 5; ++i) {
            Stroke(f, {cx + w * 0.32, h * 0.38}, {cx + w * 0.37, h * (0.33 + 0.025 * i)}, 0.8, straw);
        }
        paint::SetColour(f.cr, pal::ink);
        cairo_arc(f.cr, cx - 3, h * 0.24, 1.1, 0, 2 * M_PI);
        cairo_arc(f.cr, cx + 3, h * 0.24, 1.1, 0, 2 * M_PI);
        cairo_fill(f.cr);
        cairo_set_line_width(f.cr, 0.8);
        if (f.index < 2) {
            cairo_arc(f.cr, cx, h * 0.26, 3, 0.4, M_PI - 0.4);
        } else {
            cairo_arc(f.cr, cx, h * 0.3, 3, M_PI + 0.4, 2 * M_PI - 0.4);
        }
        cairo_stroke(f.cr);
        if (f.index < 2) {  // the string of the balloon in its hand
            Stroke(f, {cx + w * 0.4, h * 0.38}, {w - kMargin - 1, h * 0.62}, 0.5, pal::inkSoft);
        }
        cairo_restore(f.cr);
    };
}

Draw Goat() {
    return [](Frame& f) {
        const double w = f.w, h = f.h, base = Ground(f);
        const Rgb fur{0.93, 0.90, 0.83}, patch = Mix(pal::earth, fur, 0.35), horn{0.72, 0.63, 0.50};
        const Rgb hoof = Mix(pal::ink, pal::bark, 0.3);
        // A billy goat on its rock, facing left to the turnip held out at its
        // mouth (the turnip stands left of the muzzle, over image x 72..112).
        // Frames: waiting with its mouth open, munching, content.
        const double rockTop = h * 0.75;
        Angular(f, {{kMargin + 2, base}, {w * 0.05, h * 0.86}, {w * 0.13, h * 0.79}, {w * 0.35, rockTop + 1},
                    {w * 0.6, rockTop + 3}, {w * 0.83, rockTop - 1}, {w * 0.93, h * 0.81}, {w - kMargin - 2, base}},
                pal::stone, 1.1, 1.2);
        for (int i = 0; i < 3; ++i) {  // cracks in the rock
            const double x = w * (0.25 + 0.25 * i);
            Stroke(f, {x, rockTop + 10}, {x + 5, rockTop + 24 + 4 * i}, 0.6, pal::inkSoft);
        }
        // Legs with knees and cloven hooves, planted on the rock.
        const double hip = h * 0.58, feet = rockTop + 1;
        const double legX[4] = {w * 0.57, w * 0.63, w * 0.82, w * 0.88};
        for (int i = 0; i < 4; ++i) {
            const double x = legX[i], knee = hip + (feet - hip) * 0.5, back = i % 2 ? 0.9 : 1.0;
            const Rgb leg = Shade(fur, 0.9 * back);
            Stroke(f, {x, hip}, {x + (i < 2 ? -1.5 : 1.5), knee}, 5.6, leg);
            Stroke(f, {x + (i < 2 ? -1.5 : 1.5), knee}, {x, feet - 4}, 4.2, leg);
            Angular(f, {{x - 2.6, feet - 5}, {x + 2.6, feet - 5}, {x + 3, feet}, {x - 3, feet}}, hoof, 0.6, 0.1);
            Stroke(f, {x, feet - 3}, {x, feet}, 0.5, pal::cream);
        }
        // The body: a deep barrel with a brown saddle and a short tail flicked up.
        Poly(f, {{w * 0.9, h * 0.44}, {w * 0.96, h * 0.38}, {w * 0.95, h * 0.46}}, fur, 0.8, 0.3);
        Blob(f, w * 0.72, h * 0.5, w * 0.22, h * 0.1, fur, 1.2, 0.8);
        Blob(f, w * 0.76, h * 0.46, w * 0.12, h * 0.045, patch, 0.0, 0.6);
        Stroke(f, {w * 0.58, h * 0.56}, {w * 0.66, h * 0.58}, 0.6, pal::inkSoft);  // shaggy belly
        // The neck rises to the head, bent down toward the turnip.
        const double chew = f.index == 1 ? 2.0 : 0.0;
        Poly(f, {{w * 0.55, h * 0.47}, {w * 0.65, h * 0.27}, {w * 0.72, h * 0.25}, {w * 0.67, h * 0.44}}, fur, 1.0, 0.5);
        // Horns sweeping back over the neck, ringed.
        for (int k = 0; k < 2; ++k) {
            const double o = k * 4.0;
            Poly(f, {{w * 0.68 + o, h * 0.21}, {w * 0.74 + o, h * 0.1}, {w * 0.84 + o, h * 0.08}, {w * 0.86 + o, h * 0.12},
                     {w * 0.78 + o, h * 0.13}, {w * 0.73 + o, h * 0.22}},
                 k == 0 ? Shade(horn, 0.85) : horn, 0.8, 0.2);
            for (int r = 0; r < 3; ++r) {
                const double x = w * (0.72 + 0.04 * r) + o;
                Stroke(f, {x, h * (0.17 - 0.03 * r)}, {x + 2.5, h * (0.19 - 0.03 * r)}, 0.4, pal::inkSoft);
            }
        }
        // The head: a long face ending in a muzzle, the jaw dropping as it chews.
        Poly(f, {{w * 0.76, h * 0.23}, {w * 0.7, h * 0.2}, {w * 0.64, h * 0.22}, {w * 0.6, h * 0.26},
                 {w * 0.64 - 1, h * 0.29 + chew}, {w * 0.71, h * 0.31 + chew}, {w * 0.76, h * 0.28}},
             fur, 1.1, 0.4);
        Blob(f, w * 0.615, h * 0.265, 3.2, 2.6, Mix(fur, pal::berry, 0.2), 0.6, 0.1);  // the nose
        Blob(f, w * 0.6, h * 0.262, 0.8, 0.6, pal::ink, 0.0, 0.05);
        Poly(f, {{w * 0.76, h * 0.22}, {w * 0.84, h * 0.21}, {w * 0.83, h * 0.235}}, Shade(fur, 0.85), 0.8, 0.2);  // ear
        // The beard under the chin.
        Poly(f, {{w * 0.65, h * 0.29 + chew}, {w * 0.7, h * 0.3 + chew}, {w * 0.675, h * 0.38 + chew}}, Shade(fur, 0.8),
             0.8, 0.3);
        const double ex = w * 0.69, ey = h * 0.23;
        if (f.index == 2) {  // content: eyes shut, a little smile
            cairo_set_line_width(f.cr, 0.9);
            paint::SetColour(f.cr, pal::ink);
            cairo_arc(f.cr, ex, ey - 1, 2.2, 0.3, M_PI - 0.3);
            cairo_stroke(f.cr);
            cairo_arc(f.cr, w * 0.65, h * 0.275, 3, 0.4, M_PI - 0.6);
            cairo_stroke(f.cr);
        } else {  // the goat's eye: a bar of a pupil
            Blob(f, ex, ey, 2.6, 2.2, Mix(pal::sun, pal::cream, 0.3), 0.6, 0.1);
            Stroke(f, {ex - 1.6, ey}, {ex + 1.6, ey}, 1.0);
        }
        if (f.index == 0) {  // mouth open for the turnip
            Blob(f, w * 0.625, h * 0.29, 2.6, 1.8, Shade(pal::berry, 0.6), 0.6, 0.1);
        } else if (f.index == 1) {  // the turnip's leaves sticking out as it munches
            Poly(f, {{w * 0.61, h * 0.29}, {w * 0.55, h * 0.25}, {w * 0.58, h * 0.3}}, pal::leaf, 0.7, 0.2);
            Poly(f, {{w * 0.61, h * 0.295}, {w * 0.54, h * 0.31}, {w * 0.6, h * 0.31}}, pal::mossDark, 0.6, 0.2);
            for (int i = 0; i < 3; ++i) {  // crumbs
                Blob(f, w * (0.57 + 0.03 * i), h * (0.35 + 0.02 * i), 1.2, 1.0, pal::cream, 0.4, 0.1);
            }
        }
    };
}

Draw SleepingSnail() {
    return [](Frame& f) {
        // Asleep (0), waking (1), eyes out and crawling off (2).
        Snail(f, f.w * 0.45, f.h * 0.55, std::min(f.w / 190.0, f.h / 120.0), f.index * 0.5, f.index >= 1);
        if (f.index != 0) {
            return;
        }
        // It dreams of a turnip: what wakes it. The dream floats over the
        // shell's far side, which comes into view first.
        const Pt dream{kMargin + 27, kMargin + 22};
        const Pt trail[] = {{f.w * 0.8, f.h * 0.38}, {f.w * 0.69, f.h * 0.29}, {f.w * 0.56, f.h * 0.22}};
        for (int i = 0; i < 3; ++i) {
            Blob(f, trail[i].x, trail[i].y, 1.6 + 0.7 * i, 1.5 + 0.6 * i, pal::cream, 0.6 + 0.1 * i, 0.1);
        }
        Clump(f,
              {{dream.x, dream.y, 18, 14},
               {dream.x - 14, dream.y + 3, 11, 10},
               {dream.x + 14, dream.y + 2, 11, 10},
               {dream.x - 6, dream.y - 10, 12, 9},
               {dream.x + 8, dream.y - 9, 11, 9},
               {dream.x + 1, dream.y + 12, 13, 7}},
              pal::cream, 0.9, 0.95, pal::inkSoft, false);
        TurnipAt(f, dream.x, dream.y + 4, 9, 0.3);
        for (int i = 0; i < 3; ++i) {
            paint::TextStyle st;
            st.size = 7 + 2 * i;
            paint::HandText(f.cr, "z", f.w * (0.8 + 0.05 * i), f.h * (0.3 - 0.06 * i), st, f.rng);
        }
    };
}

Draw SnailResting() {
    return [](Frame& f) { Snail(f, f.w * 0.45, f.h * 0.55, std::min(f.w / 190.0, f.h / 120.0), 0, false); };
}

Draw Nest() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        // Hanging by a stalk from a twig of the oak it is drawn over.
        Stroke(f, {w * 0.2, kMargin + 2}, {w * 0.8, kMargin + 3}, 1.6, pal::bark);
        Blob(f, w * 0.75, kMargin + 4.5, 3, 1.8, pal::leaf, 0.5, 0.2);
        Stroke(f, {w / 2, kMargin + 2.5}, {w / 2, h * 0.17}, 1.2, pal::bark);
        const bool broken = f.index == 1;
        if (!broken) {
            Blob(f, w / 2, h * 0.56, w * 0.4, h * 0.36, Mix(pal::paper, pal::earth, 0.45), 1.2, 0.6);
            for (int i = 0; i < 4; ++i) {
                Stroke(f, {w * 0.12, h * (0.35 + 0.12 * i)}, {w * 0.88, h * (0.33 + 0.12 * i)}, 0.6, pal::inkSoft);
            }
            Blob(f, w / 2, h * 0.82, 4, 3, pal::ink, 0.0, 0.2);
        } else {  // split open, the hornets gone
            Poly(f, {{w * 0.12, h * 0.4}, {w * 0.45, h * 0.2}, {w * 0.48, h * 0.88}, {w * 0.17, h * 0.78}},
                 Mix(pal::paper, pal::earth, 0.45), 1.1, 0.5);
            Poly(f, {{w * 0.55, h * 0.3}, {w * 0.88, h * 0.45}, {w * 0.83, h * 0.84}, {w * 0.6, h * 0.9}},
                 Mix(pal::paper, pal::earth, 0.4), 1.1, 0.5);
        }
        for (int i = 0; i < (broken ? 0 : 3); ++i) {
            const double x = w * (0.2 + 0.3 * i), y = h * (0.3 + 0.25 * (i % 2));
            Blob(f, x, y, 2.5, 1.8, pal::sun, 0.5, 0.1);
        }
    };
}

Draw Vine() {
    return [](Frame& f) {
        // A hanging vine that sways and curls up as it is brushed.
        // It hangs from a branch across the top.
        const double sway = (f.index - 1) * 4.0, top = kMargin + 2.5, bottom = f.h - kMargin - 4;
        Stroke(f, {kMargin + 2, top}, {f.w - kMargin - 2, top + 1}, 2.2, pal::bark);
        std::vector<Pt> pts;
        for (int i = 0; i <= 6; ++i) {
            pts.push_back({f.w * 0.5 + std::sin(i * 0.9) * 4 + sway * i / 6.0, top + (bottom - top) * i / 6.0});
        }
        Poly(f, pts, pal::mossDark, 1.6, 0.5, false);
        for (int i = 1; i <= 6; ++i) {
            Blob(f, pts[i].x + (i % 2 ? 4.5 : -4.5), pts[i].y - 3, 4.5, 3, pal::leaf, 0.7, 0.3);
        }
    };
}

Draw Rope() {
    return [](Frame& f) {
        // A bell rope hanging from a branch; pulled down in frame 1.
        const double pull = f.index == 1 ? f.h * 0.08 : 0, top = kMargin + 2.5;
        Stroke(f, {kMargin + 1.5, top}, {f.w - kMargin - 1.5, top}, 2.5, pal::bark);
        Angular(f, {{f.w / 2 - 1.5, top}, {f.w / 2 + 1.5, top}, {f.w / 2 + 1.5, f.h * 0.82 + pull},
                    {f.w / 2 - 1.5, f.h * 0.82 + pull}},
                Mix(pal::sun, pal::earth, 0.4), 0.7, 0.2);
        Blob(f, f.w / 2, f.h * 0.85 + pull, f.w * 0.28, f.h * 0.04, pal::rust, 0.8, 0.2);
    };
}

namespace {

// A spoked cart wheel, its spokes turned by `turn`.
void CartWheel(Frame& f, double cx, double cy, double r, double turn) {
    Blob(f, cx, cy, r, r, pal::bark, 1.1, 0.2);
    Blob(f, cx, cy, r * 0.76, r * 0.76, Mix(pal::paper, pal::earth, 0.2), 0.7, 0.2);
    for (int s = 0; s < 4; ++s) {
        const double a = turn + s * M_PI / 4;
        Stroke(f, {cx - std::cos(a) * r * 0.76, cy - std::sin(a) * r * 0.76},
               {cx + std::cos(a) * r * 0.76, cy + std::sin(a) * r * 0.76}, 1.0, pal::bark);
    }
    Blob(f, cx, cy, r * 0.2, r * 0.2, pal::bark, 0.7, 0.1);
}

// The cart's bed, a box of planks between x0 and x1 whose floor is at y.
void CartBed(Frame& f, double x0, double x1, double y, double depth) {
    const Rgb wood = Mix(pal::earth, pal::sun, 0.15);
    Angular(f, {{x0, y - depth}, {x1, y - depth}, {x1 - 3, y}, {x0 + 3, y}}, wood, 1.2, 0.5);
    for (int i = 1; i < 3; ++i) {  // plank seams
        const double py = y - depth + depth * i / 3;
        Stroke(f, {x0 + 2, py}, {x1 - 2, py}, 0.5, pal::inkSoft);
    }
    for (const double x : {x0 + 6.0, (x0 + x1) / 2, x1 - 6.0}) {  // the uprights holding the sideboards
        Stroke(f, {x, y - depth - 3}, {x, y}, 1.6, Shade(wood, 0.7));
    }
    Stroke(f, {x0 - 1, y - depth + 1}, {x1 + 1, y - depth + 1}, 1.4, Shade(wood, 0.7));  // the rail
}

}  // namespace

Draw Cart(int state, Pt at) {
    return [state, at](Frame& f) {
        // The cart as it rolls, in the 190 x 118 frame of collision object 9,
        // its feet on the walker's ground line: a big wheel under the back of
        // its bed, and in front a fork down to the small front wheel, which
        // is the bag's object 12 drawn beside it (its picture at (146, 99)
        // of this frame, the wheel's middle at (161, 108.75)). The collapsing
        // and the smashed cart are drawn where the stage shows them, the
        // rolling cart's frame at `at` in theirs.
        cairo_save(f.cr);
        cairo_translate(f.cr, at.x, at.y);
        const double ground = 118 - kMargin, r = 30;
        const Pt axle{58, ground - 1.5 - r}, hub{161, 108.75};
        const double x0 = kMargin + 7, x1 = 150, bed = 70, depth = 40;  // deep enough to hide the driving badger's lower half
        const Rgb wood = Mix(pal::earth, pal::sun, 0.15);
        auto front = [&]() {  // the fork and the shaft, fixed to the bed's front
            Stroke(f, {x1 - 4, bed - 2}, {hub.x - 1, hub.y - 1}, 2.2, Shade(wood, 0.7));
            Stroke(f, {x1 - 2, bed - depth * 0.45}, {f.w - at.x - kMargin - 8, bed - depth * 0.7}, 2, pal::bark);
        };
        GroundShadow(f, 100, ground, 88, 2);
        if (state == 0) {  // rolling, its big wheel turning with the frame
            front();
            CartBed(f, x0, x1, bed, depth);
            CartWheel(f, axle.x, axle.y, r, f.t() * M_PI / 2);
            cairo_restore(f.cr);
            return;
        }
        // Collapsing without its front wheel: the bed tips forward about the
        // back axle, a little further each frame, until its front corner
        // rests on the ground. Smashed: the bed lies broken, planks scattered.
        const Pt corner{x1 - 3, bed};
        const double reach = std::hypot(corner.x - axle.x, corner.y - axle.y);
        const double full = std::asin((ground - 2 - axle.y) / reach) - std::atan2(corner.y - axle.y, corner.x - axle.x);
        const double tilt = state == 1 ? full * (f.index + 1) / 4.0 : full;
        cairo_save(f.cr);
        cairo_translate(f.cr, axle.x, axle.y);
        cairo_rotate(f.cr, tilt);
        cairo_translate(f.cr, -axle.x, -axle.y);
        if (state == 1) {
            Stroke(f, {x1 - 2, bed - depth * 0.45}, {x1 + 30, bed - depth * 0.6}, 2, pal::bark);  // what is left of the shaft
        }
        CartBed(f, x0, x1, bed, depth);
        cairo_restore(f.cr);
        CartWheel(f, axle.x, axle.y, r, 0.3);
        if (state == 2) {
            for (int i = 0; i < 5; ++i) {  // broken planks on the ground
                const double x = 70 + 17 * i, y = ground - 3 - (i % 2) * 1.5;
                Angular(f, {{x - 7, y - 2}, {x + 8, y - 3.5}, {x + 9, y}, {x - 6, y + 0.5}}, wood, 0.7, 0.3);
            }
            for (int i = 0; i < 3; ++i) {  // splinters
                const double x = 95 + 20 * i;
                Stroke(f, {x, bed - depth * 0.2}, {x + 4, bed - depth * 0.5 - i}, 0.8, pal::bark);
            }
        }
        cairo_restore(f.cr);
    };
}

Draw Badger(int kind) {
    return [kind](Frame& f) {
        // A badger: grey coat, black legs, a white face with a black stripe
        // through each eye, facing right.
        // kind 0: sitting up in the cart (which hides its lower half) and
        // driving; from frame 3 it winds up, throws the pot (gone in frame 7).
        // kind 1: running off on all fours.
        // The badger fills a square at the left of its frame; the driver's
        // frames are wider than it (transparent on the right), so that it
        // counts as on screen for as long as the cart's wheel can be reached.
        const double w = std::min(f.w, f.h), h = f.h;
        const Rgb grey{0.60, 0.58, 0.57}, black = Mix(pal::ink, pal::plum, 0.1);
        auto head = [&](double cx, double cy, double s) {
            Poly(f, {{cx - 7 * s, cy - 5 * s}, {cx + 2 * s, cy - 6 * s}, {cx + 11 * s, cy + 1 * s}, {cx + 2 * s, cy + 6 * s},
                     {cx - 7 * s, cy + 5 * s}},
                 pal::cream, 0.9, 0.2);
            for (int k = -1; k <= 1; k += 2) {  // the two black stripes from the nose back over the eyes
                Poly(f, {{cx + 9 * s, cy + 0.2 * s * k}, {cx - 6 * s, cy + (2.2 * k - 2.2) * s},
                         {cx - 6 * s, cy + (2.2 * k + 0.8) * s}},
                     black, 0.0, 0.1);
            }
            Blob(f, cx - 5 * s, cy - 5.5 * s, 2 * s, 1.6 * s, black, 0.6, 0.1);  // ear
            Blob(f, cx + 10.5 * s, cy + 1 * s, 1.4 * s, 1.2 * s, pal::ink, 0.0, 0.05);  // nose
            Blob(f, cx + 3 * s, cy - 1.5 * s, 0.9 * s, 0.9 * s, pal::cream, 0.0, 0.05);  // eye shine
        };
        if (kind == 1) {
            const double base = Ground(f), bob = (f.index % 2) * 1.2, cy = base - 15 - bob;
            GroundShadow(f, w / 2, base, w * 0.38, 1.5);
            for (int k = 0; k < 4; ++k) {  // short legs in a scurry
                const double hip = w * (k < 2 ? 0.28 : 0.6) + (k % 2) * 4;
                const double a = std::sin(f.index * M_PI / 2 + k * 1.6) * 0.6;
                Stroke(f, {hip, cy + 5}, {hip + std::sin(a) * 6, base - 1.5}, 4.2, black);
            }
            Blob(f, w * 0.44, cy, w * 0.32, 11, grey, 1.0, 0.4);
            Blob(f, w * 0.42, cy - 6, w * 0.26, 4, Shade(grey, 0.7), 0.0, 0.3);  // darker back
            Poly(f, {{w * 0.14, cy - 2}, {kMargin + 2, cy - 4}, {w * 0.15, cy + 2}}, grey, 0.7, 0.1);  // tail
            head(w * 0.72, cy + 1, 1.2);
            return;
        }
        const double bob = f.index < 3 ? (f.index % 2) * 1.0 : 0, cy = h * 0.55 - bob;
        Blob(f, w * 0.45, cy + 6, w * 0.26, h * 0.28, grey, 1.0, 0.4);  // sitting up
        Blob(f, w * 0.5, cy + 8, w * 0.13, h * 0.18, Shade(grey, 1.2), 0.0, 0.3);  // lighter belly
        head(w * 0.5, cy - h * 0.24, 1.3);
        // The front paw: on the cart's rail while driving; then back, up,
        // over and forward as it throws.
        static const double arms[8] = {0.5, 0.45, 0.55, 2.4, 2.9, -2.0, -0.6, -0.2};
        const double a = arms[f.index % 8];
        const Pt shoulder{w * 0.5, cy - 2};
        const Pt paw{shoulder.x + std::cos(a) * w * 0.22, shoulder.y + std::sin(a) * h * 0.22};
        Stroke(f, shoulder, paw, 3.4, black);
        Blob(f, paw.x, paw.y, 2.2, 2.2, black, 0.5, 0.1);
        if (f.index >= 3 && f.index < 7) {  // the pot in its paw
            Blob(f, paw.x, paw.y - 3, 4, 3.5, pal::rust, 0.7, 0.2);
        }
    };
}

Draw Pot(bool broken) {
    return [broken](Frame& f) {
        const double w = f.w, h = f.h;
        if (!broken) {  // a round clay pot with a rim
            const double base = Ground(f) - 1;
            Poly(f, {{w * 0.3, h * 0.2}, {w * 0.7, h * 0.2}, {w * 0.86, h * 0.55}, {w * 0.68, base}, {w * 0.32, base},
                     {w * 0.14, h * 0.55}},
                 pal::rust, 1.0, 0.3);
            Stroke(f, {w * 0.24, h * 0.2}, {w * 0.76, h * 0.2}, 1.6, Shade(pal::rust, 0.7));
            Stroke(f, {w * 0.22, h * 0.5}, {w * 0.78, h * 0.5}, 0.7, pal::cream);
            return;
        }
        // Shards fly apart further with each frame, staying on the ground.
        const double k = 1.0 + f.index * 0.6, base = Ground(f);
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * M_PI / 5 + 0.3;
            const double x = w / 2 + std::cos(a) * w * 0.1 * k;
            const double y = std::min(base - 4, h * 0.6 + std::sin(a) * h * 0.08 * k);
            Angular(f, {{x - 4, y - 3}, {x + 4, y - 2}, {x + 2, y + 4}}, pal::rust, 0.7, 0.3);
        }
    };
}

namespace {
// A thick thorny stem along pts.
void ThornyStem(Frame& f, const std::vector<Pt>& pts, double width) {
    const Rgb stem = Shade(pal::mossDark, 0.85);
    Poly(f, pts, Shade(stem, 0.7), width + 1.2, 0.4, false);
    Poly(f, pts, stem, width, 0.3, false);
    for (std::size_t k = 1; k < pts.size(); ++k) {
        const Pt a = pts[k - 1], b = pts[k];
        const double side = k % 2 ? -1 : 1;
        const Pt m{(a.x + b.x) / 2, (a.y + b.y) / 2};
        Poly(f, {{m.x - 1.5, m.y}, {m.x + side * 3, m.y - 3.5}, {m.x + 1.5, m.y}}, pal::cream, 0.5, 0.1);
        if (k % 2 == 0) {
            Blob(f, b.x + 3 * side, b.y + 1, 3, 1.8, pal::leaf, 0.5, 0.2);
        }
    }
}

// The bramble's body: a thorny mound on the ground with two eyes.
void BrambleMound(Frame& f, double cx, double ground, double rx, double ry, bool glaring) {
    // Every puff ends on the ground line, the ink just above the frame's foot.
    ground -= 1.5;
    Clump(f, {{cx, ground - ry * 0.8, rx, ry * 0.8}, {cx - rx * 0.55, ground - ry * 0.5, rx * 0.45, ry * 0.5},
              {cx + rx * 0.55, ground - ry * 0.5, rx * 0.45, ry * 0.5}},
          pal::mossDark, 1.1, 0.7);
    const double ey = ground - ry * 1.05;
    Eye(f, cx - rx * 0.3, ey, 3);
    Eye(f, cx + rx * 0.3, ey, 3);
    if (glaring) {
        Stroke(f, {cx - rx * 0.45, ey - 5}, {cx - rx * 0.15, ey - 3}, 0.9);
        Stroke(f, {cx + rx * 0.45, ey - 5}, {cx + rx * 0.15, ey - 3}, 0.9);
    }
    Blob(f, cx - rx * 0.55, ground - ry * 0.5, 2.5, 2.5, pal::berry, 0.5, 0.1);
    Blob(f, cx + rx * 0.5, ground - ry * 0.3, 2.5, 2.5, pal::berry, 0.5, 0.1);
}
}  // namespace

void BrambleHolding(Frame& f, double mound, double ground, Pt hold, int coils, bool walker) {
    // As wide as the frame leaves room for on the right.
    const double rx = std::min(22.0, (f.w - kMargin - 2 - mound) / 1.1);
    BrambleMound(f, mound, ground, rx, 20, true);
    // The stalk rises from the mound, bending over to the walker it holds.
    ThornyStem(f, {{mound, ground - 30}, {mound + 4, (ground + hold.y) * 0.5 + 10}, {hold.x + 12, hold.y + 26},
                   {hold.x + 4, hold.y + 12}},
               3.4);
    if (walker) {  // dangling, arms flung up, scared
        Walker(f, {hold.x, hold.y + 21, 0.85, 0.15, 0.4, 2.7, true, paint::Face::kScared, 0});
    }
    for (int i = 0; i < coils; ++i) {  // tendrils wound round the body
        const double y = hold.y + 8 - i * 7;
        ThornyStem(f, {{hold.x - 12, y + 3}, {hold.x - 4, y - 2}, {hold.x + 6, y + 2}, {hold.x + 13, y - 3}}, 1.6);
    }
}

Draw Bramble(int kind) {
    return [kind](Frame& f) {
        const double w = f.w, h = f.h, base = Ground(f) - 1;
        const double l = kMargin + 4, r = w - kMargin - 7;  // thorns and leaves reach past the vine's points
        const Rgb thorn = Shade(pal::mossDark, 0.9);
        auto vines = [&](double fromX, double toX, double top) {
            for (int i = 0; i < 4; ++i) {
                std::vector<Pt> pts;
                for (int k = 0; k <= 6; ++k) {
                    const double x = fromX + (toX - fromX) * k / 6.0;
                    pts.push_back({x, base - (base - top) * std::fabs(std::sin(k * 0.9 + i)) * (0.5 + 0.12 * i)});
                }
                Poly(f, pts, thorn, 1.3, 0.6, false);
                for (size_t k = 1; k < pts.size(); ++k) {
                    Poly(f, {{pts[k].x - 2, pts[k].y}, {pts[k].x, pts[k].y - 4}, {pts[k].x + 2, pts[k].y}}, thorn, 0.5,
                         0.1);
                    if (k % 2 == 0) {
                        Blob(f, pts[k].x + 3, pts[k].y + 2, 3, 2, pal::leaf, 0.5, 0.2);
                    }
                }
            }
        };
        switch (kind) {
            case 0: {  // spreading leftward from the right end, one reach per frame
                const double reach = w * (0.28 + 0.18 * f.index);
                vines(r, std::max(l, w - reach), h * 0.14);
                Blob(f, w - 12, base - 5, 7, 5, pal::bark, 0.8, 0.4);
                break;
            }
            case 1: {  // a bramble creature stomping along
                const double step = std::sin(f.t() * 2 * M_PI) * 3;
                vines(l, r, h * 0.15 + step);
                Blob(f, w * 0.5, h * 0.45 + step, w * 0.28, h * 0.25, pal::mossDark, 1.1, 1.5);
                Eye(f, w * 0.42, h * 0.4 + step, 3);
                Eye(f, w * 0.58, h * 0.4 + step, 3);
                Blob(f, w * 0.3, h * 0.3, 3, 3, pal::berry, 0.5, 0.1);
                Blob(f, w * 0.7, h * 0.55, 3, 3, pal::berry, 0.5, 0.1);
                break;
            }
            case 2: {
                // Snatching the walker: it rears up beside the walker (drawn
                // under this picture on the ground, its feet at the bottom
                // left), throws its tendrils round it and, once the walker
                // is hidden (frame 3), holds it up high on its stalk.
                const double ground = Ground(f), mound = w * 0.6;
                if (f.index >= 3) {
                    BrambleHolding(f, mound, ground, {w * 0.45, h * (f.index == 3 ? 0.3 : 0.32)}, f.index == 3 ? 1 : 2,
                                   true);
                    break;
                }
                BrambleMound(f, mound, ground, 26, 22 + 3 * f.index, f.index > 0);
                const double reach = 0.5 + 0.25 * f.index;
                // Two arms reaching left for the walker, then round it.
                for (int k = 0; k < 2; ++k) {
                    const double y = ground - 24 - 16 * k;
                    ThornyStem(f, {{mound - 12, y}, {mound - 24 * reach, y - 10}, {w * 0.12 + 6 * (1 - reach), y - 4},
                                   {w * 0.18, y + 6 * reach}},
                               2.0);
                }
                if (f.index == 2) {  // the stalk surging up to lift it
                    ThornyStem(f, {{mound, ground - 40}, {mound - 4, h * 0.45}, {mound + 6, h * 0.3}}, 3.2);
                }
                break;
            }
            default:  // cut down to a stump of twigs
                for (int i = 0; i < 6; ++i) {
                    Stroke(f, {w * (0.2 + 0.12 * i), base}, {w * (0.18 + 0.12 * i), h * (0.5 + 0.05 * (i % 3))}, 1.6,
                           pal::bark);
                }
                break;
        }
    };
}

Draw Hedgehog(int kind) {
    return [kind](Frame& f) {
        const double w = f.w, h = f.h;
        const Rgb spines{0.45, 0.34, 0.26};
        const Rgb face{0.85, 0.72, 0.58};
        if (kind == 1) {  // rolling ball, spines turning
            const double cx = w / 2, cy = h / 2, r = (std::min(w, h) / 2 - kMargin - 1) / 1.15;  // spines reach 1.15 r
            Blob(f, cx, cy, r, r, spines, 1.0, 0.6);
            for (int i = 0; i < 10; ++i) {
                const double a = i * M_PI / 5 + f.index * 0.5;
                Stroke(f, {cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5},
                       {cx + std::cos(a) * r * 1.15, cy + std::sin(a) * r * 1.15}, 1.0);
            }
            return;
        }
        const double walk = kind == 2 ? std::sin(f.t() * 2 * M_PI) * 2 : 0;
        const double chew = kind == 3 ? f.index : 0;
        const double cx = w * 0.45, cy = h * 0.6;
        if (kind == 0 && f.index == 1) {  // curled up tight after being hit
            Blob(f, cx, cy, w * 0.32, h * 0.3, spines, 1.0, 0.6);
            return;
        }
        GroundShadow(f, cx, Ground(f), w * 0.35, 2);
        Blob(f, cx, cy, w * 0.33, h * 0.27, spines, 1.0, 0.6);
        for (int i = 0; i < 8; ++i) {
            const double a = M_PI * (1.05 + 0.11 * i);
            Stroke(f, {cx + std::cos(a) * w * 0.2, cy + std::sin(a) * h * 0.15},
                   {cx + std::cos(a) * w * 0.38, cy + std::sin(a) * h * 0.36}, 0.8);
        }
        Poly(f, {{cx + w * 0.2, cy - h * 0.15}, {cx + w * 0.48, cy + h * 0.08 + chew}, {cx + w * 0.2, cy + h * 0.2}},
             face, 0.9, 0.3);
        Blob(f, cx + w * 0.47, cy + h * 0.08 + chew, 1.6, 1.6, pal::ink, 0.0, 0.1);
        Blob(f, cx + w * 0.3, cy - h * 0.02, 1.2, 1.2, pal::ink, 0.0, 0.1);
        Stroke(f, {cx - w * 0.1 + walk, cy + h * 0.2}, {cx - w * 0.1 - walk, Ground(f) - 0.5}, 1.3, spines);
        Stroke(f, {cx + w * 0.12 - walk, cy + h * 0.2}, {cx + w * 0.12 + walk, Ground(f) - 0.5}, 1.3, spines);
    };
}

Draw Magpie(int kind) {
    return [kind](Frame& f) {
        const double w = f.w, h = f.h;
        const Rgb black = Mix(pal::ink, pal::skyDeep, 0.25);
        const bool flying = kind == 1 || kind == 3;
        const double flap = flying ? std::sin(f.t() * 2 * M_PI) * 0.9 + 0.3 : 0.1 * f.index;
        const double hop = kind == 0 ? (f.index % 2) * 2.0 : 0;
        const double cx = w * 0.45, cy = h * (flying ? 0.45 : 0.55) - hop;
        BirdBody(f, cx, cy, std::min(w * 0.24, h * 0.36), flap, black, pal::cream);
        if (kind == 2) {  // caught: feathers in the air, dizzy stars
            for (int i = 0; i < 3; ++i) {
                Blob(f, w * (0.25 + 0.25 * i), h * (0.15 + 0.05 * ((i + f.index) % 3)), 3, 1.5, pal::cream, 0.6, 0.2);
            }
        }
        if (kind == 1 || kind == 3) {  // something shiny in its beak, dropped in kind 3's last frame
            if (!(kind == 3 && f.index == f.count - 1)) {
                Blob(f, cx + std::min(w * 0.24, h * 0.36) * 1.7, cy - 2, 2.5, 2.5, pal::sun, 0.6, 0.1);
            } else {
                Blob(f, cx, Ground(f) - 3, 2.5, 2.5, pal::sun, 0.6, 0.1);
            }
        }
        if (!flying) {
            Stroke(f, {cx - 2, cy + 6}, {cx - 3, h - 2}, 0.9);
            Stroke(f, {cx + 3, cy + 6}, {cx + 3, h - 2}, 0.9);
        }
    };
}

Draw Signpost() {
    return [](Frame& f) {
        // A post with an arrow-shaped board pointing on along the road, and
        // a pennant on top.
        const double w = f.w, h = f.h, base = Ground(f), l = kMargin + 1.5, r = w - kMargin - 1.5;
        GroundShadow(f, w * 0.42, base, w * 0.3, 2);
        Stroke(f, {w * 0.4, h * 0.08}, {w * 0.42, base}, 3, pal::bark);
        Angular(f, {{l, h * 0.19}, {w * 0.78, h * 0.18}, {r, h * 0.25}, {w * 0.78, h * 0.32}, {l, h * 0.31}},
                Mix(pal::earth, pal::sun, 0.3), 0.9, 0.3);
        for (int i = 0; i < 3; ++i) {  // the painted word, too far to read
            Stroke(f, {l + 5 + i * 12, h * 0.25}, {l + 13 + i * 12, h * 0.25 + f.rng.Jitter(0.6)}, 1.2, pal::bark);
        }
        // Nailed to the post below it, a picture of what the picture board
        // on along the road wants: the five tiles in their places.
        constexpr double kScale = 0.3, kBoardW = 127 * kScale;
        const double px = w * 0.41 - kBoardW / 2, py = h * 0.37;
        PaintingAt(f, px, py, kScale);
        for (const double x : {px + 2.2, px + kBoardW - 2.2}) {  // its nails
            Blob(f, x, py + 2.2, 0.9, 0.9, pal::stone, 0.4, 0.05);
        }
        // The pennant flutters between the two frames.
        const double flap = f.index == 0 ? 0 : 4, top = kMargin + 2;
        Angular(f, {{w * 0.4, top}, {w * 0.8, top + 2 + flap}, {w * 0.4, top + 8}}, pal::berry, 0.8, 0.3);
    };
}

Draw Acorn() {
    return [](Frame& f) {
        // A 16 x 16 picture: the acorn keeps a margin of three pixels.
        const double cx = f.w / 2, base = Ground(f) - 0.5;
        if (f.index == 2) {  // cracked open on the ground
            Blob(f, cx - 2.5, base - 2.2, 2.6, 2, pal::earth, 0.6, 0.1);
            Blob(f, cx + 2.8, base - 2, 2.3, 1.8, pal::earth, 0.6, 0.1);
            return;
        }
        const double squash = f.index == 1 ? 0.75 : 1.0;
        AcornAt(f, cx, base - 3.6 * squash, squash);
    };
}

Draw Stump() {
    return [](Frame& f) {
        // It scrolls a little slower than the road, so it stands on the far
        // edge of the road (its foot half-way down the picture), not on the
        // near ground line where it would seem to slide; its top lies high in
        // the picture: the frog drawn above sits on it.
        const double w = f.w, h = f.h, base = h * 0.52;
        GroundShadow(f, w / 2, base, w * 0.45, 2);
        Angular(f, {{w * 0.14, h * 0.19}, {w * 0.86, h * 0.19}, {w * 0.88, base - 5}, {w - kMargin - 2, base},
                    {kMargin + 2, base}, {w * 0.12, base - 5}},
                pal::bark, 1.1, 0.4);
        for (int i = 0; i < 4; ++i) {  // bark furrows
            const double x = w * (0.22 + 0.18 * i);
            Stroke(f, {x, h * 0.3}, {x + f.rng.Jitter(1), base - 2}, 0.6, Shade(pal::bark, 0.6));
        }
        Blob(f, w / 2, h * 0.19, w * 0.36, h * 0.1, Mix(pal::sun, pal::earth, 0.5), 1.0, 0.3);
        for (int i = 1; i < 3; ++i) {
            paint::BlobPath(f.cr, w / 2, h * 0.19, w * 0.12 * i, h * 0.035 * i, 0.3, f.rng);
            paint::Ink(f.cr, 0.5, f.rng, pal::inkSoft);
        }
    };
}

Draw Barrel() {
    return [](Frame& f) {
        // A barrel on its side rolling to the right: bulging staves held by
        // iron hoops, its round end towards us; the staves and the bung roll
        // round with the frame.
        const double w = f.w, base = Ground(f);
        const double top = kMargin + 2, bot = base - 1, cy = (top + bot) / 2, ry = (bot - top) / 2;
        const double x0 = kMargin + 2, x1 = w - kMargin - 2 - ry * 0.45;
        const Rgb wood = Mix(pal::earth, pal::sun, 0.25);
        GroundShadow(f, w / 2, base, w * 0.45, 1.8);
        cairo_t* cr = f.cr;
        // The side: a bulging barrel shape.
        cairo_new_path(cr);
        cairo_move_to(cr, x0 + 3, top + ry * 0.18);
        cairo_curve_to(cr, (x0 + x1) / 2, top - ry * 0.05, (x0 + x1) / 2, top - ry * 0.05, x1, top + ry * 0.18);
        cairo_line_to(cr, x1, bot - ry * 0.18);
        cairo_curve_to(cr, (x0 + x1) / 2, bot + ry * 0.05, (x0 + x1) / 2, bot + ry * 0.05, x0 + 3, bot - ry * 0.18);
        cairo_curve_to(cr, x0 - 1, cy + ry * 0.4, x0 - 1, cy - ry * 0.4, x0 + 3, top + ry * 0.18);
        cairo_close_path(cr);
        paint::PaintShape(cr, wood, 1.1, f.rng);
        // Staves along the length, moving round as it rolls.
        cairo_save(cr);
        cairo_rectangle(cr, x0, top, x1 - x0, bot - top);
        cairo_clip(cr);
        for (int i = 0; i < 6; ++i) {
            const double phase = std::fmod(i / 6.0 + f.t() / 6.0 * 2, 1.0);
            const double y = cy - std::cos(phase * M_PI) * ry * 0.95;
            Stroke(f, {x0 + 3, y}, {x1 - 1, y}, 0.6, Shade(wood, 0.6));
        }
        cairo_restore(cr);
        for (const double x : {x0 + (x1 - x0) * 0.22, x0 + (x1 - x0) * 0.78}) {  // the hoops
            Stroke(f, {x, top + ry * 0.05}, {x, bot - ry * 0.05}, 2.0, pal::stone);
            Stroke(f, {x + 0.8, top + ry * 0.1}, {x + 0.8, bot - ry * 0.1}, 0.6, pal::ink);
        }
        // The round end, with its bung turning.
        Blob(f, x1, cy, ry * 0.42, ry * 0.98, Shade(wood, 1.1), 1.0, 0.1);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x1, cy);
        cairo_scale(cr, 0.42, 1.0);
        cairo_arc(cr, 0, 0, ry * 0.75, 0, 2 * M_PI);
        cairo_restore(cr);
        paint::SetColour(cr, pal::stone, 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        const double a = f.t() * 2 * M_PI;
        Blob(f, x1 + std::cos(a) * ry * 0.2, cy + std::sin(a) * ry * 0.5, 1.4, 1.4, pal::bark, 0.5, 0.05);
        // Dust behind it.
        for (int i = 0; i < 2; ++i) {
            Blob(f, x0 + 2 + i * 3, base - 2 - i * 2, 1.6 - 0.4 * i, 1.2, Mix(pal::earth, pal::paper, 0.5), 0.0, 0.1);
        }
    };
}

Draw Haystack() {
    return [](Frame& f) {
        // A dome of hay round a pole, its top blowing in the wind.
        const double w = f.w, h = f.h, base = Ground(f), l = kMargin + 2, r = w - kMargin - 2, top = kMargin + 6;
        const Rgb hay{0.88, 0.74, 0.40};
        const double lean = std::sin(f.t() * 2 * M_PI) * 3;
        GroundShadow(f, w / 2, base, w * 0.45, 2);
        Stroke(f, {w * 0.5, base}, {w * 0.5 + lean, kMargin + 1.5}, 1.4, pal::bark);
        cairo_t* cr = f.cr;
        cairo_new_path(cr);
        cairo_move_to(cr, l, base);
        cairo_curve_to(cr, l - 1, h * 0.5, w * 0.3 + lean * 0.5, top, w * 0.5 + lean, top);
        cairo_curve_to(cr, w * 0.7 + lean * 0.5, top, r + 1, h * 0.5, r, base);
        cairo_close_path(cr);
        paint::PaintShape(cr, hay, 1.1, f.rng);
        for (int i = 0; i < 14; ++i) {  // straws
            const double x = f.rng.Range(w * 0.2, w * 0.8), y = f.rng.Range(h * 0.3, base - 4);
            Stroke(f, {x, y}, {x + lean * 0.4 + f.rng.Jitter(3), y - f.rng.Range(3, 7)}, 0.6, Shade(hay, 0.6));
        }
        for (int i = 0; i < 3; ++i) {  // wisps lifted by the wind
            Stroke(f, {w * 0.5 + lean, top + 1}, {w * (0.58 + 0.08 * i) + lean * 1.5, top - 2 + i * 2}, 0.7,
                   Shade(hay, 0.75));
        }
    };
}

Draw Crates() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        const Rgb wood = Mix(pal::earth, pal::sun, 0.25);
        const double boxes[3][4] = {{0.07, 0.55, 0.86, 0.42}, {0.12, 0.14, 0.72, 0.41}, {0.3, 0.03, 0.4, 0.11}};
        for (const auto& b : boxes) {
            const double x = w * b[0], y = std::max(kMargin + 1.5, h * b[1]), bw = w * b[2];
            const double bh = std::min(h * b[3], Ground(f) - y);
            paint::WobblyRectPath(f.cr, x, y, bw, bh, 0.6, f.rng, 1.5);
            paint::PaintShape(f.cr, wood, 1.0, f.rng);
            Stroke(f, {x + 2, y + 2}, {x + bw - 2, y + bh - 2}, 0.7, pal::inkSoft);
            Stroke(f, {x + bw - 2, y + 2}, {x + 2, y + bh - 2}, 0.7, pal::inkSoft);
        }
    };
}

namespace {
// The camp fire's ring of stones and logs beside the tent at (x, base).
// Big enough to be seen coming: walking into it is what singes the walker.
void CampFire(Frame& f, double x, double base, bool lit) {
    Blob(f, x, base - 3.5, 14, 3, pal::bark, 0.8, 0.4);
    for (int i = 0; i < 5; ++i) {
        Blob(f, x - 16 + i * 8, base - 2, 3.2, 2.2, pal::stone, 0.6, 0.2);
    }
    if (lit) {
        Glow(f, x, base - 14, 22, pal::sun, 0.45);
        Fire(f, x, base - 5, 18, 42);
        return;
    }
    // Put out: charred logs and one thin wisp of smoke.
    Stroke(f, {x - 7, base - 5}, {x + 6, base - 3}, 2.2, Mix(pal::ink, pal::bark, 0.3));
    Stroke(f, {x - 5, base - 2}, {x + 7, base - 6}, 2.2, Mix(pal::ink, pal::bark, 0.4));
    for (int i = 0; i < 3; ++i) {
        Blob(f, x + 2 + (i % 2 ? 2 : -1), base - 12 - i * 7, 2.5 + i * 0.8, 2 + i * 0.5, pal::smoke, 0.3, 0.4);
    }
}

// Smoke curling up from (x, base): puffs that grow and pale as they rise.
void SmokeColumn(Frame& f, double x, double base, double height, int puffs) {
    for (int i = 0; i < puffs; ++i) {
        const double k = static_cast<double>(i) / std::max(1, puffs - 1);
        const double y = base - height * k, sway = std::sin(k * 4 + x) * 5 * k;
        const Rgb c = Mix(Mix(pal::smoke, pal::ink, 0.25), Mix(pal::smoke, pal::cream, 0.6), k);
        Blob(f, x + sway, y, 4 + 7 * k, 3 + 5 * k, c, 0.5, 0.8);
    }
}
}  // namespace

Draw Tent(bool burning) {
    return [burning](Frame& f) {
        const double w = f.w, h = f.h, base = Ground(f), l = kMargin + 2;
        const Rgb canvas = Mix(pal::cream, pal::sun, 0.35);
        const double peakY = h * 0.12, poleTop = kMargin + 2, fireX = w * 0.86;
        auto standing = [&](Rgb c) {
            Angular(f, {{l + w * 0.03, base}, {w * 0.5, peakY}, {w * 0.78, base}}, c, 1.3, 0.8);
            Angular(f, {{w * 0.38, base}, {w * 0.5, h * 0.45}, {w * 0.58, base}}, Shade(c, 0.55), 1.0, 0.4);
            for (int i = 0; i < 3; ++i) {
                Stroke(f, {w * 0.5, peakY}, {w * (0.14 + 0.3 * i), base}, 0.5, pal::inkSoft);
            }
            Stroke(f, {w * 0.5, peakY}, {w * 0.5, poleTop}, 1.5, pal::bark);
        };
        GroundShadow(f, w / 2, base, w * 0.45, 3);
        // Painted on the canvas, the sun sprite's sign: the tent is its camp.
        auto emblem = [&]() { WingedSun(f, w * 0.335, h * 0.72, 12, 0, 0, false); };
        if (!burning && f.index == 0) {  // pitched, its flag flying, the camp fire lit beside it
            standing(canvas);
            emblem();
            Angular(f, {{w * 0.5, poleTop + 1}, {w * 0.6, poleTop + 3}, {w * 0.5, poleTop + 8}}, pal::berry, 0.8,
                    0.3);
            CampFire(f, fireX, base, true);
            return;
        }
        if (!burning) {  // knocked down: the canvas slumped over its broken pole, the fire out
            Angular(f, {{l + w * 0.02, base}, {w * 0.18, base - h * 0.22}, {w * 0.4, base - h * 0.3},
                        {w * 0.62, base - h * 0.2}, {w * 0.76, base}},
                    canvas, 1.3, 1.0);
            Angular(f, {{w * 0.3, base}, {w * 0.42, base - h * 0.14}, {w * 0.5, base}}, Shade(canvas, 0.55), 1.0, 0.4);
            Stroke(f, {w * 0.4, base - h * 0.3}, {w * 0.18, base}, 0.5, pal::inkSoft);
            Stroke(f, {w * 0.4, base - h * 0.3}, {w * 0.66, base}, 0.5, pal::inkSoft);
            Stroke(f, {w * 0.38, base - h * 0.28}, {w * 0.47, base - h * 0.37}, 1.5, pal::bark);  // what is left of the pole
            Angular(f, {{w * 0.6, base - 1}, {w * 0.68, base - 4}, {w * 0.66, base - 1}}, pal::berry, 0.7, 0.2);
            CampFire(f, fireX, base, false);
            return;
        }
        if (f.index == 0) {
            // Catching fire on its near (left) flank, where the sun sprite
            // touched it: the walker sees the flames as it comes.
            standing(canvas);
            emblem();
            Angular(f, {{w * 0.5, poleTop + 1}, {w * 0.6, poleTop + 6}, {w * 0.5, poleTop + 8}}, pal::berry, 0.8,
                    0.3);
            Angular(f, {{w * 0.36, h * 0.42}, {w * 0.2, base - h * 0.16}, {w * 0.17, base}, {w * 0.36, base}},
                    Mix(canvas, pal::ink, 0.45), 0.0, 0.8);  // scorched canvas
            Fire(f, w * 0.22, base - 1, 30, 80);
            Fire(f, w * 0.33, base - h * 0.18, 24, 74);
            Fire(f, w * 0.42, base - 1, 20, 50);
            CampFire(f, fireX, base, true);
            SmokeColumn(f, w * 0.3, base - h * 0.62, h * 0.3, 5);
            return;
        }
        // Burnt down: a low heap of charred canvas, smouldering embers and
        // a few curls of smoke; the blackened end of the pole leans out of it.
        const Rgb char1 = Mix(pal::ink, pal::bark, 0.3), char2 = Mix(pal::ink, pal::smoke, 0.35);
        Blob(f, w * 0.42, base - 4, w * 0.33, 3.2, Mix(pal::smoke, pal::paper, 0.3), 0.6, 0.2);  // ash (its wobble scales with the long side)
        Angular(f, {{w * 0.14, base}, {w * 0.22, base - 12}, {w * 0.36, base - 20}, {w * 0.48, base - 16},
                    {w * 0.6, base - 22}, {w * 0.7, base - 9}, {w * 0.74, base}},
                char1, 1.1, 1.4);
        Angular(f, {{w * 0.28, base - 2}, {w * 0.38, base - 13}, {w * 0.5, base - 4}}, char2, 0.6, 0.6);
        Stroke(f, {w * 0.44, base - 14}, {w * 0.52, base - 40}, 2.0, char1);
        CampFire(f, fireX, base, false);
        for (int i = 0; i < 7; ++i) {  // embers glowing in the heap
            const double x = w * (0.2 + 0.075 * i), y = base - 5 - (i % 3) * 4;
            Glow(f, x, y, 5, pal::rust, 0.8);
            Blob(f, x, y, 1.6, 1.1, Mix(pal::sun, pal::rust, 0.4), 0.0, 0.2);
        }
        for (int i = 0; i < 3; ++i) {
            SmokeColumn(f, w * (0.3 + 0.14 * i), base - 16, h * (0.2 + 0.05 * (i % 2)), 4);
        }
    };
}

Draw Frog(int kind) {
    return [kind](Frame& f) {
        const double w = f.w, h = f.h;
        const Rgb green{0.45, 0.66, 0.36};
        const double hop = kind == 1 ? std::sin(f.t() * M_PI) * h * 0.25 : 0;
        // Low in its frame, so that it sits on the stump's top drawn just below it.
        const double cy = h * 0.8 - hop;
        GroundShadow(f, w / 2, h - 2, w * 0.35, 2);
        Blob(f, w * 0.5, cy, w * 0.38, h * 0.15, green, 1.0, 0.6);
        Blob(f, w * 0.32, cy - h * 0.18, w * 0.12, w * 0.12, green, 0.9, 0.3);
        Blob(f, w * 0.68, cy - h * 0.18, w * 0.12, w * 0.12, green, 0.9, 0.3);
        const bool blink = kind == 0 && f.index == 1;
        if (blink) {
            Stroke(f, {w * 0.28, cy - h * 0.18}, {w * 0.36, cy - h * 0.18}, 0.8);
            Stroke(f, {w * 0.64, cy - h * 0.18}, {w * 0.72, cy - h * 0.18}, 0.8);
        } else {
            Eye(f, w * 0.32, cy - h * 0.18, w * 0.07);
            Eye(f, w * 0.68, cy - h * 0.18, w * 0.07);
        }
        // Throat puffs on frame 2 of the sitting frog; a smile when content.
        if (kind == 0 && f.index == 2) {
            Blob(f, w * 0.5, cy + h * 0.06, w * 0.16, h * 0.07, pal::cream, 0.6, 0.2);
        }
        cairo_set_line_width(f.cr, 0.8);
        paint::SetColour(f.cr, pal::ink);
        cairo_arc(f.cr, w * 0.5, cy - h * 0.02, w * (kind == 2 ? 0.16 : 0.12), 0.3, M_PI - 0.3);
        cairo_stroke(f.cr);
        Stroke(f, {w * 0.2, cy + h * 0.08}, {w * 0.1, h - kMargin - hop * 0.3}, 1.4, Shade(green, 0.7));
        Stroke(f, {w * 0.8, cy + h * 0.08}, {w * 0.9, h - kMargin - hop * 0.3}, 1.4, Shade(green, 0.7));
    };
}

Draw Dandelion() {
    return [](Frame& f) {
        // A dandelion clock that lifts off: seeds loosen frame by frame and
        // drift away up and to the right, still inside the frame.
        const double cx = f.w / 2, cy = f.h * 0.3, r = f.w * 0.3;
        Stroke(f, {cx, cy}, {cx + 2, Ground(f)}, 1.0, pal::mossDark);
        const int lost = f.index * 2;
        const double lo = kMargin + 3, hi = f.w - kMargin - 3;
        for (int i = 0; i < 14; ++i) {
            const double a = i * 2 * M_PI / 14;
            if (i >= lost) {
                const Pt tip{cx + std::cos(a) * r, cy + std::sin(a) * r};
                Stroke(f, {cx, cy}, tip, 0.4, pal::inkSoft);
                Blob(f, tip.x, tip.y, 2, 2, pal::cream, 0.4, 0.1);
                continue;
            }
            const double away = 3 + 2.5 * (lost - i);  // the first to go has gone furthest
            const Pt seed{std::clamp(cx + std::cos(a) * r + away, lo, hi), std::clamp(cy + std::sin(a) * r - away, lo, f.h - lo)};
            for (int k = -1; k <= 1; ++k) {  // its tuft
                Stroke(f, {seed.x - 1, seed.y + 2}, {seed.x + k * 1.8, seed.y - 1.2}, 0.4, pal::inkSoft);
            }
            Blob(f, seed.x - 1, seed.y + 2.2, 1.2, 1.2, pal::earth, 0.3, 0.1);
        }
        Blob(f, cx, cy, 2.5, 2.5, pal::earth, 0.5, 0.1);
    };
}

Draw Plank(bool floating) {
    return [floating](Frame& f) {
        const double w = f.w, h = f.h;
        const Rgb wood = Mix(pal::earth, pal::sun, 0.2);
        if (!floating) {  // the missing section of the boardwalk
            BoardwalkSection()(f);
            return;
        }
        // The plank, dropped beside the gap, bobbing away on the stream.
        const double a = std::sin(f.t() * 2 * M_PI) * 0.25;
        for (int i = 0; i < 3; ++i) {
            Stroke(f, {2, h * (0.6 + 0.12 * i)}, {w - 2, h * (0.6 + 0.12 * i) + std::sin(f.t() * 6 + i) * 2}, 0.8,
                   pal::skyDeep);
        }
        cairo_save(f.cr);
        cairo_translate(f.cr, w / 2, h * 0.55);
        cairo_rotate(f.cr, a);
        paint::WobblyRectPath(f.cr, -w * 0.35, -h * 0.1, w * 0.7, h * 0.2, 0.4, f.rng, 2);
        paint::PaintShape(f.cr, wood, 0.9, f.rng);
        cairo_restore(f.cr);
    };
}

Draw AppleTreeShake() {
    return [](Frame& f) {
        // The crown of the apple tree shakes after the bell: tilts side to side.
        // The tree is drawn a little narrower than its frame so that its
        // crown stays inside as it sways.
        const double a = std::sin(f.index * 1.7) * 0.12;
        cairo_save(f.cr);
        cairo_translate(f.cr, f.w / 2, f.h);
        cairo_rotate(f.cr, a);
        cairo_scale(f.cr, 0.8, 0.9);
        cairo_translate(f.cr, -f.w / 2, -f.h);
        Tree(3)(f);
        cairo_restore(f.cr);
        for (int i = 0; i < f.index; ++i) {  // leaves falling
            Blob(f, f.w * (0.2 + 0.15 * i), f.h * (0.6 + 0.08 * i), 3, 2, pal::leaf, 0.5, 0.3);
        }
    };
}

Draw Swoop() {
    return [](Frame& f) {
        // A songbird swooping down: lower and closer with each frame.
        const double k = f.index / std::max(1.0, f.count - 1.0);
        cairo_save(f.cr);
        // At a scale of 0.45 the bird spans about 0.05 .. 0.4 of the frame's
        // width and 0.08 .. 0.33 of its height: the last frame stays inside.
        cairo_translate(f.cr, f.w * (0.06 + 0.48 * k), f.h * (0.04 + 0.55 * k));
        cairo_scale(f.cr, 0.45, 0.45);
        Frame g{f.cr, f.w, f.h, f.index, f.count, f.rng};
        Bird(5)(g);
        cairo_restore(f.cr);
    };
}

Draw Squirrel() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        const Rgb fur = pal::rust;
        const double tail = f.index == 0 ? 0 : 0.3;
        Poly(f, {{w * 0.4, h * 0.7}, {w * 0.14, h * (0.55 - tail)}, {w * 0.2, h * (0.3 - tail * 0.3)},
                 {w * 0.36, h * 0.34}},
             Shade(fur, 1.1), 0.9, 0.5);
        Blob(f, w * 0.55, h * 0.65, w * 0.2, h * 0.22, fur, 0.9, 0.4);
        Blob(f, w * 0.68, h * 0.38, w * 0.14, h * 0.14, fur, 0.9, 0.3);
        Poly(f, {{w * 0.62, h * 0.26}, {w * 0.64, h * 0.14}, {w * 0.7, h * 0.25}}, fur, 0.7, 0.1);
        Eye(f, w * 0.73, h * 0.36, 1.5);
        Blob(f, w * 0.62, h * (f.index == 0 ? 0.6 : 0.52), 3, 3.5, pal::earth, 0.6, 0.1);  // nut, lifted to nibble
    };
}

// --- bag objects -----------------------------------------------------------------

Draw Stone() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        Blob(f, w * 0.5, h * 0.54, w * 0.44, h * 0.4, pal::stone, 1.4, 2.5);
        paint::BlobPath(f.cr, w * 0.58, h * 0.62, w * 0.3, h * 0.26, 2, f.rng);
        paint::Hatch(f.cr, f.rng, 5.0, 0.22);
        cairo_new_path(f.cr);
        Blob(f, w * 0.36, h * 0.36, w * 0.1, h * 0.06, Shade(pal::stone, 1.25), 0.0, 1.0);
        for (int i = 0; i < 3; ++i) {
            Stroke(f, {w * (0.3 + 0.15 * i), h * (0.5 + 0.1 * (i % 2))}, {w * (0.38 + 0.15 * i), h * (0.58 + 0.08 * i)},
                   0.7, pal::inkSoft);
        }
        Blob(f, w * 0.3, h * 0.8, w * 0.12, h * 0.06, pal::moss, 0.6, 0.8);
    };
}

Draw Turnip() {
    return [](Frame& f) {
        // Frames 0..3 roll the turnip a quarter turn further each, about the
        // middle of its picture.
        TurnipAt(f, f.w / 2, f.h / 2, (std::min(f.w, f.h) / 2 - kMargin - 2) / 1.6, f.index * M_PI / 2);
    };
}

Draw Apple() {
    return [](Frame& f) {
        // Falling (0), squashed on landing (1), resting (2).
        const double squash = f.index == 1 ? 0.78 : 1.0;
        const double r = std::min(f.w, f.h) * 0.28;
        const double cy = Ground(f) - 1.5 - r * squash;
        Blob(f, f.w / 2, cy, r / squash * 0.95, r * squash, pal::berry, 1.0, 0.4);
        Stroke(f, {f.w / 2, cy - r * squash}, {f.w / 2 + 1.5, cy - r * squash - 3}, 1.0, pal::bark);
        Blob(f, f.w / 2 + 4, cy - r * squash - 2.2, 3, 1.4, pal::leaf, 0.5, 0.2);
        Blob(f, f.w / 2 - r * 0.35, cy - r * 0.3, r * 0.2, r * 0.15, pal::cream, 0.0, 0.2);
        if (f.index == 0) {
            Stroke(f, {f.w / 2 - r, kMargin + 2}, {f.w / 2 - r, cy - r * 0.5}, 0.5, pal::inkSoft);
            Stroke(f, {f.w / 2 + r, kMargin + 2}, {f.w / 2 + r, cy - r * 0.5}, 0.5, pal::inkSoft);
        }
    };
}

Draw Balloon() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        // The balloon rides at the top right, its string hanging to the peg.
        if (f.index == 0) {
            Blob(f, w * 0.66, h * 0.28, w * 0.24, h * 0.21, pal::berry, 1.1, 0.5);
            Blob(f, w * 0.59, h * 0.2, w * 0.06, h * 0.05, pal::cream, 0.0, 0.2);
            Poly(f, {{w * 0.63, h * 0.48}, {w * 0.69, h * 0.48}, {w * 0.66, h * 0.52}}, pal::berry, 0.6, 0.1);
            Poly(f, {{w * 0.66, h * 0.52}, {w * 0.58, h * 0.7}, {w * 0.4, h * 0.82}, {w * 0.3, h * 0.9}}, pal::inkSoft,
                 0.6, 0.4, false);
        } else {  // popped: rags of rubber and a limp string
            for (int i = 0; i < 4; ++i) {
                const double a = i * M_PI / 2 + 0.4;
                Poly(f, {{w * 0.7, h * 0.3}, {w * 0.7 + std::cos(a) * w * 0.25, h * 0.3 + std::sin(a) * h * 0.16},
                         {w * 0.7 + std::cos(a + 0.4) * w * 0.18, h * 0.3 + std::sin(a + 0.4) * h * 0.1}},
                     pal::berry, 0.6, 0.3);
            }
            Poly(f, {{w * 0.7, h * 0.4}, {w * 0.5, h * 0.8}, {w * 0.3, h * 0.9}}, pal::inkSoft, 0.6, 0.4, false);
        }
        const double base = Ground(f) - 1.5;  // the peg, room below it for the paper rim
        Angular(f, {{w * 0.25, h * 0.87}, {w * 0.35, h * 0.87}, {w * 0.32, base}, {w * 0.28, base}}, pal::bark, 0.6, 0.2);
    };
}

Draw SunSprite() {
    return [](Frame& f) {
        const double r = std::min(f.w, f.h) * 0.25;
        WingedSun(f, f.w * 0.5, f.h * 0.5, r, f.index == 0 ? -0.5 : 0.5, f.index * 0.3, true);
    };
}

Draw Feather() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        Poly(f, {{w * 0.16, h * 0.74}, {w * 0.4, h * 0.3}, {w * 0.84, h * 0.27}, {w * 0.6, h * 0.62}},
             Mix(pal::ink, pal::plum, 0.4), 0.8, 0.3);
        Stroke(f, {w * 0.15, h * 0.77}, {w * 0.8, h * 0.3}, 0.7, pal::cream);
    };
}

Draw Wheel() {
    return [](Frame& f) {
        // The cart's small front wheel, standing on the foot of its picture,
        // where the cart's ground line runs.
        const double r = (f.h - 2 * kMargin - 2.5) / 2, cx = f.w / 2, cy = Ground(f) - 1.25 - r;
        Blob(f, cx, cy, r, r, pal::bark, 1.1, 0.3);
        Blob(f, cx, cy, r * 0.72, r * 0.72, Mix(pal::paper, pal::earth, 0.25), 0.7, 0.2);
        for (int s = 0; s < 3; ++s) {
            const double a = f.index * M_PI / 9 + s * M_PI / 3;
            Stroke(f, {cx - std::cos(a) * r * 0.72, cy - std::sin(a) * r * 0.72},
                   {cx + std::cos(a) * r * 0.72, cy + std::sin(a) * r * 0.72}, 1.1, pal::bark);
        }
        Blob(f, cx, cy, r * 0.18, r * 0.18, pal::bark, 0.7, 0.1);
    };
}

Draw SeedPod() {
    return [](Frame& f) {
        const double w = f.w, h = f.h, cx = w / 2;
        const Rgb pod = Mix(pal::moss, pal::sun, 0.3);
        if (f.index == 0) {  // drifting: the pod hangs under a crown of fluff that carries it
            const Pt hub{cx, h * 0.45};
            cairo_set_line_width(f.cr, 0.7);
            for (int i = 0; i < 11; ++i) {
                const double a = M_PI * (1.08 + 0.84 * i / 10.0);
                const Pt tip{hub.x + std::cos(a) * w * 0.34, hub.y + std::sin(a) * h * 0.26};
                paint::SetColour(f.cr, pal::inkSoft, 0.9);
                cairo_move_to(f.cr, hub.x, hub.y);
                cairo_line_to(f.cr, tip.x, tip.y);
                cairo_stroke(f.cr);
                // Inked tufts with a cool halo, so the white fluff shows on the page.
                Glow(f, tip.x, tip.y, 3.0, Mix(pal::sky, pal::cream, 0.4), 0.8);
                Blob(f, tip.x, tip.y, 1.3, 1.2, {1, 1, 0.97}, 0.45, 0.1);
            }
            Stroke(f, hub, {cx, h * 0.56}, 0.7, pal::mossDark);  // the stalk
            Blob(f, cx, h * 0.69, w * 0.15, h * 0.14, pod, 0.9, 0.3);
            Stroke(f, {cx - 1, h * 0.6}, {cx - 1.5, h * 0.78}, 0.5, pal::inkSoft);
        } else {  // come down and split open, shoots peeping out
            Blob(f, cx - w * 0.15, h * 0.58, w * 0.17, h * 0.26, pod, 1.0, 0.4);
            Blob(f, cx + w * 0.15, h * 0.58, w * 0.17, h * 0.26, pod, 1.0, 0.4);
            Poly(f, {{cx - 1, h * 0.55}, {cx - 5, h * 0.2}, {cx + 1, h * 0.5}}, pal::mossDark, 0.7, 0.2);
        }
    };
}

Draw Chestnut() {
    return [](Frame& f) {
        // Its spines reach 1.35 r from its middle.
        const double cx = f.w / 2, cy = f.h / 2, r = (std::min(f.w, f.h) / 2 - kMargin - 2) / 1.35;
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            Stroke(f, {cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8},
                   {cx + std::cos(a) * r * 1.35, cy + std::sin(a) * r * 1.35}, 0.8, pal::mossDark);
        }
        Blob(f, cx, cy, r, r, Mix(pal::moss, pal::sun, 0.25), 1.0, 0.4);
        Blob(f, cx + r * 0.2, cy - r * 0.1, r * 0.5, r * 0.45, Shade(pal::bark, 1.2), 0.8, 0.2);
    };
}

}  // namespace level
