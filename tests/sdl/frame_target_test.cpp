// Where a frame is drawn: straight into the window while its client area is
// the back buffer's 800x600, into a back buffer stretched over it otherwise;
// the picture is the same either way.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sdl_fixture.h"

namespace {

using platform::Point2;

constexpr int kW = platform::kBackBufferWidth;
constexpr int kH = platform::kBackBufferHeight;

class FrameTarget : public sdltest::SdlDeviceTest {
protected:
    void Resize(int w, int h) {
        SDL_SetWindowSize(SDL_GetWindowFromID(device->WindowId()), w, h);
        platform::DeviceEvent e;
        while (device->PollEvent(e)) {
        }
    }

    // A frame of pictures that blend, shrink, grow, turn, mirror and are cut
    // at their edges, and a line of text, read back before its Present.
    std::vector<std::uint32_t> DrawScene(bool& straight) {
        device->Clear(0x00000000);
        device->BeginScene();
        device->BeginBatch();
        const Point2 quads[][4] = {
            {{10.f, 10.f}, {330.f, 10.f}, {330.f, 250.f}, {10.f, 250.f}},
            {{200.5f, 120.25f}, {520.5f, 120.25f}, {520.5f, 420.25f}, {200.5f, 420.25f}},
            {{700.f, 40.f}, {560.f, 40.f}, {560.f, 180.f}, {700.f, 180.f}},
            {{450.f, 300.f}, {640.f, 410.f}, {530.f, 600.f}, {340.f, 490.f}},
            {{-40.f, 500.f}, {100.f, 500.f}, {100.f, 640.f}, {-40.f, 640.f}},
            {{600.f, 450.f}, {605.f, 450.f}, {605.f, 453.f}, {600.f, 453.f}},
        };
        const platform::IntRect sources[] = {{0, 0, 16, 16}, {3, 2, 13, 15}, {0, 0, 16, 16},
                                             {0, 0, 16, 16}, {8, 8, 16, 16}, {0, 0, 16, 16}};
        const std::uint8_t alphas[] = {255, 128, 255, 200, 255, 64};
        for (std::size_t i = 0; i < std::size(alphas); ++i) {
            device->DrawQuad(texture_, sources[i], quads[i], alphas[i]);
        }
        if (font_) {
            device->DrawText("-1234 Quill&Moss", {60, 540, 400, 590}, 0xC0203040);
        }
        device->EndBatch();
        device->EndScene();
        std::vector<std::uint32_t> pixels;
        EXPECT_TRUE(device->ReadBackBuffer(pixels));
        straight = device->DrawsStraightToWindow();
        device->Present();
        return pixels;
    }

    void SetUp() override {
        sdltest::SdlDeviceTest::SetUp();
        const std::string path = sdltest::WritePng("quarters.png", 16, 16, [](int x, int y) {
            const std::uint32_t quarter[] = {0xFFFF0000, 0x8000FF00, 0xFF0000FF, 0xFFFFFFFF};
            return quarter[(y < 8 ? 0 : 2) + (x < 8 ? 0 : 1)];
        });
        int w = 0, h = 0;
        texture_ = device->LoadTexture(path, w, h);
        ASSERT_NE(texture_, 0u);
        font_ = device->OpenFont("Lucida sans", 20);
    }

    platform::TextureId texture_ = 0;
    bool font_ = false;
};

struct ClientCase {
    const char* name;
    int w, h;
    bool straight;
};

void PrintTo(const ClientCase& c, std::ostream* os) { *os << c.name; }

class FrameTargetBySize : public FrameTarget, public testing::WithParamInterface<ClientCase> {};

// Resized there from 800x600 and back: the way of drawing follows the size.
TEST_P(FrameTargetBySize, StraightOnlyAtTheBackBuffersSize) {
    bool straight = false;
    DrawScene(straight);
    EXPECT_TRUE(straight);
    Resize(GetParam().w, GetParam().h);
    DrawScene(straight);
    EXPECT_EQ(straight, GetParam().straight);
    Resize(kW, kH);
    DrawScene(straight);
    EXPECT_TRUE(straight);
}

TEST_P(FrameTargetBySize, TheSamePictureEitherWay) {
    bool straight = false;
    const std::vector<std::uint32_t> window = DrawScene(straight);
    ASSERT_TRUE(straight);
    Resize(GetParam().w, GetParam().h);
    const std::vector<std::uint32_t> other = DrawScene(straight);
    ASSERT_EQ(other.size(), window.size());
    int off = 0;
    for (std::size_t i = 0; i < window.size(); ++i) {
        off += ((window[i] ^ other[i]) & 0xFFFFFFu) != 0;
    }
    EXPECT_EQ(off, 0) << "pixels of another colour";
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameTargetBySize,
                         testing::Values(ClientCase{"TheSame", 800, 600, true},
                                         ClientCase{"Larger", 1000, 750, false},
                                         ClientCase{"Smaller", 400, 150, false},
                                         ClientCase{"OneRowMore", 800, 601, false},
                                         ClientCase{"OneColumnLess", 799, 600, false}),
                         [](const testing::TestParamInfo<ClientCase>& info) { return info.param.name; });

// The window keeps no alpha, so the frame drawn into it reads back opaque;
// the back buffer of the stretch keeps the clear's alpha (its copy does not
// blend, so the window still shows black there).
TEST_F(FrameTarget, ClearsTheWindowOpaqueAndTheStretchBufferWithItsAlpha) {
    struct Case {
        int w, h;
        std::uint32_t clear, read;
    };
    const Case cases[] = {
        {800, 600, 0x00000000, 0xFF000000}, {800, 600, 0x80123456, 0xFF123456}, {800, 600, 0xFF123456, 0xFF123456},
        {1000, 750, 0x00000000, 0x00000000}, {1000, 750, 0x80123456, 0x80123456}, {1000, 750, 0xFF123456, 0xFF123456},
    };
    for (const Case& c : cases) {
        Resize(c.w, c.h);
        device->Clear(c.clear);
        std::vector<std::uint32_t> pixels;
        ASSERT_TRUE(device->ReadBackBuffer(pixels));
        EXPECT_EQ(pixels[0], c.read) << c.w << "x" << c.h << " cleared to " << std::hex << c.clear;
        EXPECT_EQ(pixels[static_cast<std::size_t>(kW) * kH - 1], c.read);
        device->Present();
    }
}

}  // namespace
