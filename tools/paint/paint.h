// The picture-book toolkit every picture of the Data folder is drawn with:
// paper, wobbly ink outlines, watercolour washes, torn edges and lettering,
// all over cairo. Nothing here reads the clock or rand(): each picture owns
// an Rng seeded from its name, so the same source draws the same pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "generator.h"

namespace paint {

constexpr double kPi = 3.14159265358979323846;


// --- colour ---------------------------------------------------------------

struct Rgb {
    double r, g, b;
};

// Linear blend: t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
// Darker (f < 1) or lighter (f > 1) version of c, clamped to [0, 1].
Rgb Shade(Rgb c, double f);
// Sets the cairo source to c with alpha a.
void SetColour(cairo_t* cr, Rgb c, double a = 1.0);

// The shared palette, so that pictures of both generator parts agree.
namespace pal {
constexpr Rgb paper{0.96, 0.92, 0.82};      // page paper
constexpr Rgb paperShade{0.86, 0.79, 0.64};  // aged edge of the paper
constexpr Rgb ink{0.20, 0.15, 0.12};         // sepia-black ink
constexpr Rgb inkSoft{0.38, 0.30, 0.24};     // thin secondary lines
constexpr Rgb moss{0.42, 0.58, 0.30};
constexpr Rgb mossDark{0.25, 0.40, 0.20};
constexpr Rgb leaf{0.55, 0.70, 0.35};
constexpr Rgb sky{0.62, 0.78, 0.88};
constexpr Rgb skyDeep{0.38, 0.56, 0.74};
constexpr Rgb earth{0.60, 0.45, 0.30};
constexpr Rgb bark{0.45, 0.32, 0.22};
constexpr Rgb stone{0.62, 0.62, 0.60};
constexpr Rgb rust{0.76, 0.38, 0.24};
constexpr Rgb berry{0.66, 0.24, 0.30};
constexpr Rgb sun{0.98, 0.80, 0.36};
constexpr Rgb cream{0.99, 0.96, 0.88};
constexpr Rgb cloth{0.36, 0.22, 0.18};   // book cover cloth
constexpr Rgb plum{0.45, 0.33, 0.52};
constexpr Rgb smoke{0.55, 0.53, 0.55};
}  // namespace pal

// --- randomness -------------------------------------------------------------

// Small deterministic generator (splitmix64). Seed it from a picture's name
// with Rng::For so that adding a picture never changes another one.
class Rng {
public:
    explicit Rng(std::uint64_t seed);
    static Rng For(const std::string& name, std::uint64_t salt = 0);
    std::uint64_t Next();
    double Uniform();                   // [0, 1)
    double Range(double lo, double hi);  // [lo, hi)
    int Int(int lo, int hi);            // [lo, hi] inclusive
    double Jitter(double amount);       // [-amount, amount)

private:
    std::uint64_t state_;
};

// --- canvas and files -------------------------------------------------------

// A transparent ARGB picture with its own cairo context.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Maps a game path such as "Data\image\Common\back.png" to the file under
// the generated Data folder, keeping the exact case of every name.
std::string DataFile(const gen::Options& options, const std::string& gamePath);
// Creates every missing folder above file (like mkdir -p on its dirname).
void MakeParentFolders(const std::string& file);
// Writes the canvas as PNG to the game path (folders created as needed).
// Throws gen::Failure when the file cannot be written.
void SavePng(const Canvas& canvas, const gen::Options& options, const std::string& gamePath);
// Writes a text file (lists, data files) to the game path, same rules.
void SaveText(const std::string& text, const gen::Options& options, const std::string& gamePath);

// --- paths (each builds a new cairo path; nothing is painted) ---------------

struct Pt {
    double x, y;
};

// A closed, slightly irregular ellipse: the basic hand-drawn blob.
void BlobPath(cairo_t* cr, double cx, double cy, double rx, double ry, double wobble, Rng& rng,
              int points = 22);
// A smooth closed (or open) curve through the given points, each point moved
// by up to `wobble` pixels, so that straight shapes look drawn by hand.
void WobblyPath(cairo_t* cr, const std::vector<Pt>& points, double wobble, Rng& rng, bool closed = true);
// A rectangle with softly bent sides and rounded corners.
void WobblyRectPath(cairo_t* cr, double x, double y, double w, double h, double wobble, Rng& rng,
                    double radius = 6.0);
// A rectangle with straight sides and round corners of radius r, for what
// must read crisply at a small size (key caps, tiles).
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
// A rectangle whose edges are torn paper: small jagged steps along each side
// chosen by `edges` (bit 0 top, 1 right, 2 bottom, 3 left); other sides straight.
enum Edge { kTop = 1, kRight = 2, kBottom = 4, kLeft = 8, kAllEdges = 15 };
void TornRectPath(cairo_t* cr, double x, double y, double w, double h, double tear, Rng& rng,
                  int edges = kAllEdges);

// --- painting the current path ----------------------------------------------

// Watercolour fill of the current path: a base lit from the upper left,
// pigment pooling at the rim, a few blooms and grain. The path is kept, so
// Ink can follow. A solid thing is painted opaque, so that nothing behind it
// shows through; an alpha below 1 is for what is meant to let the page show
// (a tint, a splash of colour behind words).
void Wash(cairo_t* cr, Rgb colour, Rng& rng, double alpha = 1.0);
// Ink outline of the current path: two slightly offset passes of varying
// strength, like a dip pen. The path is consumed.
void Ink(cairo_t* cr, double width, Rng& rng, Rgb colour = pal::ink);
// Wash then Ink: the usual way to paint one shape.
void PaintShape(cairo_t* cr, Rgb colour, double inkWidth, Rng& rng, double alpha = 1.0);
// A soft drop shadow under the current path (kept), offset by (dx, dy).
void SoftShadow(cairo_t* cr, double dx, double dy, double alpha = 0.25);
// A few loose hatching strokes inside the current path (kept), for shading
// on the side away from the light.
void Hatch(cairo_t* cr, Rng& rng, double spacing = 6.0, double alpha = 0.25, Rgb colour = pal::ink);

// --- surfaces ---------------------------------------------------------------

// Paper: base tone, fibres, speckles and a slightly darker rim, filling the
// rectangle (clip first for other shapes).
void PaperFill(cairo_t* cr, double x, double y, double w, double h, Rgb tone, Rng& rng);
// Fine grain (light and dark specks) over the rectangle, for any surface.
void Grain(cairo_t* cr, double x, double y, double w, double h, double strength, Rng& rng);
// A loose ink line from a to b with a slight bend.
void InkLine(cairo_t* cr, Pt a, Pt b, double width, Rng& rng, Rgb colour = pal::ink, double alpha = 1.0);

// --- lettering --------------------------------------------------------------

struct TextStyle {
    double size = 24.0;
    bool bold = false;
    bool italic = true;
    bool serif = true;
    Rgb colour = pal::ink;
    double jitter = 1.0;   // how far each letter wanders (pixels, and tenths of a radian)
    double outline = 0.0;  // width of a paper-coloured halo behind the letters (0 = none)
};

enum class Align { kLeft, kCentre, kRight };

// Width of text in the style, in pixels.
double TextWidth(cairo_t* cr, const std::string& text, const TextStyle& style);
// Hand-lettered text: letter by letter with small turns and hops. (x, y) is
// the baseline point at the given alignment.
void HandText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style, Rng& rng,
              Align align = Align::kLeft);
// The largest size (at most style.size) at which text fits maxWidth.
double FitSize(cairo_t* cr, const std::string& text, const TextStyle& style, double maxWidth);

// --- helpers ----------------------------------------------------------------

// Runs draw between cairo_save and cairo_restore.
void Scoped(cairo_t* cr, const std::function<void()>& draw);

}  // namespace paint
