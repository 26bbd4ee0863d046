// The book drawn around every screen, the help panel, the cursor pictures,
// the three shared sounds, and the game-wide state through which the stages
// and the bag talk to each other. Outlives every stage.
#pragma once

#include <cstdint>

#include "platform/d3dx9.h"
#include "sound/CSound.h"

enum HelpState {
    HELP_CLOSED = 0,
    HELP_ROLLING_OUT = 1,
    HELP_SLIDING_IN = 2,
    HELP_OPEN = 3,
    HELP_SLIDING_OUT = 4,
    HELP_ROLLING_UP = 5,
};

// The title's two modes: the intro of the first title of a run, then its
// menu, whose sub-screens are its phases. Nothing sets the mode back.
enum TitleMode {
    TITLE_INTRO = 0,
    TITLE_MENU = 1,
};

enum PageTurnDir {
    TURN_NONE = 0,
    TURN_FORWARD = 1,
    TURN_BACK = 2,
};

class CCommonUI {
public:
    static CCommonUI* GetInstance();
    // Starts decoding the book's pictures before the book exists, for the
    // Load of its first use; nothing once it exists.
    static void PrefetchPictures();

    // Sets the start values, then loads the sounds and the pictures.
    void Load();
    // The game-wide state back to its start for a new game. Leaves the title
    // mode and phase, the help panel, both ticks, textures and sounds alone.
    void ResetState();
    void Release();

    // The book's page turn and the help panel's motion; once a frame.
    void Update();
    void DrawBack();
    void DrawFrame();
    void DrawPageLeft();
    void DrawPageRight();
    void DrawPageTurn();
    void DrawHelpPanel();
    // Opens or closes the help panel on a click on its tab or sheet.
    void UpdateHelpTab();
    // The cursor picture at the pointer, only while auto-walk is off.
    void DrawCursor();
    // The tear sound started once per latch: the latch is set even when the
    // play fails, so a failing sound reports once until it is stopped.
    void TearSoundOnce();
    // Stops and rewinds the tear sound and opens the latch again.
    void StopTearSound();

    IDirect3DTexture9* backTex = nullptr;
    IDirect3DTexture9* frameTex = nullptr;
    IDirect3DTexture9* pageLeftTex[3] = {};
    IDirect3DTexture9* pageRightTex[3] = {};
    IDirect3DTexture9* pageTurnTex[3] = {};
    IDirect3DTexture9* notPageTex = nullptr;
    IDirect3DTexture9* cursorRockTex = nullptr;
    IDirect3DTexture9* cursorFistTex = nullptr;
    IDirect3DTexture9* helpPanelTex = nullptr;
    RECT helpRollRects[13] = {};
    std::int32_t walkKeyState = 1;
    std::int32_t bookPage = 0;
    std::int32_t worldStep = 0;
    std::int32_t hitMarginDivisor = 40;
    std::int32_t pageTurnFrame = 0;
    std::int32_t pageTurnDir = TURN_NONE;
    std::int32_t titlePhase = 0;
    std::int32_t titleMode = TITLE_INTRO;
    std::int32_t helpState = HELP_CLOSED;
    std::int32_t helpFrame = 0;
    std::int32_t helpX = 0;
    RECT helpTabRect = {0, 0, 0, 0};
    std::uint8_t gameOver = 0;
    std::uint8_t autoWalk = 1;
    std::uint8_t leftButtonDown = 0;
    std::uint8_t tearAnimRunning = 0;
    std::uint8_t escMenuOpen = 0;
    std::uint8_t bagScrollGate = 1;
    std::uint8_t backScrollGate = 1;
    std::uint8_t collScrollGate = 1;
    std::uint8_t placedMoveGate = 1;
    std::uint8_t gameStarted = 0;
    DWORD pageTurnTick = 0;
    DWORD helpTick = 0;
    CSound tearSound;
    CSound pageSound;
    CSound helpSound;
    std::uint8_t tearSoundStarted = 0;

    // Runs Release, then the sounds' destructors (which do no work).
    ~CCommonUI();

private:
    CCommonUI();
};
