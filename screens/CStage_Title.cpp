/*
 * Runs the title screen as a state machine whose position, titleMode and titlePhase, lives in the
 * shared CCommonUI object, so it can be set from outside, as the ending does to return straight to
 * the menu. Update moves it through intro, menu, opening, help and credits; Render draws from the
 * same values plus the stage's own sub-states and wipe sizes, and also counts down the quit fade.
 * The timed steps in Update share one stepTick. Loading can begin at start-up in
 * PrefetchResources, whose results the first LoadResources takes over. The opening ends in
 * StartNewGame, after which the object is gone.
 */
#include "screens/CStage_Title.h"

#include <memory>
#include <utility>

#include "app/display.h"
#include "app/input.h"
#include "app/interval.h"
#include "app/stage_manager.h"
#include "app/texture_batch.h"
#include "app/winmain.h"
#include "platform/crt.h"
#include "book/CCommonUI.h"
#include "sound/ogg_prefetch.h"
#include "stage_one/CBag.h"

namespace {

// One of the intro's two logos, in four phases from its first (part 0): it
// grows a frame each 100 ms up to frame 6, stands for holdMs, tears back down
// to frame 0 with the tear sound, then the page stays empty for restMs. Each
// part hands over to the next title phase.
void LogoPhase(CCommonUI* ui, DWORD& stepTick, std::int32_t& frame, int part, DWORD holdMs, DWORD restMs) {
    // Growing takes seven 100 ms steps: six from frame 0 to 6, and one more at frame 6 that hands
    // over. Tearing down takes seven likewise. With the first logo's 1000 and 2000 the four parts
    // last about 700 + 1000 + 700 + 2000 = 4400 ms.
    switch (part) {
        case 0:
            if (CheckInterval(stepTick, 100)) {
                if (frame < 6) {
                    ++frame;
                } else {
                    ++ui->titlePhase;
                }
            }
            break;
        case 1:
            if (CheckInterval(stepTick, holdMs)) {
                ++ui->titlePhase;
            }
            break;
        case 2:
            ui->TearSoundOnce();
            if (CheckInterval(stepTick, 100)) {
                if (frame > 0) {
                    --frame;
                } else {
                    ++ui->titlePhase;
                }
            }
            break;
        default:
            ui->StopTearSound();
            if (CheckInterval(stepTick, restMs)) {
                // The increment also leaves the logo: from 4 to 5, where the second logo starts,
                // or from 8 to 9, where the menu bar is wiped in. The frame is back at 0 by then.
                ++ui->titlePhase;
            }
            break;
    }
}

}  // namespace

// Clears slots and counters first and loads last, since loading fills the slots. titleMode and
// titlePhase are left alone: they belong to the book object and decide whether this title opens
// with the intro or the menu.
void CStage_Title::Init() {
    schoolTex = nullptr;
    kestruneTex = nullptr;
    teamNameTex = nullptr;
    menuBarTex = nullptr;
    creditsTex = nullptr;
    openingSkipTex = nullptr;
    openingCharTex = nullptr;
    openingHillTex = nullptr;
    for (auto& slot : tovrelLogoTex) slot = nullptr;
    for (auto& slot : quillMossLogoTex) slot = nullptr;
    for (auto& slot : buttonTex) slot = nullptr;
    for (auto& slot : helpPageTex) slot = nullptr;
    for (auto& slot : openingPicTex) slot = nullptr;
    for (auto& slot : openingHandTex) slot = nullptr;
    for (auto& slot : openingEndTex) slot = nullptr;

    openingState = 0;
    openingFrame = 0;
    creditsState = 0;
    helpPageState = 0;
    // The starting point for the first timed step; in the intro that is the 4000 ms wait of phase
    // 0.
    stepTick = GetTickCount();
    tovrelFrame = 0;
    quillMossFrame = 0;
    menuAlpha = 0;
    menuBarWipeWidth = 0;
    creditsWipeHeight = 0;
    helpWipeWidth = 0;
    for (int i = 0; i < 4; ++i) {
        buttonPos[i] = POINT{kButtonX, kButtonY[i]};
    }
    // The two horizontal wipes keep a height of 600 and change their right edge; the credits wipe
    // keeps a width of 800 and changes its bottom edge. All three start with no area.
    menuBarWipeRect = RECT{0, 0, 0, 600};
    creditsWipeRect = RECT{0, 0, 800, 0};
    helpWipeRect = RECT{0, 0, 0, 600};
    musicStarted = 0;

    LoadResources();
}

