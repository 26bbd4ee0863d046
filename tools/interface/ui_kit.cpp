/*
 * Paints torn paper cards, lettering and small ink drawings with cairo, on a context that the
 * caller supplies; only the word button makes its own canvas and saves it. A shape is laid as the
 * current path, then shadowed, filled and inked from that same path, so the order of those calls
 * matters. The caller's random generator is passed through every drawing and advances as it goes,
 * so an added or moved random draw also alters what is painted after it. Larger pieces build on
 * smaller ones: titled notes and buttons start from the card, and the hand holds the quill.
 */
#include "interface/ui_kit.h"

#include <cmath>

namespace ui {

using namespace paint;

TextStyle Lettering(double size, Rgb colour, bool bold) {
    TextStyle s;
    s.size = size;
    s.colour = colour;
    s.bold = bold;
    s.italic = true;
    s.serif = true;
    // Jitter follows the requested size, 1.0 at size 22. Callers that shrink the size afterwards
    // with FitSize keep the jitter of the larger size.
    s.jitter = size / 22.0;
    return s;
}

void NoteCard(cairo_t* cr, double x, double y, double w, double h, Rng& rng, Rgb tone, double tear, bool shadow) {
    TornRectPath(cr, x, y, w, h, tear, rng);
    if (shadow) {
        SoftShadow(cr, 2.5, 3.0, 0.22);
    }
    cairo_save(cr);
    cairo_clip_preserve(cr);
    PaperFill(cr, x, y, w, h, tone, rng);
    cairo_restore(cr);
    // cairo_restore lifts the clip but does not bring back a path, so the outline inked here is
    // whatever path is current after PaperFill.
    Ink(cr, 0.8, rng, pal::inkSoft);
}

void WordButton(const gen::Options& options, const std::string& gamePath, const std::string& word, Rgb accent) {
    Canvas c(200, 50);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For(gamePath);
    NoteCard(cr, 3, 4, 192, 42, rng, Mix(pal::paper, accent, 0.12), 3.0);
    // A wash stripe under the word, like a highlighter of watercolour.
    BlobPath(cr, 112, 27, 62, 11, 3, rng);
    Wash(cr, accent, rng, 0.30);
    // Wash leaves its path in place, as DrawStone relies on, so the stripe's outline is dropped
    // before the leaf is drawn.
    cairo_new_path(cr);
    // The mark: a small inked dot-and-leaf at the left end.
    DrawLeaf(cr, 24, 25, 20, -0.6, accent, rng);
    TextStyle st = Lettering(24, pal::ink, true);
    // A width of 130 centred on 112 spans 47 to 177, clear of the leaf, which ends near 34, and of
    // the card's right edge at 195.
    st.size = FitSize(cr, word, st, 130);
    HandText(cr, word, 112, 33, st, rng, Align::kCentre);
    SavePng(c, options, gamePath);
}

void DrawQuill(cairo_t* cr, double cx, double cy, double size, double angle, Rng& rng) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const double s = size / 2;
    // Vane: a long leaf-like feather with barbs.
    WobblyPath(cr, {{0, -s}, {s * 0.22, -s * 0.5}, {s * 0.18, s * 0.3}, {0, s * 0.55}, {-s * 0.16, s * 0.2},
                    {-s * 0.2, -s * 0.5}},
               s * 0.02, rng);
    PaintShape(cr, pal::cream, std::max(0.8, size / 60), rng);
    cairo_set_line_width(cr, std::max(0.5, size / 120));
    SetColour(cr, pal::inkSoft, 0.6);
    for (int i = 0; i < 9; ++i) {
        const double t = -s * 0.85 + i * s * 0.15;
        cairo_move_to(cr, 0, t);
        cairo_line_to(cr, s * 0.18, t - s * 0.12);
        cairo_move_to(cr, 0, t);
        cairo_line_to(cr, -s * 0.16, t - s * 0.12);
    }
    // One stroke for all the barbs keeps the 0.6 opacity even where pairs meet at the shaft;
    // separate strokes would darken there.
    cairo_stroke(cr);
    // Shaft and nib.
    InkLine(cr, {0, -s * 0.95}, {0, s * 1.0}, std::max(1.0, size / 45), rng);
    cairo_move_to(cr, -s * 0.04, s * 0.9);
    cairo_line_to(cr, 0, s * 1.1);
    cairo_line_to(cr, s * 0.04, s * 0.9);
    SetColour(cr, pal::ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawMossTuft(cairo_t* cr, double cx, double cy, double size, Rng& rng) {
    for (int i = 0; i < 7; ++i) {
        const double bx = cx + rng.Jitter(size * 0.5), by = cy + rng.Jitter(size * 0.15);
        BlobPath(cr, bx, by, size * rng.Range(0.18, 0.3), size * rng.Range(0.12, 0.2), size * 0.04, rng);
        PaintShape(cr, Mix(pal::moss, pal::leaf, rng.Uniform()), std::max(0.6, size / 50), rng);
    }
    // A few stalks with capsules, as moss has.
    for (int i = 0; i < 4; ++i) {
        const double bx = cx + rng.Jitter(size * 0.4);
        // The height is drawn once and shared, so the capsule sits exactly on its stalk's end. At
        // size 40 it is 14 to 24 above cy.
        const double top = cy - size * rng.Range(0.35, 0.6);
        InkLine(cr, {bx, cy - size * 0.1}, {bx + rng.Jitter(size * 0.1), top}, std::max(0.6, size / 70), rng,
                pal::mossDark);
        BlobPath(cr, bx, top, size * 0.05, size * 0.07, 0.3, rng, 10);
        PaintShape(cr, pal::rust, 0.6, rng);
    }
}

void DrawStone(cairo_t* cr, double cx, double cy, double rx, double ry, Rng& rng) {
    BlobPath(cr, cx, cy, rx, ry, std::min(rx, ry) * 0.12, rng, 14);
    SoftShadow(cr, rx * 0.08, ry * 0.1, 0.2);
    Wash(cr, pal::stone, rng);
    Hatch(cr, rng, std::max(3.0, rx / 6), 0.18);
    Ink(cr, std::max(1.0, rx / 22), rng);
    // Speckles and a highlight.
    for (int i = 0; i < 8; ++i) {
        BlobPath(cr, cx + rng.Jitter(rx * 0.6), cy + rng.Jitter(ry * 0.6), rx * 0.04, ry * 0.04, 0.2, rng, 8);
        SetColour(cr, pal::ink, 0.3);
        cairo_fill(cr);
    }
    BlobPath(cr, cx - rx * 0.35, cy - ry * 0.4, rx * 0.22, ry * 0.12, 0.5, rng, 10);
    SetColour(cr, pal::cream, 0.5);
    cairo_fill(cr);
}

void DrawLeaf(cairo_t* cr, double cx, double cy, double size, double angle, Rgb colour, Rng& rng) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const double s = size / 2;
    WobblyPath(cr, {{-s, 0}, {-s * 0.3, -s * 0.45}, {s * 0.5, -s * 0.35}, {s, 0}, {s * 0.4, s * 0.4},
                    {-s * 0.4, s * 0.38}},
               s * 0.03, rng);
    PaintShape(cr, colour, std::max(0.7, size / 30), rng);
    // The vein starts beyond the leaf's base at -s, which leaves a short stalk: at size 20 it runs
    // from -11 to 8.
    InkLine(cr, {-s * 1.1, s * 0.05}, {s * 0.8, 0}, std::max(0.5, size / 50), rng, pal::inkSoft);
    cairo_restore(cr);
}

double DrawKeyCap(cairo_t* cr, double x, double y, const std::string& label, double height, Rng& rng) {
    TextStyle st = Lettering(height * 0.55, pal::ink, true);
    st.italic = false;
    st.serif = false;
    st.jitter = 0.3;
    // Never narrower than tall, so short labels get a square cap. At height 20, a label 8 wide
    // gives 20 and one 30 wide gives 40.
    const double w = std::max(height, TextWidth(cr, label, st) + height * 0.5);
    WobblyRectPath(cr, x, y, w, height, 0.8, rng, height * 0.22);
    SoftShadow(cr, 1.5, 2, 0.25);
    Wash(cr, pal::cream, rng);
    Ink(cr, 1.1, rng);
    HandText(cr, label, x + w / 2, y + height * 0.7, st, rng, Align::kCentre);
    return w;
}

}  // namespace ui

