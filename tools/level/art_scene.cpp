// Scenery of the level: trees, hills, clouds, buildings, ground and props.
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

// The largest radius a round shape centred on half of a frame side may have,
// inked `ink` wide, and stay clear of the edges (puffs wobble by a few percent).
double Fit(double half, double ink = 1.0) { return (half - kMargin - ink) / 1.05; }

void Trunk(Frame& f, double cx, double top, double bottom, double width, Rgb c) {
    // Straight up, then a little root flare into the ground, inside the frame.
    const double b = bottom - 1.5, flare = std::min(8.0, (bottom - top) * 0.12);
    // The lean shifts only the top, so the foot stays centred on cx. A trunk of width 20 is 18
    // wide at the top and, with its flare, 28.8 at the ground.
    const double hw = width * 0.45, lean = f.rng.Jitter(width * 0.06);
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - hw + lean, top);
    cairo_line_to(cr, cx + hw + lean, top);
    cairo_curve_to(cr, cx + hw * 1.05, (top + b) / 2, cx + hw * 1.1, b - flare, cx + hw * 1.6, b);
    cairo_line_to(cr, cx - hw * 1.6, b);
    cairo_curve_to(cr, cx - hw * 1.1, b - flare, cx - hw * 1.05, (top + b) / 2, cx - hw + lean, top);
    cairo_close_path(cr);
    paint::PaintShape(cr, c, 1.0, f.rng);
    // Starts the bark lines from an empty path, so the trunk's outline can't be drawn again with
    // them.
    cairo_new_path(f.cr);
    for (int i = 0; i < 3; ++i) {
        const double x = cx + f.rng.Jitter(width * 0.3);
        Stroke(f, {x, top + (bottom - top) * 0.2}, {x + f.rng.Jitter(2), bottom - 4}, 0.6, pal::inkSoft);
    }
}

// A leafy crown within the ellipse (cx, cy, rx, ry): one inked mass of
// puffs, leaf marks over it, lighter toward the upper left.
void Crown(Frame& f, double cx, double cy, double rx, double ry, Rgb c, int puffs) {
    // One puff fills the middle and the rest form a ring round it, so the crown has no gap at its
    // centre.
    std::vector<Puff> p{{cx, cy, rx * 0.55, ry * 0.55}};
    for (int i = 0; i < puffs; ++i) {
        const double a = 2 * M_PI * i / puffs + f.rng.Jitter(0.2);
        const double k = f.rng.Range(0.88, 1.0);
        // The ring's offset and the puff's radius add up to at most 0.98 of rx or ry (0.52 + 0.46
        // and 0.50 + 0.48), which keeps the crown inside its ellipse with a little room for
        // wobble.
        p.push_back({cx + std::cos(a) * rx * 0.52, cy + std::sin(a) * ry * 0.5, rx * 0.46 * k, ry * 0.48 * k});
    }
    Clump(f, p, c, 1.0, 0.7);
    cairo_t* cr = f.cr;
    cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < puffs * 4; ++i) {
        // The square root spreads the marks evenly over the area; a plain uniform distance would
        // crowd them in the middle. The factor 0.78 keeps them away from the inked edge.
        const double a = f.rng.Range(0, 2 * M_PI), d = std::sqrt(f.rng.Uniform()) * 0.78;
        const double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
        // Marks above the falling diagonal through the centre, towards the upper left, get the
        // lighter shade and the others the darker one.
        const bool lit = x - cx + y - cy < 0;
        paint::SetColour(cr, Shade(c, lit ? 1.3 : 0.65), 0.7);
        cairo_arc(cr, x, y, f.rng.Range(1.5, 3.0), M_PI * 0.1, M_PI * 0.9);
        cairo_stroke(cr);
    }
}

// A cloud from its puffs: soft cream, lit on top, a cooler belly.
void SoftCloud(Frame& f, const std::vector<Puff>& puffs) {
    // `washed` is false here, so Clump lays one flat colour with no wash over it. The glows then
    // go on top, set a little up and left of each puff's centre.
    Clump(f, puffs, Mix(pal::cream, pal::sky, 0.1), 0.8, 0.8, pal::inkSoft, false);
    for (const Puff& p : puffs) {
        Glow(f, p.cx - p.rx * 0.2, p.cy - p.ry * 0.35, std::min(p.rx, p.ry) * 0.9, {1, 1, 0.97}, 0.55);
    }
}

}  // namespace

Draw Tree(int kind, double lift) {
    return [kind, lift](Frame& f) {
        const double w = f.w, h = f.h, cx = w / 2, base = Ground(f) - lift;
        GroundShadow(f, cx, base, w * 0.4, 2.5);
        const double rx = Fit(w / 2);
        switch (kind) {
            case 1: {  // birch: white trunk with dark marks, light airy crown
                const double ry = std::min(h * 0.26, rx * 1.6);
                Trunk(f, cx, h * 0.3, base, w * 0.16, pal::cream);
                for (int i = 0; i < 6; ++i) {
                    const double y = h * (0.36 + 0.09 * i);
                    Stroke(f, {cx - w * 0.05, y}, {cx + w * 0.04, y + 1}, 1.0);
                }
                Crown(f, cx, kMargin + 1.5 + ry, rx, ry, pal::leaf, 7);
                break;
            }
            case 2: {  // pine: stacked tiers
                Trunk(f, cx, h * 0.75, base, w * 0.14, pal::bark);
                const double half = w / 2 - kMargin - 2;
                for (int i = 0; i < 4; ++i) {
                    const double top = kMargin + 1 + h * 0.17 * i, bot = top + h * 0.3;
                    const double hw = half * (0.55 + 0.15 * i);
                    Poly(f, {{cx, top}, {cx + hw * 0.6, bot - h * 0.06}, {cx + hw, bot}, {cx - hw, bot},
                             {cx - hw * 0.6, bot - h * 0.06}},
                         Shade(pal::mossDark, 1.0 + 0.08 * i), 1.0, 0.6);
                }
                break;
            }
            case 3: {  // apple tree: round crown with red apples
                const double ry = std::min(h * 0.3, rx * 1.2);
                const double cy = kMargin + 1.5 + ry;
                Trunk(f, cx, cy + ry * 0.6, base, w * 0.14, pal::bark);
                Crown(f, cx, cy, rx, ry, pal::moss, 8);
                for (int i = 0; i < 9; ++i) {
                    Blob(f, cx + f.rng.Jitter(rx * 0.7), cy + f.rng.Jitter(ry * 0.6), 2.2, 2.2, pal::berry, 0.6, 0.2);
                }
                break;
            }
            case 4: {  // a row of poplars
                const double r = (w - 2 * kMargin - 2) / 6.0;
                for (int i = 0; i < 3; ++i) {
                    const double x = kMargin + 1 + r * (1 + 2 * i);
                    const double top = kMargin + 6 + h * 0.04 * (2 - i);  // the smoothed tip overshoots a little
                    Trunk(f, x, h * 0.7, base, w * 0.06, pal::bark);
                    Blob(f, x, (top + h * 0.78) / 2, r * 0.85, (h * 0.78 - top) / 2, Shade(pal::moss, 0.9 + 0.08 * i),
                         1.0, 0.8);
                }
                break;
            }
            case 5: {  // the great oak: a broad crown over a stout trunk, a hollow in it
                const double ry = h * 0.27, cy = kMargin + 1.5 + ry;
                Trunk(f, cx, cy + ry * 0.5, base, w * 0.2, pal::bark);
                Stroke(f, {cx, cy + ry * 0.7}, {cx - rx * 0.55, cy + ry * 0.35}, 4, pal::bark);
                Stroke(f, {cx, cy + ry * 0.8}, {cx + rx * 0.6, cy + ry * 0.4}, 3.5, pal::bark);
                Crown(f, cx, cy, rx, ry, pal::mossDark, 10);
                for (int i = 0; i < 9; ++i) {  // sunlit leaves on the upper left
                    const double a = f.rng.Range(M_PI * 0.95, M_PI * 1.75), d = f.rng.Range(0.3, 0.7);
                    Glow(f, cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, rx * 0.16, Shade(pal::moss, 1.2), 0.45);
                }
                Blob(f, cx + w * 0.03, h * 0.62, w * 0.05, h * 0.035, Shade(pal::bark, 0.5), 0.8, 0.5);  // hollow
                break;
            }
            default: {  // oak
                const double ry = std::min(h * 0.28, rx * 1.3);
                const double cy = kMargin + 1.5 + ry;
                Trunk(f, cx, cy + ry * 0.5, base, w * 0.18, pal::bark);
                Stroke(f, {cx, cy + ry * 0.9}, {cx + rx * 0.55, cy + ry * 0.45}, 2.5, pal::bark);
                Crown(f, cx, cy, rx, ry, pal::moss, 8);
                break;
            }
        }
    };
}