namespace {

// LoadResources opens these by index: 0 is the click, 1 the menu music, 2 the opening. A change of
// order has to be made there too.
const char* const kSounds[] = {"Data\\Sound\\click.ogg", "Data\\Sound\\menu.ogg", "Data\\Sound\\Opening.ogg"};
constexpr int kSoundCount = 3;

// The 76 pictures, in load order, with their slots.
void AddPictures(CStage_Title& t, CTextureBatch& pictures) {
    // Used both for the start-up prefetch and for the real load, so the two work from the same
    // list in the same order. Each count equals the length of its slot array.
    pictures.AddNumbered(t.tovrelLogoTex, 7, "Data\\image\\Title\\Tovrel_");
    pictures.AddNumbered(t.quillMossLogoTex, 7, "Data\\image\\Title\\QuillMoss_");
    pictures.AddNumbered(t.helpPageTex, 3, "Data\\image\\Title\\help");
    pictures.Add(t.schoolTex, "Data\\image\\Title\\School.png");
    pictures.Add(t.kestruneTex, "Data\\image\\Title\\Kestrune.png");
    pictures.Add(t.teamNameTex, "Data\\image\\Title\\TeamName.png");
    pictures.Add(t.menuBarTex, "Data\\image\\Title\\MenuBar.png");
    // The button order is shared by the switch in UpdateMenuButtons, the rows in kButtonY and
    // buttonPos: start, help, credits, quit.
    pictures.Add(t.buttonTex[0], "Data\\image\\Title\\main_start.png");
    pictures.Add(t.buttonTex[1], "Data\\image\\Title\\main_help.png");
    pictures.Add(t.buttonTex[2], "Data\\image\\Title\\main_credits.png");
    pictures.Add(t.buttonTex[3], "Data\\image\\Title\\main_quit.png");
    pictures.Add(t.creditsTex, "Data\\image\\Title\\credits.png");
    pictures.Add(t.openingSkipTex, "Data\\image\\Title\\Opening\\Opening_skip.png");
    pictures.Add(t.openingCharTex, "Data\\image\\Title\\Opening\\OpeningChar.png");
    pictures.Add(t.openingHillTex, "Data\\image\\Title\\Opening\\OpeningHill.png");
    pictures.AddNumbered(t.openingPicTex, 3, "Data\\image\\Title\\Opening\\Opening_");
    pictures.AddNumbered(t.openingEndTex, 2, "Data\\image\\Title\\Opening\\OpeningEnd_");
    pictures.AddNumbered(t.openingHandTex, 42, "Data\\image\\Title\\Opening\\Openinghand_");
}

// Begun at start-up, for the first LoadResources.
CTexturePrefetch* g_earlyPictures = nullptr;
COggPrefetch* g_earlySounds = nullptr;

// Nulling the pointers makes a second call harmless, which happens when LoadResources has already
// dropped them and the exit handler runs later. The null pointers also tell LoadResources to start
// its own decoding.
void DropEarly() {
    delete g_earlyPictures;
    g_earlyPictures = nullptr;
    delete g_earlySounds;
    g_earlySounds = nullptr;
}

}  // namespace

void CStage_Title::PrefetchResources() {
    // Either pointer being set means a prefetch is still held; starting another would overwrite
    // the owning pointers and leak the objects.
    if (g_earlyPictures || g_earlySounds) {
        return;
    }
    g_earlySounds = new COggPrefetch(kSounds, kSoundCount);
    // A throwaway title that only lends AddPictures its slots. Just the paths are taken from the
    // batch; Load is not called on it.
    CStage_Title names;
    CTextureBatch pictures;
    AddPictures(names, pictures);
    g_earlyPictures = new CTexturePrefetch(pictures.Paths());
    // Covers a run that ends before any title has loaded, when LoadResources never gets to drop
    // the early objects.
    crt::atexit(DropEarly);
    CCommonUI::PrefetchPictures();
}

