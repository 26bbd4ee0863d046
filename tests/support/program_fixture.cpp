/*
 * Brings up the window, display and input in a temporary folder before a test and takes them down
 * after it. shutDown_ links RunExit and TearDown, so ShutDown is not played again when the test
 * has already played the exit.
 */
#include "support/program_fixture.h"

#include <stdlib.h>

#include "app/display.h"
#include "app/input.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "platform/dsound.h"

namespace testing_support {

void ProgramTest::SetUp() {
    GameTest::SetUp();
    platform::SetAudioDevice(&audio_);
    oldDir_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "qm_test_XXXXXX").string();
    // mkdtemp fills in the six X's in place, so pattern holds the real folder name only after this
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);

    ASSERT_NE(CreateGameWindow(), nullptr);
    ASSERT_EQ(CDisplay::GetInstance()->InitDevice(), 0);
    CStageManager::GetInstance()->hWnd = g_hWnd;
    ASSERT_TRUE(CreateInputDevices());
    ShowWindow(g_hWnd, SW_SHOWDEFAULT);
}

void ProgramTest::TearDown() {
    if (!shutDown_) {
        ShutDown(GetModuleHandleA(nullptr));
    }
    GameTest::TearDown();
    EXPECT_EQ(platform::LiveSoundObjects(), 0) << "a sound outlived the exit";
    platform::SetAudioDevice(nullptr);
    // Back to the old folder first, so that the process is not standing in the one being removed.
    std::filesystem::current_path(oldDir_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void ProgramTest::RunExit() {
    if (!shutDown_) {
        ShutDown(GetModuleHandleA(nullptr));
        shutDown_ = true;
    }
    GameTest::RunExit();
}

void ProgramTest::Frame(unsigned ms) {
    device_->AdvanceTicks(ms);
    RenderFrame();
}

}  // namespace testing_support
