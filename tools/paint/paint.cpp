/*
 * Turns shapes, text and paper into a hand-painted picture on a cairo context, and writes the
 * result to disk. The path functions replace the context's current path with a slightly irregular
 * outline. Wash, SoftShadow and Hatch then paint with that path and put it back, so they can be
 * chained, while Ink uses it up. Irregularity comes from the Rng passed in, whose state moves on
 * with each draw, so adding or dropping one draw changes whatever is painted later with the same
 * Rng. Failures to build a path name, make a folder or write a file are thrown as gen::Failure.
 */
#include "paint/paint.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

namespace paint {

namespace {

double Clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }

// Catmull-Rom through pts as cubic Béziers (closed or open).
void SmoothThrough(cairo_t* cr, const std::vector<Pt>& pts, bool closed) {
    const int n = static_cast<int>(pts.size());
    if (n < 2) {
        return;
    }
    // Neighbours past the ends wrap round on a closed curve: with 5 points, index -1 becomes 4. On
    // an open curve they repeat the end point instead. The extra + n is needed because % keeps the
    // sign of a negative index.
    auto at = [&](int i) -> const Pt& {
        if (closed) {
            return pts[((i % n) + n) % n];
        }
        return pts[std::min(n - 1, std::max(0, i))];
    };
    cairo_move_to(cr, pts[0].x, pts[0].y);
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const Pt& p0 = at(i - 1);
        const Pt& p1 = at(i);
        const Pt& p2 = at(i + 1);
        const Pt& p3 = at(i + 2);
        // Each control point lies a sixth of the way along the line between the neighbours on
        // either side, so the curve meets every point without a kink. With p0 at x 0 and p2 at x
        // 60, the first control point is 10 to the right of p1.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6.0, p1.y + (p2.y - p0.y) / 6.0, p2.x - (p3.x - p1.x) / 6.0,
                       p2.y - (p3.y - p1.y) / 6.0, p2.x, p2.y);
    }
    if (closed) {
        cairo_close_path(cr);
    }
}
}  // namespace

// --- colour ---------------------------------------------------------------

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Factors up to 1 multiply the channels towards black. Above 1 the excess is the share of white
// mixed in: 1.18 turns a channel of 0.5 into 0.59, and 2 or more gives plain white.
Rgb Shade(Rgb c, double f) {
    if (f <= 1.0) {
        return {Clamp01(c.r * f), Clamp01(c.g * f), Clamp01(c.b * f)};
    }
    const double t = Clamp01(f - 1.0);
    return Mix(c, {1, 1, 1}, t);
}

void SetColour(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// --- randomness -------------------------------------------------------------

Rng::Rng(std::uint64_t seed) : state_(seed) {}

// The same name and salt give the same stream in each run, whatever was drawn before. The salt
// alters the starting hash, so one name can have several separate streams.
Rng Rng::For(const std::string& name, std::uint64_t salt) {
    std::uint64_t h = 1469598103934665603ull ^ salt;  // FNV-1a
    for (unsigned char c : name) {
        h = (h ^ c) * 1099511628211ull;
    }
    return Rng(h);
}

// SplitMix64: the state moves by a fixed odd step, wrapping at 64 bits, and the mixing works on a
// copy, so even neighbouring seeds give unlike numbers.
std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits, as many as a double holds exactly, are scaled by 2 to the power -53. The result
// can be 0 but never 1, which Int relies on.
double Rng::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
// Both ends can occur: for Int(1, 3) the product lies from 0 to just under 3, is cut to 0, 1 or 2,
// and gives 1, 2 or 3.
int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Uniform() * (hi - lo + 1)); }
// An amount of 0 still takes one number from the stream, so switching a wobble off does not shift
// the draws that follow.
double Rng::Jitter(double amount) { return Range(-amount, amount); }

// --- canvas and files -------------------------------------------------------

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