void CStage_Title::LoadResources() {
    // Everything decodes at once: the sounds each on a thread of their own,
    // the pictures on the device's workers, while the sounds are opened (or
    // has since start-up).
    std::unique_ptr<COggPrefetch> decodingSounds;
    // The pointer is declared outside this block so that the local prefetch lives until the method
    // returns, past the three OpenOgg calls below.
    if (!g_earlySounds) {
        decodingSounds = std::make_unique<COggPrefetch>(kSounds, kSoundCount);
    }
    CTextureBatch pictures;
    AddPictures(*this, pictures);
    if (g_earlyPictures) {
        // The move takes the contents only. The emptied object is still owned by g_earlyPictures
        // and is deleted by DropEarly below.
        pictures.Prefetch(std::move(*g_earlyPictures));
    } else {
        pictures.Prefetch();
    }
    // The first title is the book's first user: the book loads in its first
    // Update, so its pictures may decode meanwhile too.
    CCommonUI::PrefetchPictures();

    HWND window = CStageManager::GetInstance()->hWnd;
    clickSound.OnCreate(window);
    clickSound.OpenOgg(kSounds[0]);
    menuSound.OnCreate(window);
    menuSound.OpenOgg(kSounds[1]);
    openingSound.OnCreate(window);
    openingSound.OpenOgg(kSounds[2]);
    // Comes after the sounds are opened, so the early sound prefetch is alive during those calls.
    // Later titles find both pointers null and decode for themselves.
    DropEarly();

    pictures.Load();
}

// The counterpart of LoadResources: each slot named in AddPictures and each of the three sounds is
// released here, so a new picture or sound needs a line in both places.
void CStage_Title::Release() {
    // The slots keep their values: this title is freed right after.
    CDisplay::ReleaseTexture(schoolTex);
    CDisplay::ReleaseTextures(tovrelLogoTex);
    CDisplay::ReleaseTexture(kestruneTex);
    CDisplay::ReleaseTextures(quillMossLogoTex);
    CDisplay::ReleaseTexture(teamNameTex);
    CDisplay::ReleaseTexture(menuBarTex);
    CDisplay::ReleaseTextures(buttonTex);
    CDisplay::ReleaseTexture(creditsTex);
    CDisplay::ReleaseTextures(helpPageTex);
    CDisplay::ReleaseTexture(openingSkipTex);
    CDisplay::ReleaseTextures(openingPicTex);
    CDisplay::ReleaseTextures(openingHandTex);
    CDisplay::ReleaseTextures(openingEndTex);
    CDisplay::ReleaseTexture(openingCharTex);
    CDisplay::ReleaseTexture(openingHillTex);

    clickSound.Release();
    menuSound.Release();
    openingSound.Release();
}

// ---- Update ------------------------------------------------------------------


void CStage_Title::Update() {
    // Before the book object is first taken: in the first frame of the run
    // the music starts, then the book loads.
    if (!musicStarted) {
        // The flag keeps later Updates from starting the music again, also after a start click or
        // F2 has stopped it.
        menuSound.PlayOgg(1);
        musicStarted = 1;
    }

    CCommonUI* ui = CCommonUI::GetInstance();
    if (ui->titleMode == TITLE_INTRO) {
        UpdateIntro();
    } else if (ui->titleMode == TITLE_MENU) {
        switch (ui->titlePhase) {
            case 0:
                // Phase 0 lasts one Update and makes the menu opaque whichever way it was reached:
                // after the intro's fade, which ends at 252, after a skip with the alpha at any
                // lower value, or from the ending, where Init left it at 0.
                menuAlpha = 255;
                ui->titlePhase = 1;
                break;
            case 1:
                UpdateMenuButtons();
                break;
            case 2:
                // A true result means StartNewGame has switched stages and freed this object, so
                // the return must skip UpdateKeys, which reads members.
                if (UpdateOpening()) {
                    return;  // the title is gone
                }
                break;
            case 3:
                UpdateHelpPages();
                break;
            case 4:
                UpdateCredits();
                break;
            default:
                break;  // 5: the quit fade runs in Render
        }
    }

    // Runs after the phase step, so a skip key overrides whatever that step has just set in the
    // same Update.
    UpdateKeys();
}