namespace ui {

void SmokeCloud(cairo_t* cr, double cx, double cy, double rx, double ry, int count, double density, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        // The square root spreads puffs evenly over the area; a plain uniform distance would crowd
        // them at the centre.
        const double a = rng.Range(0, 2 * kPi), d = std::sqrt(rng.Uniform());
        const double px = cx + std::cos(a) * rx * d, py = cy + std::sin(a) * ry * d;
        // Puffs shrink outwards, the factor falling from 1.3 at the centre to 0.8 at the rim. With
        // radii 100 and 50, a central puff is 11.7 to 22.1 across its radius.
        const double r = rng.Range(0.18, 0.34) * std::min(rx, ry) * (1.3 - 0.5 * d);
        cairo_pattern_t* g = cairo_pattern_create_radial(px - r * 0.3, py - r * 0.3, r * 0.1, px, py, r);
        const Rgb c = Mix(pal::smoke, pal::cream, rng.Range(0.0, 0.45));
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.95 * density);
        cairo_pattern_add_color_stop_rgba(g, 0.7, c.r * 0.9, c.g * 0.9, c.b * 0.9, 0.8 * density);
        // Zero opacity at the full radius hides the edge of the filled circle.
        cairo_pattern_add_color_stop_rgba(g, 1, c.r * 0.8, c.g * 0.8, c.b * 0.8, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, px, py, r, 0, 2 * kPi);
        cairo_fill(cr);
        // The context holds its own reference to the source, so this releases only the one made
        // above.
        cairo_pattern_destroy(g);
        if (d > 0.6 && rng.Uniform() < 0.5) {
            // A curl of ink on the rim of the puff.
            cairo_new_path(cr);
            cairo_arc(cr, px, py, r * 0.75, a - 0.9, a + 0.6);
            cairo_set_line_width(cr, std::max(0.8, r / 18));
            SetColour(cr, pal::inkSoft, 0.55 * density);
            cairo_stroke(cr);
        }
    }
}