// The context keeps its own reference to the surface, so both the context and the reference made
// in the constructor have to be released.
Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Maps a game path to a file under the output root: with root "out/", "Data\Maps\a.png" becomes
// "out/Maps/a.png". The "Data/" prefix is matched with its case and is dropped from the result.
std::string DataFile(const gen::Options& options, const std::string& gamePath) {
    std::string rel = gamePath;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    const std::string prefix = "Data/";
    if (rel.compare(0, prefix.size(), prefix) != 0) {
        throw gen::Failure{"not a Data path: " + gamePath};
    }
    rel = rel.substr(prefix.size());
    // Two dots in a row are refused anywhere, even inside a name such as "a..b", so the result has
    // no step up to a parent folder.
    if (rel.empty() || rel.find("..") != std::string::npos || rel[0] == '/') {
        throw gen::Failure{"bad Data path: " + gamePath};
    }
    std::string root = options.root;
    // Stops at one character, so a root of "/" is not emptied.
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    return root + "/" + rel;
}

void MakeParentFolders(const std::string& file) {
    // Creates the folders from the outermost inwards: for "out/Maps/a.png" first "out", then
    // "out/Maps". The part after the last slash is the file itself and is left alone. The search
    // starts at 1 so that the leading slash of an absolute path does not yield an empty folder
    // name.
    for (std::size_t pos = file.find('/', 1); pos != std::string::npos; pos = file.find('/', pos + 1)) {
        const std::string dir = file.substr(0, pos);
        // A folder that exists already is no error, which also lets jobs running side by side
        // create the same one.
        if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
            throw gen::Failure{"cannot create folder " + dir};
        }
    }
}

void SavePng(const Canvas& canvas, const gen::Options& options, const std::string& gamePath) {
    const std::string file = DataFile(options, gamePath);
    MakeParentFolders(file);
    // Drawing still pending must reach the pixels before they are read for the file.
    cairo_surface_flush(canvas.surface());
    if (cairo_surface_write_to_png(canvas.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw gen::Failure{"cannot write " + file};
    }
}

void SaveText(const std::string& text, const gen::Options& options, const std::string& gamePath) {
    const std::string file = DataFile(options, gamePath);
    MakeParentFolders(file);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) {
        throw gen::Failure{"cannot write " + file};
    }
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // The close comes first in the test so that it happens even after a short write. Its result
    // counts too, as buffered bytes may only fail to reach the disk at this point.
    if (std::fclose(f) != 0 || !ok) {
        throw gen::Failure{"cannot write " + file};
    }
}

// --- paths ------------------------------------------------------------------

void BlobPath(cairo_t* cr, double cx, double cy, double rx, double ry, double wobble, Rng& rng, int points) {
    std::vector<Pt> pts;
    pts.reserve(points);
    // A random starting angle keeps the points of similar blobs from lying in the same places.
    const double phase = rng.Range(0, 2 * kPi);
    for (int i = 0; i < points; ++i) {
        const double a = phase + 2 * kPi * i / points;
        // One factor scales both radii, so a point moves along its own ray from the centre. Radii
        // under 4 count as 4, which keeps small blobs from being torn about: a wobble of 0.2 on a
        // radius of 2 changes it by at most 5 percent.
        const double k = 1.0 + rng.Jitter(wobble) / std::max(4.0, std::min(rx, ry));
        pts.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
    }
    cairo_new_path(cr);
    SmoothThrough(cr, pts, true);
}

void WobblyPath(cairo_t* cr, const std::vector<Pt>& points, double wobble, Rng& rng, bool closed) {
    std::vector<Pt> pts;
    pts.reserve(points.size());
    for (const Pt& p : points) {
        pts.push_back({p.x + rng.Jitter(wobble), p.y + rng.Jitter(wobble)});
    }
    cairo_new_path(cr);
    SmoothThrough(cr, pts, closed);
}

