// Sheets and the small painting helpers every level motif is built from.
#include <algorithm>
#include <cmath>

#include "level/art.h"

namespace level {

using paint::Pt;
using paint::Rgb;

// Works out the sheet's pixel size for frames laid side by side or in two rows. A grid of up to
// three frames is one row, just like a strip. Five 40x50 frames in a grid give max(3, 2) = 3
// columns, so 120x100; eight give max(3, 5) = 5 columns, so 200x100.
void SheetSize(int fw, int fh, int frames, Layout layout, int* width, int* height) {
    if (layout == Layout::kStrip || frames <= 3) {
        *width = fw * (layout == Layout::kStrip ? frames : std::min(frames, 3));
        *height = fh * (layout == Layout::kGrid && frames > 3 ? 2 : 1);
        return;
    }
    // Second row: frame j >= 3 at column j - 3, so more than six frames run on to the right.
    *width = fw * std::max(3, frames - 3);
    *height = fh * 2;
}

// Paints the frames one after another on a single canvas and saves it once at the end. The draw
// callback works in its own frame's coordinates, from 0,0 to fw,fh, and needn't know where in the
// sheet it lands.
void WriteSheet(const gen::Options& options, const std::string& gamePath, int fw, int fh, int frames,
                Layout layout, const Draw& draw) {
    int width = 0, height = 0;
    SheetSize(fw, fh, frames, layout, &width, &height);
    paint::Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    for (int j = 0; j < frames; ++j) {
        int col = j, row = 0;
        // This placement must agree with SheetSize, or frames would land off the canvas. Frame 3
        // goes to column 0 of the second row and frame 6 to column 3, which is why seven frames
        // need four columns.
        if (layout == Layout::kGrid && j >= 3) {
            col = j - 3;
            row = 1;
        }
        // The seed comes from the path and the frame number, so one frame taking more random
        // numbers doesn't change how the next one looks.
        paint::Rng rng = paint::Rng::For(gamePath, static_cast<std::uint64_t>(j) * 7919u + 1u);
        cairo_save(cr);
        cairo_translate(cr, col * fw, row * fh);
        cairo_rectangle(cr, 0, 0, fw, fh);
        // Motifs may draw past their edges, as the hills and the boardwalk do. The clip keeps that
        // paint off the neighbouring frames, and cairo_restore below lifts it and undoes the
        // translation before the next frame.
        cairo_clip(cr);
        Frame f{cr, static_cast<double>(fw), static_cast<double>(fh), j, frames, rng};
        draw(f);
        cairo_restore(cr);
    }
    paint::SavePng(canvas, options, gamePath);
}

// An ink width above 0 sends the path to PaintShape. With 0 or less it is only washed, which
// callers use for holes and nail heads.
void Blob(Frame& f, double cx, double cy, double rx, double ry, Rgb c, double ink, double wobble) {
    paint::BlobPath(f.cr, cx, cy, rx, ry, wobble, f.rng);
    if (ink > 0) {
        paint::PaintShape(f.cr, c, ink, f.rng);
    } else {
        paint::Wash(f.cr, c, f.rng);
        // Drops the washed path, which would otherwise become part of whatever shape is drawn
        // next.
        cairo_new_path(f.cr);
    }
}

// A closed shape follows the same ink rule as Blob. An open one is never filled: it becomes a line
// of width `ink` in colour c.
void Poly(Frame& f, const std::vector<Pt>& pts, Rgb c, double ink, double wobble, bool closed) {
    paint::WobblyPath(f.cr, pts, wobble, f.rng, closed);
    if (!closed) {
        paint::Ink(f.cr, ink, f.rng, c);
        return;
    }
    if (ink > 0) {
        paint::PaintShape(f.cr, c, ink, f.rng);
    } else {
        paint::Wash(f.cr, c, f.rng);
        cairo_new_path(f.cr);
    }
}

// Builds a closed outline that passes exactly through the given corners, with only the sides
// between them bent. The list must not be empty, as pts[0] is read straight away.
void Angular(Frame& f, const std::vector<Pt>& pts, Rgb c, double ink, double wobble) {
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        // The modulo joins the last corner back to the first, so callers don't repeat the starting
        // point.
        const Pt a = pts[i], b = pts[(i + 1) % pts.size()];
        // Each side bends a little, the same way along its length.
        const double len = std::hypot(b.x - a.x, b.y - a.y), bend = f.rng.Jitter(wobble);
        // (nx, ny) is the side's normal scaled to the bend. A side from (0,0) to (30,0) with bend
        // 0.3 gets control points (10,0.3) and (20,0.3). Two equal corners have length 0, and the
        // test avoids dividing by it.
        const double nx = len > 0 ? -(b.y - a.y) / len * bend : 0, ny = len > 0 ? (b.x - a.x) / len * bend : 0;
        cairo_curve_to(cr, a.x + (b.x - a.x) / 3 + nx, a.y + (b.y - a.y) / 3 + ny, a.x + 2 * (b.x - a.x) / 3 + nx,
                       a.y + 2 * (b.y - a.y) / 3 + ny, b.x, b.y);
    }
    cairo_close_path(cr);
    if (ink > 0) {
        paint::PaintShape(cr, c, ink, f.rng);
    } else {
        paint::Wash(cr, c, f.rng);
        cairo_new_path(cr);
    }
}

