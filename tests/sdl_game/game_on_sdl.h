// The game's start-up steps up to a working display, on the real SDL device
// and SDL audio, in a temporary working folder of the test's own: what a
// player's machine runs, without the frame loop.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"

namespace sdlgame {

// The real device, with every message box it is asked for counted.
class CountingSdlDevice : public sdl::SdlDevice {
public:
    void ShowMessageBox(const char* text, const char* caption, bool error) override {
        ++messageBoxes;
        SdlDevice::ShowMessageBox(text, caption, error);
    }
    int messageBoxes = 0;
};

class GameOnSdlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes bytes to a file under the working folder ("Data/x.png").
    void Write(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // The back buffer's pixel (ARGB) after the frame drawn so far.
    std::uint32_t Pixel(int x, int y);

    std::unique_ptr<CountingSdlDevice> device_;
    std::unique_ptr<sdl::SdlAudio> audio_;
    std::filesystem::path oldDir_;
    std::filesystem::path dir_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace sdlgame