void WobblyRectPath(cairo_t* cr, double x, double y, double w, double h, double wobble, Rng& rng,
                    double radius) {
    // Corners as arcs, sides as gently bent curves.
    const double r = std::min(radius, std::min(w, h) / 2);
    // Each call draws a fresh offset. The middles of the sides get the full wobble but their ends
    // only 0.3 of it, so the sides nearly meet the corners, and cairo_arc bridges the small gap
    // that is left with a straight line.
    auto bend = [&]() { return rng.Jitter(wobble); };
    cairo_new_path(cr);
    cairo_move_to(cr, x + r, y + bend() * 0.3);
    cairo_curve_to(cr, x + w * 0.33, y + bend(), x + w * 0.66, y + bend(), x + w - r, y + bend() * 0.3);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_curve_to(cr, x + w + bend(), y + h * 0.33, x + w + bend(), y + h * 0.66, x + w + bend() * 0.3,
                   y + h - r);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_curve_to(cr, x + w * 0.66, y + h + bend(), x + w * 0.33, y + h + bend(), x + r, y + h + bend() * 0.3);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_curve_to(cr, x + bend(), y + h * 0.66, x + bend(), y + h * 0.33, x + bend() * 0.3, y + r);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

// The radius is used as given, unlike in WobblyRectPath, so it should be at most half the shorter
// side.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void TornRectPath(cairo_t* cr, double x, double y, double w, double h, double tear, Rng& rng, int edges) {
    // Walk the four sides; torn sides get small steps every few pixels.
    struct Side {
        Pt a, b;
        int bit;
        Pt inward;
    };
    // The sides run round the rectangle in order, each starting where the last one ended. The
    // inward direction is what lets one loop tear all four.
    const Side sides[4] = {{{x, y}, {x + w, y}, kTop, {0, 1}},
                           {{x + w, y}, {x + w, y + h}, kRight, {-1, 0}},
                           {{x + w, y + h}, {x, y + h}, kBottom, {0, -1}},
                           {{x, y + h}, {x, y}, kLeft, {1, 0}}};
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    for (const Side& s : sides) {
        const double len = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
        if ((edges & s.bit) == 0 || tear <= 0) {
            cairo_line_to(cr, s.b.x, s.b.y);
            continue;
        }
        // A side of 100 with a tear of 5 gets 100 / 4.5, cut to 22 steps, and so 21 torn points.
        // At least 2 steps means that even a very short side gets one.
        const int steps = std::max(2, static_cast<int>(len / std::max(2.0, tear * 0.9)));
        for (int i = 1; i < steps; ++i) {
            // The shift is at most 0.3 of a step either way, so neighbouring points stay at least
            // 0.4 of a step apart and the edge never doubles back along its side.
            const double t = static_cast<double>(i) / steps + rng.Jitter(0.3 / steps);
            // Depth is measured inwards only, so the tear eats into the rectangle and never
            // reaches outside it.
            const double depth = rng.Range(0, tear);
            cairo_line_to(cr, s.a.x + (s.b.x - s.a.x) * t + s.inward.x * depth,
                          s.a.y + (s.b.y - s.a.y) * t + s.inward.y * depth);
        }
        cairo_line_to(cr, s.b.x, s.b.y);
    }
    cairo_close_path(cr);
}

// --- painting ---------------------------------------------------------------

