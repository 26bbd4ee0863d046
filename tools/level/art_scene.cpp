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

void Trunk(Frame& f, double cx, double top, double bottom, double width, Rgb c) {
    Poly(f, {{cx - width * 0.5, top}, {cx + width * 0.5, top}, {cx + width * 0.75, bottom},
             {cx - width * 0.75, bottom}},
         c, 1.0, 0.8);
    cairo_new_path(f.cr);
    for (int i = 0; i < 3; ++i) {
        const double x = cx + f.rng.Jitter(width * 0.3);
        Stroke(f, {x, top + (bottom - top) * 0.2}, {x + f.rng.Jitter(2), bottom - 4}, 0.6, pal::inkSoft);
    }
}

void Canopy(Frame& f, double cx, double cy, double rx, double ry, Rgb c, int puffs) {
    for (int i = 0; i < puffs; ++i) {
        const double a = 2 * M_PI * i / puffs + f.rng.Jitter(0.3);
        Blob(f, cx + std::cos(a) * rx * 0.55, cy + std::sin(a) * ry * 0.5, rx * 0.55, ry * 0.55,
             Shade(c, f.rng.Range(0.85, 1.1)), 1.0, 2.0);
    }
    Blob(f, cx, cy, rx * 0.6, ry * 0.6, c, 0.0, 2.0);
}

}  // namespace

Draw Tree(int kind) {
    return [kind](Frame& f) {
        const double w = f.w, h = f.h, cx = w / 2;
        GroundShadow(f, cx, h - 2, w * 0.4, 3);
        switch (kind) {
            case 1: {  // birch: white trunk, light crown
                Trunk(f, cx, h * 0.3, h - 1, w * 0.16, pal::cream);
                for (int i = 0; i < 6; ++i) {
                    const double y = h * (0.35 + 0.1 * i);
                    Stroke(f, {cx - w * 0.05, y}, {cx + w * 0.04, y + 1}, 1.0);
                }
                Canopy(f, cx, h * 0.28, w * 0.48, h * 0.26, pal::leaf, 7);
                break;
            }
            case 2: {  // pine: stacked triangles
                Trunk(f, cx, h * 0.75, h - 1, w * 0.14, pal::bark);
                for (int i = 0; i < 4; ++i) {
                    const double top = h * (0.02 + 0.18 * i), bot = top + h * 0.3;
                    const double half = w * (0.22 + 0.08 * i);
                    Poly(f, {{cx, top}, {cx + half, bot}, {cx - half, bot}}, Shade(pal::mossDark, 1.0 + 0.08 * i),
                         1.0, 1.0);
                }
                break;
            }
            case 3: {  // apple tree: round crown with red dots
                Trunk(f, cx, h * 0.45, h - 1, w * 0.14, pal::bark);
                Canopy(f, cx, h * 0.35, w * 0.47, h * 0.3, pal::moss, 8);
                for (int i = 0; i < 9; ++i) {
                    Blob(f, cx + f.rng.Jitter(w * 0.35), h * 0.35 + f.rng.Jitter(h * 0.2), 2.2, 2.2, pal::berry, 0.6,
                         0.2);
                }
                break;
            }
            case 4: {  // a row of poplars
                for (int i = 0; i < 3; ++i) {
                    const double x = w * (0.2 + 0.3 * i);
                    Trunk(f, x, h * 0.7, h - 1, w * 0.06, pal::bark);
                    Blob(f, x, h * (0.38 + 0.04 * i), w * 0.13, h * 0.36, Shade(pal::moss, 0.9 + 0.08 * i), 1.0, 1.5);
                }
                break;
            }
            case 5: {  // the great oak, crown above the page
                Trunk(f, cx, h * 0.35, h - 1, w * 0.2, pal::bark);
                Poly(f, {{cx - w * 0.1, h - 4}, {cx - w * 0.3, h - 1}, {cx + w * 0.3, h - 1}, {cx + w * 0.1, h - 4}},
                     Shade(pal::bark, 0.9), 0.9, 0.5);
                Canopy(f, cx, h * 0.22, w * 0.5, h * 0.24, pal::mossDark, 9);
                Canopy(f, cx + w * 0.05, h * 0.2, w * 0.3, h * 0.14, pal::moss, 5);
                Blob(f, cx + w * 0.03, h * 0.55, w * 0.05, h * 0.035, Shade(pal::bark, 0.5), 0.8, 0.5);  // hollow
                break;
            }
            default: {  // oak
                Trunk(f, cx, h * 0.42, h - 1, w * 0.18, pal::bark);
                Stroke(f, {cx, h * 0.5}, {cx + w * 0.28, h * 0.32}, 2.5, pal::bark);
                Canopy(f, cx, h * 0.3, w * 0.48, h * 0.28, pal::moss, 8);
                break;
            }
        }
    };
}