// This motif is drawn in fixed pixels and doesn't scale with f.w and f.h, because the tip has to
// meet the nest. Changing the frame size or the last points of the bough would pull the two apart.
Draw ThornBranch() {
    return [](Frame& f) {
        // A blackthorn hedge growing from the ground line (image y 121, where
        // the road's grass meets the page at y 570 on screen), one long
        // thorny bough arching up and out to the right; the hornets' nest
        // hangs from its tip at the top right. Below the ground: nothing.
        const double ground = 121;
        GroundShadow(f, 42, ground, 40, 2.5);
        const Rgb wood = Mix(pal::bark, pal::ink, 0.25), leaves = Mix(pal::mossDark, pal::moss, 0.3);
        auto thorns = [&](const std::vector<Pt>& bough) {
            // Starts at 1 because each step works on the segment between a point and the one
            // before it.
            for (std::size_t k = 1; k < bough.size(); ++k) {
                const Pt a = bough[k - 1], b = bough[k];
                for (int t = 1; t <= 2; ++t) {
                    // The thorns sit at one third and two thirds of each segment, which keeps them
                    // off the bends.
                    const double u = t / 3.0, x = a.x + (b.x - a.x) * u, y = a.y + (b.y - a.y) * u;
                    // The sides alternate along the bough: segment 1 has its first thorn pointing
                    // down (1 + 1 is even) and its second pointing up. Segment 2 has them the
                    // other way round.
                    const double side = (k + t) % 2 ? -1 : 1;
                    Stroke(f, {x, y}, {x + 1.5, y + side * 4}, 0.7, wood);
                }
            }
        };
        // The bough: from deep in the hedge up to the nest's twig (x 104..119, y 6).
        const std::vector<Pt> bough{{30, 100}, {46, 62}, {66, 34}, {88, 15}, {106, 7}, {122, 6}};
        // An open Poly takes its ink value as the line width. The dark line of 3.2 goes first and
        // the lighter one of 1.6 on top leaves a dark rim on both sides.
        Poly(f, bough, wood, 3.2, 0.4, false);
        Poly(f, bough, Shade(pal::bark, 1.1), 1.6, 0.3, false);
        thorns(bough);
        const std::vector<Pt> twig{{70, 30}, {78, 40}, {86, 44}};
        Poly(f, twig, wood, 1.4, 0.2, false);
        thorns(twig);
        for (int i = 0; i < 6; ++i) {  // leaves along the bough
            // The index runs over points 1 to 4 and then starts again, so neither the buried foot
            // nor the tip by the nest gets a leaf.
            const Pt p = bough[1 + i % 4];
            Blob(f, p.x + 5 - (i % 2) * 8, p.y + 3 + (i % 3), 3.2, 2, pal::leaf, 0.5, 0.3);
        }
        // The hedge itself, standing on the ground.
        std::vector<Puff> hedge{{40, 96, 34, 22}, {18, 104, 14, 16}, {64, 104, 15, 15}, {30, 76, 15, 14},
                                {52, 78, 14, 13}, {40, 62, 11, 10}, {74, 112, 8, 8}};
        // Painted after the bough so that the leaves hide where it starts.
        Clump(f, hedge, leaves, 1.0, 0.7);
        cairo_set_line_width(f.cr, 0.7);
        for (int i = 0; i < 30; ++i) {  // thorny twigs poking out of the leaves
            // Angles from pi to 2 pi cover only the upper half, so the twigs stick up and sideways
            // and none points into the ground.
            const double a = f.rng.Range(M_PI, 2 * M_PI), x = 40 + std::cos(a) * 30, y = 92 + std::sin(a) * 26;
            Stroke(f, {x, y}, {x + std::cos(a) * 4, y + std::sin(a) * 4}, 0.6, wood);
        }
        for (int i = 0; i < 9; ++i) {  // sloes and white blossom
            const double x = 12 + f.rng.Range(0, 62), y = f.rng.Range(66, ground - 8);
            // Numbers 0, 3 and 6 become pale blossoms and the other six become dark sloes.
            Blob(f, x, y, 1.7, 1.7, i % 3 ? Mix(pal::plum, pal::skyDeep, 0.3) : pal::cream, 0.4, 0.1);
        }
    };
}

// The colour is copied into the painter. The shape is a middle puff, an arch of nine small ones
// over it and a flat one along the ground, joined into one mass by Clump.
Draw Bush(Rgb c) {
    return [c](Frame& f) {
        // A rounded shrub filling its frame: a ring of leaf puffs round a
        // full middle, flatter where it sits on the ground, a few flowers.
        const double w = f.w, h = f.h, base = Ground(f) - 1;
        GroundShadow(f, w / 2, base + 1, w * 0.45, 2.5);
        // The small puffs are set in by their own radius, so the width and height measured here
        // are the bush's outer limits.
        const double rx = w / 2 - kMargin - 1.5;
        const double top = std::max(kMargin + 1.5, base - std::min(h - 2 * kMargin, w * 1.25));
        const double ry = (base - top) / 2, cy = top + ry;
        // The small puffs are sized from the shorter half axis, so they stay round and in
        // proportion in both wide and tall frames.
        const double rp = std::min(rx, ry) * 0.36;
        std::vector<Puff> p{{w / 2, cy + ry * 0.1, rx * 0.8, ry * 0.8}};
        const int n = 9;
        for (int i = 0; i < n; ++i) {
            // The angle runs from 0.85 pi to 2.15 pi, with step 4 at 1.5 pi, straight up. The arch
            // dips slightly below the middle at both ends to meet the ground puff. Dividing by n -
            // 1 puts a puff on each end, so n must be above 1.
            const double a = M_PI * (0.85 + 1.3 * i / (n - 1));  // left, over the top, to the right
            const double k = f.rng.Range(0.85, 1.0);
            p.push_back({w / 2 + std::cos(a) * (rx - rp), cy + std::sin(a) * (ry - rp), rp * k, rp * k});
        }
        // The centre lies 0.8 rp above `base` and the vertical radius is also 0.8 rp, so the puff
        // just touches the ground line.
        p.push_back({w / 2, base - rp * 0.8, rx * 0.88, rp * 0.8});  // resting on the ground
        Clump(f, p, Shade(c, f.rng.Range(0.95, 1.05)), 1.0, 0.65);
        cairo_t* cr = f.cr;
        cairo_set_line_width(cr, 0.8);
        for (int i = 0; i < 26; ++i) {
            // Spreads the leaf marks evenly over the ellipse with a square root, as Crown does,
            // and lights them by the same diagonal.
            const double a = f.rng.Range(0, 2 * M_PI), d = std::sqrt(f.rng.Uniform()) * 0.8;
            const double x = w / 2 + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
            paint::SetColour(cr, Shade(c, x - w / 2 + y - cy < 0 ? 1.35 : 0.6), 0.7);
            cairo_arc(cr, x, y, f.rng.Range(1.5, 2.8), M_PI * 0.1, M_PI * 0.9);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 5; ++i) {
            Blob(f, w / 2 + f.rng.Jitter(rx * 0.6), cy + f.rng.Jitter(ry * 0.5), 1.6, 1.6, pal::cream, 0.5, 0.2);
        }
    };
}

// `puffs` counts only the bumps. A wide flat puff is added under them, so even 0 gives a thin
// cloud instead of an empty mass.
Draw Cloud(int puffs) {
    return [puffs](Frame& f) {
        // Bumps along the top, a flatter base, all inside the frame.
        const double w = f.w, h = f.h;
        const double half = Fit(w / 2, 0.8), bottom = h - kMargin - 1.5, top = kMargin + 1.5;
        // The base puff's centre is as far above `bottom` as its radius is high, so it rests
        // exactly on that line.
        std::vector<Puff> p{{w / 2, bottom - (bottom - top) * 0.22, half, (bottom - top) * 0.22}};
        for (int i = 0; i < puffs; ++i) {
            const double t = (i + 0.5) / puffs;
            // Odd bumps are larger than even ones, and the last factor shrinks them towards the
            // ends. With five puffs, number 2 in the middle gets 0.34 of the height, number 1 gets
            // 0.44 * 0.9 = 0.396 and number 0 gets 0.34 * 0.8 = 0.272.
            const double r = (bottom - top) * (i % 2 == 0 ? 0.34 : 0.44) * (1.0 - 0.5 * std::fabs(t - 0.5));
            const double x = w / 2 - half + r + (2 * half - 2 * r) * t;
            // The maximum pushes a tall bump down until its top is level with `top`, so it can't
            // leave the frame.
            p.push_back({x, std::max(top + r, bottom - (bottom - top) * 0.35 - r * 0.6), r * 1.25, r});
        }
        SoftCloud(f, p);
    };
}

Draw CloudBank() {
    return [](Frame& f) {
        // The left half of a long bank: a rounded end on the left, and at the
        // right edge it runs on into its mirrored copy.
        const double w = f.w, h = f.h;
        const double top = kMargin + 1.5, bottom = h - kMargin - 1.5;
        // This puff spans 0.1 to 1.1 of the width. It is meant to cross the right edge, where the
        // clip in WriteSheet cuts it, so the mirrored half joins without a rounded end.
        std::vector<Puff> p{{w * 0.6, bottom - (bottom - top) * 0.25, w * 0.5, (bottom - top) * 0.25}};
        for (int i = 0; i < 7; ++i) {
            const double r = (bottom - top) * (0.22 + 0.06 * (i % 3));
            // For the first bump the centre is its own horizontal radius in from the left limit,
            // so that end stays inside the frame. The later ones spread towards the right edge.
            const double x = kMargin + 1.5 + r * 1.3 + (w - kMargin - r * 1.3) * i / 6.5;
            p.push_back({x, bottom - (bottom - top) * 0.3 - r * 0.5, r * 1.3, r});
        }
        SoftCloud(f, p);
    };
}

Draw Hills() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        // The layers go from far to near, and each covers the lower part of the one behind. Their
        // mean heights are 0.25, 0.47 and 0.69 of the frame.
        for (int layer = 0; layer < 3; ++layer) {
            std::vector<Pt> pts{{0, h}};
            const double base = h * (0.25 + 0.22 * layer);
            for (int i = 0; i <= 12; ++i) {
                const double x = w * i / 12.0;
                // The phase shift of 2 per layer keeps the crests of the three ridges from lining
                // up, and the jitter roughens the sine.
                pts.push_back({x, base + std::sin(i * 1.3 + layer * 2.0) * h * 0.12 + f.rng.Jitter(h * 0.03)});
            }
            // With the first point at (0, h), this closes the shape along the frame's bottom, so
            // the hill is filled all the way down.
            pts.push_back({w, h});
            // The moss weight rises from 0.35 to 0.85 while the paper weight falls from 0.3 to
            // 0.1, so nearer hills are greener and far ones look hazy.
            const Rgb c = Mix(Mix(pal::sky, pal::moss, 0.35 + 0.25 * layer), pal::paper, 0.3 - 0.1 * layer);
            Poly(f, pts, c, 0.7, 0.5);
        }
    };
}

Draw Flowers(Rgb c) {
    return [c](Frame& f) {
        const double w = f.w, base = Ground(f);
        const double petal = 5.5;  // the head's reach from its centre
        // One flower for each 9 pixels of width, but at least three: a width of 60 gives 6, and a
        // width of 20 would give 2 and is raised to 3.
        const int n = std::max(3, static_cast<int>(w / 9));
        for (int i = 0; i < n; ++i) {
            // Splits the usable width into n equal slots and puts a flower near the middle of
            // each, so the heads spread out even though they are jittered.
            const double x = kMargin + petal + (w - 2 * (kMargin + petal)) * (i + 0.5) / n + f.rng.Jitter(1.5);
            const double top = f.rng.Range(kMargin + petal, kMargin + petal + (f.h - 2 * petal) * 0.4);
            Stroke(f, {x, base}, {x + f.rng.Jitter(2), top}, 0.9, pal::mossDark);
            Blob(f, x + 2, (top + base) / 2, 3, 1.4, pal::leaf, 0.5, 0.2);
            for (int p = 0; p < 5; ++p) {
                const double a = 2 * M_PI * p / 5;
                // The petals reach 2.6 + 2.2 = 4.8 from the centre. With ink and wobble that stays
                // within the 5.5 set aside in `petal`; larger petals need that value raised too.
                Blob(f, x + std::cos(a) * 2.6, top + std::sin(a) * 2.6, 2.2, 2.2, Shade(c, f.rng.Range(0.9, 1.15)), 0.5,
                     0.1);
            }
            Blob(f, x, top, 1.5, 1.5, pal::sun, 0.4, 0.1);
        }
    };
}

