// Start-up, the message loop, the window procedure and shut-down, driven
// through the fake device.
#include <gtest/gtest.h>

#include "app/display.h"
#include "app/input.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "screens/CStage_Title.h"
#include "support/game_fixture.h"

using fake::Fail;
using testing_support::GameTest;

namespace {

class WinMainTest : public GameTest {
protected:
    // Runs the program until the window has been closed after frames frames.
    int RunFrames(int frames) {
        device_->OnPresent([this, frames](int n) {
            if (n == frames) {
                device_->QueueClose();
            }
        });
        return WinMain(nullptr, nullptr, nullptr, 0);
    }
    std::vector<std::string> StartUpCalls() const {
        return CallsOf({"CreateWindow", "OpenVideo", "CreateRenderer", "OpenFont", "CreateSpriteBatch",
                        "LoadTexture", "ShowWindow", "Clear"});
    }
};

TEST_F(WinMainTest, StartsUpInOrderAndClosingTheWindowEndsWithCodeZero) {
    device_->AddImage("Data/image/Title/School.png", 346, 200);
    bool inputReady = false;
    device_->OnPresent([&](int n) {
        if (n == 1) {
            inputReady = InputKeyboard::GetInstance()->device && InputMouse::GetInstance()->device;
        }
        if (n == 3) {
            device_->QueueClose();
        }
    });

    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);

    // The title's pictures, all loaded in one run, count as one step here.
    std::vector<std::string> calls;
    for (const std::string& call : StartUpCalls()) {
        const bool title = call.rfind("LoadTexture Data/image/Title/", 0) == 0;
        if (!(title && !calls.empty() && calls.back() == "LoadTexture <title>")) {
            calls.push_back(title ? "LoadTexture <title>" : call);
        }
    }
    ASSERT_GE(calls.size(), 8u);
    // The title loads while the window is still hidden; the book object comes
    // with the first frame's Update, after the window is shown.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 8),
              (std::vector<std::string>{"CreateWindow", "OpenVideo", "CreateRenderer", "OpenFont",
                                        "CreateSpriteBatch", "LoadTexture <title>", "ShowWindow",
                                        "Clear"}));
    EXPECT_TRUE(inputReady);
    EXPECT_EQ(device_->presents(), 3);
    EXPECT_FALSE(device_->systemCursorShown());
    // Shut-down released the title and the input devices and unregistered
    // the class (the window had been destroyed by the close).
    EXPECT_EQ(InputKeyboard::GetInstance()->device, nullptr);
    EXPECT_EQ(InputMouse::GetInstance()->directInput, nullptr);
    EXPECT_FALSE(platform::WindowClassRegistered());
    EXPECT_FALSE(platform::WindowExists());
    RunExit();
    EXPECT_EQ(device_->liveTextures(), 0);
    EXPECT_EQ(platform::LiveD3DObjects(), 0);
}

struct StartUpFailure {
    const char* name;
    Fail fail;
    int exitCode;
    const char* lastCall;  // the last creation step tried
    const char* line;      // all that goes to stderr, the device's words ending it
};

void PrintTo(const StartUpFailure& f, std::ostream* os) { *os << f.name; }

class StartUpFailureTest : public WinMainTest, public ::testing::WithParamInterface<StartUpFailure> {};

TEST_P(StartUpFailureTest, SaysWhatFailedAndNeverShowsTheWindow) {
    device_->SetFailure(GetParam().fail);
    device_->SetFailureText("no display here");
    ::testing::internal::CaptureStderr();
    const int code = RunFrames(1);
    const std::string err = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(code, GetParam().exitCode);
    EXPECT_EQ(err, std::string("QuillMoss: ") + GetParam().line + ": no display here\n");
    const auto calls = StartUpCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), GetParam().lastCall);
    EXPECT_FALSE(device_->windowVisible());
    EXPECT_EQ(device_->presents(), 0);
    EXPECT_EQ(CStageManager::GetInstance()->currentStage, nullptr);
    // The window was never destroyed, so its class could not be unregistered.
    EXPECT_TRUE(platform::WindowClassRegistered());
}