Draw Bush(Rgb c) {
    return [c](Frame& f) {
        GroundShadow(f, f.w / 2, f.h - 2, f.w * 0.45, 3);
        const int n = 4 + static_cast<int>(f.w / 25);
        for (int i = 0; i < n; ++i) {
            const double x = f.w * (0.2 + 0.6 * i / std::max(1, n - 1));
            const double r = std::min(f.w, f.h) * f.rng.Range(0.22, 0.32);
            Blob(f, x, f.h - r - 1, r, r * 0.9, Shade(c, f.rng.Range(0.85, 1.1)), 1.0, 1.2);
        }
        for (int i = 0; i < 5; ++i) {
            Blob(f, f.w * f.rng.Range(0.2, 0.8), f.h * f.rng.Range(0.45, 0.85), 1.6, 1.6, pal::cream, 0.5, 0.2);
        }
    };
}

Draw Cloud(int puffs) {
    return [puffs](Frame& f) {
        const double w = f.w, h = f.h;
        for (int i = 0; i < puffs; ++i) {
            const double x = w * (0.22 + 0.56 * i / std::max(1, puffs - 1));
            const double r = h * (i % 2 == 0 ? 0.3 : 0.38);
            Blob(f, x, h * 0.58 - r * 0.3, std::min(r * 1.3, w * 0.25), r, Mix(pal::cream, pal::sky, 0.15), 0.8, 1.0);
        }
        Blob(f, w * 0.5, h * 0.62, w * 0.4, h * 0.22, pal::cream, 0.0, 1.0);
    };
}

Draw CloudBank() {
    return [](Frame& f) {
        // Symmetric at its right edge: the mirrored copy continues it.
        const double w = f.w, h = f.h;
        for (int i = 0; i < 7; ++i) {
            const double x = w * (0.08 + 0.15 * i), r = h * (0.18 + 0.05 * (i % 3));
            Blob(f, x, h * 0.55 - r * 0.2, r * 1.4, r, Mix(pal::cream, pal::sky, 0.2 + 0.05 * (i % 2)), 0.8, 1.2);
        }
        cairo_rectangle(f.cr, 0, h * 0.5, w, h * 0.2);
        paint::Wash(f.cr, pal::cream, f.rng, 0.9);
        cairo_new_path(f.cr);
    };
}

Draw Hills() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        for (int layer = 0; layer < 3; ++layer) {
            std::vector<Pt> pts{{0, h}};
            const double base = h * (0.25 + 0.22 * layer);
            for (int i = 0; i <= 12; ++i) {
                const double x = w * i / 12.0;
                pts.push_back({x, base + std::sin(i * 1.3 + layer * 2.0) * h * 0.12 + f.rng.Jitter(h * 0.03)});
            }
            pts.push_back({w, h});
            const Rgb c = Mix(Mix(pal::sky, pal::moss, 0.35 + 0.25 * layer), pal::paper, 0.3 - 0.1 * layer);
            Poly(f, pts, c, 0.7, 0.5);
        }
    };
}

Draw Flowers(Rgb c) {
    return [c](Frame& f) {
        const int n = std::max(3, static_cast<int>(f.w / 9));
        for (int i = 0; i < n; ++i) {
            const double x = f.w * (0.1 + 0.8 * i / std::max(1, n - 1)) + f.rng.Jitter(2);
            const double top = f.h * f.rng.Range(0.15, 0.5);
            Stroke(f, {x, f.h - 1}, {x + f.rng.Jitter(3), top}, 0.9, pal::mossDark);
            Blob(f, x + 2, (top + f.h) / 2, 3, 1.4, pal::leaf, 0.5, 0.2);
            for (int p = 0; p < 5; ++p) {
                const double a = 2 * M_PI * p / 5;
                Blob(f, x + std::cos(a) * 3, top + std::sin(a) * 3, 2.4, 2.4, Shade(c, f.rng.Range(0.9, 1.15)), 0.5, 0.2);
            }
            Blob(f, x, top, 1.6, 1.6, pal::sun, 0.4, 0.1);
        }
    };
}