Draw GrassTuft() {
    return [](Frame& f) {
        const double w = f.w, base = Ground(f);
        for (int i = 0; i < 14; ++i) {
            const double x = kMargin + 4 + (w - 2 * kMargin - 8) * f.rng.Uniform();
            const double top = kMargin + 1 + (f.h - kMargin) * f.rng.Range(0.0, 0.45);
            // The clamp keeps a leaning tip inside the frame. std::clamp needs its low bound to be
            // no greater than its high one, so the frame must be at least 2 * kMargin + 2 wide.
            Angular(f, {{x - 2, base}, {std::clamp(x + f.rng.Jitter(6), kMargin + 1, w - kMargin - 1), top}, {x + 2, base}},
                    Shade(pal::moss, f.rng.Range(0.8, 1.2)), 0.6, 0.3);
        }
        // The stone comes after the blades and hides some of their feet, so it seems to lie in
        // front of the tuft.
        Blob(f, w * 0.7, base - f.h * 0.14, w * 0.12, f.h * 0.13, pal::stone, 0.8, 0.4);
    };
}

Draw Mushrooms() {
    return [](Frame& f) {
        const double w = f.w, base = Ground(f);
        for (int i = 0; i < 3; ++i) {
            // The cap rises another 0.28 of s above the stem, and dividing by 1.3 leaves room for
            // it. With 130 pixels free the middle mushroom gets a stem of 85 and the outer two get
            // 60.
            const double s = (base - kMargin - 2) * (0.6 + 0.25 * (i % 2)) / 1.3;
            // Limits a cap to just under a sixth of the width, so that three fit side by side in a
            // narrow frame.
            const double cap = std::min(s * 0.45, w / 6 - 1);
            // The outer caps stand one margin in from the sides, and for i = 1 the formula comes
            // to exactly half the width, whatever the cap's size.
            const double x = kMargin + 1 + cap + (w - 2 * (kMargin + 1 + cap)) * i / 2.0;
            Angular(f, {{x - 2.5, base}, {x - 2, base - s}, {x + 2, base - s}, {x + 2.5, base}}, pal::cream, 0.7, 0.3);
            Blob(f, x, base - s, cap, s * 0.28, i == 1 ? pal::rust : pal::berry, 0.8, 0.3);
            Blob(f, x - 2, base - s - 2, 1.3, 1.3, pal::cream, 0.3, 0.1);
        }
    };
}

Draw Fence() {
    return [](Frame& f) {
        // A stretch of rail fence between two end posts.
        const double w = f.w, h = f.h, base = Ground(f), l = kMargin + 2, r = w - kMargin - 2;
        const Rgb wood = Shade(pal::earth, 1.1);
        // The rails are painted first so that the pickets pass in front of them.
        for (int k = 0; k < 2; ++k) {
            const double y = h * (k == 0 ? 0.38 : 0.66);
            Angular(f, {{l + 2, y}, {r - 2, y - 3}, {r - 2, y + 3}, {l + 2, y + 6}}, pal::earth, 0.8, 0.4);
        }
        for (int i = 0; i < 4; ++i) {
            // Subtracting the picket's width of 7 before dividing puts the fourth picket's right
            // side exactly on r.
            const double x = l + (r - l - 7) * i / 3.0;
            Angular(f, {{x, h * 0.14}, {x + 3.5, kMargin + 2 + h * 0.1}, {x + 7, h * 0.14}, {x + 7, base}, {x, base}}, wood,
                 0.9, 0.3);
        }
        GroundShadow(f, w / 2, base, w * 0.45, 2);
    };
}

Draw Rocks() {
    return [](Frame& f) {
        const double w = f.w, h = f.h, base = Ground(f);
        GroundShadow(f, w / 2, base, w * 0.42, 2);
        const double r1y = (base - kMargin - 1) * 0.5, r2y = r1y * 0.7;
        // A blob's wobble is up to an eighth of its width: room for it at both ends.
        Blob(f, w * 0.4, base - r1y - 0.5, w * 0.27, r1y, pal::stone, 1.0, 0.6);
        Blob(f, w * 0.71, base - r2y - 0.5, w * 0.17, r2y, Shade(pal::stone, 0.9), 1.0, 0.5);
        (void)h;
    };
}

Draw Outcrop() {
    return [](Frame& f) {
        // A rocky outcrop rising from the ground, moss on its top.
        const double w = f.w, h = f.h, base = Ground(f), l = kMargin + 2, r = w - kMargin - 2;
        // The outline climbs from the lower left over the top and down to the lower right. Most
        // points are fractions of the frame so the shape scales with it, while the feet keep to
        // the margin.
        Angular(f, {{l, base}, {l + w * 0.03, h * 0.62}, {w * 0.1, h * 0.4}, {w * 0.2, h * 0.22}, {w * 0.34, h * 0.13},
                    {w * 0.5, h * 0.1}, {w * 0.7, h * 0.12}, {w * 0.85, h * 0.18}, {r - w * 0.06, h * 0.36},
                    {r - w * 0.02, h * 0.6}, {r, base}},
                Mix(pal::stone, pal::earth, 0.3), 1.2, 1.2);
        cairo_new_path(f.cr);
        for (int i = 0; i < 6; ++i) {
            // The ranges keep the starts of the cracks well inside the outline, away from its
            // sloping shoulders.
            const double x = w * f.rng.Range(0.15, 0.85), y = h * f.rng.Range(0.3, 0.8);
            Stroke(f, {x, y}, {x + f.rng.Jitter(12), y + f.rng.Range(4, 12)}, 0.7, pal::inkSoft);
        }
        // The moss follows the upper outline and comes last, so it covers the rock's inked top
        // edge and any crack that reaches there.
        Angular(f, {{w * 0.18, h * 0.22}, {w * 0.5, h * 0.09}, {w * 0.86, h * 0.16}, {w * 0.8, h * 0.24},
                 {w * 0.5, h * 0.18}, {w * 0.22, h * 0.28}},
             pal::moss, 0.8, 0.6);
        GroundShadow(f, w / 2, base, w * 0.48, 2);
    };
}

void RoadBands(cairo_t* cr, double x0, double x1, double top, double h) {
    auto band = [&](double from, double to, Rgb c) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, top + from, 0, top + to);
        const Rgb light = Shade(c, 1.12), dark = Shade(c, 0.88);
        cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
        cairo_pattern_add_color_stop_rgb(g, 0.5, c.r, c.g, c.b);
        cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
        cairo_rectangle(cr, x0, top + from, x1 - x0, to - from);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_rectangle(cr, x0, top + from, x1 - x0, 1.2);  // pigment pooled along its top edge
        paint::SetColour(cr, Shade(c, 0.75), 0.5);
        cairo_fill(cr);
    };
    band(h * 0.25, h, Mix(pal::earth, pal::paper, 0.45));
    band(h * 0.18, h * 0.38, pal::moss);
}

Draw GroundStrip() {
    return [](Frame& f) {
        // A band of path under a band of grass. The ring lays the strips a
        // period apart, so the next strip covers the last columns of this
        // one: both bands are shaded from top to bottom only, and those
        // columns (the joint) are drawn alike at both ends of every strip,
        // by one hand for all of them, so that the ground runs on without a
        // seam whichever strip lies on top.
        const double w = f.w, h = f.h, period = kGroundPeriod, joint = w - period;
        cairo_t* cr = f.cr;
        RoadBands(cr, 0, w, 0, h);
        // Blades of grass and pebbles with their middles between from and
        // to (a blade or a pebble reaches 5 pixels to each side), each drawn
        // again a period to the right when `twice`.
        auto tufts = [&](paint::Rng& rng, double from, double to, int blades, int pebbles, bool twice) {
            auto at = [&](const std::function<void(double)>& draw, double x) {
                draw(x);
                if (twice) {
                    draw(x + period);
                }
            };
            if (twice) {
                paint::Rng same = rng;
                paint::Grain(cr, from + period, h * 0.25, to - from, h * 0.75, 0.08, same);
            }
            paint::Grain(cr, from, h * 0.25, to - from, h * 0.75, 0.08, rng);
            for (int i = 0; i < blades; ++i) {
                const double x = rng.Range(from, to), tip = rng.Jitter(3), top = rng.Range(kMargin + 1, h * 0.18);
                const Rgb c = Shade(pal::moss, rng.Range(0.8, 1.15));
                paint::Rng hand = rng;
                at([&](double bx) {
                    paint::Rng same = hand;
                    Frame blade{cr, w, h, f.index, f.count, same};
                    Poly(blade, {{bx - 1.5, h * 0.32}, {bx + tip, top}, {bx + 1.5, h * 0.32}}, c, 0.5, 0.3);
                }, x);
                rng.Next();
            }
            for (int i = 0; i < pebbles; ++i) {
                const double x = rng.Range(from, to), y = h * rng.Range(0.55, 0.9), r = rng.Range(1.5, 3.5);
                paint::Rng hand = rng;
                at([&](double px) {
                    paint::Rng same = hand;
                    Frame pebble{cr, w, h, f.index, f.count, same};
                    Blob(pebble, px, y, r, 1.5, pal::stone, 0.5, 0.3);
                }, x);
                rng.Next();
            }
        };
        constexpr double kReach = 5;
        // Soft patches of damper and drier earth, and ruts, in the middle.
        for (int i = 0; i < 4; ++i) {
            const double r = f.rng.Range(7, 12), x = f.rng.Range(joint + r, period - r), y = h * f.rng.Range(0.5, 0.85);
            const Rgb c = Shade(pal::earth, i % 2 ? 0.8 : 1.25);
            cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
            cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.25);
            cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
            cairo_set_source(cr, g);
            cairo_rectangle(cr, x - r, y - r, 2 * r, 2 * r);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        for (int i = 0; i < 3; ++i) {
            const double x = f.rng.Range(joint + kReach, period - kReach - 12), y = h * f.rng.Range(0.45, 0.8);
            paint::InkLine(cr, {x, y}, {x + f.rng.Range(6, 12), y + f.rng.Jitter(0.8)}, 0.6, f.rng, pal::inkSoft, 0.3);
        }
        paint::Rng jointHand = paint::Rng::For("ground joint");
        tufts(jointHand, 0, joint, 3, 1, true);
        tufts(f.rng, joint + kReach, period - kReach, 15, 5, false);
    };
}