void Stroke(Frame& f, Pt a, Pt b, double width, Rgb c) { paint::InkLine(f.cr, a, b, width, f.rng, c); }

void Clump(Frame& f, const std::vector<Puff>& puffs, Rgb c, double ink, double shade, Rgb inkColour, bool washed) {
    cairo_t* cr = f.cr;
    // Every puff a closed sub-path of one path (all wound the same way, so
    // the fill is their union).
    std::vector<cairo_path_t*> parts;
    for (const Puff& p : puffs) {
        paint::BlobPath(cr, p.cx, p.cy, p.rx, p.ry, std::min(p.rx, p.ry) * 0.08, f.rng, 18);
        // The blobs are copied out one at a time and joined below. Cairo allocates each copy, so
        // each has to be destroyed once it has been appended.
        parts.push_back(cairo_copy_path(cr));
    }
    cairo_new_path(cr);
    for (cairo_path_t* part : parts) {
        cairo_append_path(cr, part);
        cairo_path_destroy(part);
    }
    double x1, y1, x2, y2;
    // The bounds are taken over the joined path, so the shading below runs across the whole mass
    // and not puff by puff.
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    // The outline: a stroke twice the ink's width, whose inner half the fill
    // covers, so only the edge of the whole mass is inked.
    cairo_save(cr);
    paint::SetColour(cr, inkColour, 0.85);
    cairo_set_line_width(cr, 2 * ink);
    // The path has to survive the stroke, because the fill, the wash and the clip that follow
    // reuse it.
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    paint::SetColour(cr, washed ? paint::Shade(c, 0.95) : c);
    cairo_fill_preserve(cr);
    if (washed) {
        // The clip below still needs the path, so Wash must leave it in place. The wash goes over
        // the flat fill; without `washed` that flat colour is the final one.
        paint::Wash(cr, c, f.rng, 0.7);
    }
    // Shade toward the bottom, away from the light.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The dark tint is fully clear down to 35% of the height and then grows to 0.55 at the bottom.
    // For a mass from y 0 to 100, the tint at y 67.5 is half of that, 0.275.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y2);
    const Rgb dark = paint::Shade(c, shade);
    cairo_pattern_add_color_stop_rgba(g, 0.35, dark.r, dark.g, dark.b, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1.0, dark.r, dark.g, dark.b, 0.55);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // cairo_restore doesn't touch the current path, so it has to be cleared by hand.
    cairo_new_path(cr);
}

// Draws a unit circle with a fading gradient and lets the scale stretch both into an ellipse, so
// the shadow thins out evenly to nothing at its rim. Neither radius may be 0, as cairo can't
// invert such a scale.
void GroundShadow(Frame& f, double cx, double cy, double rx, double ry) {
    cairo_save(f.cr);
    cairo_translate(f.cr, cx, cy);
    cairo_scale(f.cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.15, 0.1, 0.28);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.15, 0.1, 0.0);
    cairo_set_source(f.cr, g);
    cairo_arc(f.cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(f.cr);
    cairo_pattern_destroy(g);
    cairo_restore(f.cr);
}

