#include "game_world.h"

#include <SDL.h>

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
    // SDL's X11 driver now and then cannot start right after SDL_Quit (plain
    // SDL does the same): try again a little later.
    for (int attempt = 0; attempt < 10; ++attempt) {
        g_hWnd = CreateGameWindow(GetModuleHandleA(nullptr));
        if (g_hWnd && CDisplay::GetInstance()->InitDevice() >= 0) {
            CStageManager::GetInstance()->hWnd = g_hWnd;
            return true;
        }
        Close();
        SDL_Delay(100);
    }
    return false;
}

void GameWorld::Close() {
    crt::RunAtExit();
    device.Shutdown();
    platform::ResetWindowState();
    platform::ResetDirectInputCount();
    g_hWnd = nullptr;
}

}  // namespace bench