namespace {

// Door and two windows of a house front between x0 and x1.
void HouseFront(Frame& f, double x0, double x1, double wallTop, double base, Rgb glass) {
    // The parts are placed as fractions of the wall. On a wall 100 wide the windows cover 10 to 30
    // and 68 to 88, with the door between them from 40 to 60.
    const double w = x1 - x0;
    Angular(f, {{x0 + w * 0.4, base - (base - wallTop) * 0.42}, {x0 + w * 0.6, base - (base - wallTop) * 0.42},
             {x0 + w * 0.6, base}, {x0 + w * 0.4, base}},
         pal::bark, 0.9, 0.3);
    for (int i = 0; i < 2; ++i) {
        const double x = x0 + w * (0.1 + 0.58 * i), y = wallTop + (base - wallTop) * 0.22;
        Angular(f, {{x, y}, {x + w * 0.2, y}, {x + w * 0.2, y + (base - wallTop) * 0.25}, {x, y + (base - wallTop) * 0.25}},
             glass, 0.9, 0.3);
        // The two bars cross in the middle of the pane: 0.1 is half its width and 0.125 half its
        // height.
        Stroke(f, {x + w * 0.1, y}, {x + w * 0.1, y + (base - wallTop) * 0.25}, 0.7);
        Stroke(f, {x, y + (base - wallTop) * 0.125}, {x + w * 0.2, y + (base - wallTop) * 0.125}, 0.6);
    }
}

// One sail of the mill: a lattice blade from the hub outward along angle a.
void Sail(Frame& f, Pt hub, double a, double length, double width) {
    // (c, s) points along the arm and (nx, ny) at a right angle to it. The blade lies only on the
    // normal's side, so sails at four angles all trail the same way round. For angle 0 the blade
    // hangs below the arm.
    const double c = std::cos(a), s = std::sin(a), nx = -s, ny = c;
    // The blade starts at 18% of the length, which leaves the arm bare near the hub.
    const Pt root{hub.x + c * length * 0.18, hub.y + s * length * 0.18};
    const Pt tip{hub.x + c * length, hub.y + s * length};
    Stroke(f, hub, tip, 2.2, pal::bark);
    Angular(f, {{root.x, root.y}, {root.x + nx * width, root.y + ny * width}, {tip.x + nx * width, tip.y + ny * width},
             {tip.x, tip.y}},
         Mix(pal::cream, pal::paper, 0.4), 0.8, 0.2);
    for (int k = 1; k < 6; ++k) {  // the lattice
        // Spreads five bars between the blade's root and tip, from about 0.32 to 0.86 of the
        // length. The two ends are left out because the outline already draws them.
        const double t = 0.18 + 0.82 * k / 6.0;
        const Pt p{hub.x + c * length * t, hub.y + s * length * t};
        Stroke(f, p, {p.x + nx * width, p.y + ny * width}, 0.5, pal::inkSoft);
    }
    Stroke(f, {root.x + nx * width * 0.5, root.y + ny * width * 0.5}, {tip.x + nx * width * 0.5, tip.y + ny * width * 0.5},
           0.5, pal::inkSoft);
}

}  // namespace

Draw Building(int kind) {
    return [kind](Frame& f) {
        const double w = f.w, h = f.h, base = Ground(f), l = kMargin + 1.5, r = w - kMargin - 1.5;
        GroundShadow(f, w / 2, base, w * 0.46, 2.5);
        if (kind == 0) {
            // The mill: a stone tower with four sails, and beside it the
            // wheel house whose water wheel turns in the stream.
            const double tx = w * 0.42;
            Angular(f, {{w * 0.62, h * 0.56}, {r, h * 0.6}, {r, base}, {w * 0.62, base}}, Mix(pal::stone, pal::cream, 0.3),
                 1.0, 0.5);
            Angular(f, {{w * 0.6, h * 0.57}, {w * 0.8, h * 0.5}, {r + 0.5, h * 0.6}}, pal::bark, 1.0, 0.3);
            Angular(f, {{w * 0.64, base - 14}, {r, base - 16}, {r, base - 2}, {w * 0.64, base - 2}}, pal::skyDeep, 0.7, 0.4);
            Angular(f, {{tx - w * 0.2, h * 0.34}, {tx + w * 0.2, h * 0.34}, {tx + w * 0.3, base}, {tx - w * 0.3, base}},
                 Mix(pal::stone, pal::cream, 0.45), 1.2, 0.6);
            for (int row = 0; row < 6; ++row) {
                const double y = h * 0.4 + (base - h * 0.4) * row / 6.0;
                Stroke(f, {tx - w * 0.2 - row * 1.5, y}, {tx + w * 0.2 + row * 1.5, y + 1}, 0.4, pal::inkSoft);
            }
            Angular(f, {{tx - w * 0.07, base - h * 0.12}, {tx + w * 0.07, base - h * 0.12}, {tx + w * 0.07, base},
                     {tx - w * 0.07, base}},
                 pal::bark, 0.9, 0.3);
            Blob(f, tx, h * 0.45, w * 0.05, w * 0.05, pal::sun, 0.8, 0.2);
            Angular(f, {{tx - w * 0.24, h * 0.35}, {tx, h * 0.22}, {tx + w * 0.24, h * 0.35}}, pal::bark, 1.1, 0.3);
            const Pt hub{tx, h * 0.27};
            const double length = std::min({hub.x - l, r - hub.x, hub.y - kMargin - 1}) / 0.9;
            for (int k = 0; k < 4; ++k) {
                Sail(f, hub, -M_PI * 0.75 + k * M_PI / 2 + 0.12, length, length * 0.2);
            }
            Blob(f, hub.x, hub.y, 3, 3, pal::bark, 0.8, 0.1);
            return;
        }
        const double wallTop = kind == 2 ? h * 0.45 : h * 0.42;
        const Rgb wall = Mix(pal::cream, pal::sun, 0.2);
        const Rgb roof = kind == 1 ? pal::rust : pal::berry;
        if (kind == 2) {  // tall chimney behind the roof
            Angular(f, {{w * 0.66, h * 0.1}, {w * 0.78, h * 0.1}, {w * 0.78, h * 0.35}, {w * 0.66, h * 0.35}},
                 Shade(pal::rust, 0.9), 1.0, 0.4);
        } else {
            Angular(f, {{w * 0.7, h * 0.14}, {w * 0.8, h * 0.14}, {w * 0.8, h * 0.3}, {w * 0.7, h * 0.3}},
                 Shade(pal::rust, 0.85), 1.0, 0.4);
        }
        Angular(f, {{w * 0.1, wallTop}, {w * 0.9, wallTop}, {w * 0.9, base}, {w * 0.1, base}}, wall, 1.1, 0.5);
        Angular(f, {{l, wallTop + 2}, {w * 0.5, h * (kind == 2 ? 0.13 : 0.18)}, {r, wallTop + 2}}, roof, 1.2, 0.5);
        for (int i = 1; i < 4; ++i) {  // tiles
            const double y = h * (kind == 2 ? 0.13 : 0.18) + (wallTop - h * (kind == 2 ? 0.13 : 0.18)) * i / 4.0;
            const double half = (r - l) / 2 * i / 4.0;
            Stroke(f, {w * 0.5 - half, y}, {w * 0.5 + half, y}, 0.5, Shade(roof, 0.6));
        }
        HouseFront(f, w * 0.1, w * 0.9, wallTop, base, kind == 2 ? pal::sun : pal::sky);
        if (kind == 1) {
            // Over the farmhouse door, between the windows (the boardwalk in
            // front hides the wall's foot), a notice for who walks on under the owl.
            const double x0 = w * 0.1 + w * 0.8 * 0.32, x1 = w * 0.1 + w * 0.8 * 0.66;
            OwlNotice(f, x0 + 1, wallTop + 6, x1 - x0 - 2, (base - wallTop) * 0.58 - 8);
        }
        if (kind == 2) {  // round window under the roof, flowers by the door
            Blob(f, w * 0.5, h * 0.33, w * 0.06, w * 0.06, pal::sun, 0.9, 0.3);
            for (int i = 0; i < 4; ++i) {
                Blob(f, w * (0.26 + 0.05 * i), base - 3 - (i % 2) * 2, 2.5, 2.5, i % 2 ? pal::berry : pal::sun, 0.5, 0.2);
            }
            // The bakehouse leaning on the cottage's left, its chimney smoking:
            // when the cottage has come far enough to end the road, the smoke
            // that fills the page grows from its top, at (520, 426) on the
            // screen, about (4 .. 9, 184) here.
            const double shedTop = 187, shedLow = 205, chimneyTop = 192;
            Angular(f, {{l, shedLow}, {36, shedTop + 3}, {36, base}, {l, base}}, Shade(wall, 0.95), 1.0, 0.4);
            Angular(f, {{l - 1, shedLow + 1}, {38, shedTop}, {38, shedTop + 4}, {l - 1, shedLow + 5}}, Shade(roof, 0.9), 1.0, 0.3);
            Angular(f, {{13, base - 24}, {29, base - 24}, {29, base}, {13, base}}, pal::bark, 0.9, 0.3);  // its door
            Angular(f, {{l, chimneyTop}, {l + 7, chimneyTop}, {l + 7, shedLow - 1}, {l, shedLow + 2}}, Shade(pal::rust, 0.9),
                    1.0, 0.3);
            for (int i = 0; i < 3; ++i) {  // a curl of smoke
                Blob(f, l + 4 + 2.5 * i, chimneyTop - 5 - 6 * i, 2.5 + i, 2 + 0.8 * i, Mix(pal::smoke, pal::cream, 0.2 * i), 0.5,
                     0.4);
            }
        }
    };
}