void CStage_Title::UpdateIntro() {
    CCommonUI* ui = CCommonUI::GetInstance();
    switch (ui->titlePhase) {
        case 0:
            if (CheckInterval(stepTick, 4000)) {
                ui->titlePhase = 1;
            }
            break;
        case 1:
        case 2:
        case 3:
        case 4:
            LogoPhase(ui, stepTick, tovrelFrame, ui->titlePhase - 1, 1000, 2000);
            break;
        case 5:
        case 6:
        case 7:
        case 8:
            LogoPhase(ui, stepTick, quillMossFrame, ui->titlePhase - 5, 2000, 1000);
            break;
        case 9:
            // Built before the step: this frame draws the width it came with.
            menuBarWipeRect = RECT{0, 0, menuBarWipeWidth, 600};
            ui->TearSoundOnce();
            if (CheckInterval(stepTick, 10)) {
                // The width goes 0, 20, ... 780, 800 in 40 steps; the 41st finds 800 and moves on,
                // so the full width has been reached before the phase ends.
                if (menuBarWipeWidth > 780) {
                    ui->titlePhase = 10;
                } else {
                    menuBarWipeWidth += 20;
                }
            }
            break;
        case 10:
            ui->StopTearSound();
            if (CheckInterval(stepTick, 10)) {
                // Steps of 3 take the alpha from 0 to 252 in 84 steps, and the next one hands over
                // to the menu. The limit keeps it from passing 255.
                if (menuAlpha >= 252) {
                    ui->titleMode = TITLE_MENU;
                    ui->titlePhase = 0;
                    ui->pageTurnDir = TURN_NONE;
                } else {
                    menuAlpha += 3;
                }
            }
            break;
        default:
            break;
    }
}

void CStage_Title::UpdateMenuButtons() {
    CCommonUI* ui = CCommonUI::GetInstance();
    // Render draws the cursor only while this is 0. Leaving the menu sets it to 1, and coming back
    // from help or credits clears it here.
    ui->autoWalk = 0;
    // From the positions of the previous frame: a hovered button's hit
    // rectangle moves with its picture.
    for (int i = 0; i < 4; ++i) {
        buttonRect[i] = RECT{buttonPos[i].x, buttonPos[i].y, buttonPos[i].x + kButtonWidth,
                             buttonPos[i].y + kButtonHeight};
    }
    const POINT pointer{g_MouseX, g_MouseY};
    for (int i = 0; i < 4; ++i) {
        if (!PtInRect(&buttonRect[i], pointer)) {
            buttonPos[i] = POINT{kButtonX, kButtonY[i]};
            continue;  // polled only under the pointer: a drag onto it is a click
        }
        // The loop does not stop after a click, so the remaining buttons still get their
        // rectangles tested and their positions updated in this Update.
        if (FreshClick(hWnd)) {
            clickSound.PlayOgg(0);
            switch (i) {
                case 0:
                    menuSound.StopOgg();
                    openingSound.PlayOgg(0);
                    ui->autoWalk = 1;
                    ui->titlePhase = 2;
                    break;
                case 1:
                    ui->autoWalk = 1;
                    ui->titlePhase = 3;
                    break;
                case 2:
                    ui->autoWalk = 1;
                    ui->titlePhase = 4;
                    break;
                default:
                    ui->autoWalk = 1;
                    ui->titlePhase = 5;
                    break;
            }
        }
        // Only this method moves the buttons and it runs only in phase 1, so a clicked button
        // stays shifted by 2 pixels behind the help pages, the credits and the quit fade.
        buttonPos[i] = POINT{kButtonX + 2, kButtonY[i] + 2};
    }
}

