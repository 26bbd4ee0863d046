// Sheets and the small painting helpers every level motif is built from.
#include <algorithm>
#include <cmath>

#include "level/art.h"

namespace level {

using paint::Pt;
using paint::Rgb;

// Strips, and grids of up to three frames, take a single row. A longer grid has two rows: the
// first holds three frames and the second all the rest, so the width follows whichever row is
// longer. Eight frames of 10 x 20 give 10 * max(3, 5) = 50 by 40.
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

void WriteSheet(const gen::Options& options, const std::string& gamePath, int fw, int fh, int frames,
                Layout layout, const Draw& draw) {
    int width = 0, height = 0;
    SheetSize(fw, fh, frames, layout, &width, &height);
    paint::Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    for (int j = 0; j < frames; ++j) {
        int col = j, row = 0;
        // This placing has to agree with SheetSize: frame 7 of a grid lands in column 4 of row 1,
        // the last of the five columns reserved for eight frames.
        if (layout == Layout::kGrid && j >= 3) {
            col = j - 3;
            row = 1;
        }
        // The seed comes from the path and the frame number alone (1 for frame 0, 7920 for frame
        // 1), so however many random numbers one frame uses, the others keep their look.
        paint::Rng rng = paint::Rng::For(gamePath, static_cast<std::uint64_t>(j) * 7919u + 1u);
        cairo_save(cr);
        cairo_translate(cr, col * fw, row * fh);
        // The clip keeps strokes that overshoot out of the neighbouring cells. The restore after
        // the drawing must undo it together with the translation, as clips only ever shrink and
        // translations add up.
        cairo_rectangle(cr, 0, 0, fw, fh);
        cairo_clip(cr);
        Frame f{cr, static_cast<double>(fw), static_cast<double>(fh), j, frames, rng};
        draw(f);
        cairo_restore(cr);
    }
    paint::SavePng(canvas, options, gamePath);
}

void Blob(Frame& f, double cx, double cy, double rx, double ry, Rgb c, double ink, double wobble) {
    paint::BlobPath(f.cr, cx, cy, rx, ry, wobble, f.rng);
    if (ink > 0) {
        paint::PaintShape(f.cr, c, ink, f.rng);
    } else {
        paint::Wash(f.cr, c, f.rng);
        // Wash leaves the path in place (Flame inks the same path after it), so it is dropped
        // here, or the next shape would take this outline in.
        cairo_new_path(f.cr);
    }
}

void Poly(Frame& f, const std::vector<Pt>& pts, Rgb c, double ink, double wobble, bool closed) {
    paint::WobblyPath(f.cr, pts, wobble, f.rng, closed);
    // An open line has no fill: c becomes the colour of the ink and `ink` its width. For closed
    // shapes c is the fill, and an `ink` of zero or less means a wash without an outline.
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

// Unlike Poly, the corners stay exactly where they are given and only the sides bend. At least one
// point is required, since the first is read straight away.
void Angular(Frame& f, const std::vector<Pt>& pts, Rgb c, double ink, double wobble) {
    cairo_t* cr = f.cr;
    cairo_new_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Pt a = pts[i], b = pts[(i + 1) % pts.size()];
        // Each side bends a little, the same way along its length.
        const double len = std::hypot(b.x - a.x, b.y - a.y), bend = f.rng.Jitter(wobble);
        // The offset is the side's unit normal times the bend. From (0, 0) to (30, 0) with a bend
        // of 2 the control points are (10, 2) and (20, 2), so the middle bulges by 1.5. Two equal
        // points in a row get no offset, which avoids dividing by zero.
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

// Paints overlapping puffs as one mass, in a fixed order: outline, fill, optional wash, shade. The
// ink reaches its full width beyond the puffs' edge, so callers need to leave room for it.
void Clump(Frame& f, const std::vector<Puff>& puffs, Rgb c, double ink, double shade, Rgb inkColour, bool washed) {
    cairo_t* cr = f.cr;
    // Every puff a closed sub-path of one path (all wound the same way, so
    // the fill is their union).
    std::vector<cairo_path_t*> parts;
    for (const Puff& p : puffs) {
        paint::BlobPath(cr, p.cx, p.cy, p.rx, p.ry, std::min(p.rx, p.ry) * 0.08, f.rng, 18);
        parts.push_back(cairo_copy_path(cr));
    }
    cairo_new_path(cr);
    for (cairo_path_t* part : parts) {
        cairo_append_path(cr, part);
        // Each copied path belongs to this function; appending copies its contents, so it can be
        // freed at once.
        cairo_path_destroy(part);
    }
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    // The outline: a stroke twice the ink's width, whose inner half the fill
    // covers, so only the edge of the whole mass is inked.
    cairo_save(cr);
    paint::SetColour(cr, inkColour, 0.85);
    cairo_set_line_width(cr, 2 * ink);
    // The path has to survive the stroke, as the fill, the extra wash and the clip below all use
    // it again.
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    paint::SetColour(cr, washed ? paint::Shade(c, 0.95) : c);
    cairo_fill_preserve(cr);
    if (washed) {
        paint::Wash(cr, c, f.rng, 0.7);
    }
    // Shade toward the bottom, away from the light.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The gradient spans the height of the whole mass, not of each puff. With y1 = 10 and y2 = 110
    // nothing darkens above y = 45, and the shade reaches its full 0.55 at the bottom.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y2);
    const Rgb dark = paint::Shade(c, shade);
    cairo_pattern_add_color_stop_rgba(g, 0.35, dark.r, dark.g, dark.b, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1.0, dark.r, dark.g, dark.b, 0.55);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Restoring the context brings back the clip but not the path, so the preserved outline must
    // be cleared by hand.
    cairo_new_path(cr);
}

// Draws a unit circle under a scaled context, so the gradient is squashed into the same ellipse as
// the shape. Both radii must be non-zero, or cairo refuses the matrix. It takes nothing from
// f.rng, so a shadow never alters the wobble of later shapes.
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

void Flame(Frame& f, double x, double base, double width, double height, Rgb c) {
    cairo_t* cr = f.cr;
    // Only the tip and the control point before it move with the lean; the foot stays centred on
    // x. With y growing downward, the tip is at base - height.
    const double lean = f.rng.Jitter(width * 0.4), hw = width / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x, base);
    cairo_curve_to(cr, x - hw * 1.2, base, x - hw * 1.1, base - height * 0.45, x - hw * 0.3, base - height * 0.7);
    cairo_curve_to(cr, x - hw * 0.1, base - height * 0.82, x + lean * 0.6, base - height * 0.9, x + lean, base - height);
    cairo_curve_to(cr, x + hw * 0.5, base - height * 0.75, x + hw * 1.2, base - height * 0.45, x + hw * 1.1,
                   base - height * 0.2);
    cairo_curve_to(cr, x + hw, base, x + hw * 0.3, base, x, base);
    cairo_close_path(cr);
    paint::Wash(cr, c, f.rng);
    paint::Ink(cr, 0.6, f.rng, paint::Shade(paint::pal::rust, 0.7));
    // The hot heart of the flame.
    Glow(f, x, base - height * 0.25, std::min(hw, height * 0.3), paint::Mix(c, {1, 1, 0.8}, 0.6), 0.8);
}

// Painted from the largest to the smallest, so the paler flames lie on top. All three share one
// foot but draw their own lean, so the tips part.
void Fire(Frame& f, double x, double base, double width, double height) {
    Flame(f, x, base, width, height, paint::pal::rust);
    Flame(f, x, base, width * 0.7, height * 0.72, paint::Mix(paint::pal::rust, paint::pal::sun, 0.5));
    Flame(f, x, base, width * 0.4, height * 0.45, paint::Mix(paint::pal::sun, paint::pal::cream, 0.3));
}

// There is no save here: the gradient stays set as the source, so whatever is drawn next must set
// its own colour. An unfinished path would be joined to the arc.
void Glow(Frame& f, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.0);
    cairo_set_source(f.cr, g);
    cairo_arc(f.cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(f.cr);
    cairo_pattern_destroy(g);
}

// Wraps a drawing in a paper edge and a shadow. The rim adds 1 unit all round and the shadow
// reaches 2 right and 2.6 down, so the drawing must keep that far from its frame's edge or
// WriteSheet's clip cuts them off.
Draw PaperCut(Draw draw) {
    return [draw](Frame& f) {
        cairo_t* cr = f.cr;
        // Drawing into a group gives the art a transparent background, so its alpha can serve as
        // the stencil for the shadow and the rim.
        cairo_push_group(cr);
        draw(f);
        cairo_pattern_t* art = cairo_pop_group(cr);
        // The shadow: the outline cast down and to the right, faint and soft.
        for (const Pt d : {Pt{0.8, 1.2}, Pt{1.4, 2.0}, Pt{2.0, 2.6}}) {
            cairo_save(cr);
            cairo_translate(cr, d.x, d.y);
            cairo_set_source_rgba(cr, 0.15, 0.1, 0.05, 0.1);
            cairo_mask(cr, art);
            cairo_restore(cr);
        }
        // The paper rim: the outline stamped round a small circle.
        for (int k = 0; k < 8; ++k) {
            cairo_save(cr);
            cairo_translate(cr, std::cos(k * M_PI / 4), std::sin(k * M_PI / 4));
            paint::SetColour(cr, paint::pal::cream);
            cairo_mask(cr, art);
            cairo_restore(cr);
        }
        // The art goes on last, as the stamps beneath it cover its whole silhouette and not just
        // the edge.
        cairo_set_source(cr, art);
        cairo_paint(cr);
        cairo_pattern_destroy(art);
    };
}

// --- the walker ----------------------------------------------------------------

paint::HeroPose HeroOf(const Pose& p) {
    paint::HeroPose hero;
    hero.legFront = std::sin(p.legs) * 0.55;
    hero.legBack = -hero.legFront;
    hero.armFront = p.arms;
    // The arms swing against each other about 0.15: a front arm at 0.6 puts the back one at -0.3.
    hero.armBack = 0.3 - p.arms;
    hero.lean = p.lean;
    hero.bob = p.bob;
    hero.face = p.face;
    hero.head = p.head;
    return hero;
}

void Walker(Frame& f, const Pose& p) { paint::DrawHero(f.cr, p.x, p.y, kWalkerSize * p.s, HeroOf(p), f.rng); }

Pose WalkPose(int j) {
    // The body bobs up over the stride; the feet stand just above the
    // frame's foot, and so far left that the head, drawn 17 pixels right
    // and 27.5 up in its own frame, stays inside that frame.
    static const double bob[5] = {0.0, 1.0, 1.6, 1.0, 0.2};
    // Five poses make one full stride, 72 degrees apart, so pose 5 equals pose 0. The bob's index
    // is wrapped twice to stay valid for a negative j: -1 gives 4.
    const double phase = j * 2 * M_PI / 5;
    return {31, 53.5, 1.0, 0.05, phase, std::sin(phase) * 0.6, false, paint::Face::kCalm, bob[((j % 5) + 5) % 5]};
}

// All sizes below are in the snail's own units, with the ground at y = 40; s scales them, line
// widths included. `stretch` moves only the head end, the eyes and the shadow's width, while the
// shell stays put.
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
        // The second stalk stands further forward and a little higher. With no stretch and the
        // eyes out, the tips are at (77, -26) and (87, -28).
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
    // Two and a half turns, growing to a radius of about 44, which keeps the line inside the 50 x
    // 46 shell; the 0.92 flattens it to the shell's proportions.
    for (double a = 0; a < 5 * M_PI; a += 0.2) {
        const double r = 2 + a * 2.7;
        cairo_line_to(cr, -5 + std::cos(a) * r, -10 + std::sin(a) * r * 0.92);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace level