void Wash(cairo_t* cr, Rgb colour, Rng& rng, double alpha) {
    double x1, y1, x2, y2;
    // Kept because the path is cleared further down, before the grain, and the caller still needs
    // it afterwards, as PaintShape does for its ink.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    // The floor of 1 keeps the sizes derived from these usable for a flat or empty path.
    const double w = std::max(1.0, x2 - x1);
    const double h = std::max(1.0, y2 - y1);
    cairo_save(cr);
    // Everything up to the restore stays inside the shape, including the blooms, which are painted
    // over the whole clip.
    cairo_clip_preserve(cr);
    // Base with light from the upper left.
    cairo_pattern_t* g = cairo_pattern_create_linear(x1, y1, x2, y2);
    const Rgb light = Shade(colour, 1.18);
    const Rgb dark = Shade(colour, 0.80);
    cairo_pattern_add_color_stop_rgba(g, 0.0, light.r, light.g, light.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.55, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1.0, dark.r, dark.g, dark.b, alpha);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // Blooms: lighter and darker soft blotches where the water pooled.
    const int blooms = 2 + static_cast<int>(std::min(10.0, w * h / 4000.0));
    for (int i = 0; i < blooms; ++i) {
        const double bx = rng.Range(x1, x2), by = rng.Range(y1, y2);
        const double br = rng.Range(0.15, 0.4) * std::max(w, h);
        cairo_pattern_t* rg = cairo_pattern_create_radial(bx, by, 0, bx, by, br);
        const Rgb c = (i % 2 == 0) ? Shade(colour, 1.25) : Shade(colour, 0.85);
        cairo_pattern_add_color_stop_rgba(rg, 0, c.r, c.g, c.b, 0.22 * alpha);
        cairo_pattern_add_color_stop_rgba(rg, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, rg);
        cairo_paint(cr);
        cairo_pattern_destroy(rg);
    }
    // Pigment pooled at the rim (only the inner half of the stroke shows).
    const double rim = std::max(2.0, std::min(8.0, std::min(w, h) * 0.12));
    SetColour(cr, Shade(colour, 0.7), 0.35 * alpha);
    cairo_set_line_width(cr, rim);
    cairo_stroke_preserve(cr);
    SetColour(cr, Shade(colour, 0.75), 0.2 * alpha);
    cairo_set_line_width(cr, rim * 2.5);
    cairo_stroke_preserve(cr);
    // Grain of the paper showing through.
    cairo_new_path(cr);
    // The path has to be empty here: Grain adds its specks to the current path and fills it, so
    // the first speck would otherwise flood the whole shape.
    Grain(cr, x1, y1, w, h, 0.10 * alpha, rng);
    // Lifts the clip. The path is not part of the saved state, so it is rebuilt from the copy.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

void Ink(cairo_t* cr, double width, Rng& rng, Rgb colour) {
    // No ink wanted: the path is still dropped, so the caller finds the same empty path as after a
    // drawn outline.
    if (width <= 0) {
        cairo_new_path(cr);
        return;
    }
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, colour, 0.9);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // Second, thinner pass slightly off the first: the hand never repeats.
    cairo_translate(cr, rng.Jitter(width * 0.5), rng.Jitter(width * 0.5));
    // The copy is placed through the shifted matrix, which is what moves the second pass off the
    // first.
    cairo_append_path(cr, path);
    SetColour(cr, colour, 0.45);
    cairo_set_line_width(cr, width * 0.55);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_path_destroy(path);
    cairo_new_path(cr);
}

void PaintShape(cairo_t* cr, Rgb colour, double inkWidth, Rng& rng, double alpha) {
    // Wash must come first: it leaves the path in place, and Ink uses it up. The alpha thins only
    // the wash, not the ink.
    Wash(cr, colour, rng, alpha);
    Ink(cr, inkWidth, rng);
}

