// The walking character in each of its modes, and its separate head.
#include <algorithm>
#include <cmath>

#include "level/art.h"

namespace level {

using paint::Face;
using paint::Mix;
using paint::Pt;
using paint::Rgb;
namespace pal = paint::pal;

namespace {

void Stars(Frame& f, double cx, double cy, double r) {
    for (int i = 0; i < 3; ++i) {
        const double a = f.index * 0.9 + i * 2.1;
        const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r * 0.4;
        Poly(f, {{x, y - 3}, {x + 1, y - 1}, {x + 3, y}, {x + 1, y + 1}, {x, y + 3}, {x - 1, y + 1}, {x - 3, y},
                 {x - 1, y - 1}},
             pal::sun, 0.4, 0.05);
    }
}

// Grey smoke rising from (cx, cy): k puffs, growing as they rise.
void Smoke(Frame& f, double cx, double cy, int k) {
    for (int i = 0; i < k; ++i) {
        Blob(f, cx + (i % 2 ? 3 : -3) + i, cy - i * 6, 3.5 + i * 0.8, 2.8 + i * 0.6, Mix(pal::smoke, pal::ink, 0.15 * i),
             0.4, 0.4);
    }
}

// Walker feet rest just above the frame's bottom (boots reach a little below the feet point).
double Feet(const Frame& f) { return Ground(f) - 2.5; }

// The hero in a pose that Pose cannot say (sitting, with its legs together).
void Hero(Frame& f, double x, double y, double s, const paint::HeroPose& pose) {
    paint::DrawHero(f.cr, x, y, kWalkerSize * s, pose, f.rng);
}

// The walker turned by `angle` about its hip, which stands at (hx, hy); a
// figure turned over casts no shadow of its own.
void Turned(Frame& f, double hx, double hy, double angle, double s, paint::HeroPose hero) {
    cairo_save(f.cr);
    cairo_translate(f.cr, hx, hy);
    cairo_rotate(f.cr, angle);
    hero.shadow = false;
    paint::DrawHero(f.cr, 0, kWalkerSize * 0.32 * s, kWalkerSize * s, hero, f.rng);  // the hips 32 units above the feet
    cairo_restore(f.cr);
}

// The walker seated on its snail: shell centre and rider both move with the frame.
void Rider(Frame& f, double sx, double sy, double s, double stretch, double riderLean, Face face) {
    Snail(f, sx, sy, s, stretch, true);
    // Seated astride the top of the shell, its legs hanging down over the front.
    const double rider = 0.75 * s / 0.95, hipUp = kWalkerSize * 0.32 * rider;
    paint::HeroPose seated = HeroOf({0, 0, rider, riderLean, 0, 0.6, true, face, 0});
    seated.legFront = 0.9;
    seated.legBack = 0.6;
    seated.shadow = false;
    Hero(f, sx - 2 * s, sy - 54 * s + hipUp, rider, seated);
}

// Rays of dazzling light from the upper right, fading before the edges.
void Glare(Frame& f, double strength) {
    const double sx = f.w - kMargin - 4, sy = kMargin + 5;
    Glow(f, sx, sy, kMargin + 3, Mix(pal::sun, pal::cream, 0.5), 0.8 * strength);
    cairo_t* cr = f.cr;
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 7; ++i) {
        const double a = M_PI * (0.55 + 0.07 * i);
        const double len = f.w * (0.45 + 0.06 * (i % 3));
        cairo_pattern_t* g = cairo_pattern_create_linear(sx, sy, sx + std::cos(a) * len, sy + std::sin(a) * len);
        cairo_pattern_add_color_stop_rgba(g, 0, pal::sun.r, pal::sun.g, pal::sun.b, 0.9 * strength);
        cairo_pattern_add_color_stop_rgba(g, 1, pal::sun.r, pal::sun.g, pal::sun.b, 0.0);
        cairo_set_source(cr, g);
        cairo_move_to(cr, sx + std::cos(a) * 6, sy + std::sin(a) * 6);
        cairo_line_to(cr, sx + std::cos(a) * len, sy + std::sin(a) * len);
        cairo_stroke(cr);
        cairo_pattern_destroy(g);
    }
    Blob(f, sx, sy, 3.5, 3.5, Mix(pal::sun, pal::cream, 0.4), 0.5, 0.1);
}

void DrawMode(Frame& f, int mode) {
    const int j = f.index;
    const double w = f.w, h = f.h, feet = Feet(f);
    switch (mode) {
        case 0:  // walk cycle, the head drawn separately
            Walker(f, WalkPose(j));
            break;
        case 1: {  // knocked over backwards: staggers, topples, lies flat on its back with stars
            const double hipX[3] = {40, 38, 39}, hipY[3] = {feet - 22, feet - 18, Ground(f) - 12};
            const double turn[3] = {-0.3, -0.85, -M_PI / 2}, size[3] = {0.9, 0.8, 0.66};
            Turned(f, hipX[j % 3], hipY[j % 3], turn[j % 3], size[j % 3],
                   HeroOf({0, 0, 1, 0, 0.4, 2.2 + j * 0.3, true, j == 2 ? Face::kDazed : Face::kScared, 0}));
            if (j == 2) {
                Stars(f, w * 0.3, h * 0.66, 9);
            }
            break;
        }
        case 2: {  // the leap: crouch, spring, tuck, stretch, land
            const double lean[5] = {0.3, -0.1, 0.7, 0.35, 0.15};
            const double arms[5] = {-0.6, 2.6, 1.2, 2.2, 0.8};
            const double legs[5] = {0.0, 0.2, 1.4, 0.9, 0.3};
            const double lift[5] = {-3, 0, 3, 1, -2};
            const double x[5] = {30, 32, 24, 28, 32};
            Walker(f, {x[j % 5], feet - std::max(0.0, lift[j % 5]) + std::min(0.0, lift[j % 5]), 0.78, lean[j % 5], legs[j % 5], arms[j % 5], true,
                       j == 2 ? Face::kSurprised : Face::kCalm, lift[j % 5] < 0 ? lift[j % 5] : 0});
            break;
        }
        case 3:
        case 4: {  // climbing over the snail: reaching up, pulling, stepping
            const double arms = 2.4 - 0.5 * j;
            Walker(f, {w * 0.45 + (mode == 3 ? j * 3 : -j * 2), feet - j * 4, 1.0, 0.3 - 0.1 * j, j * 0.9, arms, true,
                       j == 4 ? Face::kCalm : Face::kSurprised, 0});
            break;
        }
        case 5:  // riding the snail
            Rider(f, 66, 110, 0.92, 0.3 * std::sin(j * M_PI / 2), 0.1, Face::kCalm);
            break;
        case 6:  // tumbling through the air
            cairo_save(f.cr);
            cairo_translate(f.cr, w / 2, h / 2);
            cairo_rotate(f.cr, 0.8 * (j + 1));
            Walker(f, {0, 25, 0.65, 0, 1.0, 2.5, true, Face::kScared, 0});
            cairo_restore(f.cr);
            break;
        case 7: {  // lying dazed on its back, head to the left, kicking
            paint::HeroPose lying = HeroOf({0, 0, 1, 0, j == 0 ? 0.3 : 1.2, 1.5, true, Face::kDazed, 0});
            lying.armBack = 0.2;  // the other arm flat beside it
            Turned(f, 47, Ground(f) - 14, -M_PI / 2, 0.8, lying);
            Stars(f, 20, 9, 8);
            break;
        }
        case 8: {  // thrown from the snail, which pulls into its shell
            Snail(f, 70, 110, 0.95, -0.3, false);
            cairo_save(f.cr);
            cairo_translate(f.cr, 70 + j * 18, 40 + j * 10);
            cairo_rotate(f.cr, -0.6 - 0.5 * j);
            Walker(f, {0, 20, 0.72, 0, 1.5, 2.6, true, Face::kScared, 0});
            cairo_restore(f.cr);
            break;
        }
        case 9: {  // the snail rears and leaps with its rider
            cairo_save(f.cr);
            cairo_translate(f.cr, w / 2, h * 0.75);
            cairo_rotate(f.cr, -0.3 + 0.14 * j);
            cairo_translate(f.cr, -w / 2, -h * 0.75);
            Rider(f, 64, 116, 0.9, 0.6 - 0.2 * j, 0.2, j == 2 ? Face::kSurprised : Face::kCalm);
            cairo_restore(f.cr);
            break;
        }
        case 10: {  // sliding down off the snail and walking away on foot
            Snail(f, 72, 108, 0.95, 0, j < 2);
            const double k = j / 4.0;
            Walker(f, {68 + k * 78, 60 + k * (feet - 60), 0.75 + 0.2 * k, 0.3 - 0.3 * k, j * 0.8, 1.2 - k, true,
                       j == 4 ? Face::kCalm : Face::kSurprised, 0});
            break;
        }
        case 11: {  // pulling the bell rope: reach, grip, pull, pull, let go
            const double arms[5] = {2.0, 2.8, 2.3, 1.6, 0.8};
            const double bob[5] = {0, 2, -2, -4, 0};
            Walker(f, {32, feet, 0.88, -0.1, 0.2, arms[j % 5], true, j == 4 ? Face::kCalm : Face::kCross, std::max(0.0, bob[j % 5])});
            break;
        }
        case 12: {  // carried off under the balloon, holding its string; frame 1 popped
            const Pt balloon{63, 18};
            if (j == 0) {
                Blob(f, balloon.x, balloon.y, 14, 14.5, pal::berry, 1.0, 0.4);
                Blob(f, balloon.x - 5, balloon.y - 6, 3, 3, pal::cream, 0.0, 0.1);
                Poly(f, {{balloon.x - 2, balloon.y + 14}, {balloon.x + 2, balloon.y + 14}, {balloon.x, balloon.y + 17}},
                     pal::berry, 0.6, 0.1);
            } else {  // rags of rubber flying apart
                for (int i = 0; i < 5; ++i) {
                    const double a = i * 2 * M_PI / 5 + 0.4;
                    const Pt c{balloon.x + std::cos(a) * 9, balloon.y + std::sin(a) * 8};
                    Poly(f, {c, {c.x + std::cos(a) * 6, c.y + std::sin(a) * 5}, {c.x + std::cos(a + 0.7) * 5, c.y + std::sin(a + 0.7) * 4}},
                         pal::berry, 0.6, 0.2);
                }
            }
            const Pt hand{54, 37};
            if (j == 0) {
                Stroke(f, {balloon.x, balloon.y + 17}, hand, 0.6, pal::inkSoft);
            }
            Turned(f, 38, 48, j == 0 ? 1.0 : 1.35, 0.55,
                   HeroOf({0, 0, 1, 0, j == 0 ? 1.0 : 2.0, 2.7, true, j == 0 ? Face::kSurprised : Face::kScared, 0}));
            break;
        }
        case 13: {  // falling through the gap between the boards, arms flung up
            const double deck = h - 14, sink[3] = {24, 46, 66};
            cairo_save(f.cr);
            cairo_rectangle(f.cr, 0, 0, w, deck + 2);
            cairo_clip(f.cr);
            Walker(f, {32, deck + sink[j % 3], 0.85, 0, 0.4, 2.8, true, Face::kScared, 0});
            cairo_restore(f.cr);
            const Rgb wood = Mix(pal::earth, pal::sun, 0.2);
            const double l = kMargin + 1, r = w - kMargin - 1;
            Angular(f, {{l, deck}, {w * 0.26, deck}, {w * 0.26, deck + 7}, {l, deck + 7}}, wood, 0.9, 0.3);
            Angular(f, {{w * 0.74, deck}, {r, deck}, {r, deck + 7}, {w * 0.74, deck + 7}}, wood, 0.9, 0.3);
            break;
        }
        case 14: {  // caught: held up high on the bramble's stalk, wound in tighter each frame
            BrambleHolding(f, w * 0.62, Ground(f), {w * 0.48, 50.0 + 2 * j}, 2 + j, true);
            break;
        }
        case 15: {  // dazzled by the sun sprite: glare from the upper right, an arm over
                    // the eyes, stumbling back, then sitting down seeing stars
            Glare(f, 0.6 + 0.2 * j);
            if (j < 2) {
                Walker(f, {30.0 + j * 2, feet, 0.88, -0.15 - 0.2 * j, 0.3 + j, 2.9, true, j == 0 ? Face::kSurprised : Face::kDazed, 0});
                Glow(f, 36 + j * 2, feet - 60, 6, Mix(pal::sun, pal::cream, 0.6), 0.7);  // the light on its face
            } else {  // sat down hard, legs out in front, seeing stars
                paint::HeroPose sat;
                sat.legFront = sat.legBack = 1.4;
                sat.lean = -0.25;
                sat.armFront = 2.6;
                sat.armBack = -0.8;
                sat.face = Face::kDazed;
                Hero(f, 25, Ground(f) - 1, 0.85, sat);
                Stars(f, 30, h * 0.3, 9);
            }
            break;
        }
        default: {  // 16: singed by the tent fire: flames at the feet, then black with
                    // soot, smoke rising off it
            Walker(f, {30, feet, 0.88, 0.1, 0.3, 1.6 + 0.5 * j, true, j == 2 ? Face::kSad : Face::kScared, 0});
            cairo_rectangle(f.cr, 0, h * (1.0 - 0.38 * (j + 1)), w, h);
            paint::SetColour(f.cr, Mix(pal::ink, pal::smoke, 0.2), 0.35 + 0.2 * j);
            cairo_set_operator(f.cr, CAIRO_OPERATOR_ATOP);
            cairo_fill(f.cr);
            cairo_set_operator(f.cr, CAIRO_OPERATOR_OVER);
            if (j < 2) {
                Fire(f, 22, Ground(f), 9, 14 + 6 * j);
                Fire(f, 40, Ground(f), 8, 11 + 6 * j);
            } else {
                for (int i = 0; i < 4; ++i) {  // embers
                    Blob(f, 18 + i * 9, Ground(f) - 2 - (i % 2) * 3, 1.4, 1.4, pal::rust, 0.4, 0.1);
                }
            }
            Smoke(f, 50, 26, 2 + j);
            break;
        }
    }
}

}  // namespace

