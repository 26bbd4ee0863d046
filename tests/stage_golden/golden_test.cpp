// The playable stage as a player sees it, drawn by the real SDL device from
// hand-built scenes on the generated Data folder and compared with committed
// reference pictures. QM_UPDATE_GOLDEN=1 writes the references instead (then
// look at them before committing); a mismatch leaves the picture drawn next
// to the test program as <name>-actual.png.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/display.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "platform/crt.h"
#include "platform/fake/fake_audio.h"
#include "platform/sdl/sdl_device.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "support/game_fixture.h"

namespace {

constexpr int kW = platform::kBackBufferWidth;
constexpr int kH = platform::kBackBufferHeight;

// Differences the software renderer and the font may bring between machines:
// a channel may be this far off, and this share of the pixels further.
constexpr int kChannelTolerance = 24;
constexpr double kOffPixelShare = 0.001;

// Colour only: the back buffer's alpha is not part of the picture.
bool WritePng(const std::string& path, const std::vector<std::uint32_t>& pixels) {
    std::vector<std::uint32_t> rgb(pixels);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), kW, kH, 32, kW * 4, SDL_PIXELFORMAT_RGB888);
    if (!s) {
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

bool ReadPng(const std::string& path, std::vector<std::uint32_t>& pixels) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s || s->w != kW || s->h != kH) {
        SDL_FreeSurface(s);
        return false;
    }
    pixels.resize(static_cast<std::size_t>(kW) * kH);
    for (int y = 0; y < kH; ++y) {
        std::memcpy(&pixels[static_cast<std::size_t>(y) * kW], static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                    kW * 4);
    }
    SDL_FreeSurface(s);
    return true;
}

int ChannelDistance(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16}) {
        const int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        worst = std::max(worst, d);
    }
    return worst;
}