void SoftShadow(cairo_t* cr, double dx, double dy, double alpha) {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    // Strokes of 12, 8 and 4 reach 6, 4 and 2 units beyond the edge, so the shadow fades outwards
    // in three steps. With alpha 0.3 each layer has 0.1, and three of them together cover about
    // 0.27.
    for (int i = 3; i >= 1; --i) {
        cairo_new_path(cr);
        cairo_append_path(cr, path);
        cairo_set_source_rgba(cr, 0.15, 0.1, 0.05, alpha / 3.0);
        cairo_set_line_width(cr, i * 4.0);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

void Hatch(cairo_t* cr, Rng& rng, double spacing, double alpha, Rgb colour) {
    double x1, y1, x2, y2;
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_save(cr);
    cairo_clip(cr);
    // Diagonal strokes on the lower-right half (away from the light).
    const double w = x2 - x1, h = y2 - y1;
    SetColour(cr, colour, alpha);
    cairo_set_line_width(cr, 1.0);
    // The spacing must be above 0 for the loop to end. For a shape 60 by 40, strokes start along
    // the bottom from 45 units past the left edge onwards and run up to the left; those starting
    // beyond the right edge are cut by the clip.
    for (double t = 0; t < w + h; t += spacing) {
        const double sx = x1 + t, sy = y2;
        if (t < (w + h) * 0.45) {
            continue;
        }
        cairo_move_to(cr, sx + rng.Jitter(1), sy + rng.Jitter(1));
        cairo_line_to(cr, sx - h * 0.7 + rng.Jitter(2), sy - h * 0.7 + rng.Jitter(2));
    }
    // All the lines are stroked as one path, so they do not darken where they touch.
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

// --- surfaces ---------------------------------------------------------------

void PaperFill(cairo_t* cr, double x, double y, double w, double h, Rgb tone, Rng& rng) {
    cairo_save(cr);
    // Expects an empty current path, since anything left in it would become part of the clip.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, tone);
    cairo_paint(cr);
    // Large soft tone changes.
    for (int i = 0; i < 6; ++i) {
        const double bx = rng.Range(x, x + w), by = rng.Range(y, y + h);
        const double br = rng.Range(0.2, 0.5) * std::max(w, h);
        cairo_pattern_t* rg = cairo_pattern_create_radial(bx, by, 0, bx, by, br);
        const Rgb c = Shade(tone, i % 2 ? 0.94 : 1.04);
        cairo_pattern_add_color_stop_rgba(rg, 0, c.r, c.g, c.b, 0.5);
        cairo_pattern_add_color_stop_rgba(rg, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, rg);
        cairo_paint(cr);
        cairo_pattern_destroy(rg);
    }
    // Fibres.
    const int fibres = static_cast<int>(w * h / 900.0);
    cairo_set_line_width(cr, 0.6);
    for (int i = 0; i < fibres; ++i) {
        const double fx = rng.Range(x, x + w), fy = rng.Range(y, y + h);
        const double a = rng.Range(0, kPi), l = rng.Range(3, 10);
        SetColour(cr, Shade(tone, 0.8), rng.Range(0.06, 0.16));
        cairo_move_to(cr, fx, fy);
        cairo_rel_curve_to(cr, std::cos(a) * l * 0.3, std::sin(a) * l * 0.3 + rng.Jitter(1.5),
                           std::cos(a) * l * 0.7, std::sin(a) * l * 0.7 + rng.Jitter(1.5), std::cos(a) * l,
                           std::sin(a) * l);
        cairo_stroke(cr);
    }
    Grain(cr, x, y, w, h, 0.08, rng);
    // Aged rim.
    cairo_pattern_t* edge = cairo_pattern_create_radial(x + w / 2, y + h / 2, std::min(w, h) * 0.35, x + w / 2,
                                                        y + h / 2, std::hypot(w, h) * 0.6);
    cairo_pattern_add_color_stop_rgba(edge, 0, pal::paperShade.r, pal::paperShade.g, pal::paperShade.b, 0);
    cairo_pattern_add_color_stop_rgba(edge, 1, pal::paperShade.r, pal::paperShade.g, pal::paperShade.b, 0.45);
    cairo_set_source(cr, edge);
    cairo_paint(cr);
    cairo_pattern_destroy(edge);
    cairo_restore(cr);
}

void Grain(cairo_t* cr, double x, double y, double w, double h, double strength, Rng& rng) {
    // One speck for each 60 square units, rounded down: an area under 60 gets none and takes
    // nothing from the stream.
    const int specks = static_cast<int>(w * h / 60.0);
    for (int i = 0; i < specks; ++i) {
        const double gx = rng.Range(x, x + w), gy = rng.Range(y, y + h);
        const bool dark = rng.Uniform() < 0.5;
        cairo_set_source_rgba(cr, dark ? 0.25 : 1.0, dark ? 0.2 : 1.0, dark ? 0.15 : 0.95,
                              strength * rng.Range(0.3, 1.0));
        cairo_rectangle(cr, gx, gy, 1.0, 1.0);
        cairo_fill(cr);
    }
}

void InkLine(cairo_t* cr, Pt a, Pt b, double width, Rng& rng, Rgb colour, double alpha) {
    // The middle strays by at most 3 percent of the length on each axis, so short lines look
    // nearly straight and long ones bow visibly. The ends stay exact, so limbs and straps meet
    // what they join.
    const double mx = (a.x + b.x) / 2 + rng.Jitter(std::hypot(b.x - a.x, b.y - a.y) * 0.03);
    const double my = (a.y + b.y) / 2 + rng.Jitter(std::hypot(b.x - a.x, b.y - a.y) * 0.03);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, mx, my, mx, my, b.x, b.y);
    SetColour(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// --- lettering --------------------------------------------------------------

namespace {
void SelectFont(cairo_t* cr, const TextStyle& style) {
    cairo_select_font_face(cr, style.serif ? "DejaVu Serif" : "DejaVu Sans",
                           style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, style.size);
}

// Splits UTF-8 text into its characters (each a small string).
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0) {
            n = 4;
        } else if (c >= 0xE0) {
            n = 3;
        } else if (c >= 0xC0) {
            n = 2;
        }
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}
}  // namespace

double TextWidth(cairo_t* cr, const std::string& text, const TextStyle& style) {
    cairo_save(cr);
    SelectFont(cr, style);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_restore(cr);
    // The advance is how far the pen moves, not the inked width, so spaces at the end count.
    return ext.x_advance;
}

double FitSize(cairo_t* cr, const std::string& text, const TextStyle& style, double maxWidth) {
    TextStyle s = style;
    // Shrinks in half steps and gives up at about 6, so very long text can still come out wider
    // than maxWidth. A style that already fits keeps its size.
    while (s.size > 6 && TextWidth(cr, text, s) > maxWidth) {
        s.size -= 0.5;
    }
    return s.size;
}

void HandText(cairo_t* cr, const std::string& text, double x, double y, const TextStyle& style, Rng& rng,
              Align align) {
    const double width = TextWidth(cr, text, style);
    double pen = x;
    if (align == Align::kCentre) {
        pen -= width / 2;
    } else if (align == Align::kRight) {
        pen -= width;
    }
    cairo_save(cr);
    SelectFont(cr, style);
    for (const std::string& ch : Characters(text)) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, ch.c_str(), &ext);
        const double turn = rng.Jitter(style.jitter * 0.06);
        const double hop = rng.Jitter(style.jitter * 1.2);
        cairo_save(cr);
        // Moves the origin to the middle of the character on the baseline, so that it turns about
        // that point and not about its left edge.
        cairo_translate(cr, pen + ext.x_advance / 2, y + hop);
        cairo_rotate(cr, turn);
        cairo_move_to(cr, -ext.x_advance / 2, 0);
        cairo_text_path(cr, ch.c_str());
        // The outline goes under the fill, which covers its inner half and leaves a pale halo
        // round the letter.
        if (style.outline > 0) {
            SetColour(cr, pal::cream, 0.85);
            cairo_set_line_width(cr, style.outline);
            cairo_stroke_preserve(cr);
        }
        SetColour(cr, style.colour, rng.Range(0.86, 0.98));
        cairo_fill(cr);
        cairo_restore(cr);
        // The pen moves by the plain advance, without the turn or hop, so the jitter does not add
        // up along the line.
        pen += ext.x_advance;
    }
    cairo_restore(cr);
}

void Scoped(cairo_t* cr, const std::function<void()>& draw) {
    // Colour, line width, clip and matrix set by the callback are undone afterwards, but a path it
    // leaves behind stays, as cairo does not save the path.
    cairo_save(cr);
    draw();
    cairo_restore(cr);
}

}  // namespace paint