Draw GrassTuft() {
    return [](Frame& f) {
        for (int i = 0; i < 14; ++i) {
            const double x = f.w * (0.1 + 0.8 * f.rng.Uniform());
            const double top = f.h * f.rng.Range(0.05, 0.5);
            Poly(f, {{x - 2, f.h}, {x + f.rng.Jitter(6), top}, {x + 2, f.h}}, Shade(pal::moss, f.rng.Range(0.8, 1.2)),
                 0.6, 0.4);
        }
        Blob(f, f.w * 0.7, f.h * 0.8, f.w * 0.12, f.h * 0.18, pal::stone, 0.8, 0.6);
    };
}

Draw Mushrooms() {
    return [](Frame& f) {
        for (int i = 0; i < 3; ++i) {
            const double x = f.w * (0.25 + 0.25 * i), s = f.h * (0.35 + 0.12 * (i % 2));
            Poly(f, {{x - 2.5, f.h - 1}, {x - 2, f.h - s}, {x + 2, f.h - s}, {x + 2.5, f.h - 1}}, pal::cream, 0.7, 0.3);
            Blob(f, x, f.h - s, s * 0.45, s * 0.28, i == 1 ? pal::rust : pal::berry, 0.8, 0.4);
            Blob(f, x - 2, f.h - s - 2, 1.3, 1.3, pal::cream, 0.3, 0.1);
        }
    };
}

Draw Fence() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        Poly(f, {{0, h * 0.35}, {w, h * 0.3}, {w, h * 0.42}, {0, h * 0.47}}, pal::earth, 0.8, 0.8);
        Poly(f, {{0, h * 0.65}, {w, h * 0.62}, {w, h * 0.72}, {0, h * 0.75}}, pal::earth, 0.8, 0.8);
        for (int i = 0; i < 4; ++i) {
            const double x = w * (0.08 + 0.28 * i);
            Poly(f, {{x, h * 0.12}, {x + 6, h * 0.08}, {x + 8, h - 1}, {x, h - 1}}, Shade(pal::earth, 1.1), 0.9, 0.5);
        }
    };
}

Draw Rocks() {
    return [](Frame& f) {
        GroundShadow(f, f.w / 2, f.h - 2, f.w * 0.45, 3);
        Blob(f, f.w * 0.38, f.h * 0.62, f.w * 0.32, f.h * 0.36, pal::stone, 1.0, 1.5);
        Blob(f, f.w * 0.72, f.h * 0.75, f.w * 0.22, f.h * 0.24, Shade(pal::stone, 0.9), 1.0, 1.0);
    };
}

Draw Outcrop() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        Poly(f, {{0, h}, {w * 0.06, h * 0.45}, {w * 0.2, h * 0.2}, {w * 0.5, h * 0.1}, {w * 0.85, h * 0.16},
                 {w * 0.97, h * 0.5}, {w, h}},
             Mix(pal::stone, pal::earth, 0.3), 1.2, 1.5);
        cairo_new_path(f.cr);
        for (int i = 0; i < 6; ++i) {
            const double x = w * f.rng.Range(0.15, 0.85), y = h * f.rng.Range(0.3, 0.85);
            Stroke(f, {x, y}, {x + f.rng.Jitter(12), y + f.rng.Range(4, 12)}, 0.7, pal::inkSoft);
        }
        Poly(f, {{w * 0.18, h * 0.22}, {w * 0.5, h * 0.09}, {w * 0.86, h * 0.16}, {w * 0.8, h * 0.24},
                 {w * 0.5, h * 0.18}, {w * 0.22, h * 0.28}},
             pal::moss, 0.8, 0.6);
    };
}

