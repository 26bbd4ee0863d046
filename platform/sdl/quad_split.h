// Clamped sampling for SDL_RenderGeometry. SDL2 refuses a whole geometry call
// when any texture coordinate lies outside 0..1, while the game draws source
// rectangles that reach past the texture or start at negative texels and
// expects the edge texels to extend (clamp addressing). So a quad is cut into
// up to 3x3 pieces: the part inside the texture, and strips outside it that
// sample the centre of the edge texel.
#pragma once

#include "platform/device.h"

namespace sdl {

struct QuadPiece {
    // Back-buffer corners, in the order of the destination quad:
    // (left,top), (right,top), (right,bottom), (left,bottom).
    platform::Point2 dst[4];
    // Texture coordinates of dst[0] (u0, v0) and dst[2] (u1, v1), in 0..1.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

constexpr int kMaxQuadPieces = 9;

// How far into the edge texel the coordinates of an outside strip run, from
// the texture's edge. Renderers that filter bilinearly with clamped edges
// sample the edge texel alone up to its centre. SDL's software renderer turns
// an upright quad into a blit of whole texels, which an extent of half a
// texel would leave empty; it does not blend texels, so a whole one is exact.
constexpr float kEdgeToCentre = 0.5f;
constexpr float kWholeEdgeTexel = 1.0f;

// Cuts the quad that shows src (texels of a texW x texH texture) at dst.
// Returns the number of pieces written to out; 0 for an empty or inverted
// src or an empty texture. The destination corners of the pieces are
// interpolated over dst, so a mirrored or turned quad stays mirrored or
// turned.
int SplitClampedQuad(const platform::IntRect& src, const platform::Point2 dst[4], int texW, int texH,
                     QuadPiece out[kMaxQuadPieces], float edgeReach = kEdgeToCentre);

}  // namespace sdl
