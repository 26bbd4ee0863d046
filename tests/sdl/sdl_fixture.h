// A real SdlDevice on SDL's dummy drivers: a window that exists only in
// memory, the software renderer, and pictures the test writes itself.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_device.h"

namespace sdltest {

// Must run before SDL starts: no display, no sound card, no dialogs.
inline void UseDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

struct Rgb {
    int r, g, b;
};

inline Rgb RgbOf(std::uint32_t argb) {
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
            static_cast<int>(argb & 0xFF)};
}

inline bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Writes a PNG of w x h pixels whose colour (ARGB) pixel(x, y) gives.
template <typename F>
std::string WritePng(const std::string& name, int w, int h, F pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            row[x] = pixel(x, y);
        }
    }
    const std::string path = testing::TempDir() + name;
    const int result = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    EXPECT_EQ(result, 0) << SDL_GetError();
    return path;
}

class SdlDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        UseDummyDrivers();
        device = std::make_unique<sdl::SdlDevice>();
        ASSERT_TRUE(device->OpenVideo());
        ASSERT_TRUE(device->CreateWindow("Quill&Moss", 100, 100, 800, 600));
        ASSERT_TRUE(device->CreateRenderer(false, platform::DisplayMode{}));
        ASSERT_TRUE(device->CreateSpriteBatch());
        platform::DeviceEvent e;
        while (device->PollEvent(e)) {
        }
    }
    void TearDown() override { device.reset(); }

    std::uint32_t Pixel(int x, int y) {
        if (pixels_.empty()) {
            EXPECT_TRUE(device->ReadBackBuffer(pixels_));
        }
        return pixels_[static_cast<std::size_t>(y) * platform::kBackBufferWidth + x];
    }
    // Forget the pixels read, after drawing more.
    void Reread() { pixels_.clear(); }

    std::unique_ptr<sdl::SdlDevice> device;

private:
    std::vector<std::uint32_t> pixels_;
};

}  // namespace sdltest