Draw GroundStrip() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        // A band of path and grass that tiles with its neighbours.
        cairo_rectangle(f.cr, -2, h * 0.25, w + 4, h * 0.75);
        paint::Wash(f.cr, Mix(pal::earth, pal::paper, 0.45), f.rng, 0.9);
        cairo_new_path(f.cr);
        cairo_rectangle(f.cr, -2, h * 0.18, w + 4, h * 0.2);
        paint::Wash(f.cr, pal::moss, f.rng, 0.85);
        cairo_new_path(f.cr);
        for (int i = 0; i < 18; ++i) {
            const double x = w * f.rng.Uniform();
            Poly(f, {{x - 1.5, h * 0.32}, {x + f.rng.Jitter(3), h * f.rng.Range(0.0, 0.18)}, {x + 1.5, h * 0.32}},
                 Shade(pal::moss, f.rng.Range(0.8, 1.15)), 0.5, 0.3);
        }
        for (int i = 0; i < 6; ++i) {
            Blob(f, w * f.rng.Uniform(), h * f.rng.Range(0.55, 0.9), f.rng.Range(1.5, 3.5), 1.5, pal::stone, 0.5, 0.3);
        }
    };
}

Draw Building(int kind) {
    return [kind](Frame& f) {
        const double w = f.w, h = f.h;
        const double wallTop = kind == 2 ? h * 0.45 : h * 0.42;
        const Rgb wall = kind == 0 ? Mix(pal::stone, pal::cream, 0.4) : Mix(pal::cream, pal::sun, 0.2);
        const Rgb roof = kind == 1 ? pal::rust : (kind == 0 ? pal::bark : pal::berry);
        GroundShadow(f, w / 2, h - 2, w * 0.48, 3);
        if (kind == 2) {  // tall chimney first, behind the roof
            Poly(f, {{w * 0.66, h * 0.08}, {w * 0.78, h * 0.08}, {w * 0.78, h * 0.35}, {w * 0.66, h * 0.35}},
                 Shade(pal::rust, 0.9), 1.0, 0.5);
            for (int i = 0; i < 3; ++i) {
                Blob(f, w * (0.72 + 0.06 * i), h * (0.05 - 0.02 * i), 5 + 2 * i, 4 + 1.5 * i, pal::smoke, 0.6, 0.8);
            }
        }
        Poly(f, {{w * 0.08, wallTop}, {w * 0.92, wallTop}, {w * 0.92, h - 1}, {w * 0.08, h - 1}}, wall, 1.1, 0.8);
        Poly(f, {{w * 0.0, wallTop + 2}, {w * 0.5, h * (kind == 2 ? 0.12 : 0.18)}, {w * 1.0, wallTop + 2}}, roof, 1.2,
             0.8);
        // Door and windows.
        Poly(f, {{w * 0.42, h * 0.78}, {w * 0.58, h * 0.78}, {w * 0.58, h - 1}, {w * 0.42, h - 1}}, pal::bark, 0.9,
             0.4);
        for (int i = 0; i < 2; ++i) {
            const double x = w * (0.16 + 0.52 * i);
            Poly(f, {{x, h * 0.55}, {x + w * 0.16, h * 0.55}, {x + w * 0.16, h * 0.66}, {x, h * 0.66}},
                 kind == 2 ? pal::sun : pal::sky, 0.9, 0.3);
            Stroke(f, {x + w * 0.08, h * 0.55}, {x + w * 0.08, h * 0.66}, 0.7);
        }
        if (kind == 2) {  // round window under the roof, flowers by the door
            Blob(f, w * 0.5, h * 0.33, w * 0.06, w * 0.06, pal::sun, 0.9, 0.3);
            for (int i = 0; i < 6; ++i) {
                Blob(f, w * (0.1 + 0.05 * i), h - 4 - (i % 2) * 2, 2.5, 2.5, i % 2 ? pal::berry : pal::sun, 0.5, 0.2);
            }
        }
    };
}

