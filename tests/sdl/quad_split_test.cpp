/*
 * Checks how sdl::SplitClampedQuad cuts a quad where its source rectangle crosses the edges of the
 * texture, so that the parts outside show the edge texel and the parts inside map straight. The
 * parameterised test works back from where each piece lands to the texture coordinates it should
 * carry. The single tests add a turned and mirrored quad, a texture of one texel and a texture
 * without width. Each call fills the caller's array and returns how many entries count.
 */
#include <gtest/gtest.h>

#include "platform/sdl/quad_split.h"

namespace {

using platform::IntRect;
using platform::Point2;
using sdl::QuadPiece;

// A 16x16 texture drawn at scale 10 from the origin: texel t lands at 10 t.
struct SplitCase {
    const char* name;
    IntRect src;
    // Columns times rows after cutting at texels 0 and 16, or 0 when the source has no positive
    // width or height.
    int pieces;
};

// Has to stay in the namespace of SplitCase: googletest finds it by argument-dependent lookup and
// then prints the name in place of raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitClampedQuadTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitClampedQuadTest, PiecesTileTheQuadWithUvsInRange) {
    const IntRect& s = GetParam().src;
    const float x0 = s.left * 10.0f, y0 = s.top * 10.0f, x1 = s.right * 10.0f, y1 = s.bottom * 10.0f;
    const Point2 dst[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    // The reach moves only the texture coordinates of outside pieces, so the same piece count
    // holds for both values.
    for (float reach : {sdl::kEdgeToCentre, sdl::kWholeEdgeTexel}) {
        SCOPED_TRACE(reach);
        QuadPiece out[sdl::kMaxQuadPieces];
        const int n = sdl::SplitClampedQuad(s, dst, 16, 16, out, reach);
        // Fatal on purpose: the loop below indexes out up to n, which a wrong count could carry
        // past the array.
        ASSERT_EQ(n, GetParam().pieces);
        double area = 0;
        for (int i = 0; i < n; ++i) {
            const QuadPiece& p = out[i];
            for (float uv : {p.u0, p.u1, p.v0, p.v1}) {
                EXPECT_GE(uv, 0.0f);
                EXPECT_LE(uv, 1.0f);
            }
            area += (p.dst[2].x - p.dst[0].x) * (p.dst[2].y - p.dst[0].y);
            // Inside the texture, a piece's texture coordinates follow its
            // place; outside, they stay within the edge texel, from the edge.
            const float left = p.dst[0].x / 10.0f, right = p.dst[2].x / 10.0f;
            // The cuts fall on the texture's edges, so a piece lies wholly left of it, wholly
            // right of it or inside, and never straddles two of these.
            if (right <= 0.0f) {
                EXPECT_FLOAT_EQ(p.u0, 0.0f);
                EXPECT_FLOAT_EQ(p.u1, reach / 16);
            } else if (left >= 16.0f) {
                EXPECT_FLOAT_EQ(p.u0, (16 - reach) / 16);
                EXPECT_FLOAT_EQ(p.u1, 1.0f);
            } else {
                EXPECT_NEAR(p.u0, left / 16, 1e-6);
                EXPECT_NEAR(p.u1, right / 16, 1e-6);
            }
            EXPECT_LT(p.u0, p.u1) << "a piece without extent draws nothing on some renderers";
            EXPECT_LT(p.v0, p.v1);
        }
        // An inverted source would give a negative product, -50 * 160 for Inverted, so no pieces
        // are matched with 0 instead.
        EXPECT_NEAR(area, n == 0 ? 0.0 : double(x1 - x0) * (y1 - y0), 1e-3);
    }
}

// AllRound is cut at 0 and 16 both ways: columns -5..0, 0..16 and 16..21 times three such rows
// make 9.
INSTANTIATE_TEST_SUITE_P(Sources, SplitClampedQuadTest,
                         testing::Values(SplitCase{"Whole", {0, 0, 16, 16}, 1}, SplitCase{"Inner", {4, 4, 8, 12}, 1},
                                         SplitCase{"PastRight", {0, 0, 32, 16}, 2},
                                         SplitCase{"PastBottom", {0, 8, 16, 40}, 2},
                                         SplitCase{"NegativeOrigin", {-8, -8, 16, 16}, 4},
                                         SplitCase{"AllRound", {-5, -5, 21, 21}, 9},
                                         SplitCase{"WhollyRightOfTexture", {20, 0, 30, 16}, 1},
                                         SplitCase{"WhollyAboveTexture", {0, -30, 16, -20}, 1},
                                         SplitCase{"Empty", {5, 5, 5, 10}, 0}, SplitCase{"Inverted", {10, 0, 5, 16}, 0},
                                         SplitCase{"InvertedRows", {0, 10, 16, 2}, 0}),
                         [](const testing::TestParamInfo<SplitCase>& p) { return p.param.name; });

TEST(SplitClampedQuad, FollowsATurnedAndMirroredQuad) {
    // The source {-16,0,16,16} of a 16x16 texture on a quad turned a quarter
    // and mirrored: the left half (outside) must land on the first half of
    // the quad's top edge, which runs downwards here.
    const Point2 dst[4] = {{100, 0}, {100, 320}, {-60, 320}, {-60, 0}};
    QuadPiece out[sdl::kMaxQuadPieces];
    // The source is 32 texels wide on an edge of 320 pixels, so its texel 0 falls at 16/32 of the
    // edge, y 160.
    ASSERT_EQ(sdl::SplitClampedQuad({-16, 0, 16, 16}, dst, 16, 16, out), 2);
    EXPECT_FLOAT_EQ(out[0].dst[0].x, 100);
    EXPECT_FLOAT_EQ(out[0].dst[0].y, 0);
    EXPECT_FLOAT_EQ(out[0].dst[1].x, 100);
    EXPECT_FLOAT_EQ(out[0].dst[1].y, 160);
    EXPECT_FLOAT_EQ(out[0].dst[2].x, -60);
    EXPECT_FLOAT_EQ(out[0].dst[2].y, 160);
    EXPECT_FLOAT_EQ(out[0].u0, 0.0f);
    EXPECT_FLOAT_EQ(out[0].u1, 0.5f / 16);
    EXPECT_FLOAT_EQ(out[1].dst[0].y, 160);
    EXPECT_FLOAT_EQ(out[1].dst[2].y, 320);
    EXPECT_FLOAT_EQ(out[1].u0, 0.0f);
    EXPECT_FLOAT_EQ(out[1].u1, 1.0f);
}

TEST(SplitClampedQuad, OneTexelTextureClampsToItsCentre) {
    const Point2 dst[4] = {{0, 0}, {30, 0}, {30, 30}, {0, 30}};
    QuadPiece out[sdl::kMaxQuadPieces];
    // Three columns by three rows: out[4] is the texel itself, out[0] and out[8] are opposite
    // corners, whose inner coordinates meet at 0.5 / 1.
    ASSERT_EQ(sdl::SplitClampedQuad({-1, -1, 2, 2}, dst, 1, 1, out), 9);
    EXPECT_FLOAT_EQ(out[0].u1, 0.5f);
    EXPECT_FLOAT_EQ(out[8].v0, 0.5f);
    EXPECT_FLOAT_EQ(out[4].dst[0].x, 10);
    EXPECT_FLOAT_EQ(out[4].dst[2].x, 20);
}

TEST(SplitClampedQuad, NoTextureSizeDrawsNothing) {
    const Point2 dst[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    QuadPiece out[sdl::kMaxQuadPieces];
    EXPECT_EQ(sdl::SplitClampedQuad({0, 0, 1, 1}, dst, 0, 16, out), 0);
}

}  // namespace