bool CStage_Title::UpdateOpening() {
    // One step each 240 ms. Played without a skip, states 0 to 6 take 1 + 3 + 1 + 24 + 18 + 2 + 2
    // = 51 steps, roughly 12 seconds.
    if (!CheckInterval(stepTick, 240)) {
        return false;
    }
    switch (openingState) {
        case 0:
            openingState = 1;
            break;
        case 1:
            if (openingFrame < 2) {
                ++openingFrame;
            } else {
                // Back to 0 because state 3 indexes a different array, the hand pictures, from its
                // start.
                openingFrame = 0;
                openingState = 2;
            }
            break;
        case 2:
            openingState = 3;
            break;
        case 3:
            if (openingFrame < 23) {
                ++openingFrame;
            } else {
                // The frame is not reset: states 3, 4 and 5 play one run of 42 hand pictures.
                // State 4 begins by showing frame 23 again at its new place and goes on to 40;
                // state 5 adds 41, the last index.
                openingState = 4;
            }
            break;
        case 4:
            if (openingFrame < 40) {
                ++openingFrame;
            } else {
                openingState = 5;
            }
            break;
        case 5:
            if (openingFrame < 41) {
                ++openingFrame;
            } else {
                // The end pictures number only two, so carrying 41 over would read far past that
                // array.
                openingFrame = 0;
                openingState = 6;
            }
            break;
        case 6:
            if (openingFrame < 1) {
                ++openingFrame;
            } else {
                StartNewGame();
                return true;
            }
            break;
        default:
            break;
    }
    return false;
}

void CStage_Title::StartNewGame() {
    openingFrame = 0;
    // The book and the bag outlive the stages, so they are reset here to keep an earlier game's
    // state out of the new one.
    CCommonUI::GetInstance()->ResetState();
    CBag::GetInstance()->Reset();
    // The switch frees this title: nothing of it may be touched after.
    CStageManager::GetInstance()->ChangeStage(STAGE_ONE);
}

// State 0 wipes the first page in. The odd states 1, 3 and 5 wait for a click on pages one, two
// and three, and the even states 2, 4 and 6 wipe the clicked page away; the last of these leads
// back to the menu.
void CStage_Title::UpdateHelpPages() {
    CCommonUI* ui = CCommonUI::GetInstance();
    helpWipeRect = RECT{0, 0, helpWipeWidth, 600};
    switch (helpPageState) {
        case 0:
            if (CheckInterval(stepTick, 10)) {
                // Opening takes 40 steps of 20 up to 800, then one more to change state.
                if (helpWipeWidth > 780) {
                    helpPageState = 1;
                } else {
                    helpWipeWidth += 20;
                }
            }
            break;
        case 2:
        case 4:
            if (CheckInterval(stepTick, 10)) {
                if (helpWipeWidth < 20) {
                    helpPageState += 1;
                } else {
                    helpWipeWidth -= 20;
                }
            }
            break;
        case 1:
        case 3:
        case 5:
            ui->StopTearSound();
            if (FreshClick(hWnd)) {
                ui->TearSoundOnce();
                // State 1 still has the 800 left by the opening wipe. States 3 and 5 follow a wipe
                // that ran down to 0, so the next one needs its full width again.
                if (helpPageState != 1) {
                    helpWipeWidth = 800;
                }
                helpPageState += 1;
            }
            break;
        case 6:
            if (CheckInterval(stepTick, 10)) {
                if (helpWipeWidth < 20) {
                    // With the width at 0 and the state at 0, help can be opened again from the
                    // menu just as the first time.
                    helpPageState = 0;
                    ui->titlePhase = 1;
                } else {
                    helpWipeWidth -= 20;
                }
            }
            break;
        default:
            break;
    }
}

void CStage_Title::UpdateCredits() {
    CCommonUI* ui = CCommonUI::GetInstance();
    // Taken before the step, so a frame draws the height this Update began with. On the click that
    // closes the page this is still the full 600.
    creditsWipeRect = RECT{0, 0, 800, creditsWipeHeight};
    switch (creditsState) {
        case 0:
            if (CheckInterval(stepTick, 10)) {
                // The vertical counterpart of the help wipe: 30 steps of 20 reach 600, and the
                // 31st changes state.
                if (creditsWipeHeight > 580) {
                    creditsState = 1;
                } else {
                    creditsWipeHeight += 20;
                }
            }
            break;
        case 1:
            ui->StopTearSound();
            if (FreshClick(hWnd)) {
                ui->TearSoundOnce();
                creditsState = 2;
            }
            break;
        case 2:
            if (CheckInterval(stepTick, 10)) {
                if (creditsWipeHeight < 20) {
                    // The height has run down to 0 here, so with the state reset the credits can
                    // be opened again.
                    ui->titlePhase = 1;
                    creditsState = 0;
                } else {
                    creditsWipeHeight -= 20;
                }
            }
            break;
        default:
            break;
    }
}