Draw WaterWheel() {
    return [](Frame& f) {
        const double cx = f.w / 2, cy = f.h / 2, r = std::min(f.w, f.h) * 0.45;
        Blob(f, cx, cy, r, r, pal::earth, 1.1, 0.6);
        Blob(f, cx, cy, r * 0.75, r * 0.75, Mix(pal::paper, pal::sky, 0.3), 0.8, 0.5);
        const double turn = f.t() * 2 * M_PI / 3;  // eight spokes: a third of a turn per loop
        for (int i = 0; i < 8; ++i) {
            const double a = turn + i * M_PI / 4;
            Stroke(f, {cx, cy}, {cx + std::cos(a) * r * 0.95, cy + std::sin(a) * r * 0.95}, 1.6, pal::bark);
            Blob(f, cx + std::cos(a) * r, cy + std::sin(a) * r, 3, 2.2, pal::bark, 0.7, 0.2);
        }
        Blob(f, cx, cy, 3, 3, pal::bark, 0.8, 0.2);
        for (int i = 0; i < 4; ++i) {  // splashes move with the frame
            const double a = M_PI * (0.15 + 0.2 * i) + f.t() * 1.5;
            Blob(f, cx + std::cos(a) * r * 1.05, cy + std::sin(a) * r * 1.05, 1.8, 1.8, pal::sky, 0.4, 0.1);
        }
    };
}

Draw WashingLine() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        Stroke(f, {2, 4}, {2, h - 1}, 1.5, pal::bark);
        Stroke(f, {w - 2, 4}, {w - 2, h - 1}, 1.5, pal::bark);
        Stroke(f, {2, 6}, {w - 2, 6}, 0.6);
        const double sway = std::sin(f.t() * 2 * M_PI) * 4;
        const Rgb cloth[3] = {pal::berry, pal::sky, pal::sun};
        for (int i = 0; i < 3; ++i) {
            const double x = w * (0.15 + 0.27 * i);
            Poly(f, {{x, 6}, {x + 10, 6}, {x + 10 + sway, h * 0.6}, {x + sway, h * 0.65}}, cloth[i], 0.7, 0.4);
        }
    };
}

Draw Well() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        Stroke(f, {w * 0.18, h * 0.2}, {w * 0.18, h * 0.6}, 2, pal::bark);
        Stroke(f, {w * 0.82, h * 0.2}, {w * 0.82, h * 0.6}, 2, pal::bark);
        Poly(f, {{w * 0.05, h * 0.25}, {w * 0.5, h * 0.02}, {w * 0.95, h * 0.25}}, pal::rust, 1.0, 0.5);
        Stroke(f, {w * 0.5, h * 0.25}, {w * 0.5, h * 0.5}, 0.6);
        Poly(f, {{w * 0.42, h * 0.48}, {w * 0.58, h * 0.48}, {w * 0.56, h * 0.58}, {w * 0.44, h * 0.58}}, pal::bark,
             0.7, 0.3);
        Poly(f, {{w * 0.08, h * 0.6}, {w * 0.92, h * 0.6}, {w * 0.9, h - 1}, {w * 0.1, h - 1}}, pal::stone, 1.1, 0.8);
        for (int i = 0; i < 3; ++i) {
            Stroke(f, {w * 0.1, h * (0.7 + 0.1 * i)}, {w * 0.9, h * (0.7 + 0.1 * i)}, 0.5, pal::inkSoft);
        }
    };
}

Draw HayBales() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        const Rgb hay{0.88, 0.74, 0.40};
        Blob(f, w * 0.3, h * 0.75, w * 0.28, h * 0.24, hay, 1.0, 1.0);
        Blob(f, w * 0.72, h * 0.77, w * 0.26, h * 0.22, Shade(hay, 0.95), 1.0, 1.0);
        Blob(f, w * 0.5, h * 0.42, w * 0.26, h * 0.22, Shade(hay, 1.05), 1.0, 1.0);
        paint::BlobPath(f.cr, w * 0.5, h * 0.6, w * 0.48, h * 0.38, 1, f.rng);
        paint::Hatch(f.cr, f.rng, 4.0, 0.25, Shade(hay, 0.5));
        cairo_new_path(f.cr);
    };
}

Draw BirdhousePost() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        Stroke(f, {w / 2, h * 0.3}, {w / 2, h - 1}, 3, pal::bark);
        Poly(f, {{w * 0.15, h * 0.14}, {w * 0.85, h * 0.14}, {w * 0.85, h * 0.32}, {w * 0.15, h * 0.32}}, pal::sky, 0.9,
             0.4);
        Poly(f, {{w * 0.05, h * 0.15}, {w * 0.5, h * 0.04}, {w * 0.95, h * 0.15}}, pal::rust, 0.9, 0.3);
        Blob(f, w / 2, h * 0.23, w * 0.1, w * 0.1, pal::ink, 0.0, 0.2);
    };
}

