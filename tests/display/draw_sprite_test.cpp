// Where CDisplay::DrawSprite puts a picture, and the texture-slot rule.
#include <gtest/gtest.h>

#include <cmath>

#include "app/display.h"
#include "support/game_fixture.h"

using testing_support::GameTest;

namespace {

// A quarter turn in radians. As y grows downwards it looks clockwise: a top edge that ran to the
// right then runs down.
constexpr float kHalfPi = 1.57079632679f;

// Opens the display and leaves the sprite batch begun, so a test can call DrawSprite() at once.
// TearDown() ends the batch and releases the texture before the base class cleans up.
class DisplayTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        display = CDisplay::GetInstance();
        ASSERT_EQ(display->InitDevice(), 0);
        // The picture must be registered before it is loaded. Its 50 by 40 size gives the corners
        // of the cases without a source rectangle, such as 30 + 50 = 80 and 70 + 40 = 110.
        device_->AddImage("Data/pic.png", 50, 40);
        CDisplay::LoadTexture(texture, "Data\\pic.png");
        ASSERT_NE(texture, nullptr);
        display->sprite->Begin(D3DXSPRITE_ALPHABLEND);
    }
    void TearDown() override {
        // A test that ends the batch and destroys the display itself sets this to null, so that
        // nothing is ended or released twice.
        if (display) {
            display->sprite->End();
            CDisplay::ReleaseTexture(texture);
        }
        GameTest::TearDown();
    }
    const fake::DrawCall& Only() {
        // This does not stop the test, so at least one draw must have been recorded before back()
        // is used.
        EXPECT_EQ(device_->draws().size(), 1u);
        return device_->draws().back();
    }
    CDisplay* display = nullptr;
    IDirect3DTexture9* texture = nullptr;
};

struct Placement {
    const char* name;
    // When false the test passes a null pointer. That is not the same as an empty rectangle: null
    // draws the whole texture, an empty one draws nothing.
    bool hasSrc;
    RECT src;
    int x, y;
    float sx, sy, rotation;
    platform::Point2 corners[4];  // top-left, top-right, bottom-right, bottom-left of the source
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class PlacementTest : public DisplayTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlacementTest, CornersLandWhereTheRuleSays) {
    const Placement& p = GetParam();
    display->DrawSprite(texture, p.hasSrc ? &p.src : nullptr, p.x, p.y, p.sx, p.sy, p.rotation, 255);
    const fake::DrawCall& d = Only();
    for (int i = 0; i < 4; ++i) {
        // The tolerance is needed because the sine and cosine of a rounded quarter turn are not
        // exactly 1 and 0.
        EXPECT_NEAR(d.dst[i].x, p.corners[i].x, 1e-3) << "corner " << i;
        EXPECT_NEAR(d.dst[i].y, p.corners[i].y, 1e-3) << "corner " << i;
    }
    EXPECT_EQ(d.path, "Data/pic.png");
}

// The corners are worked out by hand. ShrunkUpwards starts at 100 + 80 * (1 - 0.5) = 140 and ends
// at 180. TurnsAboutTheMiddle turns about (120, 110): its top-left lies 20 left and 10 above that
// point, and a quarter turn takes it 10 right and 20 above, to (130, 90).
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    ::testing::Values(
        // Whole texture, scale 1: top-left exactly at (x, y).
        Placement{"WholeAtScaleOne", false, {}, 30, 70, 1, 1, 0, {{30, 70}, {80, 70}, {80, 110}, {30, 110}}},
        // A help strip at scale 2 covers 58 by 470 from (10, 20).
        Placement{"StripAtScaleTwo", true, {0, 0, 29, 235}, 10, 20, 2, 2, 0,
                  {{10, 20}, {68, 20}, {68, 490}, {10, 490}}},
        // Mirrored: extends to the left of x.
        Placement{"Mirrored", true, {0, 0, 50, 40}, 400, 100, -2, 2, 0,
                  {{400, 100}, {300, 100}, {300, 180}, {400, 180}}},
        // Shrunk vertically: the bottom stays at y + bottom.
        Placement{"ShrunkUpwards", true, {0, 0, 100, 80}, 0, 100, 1, 0.5f, 0,
                  {{0, 140}, {100, 140}, {100, 180}, {0, 180}}},
        // With a source rectangle from (0, 0) it turns about the middle.
        Placement{"TurnsAboutTheMiddle", true, {0, 0, 40, 20}, 100, 100, 1, 1, kHalfPi,
                  {{130, 90}, {130, 130}, {110, 130}, {110, 90}}},
        // Without one it turns about the top-left corner.
        Placement{"TurnsAboutTheCorner", false, {}, 100, 100, 1, 1, kHalfPi,
                  {{100, 100}, {100, 150}, {60, 150}, {60, 100}}},
        // A source rectangle away from the origin still lands at (x, y).
        Placement{"OffsetSource", true, {10, 5, 30, 25}, 200, 300, 2, 2, 0,
                  {{200, 300}, {240, 300}, {240, 340}, {200, 340}}},
        // Turned about (x + sx * right / 2, y + sy * bottom / 2), scales
        // included: (350, 240), covering x 310..390, y 190..290.
        Placement{"MirroredAndTurned", true, {0, 0, 50, 40}, 400, 200, -2, 2, kHalfPi,
                  {{390, 290}, {390, 190}, {310, 190}, {310, 290}}},
        // The right and bottom edges, not the size: about (230, 325),
        // covering x 215..255, y 295..335.
        Placement{"OffsetSourceTurned", true, {10, 5, 30, 25}, 200, 300, 2, 2, kHalfPi,
                  {{255, 295}, {255, 335}, {215, 335}, {215, 295}}}),
    [](const ::testing::TestParamInfo<Placement>& i) { return std::string(i.param.name); });

