/*
 * Puts the program's globals back to their starting values and surrounds each test with a fake
 * device. SetUp installs the device before the reset, and TearDown runs the exit-time destruction
 * before it takes the device away.
 */
#include "support/game_fixture.h"

#include <cstring>

#include "app/input.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "platform/crt.h"
#include "platform/dinput.h"
#include "platform/win32.h"
#include "sound/CSound.h"

namespace testing_support {

void ResetProcessState() {
    platform::ResetWindowState();
    platform::ResetDirectInputCount();
    g_hWnd = nullptr;
    g_MouseX = 0;
    g_MouseY = 0;
    std::memset(g_PrevKeyState, 0, sizeof(g_PrevKeyState));
    g_PrevLeftButton = 0;
    // A fixed seed gives every test the same sequence of random numbers.
    crt::srand(1);
    // Undoes a factory that an earlier test may have put in.
    CStageManager::factory = &CStageManager::CreateStage;
    sound_detail::ForgetFailureShown();
}

void GameTest::SetUp() {
    device_ = std::make_unique<fake::FakeDevice>();
    platform::SetDevice(device_.get());
    ResetProcessState();
}

void GameTest::RunExit() { crt::RunAtExit(); }

void GameTest::TearDown() {
    crt::RunAtExit();
    platform::SetDevice(nullptr);
    device_.reset();
}

std::vector<std::string> GameTest::CallsOf(std::initializer_list<const char*> words) const {
    std::vector<std::string> out;
    for (const std::string& call : device_->calls()) {
        // A call without a space is its own first word, since substr then takes everything.
        const std::string first = call.substr(0, call.find(' '));
        for (const char* w : words) {
            if (first == w) {
                out.push_back(call);
                break;
            }
        }
    }
    return out;
}

}  // namespace testing_support
