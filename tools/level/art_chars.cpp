// The walking character in each of its modes, and its separate head.
#include <algorithm>
#include <cmath>

#include "level/art.h"

namespace level {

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

void Smoke(Frame& f, double cx, double cy, double k) {
    for (int i = 0; i < 3; ++i) {
        Blob(f, cx + (i - 1) * 6, cy - i * 7 * k, 4 + 2 * i * k, 3 + i * k, pal::smoke, 0.4, 0.5);
    }
}

// The walker seated on its snail: shell centre and rider both move with the frame.
void Rider(Frame& f, double sx, double sy, double s, double stretch, double riderLean, int face) {
    Snail(f, sx, sy, s, stretch, true);
    Walker(f, {sx - 4 * s, sy - 48 * s, 0.75 * s / 0.95, riderLean, M_PI / 2, 0.6, true, face, 0});
}

void DrawMode(Frame& f, int mode) {
    const int j = f.index;
    const double w = f.w, h = f.h;
    switch (mode) {
        case 0:  // walk cycle, the head drawn separately
            Walker(f, {33, 58, 1.0, 0.05, j * 2 * M_PI / 5, std::sin(j * 2 * M_PI / 5) * 0.6, false, 0, WalkBob(j)});
            break;
        case 1: {  // knocked over backwards: the last frame lies flat
            const double lean[3] = {-0.3, -0.8, -1.35};
            Walker(f, {30.0 + j * 4, h - 2, 1.0, lean[j % 3], 0.4, 2.2 + j * 0.3, true, 3, 0});
            if (j == 2) {
                Stars(f, w * 0.3, h * 0.55, 12);
            }
            break;
        }
        case 2: {  // the leap: crouch, spring, tuck, stretch, land
            const double lean[5] = {0.3, -0.1, 0.9, 0.4, 0.15};
            const double arms[5] = {-0.6, 2.6, 1.2, 2.2, 0.8};
            const double legs[5] = {0.0, 0.2, 1.4, 0.9, 0.3};
            const double lift[5] = {-5, 0, 3, 1, -3};
            Walker(f, {34, h - 3 - std::max(0.0, lift[j % 5]), 0.85, lean[j % 5], legs[j % 5], arms[j % 5], true,
                       j == 2 ? 1 : 0, lift[j % 5] < 0 ? lift[j % 5] : 0});
            break;
        }
        case 3:
        case 4: {  // climbing over the snail: reaching up, pulling, stepping
            const double arms = 2.4 - 0.5 * j;
            Walker(f, {w * 0.45 + (mode == 3 ? j * 3 : -j * 2), h - 2 - j * 4, 1.0, 0.3 - 0.1 * j, j * 0.9, arms, true,
                       j == 4 ? 0 : 1, 0});
            break;
        }
        case 5:  // riding the snail
            Rider(f, 70, 110, 0.95, 0.3 * std::sin(j * M_PI / 2), 0.1, 0);
            break;
        case 6:  // tumbling through the air
            cairo_save(f.cr);
            cairo_translate(f.cr, w / 2, h / 2);
            cairo_rotate(f.cr, 0.8 * (j + 1));
            Walker(f, {0, 25, 0.65, 0, 1.0, 2.5, true, 3, 0});
            cairo_restore(f.cr);
            break;
        case 7: {  // lying dazed on the ground, kicking
            cairo_save(f.cr);
            cairo_translate(f.cr, w * 0.12, h - 12);
            cairo_rotate(f.cr, M_PI / 2);
            Walker(f, {0, 0, 0.8, 0, j == 0 ? 0.3 : 1.2, 1.5, true, 4, 0});
            cairo_restore(f.cr);
            Stars(f, w * 0.75, h * 0.35, 8);
            break;
        }
        case 8: {  // thrown from the snail, which pulls into its shell
            Snail(f, 70, 110, 0.95, -0.3, false);
            cairo_save(f.cr);
            cairo_translate(f.cr, 70 + j * 18, 40 + j * 10);
            cairo_rotate(f.cr, -0.6 - 0.5 * j);
            Walker(f, {0, 20, 0.72, 0, 1.5, 2.6, true, 3, 0});
            cairo_restore(f.cr);
            break;
        }
        case 9: {  // the snail rears and leaps with its rider
            cairo_save(f.cr);
            cairo_translate(f.cr, w / 2, h * 0.75);
            cairo_rotate(f.cr, -0.35 + 0.18 * j);
            cairo_translate(f.cr, -w / 2, -h * 0.75);
            Rider(f, 72, 118, 0.95, 0.6 - 0.2 * j, 0.2, j == 2 ? 1 : 0);
            cairo_restore(f.cr);
            break;
        }
        case 10: {  // sliding down off the snail and walking away on foot
            Snail(f, 72, 108, 0.95, 0, j < 2);
            const double k = j / 4.0;
            Walker(f, {68 + k * 90, 60 + k * 103, 0.75 + 0.2 * k, 0.3 - 0.3 * k, j * 0.8, 1.2 - k, true, j == 4 ? 0 : 1,
                       0});
            break;
        }
        case 11: {  // pulling the bell rope: reach, grip, pull, pull, let go
            const double arms[5] = {2.0, 2.8, 2.3, 1.6, 0.8};
            const double bob[5] = {0, 2, -2, -4, 0};
            Walker(f, {32, h - 2, 1.0, -0.1, 0.2, arms[j % 5], true, j == 4 ? 0 : 5, bob[j % 5]});
            break;
        }
        case 12: {  // hanging under the balloon, flying off; frame 1 popped
            if (j == 0) {
                Blob(f, 63, 18, 14, 16, pal::berry, 1.0, 0.4);
                Blob(f, 58, 12, 3, 3, pal::cream, 0.0, 0.1);
                Stroke(f, {63, 34}, {48, 46}, 0.6, pal::inkSoft);
            } else {
                for (int i = 0; i < 4; ++i) {
                    const double a = i * M_PI / 2 + 0.4;
                    Poly(f, {{63, 20}, {63 + std::cos(a) * 12, 20 + std::sin(a) * 10}, {63 + std::cos(a + 0.5) * 8, 20 + std::sin(a + 0.5) * 6}},
                         pal::berry, 0.6, 0.2);
                }
            }
            cairo_save(f.cr);
            cairo_translate(f.cr, 52, 54);
            cairo_rotate(f.cr, j == 0 ? 1.2 : 1.5);
            Walker(f, {0, 26, 0.5, 0, j == 0 ? 1.0 : 2.0, 2.8, true, j == 0 ? 1 : 3, 0});
            cairo_restore(f.cr);
            break;
        }
        case 13: {  // falling through the gap in the boards
            const double sink = j * h * 0.3;
            cairo_save(f.cr);
            cairo_rectangle(f.cr, 0, 0, w, h - 12);
            cairo_clip(f.cr);
            Walker(f, {32, h + sink - 14, 0.8, 0, 0.4, 2.6, true, 3, 0});
            cairo_restore(f.cr);
            Poly(f, {{0, h - 12}, {w * 0.3, h - 12}, {w * 0.3, h - 4}, {0, h - 4}}, Mix(pal::earth, pal::sun, 0.2), 0.9, 0.3);
            Poly(f, {{w * 0.7, h - 12}, {w, h - 12}, {w, h - 4}, {w * 0.7, h - 4}}, Mix(pal::earth, pal::sun, 0.2), 0.9, 0.3);
            break;
        }
        case 14: {  // caught in the bramble: vines close in
            Walker(f, {32, h - 2, 0.85, 0.1 * j, 0.5, 2.4, true, 3, 0});
            for (int i = 0; i < 2 + 2 * j; ++i) {
                const double y = h * (0.3 + 0.12 * i);
                Poly(f, {{2, y}, {w * 0.3, y - 6}, {w * 0.6, y + 4}, {w - 2, y - 3}}, pal::mossDark, 1.4, 0.8, false);
            }
            break;
        }
        case 15: {  // dazzled by the sun sprite: scorched darker each frame
            Walker(f, {32, h - 2, 1.0, -0.2 * j, 0.2, 2.0, true, j == 0 ? 1 : 3, 0});
            cairo_rectangle(f.cr, 0, 0, w, h);
            paint::SetColour(f.cr, pal::ink, 0.22 * j);
            cairo_set_operator(f.cr, CAIRO_OPERATOR_ATOP);
            cairo_fill(f.cr);
            cairo_set_operator(f.cr, CAIRO_OPERATOR_OVER);
            Smoke(f, w * 0.5, h * 0.2, j);
            break;
        }
        default: {  // 16: singed by the tent fire, smoke rising
            Walker(f, {32, h - 2, 1.0, 0.1, 0.3, 1.6 + 0.5 * j, true, j == 2 ? 2 : 3, 0});
            cairo_rectangle(f.cr, 0, h * (1.0 - 0.3 * j), w, h);
            paint::SetColour(f.cr, pal::ink, 0.3);
            cairo_set_operator(f.cr, CAIRO_OPERATOR_ATOP);
            cairo_fill(f.cr);
            cairo_set_operator(f.cr, CAIRO_OPERATOR_OVER);
            Smoke(f, w * 0.5, h * 0.25, 1 + j);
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
    // the others are spare expressions for later scenes.
    static const int faces[6] = {0, 1, 4, 5, 3, 2};
    return [variant](Frame& f) {
        WalkerHead(f, 17.5, 19.0 - WalkBob(f.index), 0.9, faces[variant % 6], 0.05);
    };
}

}  // namespace level