// Traces a teardrop from the middle of its foot, up the left side to the tip and down the right.
// `lean` moves the tip and the curve just below it, so the foot stays put while the flame
// flickers.
void Flame(Frame& f, double x, double base, double width, double height, Rgb c) {
    cairo_t* cr = f.cr;
    const double lean = f.rng.Jitter(width * 0.4), hw = width / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x, base);
    cairo_curve_to(cr, x - hw * 1.2, base, x - hw * 1.1, base - height * 0.45, x - hw * 0.3, base - height * 0.7);
    cairo_curve_to(cr, x - hw * 0.1, base - height * 0.82, x + lean * 0.6, base - height * 0.9, x + lean, base - height);
    cairo_curve_to(cr, x + hw * 0.5, base - height * 0.75, x + hw * 1.2, base - height * 0.45, x + hw * 1.1,
                   base - height * 0.2);
    cairo_curve_to(cr, x + hw, base, x + hw * 0.3, base, x, base);
    cairo_close_path(cr);
    paint::Wash(cr, c, f.rng, 0.95);
    paint::Ink(cr, 0.6, f.rng, paint::Shade(paint::pal::rust, 0.7));
    // The hot heart of the flame.
    Glow(f, x, base - height * 0.25, std::min(hw, height * 0.3), paint::Mix(c, {1, 1, 0.8}, 0.6), 0.8);
}

// Three flames share one foot and are painted from the largest to the smallest, as a larger one
// would hide those before it. Each takes its own lean, so the tips sway separately. A 20x40 fire
// has an inner flame of 8x18.
void Fire(Frame& f, double x, double base, double width, double height) {
    Flame(f, x, base, width, height, paint::pal::rust);
    Flame(f, x, base, width * 0.7, height * 0.72, paint::Mix(paint::pal::rust, paint::pal::sun, 0.5));
    Flame(f, x, base, width * 0.4, height * 0.45, paint::Mix(paint::pal::sun, paint::pal::cream, 0.3));
}

// Fades from `alpha` in the middle to nothing at radius r. There is no save and restore here, so
// the gradient stays the context's source and the next drawing must set its own colour.
void Glow(Frame& f, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.0);
    cairo_set_source(f.cr, g);
    cairo_arc(f.cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(f.cr);
    cairo_pattern_destroy(g);
}

// --- the walker ----------------------------------------------------------------

namespace {
// The same hero as on the title: a moss-green smock and a darker pointed hood.
constexpr Rgb kTunic = paint::pal::moss;
constexpr Rgb kCap = paint::pal::mossDark;
constexpr Rgb kSkin{0.99, 0.87, 0.62};
constexpr Rgb kBoots{0.36, 0.25, 0.18};
constexpr Rgb kTrousers = paint::pal::bark;
}  // namespace

// Any integer works, as the double modulo wraps negative values too: -1 becomes 4 and gives 0.2,
// and 7 becomes 2 and gives 1.6.
double WalkBob(int j) {
    static const double bob[5] = {0.0, 1.0, 1.6, 1.0, 0.2};
    return bob[((j % 5) + 5) % 5];
}