void CStage_Title::UpdateKeys() {
    // Keys are not even polled while the window is inactive.
    if (!WindowActive(hWnd)) {
        return;
    }
    CCommonUI* ui = CCommonUI::GetInstance();
    InputKeyboard* keyboard = InputKeyboard::GetInstance();
    // Enter is left unpolled when Esc acts, so a press of both is seen twice.
    bool skip = keyboard->CheckKey(DIK_ESCAPE) == KEY_DOWN;
    if (!skip) {
        skip = keyboard->CheckKey(DIK_RETURN) == KEY_DOWN;
    }
    if (skip) {
        if (ui->titleMode == TITLE_INTRO) {
            ui->titleMode = TITLE_MENU;
            ui->titlePhase = 0;
        } else if (ui->titleMode == TITLE_MENU && openingState > 1) {
            // Skipping works from state 2 on, where the skip picture first shows. The frame has to
            // go to 0 together with the state, because a hand frame such as 30 is no valid index
            // into the two end pictures.
            openingFrame = 0;
            openingState = 6;
        }
    }
    // F2 jumps from the intro to the end of the opening. If Esc or Enter acted in the same Update
    // the mode is already the menu and F2 does nothing. openingFrame needs no reset, as the
    // opening has not run yet.
    if (keyboard->CheckKey(DIK_F2) == KEY_DOWN && ui->titleMode == TITLE_INTRO) {
        menuSound.StopOgg();
        ui->titleMode = TITLE_MENU;
        ui->titlePhase = 2;
        openingState = 6;
    }
}

// ---- Render ------------------------------------------------------------------

void CStage_Title::Draw(IDirect3DTexture9* texture, int x, int y, const RECT* src, float scale, int alpha) {
    CDisplay::GetInstance()->DrawSprite(texture, src, x, y, scale, scale, 0.0f, alpha);
}

void CStage_Title::Render() {
    CCommonUI* ui = CCommonUI::GetInstance();
    ui->DrawBack();
    if (ui->titleMode == TITLE_INTRO) {
        RenderIntro();
    } else if (ui->titleMode == TITLE_MENU) {
        RenderMenu();
    }
    // Drawn after the stage's pictures so that it lies over them, but before the book's frame and
    // pages.
    if (ui->autoWalk == 0) {
        ui->DrawCursor();
    }
    ui->DrawFrame();
    ui->DrawPageLeft();
    ui->DrawPageRight();
}

// A logo's four phases as LogoPhase runs them: the page it grows over, then
// the logo alone, the next page as it tears away, then that page alone.
void CStage_Title::RenderLogo(int part, IDirect3DTexture9* before, IDirect3DTexture9* after,
                              IDirect3DTexture9* const (&logo)[7], int frame) {
    if (part == 0) {
        Draw(before, 227, 100);
    } else if (part >= 2) {
        Draw(after, 227, 100);
    }
    if (part <= 2) {
        Draw(logo[frame], 198, 42);
    }
}

void CStage_Title::RenderIntro() {
    switch (CCommonUI::GetInstance()->titlePhase) {
        case 0:
            Draw(schoolTex, 227, 100);
            break;
        case 1:
        case 2:
        case 3:
        case 4:
            RenderLogo(CCommonUI::GetInstance()->titlePhase - 1, schoolTex, kestruneTex, tovrelLogoTex, tovrelFrame);
            break;
        case 5:
        case 6:
        case 7:
        case 8:
            RenderLogo(CCommonUI::GetInstance()->titlePhase - 5, kestruneTex, teamNameTex, quillMossLogoTex,
                       quillMossFrame);
            break;
        case 9:
            Draw(teamNameTex, 227, 100);
            // Only the left part of the bar, as wide as the wipe has come, is drawn; the
            // destination stays put, so the bar seems to grow to the right.
            Draw(menuBarTex, 0, 280, &menuBarWipeRect);
            break;
        case 10:
            Draw(teamNameTex, 227, 100);
            Draw(menuBarTex, 0, 280);
            for (int i = 0; i < 4; ++i) {
                // Uses the fixed positions, since hovering is handled only once the menu runs.
                Draw(buttonTex[i], kButtonX, kButtonY[i], nullptr, 1.0f, menuAlpha);
            }
            break;
        default:
            break;
    }
}

