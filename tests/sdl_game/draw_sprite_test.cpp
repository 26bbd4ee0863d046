// CDisplay::DrawSprite turned and scaled on the real renderer: where the
// picture lands and which way it faces, read back from the back buffer.
#include <gtest/gtest.h>

#include <functional>

#include "app/display.h"
#include "game_on_sdl.h"
#include "png_writer.h"
#include "sdl_fixture.h"

namespace sdlgame {
namespace {

using sdltest::Rgb;

constexpr float kQuarterTurn = 1.57079632679f;
constexpr std::uint32_t kClear = 0xFF404040;
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kGrey{64, 64, 64};

// Red, green, blue and white quarters of src split at (midX, midY), yellow
// around src, so that a source taken from the wrong place shows.
std::function<std::uint32_t(int, int)> Quarters(RECT src) {
    return [src](int x, int y) -> std::uint32_t {
        if (x < src.left || x >= src.right || y < src.top || y >= src.bottom) {
            return 0xFFFFFF00;
        }
        const bool right = x >= (src.left + src.right) / 2;
        const bool bottom = y >= (src.top + src.bottom) / 2;
        return bottom ? (right ? 0xFFFFFFFF : 0xFF0000FF) : (right ? 0xFF00FF00 : 0xFFFF0000);
    };
}

struct Probe {
    int x, y;
    Rgb rgb;
};

struct Turned {
    const char* name;
    int textureW, textureH;
    RECT src;
    int x, y;
    float sx, sy;
    std::vector<Probe> probes;
};

void PrintTo(const Turned& t, std::ostream* os) { *os << t.name; }

class TurnedTest : public GameOnSdlTest, public ::testing::WithParamInterface<Turned> {};

TEST_P(TurnedTest, CoversItsBoxFacingTheRightWay) {
    const Turned& t = GetParam();
    Write("Data/quarters.png", RgbaPng(t.textureW, t.textureH, Quarters(t.src)));
    IDirect3DTexture9* texture = nullptr;
    CDisplay::LoadTexture(texture, "Data\\quarters.png");
    ASSERT_NE(texture, nullptr);
    CDisplay* display = CDisplay::GetInstance();
    display->device->Clear(0, nullptr, D3DCLEAR_TARGET, kClear, 1.0f, 0);
    display->sprite->Begin(D3DXSPRITE_ALPHABLEND);
    display->DrawSprite(texture, &t.src, t.x, t.y, t.sx, t.sy, kQuarterTurn, 255);
    display->sprite->End();
    for (const Probe& p : t.probes) {
        const Rgb got = sdltest::RgbOf(Pixel(p.x, p.y));
        EXPECT_TRUE(sdltest::Near(got, p.rgb, 3)) << "at (" << p.x << ", " << p.y << "): " << got.r << "," << got.g
                                                   << "," << got.b;
    }
    CDisplay::ReleaseTexture(texture);
}

INSTANTIATE_TEST_SUITE_P(
    Turned, TurnedTest,
    ::testing::Values(
        // Mirrored at scale 2 and turned about (350, 240): x 310..390, y 190..290.
        Turned{"MirroredAtScaleTwo",
               50,
               40,
               {0, 0, 50, 40},
               400,
               200,
               -2.0f,
               2.0f,
               {{387, 287, kRed},
                {387, 193, kGreen},
                {313, 193, kWhite},
                {313, 287, kBlue},
                {306, 240, kGrey},
                {394, 240, kGrey},
                {350, 186, kGrey},
                {350, 294, kGrey}}},
        // A source away from the texture's corner, turned about
        // (200 + 2 * 30 / 2, 300 + 2 * 25 / 2): x 215..255, y 295..335.
        Turned{"OffsetSourceAtScaleTwo",
               40,
               30,
               {10, 5, 30, 25},
               200,
               300,
               2.0f,
               2.0f,
               {{252, 298, kRed},
                {252, 332, kGreen},
                {218, 332, kWhite},
                {218, 298, kBlue},
                {211, 315, kGrey},
                {259, 315, kGrey},
                {235, 291, kGrey},
                {235, 339, kGrey}}}),
    [](const ::testing::TestParamInfo<Turned>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace sdlgame