Draw CharMode(int mode) {
    return [mode](Frame& f) { DrawMode(f, mode); };
}

Draw Head(int variant) {
    // Variant 0 is the everyday face; 1 and 5 are the theft's (puzzled, sad);
    // the others are spare expressions for later scenes: sleepy, cross, scared.
    // Each carries a mark of its own so that they tell apart at a glance.
    using paint::Face;
    static const Face faces[6] = {Face::kCalm, Face::kSurprised, Face::kSleepy, Face::kCross, Face::kScared, Face::kSad};
    return [variant](Frame& f) {
        // The head of the walk's own pose in frame j, seen through the head's
        // frame, which the stage draws 17 pixels right of and 27.5 above the
        // body's: it sits on the body's neck and bobs with it.
        constexpr double kDx = -17, kDy = 27.5;
        cairo_t* cr = f.cr;
        const Pose walk = WalkPose(f.index);
        paint::HeroPose hero = HeroOf(walk);
        hero.body = false;
        hero.head = true;
        hero.face = faces[variant % 6];
        paint::DrawHero(cr, walk.x + kDx, walk.y + kDy, kWalkerSize, hero, f.rng);
        const paint::Pt c = paint::HeroHeadCentre(walk.x + kDx, walk.y + kDy, kWalkerSize, hero);
        switch (variant % 6) {
            case 1: {  // puzzled: a question mark behind the head
                paint::TextStyle st;
                st.size = 10;
                st.bold = true;
                st.jitter = 0.1;
                st.outline = 1.5;
                paint::HandText(cr, "?", c.x - 9, c.y - 4, st, f.rng, paint::Align::kCentre);
                break;
            }
            case 2: {  // sleepy: a drifting z
                paint::TextStyle st;
                st.size = 8;
                st.bold = true;
                st.jitter = 0.1;
                st.outline = 1.5;
                st.colour = pal::skyDeep;
                paint::HandText(cr, "z", c.x - 9, c.y - 6 - f.index * 0.4, st, f.rng, paint::Align::kCentre);
                break;
            }
            case 3:  // cross: a puff of steam
                Blob(f, c.x - 9, c.y - 9, 2.6, 2.0, pal::cream, 0.5, 0.2);
                Blob(f, c.x - 10.5, c.y - 5, 1.8, 1.5, pal::cream, 0.5, 0.2);
                break;
            case 4:  // scared: a drop of sweat behind the brow
                Poly(f, {{c.x - 7, c.y - 9}, {c.x - 5.5, c.y - 5.5}, {c.x - 7, c.y - 4.5}, {c.x - 8.5, c.y - 5.5}}, pal::sky,
                     0.5, 0.05);
                break;
            default:  // the everyday face, and the sad one, whose tear is on its cheek
                break;
        }
    };
}

}  // namespace level