class GoldenTest : public testing::Test {
protected:
    void SetUp() override {
        // Before SDL starts: no display, no sound card, the software renderer.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        device_ = std::make_unique<sdl::SdlDevice>();
        platform::SetDevice(device_.get());
        testing_support::ResetProcessState();
        platform::SetAudioDevice(&audio_);

        oldDir_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "qm_golden_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::current_path(dir_);
        std::filesystem::create_directory_symlink(QM_DATA_DIR, dir_ / "Data");

        ASSERT_NE(testing_support::CreateGameWindow(), nullptr);
        ASSERT_EQ(CDisplay::GetInstance()->InitDevice(), 0);
        CStageManager::GetInstance()->hWnd = g_hWnd;

        SDL_RendererInfo info{};
        SDL_Renderer* renderer = SDL_GetRenderer(SDL_GetWindowFromID(device_->WindowId()));
        ASSERT_TRUE(renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
            << "the references are drawn by the software renderer";

        // A new game, as the end of the title's opening starts it. The walk
        // timer starts before the pictures load, which takes more than a
        // step's 200 ms of the real clock on a slow machine: auto-walk waits
        // through the switch, so that its first Update takes no step.
        CCommonUI::GetInstance()->ResetState();
        CBag::GetInstance()->Reset();
        CCommonUI::GetInstance()->autoWalk = 0;
        CStageManager::GetInstance()->ChangeStage(STAGE_ONE);
        CCommonUI::GetInstance()->autoWalk = 1;
        stage_ = dynamic_cast<CStage_One*>(CStageManager::GetInstance()->currentStage);
        ASSERT_NE(stage_, nullptr);
    }

    void TearDown() override {
        // The program's shut-down, then the exit-time destruction.
        ShutDown(GetModuleHandleA(nullptr));
        crt::RunAtExit();
        platform::SetAudioDevice(nullptr);
        platform::SetDevice(nullptr);
        device_.reset();
        std::filesystem::current_path(oldDir_);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // The scene the first frame of a game shows: everything in the visible
    // band on screen, the step number written.
    void FirstFrameOfTheGame() {
        auto inBand = [](int x, int drawW) { return -60 - drawW <= x && x <= 860; };
        for (BackObj& obj : stage_->backObj) {
            if (obj.state == BACK_OFFSCREEN && inBand(obj.x, obj.drawW)) {
                obj.state = BACK_ONSCREEN;
            }
        }
        for (CollObj& obj : stage_->collObj) {
            if (obj.state == COLL_OFFSCREEN && inBand(obj.x, obj.drawW)) {
                obj.state = COLL_ONSCREEN;
            }
        }
        for (BagObject& obj : CBag::GetInstance()->objects) {
            if (obj.state == BAG_OBJ_OFFSCREEN && inBand(obj.x, obj.drawW)) {
                obj.state = BAG_OBJ_ONSCREEN;
            }
        }
        std::strcpy(stage_->stepText, "0");
    }

    // One frame of Render alone, read back from the back buffer before its
    // Present.
    std::vector<std::uint32_t> Draw() {
        CDisplay* display = CDisplay::GetInstance();
        display->device->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_ARGB(0, 0, 0, 0), 1.0f, 0);
        display->device->BeginScene();
        display->sprite->Begin(D3DXSPRITE_ALPHABLEND);
        stage_->Render();
        display->sprite->End();
        display->device->EndScene();
        std::vector<std::uint32_t> pixels;
        EXPECT_TRUE(device_->ReadBackBuffer(pixels));
        return pixels;
    }

    // The window's client area is 800x600, so the frame is drawn straight
    // into it; a client area of another size gets the frame drawn into a
    // back buffer stretched over it. Both must hold the same picture, to the
    // last bit of colour.
    void ExpectTheStretchPathDrawsTheSame(const std::vector<std::uint32_t>& direct) {
        ASSERT_TRUE(device_->DrawsStraightToWindow());
        device_->Present();
        SDL_Window* window = SDL_GetWindowFromID(device_->WindowId());
        SDL_SetWindowSize(window, 1000, 750);
        const std::vector<std::uint32_t> stretched = Draw();
        EXPECT_FALSE(device_->DrawsStraightToWindow());
        device_->Present();
        SDL_SetWindowSize(window, kW, kH);
        ASSERT_EQ(stretched.size(), direct.size());
        int off = 0;
        for (std::size_t i = 0; i < direct.size(); ++i) {
            off += ((direct[i] ^ stretched[i]) & 0xFFFFFFu) != 0;
        }
        EXPECT_EQ(off, 0) << "pixels that differ between the window and the stretched back buffer";
    }

    void ExpectMatchesReference(const std::string& name) {
        const std::vector<std::uint32_t> drawn = Draw();
        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(kW) * kH);
        ExpectTheStretchPathDrawsTheSame(drawn);
        const std::string reference = std::string(QM_GOLDEN_DIR) + "/" + name + ".png";
#ifdef QM_DATA_FROM_SANITIZED_GENERATOR
        GTEST_SKIP() << "drawn, not compared: the sanitized build's generator draws its pictures a little otherwise";
#endif
        const char* update = std::getenv("QM_UPDATE_GOLDEN");
        if (update && std::strcmp(update, "1") == 0) {
            ASSERT_TRUE(WritePng(reference, drawn)) << SDL_GetError();
            std::printf("wrote %s\n", reference.c_str());
            return;
        }
        std::vector<std::uint32_t> expected;
        ASSERT_TRUE(ReadPng(reference, expected))
            << reference << " cannot be read (QM_UPDATE_GOLDEN=1 writes it): " << SDL_GetError();
        int off = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (ChannelDistance(drawn[i], expected[i]) > kChannelTolerance) {
                ++off;
            }
        }
        const double share = static_cast<double>(off) / static_cast<double>(drawn.size());
        if (share > kOffPixelShare) {
            const std::string actual = std::string(QM_ACTUAL_DIR) + "/" + name + "-actual.png";
            WritePng(actual, drawn);
            ADD_FAILURE() << off << " pixels differ from " << reference << "; the drawn picture is " << actual;
        }
    }

    std::unique_ptr<sdl::SdlDevice> device_;
    fake::FakeAudio audio_;
    std::filesystem::path oldDir_;
    std::filesystem::path dir_;
    CStage_One* stage_ = nullptr;
};

TEST_F(GoldenTest, FirstScreenOfANewGame) {
    FirstFrameOfTheGame();
    ASSERT_EQ(stage_->charObj[0].x, 75);
    ASSERT_EQ(stage_->charObj[0].y, 450);
    ExpectMatchesReference("first_screen");
}

TEST_F(GoldenTest, PanelOpenWithAnObjectCarried) {
    FirstFrameOfTheGame();
    CCommonUI* ui = CCommonUI::GetInstance();
    CBag* bag = CBag::GetInstance();
    // Walking by hand at step 12: the stone and the sun sprite in the bag,
    // the chestnut taken out of its slot and on the pointer.
    ui->autoWalk = 0;
    ui->gameStarted = 1;
    ui->worldStep = 12;
    std::strcpy(stage_->stepText, "12");
    bag->panelOpen = 1;
    bag->panelRect = RECT{50, 50, 330, 250};
    bag->pageButtonRect = RECT{240, 200, 325, 240};
    const int held[] = {0, 9, 14};
    for (int s = 0; s < 3; ++s) {
        bag->slots[s].occupied = 1;
        bag->slots[s].item = held[s];
        bag->objects[held[s]].state = BAG_OBJ_IN_BAG;
        bag->itemCount = s + 1;
    }
    bag->objects[14].state = BAG_OBJ_CARRIED;
    bag->carriedSlot = 2;
    g_MouseX = 520;
    g_MouseY = 330;
    ExpectMatchesReference("panel_carried");
}

}  // namespace