TEST_F(DisplayTest, OnlyTheLowEightBitsOfAlphaCount) {
    struct Case {
        int alpha;
        int drawn;
    };
    // Just the lowest byte is kept: 300 - 256 = 44, 256 becomes 0, and -1 has all its bits set, so
    // it gives 255.
    for (Case c : {Case{255, 255}, Case{256, 0}, Case{0, 0}, Case{300, 44}, Case{128, 128}, Case{-1, 255}}) {
        // Only() expects a single draw, so the record of the previous case must go first.
        device_->ClearRecords();
        display->DrawSprite(texture, nullptr, 0, 0, 1, 1, 0, c.alpha);
        EXPECT_EQ(Only().alpha, c.drawn) << c.alpha;
    }
}

TEST_F(DisplayTest, SourceRectanglesPassUnclampedAndEmptyOnesDrawNothing) {
    const RECT beyond{-10, 0, 800, 600};
    display->DrawSprite(texture, &beyond, 0, 0, 1, 1, 0, 255);
    ASSERT_EQ(device_->draws().size(), 1u);
    EXPECT_EQ(device_->draws()[0].src.left, -10);
    EXPECT_EQ(device_->draws()[0].src.right, 800);
    // The three are empty in different ways: no width, no height, and a right edge left of the
    // left edge.
    for (RECT empty : {RECT{0, 0, 0, 600}, RECT{0, 0, 800, 0}, RECT{10, 10, 5, 20}}) {
        display->DrawSprite(texture, &empty, 0, 0, 1, 1, 0, 255);
    }
    // Still the one draw from the oversized rectangle above.
    EXPECT_EQ(device_->draws().size(), 1u);
}

TEST_F(DisplayTest, MissingTextureDrawsNothing) {
    display->DrawSprite(nullptr, nullptr, 0, 0, 1, 1, 0, 255);
    EXPECT_TRUE(device_->draws().empty());
}

TEST_F(DisplayTest, SlotLoadsOnceAndMissingFileLeavesItEmpty) {
    const int loads = device_->textureLoads();
    IDirect3DTexture9* before = texture;
    // The slot is already filled, so the call must leave the pointer alone and load nothing; the
    // counter taken before shows the latter.
    CDisplay::LoadTexture(texture, "Data\\pic.png");
    EXPECT_EQ(texture, before);
    EXPECT_EQ(device_->textureLoads(), loads);

    IDirect3DTexture9* missing = nullptr;
    CDisplay::LoadTexture(missing, "Data\\image\\none.png");
    EXPECT_EQ(missing, nullptr);
    // The one live texture is the fixture's own, so the failed load left none behind.
    EXPECT_EQ(device_->liveTextures(), 1);
}

TEST_F(DisplayTest, RendererGoesWithTheLastTextureNotWithTheDisplay) {
    display->sprite->End();
    // Cleared before RunExit() destroys the display, since TearDown() would otherwise use it.
    display = nullptr;
    device_->ClearRecords();
    RunExit();  // the display is destroyed while a texture still holds the device
    EXPECT_TRUE(CallsOf({"ReleaseRenderer"}).empty());
    CDisplay::ReleaseTexture(texture);
    // The order matters: the renderer may go only after the texture that held the device has been
    // released.
    EXPECT_EQ(CallsOf({"ReleaseTexture", "ReleaseRenderer"}),
              (std::vector<std::string>{"ReleaseTexture Data/pic.png", "ReleaseRenderer"}));
    EXPECT_EQ(platform::LiveD3DObjects(), 0);
}

TEST_F(DisplayTest, SetUpFixesItsParametersAndPointFilters) {
    const D3DPRESENT_PARAMETERS& p = display->presentParams;
    EXPECT_EQ(p.BackBufferWidth, 800u);
    EXPECT_EQ(p.BackBufferHeight, 600u);
    EXPECT_EQ(p.Windowed, TRUE);
    EXPECT_EQ(p.AutoDepthStencilFormat, D3DFMT_D16);
    EXPECT_EQ(p.PresentationInterval, D3DPRESENT_INTERVAL_IMMEDIATE);
    EXPECT_EQ(display->device->samplerState(D3DSAMP_MINFILTER), static_cast<DWORD>(D3DTEXF_POINT));
    EXPECT_EQ(device_->fontHeight, 20);
    EXPECT_EQ(device_->fontFace, "Lucida sans");
    EXPECT_FALSE(device_->rendererFullscreen());
}

}  // namespace