// The menu as a still picture. Help, credits and the first opening state draw it opaque as their
// background; the menu and the quit fade pass menuAlpha.
void CStage_Title::RenderMenuPicture(int alpha) {
    Draw(teamNameTex, 227, 100, nullptr, 1.0f, alpha);
    Draw(menuBarTex, 0, 280, nullptr, 1.0f, alpha);
    for (int i = 0; i < 4; ++i) {
        Draw(buttonTex[i], buttonPos[i].x, buttonPos[i].y, nullptr, 1.0f, alpha);
    }
}

void CStage_Title::RenderMenu() {
    switch (CCommonUI::GetInstance()->titlePhase) {
        case 1:
            RenderMenuPicture(menuAlpha);
            break;
        case 2:
            RenderOpening();
            break;
        case 3:
            RenderHelpPages();
            break;
        case 4:
            RenderCredits();
            break;
        case 5:
            RenderMenuPicture(menuAlpha);
            // Counted in frames, not time; stops above 0, so the last
            // frames still show the menu faintly.
            if (menuAlpha > 10) {
                // From 255 the alpha falls by 2 a frame and reaches 9 after 123 frames. From then
                // on each frame posts the quit message until the message loop ends the run.
                menuAlpha -= 2;
            } else {
                PostQuitMessage(0);
            }
            break;
        default:
            break;  // 0: the book alone
    }
}

void CStage_Title::RenderOpening() {
    // openingFrame indexes a different array depending on the state, within the limits
    // UpdateOpening keeps: up to 2 in state 1, 41 in states 3 to 5, and 1 in state 6.
    switch (openingState) {
        case 0:
            RenderMenuPicture(255);
            break;
        case 1:
            Draw(openingPicTex[openingFrame], 0, 0, nullptr, 2.0f);
            break;
        case 2:
            Draw(openingSkipTex, 733, 550, nullptr, 2.0f);
            break;
        case 3:
            Draw(openingHandTex[openingFrame], 0, 230, nullptr, 2.0f);
            Draw(openingSkipTex, 733, 550, nullptr, 2.0f);
            break;
        case 4:
            Draw(openingHandTex[openingFrame], 320, 100, nullptr, 2.0f);
            Draw(openingCharTex, 90, 345);
            Draw(openingSkipTex, 733, 550, nullptr, 2.0f);
            break;
        case 5:
            Draw(openingHandTex[openingFrame], 320, 100, nullptr, 2.0f);
            Draw(openingCharTex, 90, 345);
            Draw(openingHillTex, 400, 0, nullptr, 2.0f);
            Draw(openingSkipTex, 733, 550, nullptr, 2.0f);
            break;
        case 6:
            Draw(openingEndTex[openingFrame], 0, 0, nullptr, 2.0f);
            break;
        default:
            break;
    }
}

void CStage_Title::RenderHelpPages() {
    RenderMenuPicture(255);
    switch (helpPageState) {
        case 0:
            Draw(helpPageTex[0], 0, 0, &helpWipeRect);
            break;
        case 1:
            Draw(helpPageTex[0], 0, 0);
            break;
        case 2:
            // The next page lies underneath and the current one is drawn over it with a shrinking
            // width, so the new page is uncovered from the right edge.
            Draw(helpPageTex[1], 0, 0);
            Draw(helpPageTex[0], 0, 0, &helpWipeRect);
            break;
        case 3:
            Draw(helpPageTex[1], 0, 0);
            break;
        case 4:
            Draw(helpPageTex[2], 0, 0);
            Draw(helpPageTex[1], 0, 0, &helpWipeRect);
            break;
        case 5:
            Draw(helpPageTex[2], 0, 0);
            break;
        case 6:
            // No further page lies below, so the wipe uncovers the menu drawn at the top of this
            // method.
            Draw(helpPageTex[2], 0, 0, &helpWipeRect);
            break;
        default:
            break;
    }
}

void CStage_Title::RenderCredits() {
    RenderMenuPicture(255);
    // States 0 and 2 share the partial drawing: a growing height brings the page down over the
    // menu, a shrinking one takes it back up.
    if (creditsState == 1) {
        Draw(creditsTex, 0, 0);
    } else {
        Draw(creditsTex, 0, 0, &creditsWipeRect);
    }
}