Draw WaterWheel() {
    return [](Frame& f) {
        // The 3 pixels taken off the radius leave room for the paddles, which stick out past the
        // rim.
        const double cx = f.w / 2, cy = f.h / 2, r = std::min(f.w, f.h) / 2 - kMargin - 3;
        Blob(f, cx, cy, r, r, pal::earth, 1.1, 0.3);
        // A smaller disc painted over the first leaves a ring a quarter of the radius wide, so the
        // rim needs no path of its own.
        Blob(f, cx, cy, r * 0.75, r * 0.75, Mix(pal::paper, pal::sky, 0.3), 0.8, 0.3);
        const double turn = f.t() * 2 * M_PI / 3;  // eight spokes: a third of a turn per loop
        for (int i = 0; i < 8; ++i) {
            const double a = turn + i * M_PI / 4;
            Stroke(f, {cx, cy}, {cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9}, 1.6, pal::bark);
            Blob(f, cx + std::cos(a) * r * 0.98, cy + std::sin(a) * r * 0.98, 2.6, 2.0, pal::bark, 0.7, 0.1);
        }
        // Covers the middle, where the eight spokes run together.
        Blob(f, cx, cy, 3, 3, pal::bark, 0.8, 0.2);
        for (int i = 0; i < 4; ++i) {  // splashes move with the frame
            // With y pointing down, these angles lie on the lower part of the wheel, where it
            // meets the water.
            const double a = M_PI * (0.15 + 0.2 * i) + f.t() * 1.5;
            Blob(f, cx + std::cos(a) * r * 1.02, cy + std::sin(a) * r * 1.02, 1.6, 1.6, pal::sky, 0.4, 0.1);
        }
    };
}

Draw WashingLine() {
    return [](Frame& f) {
        // Two posts, a sagging line, and the washing pegged on it: a shirt,
        // trousers and a sock, swaying with the frame.
        const double w = f.w, base = Ground(f), l = kMargin + 2, r = w - kMargin - 2, top = kMargin + 3;
        // There are only two poses: frame 0 leans left and any later frame leans right.
        const double sway = f.index == 0 ? -1.5 : 1.5;
        for (const double x : {l, r}) {
            Stroke(f, {x, top}, {x, base}, 1.8, pal::bark);
            Stroke(f, {x - 3, top + 1}, {x + 3, top + 1}, 1.3, pal::bark);
        }
        // Half a sine wave gives the sag: the line hangs at top + 2 by the posts and 9 pixels
        // lower midway. The pegs and the washing take their height from here, so they follow any
        // change to the curve.
        auto lineY = [&](double x) { return top + 2 + 9 * std::sin(M_PI * (x - l) / (r - l)); };
        cairo_t* cr = f.cr;
        cairo_new_path(cr);
        for (double x = l; x <= r; x += 2) {
            // x starts as an exact copy of l, so the comparison holds on the first step only and
            // opens the path there.
            x == l ? cairo_move_to(cr, x, lineY(x)) : cairo_line_to(cr, x, lineY(x));
        }
        paint::SetColour(cr, pal::inkSoft);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        auto peg = [&](double x) { Stroke(f, {x, lineY(x) - 2}, {x, lineY(x) + 2.5}, 1.2, pal::bark); };
        // The shirt.
        {
            // A larger y is lower, so the maximum takes the lower of the two line heights and the
            // shirt hangs level without rising above the line. The clothes have fixed sizes: a
            // sleeve reaches l + 29, so a narrow frame would bring it into the trousers at half
            // the width.
            const double x0 = l + 6, x1 = l + 24, y0 = std::max(lineY(x0), lineY(x1));
            // Only the hem points carry `sway`. The shoulders stay where the pegs hold them, so
            // the cloth swings from the line.
            Poly(f, {{x0, y0}, {x1, y0}, {x1 + 5, y0 + 6}, {x1 + 1, y0 + 9}, {x1 + sway, y0 + 26}, {x0 + sway, y0 + 26},
                     {x0 - 1, y0 + 9}, {x0 - 5, y0 + 6}},
                 pal::berry, 0.8, 0.2);
            Stroke(f, {(x0 + x1) / 2 + sway * 0.5, y0 + 2}, {(x0 + x1) / 2 + sway, y0 + 24}, 0.4, pal::inkSoft);
            peg(x0 + 2);
            peg(x1 - 2);
        }
        // The trousers.
        {
            // The left edge is at half the width, the lowest point of the sag. The trousers hang
            // level from there although the line climbs slightly towards their right side.
            const double x0 = w * 0.5, x1 = w * 0.5 + 16, y0 = lineY(x0);
            Poly(f, {{x0, y0}, {x1, y0}, {x1 + 1 + sway, y0 + 34}, {x0 + 10 + sway, y0 + 34}, {x0 + 8, y0 + 12},
                     {x0 + 6 + sway, y0 + 34}, {x0 - 1 + sway, y0 + 34}},
                 pal::skyDeep, 0.8, 0.2);
            peg(x0 + 2);
            peg(x1 - 2);
        }
        // A sock.
        {
            const double x0 = r - 10, y0 = lineY(x0);
            // The sock uses half the sway, being shorter than the other pieces, and its top edge
            // stays on the line.
            Poly(f, {{x0, y0}, {x0 + 5, y0}, {x0 + 5 + sway * 0.5, y0 + 12}, {x0 + 1 + sway * 0.5, y0 + 15},
                     {x0 - 3 + sway * 0.5, y0 + 13}, {x0 + sway * 0.5, y0 + 11}},
                 pal::sun, 0.7, 0.1);
            peg(x0 + 2.5);
        }
        GroundShadow(f, l, base, 4, 1.5);
        GroundShadow(f, r, base, 4, 1.5);
    };
}

Draw Well() {
    return [](Frame& f) {
        const double w = f.w, h = f.h, base = Ground(f), l = kMargin + 1.5, r = w - kMargin - 1.5;
        // The posts end at 0.6 of the height, exactly where the stone wall begins, and the wall is
        // painted later over their feet.
        Stroke(f, {w * 0.2, h * 0.2}, {w * 0.2, h * 0.6}, 2, pal::bark);
        Stroke(f, {w * 0.8, h * 0.2}, {w * 0.8, h * 0.6}, 2, pal::bark);
        Angular(f, {{l, h * 0.25}, {w * 0.5, kMargin + 2}, {r, h * 0.25}}, pal::rust, 1.0, 0.4);
        Stroke(f, {w * 0.5, h * 0.25}, {w * 0.5, h * 0.5}, 0.6);
        // The bucket ends at 0.58, just above the rim at 0.6, so the wall doesn't hide it.
        Angular(f, {{w * 0.42, h * 0.48}, {w * 0.58, h * 0.48}, {w * 0.56, h * 0.58}, {w * 0.44, h * 0.58}}, pal::bark,
             0.7, 0.3);
        Angular(f, {{w * 0.1, h * 0.6}, {w * 0.9, h * 0.6}, {w * 0.88, base}, {w * 0.12, base}}, pal::stone, 1.1, 0.5);
        for (int i = 0; i < 3; ++i) {
            Stroke(f, {w * 0.13, h * (0.7 + 0.09 * i)}, {w * 0.87, h * (0.7 + 0.09 * i)}, 0.5, pal::inkSoft);
        }
        GroundShadow(f, w / 2, base, w * 0.42, 2);
    };
}

Draw HayBales() {
    return [](Frame& f) {
        // A stack of square bales, each bound with two strings, and a
        // pitchfork stuck in the top one.
        const double w = f.w, base = Ground(f), l = kMargin + 2, r = w - kMargin - 2;
        const Rgb hay{0.88, 0.74, 0.40};
        // The height follows from the width alone. Four rows of bales come to about 1.56 times the
        // usable width, so 60 usable pixels need a stack of about 94, and the frame must be tall
        // enough for that and the fork.
        const double bw = (r - l) / 2, bh = bw * 0.78;
        auto bale = [&](double x, double y) {
            // One pixel less than bw leaves a narrow gap between neighbours in a row.
            paint::WobblyRectPath(f.cr, x, y, bw - 1, bh, 0.5, f.rng, 2.5);
            paint::PaintShape(f.cr, Shade(hay, f.rng.Range(0.92, 1.06)), 1.0, f.rng);
            cairo_t* cr = f.cr;
            cairo_set_line_width(cr, 0.6);
            paint::SetColour(cr, Shade(hay, 0.55), 0.7);
            for (int i = 0; i < 9; ++i) {  // straw ends
                const double sx = x + 2 + f.rng.Uniform() * (bw - 5), sy = y + 2 + f.rng.Uniform() * (bh - 4);
                // The nine straws are gathered as separate pieces of one path and inked by the
                // single stroke after the loop.
                cairo_move_to(cr, sx, sy);
                cairo_line_to(cr, sx + f.rng.Jitter(3), sy + f.rng.Jitter(1.5));
            }
            cairo_stroke(cr);
            for (int k = 1; k <= 2; ++k) {  // the binding strings
                Stroke(f, {x + bw * k / 3.0, y + 0.5}, {x + bw * k / 3.0 + 0.5, y + bh - 0.5}, 0.8, pal::rust);
            }
        };
        // y is the top edge of the current row and goes up by one bale height each time. After the
        // last step it belongs to the single top bale, and the fork is placed from that value.
        double y = base - bh;
        bale(l, y);
        bale(l + bw, y);
        y -= bh;
        // The second row is pulled in by 5% on each side, so its joints and edges don't line up
        // with the rows around it.
        bale(l + bw * 0.05, y);
        bale(l + bw * 0.95, y);
        y -= bh;
        bale(l, y);
        bale(l + bw, y);
        y -= bh;
        bale(l + bw * 0.5, y);
        const double fx = l + bw * 1.1;
        // The handle rises from inside the top bale to near the upper margin, so it grows or
        // shrinks with the space left above the stack.
        Stroke(f, {fx, y + bh * 0.3}, {fx + 6, kMargin + 4}, 1.6, pal::bark);
        for (int k = -1; k <= 1; ++k) {
            Stroke(f, {fx + k * 2.5, y + bh * 0.35}, {fx + k * 2.5 - 0.4, y + bh * 0.75}, 0.9, pal::stone);
        }
        GroundShadow(f, w / 2, base, w * 0.46, 2);
    };
}

Draw BirdhousePost() {
    return [](Frame& f) {
        const double w = f.w, h = f.h, base = Ground(f);
        Stroke(f, {w / 2, h * 0.3}, {w / 2, base}, 3, pal::bark);
        Angular(f, {{w * 0.18, h * 0.14}, {w * 0.82, h * 0.14}, {w * 0.82, h * 0.32}, {w * 0.18, h * 0.32}}, pal::sky, 0.9,
             0.3);
        Angular(f, {{kMargin + 2, h * 0.15}, {w * 0.5, kMargin + 2}, {w - kMargin - 2, h * 0.15}}, pal::rust, 0.9, 0.3);
        // An ink of 0 gives the entrance hole no outline, only a dark wash.
        Blob(f, w / 2, h * 0.23, w * 0.1, w * 0.1, pal::ink, 0.0, 0.2);
        GroundShadow(f, w / 2, base, 6, 1.5);
    };
}