// Draws the head about its centre, looking right, after moving, tilting and scaling the context.
// `face` picks an expression from 1 to 5, and any other value gives the calm smile.
void WalkerHead(Frame& f, double cx, double cy, double s, int face, double tilt) {
    cairo_t* cr = f.cr;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, s, s);
    // Face, then the pointed moss cap. A cross face flushes, a scared one pales.
    const Rgb skin = face == 5 ? paint::Mix(kSkin, paint::pal::berry, 0.18)
                               : face == 3 ? paint::Mix(kSkin, paint::pal::sky, 0.3) : kSkin;
    Blob(f, 0, 0, 8.5, 8, skin, 0.9, 0.5);
    Blob(f, 7.8, 1.8, 2.6, 2.2, paint::Shade(skin, 0.93), 0.7, 0.3);  // nose
    // The cap sits high enough to leave the eyes and brows clear.
    Poly(f, {{-10.5, -4.5}, {-6.5, -11.5}, {2, -16}, {9, -14.5}, {8, -10.5}, {9.5, -6}}, kCap, 0.9, 0.3);
    Blob(f, 9.5, -14.5, 2.0, 2.0, paint::pal::sun, 0.6, 0.2);  // bobble
    cairo_translate(cr, -0.8, 0.6);  // the features sit under the brim, clear of the chin
    paint::SetColour(cr, paint::pal::ink);
    // Dots and lines use whatever colour is current. The sad face relies on this and switches to
    // blue just before its last dot, the tear.
    auto dot = [&](double x, double y, double r) {
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    };
    auto line = [&](double x0, double y0, double x1, double y1, double width) {
        cairo_set_line_width(cr, width);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_stroke(cr);
    };
    auto whites = [&](double r) {  // big open eyes
        for (const double ex : {2.2, 6.6}) {
            cairo_arc(cr, ex, -1, r, 0, 2 * M_PI);
            paint::SetColour(cr, paint::pal::cream);
            cairo_fill_preserve(cr);
            // Sets the colour back to ink for the outline, and so also for the pupils and brows
            // drawn after the whites.
            paint::SetColour(cr, paint::pal::ink);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        }
    };
    switch (face) {
        case 1:  // surprised: wide eyes, raised brows, a small round mouth
            whites(1.9);
            dot(2.8, -1, 0.9);
            dot(7.2, -1, 0.9);
            line(0.5, -4.6, 3.6, -5.4, 0.8);
            line(5.4, -5.4, 8.4, -4.8, 0.8);
            dot(5.2, 5.0, 1.4);
            break;
        case 2:  // sad: brows up in the middle, mouth turned down, a tear
            dot(2.5, 0, 1.0);
            dot(6.5, 0, 1.0);
            line(0.8, -2.6, 3.8, -3.8, 0.8);
            line(8.2, -2.6, 5.4, -3.8, 0.8);
            cairo_set_line_width(cr, 0.9);
            // Cairo's y axis points down, so angles between pi and 2 pi run over the top of the
            // circle and the mouth arches. The calm smile uses angles between 0 and pi and curves
            // the other way.
            cairo_arc(cr, 5, 7.6, 2.6, M_PI * 1.15, M_PI * 1.85);
            cairo_stroke(cr);
            paint::SetColour(cr, paint::pal::skyDeep);
            dot(2.6, 2.8, 1.0);
            break;
        case 3:  // scared: white eyes with tiny pupils, brows high, wobbly mouth
            whites(2.0);
            dot(2.8, -0.6, 0.6);
            dot(7.2, -0.6, 0.6);
            line(0.3, -5.2, 3.4, -4.6, 0.8);
            line(5.6, -4.6, 8.6, -5.2, 0.8);
            cairo_set_line_width(cr, 0.8);
            cairo_move_to(cr, 1.8, 5.2);
            cairo_curve_to(cr, 3.2, 3.8, 4.2, 6.4, 5.4, 5.0);
            cairo_curve_to(cr, 6.6, 3.8, 7.4, 6.4, 8.6, 5.0);
            cairo_stroke(cr);
            break;
        case 4:  // sleepy: heavy lids, a little flat mouth
            cairo_set_line_width(cr, 0.9);
            cairo_arc(cr, 2.5, -0.8, 1.6, 0.15, M_PI - 0.15);
            cairo_stroke(cr);
            cairo_arc(cr, 6.5, -0.8, 1.6, 0.15, M_PI - 0.15);
            cairo_stroke(cr);
            line(0.8, -1.3, 4.2, -1.1, 0.7);
            line(4.8, -1.1, 8.2, -1.3, 0.7);
            line(3.8, 5.2, 6.4, 5.0, 0.8);
            break;
        case 5:  // cross: brows in a V, a frown
            dot(2.5, 0, 1.1);
            dot(6.5, 0, 1.1);
            line(0.6, -3.8, 4.0, -2.0, 1.0);
            line(8.4, -3.8, 5.0, -2.0, 1.0);
            cairo_set_line_width(cr, 0.9);
            cairo_arc(cr, 5, 7.0, 2.4, M_PI * 1.2, M_PI * 1.8);
            cairo_stroke(cr);
            break;
        default:  // calm smile
            dot(2.5, -0.5, 1.2);
            dot(6.5, -0.5, 1.2);
            cairo_set_line_width(cr, 0.9);
            cairo_arc(cr, 5, 3.5, 2.4, 0.35, M_PI - 0.35);
            cairo_stroke(cr);
            break;
    }
    cairo_restore(cr);
}