Draw Branch() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        Poly(f, {{0, 0}, {w * 0.9, h * 0.12}, {w, h * 0.2}, {w * 0.85, h * 0.22}, {0, h * 0.18}}, pal::bark, 1.2, 1.0);
        for (int i = 0; i < 9; ++i) {
            const double x = w * (0.05 + 0.1 * i), y = h * (0.2 + 0.5 * f.rng.Uniform());
            Stroke(f, {x, h * 0.16}, {x + 2, y}, 0.6, pal::mossDark);
            Blob(f, x + 2, y + 5, 5, 8, Shade(pal::leaf, f.rng.Range(0.75, 1.1)), 0.8, 0.6);
        }
    };
}

Draw Boardwalk() {
    return [](Frame& f) {
        // One section of the boardwalk: three boards across a post.
        const double w = f.w, h = f.h;
        const paint::Rgb wood = Mix(pal::earth, pal::sun, 0.2);
        Poly(f, {{w * 0.42, h * 0.2}, {w * 0.58, h * 0.2}, {w * 0.56, h - 1}, {w * 0.44, h - 1}}, pal::bark, 0.8, 0.3);
        for (int i = 0; i < 3; ++i) {
            paint::WobblyRectPath(f.cr, 0.5, h * (0.08 + 0.17 * i), w - 1, h * 0.15, 0.3, f.rng, 1.0);
            paint::PaintShape(f.cr, Shade(wood, 1.0 - 0.06 * i), 0.8, f.rng);
            Stroke(f, {4, h * (0.15 + 0.17 * i)}, {w - 4, h * (0.15 + 0.17 * i)}, 0.4, pal::inkSoft);
            Blob(f, 3, h * (0.15 + 0.17 * i), 0.9, 0.9, pal::ink, 0.0, 0.05);
            Blob(f, w - 3, h * (0.15 + 0.17 * i), 0.9, 0.9, pal::ink, 0.0, 0.05);
        }
    };
}

namespace {
// The five painted motifs: the board shows all of them; each piece and each
// tile wall shows one.
constexpr Rgb kPieceColour[5] = {pal::sun, pal::sky, pal::berry, pal::moss, pal::plum};

void PieceArt(Frame& f, int piece, double x, double y, double w, double h) {
    const Rgb c = kPieceColour[piece];
    paint::WobblyRectPath(f.cr, x, y, w, h, 0.5, f.rng, 2.0);
    paint::PaintShape(f.cr, Mix(pal::cream, c, 0.25), 0.8, f.rng);
    const double cx = x + w / 2, cy = y + h / 2, r = std::min(w, h) * 0.32;
    switch (piece) {
        case 0:  // a sun
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                Stroke(f, {cx + std::cos(a) * r, cy + std::sin(a) * r},
                       {cx + std::cos(a) * r * 1.45, cy + std::sin(a) * r * 1.45}, 1.0, Shade(c, 0.7));
            }
            Blob(f, cx, cy, r, r, c, 0.8, 0.3);
            break;
        case 1:  // a wave
            Poly(f, {{x + 3, cy}, {cx - r, cy - r * 0.6}, {cx, cy}, {cx + r, cy - r * 0.6}, {x + w - 3, cy},
                     {x + w - 3, y + h - 3}, {x + 3, y + h - 3}},
                 c, 0.8, 0.3);
            break;
        case 2:  // a heart-like flower
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * M_PI / 5;
                Blob(f, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, r * 0.5, r * 0.5, c, 0.7, 0.2);
            }
            Blob(f, cx, cy, r * 0.35, r * 0.35, pal::sun, 0.6, 0.2);
            break;
        case 3:  // a leaf
            Poly(f, {{x + 4, y + h - 4}, {cx - r, cy - r}, {x + w - 4, y + 4}, {cx + r, cy + r}}, c, 0.8, 0.3);
            Stroke(f, {x + 4, y + h - 4}, {x + w - 6, y + 6}, 0.7, Shade(c, 0.6));
            break;
        default:  // a moon and a star
            Blob(f, cx - r * 0.3, cy, r, r, c, 0.8, 0.3);
            Blob(f, cx + r * 0.2, cy - r * 0.2, r * 0.8, r * 0.8, Mix(pal::cream, c, 0.25), 0.0, 0.2);
            Blob(f, cx + r, cy - r, 1.8, 1.8, pal::sun, 0.5, 0.1);
            break;
    }
}
}  // namespace