Draw Branch() {
    return [](Frame& f) {
        // Reaches in from beyond the page's left edge.
        const double w = f.w, h = f.h, top = kMargin + 1;
        Poly(f, {{-4, top}, {w * 0.9, top + h * 0.12}, {w - kMargin - 7, top + h * 0.19}, {w * 0.85, top + h * 0.21},
                 {-4, top + h * 0.17}},
             pal::bark, 1.2, 0.6);
        for (int i = 0; i < 9; ++i) {
            const double x = w * (0.05 + 0.1 * i), y = h * (0.2 + 0.5 * f.rng.Uniform());
            Stroke(f, {x, top + h * 0.15}, {x + 2, y}, 0.6, pal::mossDark);
            Blob(f, x + 2, y + 5, 5, 8, Shade(pal::leaf, f.rng.Range(0.75, 1.1)), 0.8, 0.5);
        }
    };
}

namespace {

// The boardwalk seen from the side: a deck of planks on a beam, posts in the
// stream below. Every fill is shaded from top to bottom only and every long
// line is straight, so that one section runs on into the next without a seam;
// from the deck's top down the picture is opaque, so that the next section
// hides what this one draws to its right.
// Whole rows, so that where the fills meet no row is left half covered.
constexpr double kDeckTop = 7, kDeckBottom = 12, kBeamBottom = 18;

Rgb Wood() { return Mix(pal::earth, pal::sun, 0.2); }

// Fills the current path with c, lighter at `top`, darker at `bottom`.
void Shaded(cairo_t* cr, double top, double bottom, Rgb c) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    const Rgb light = Shade(c, 1.1), dark = Shade(c, 0.88);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Level(cairo_t* cr, double x0, double x1, double y, double width, Rgb c, double alpha = 0.9) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    paint::SetColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The stream from `top` to the picture's foot between x0 and x1, its
// ripples repeating with the sections.
void Stream(Frame& f, double x0, double x1, double top) {
    cairo_t* cr = f.cr;
    cairo_rectangle(cr, x0, top, x1 - x0, f.h - top);
    Shaded(cr, top, f.h, Mix(pal::skyDeep, pal::sky, 0.4));
    for (int i = 0; i < 3; ++i) {
        const double y = top + (f.h - top) * (0.25 + 0.25 * i);
        cairo_move_to(cr, x0, y);
        for (double x = x0; x <= x1 + 0.25; x += 0.5) {
            cairo_line_to(cr, x, y + std::sin(x * 4 * M_PI / kBoardPeriod + i * 2.0) * 0.9);
        }
        paint::SetColour(cr, Mix(pal::sky, pal::cream, 0.5), 0.7);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
}

void Post(Frame& f, double x, double top, double bottom) {
    Angular(f, {{x - 2.5, top}, {x + 2.5, top}, {x + 2.2, bottom}, {x - 2.2, bottom}}, pal::bark, 0.7, 0.15);
}

// One section, `period` wide from the picture's left edge; the loose one
// has no stream of its own.
void Section(Frame& f, double period, bool stream) {
    cairo_t* cr = f.cr;
    const double x1 = std::ceil(period);  // the last, half-covered column too
    cairo_save(cr);
    cairo_rectangle(cr, 0, kDeckTop, x1, f.h - kDeckTop);
    cairo_clip(cr);
    if (stream) {
        Stream(f, 0, x1, kBeamBottom - 0.5);
    }
    for (const double x : {period * 0.2, period * 0.72}) {
        Post(f, x, kBeamBottom - 1, f.h * 0.92);
    }
    const Rgb wood = Wood();
    cairo_rectangle(cr, 0, kDeckTop, x1, kDeckBottom - kDeckTop);
    Shaded(cr, kDeckTop, kDeckBottom, Shade(wood, 1.12));
    cairo_rectangle(cr, 0, kDeckBottom, x1, kBeamBottom - kDeckBottom);
    Shaded(cr, kDeckBottom, kBeamBottom, Shade(wood, 0.85));
    for (int k = 0; k < 4; ++k) {  // the planks' joints, seen a little from above
        const double x = period * (k + 0.5) / 4;
        Stroke(f, {x - 0.8, kDeckTop + 0.5}, {x + 0.8, kDeckBottom}, 0.6, pal::inkSoft);
        Blob(f, x, (kDeckBottom + kBeamBottom) / 2, 0.8, 0.8, pal::ink, 0.0, 0.05);  // a nail in the beam
    }
    Level(cr, 0, x1, kDeckTop + 0.45, 0.9, pal::ink);
    Level(cr, 0, x1, kDeckBottom, 0.8, pal::ink);
    Level(cr, 0, x1, kBeamBottom, 0.8, pal::ink);
    cairo_restore(cr);
}

// Deck and beam broken off: from x0, where they run on into the whole
// boards, to x1, where they end in splinters.
void BrokenEnd(Frame& f, double x0, double x1) {
    cairo_t* cr = f.cr;
    const Rgb wood = Wood();
    // Splinter tips along the break, from the deck's top to the beam's foot.
    const double tips[] = {0, 2.5, 0.8, 3.2, 1.2, 2.8, 0.4};
    std::vector<Pt> edge;
    for (int i = 0; i < 7; ++i) {
        edge.push_back({x1 - tips[i], kDeckTop + (kBeamBottom - kDeckTop) * i / 6.0});
    }
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, kDeckTop);
    for (const Pt& p : edge) {
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_line_to(cr, x0, kBeamBottom);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, x0 - 1, kDeckTop, x1 - x0 + 2, kDeckBottom - kDeckTop);
    Shaded(cr, kDeckTop, kDeckBottom, Shade(wood, 1.12));
    cairo_rectangle(cr, x0 - 1, kDeckBottom, x1 - x0 + 2, kBeamBottom - kDeckBottom);
    Shaded(cr, kDeckBottom, kBeamBottom, Shade(wood, 0.85));
    Level(cr, x0 - 1, x1 + 1, kDeckTop + 0.45, 0.9, pal::ink);
    Level(cr, x0 - 1, x1 + 1, kDeckBottom, 0.8, pal::ink);
    Level(cr, x0 - 1, x1 + 1, kBeamBottom, 0.8, pal::ink);
    cairo_restore(cr);
    // The break itself, inked; the pale wood inside the splinters.
    cairo_new_path(cr);
    for (std::size_t i = 0; i < edge.size(); ++i) {
        i == 0 ? cairo_move_to(cr, edge[i].x, edge[i].y + 0.3) : cairo_line_to(cr, edge[i].x, edge[i].y);
    }
    paint::SetColour(cr, pal::ink, 0.85);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    for (int i = 1; i < 6; i += 2) {
        Stroke(f, {edge[i].x - 0.6, edge[i].y}, {edge[i].x - 2.5, edge[i].y + 0.3}, 0.5,
               Mix(wood, pal::cream, 0.6));
    }
}

}  // namespace

Draw Boardwalk(double groundTop) {
    return [groundTop](Frame& f) {
        Section(f, kBoardPeriod, true);
        cairo_t* cr = f.cr;
        // To the right of the section, what shows where the next section is
        // missing, the gap: the stream runs on, the near boards end broken,
        // one of them hanging down into the water. The section's last column
        // is half its own: the gap starts after it.
        const double g0 = std::ceil(kBoardPeriod), g1 = 2 * kBoardPeriod;
        cairo_save(cr);
        cairo_rectangle(cr, g0, kDeckTop, g1 - g0, f.h - kDeckTop);
        cairo_clip(cr);
        Stream(f, g0, g1, kDeckTop);
        cairo_rectangle(cr, g0, kDeckTop, g1 - g0, 2.5);  // the far bank's shadow on the water
        paint::SetColour(cr, Shade(pal::skyDeep, 0.6), 0.6);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, g0 + 3, kDeckBottom);
        cairo_rotate(cr, 1.0);
        cairo_rectangle(cr, 0, -2, 16, 4);
        paint::PaintShape(cr, Wood(), 0.7, f.rng);
        cairo_restore(cr);
        BrokenEnd(f, g0 - 1, g0 + 1.5);
        cairo_restore(cr);
        // Further right, under the next section but one where the gap is,
        // the stream's far bank: only after the last section, where no
        // section covers it, does it show, and there the stream ends at the
        // road, whose bands it takes up so that they run on into the ground
        // strips drawn under it.
        const double grass = groundTop + kGroundStripH * 0.18;
        cairo_save(cr);
        // Above the road's grass nothing: the stream's far edge comes down to it.
        cairo_move_to(cr, g1, kDeckTop);
        cairo_curve_to(cr, g1 + 4, kDeckTop, g1 + 6, grass, g1 + 10, grass);
        cairo_line_to(cr, f.w, grass);
        cairo_line_to(cr, f.w, f.h);
        cairo_line_to(cr, g1, f.h);
        cairo_close_path(cr);
        cairo_clip(cr);
        Stream(f, g1, f.w, kDeckTop);
        const std::vector<Pt> bank{{g1 + 1, f.h + 1}, {g1 + 4, f.h * 0.75}, {g1 + 7, f.h * 0.5}, {g1 + 10, grass + 3},
                                   {g1 + 13, grass}, {f.w + 1, grass}, {f.w + 1, f.h + 1}};
        cairo_new_path(cr);
        cairo_move_to(cr, bank[0].x, bank[0].y);
        for (const Pt& p : bank) {
            cairo_line_to(cr, p.x, p.y);
        }
        cairo_close_path(cr);
        cairo_path_t* outline = cairo_copy_path(cr);
        cairo_save(cr);
        cairo_clip(cr);
        RoadBands(cr, g1, f.w + 1, groundTop, kGroundStripH);
        cairo_restore(cr);
        cairo_append_path(cr, outline);
        paint::Ink(cr, 0.7, f.rng, pal::inkSoft);
        cairo_path_destroy(outline);
        for (int i = 0; i < 5; ++i) {  // reeds at the water's edge
            const double x = g1 + 3 + i * 1.8, foot = f.h * (0.85 - 0.09 * i);
            Stroke(f, {x, foot}, {x + f.rng.Jitter(1), foot - f.rng.Range(8, 13)}, 0.7, pal::mossDark);
        }
        cairo_restore(cr);
    };
}