// Places the figure with its ground point at (p.x, p.y), so body parts have negative y. The parts
// are painted from far to near, and that order alone gives the depth.
void Walker(Frame& f, const Pose& p) {
    cairo_t* cr = f.cr;
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_scale(cr, p.s, p.s);
    GroundShadow(f, 0, -1, 16, 3);
    // Legs swing from the hip; the far leg first.
    const double hipY = -25 - p.bob;
    for (int side = 0; side < 2; ++side) {
        // Adding pi for the second leg flips the sine, so the legs swing in opposite directions.
        // With p.legs at pi / 2 the angles are 0.55 and -0.55, which puts the feet about 12.5
        // units either side of the hip.
        const double a = std::sin(p.legs + side * M_PI) * 0.55;
        const double fx = std::sin(a) * 24, fy = hipY + std::cos(a) * 24;
        const Rgb c = side == 0 ? paint::Shade(kTrousers, 0.8) : kTrousers;
        Poly(f, {{-3.5, hipY}, {3.5, hipY}, {fx + 3, fy - 2}, {fx - 3, fy - 2}}, c, 0.8, 0.3);
        Blob(f, fx + 3, fy - 1, 6, 3.2, kBoots, 0.8, 0.3);
    }
    cairo_save(cr);
    // From here the origin is the hip and the lean turns the whole upper body about it. The legs
    // are already drawn, so they stay upright.
    cairo_translate(cr, 0, hipY);
    cairo_rotate(cr, p.lean);
    // Far arm, tunic, near arm.
    auto arm = [&](double swing, Rgb c) {
        const double ax = std::sin(swing) * 15, ay = -22 + std::cos(swing) * 15;
        // The wider dark stroke under the narrower one leaves an edge of 0.7 on each side of the
        // sleeve.
        Stroke(f, {0, -22}, {ax, ay}, 4.2, paint::Shade(c, 0.7));
        Stroke(f, {0, -22}, {ax, ay}, 2.8, c);
        Blob(f, ax, ay, 2.6, 2.6, kSkin, 0.6, 0.2);
    };
    arm(-p.arms + 0.3, paint::Shade(kTunic, 0.8));
    // The smock's neck lies under the chin, so it stops short of it.
    Poly(f, {{-9, 2}, {-7, -17}, {-3, -26.5}, {3, -26.5}, {7, -17}, {10, 2}}, kTunic, 1.0, 0.4);
    Stroke(f, {-8.5, -4}, {9.5, -4}, 1.6, paint::pal::bark);  // belt
    arm(p.arms, kTunic);
    if (p.head) {
        WalkerHead(f, 2, -38, 1.0, p.face);
    }
    cairo_restore(cr);
    cairo_restore(cr);
}

// The snail's ground line lies at y 40 in its own units. `stretch` moves only the head end: at 1
// the foremost point goes from x 84 to 96 while the tail stays at -62.
void Snail(Frame& f, double x, double y, double s, double stretch, bool eyesOut) {
    cairo_t* cr = f.cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    GroundShadow(f, 0, 40, 70 + stretch * 8, 6);
    const Rgb body{0.80, 0.74, 0.55};
    // Foot and head reaching forward.
    Poly(f, {{-62, 40}, {-40, 20}, {40, 22}, {62 + stretch * 10, 14}, {76 + stretch * 12, -4},
             {84 + stretch * 12, 8}, {78 + stretch * 10, 30}, {50, 41}},
         body, 1.1, 1.0);
    const double ex = 80 + stretch * 12;
    const double eyeLen = eyesOut ? 22 : 8;
    for (int k = 0; k < 2; ++k) {
        const double bx = ex - 6 + k * 6, tx = bx + 3 + k * 4, ty = -4 - eyeLen - k * 2;
        Stroke(f, {bx, -2}, {tx, ty}, 2.2, paint::Shade(body, 0.7));
        Blob(f, tx, ty, 2.8, 2.8, body, 0.7, 0.2);
        paint::SetColour(cr, paint::pal::ink);
        cairo_arc(cr, tx + 0.8, ty, 1.1, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // The spiral shell.
    const Rgb shell{0.72, 0.46, 0.30};
    Blob(f, -5, -10, 50, 46, shell, 1.3, 1.5);
    cairo_set_line_width(cr, 1.6);
    paint::SetColour(cr, paint::Shade(shell, 0.55), 0.9);
    cairo_move_to(cr, -5, -10);
    for (double a = 0; a < 5 * M_PI; a += 0.2) {
        // The radius grows steadily over two and a half turns and ends near 44, inside the shell's
        // 50. The factor 0.92 flattens the spiral to match the shell's 46 to 50 shape.
        const double r = 2 + a * 2.7;
        cairo_line_to(cr, -5 + std::cos(a) * r, -10 + std::sin(a) * r * 0.92);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace level
