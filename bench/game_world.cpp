#include "game_world.h"

#include "app/display.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "platform/crt.h"
#include "platform/dinput.h"
#include "platform/win32.h"

namespace bench {

GameWorld::GameWorld() {
    platform::SetDevice(&device);
    platform::SetAudioDevice(&audio);
}

GameWorld::~GameWorld() {
    Close();
    platform::SetAudioDevice(nullptr);
    platform::SetDevice(nullptr);
}

bool GameWorld::Open() {
    g_hWnd = CreateGameWindow(GetModuleHandleA(nullptr));
    if (!g_hWnd || CDisplay::GetInstance()->InitDevice() < 0) {
        return false;
    }
    CStageManager::GetInstance()->hWnd = g_hWnd;
    return true;
}

void GameWorld::Close() {
    crt::RunAtExit();
    device.Shutdown();
    platform::ResetWindowState();
    platform::ResetDirectInputCount();
    g_hWnd = nullptr;
}

}  // namespace bench
