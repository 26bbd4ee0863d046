// A real SdlDevice on SDL's dummy drivers: a window that exists only in
// memory, the software renderer, and pictures the test writes itself.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_device.h"

namespace sdltest {

// Must run before SDL starts: no display, no sound card, no dialogs. The
// drawing tests also run in an X server (QM_TEST_VIDEODRIVER=x11 under
// xvfb-run), where SDL picks its OpenGL renderer rather than the software one.
inline void UseDummyDrivers() {
    const char* video = std::getenv("QM_TEST_VIDEODRIVER");
    setenv("SDL_VIDEODRIVER", video && *video ? video : "dummy", 1);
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

// The files the test wrote, removed when it ends.
inline std::vector<std::string>& WrittenFiles() {
    static std::vector<std::string> files;
    return files;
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
    // Per process: ctest runs the cases side by side.
    const std::string path = testing::TempDir() + std::to_string(getpid()) + "_" + name;
    WrittenFiles().push_back(path);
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
        // SDL's X11 driver now and then fails to start again right after
        // SDL_Quit (plain SDL does the same); the game starts it once.
        for (int attempt = 0; attempt < 5 && !device->OpenVideo(); ++attempt) {
            SDL_Delay(100);
        }
        ASSERT_TRUE(device->OpenVideo());
        ASSERT_TRUE(device->CreateWindow("Quill&Moss", 100, 100, 800, 600));
        ASSERT_TRUE(device->CreateRenderer(false, platform::DisplayMode{}));
        ASSERT_TRUE(device->CreateSpriteBatch());
        platform::DeviceEvent e;
        while (device->PollEvent(e)) {
        }
    }
    void TearDown() override {
        device.reset();
        for (const std::string& path : WrittenFiles()) {
            std::remove(path.c_str());
        }
        WrittenFiles().clear();
    }

    std::uint32_t Pixel(int x, int y) {
        if (pixels_.empty()) {
            EXPECT_TRUE(device->ReadBackBuffer(pixels_));
        }
        return pixels_[static_cast<std::size_t>(y) * platform::kBackBufferWidth + x];
    }
    bool SoftwareRenderer() {
        SDL_RendererInfo info{};
        SDL_Renderer* r = SDL_GetRenderer(SDL_GetWindowFromID(device->WindowId()));
        return r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }
    // Forget the pixels read, after drawing more.
    void Reread() { pixels_.clear(); }

    std::unique_ptr<sdl::SdlDevice> device;

private:
    std::vector<std::uint32_t> pixels_;
};

}  // namespace sdltest
