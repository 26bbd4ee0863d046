/*
 * Gives one test its own surroundings: dummy SDL drivers, a fresh working folder, and a device and
 * audio object lent to the platform layer as raw pointers. The fixture owns both objects, so
 * TearDown takes each pointer back before destroying what it points to. Files are written after
 * SetUp, and pixels are read after drawing.
 */
#include "game_on_sdl.h"

#include <stdlib.h>

#include <fstream>

#include "app/display.h"
#include "app/winmain.h"
#include "platform/audio_device.h"
#include "platform/crt.h"
#include "platform/device.h"
#include "platform/dsound.h"
#include "sdl_fixture.h"
#include "support/game_fixture.h"

namespace sdlgame {

void GameOnSdlTest::SetUp() {
    sdltest::UseDummyDrivers();
    oldDir_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "qm_sdl_game_XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);
    std::filesystem::create_directories("Data");

    device_ = std::make_unique<CountingSdlDevice>();
    audio_ = std::make_unique<sdl::SdlAudio>();
    platform::SetDevice(device_.get());
    platform::SetAudioDevice(audio_.get());
    testing_support::ResetProcessState();

    ASSERT_NE(testing_support::CreateGameWindow(), nullptr);
    ASSERT_EQ(CDisplay::GetInstance()->InitDevice(), 0);
}

void GameOnSdlTest::TearDown() {
    // The exit handlers run first, so the live counts below see what remains after them.
    crt::RunAtExit();
    EXPECT_EQ(platform::LiveD3DObjects(), 0);
    EXPECT_EQ(platform::LiveSoundObjects(), 0);
    platform::SetAudioDevice(nullptr);
    audio_.reset();
    device_->Shutdown();
    platform::SetDevice(nullptr);
    device_.reset();
    std::filesystem::current_path(oldDir_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void GameOnSdlTest::Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

std::uint32_t GameOnSdlTest::Pixel(int x, int y) {
    // Later calls reuse this copy until pixels_ is emptied.
    if (pixels_.empty()) {
        EXPECT_TRUE(device_->ReadBackBuffer(pixels_));
    }
    return pixels_[static_cast<std::size_t>(y) * platform::kBackBufferWidth + x];
}

}  // namespace sdlgame
