// A game window with the display and the mouse up, in an empty working
// folder, so that the only pictures are the ones a test declares.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/display.h"
#include "app/input.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "platform/dinput.h"
#include "platform/dsound.h"
#include "platform/fake/fake_audio.h"
#include "support/game_fixture.h"

namespace book_test {

// Every picture the book loads, as the fake device names them.
inline const std::vector<std::string>& BookPictures() {
    // The order is part of the test data. The load-order test compares the recorded loads with
    // this list entry by entry, and the prefetch test pairs entry i with texture slot i, so moving
    // a path here means moving its slot there too.
    static const std::vector<std::string> paths = {
        "Data/image/Common/back.png",          "Data/image/Common/front02.png",
        "Data/image/Common/front1_1.png",      "Data/image/Common/front2_1.png",
        "Data/image/Common/front3_1.png",      "Data/image/Common/front1_2.png",
        "Data/image/Common/front2_2.png",      "Data/image/Common/front3_2.png",
        "Data/image/Common/next01.png",        "Data/image/Common/next02.png",
        "Data/image/Common/next03.png",        "Data/image/Common/help_p.png",
        "Data/image/Support/Not_page.png",     "Data/image/Support/Cursor_Rock.png",
        "Data/image/Support/Cursor_Fist.png",
    };
    return paths;
}

class BookTest : public testing_support::GameTest {
protected:
    // The base class goes first because the steps below build on it. The fake audio device is
    // installed here so that it is in place before a test's first CCommonUI::GetInstance(), which
    // loads the sounds. A failed ASSERT returns from this function at once and leaves the later
    // steps undone.
    void SetUp() override {
        GameTest::SetUp();
        platform::SetAudioDevice(&audio_);
        oldDir_ = std::filesystem::current_path();
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and
        // dir_ can take the path after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "qm_book_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The game's paths, such as Data/image/Common/back.png, are relative, so from here on they
        // resolve inside the empty folder.
        std::filesystem::current_path(dir_);

        WNDCLASSEXA wc{};
        wc.lpfnWndProc = WndProc;
        wc.lpszClassName = "Quill&Moss";
        RegisterClassExA(&wc);
        g_hWnd = CreateWindowExA(0, "Quill&Moss", "Quill&Moss", WS_OVERLAPPEDWINDOW, 100, 100, 800, 600, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_NE(g_hWnd, nullptr);
        ASSERT_EQ(CDisplay::GetInstance()->InitDevice(), 0);
        CStageManager::GetInstance()->hWnd = g_hWnd;
        InputMouse* mouse = InputMouse::GetInstance();
        ASSERT_EQ(DirectInput8Create(nullptr, DIRECTINPUT_VERSION, IID_IDirectInput8A,
                                     reinterpret_cast<void**>(&mouse->directInput), nullptr),
                  DI_OK);
        ASSERT_EQ(mouse->OnCreate(g_hWnd), 1);
    }

    // The mouse goes at shut-down, before the exit-time destruction.
    void ReleaseMouse() {
        // Both pointers are set to null after their release. TearDown can therefore call this
        // again after RunExit without releasing anything twice.
        InputMouse* mouse = InputMouse::GetInstance();
        if (mouse->device) {
            mouse->device->Unacquire();
            mouse->device->Release();
            mouse->device = nullptr;
        }
        if (mouse->directInput) {
            mouse->directInput->Release();
            mouse->directInput = nullptr;
        }
    }

    // Hides the base version rather than overriding a call made through it, so the mouse is
    // released first when a book test calls RunExit.
    void RunExit() {
        ReleaseMouse();
        GameTest::RunExit();
    }

    void TearDown() override {
        // The count of live sound objects is taken after the base tear-down and before the fake is
        // detached. The fake is a member of this fixture, so the platform must let go of its
        // address before the fixture is destroyed.
        ReleaseMouse();
        GameTest::TearDown();
        EXPECT_EQ(platform::LiveSoundObjects(), 0) << "a DirectSound object or buffer outlived the exit";
        platform::SetAudioDevice(nullptr);
        // The process leaves the temporary folder before deleting it. The error_code overload
        // keeps a failed delete from throwing out of the tear-down.
        std::filesystem::current_path(oldDir_);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    void DeclareAllPictures() {
        for (const std::string& path : BookPictures()) {
            // The help sheet is 377 wide because it holds 13 strips of 29. The other pictures get
            // a width of 64, and the height of 235 is shared.
            device_->AddImage(path, path.find("help_p") != std::string::npos ? 377 : 64, 235);
        }
    }

    // The draws that fn makes inside a begun sprite batch.
    std::vector<fake::DrawCall> DrawsOf(const std::function<void()>& fn) {
        // The device's list keeps growing, so the draws of fn are those added past this count.
        // They are copied after End because a sprite batch may hold its draws back until then.
        const std::size_t before = device_->draws().size();
        ID3DXSprite* sprite = CDisplay::GetInstance()->sprite;
        sprite->Begin(D3DXSPRITE_ALPHABLEND);
        fn();
        sprite->End();
        return std::vector<fake::DrawCall>(device_->draws().begin() + static_cast<std::ptrdiff_t>(before),
                                           device_->draws().end());
    }

    fake::FakeAudio audio_;
    std::filesystem::path oldDir_;
    std::filesystem::path dir_;
};

}  // namespace book_test
