/*
 * Creates the one book object, fills it with its pictures and sounds, and gives them back.
 * PrefetchPictures may start the decoding before the book exists; the first GetInstance then runs
 * the constructor, whose Load takes that work over through g_earlyPictures. Load puts the state at
 * its start values, part of it through ResetState, before it opens any sound or picture, while
 * Release drops the textures and sounds and leaves the state as it is.
 */
#include "book/CCommonUI.h"

#include <utility>

#include "app/display.h"
#include "app/single_instance.h"
#include "app/stage_manager.h"
#include "app/texture_batch.h"
#include "sound/ogg_prefetch.h"

namespace {
CCommonUI* g_commonUI = nullptr;

// The book's pictures, in the order Load loads them into its slots.
constexpr int kPictureCount = 15;
// Paired by index with the slots array in Load, so both must change together: entry 8, next01.png,
// lands in pageTurnTex[0].
const char* const kPictures[kPictureCount] = {
    "Data\\image\\Common\\back.png",         "Data\\image\\Common\\front02.png",
    "Data\\image\\Common\\front1_1.png",     "Data\\image\\Common\\front2_1.png",
    "Data\\image\\Common\\front3_1.png",     "Data\\image\\Common\\front1_2.png",
    "Data\\image\\Common\\front2_2.png",     "Data\\image\\Common\\front3_2.png",
    "Data\\image\\Common\\next01.png",       "Data\\image\\Common\\next02.png",
    "Data\\image\\Common\\next03.png",       "Data\\image\\Common\\help_p.png",
    "Data\\image\\Support\\Not_page.png",    "Data\\image\\Support\\Cursor_Rock.png",
    "Data\\image\\Support\\Cursor_Fist.png",
};

// Begun before the book existed, for its first Load.
CTexturePrefetch* g_earlyPictures = nullptr;
}  // namespace

void CCommonUI::PrefetchPictures() {
    if (g_commonUI || g_earlyPictures) {
        return;
    }
    single_instance::OnFirstUse(g_earlyPictures, [] { return new CTexturePrefetch(kPictures, kPictureCount); });
}

CCommonUI* CCommonUI::GetInstance() {
    return single_instance::OnFirstUse(g_commonUI, [] { return new CCommonUI(); });
}

CCommonUI::CCommonUI() { Load(); }

CCommonUI::~CCommonUI() { Release(); }

void CCommonUI::Load() {
    // Thirteen strips side by side, 29 wide and 235 high: strip 0 spans x 0 to 29, strip 12 spans
    // 348 to 377. DrawHelpPanel picks one by helpFrame, which therefore has to stay within 0 to
    // 12.
    for (int i = 0; i < 13; ++i) {
        helpRollRects[i] = RECT{29 * i, 0, 29 * i + 29, 235};
    }
    helpState = HELP_CLOSED;
    helpFrame = 0;
    helpX = 0;
    titlePhase = 0;
    titleMode = TITLE_INTRO;
    ResetState();

    // The pointers are overwritten, not released, so a Load on a book that still holds textures
    // has to come after Release.
    backTex = nullptr;
    frameTex = nullptr;
    for (int i = 0; i < 3; ++i) {
        pageLeftTex[i] = nullptr;
        pageRightTex[i] = nullptr;
        pageTurnTex[i] = nullptr;
    }
    notPageTex = nullptr;
    cursorRockTex = nullptr;
    cursorFistTex = nullptr;
    helpPanelTex = nullptr;

    helpTick = GetTickCount();
    pageTurnTick = GetTickCount();

    // Everything decodes at once: the sounds each on a thread of their own,
    // the pictures on the device's workers (or have since the first title's
    // Init), while the sounds are opened.
    const char* const sounds[] = {"Data\\Sound\\tear.ogg", "Data\\Sound\\page.ogg", "Data\\Sound\\help.ogg"};
    COggPrefetch decodingSounds(sounds, 3);
    IDirect3DTexture9** const slots[kPictureCount] = {
        &backTex,         &frameTex,        &pageLeftTex[0], &pageLeftTex[1], &pageLeftTex[2],
        &pageRightTex[0], &pageRightTex[1], &pageRightTex[2], &pageTurnTex[0], &pageTurnTex[1],
        &pageTurnTex[2],  &helpPanelTex,    &notPageTex,      &cursorRockTex,  &cursorFistTex};
    CTextureBatch pictures;
    for (int i = 0; i < kPictureCount; ++i) {
        pictures.Add(*slots[i], kPictures[i]);
    }
    if (g_earlyPictures) {
        pictures.Prefetch(std::move(*g_earlyPictures));
    } else {
        pictures.Prefetch();
    }

    // Read during construction, so the stage manager needs its window handle before the first
    // GetInstance.
    HWND hWnd = CStageManager::GetInstance()->hWnd;
    tearSound.OnCreate(hWnd);
    tearSound.OpenOgg(sounds[0]);
    pageSound.OnCreate(hWnd);
    pageSound.OpenOgg(sounds[1]);
    helpSound.OnCreate(hWnd);
    helpSound.OpenOgg(sounds[2]);

    pictures.Load();
}

void CCommonUI::ResetState() {
    walkKeyState = 1;
    bookPage = 0;
    worldStep = 0;
    hitMarginDivisor = 40;
    pageTurnFrame = 0;
    pageTurnDir = TURN_NONE;
    gameOver = 0;
    autoWalk = 1;
    leftButtonDown = 0;
    tearAnimRunning = 0;
    escMenuOpen = 0;
    bagScrollGate = 1;
    backScrollGate = 1;
    collScrollGate = 1;
    placedMoveGate = 1;
    // Opens the latch only; a tear sound still playing goes on, whereas StopTearSound stops it
    // too.
    tearSoundStarted = 0;
    gameStarted = 0;
}

// The object itself stays: GetInstance keeps returning it, with null textures until Load runs
// again.
void CCommonUI::Release() {
    // Cleared as they go: the destructor runs Release again at exit.
    CDisplay::ReleaseAndClear(pageLeftTex);
    CDisplay::ReleaseAndClear(pageRightTex);
    CDisplay::ReleaseAndClear(pageTurnTex);
    CDisplay::ReleaseAndClear(helpPanelTex);
    CDisplay::ReleaseAndClear(backTex);
    CDisplay::ReleaseAndClear(frameTex);
    CDisplay::ReleaseAndClear(notPageTex);
    CDisplay::ReleaseAndClear(cursorRockTex);
    CDisplay::ReleaseAndClear(cursorFistTex);
    tearSound.Release();
    pageSound.Release();
    helpSound.Release();
}
