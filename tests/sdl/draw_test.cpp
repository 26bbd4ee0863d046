// Pictures drawn through the real renderer and read back from the back
// buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdl_fixture.h"

namespace {

using platform::IntRect;
using platform::Point2;
using sdltest::Near;
using sdltest::Rgb;
using sdltest::RgbOf;

constexpr std::uint32_t kGrey = 0xFF404040;
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kGreyRgb{64, 64, 64};

// 16x16 with a colour per quarter, so clamping, mirroring and turning show.
std::uint32_t Quarters(int x, int y) {
    if (y < 8) {
        return x < 8 ? 0xFFFF0000 : 0xFF00FF00;
    }
    return x < 8 ? 0xFF0000FF : 0xFFFFFFFF;
}

struct Probe {
    int x, y;
    Rgb rgb;
};

struct DrawCase {
    const char* name;
    IntRect src;
    Point2 dst[4];
    std::uint8_t alpha;
    std::vector<Probe> probes;
};

// The corners of an upright rectangle, in the order DrawQuad takes.
constexpr Point2 P(float x, float y) { return Point2{x, y}; }

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class DrawQuadTest : public sdltest::SdlDeviceTest, public testing::WithParamInterface<DrawCase> {};

TEST_P(DrawQuadTest, ShowsTheSourceWhereAsked) {
    const std::string path = sdltest::WritePng("quarters.png", 16, 16, Quarters);
    int w = 0, h = 0;
    const platform::TextureId tex = device->LoadTexture(path, w, h);
    ASSERT_NE(tex, 0u);
    device->Clear(kGrey);
    device->BeginScene();
    device->BeginBatch();
    device->DrawQuad(tex, GetParam().src, GetParam().dst, GetParam().alpha);
    device->EndBatch();
    device->EndScene();
    for (const Probe& p : GetParam().probes) {
        const Rgb got = RgbOf(Pixel(p.x, p.y));
        EXPECT_TRUE(Near(got, p.rgb, 3)) << "at (" << p.x << ", " << p.y << "): " << got.r << "," << got.g << ","
                                         << got.b << " instead of " << p.rgb.r << "," << p.rgb.g << "," << p.rgb.b;
    }
}

// Half-alpha red over the grey: 255 * 128/255 + 64 * 127/255.
constexpr Rgb kHalfRed{160, 32, 32};

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawQuadTest,
    testing::Values(
        DrawCase{"WholeAtScaleOne",
                 {0, 0, 16, 16},
                 {P(100, 100), P(116, 100), P(116, 116), P(100, 116)},
                 255,
                 {{100, 100, kRed},
                  {115, 100, kGreen},
                  {100, 115, kBlue},
                  {115, 115, kWhite},
                  {107, 107, kRed},
                  {108, 108, kWhite},
                  {99, 100, kGreyRgb},
                  {116, 100, kGreyRgb},
                  {100, 116, kGreyRgb}}},
        // Past the right edge the last column goes on; the inside part keeps
        // its scale rather than being stretched over the whole quad.
        DrawCase{"PastTheRightEdge",
                 {0, 0, 32, 16},
                 {P(0, 0), P(320, 0), P(320, 160), P(0, 160)},
                 255,
                 {{40, 40, kRed},
                  {120, 40, kGreen},
                  {200, 40, kGreen},
                  {310, 40, kGreen},
                  {200, 120, kWhite},
                  {310, 150, kWhite},
                  {40, 120, kBlue},
                  {330, 40, kGreyRgb}}},
        DrawCase{"NegativeOrigin",
                 {-8, -8, 16, 16},
                 {P(0, 0), P(240, 0), P(240, 240), P(0, 240)},
                 255,
                 {{40, 40, kRed},
                  {120, 40, kRed},
                  {200, 40, kGreen},
                  {40, 120, kRed},
                  {40, 200, kBlue},
                  {120, 120, kRed},
                  {200, 200, kWhite},
                  {250, 100, kGreyRgb}}},
        DrawCase{"Mirrored",
                 {0, 0, 16, 16},
                 {P(260, 100), P(100, 100), P(100, 260), P(260, 260)},
                 255,
                 {{120, 120, kGreen}, {240, 120, kRed}, {120, 240, kWhite}, {240, 240, kBlue}}},
        // A quarter turn clockwise: the top edge runs down the right side.
        DrawCase{"QuarterTurn",
                 {0, 0, 16, 16},
                 {P(200, 100), P(200, 260), P(40, 260), P(40, 100)},
                 255,
                 {{190, 110, kRed}, {190, 250, kGreen}, {50, 110, kBlue}, {50, 250, kWhite}}},
        // Clamped strips on a turned quad: the source reaches 8 texels past
        // the right edge, which runs down the left side here.
        DrawCase{"QuarterTurnPastTheRightEdge",
                 {0, 0, 24, 16},
                 {P(500, 100), P(500, 340), P(340, 340), P(340, 100)},
                 255,
                 {{490, 110, kRed}, {490, 200, kGreen}, {490, 300, kGreen}, {350, 300, kWhite}, {350, 110, kBlue}}},
        // An eighth turn: the pieces' corners are interpolated over a diamond.
        DrawCase{"EighthTurnPastTheRightEdge",
                 {0, 0, 32, 16},
                 {P(300, 100), P(400, 200), P(300, 300), P(200, 200)},
                 255,
                 {{350, 200, kGreen}, {350, 170, kGreen}, {237, 187, kBlue}, {300, 280, kWhite}, {300, 96, kGreyRgb}}},
        DrawCase{"EmptySource",
                 {5, 5, 5, 10},
                 {P(0, 0), P(100, 0), P(100, 100), P(0, 100)},
                 255,
                 {{1, 1, kGreyRgb}, {50, 50, kGreyRgb}, {99, 99, kGreyRgb}}},
        DrawCase{"InvertedSource",
                 {10, 0, 5, 16},
                 {P(0, 0), P(100, 0), P(100, 100), P(0, 100)},
                 255,
                 {{1, 1, kGreyRgb}, {50, 50, kGreyRgb}, {99, 99, kGreyRgb}}},
        DrawCase{"HalfAlpha",
                 {0, 0, 8, 8},
                 {P(0, 0), P(80, 0), P(80, 80), P(0, 80)},
                 128,
                 {{40, 40, kHalfRed}, {85, 40, kGreyRgb}}},
        DrawCase{"ZeroAlpha",
                 {0, 0, 16, 16},
                 {P(0, 0), P(160, 0), P(160, 160), P(0, 160)},
                 0,
                 {{40, 40, kGreyRgb}, {120, 120, kGreyRgb}}}),
    [](const testing::TestParamInfo<DrawCase>& p) { return p.param.name; });

}  // namespace