INSTANTIATE_TEST_SUITE_P(Steps, StartUpFailureTest,
                         ::testing::Values(StartUpFailure{"Window", Fail::Window, kExitNoWindow, "CreateWindow",
                                                          "the game window could not be created"},
                                           StartUpFailure{"Direct3D", Fail::Direct3D, kExitNoDisplay, "OpenVideo",
                                                          "the display could not be set up: no Direct3D object"},
                                           StartUpFailure{"Device", Fail::Device, kExitNoDisplay, "CreateRenderer",
                                                          "the display could not be set up: no Direct3D device"},
                                           StartUpFailure{"SpriteBatch", Fail::SpriteBatch, kExitNoDisplay,
                                                          "CreateSpriteBatch",
                                                          "the display could not be set up: no sprite batch"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The input devices come after the title's Init has loaded its pictures
// and before the window is shown: keyboard first, then the mouse.
TEST_F(WinMainTest, InputDevicesAreMadeAfterTheTitlesInitAndBeforeTheWindowShows) {
    EXPECT_EQ(RunFrames(1), 0);
    const std::vector<std::string> calls = CallsOf({"LoadTexture", "Input", "ShowWindow"});
    std::vector<std::string> afterTitle;
    for (auto it = calls.rbegin(); it != calls.rend() && it->rfind("LoadTexture Data/image/Title/", 0) != 0; ++it) {
        afterTitle.insert(afterTitle.begin(), *it);
    }
    ASSERT_FALSE(afterTitle.empty());
    EXPECT_EQ(std::vector<std::string>(afterTitle.begin(), afterTitle.begin() + std::min<std::size_t>(11, afterTitle.size())),
              (std::vector<std::string>{"Input DirectInputObject keyboard", "Input InputDevice keyboard",
                                        "Input CooperativeLevel keyboard", "Input DataFormat keyboard",
                                        "Input Acquire keyboard", "Input DirectInputObject mouse",
                                        "Input InputDevice mouse", "Input DataFormat mouse",
                                        "Input CooperativeLevel mouse", "Input Acquire mouse", "ShowWindow"}));
}

TEST_F(WinMainTest, MissingFontOnlyMeansNoText) {
    device_->SetFailure(Fail::Font);
    EXPECT_EQ(RunFrames(2), 0);
    EXPECT_EQ(device_->presents(), 2);
    EXPECT_EQ(CDisplay::GetInstance()->font, nullptr);
}

TEST_F(WinMainTest, QuitPostedInAFrameEndsTheLoopAfterThatFrameAndItsMessages) {
    device_->OnPresent([&](int n) {
        if (n == 2) {
            PostQuitMessage(0);
            device_->QueueMouseMove(123, 45);  // already waiting when the quit comes
        }
    });
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_EQ(device_->presents(), 2);
    EXPECT_EQ(g_MouseX, 123);
    EXPECT_EQ(g_MouseY, 45);
}

TEST_F(WinMainTest, MissingInputDevicesDoNotStopTheGame) {
    device_->SetFailure(Fail::DirectInputObject);
    EXPECT_EQ(RunFrames(2), 0);
    EXPECT_EQ(device_->presents(), 2);
}

// ---- the window procedure ---------------------------------------------------

TEST_F(WinMainTest, MouseMoveTakesBothWordsOfLParamUnsigned) {
    struct Case {
        int x, y;
    };
    for (Case c : {Case{0, 0}, Case{799, 599}, Case{65535, 65535}, Case{1, 65534}}) {
        EXPECT_EQ(WndProc(nullptr, WM_MOUSEMOVE, 0, MAKELPARAM(c.x, c.y)), 0);
        EXPECT_EQ(g_MouseX, c.x);
        EXPECT_EQ(g_MouseY, c.y);
    }
}

TEST_F(WinMainTest, LeftButtonMessagesSetTheBookFlag) {
    EXPECT_EQ(WndProc(nullptr, WM_LBUTTONDOWN, 0, 0), 0);  // creates the book object
    EXPECT_EQ(CCommonUI::GetInstance()->leftButtonDown, 1);
    EXPECT_EQ(WndProc(nullptr, WM_LBUTTONUP, 0, 0), 0);
    EXPECT_EQ(CCommonUI::GetInstance()->leftButtonDown, 0);
}

TEST_F(WinMainTest, DestroyPostsQuitAndKeyDownIsSwallowed) {
    MSG msg{};
    EXPECT_EQ(WndProc(nullptr, WM_KEYDOWN, 0x41, 0), 0);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, 0u);  // untouched when nothing is waiting
    EXPECT_EQ(WndProc(nullptr, WM_DESTROY, 0, 0), 0);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 0u);
}

// Keys are read through DirectInput: the key-down message is answered by
// the window procedure itself; system keys still get default processing.
TEST_F(WinMainTest, KeyDownIsAnsweredWithoutDefaultProcessing) {
    ASSERT_NE(testing_support::CreateGameWindow(), nullptr);
    MSG key{g_hWnd, WM_KEYDOWN, 0x41, 0, 0, {0, 0}};
    EXPECT_EQ(DispatchMessageA(&key), 0);
    EXPECT_EQ(platform::DefaultProcessed(WM_KEYDOWN), 0);
    MSG systemKey{g_hWnd, WM_SYSKEYDOWN, 0x12, 0, 0, {0, 0}};
    DispatchMessageA(&systemKey);
    EXPECT_EQ(platform::DefaultProcessed(WM_SYSKEYDOWN), 1);
}

TEST_F(WinMainTest, CloseRequestGoesThroughDefaultProcessingToDestroy) {
    HWND w = testing_support::CreateGameWindow();
    ASSERT_NE(w, nullptr);
    device_->QueueClose();
    MSG msg{};
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_CLOSE);
    DispatchMessageA(&msg);
    EXPECT_FALSE(platform::WindowExists());
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_TRUE(UnregisterClassA("Quill&Moss", nullptr));
}

TEST_F(WinMainTest, ActiveWindowOnlyWithFocus) {
    HWND w = testing_support::CreateGameWindow();
    EXPECT_EQ(GetActiveWindow(), w);
    device_->SetFocus(false);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    // While the window exists its class cannot go.
    EXPECT_FALSE(UnregisterClassA("Quill&Moss", nullptr));
}

}  // namespace