Draw BoardwalkSection() {
    return [](Frame& f) { Section(f, f.w, false); };
}

namespace {

// Where each tile goes. The places are the tiles' top-left corners on the
// board (collision object 6's picture, 150 x 150): the sun on top, the wave
// and the flower below it, the leaf and the moon at the bottom. `seat` is
// where the piece's picture lies on the board when its hot spot sits on the
// middle of its target: (target middle - hot spot middle) / 2, the board's
// targets and the pieces' hot spots being the rules' rectangles in screen
// pixels; `hot` is the hot spot's far corner in the picture.
struct TilePlace {
    Pt place, seat, hot;
};
constexpr TilePlace kPlaces[5] = {
    {{66, 8}, {(180 - 56.5) / 2, (46 - 42.5) / 2}, {59 / 2.0, 45 / 2.0}},        // sun: the board's own box
    {{40, 52}, {(131 - 64.5) / 2, (165 - 79.5) / 2}, {67 / 2.0, 82 / 2.0}},      // wave: extra box 1
    {{92, 52}, {(224 - 63.5) / 2, (147 - 83.5) / 2}, {66 / 2.0, 86 / 2.0}},      // flower: extra box 2
    {{40, 100}, {(111 - 111.5) / 2, (284 - 92.5) / 2}, {114 / 2.0, 95 / 2.0}},    // leaf: extra box 3
    {{92, 100}, {(278 - 113.5) / 2, (264 - 97.5) / 2}, {116 / 2.0, 100 / 2.0}},  // moon: extra box 4
};

// The finished painting (background 14) stands 8 screen pixels left of and
// 16 above the board.
constexpr Pt kPaintingShift{4, 8};

// Each tile's colours: its card, its motif, and the colour its place is
// marked with in the wall and on the board.
struct TileColours {
    Rgb card, motif, mark;
};
const TileColours kTileColours[5] = {
    {Mix(pal::sky, pal::cream, 0.45), pal::sun, Mix(pal::sun, pal::rust, 0.4)},
    {Mix(pal::sun, pal::cream, 0.55), pal::skyDeep, pal::skyDeep},
    {Mix(pal::leaf, pal::cream, 0.6), pal::berry, pal::berry},
    {Mix(pal::earth, pal::cream, 0.7), pal::moss, pal::mossDark},
    {Mix(pal::skyDeep, pal::ink, 0.45), pal::cream, Mix(pal::skyDeep, pal::ink, 0.3)},
};

void RoundedSquare(cairo_t* cr, double x, double y, double s, double r) { paint::RoundedRectPath(cr, x, y, s, s, r); }

// The motif of a painted tile, kTileSize square, its top-left corner at (x, y).
void TileMotif(Frame& f, int piece, double x, double y) {
    cairo_t* cr = f.cr;
    const double s = kTileSize, cx = x + s / 2, cy = y + s / 2;
    const TileColours& c = kTileColours[piece];
    switch (piece) {
        case 0: {  // the sun: a disc with pointed rays
            for (int i = 0; i < 10; ++i) {
                const double a = i * M_PI / 5, b = 0.2;
                Poly(f, {{cx + std::cos(a - b) * 8.5, cy + std::sin(a - b) * 8.5}, {cx + std::cos(a) * 13, cy + std::sin(a) * 13},
                         {cx + std::cos(a + b) * 8.5, cy + std::sin(a + b) * 8.5}},
                     Mix(c.motif, pal::rust, 0.35), 0.6, 0.1);
            }
            Blob(f, cx, cy, 8, 8, c.motif, 0.8, 0.2);
            Blob(f, cx - 2.5, cy - 2.5, 2.5, 2, Mix(c.motif, pal::cream, 0.6), 0.0, 0.1);
            break;
        }
        case 1: {  // a wave curling over, foam on its crest, over rolling water
            const double b = y + s - 4;
            cairo_new_path(cr);
            cairo_move_to(cr, x + 3, b);
            cairo_curve_to(cr, x + 4, y + 18, x + 10, y + 8, x + 19, y + 7);
            cairo_curve_to(cr, x + 26, y + 6, x + 30, y + 12, x + 27, y + 16);
            cairo_curve_to(cr, x + 25, y + 19, x + 20, y + 18, x + 21, y + 14.5);
            cairo_curve_to(cr, x + 17, y + 16, x + 16, y + 22, x + 21, y + 25);
            cairo_curve_to(cr, x + 24, y + 26.5, x + 27, y + 26, x + s - 3, y + 25);
            cairo_line_to(cr, x + s - 3, b);
            cairo_close_path(cr);
            paint::PaintShape(cr, c.motif, 0.9, f.rng);
            // The crest's foam and the lighter water inside the curl.
            Poly(f, {{x + 11, y + 10.5}, {x + 19, y + 8.5}, {x + 25, y + 10}}, pal::cream, 1.4, 0.1, false);
            Blob(f, x + 23.5, y + 14, 1.6, 1.4, pal::cream, 0.0, 0.05);
            Blob(f, x + 27.5, y + 19.5, 1.2, 1.1, pal::cream, 0.0, 0.05);
            Poly(f, {{x + 6, b - 3}, {x + 11, b - 5}, {x + 16, b - 3}}, Mix(c.motif, pal::cream, 0.5), 0.9, 0.1, false);
            break;
        }
        case 2: {  // a flower: five round petals on a stem with two leaves
            Stroke(f, {cx, cy + 3}, {cx + 0.5, y + s - 4}, 1.6, pal::mossDark);
            Blob(f, cx - 5, y + s - 8, 4, 1.8, pal::leaf, 0.6, 0.1);
            Blob(f, cx + 5, y + s - 10, 4, 1.8, pal::leaf, 0.6, 0.1);
            const double fy = cy - 3;
            for (int i = 0; i < 5; ++i) {
                const double a = -M_PI / 2 + i * 2 * M_PI / 5;
                Blob(f, cx + std::cos(a) * 5.5, fy + std::sin(a) * 5.5, 4.2, 4.2, c.motif, 0.7, 0.1);
            }
            Blob(f, cx, fy, 3, 3, pal::sun, 0.6, 0.1);
            break;
        }
        case 3: {  // a leaf with its midrib, veins and stalk
            cairo_new_path(cr);
            cairo_move_to(cr, x + 7, y + s - 8);
            cairo_curve_to(cr, x + 5, y + 14, x + 14, y + 5, x + s - 5, y + 5);
            cairo_curve_to(cr, x + s - 5, y + 17, x + 19, y + s - 6, x + 7, y + s - 8);
            cairo_close_path(cr);
            paint::PaintShape(cr, c.motif, 0.9, f.rng);
            const Pt from{x + 7, y + s - 8}, to{x + s - 6.5, y + 6.5};
            Stroke(f, {x + 4, y + s - 4}, from, 1.3, pal::mossDark);  // the stalk
            Stroke(f, from, to, 0.8, pal::mossDark);
            for (int i = 1; i <= 3; ++i) {
                const double t = i / 4.0;
                const Pt m{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
                Stroke(f, m, {m.x - 1.5, m.y - 5}, 0.6, pal::mossDark);
                Stroke(f, m, {m.x + 5, m.y + 1.5}, 0.6, pal::mossDark);
            }
            break;
        }
        default: {  // a crescent moon and stars in the night
            // The full moon, with a disc up and to the right of it cut away.
            const Pt moon{cx - 2, cy + 1}, cut{cx + 3.5, cy - 2.5};
            cairo_push_group(cr);
            cairo_new_path(cr);
            cairo_arc(cr, moon.x, moon.y, 10, 0, 2 * M_PI);
            paint::PaintShape(cr, c.motif, 0.8, f.rng);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_arc(cr, cut.x, cut.y, 8.5, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            cairo_save(cr);
            cairo_arc(cr, moon.x, moon.y, 10, 0, 2 * M_PI);
            cairo_clip(cr);
            cairo_arc(cr, cut.x, cut.y, 8.5, 0, 2 * M_PI);
            paint::Ink(cr, 0.8, f.rng);
            cairo_restore(cr);
            cairo_pop_group_to_source(cr);
            cairo_paint(cr);
            for (const Pt& p : {Pt{x + 26, y + 8}, Pt{x + 23.5, y + 16.5}, Pt{x + 27, y + 25}}) {
                Poly(f, {{p.x, p.y - 2.5}, {p.x + 0.7, p.y - 0.7}, {p.x + 2.5, p.y}, {p.x + 0.7, p.y + 0.7}, {p.x, p.y + 2.5},
                         {p.x - 0.7, p.y + 0.7}, {p.x - 2.5, p.y}, {p.x - 0.7, p.y - 0.7}},
                     pal::sun, 0.4, 0.05);
            }
            break;
        }
    }
}

// One painted tile: its card and its motif.
void TileArt(Frame& f, int piece, double x, double y) {
    RoundedSquare(f.cr, x, y, kTileSize, 3);
    paint::PaintShape(f.cr, kTileColours[piece].card, 0.9, f.rng);
    TileMotif(f, piece, x, y);
}

// The dashed frame round a tile's place, in the colour of its tile: on the
// picture board round the place that waits for it, and in the garden wall
// round the tile itself, so that the tile reads as the board's.
void DashedPlace(cairo_t* cr, int piece, double x, double y, double side, double radius, double width) {
    RoundedSquare(cr, x, y, side, radius);
    cairo_set_line_width(cr, width);
    const double dash[2] = {2.5 * width, 1.7 * width};
    cairo_set_dash(cr, dash, 2, 0);
    paint::SetColour(cr, kTileColours[piece].mark, 0.9);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The picture board: a paper sheet on a thin wooden frame round the five
// places, each waiting for its tile (its motif sketched faintly in it) or
// holding it; `shift` moves it from where the board's picture has it.
void Board(Frame& f, Pt shift, bool complete) {
    const double x0 = 17 + shift.x, y0 = 3 + shift.y, x1 = 144 + shift.x, y1 = 139 + shift.y;
    paint::WobblyRectPath(f.cr, x0, y0, x1 - x0, y1 - y0, 0.5, f.rng, 3);
    paint::PaintShape(f.cr, pal::bark, 1.1, f.rng);
    paint::WobblyRectPath(f.cr, x0 + 3, y0 + 3, x1 - x0 - 6, y1 - y0 - 6, 0.5, f.rng, 2);
    paint::PaintShape(f.cr, pal::cream, 0.8, f.rng);
    for (int k = 0; k < 5; ++k) {
        const Pt at{kPlaces[k].place.x + shift.x, kPlaces[k].place.y + shift.y};
        if (complete) {
            TileArt(f, k, at.x, at.y);
            continue;
        }
        RoundedSquare(f.cr, at.x, at.y, kTileSize, 3);
        paint::SetColour(f.cr, Mix(kTileColours[k].card, pal::cream, 0.5));
        cairo_fill(f.cr);
        cairo_push_group(f.cr);
        TileMotif(f, k, at.x, at.y);
        cairo_pop_group_to_source(f.cr);
        cairo_paint_with_alpha(f.cr, 0.3);
        DashedPlace(f.cr, k, at.x, at.y, kTileSize, 3, 1.2);
    }
}

}  // namespace

void PaintingAt(Frame& f, double x, double y, double scale) {
    cairo_save(f.cr);
    cairo_translate(f.cr, x, y);
    cairo_scale(f.cr, scale, scale);
    Board(f, {-17, -3}, true);
    cairo_restore(f.cr);
}

TilePicture Tile(int piece) {
    const TilePlace& p = kPlaces[piece];
    const double x = p.place.x - p.seat.x, y = p.place.y - p.seat.y;
    // Room for the tile, its paper rim and its margin, and for the hot spot
    // the rules test.
    const int w = static_cast<int>(std::ceil(std::max(x + kTileSize + kMargin + 1, p.hot.x)));
    const int h = static_cast<int>(std::ceil(std::max(y + kTileSize + kMargin + 1, p.hot.y)));
    return {w, h, x, y};
}

Draw Piece(int piece) {
    return [piece](Frame& f) {
        const TilePicture t = Tile(piece);
        TileArt(f, piece, t.x, t.y);
    };
}

Draw TileWall(int piece, double tileX, double tileY) {
    return [=](Frame& f) {
        const double w = f.w, h = f.h;
        const TilePicture t = Tile(piece);
        const double holeX = tileX + t.x, holeY = tileY + t.y, side = kTileSize;
        // An old garden wall with a painted tile set into it; the hole where
        // the tile (the bag object, drawn before the wall) lies is left clear,
        // wide enough to show the paper rim round the tile.
        cairo_t* cr = f.cr;
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_rectangle(cr, holeX - 1, holeY - 1, side + 2, side + 2);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        // The wall's top stays above the tile, however high it is set.
        const double l = kMargin + 1, r = w - kMargin - 1, base = Ground(f);
        const double top = std::max(kMargin + 1.5, std::min(h * 0.08, holeY - 6));
        Angular(f, {{l, top + h * 0.1}, {w * 0.3, top}, {w * 0.7, top + h * 0.02}, {r, top + h * 0.12}, {r, base}, {l, base}},
                Mix(pal::stone, pal::paper, 0.35), 1.1, 0.8);
        const double course = std::min(h * 0.13, 18.0);
        for (int row = 0; row < 8; ++row) {
            const double y = top + h * 0.14 + course * row;
            if (y + course > base) {
                break;
            }
            Stroke(f, {l + 2, y}, {r - 2, y + f.rng.Jitter(1.5)}, 0.5, pal::inkSoft);
            for (int c = 0; c < 5; ++c) {
                const double x = w * (0.1 + 0.2 * c) + (row % 2) * w * 0.1;
                if (x < r - 2) {
                    Stroke(f, {x, y}, {x, y + course}, 0.5, pal::inkSoft);
                }
            }
        }
        for (int i = 0; i < 5; ++i) {
            Blob(f, f.rng.Range(l + 5, r - 5), top + h * f.rng.Range(0.03, 0.12), 4, 3, pal::moss, 0.6, 0.6);
        }
        cairo_restore(cr);
        // Round the hole, the dashed frame of the tile's place on the board.
        DashedPlace(cr, piece, holeX - 2, holeY - 2, side + 4, 4, 2.0);
        // Each frame of the wall (object 6 has four) shows a little more moss
        // creeping into the empty hole.
        for (int k = 0; k < f.index; ++k) {
            Blob(f, holeX + side * (0.2 + 0.2 * k), holeY + side - 2, 3 + k, 2.5 + k * 0.5, pal::moss, 0.6, 0.5);
        }
    };
}

Draw Easel() {
    return [](Frame& f) {
        // It stands 38.5 image pixels left of the board it carries and 23
        // below its top, so the middle of the board's frame is at x 119.
        const double h = f.h, cx = 119, top = kMargin + 2, base = Ground(f) - 1;
        Stroke(f, {cx - 22, top + 3}, {cx - 72, base}, 3, pal::bark);
        Stroke(f, {cx + 22, top + 3}, {cx + 72, base}, 3, pal::bark);
        Stroke(f, {cx, top}, {cx, base - 4}, 2.5, Shade(pal::bark, 0.8));
        Stroke(f, {cx - 62, h * 0.8}, {cx + 62, h * 0.8}, 2.5, pal::bark);
    };
}

Draw Painting(bool complete) {
    return [complete](Frame& f) {
        const Pt shift = complete ? kPaintingShift : Pt{0, 0};
        Board(f, shift, complete);
        if (complete) {  // the finished picture glows: sparkles move with the frame
            const double x0 = 17 + shift.x, y0 = 3 + shift.y, x1 = 144 + shift.x, y1 = 139 + shift.y;
            const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
            for (int i = 0; i < 6; ++i) {
                const double a = f.t() * 2 * M_PI + i * M_PI / 3;
                const double x = cx + std::cos(a) * (x1 - x0) * 0.47, y = cy + std::sin(a) * (y1 - y0) * 0.47;
                Poly(f, {{x, y - 5}, {x + 1.5, y - 1.5}, {x + 5, y}, {x + 1.5, y + 1.5}, {x, y + 5}, {x - 1.5, y + 1.5},
                         {x - 5, y}, {x - 1.5, y - 1.5}},
                     pal::sun, 0.5, 0.1);
            }
        }
    };
}

Draw Debris() {
    return [](Frame& f) {
        const Rgb straw{0.88, 0.74, 0.40};
        // The heap lies at a fixed share of the frame's height and doesn't use Ground, and its
        // shadow goes down first so the straws lie on it.
        GroundShadow(f, f.w / 2, f.h * 0.8, f.w * 0.45, f.h * 0.15);
        for (int i = 0; i < 14; ++i) {
            const double x = f.w * f.rng.Range(0.1, 0.9), y = f.h * f.rng.Range(0.45, 0.9);
            // Every third stick is bark, five of the fourteen, and the others are straw.
            Stroke(f, {x, y}, {x + f.rng.Jitter(10), y + f.rng.Jitter(4)}, 1.2, i % 3 ? straw : pal::bark);
        }
        for (int i = 0; i < 4; ++i) {
            Blob(f, f.w * f.rng.Range(0.2, 0.8), f.h * f.rng.Range(0.6, 0.85), 3, 2, pal::leaf, 0.6, 0.5);
        }
    };
}

Draw Sparkles() {
    return [](Frame& f) {
        // Rising sparkles: they climb and grow with the frame, each star's
        // points (twice its r from its middle) inside the frame.
        const double k = f.index;
        for (int i = 0; i < 7; ++i) {
            const double r = 1.6 + 0.6 * (i % 2) + k * 0.35, reach = 2 * r + kMargin;
            const double x = std::clamp(f.w * (0.14 + 0.12 * i) + std::sin(k + i) * 3, reach, f.w - reach);
            const double y = std::clamp(f.h * (0.86 - 0.16 * k) - (i % 3) * 6, reach, f.h - reach);
            Poly(f, {{x, y - r * 2}, {x + r * 0.5, y - r * 0.5}, {x + r * 2, y}, {x + r * 0.5, y + r * 0.5},
                     {x, y + r * 2}, {x - r * 0.5, y + r * 0.5}, {x - r * 2, y}, {x - r * 0.5, y - r * 0.5}},
                 i % 2 ? pal::sun : pal::cream, 0.5, 0.1);
        }
    };
}

Draw Bloom() {
    return [](Frame& f) {
        // A flower that grows from the stump: stem height and petals by frame.
        const double k = (f.index + 1.0) / f.count, base = Ground(f);
        // The petals need 7k + 5k + 1, which stays under 13k + 1 at each stage of growth. Larger
        // petals need this value raised, or the open flower would cross the top margin.
        const double head = 13 * k + 1;  // the petals' reach from the flower's centre
        // k grows in equal steps up to 1 in the last frame, and the stem grows with it. At 1 the
        // height comes to kMargin + 1 + head, so the open flower just fits below the margin.
        const double top = base - (base - kMargin - 1 - head) * k;
        Stroke(f, {f.w / 2, base}, {f.w / 2 + 2, top}, 1.6, pal::mossDark);
        Blob(f, f.w / 2 + 6, (base + top) / 2, 6 * k + 2, 3, pal::leaf, 0.6, 0.3);
        for (int p = 0; p < 6; ++p) {
            const double a = p * M_PI / 3;
            // Offset and radius both scale with k, while the added 1 keeps the bud visible in the
            // earliest frame.
            Blob(f, f.w / 2 + 2 + std::cos(a) * 7 * k, top + std::sin(a) * 7 * k, 5 * k + 1, 5 * k + 1, pal::berry, 0.6,
                 0.2);
        }
        Blob(f, f.w / 2 + 2, top, 3 * k + 1, 3 * k + 1, pal::sun, 0.6, 0.2);
    };
}

Draw Springboard() {
    return [](Frame& f) {
        // A springy hazel branch that bends and flicks back.
        const double bend = std::sin(f.t() * M_PI) * f.h * 0.3 + f.index * 2;
        const double l = kMargin + 2.5, r = f.w - kMargin - 2;
        Stroke(f, {l, f.h * 0.8}, {f.w * 0.5, f.h * 0.6 + bend * 0.5}, 3, pal::bark);
        Stroke(f, {f.w * 0.5, f.h * 0.6 + bend * 0.5}, {r, f.h * 0.35 + bend}, 2, pal::bark);
        for (int i = 0; i < 4; ++i) {
            const double x = f.w * (0.3 + 0.17 * i);
            Blob(f, x, f.h * (0.55 - 0.05 * i) + bend * (0.3 + 0.2 * i) - 4, 4, 2.5, pal::leaf, 0.6, 0.3);
        }
    };
}

}  // namespace level
