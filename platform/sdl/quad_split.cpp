#include "platform/sdl/quad_split.h"

#include <algorithm>

namespace sdl {
namespace {

// One run of a source edge: the fraction s0..s1 of the source it covers and
// the texture coordinates it maps to there.
struct Span {
    double s0, s1;
    double uv0, uv1;
};

double Clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }

int Spans(int lo, int hi, int size, double reach, Span out[3]) {
    const double length = static_cast<double>(hi) - lo;
    auto fraction = [&](int texel) { return (static_cast<double>(texel) - lo) / length; };
    // Outside the texture the coordinates run from the edge into the edge
    // texel, never beyond what samples that texel alone. A run of no extent
    // would be simpler but leaves renderers that map per triangle or per
    // blit nothing to draw.
    const double firstInner = reach / size;
    const double lastInner = (size - reach) / size;
    int n = 0;
    if (lo < 0) {
        out[n++] = {0.0, fraction(std::min(hi, 0)), 0.0, firstInner};
    }
    const int inLo = std::max(lo, 0);
    const int inHi = std::min(hi, size);
    if (inLo < inHi) {
        out[n++] = {fraction(inLo), fraction(inHi), static_cast<double>(inLo) / size,
                    static_cast<double>(inHi) / size};
    }
    if (hi > size) {
        out[n++] = {fraction(std::max(lo, size)), 1.0, lastInner, 1.0};
    }
    return n;
}

// The point at fractions (s, t) of the quad; exact for the parallelograms
// the sprite transform produces, and a sensible blend for anything else.
platform::Point2 Lerp(const platform::Point2 q[4], double s, double t) {
    const double w0 = (1 - s) * (1 - t), w1 = s * (1 - t), w2 = s * t, w3 = (1 - s) * t;
    return {static_cast<float>(w0 * q[0].x + w1 * q[1].x + w2 * q[2].x + w3 * q[3].x),
            static_cast<float>(w0 * q[0].y + w1 * q[1].y + w2 * q[2].y + w3 * q[3].y)};
}

}  // namespace

int SplitClampedQuad(const platform::IntRect& src, const platform::Point2 dst[4], int texW, int texH,
                     QuadPiece out[kMaxQuadPieces], float edgeReach) {
    if (src.right <= src.left || src.bottom <= src.top || texW <= 0 || texH <= 0) {
        return 0;
    }
    Span columns[3], rows[3];
    const int columnCount = Spans(src.left, src.right, texW, edgeReach, columns);
    const int rowCount = Spans(src.top, src.bottom, texH, edgeReach, rows);
    int n = 0;
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            const Span& col = columns[c];
            const Span& row = rows[r];
            QuadPiece& piece = out[n++];
            piece.dst[0] = Lerp(dst, col.s0, row.s0);
            piece.dst[1] = Lerp(dst, col.s1, row.s0);
            piece.dst[2] = Lerp(dst, col.s1, row.s1);
            piece.dst[3] = Lerp(dst, col.s0, row.s1);
            piece.u0 = static_cast<float>(Clamp01(col.uv0));
            piece.u1 = static_cast<float>(Clamp01(col.uv1));
            piece.v0 = static_cast<float>(Clamp01(row.uv0));
            piece.v1 = static_cast<float>(Clamp01(row.uv1));
        }
    }
    return n;
}

}  // namespace sdl
