// Pieces shared by the interface pictures (book, bag panel, menus, title):
// torn paper notes, word buttons and small ink drawings of the game's things.
#pragma once

#include <string>

#include "paint/paint.h"

namespace ui {

using paint::Rgb;
using paint::Rng;

// A torn-paper note with a soft shadow, filling (x, y, w, h).
void NoteCard(cairo_t* cr, double x, double y, double w, double h, Rng& rng, Rgb tone = paint::pal::paper,
              double tear = 3.0, bool shadow = true);

// A 200 x 50 button picture: a paper label with torn ends, a small ink mark
// on its left and the word lettered in the middle.
void WordButton(const gen::Options& options, const std::string& gamePath, const std::string& word, Rgb accent);

// The lettering style of interface words.
paint::TextStyle Lettering(double size, Rgb colour = paint::pal::ink, bool bold = false);

// Small drawings used on several pictures, centred on (cx, cy), about `size` tall.
void DrawQuill(cairo_t* cr, double cx, double cy, double size, double angle, Rng& rng);
void DrawMossTuft(cairo_t* cr, double cx, double cy, double size, Rng& rng);
void DrawStone(cairo_t* cr, double cx, double cy, double rx, double ry, Rng& rng);
void DrawLeaf(cairo_t* cr, double cx, double cy, double size, double angle, Rgb colour, Rng& rng);
// Returns the width of the cap.
double DrawKeyCap(cairo_t* cr, double x, double y, const std::string& label, double height, Rng& rng);

}  // namespace ui

namespace ui {
// Soft grey smoke: `count` puffs scattered over an ellipse (cx, cy, rx, ry),
// with inked curls on the outer ones. `density` 0..1 sets how opaque it is.
void SmokeCloud(cairo_t* cr, double cx, double cy, double rx, double ry, int count, double density, Rng& rng);
// A note with a title line and a hint line, centred in (x, y, w, h).
void TitledNote(cairo_t* cr, double x, double y, double w, double h, const std::string& title,
                const std::string& hint, Rng& rng, Rgb tone = paint::pal::cream);
}  // namespace ui

namespace ui {
// The author's hand holding a quill, nib at (x, y), drawn `size` long,
// reaching in from the direction `angle` (radians; 0 = from the right). The
// sleeve runs `sleeve` hundredths of `size` from the nib, so that it can
// reach past the edge of the picture.
void DrawHand(cairo_t* cr, double x, double y, double size, double angle, Rng& rng, bool withQuill = true,
              double sleeve = 140);
}  // namespace ui