Draw Piece(int piece) {
    return [piece](Frame& f) { PieceArt(f, piece, 1, 1, f.w - 2, f.h - 2); };
}

Draw TileWall(int piece, int holeX, int holeY, int holeW, int holeH) {
    return [=](Frame& f) {
        const double w = f.w, h = f.h;
        // An old garden wall with a painted tile set into it; the hole where
        // the tile (the bag object) lies is left clear.
        cairo_t* cr = f.cr;
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_rectangle(cr, holeX + 1, holeY + 1, holeW - 2, holeH - 2);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        Poly(f, {{2, h * 0.18}, {w * 0.3, h * 0.08}, {w * 0.7, h * 0.1}, {w - 2, h * 0.2}, {w - 2, h - 1}, {2, h - 1}},
             Mix(pal::stone, pal::paper, 0.35), 1.1, 1.0);
        for (int row = 0; row < 6; ++row) {
            const double y = h * (0.22 + 0.13 * row);
            Stroke(f, {4, y}, {w - 4, y + f.rng.Jitter(1.5)}, 0.5, pal::inkSoft);
            for (int c = 0; c < 5; ++c) {
                const double x = w * (0.1 + 0.2 * c) + (row % 2) * w * 0.1;
                Stroke(f, {x, y}, {x, y + h * 0.13}, 0.5, pal::inkSoft);
            }
        }
        for (int i = 0; i < 5; ++i) {
            Blob(f, w * f.rng.Uniform(), h * f.rng.Range(0.1, 0.3), 4, 3, pal::moss, 0.6, 0.6);
        }
        cairo_restore(cr);
        // A painted frame around the hole, in the tile's colour.
        paint::WobblyRectPath(cr, holeX - 1, holeY - 1, holeW + 2, holeH + 2, 0.4, f.rng, 2.0);
        paint::SetColour(cr, Shade(kPieceColour[piece], 0.8), 0.9);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
        // Each frame of the wall (object 6 has four) shows a little more moss
        // creeping into the empty hole.
        for (int k = 0; k < f.index; ++k) {
            Blob(f, holeX + holeW * (0.2 + 0.2 * k), holeY + holeH - 2, 3 + k, 2.5 + k * 0.5, pal::moss, 0.6, 0.5);
        }
    };
}

Draw Easel() {
    return [](Frame& f) {
        const double w = f.w, h = f.h;
        Stroke(f, {w * 0.3, h * 0.05}, {w * 0.12, h - 1}, 3, pal::bark);
        Stroke(f, {w * 0.7, h * 0.05}, {w * 0.88, h - 1}, 3, pal::bark);
        Stroke(f, {w * 0.5, h * 0.0}, {w * 0.5, h - 6}, 2.5, Shade(pal::bark, 0.8));
        Stroke(f, {w * 0.16, h * 0.8}, {w * 0.84, h * 0.8}, 2.5, pal::bark);
    };
}

namespace {
// Where the five tiles sit on the board (board image pixels), matching the
// targets that the pieces must hit when the player lodges them.
struct Slot {
    double x, y, w, h;
};
constexpr Slot kSlots[5] = {{57, -3, 36, 30}, {32, 42.5, 40, 46}, {79, 30.5, 40, 48}, {-1.5, 94.5, 62, 52},
                            {81, 82, 62, 54}};
}  // namespace