void TitledNote(cairo_t* cr, double x, double y, double w, double h, const std::string& title,
                const std::string& hint, Rng& rng, Rgb tone) {
    NoteCard(cr, x, y, w, h, rng, tone, 4.0);
    TextStyle big = Lettering(30, pal::ink, true);
    big.size = FitSize(cr, title, big, w - 40);
    HandText(cr, title, x + w / 2, y + h * 0.45, big, rng, Align::kCentre);
    TextStyle small = Lettering(17, pal::inkSoft);
    small.size = FitSize(cr, hint, small, w - 40);
    // The hint hangs from the fitted title size: with h 100 and a title of 30, the baselines lie
    // 45 and 83 below y.
    HandText(cr, hint, x + w / 2, y + h * 0.45 + big.size + 8, small, rng, Align::kCentre);
}

}  // namespace ui

namespace ui {

void DrawHand(cairo_t* cr, double x, double y, double size, double angle, Rng& rng, bool withQuill, double sleeve) {
    // From here on, 100 units equal `size`, so cairo scales line widths along with the
    // coordinates.
    const double u = size / 100.0;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, u, u);
    // The sleeve and hand come in from +x; the nib is at the origin.
    WobblyPath(cr, {{60, -22}, {sleeve - 10, -30}, {sleeve, 14}, {62, 16}}, 1.5, rng);
    PaintShape(cr, pal::plum, 2.4, rng);
    // Painted after the sleeve and reaching to 66, the hand covers the cuff, which begins at 60.
    WobblyPath(cr, {{18, -14}, {40, -26}, {64, -20}, {66, 14}, {40, 16}, {22, 6}}, 1.2, rng);
    PaintShape(cr, Mix(pal::sun, pal::cream, 0.55), 2.2, rng);
    // Fingers gripping.
    for (int k = 0; k < 3; ++k) {
        BlobPath(cr, 22 + k * 6, -2 + k * 6, 9, 4.5, 0.4, rng, 10);
        PaintShape(cr, Mix(pal::sun, pal::cream, 0.5), 1.6, rng);
    }
    if (withQuill) {
        // The quill's tip lies 1.1 * 45 = 49.5 below its centre; turned by 0.97 that is about
        // (-41, 28), which this centre cancels. Changing size, angle or centre alone moves the nib
        // off (x, y).
        DrawQuill(cr, 41, -28, 90, 0.97, rng);  // nib at the origin
    }
    cairo_restore(cr);
}

}  // namespace ui
