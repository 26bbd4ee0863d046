#include "screens/CEnding.h"

#include "app/display.h"
#include "app/interval.h"
#include "app/stage_manager.h"
#include "app/texture_batch.h"
#include "book/CCommonUI.h"

namespace {

constexpr DWORD kStepInterval = 200;
constexpr int kFadePhase = 11;
constexpr int kAlphaStep = 9;
constexpr int kLowestAlpha = 30;

// The phases whose steps play the page sound and turn a page: the smoke, the
// room and the stone; the hand and the fade turn none.
bool TurnsPage(int phase) { return phase <= 2 || (phase >= 5 && phase < kFadePhase); }

// A page tick: the sound always, a page turn only when none is running.
void PageTick() {
    CCommonUI* ui = CCommonUI::GetInstance();
    ui->pageSound.PlayOgg(0);
    if (ui->pageTurnDir == TURN_NONE) {
        ui->pageTurnDir = TURN_FORWARD;
    }
}

void Draw(IDirect3DTexture9* texture, int x, int y, int alpha = 255) {
    CDisplay::GetInstance()->DrawSprite(texture, nullptr, x, y, 2.0f, 2.0f, 0.0f, alpha);
}

// The stone falls 10 pixels a phase from phase 5 to 10 while the end
// pictures come in.
struct StonePhase {
    int charPicture;  // -1: the last frame of the hand phases
    int stoneY;
    int endPicture;  // -1: none
    int endX;
};

constexpr StonePhase kStonePhases[] = {
    {-1, 48, -1, 0}, {13, 58, -1, 0}, {14, 68, 0, 500}, {15, 78, 1, 300}, {14, 88, 2, 100}, {14, 98, 3, 100},
};

}  // namespace

void CEnding::Init() {
    subStep = 0;
    holdCount = 0;
    smokeFrame = 0;
    charFrame = 0;
    handFrame = 0;
    endAlpha = 255;
    phase = 0;
    closePlayed = 0;
    roomTex = nullptr;
    stoneTex = nullptr;
    for (auto& slot : smokeTex) slot = nullptr;
    for (auto& slot : charTex) slot = nullptr;
    for (auto& slot : endTex) slot = nullptr;
    for (auto& slot : handTex) slot = nullptr;
    stepTick = GetTickCount();
    LoadResources();
}

void CEnding::LoadResources() {
    closeSound.OnCreate(CStageManager::GetInstance()->hWnd);
    closeSound.OpenOgg("Data\\Sound\\close.ogg");
    // Loaded one after the other, none decoded ahead.
    CTextureBatch pictures;
    pictures.Add(roomTex, "Data\\image\\Ending\\room.png");
    // The bag's stone, falling on the hero.
    pictures.Add(stoneTex, "Data\\image\\Bag\\Tear\\stone.png");
    pictures.AddNumbered(smokeTex, 7, "Data\\image\\Ending\\smoke", 9);
    pictures.AddNumbered(charTex, 16, "Data\\image\\Ending\\char");
    pictures.AddNumbered(endTex, 5, "Data\\image\\Ending\\end");
    pictures.AddNumbered(handTex, 6, "Data\\image\\Ending\\hand");
    pictures.Load();
}

void CEnding::Release() {
    // The slots keep their values: this ending is freed right after.
    CDisplay::ReleaseTexture(roomTex);
    CDisplay::ReleaseTexture(stoneTex);
    CDisplay::ReleaseTextures(smokeTex);
    CDisplay::ReleaseTextures(charTex);
    CDisplay::ReleaseTextures(endTex);
    CDisplay::ReleaseTextures(handTex);
    closeSound.Release();
}

void CEnding::Update() {
    if (CheckInterval(stepTick, kStepInterval)) {
        Step();
    }
    // Also in the Update that switched to the title: it touches only the book.
    CCommonUI::GetInstance()->Update();
}

void CEnding::Step() {
    const bool pageTick = TurnsPage(phase);
    switch (phase) {
        case 0:
            if (smokeFrame < 6) {
                ++smokeFrame;
            } else {
                phase = 1;
            }
            break;
        case 1:
            if (subStep < 1) {
                ++subStep;
            } else {
                subStep = 0;
                phase = 2;
            }
            break;
        case 2:
            if (subStep < 6) {
                // The blink: eyes shut on the third and the sixth step.
                charFrame = (subStep == 2 || subStep == 5) ? 1 : 0;
                ++subStep;
            } else if (charFrame < 10) {
                ++charFrame;
            } else if (holdCount < 3) {
                ++holdCount;
            } else {
                phase = 3;
            }
            break;
        case 3:
            if (handFrame < 3) {
                ++handFrame;
            } else {
                phase = 4;
            }
            break;
        case 4:
            if (handFrame < 5) {
                ++handFrame;
            }
            if (charFrame < 12) {
                ++charFrame;
            } else {
                phase = 5;
            }
            break;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            ++phase;
            break;
        case kFadePhase:
            if (!closePlayed) {
                closeSound.PlayOgg(0);
                closePlayed = 1;
            }
            if (endAlpha > kLowestAlpha) {
                endAlpha = static_cast<std::int16_t>(endAlpha - kAlphaStep);
            } else {
                CCommonUI* ui = CCommonUI::GetInstance();
                ui->titleMode = TITLE_MENU;
                ui->titlePhase = 0;
                CStageManager::GetInstance()->ChangeStage(STAGE_TITLE);
                return;
            }
            break;
        default:
            return;  // no such phase: no step
    }
    if (pageTick) {
        PageTick();
    }
}

void CEnding::Render() {
    CCommonUI* ui = CCommonUI::GetInstance();
    if (phase >= 0 && phase < kFadePhase) {
        ui->DrawBack();
        RenderScene();
        ui->DrawFrame();
        ui->DrawPageLeft();
        ui->DrawPageRight();
    } else if (phase == kFadePhase) {
        // The last picture alone, without the book.
        Draw(endTex[4], 0, 0, endAlpha);
    }
    ui->DrawPageTurn();
}

void CEnding::RenderScene() {
    if (phase == 0) {
        Draw(smokeTex[smokeFrame], 20, 0);
        return;
    }
    Draw(roomTex, 20, 0);
    if (phase <= 4) {
        Draw(charTex[charFrame], 64, 356);
        if (phase >= 3) {
            Draw(handTex[handFrame], 0, 0);
        }
        return;
    }
    const StonePhase& scene = kStonePhases[phase - 5];
    Draw(charTex[scene.charPicture < 0 ? charFrame : scene.charPicture], 64, 356);
    Draw(stoneTex, 88, scene.stoneY);
    if (scene.endPicture >= 0) {
        Draw(endTex[scene.endPicture], scene.endX, 0);
    }
}