Draw Painting(bool complete) {
    return [complete](Frame& f) {
        const double w = f.w, h = f.h;
        const double inset = complete ? 4 : 0;  // the finished picture is drawn 8 px up-left of the board
        paint::WobblyRectPath(f.cr, 2 + inset, 2 + inset, w - 6 - inset, h - 6 - inset, 0.6, f.rng, 3);
        paint::PaintShape(f.cr, pal::bark, 1.2, f.rng);
        paint::WobblyRectPath(f.cr, 8 + inset, 8 + inset, w - 18 - inset, h - 18 - inset, 0.6, f.rng, 2);
        paint::PaintShape(f.cr, pal::cream, 0.9, f.rng);
        for (int k = 0; k < 5; ++k) {
            const Slot& s = kSlots[k];
            const double x = std::clamp(s.x + inset, 9.0, w - s.w - 9), y = std::clamp(s.y + inset, 9.0, h - s.h - 9);
            if (complete) {
                PieceArt(f, k, x, y, s.w, s.h);
            } else {
                paint::WobblyRectPath(f.cr, x, y, s.w, s.h, 0.5, f.rng, 2);
                cairo_set_line_width(f.cr, 1.0);
                const double dash[2] = {3, 2};
                cairo_set_dash(f.cr, dash, 2, 0);
                paint::SetColour(f.cr, Shade(kPieceColour[k], 0.7), 0.9);
                cairo_stroke(f.cr);
                cairo_set_dash(f.cr, nullptr, 0, 0);
            }
        }
        if (complete) {  // the finished picture glows: sparkles move with the frame
            for (int i = 0; i < 6; ++i) {
                const double a = f.t() * 2 * M_PI + i * M_PI / 3;
                const double x = w / 2 + std::cos(a) * w * 0.42, y = h / 2 + std::sin(a) * h * 0.42;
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
        GroundShadow(f, f.w / 2, f.h * 0.8, f.w * 0.45, f.h * 0.15);
        for (int i = 0; i < 14; ++i) {
            const double x = f.w * f.rng.Range(0.1, 0.9), y = f.h * f.rng.Range(0.45, 0.9);
            Stroke(f, {x, y}, {x + f.rng.Jitter(10), y + f.rng.Jitter(4)}, 1.2, i % 3 ? straw : pal::bark);
        }
        for (int i = 0; i < 4; ++i) {
            Blob(f, f.w * f.rng.Range(0.2, 0.8), f.h * f.rng.Range(0.6, 0.85), 3, 2, pal::leaf, 0.6, 0.5);
        }
    };
}

Draw Sparkles() {
    return [](Frame& f) {
        // Rising sparkles: they climb and spread with the frame.
        const double k = f.index;
        for (int i = 0; i < 7; ++i) {
            const double x = f.w * (0.15 + 0.12 * i) + std::sin(k + i) * 3;
            const double y = f.h * (0.9 - 0.16 * k) - (i % 3) * 6;
            const double r = 2 + (i % 2) + k * 0.5;
            Poly(f, {{x, y - r * 2}, {x + r * 0.5, y - r * 0.5}, {x + r * 2, y}, {x + r * 0.5, y + r * 0.5},
                     {x, y + r * 2}, {x - r * 0.5, y + r * 0.5}, {x - r * 2, y}, {x - r * 0.5, y - r * 0.5}},
                 i % 2 ? pal::sun : pal::cream, 0.5, 0.1);
        }
    };
}

Draw Bloom() {
    return [](Frame& f) {
        // A flower that grows from the stump: stem height and petals by frame.
        const double k = (f.index + 1.0) / f.count;
        const double top = f.h * (1.0 - 0.85 * k);
        Stroke(f, {f.w / 2, f.h - 1}, {f.w / 2 + 2, top}, 1.6, pal::mossDark);
        Blob(f, f.w / 2 + 6, (f.h + top) / 2, 6 * k + 2, 3, pal::leaf, 0.6, 0.3);
        for (int p = 0; p < 6; ++p) {
            const double a = p * M_PI / 3;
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
        Stroke(f, {2, f.h * 0.8}, {f.w * 0.5, f.h * 0.6 + bend * 0.5}, 3, pal::bark);
        Stroke(f, {f.w * 0.5, f.h * 0.6 + bend * 0.5}, {f.w - 2, f.h * 0.35 + bend}, 2, pal::bark);
        for (int i = 0; i < 4; ++i) {
            const double x = f.w * (0.3 + 0.17 * i);
            Blob(f, x, f.h * (0.55 - 0.05 * i) + bend * (0.3 + 0.2 * i) - 4, 4, 2.5, pal::leaf, 0.6, 0.3);
        }
    };
}

}  // namespace level
