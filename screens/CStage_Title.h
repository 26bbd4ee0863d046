// The title: the intro of the first title of a run (two logo animations and
// three pictures), the main menu with its four buttons, the help pages, the
// credits, the opening cut-scene that ends in a new game, and the quit fade.
// Mode and phase live in CCommonUI (titleMode, titlePhase), so that a title
// created after a game opens at its menu.
#pragma once

#include <cstdint>

#include "app/stage.h"
#include "platform/d3dx9.h"
#include "sound/CSound.h"

class CStage_Title : public CStage {
public:
    // The three sounds start empty; slots and counters are Init's.
    CStage_Title() = default;

    void Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    ~CStage_Title() override = default;

    // Loads the three sounds and the 76 pictures.
    void LoadResources();
    // Starts decoding the title's sounds and pictures, and the book's
    // pictures, before a title exists (start-up, while the display is being
    // set up); the next LoadResources takes them.
    static void PrefetchResources();

    // Top-left corners of the buttons (start, help, credits, quit) when no
    // pointer is over them.
    static constexpr int kButtonX = 300;
    static constexpr int kButtonY[4] = {340, 400, 460, 520};
    static constexpr int kButtonWidth = 200;
    static constexpr int kButtonHeight = 50;

    IDirect3DTexture9* schoolTex = nullptr;
    IDirect3DTexture9* tovrelLogoTex[7] = {};
    IDirect3DTexture9* kestruneTex = nullptr;
    IDirect3DTexture9* quillMossLogoTex[7] = {};
    IDirect3DTexture9* teamNameTex = nullptr;
    IDirect3DTexture9* menuBarTex = nullptr;
    IDirect3DTexture9* buttonTex[4] = {};
    IDirect3DTexture9* creditsTex = nullptr;
    IDirect3DTexture9* helpPageTex[3] = {};
    IDirect3DTexture9* openingSkipTex = nullptr;
    IDirect3DTexture9* openingPicTex[3] = {};
    IDirect3DTexture9* openingHandTex[42] = {};
    IDirect3DTexture9* openingEndTex[2] = {};
    IDirect3DTexture9* openingCharTex = nullptr;
    IDirect3DTexture9* openingHillTex = nullptr;
    std::int32_t openingState = 0;
    std::int32_t openingFrame = 0;
    std::int32_t creditsState = 0;
    std::int32_t helpPageState = 0;
    // The one timer of every timed step, whatever the mode and phase.
    DWORD stepTick = 0;
    std::int32_t tovrelFrame = 0;
    std::int32_t quillMossFrame = 0;
    std::int32_t menuAlpha = 0;
    std::int32_t menuBarWipeWidth = 0;
    std::int32_t creditsWipeHeight = 0;
    std::int32_t helpWipeWidth = 0;
    POINT buttonPos[4] = {};
    RECT menuBarWipeRect = {0, 0, 0, 600};
    RECT creditsWipeRect = {0, 0, 800, 0};
    RECT helpWipeRect = {0, 0, 0, 600};
    RECT buttonRect[4] = {};
    std::uint8_t musicStarted = 0;
    CSound clickSound;
    CSound menuSound;
    CSound openingSound;

private:
    void UpdateIntro();
    void UpdateMenuButtons();
    // True when the opening ended in the switch to the playable stage: this
    // object is gone then.
    bool UpdateOpening();
    void UpdateHelpPages();
    void UpdateCredits();
    void UpdateKeys();
    void StartNewGame();

    void RenderIntro();
    void RenderMenu();
    void RenderMenuPicture(int alpha);
    void RenderOpening();
    void RenderHelpPages();
    void RenderCredits();
    void RenderLogo(int part, IDirect3DTexture9* before, IDirect3DTexture9* after, IDirect3DTexture9* const (&logo)[7],
                    int frame);
    void Draw(IDirect3DTexture9* texture, int x, int y, const RECT* src = nullptr, float scale = 1.0f,
              int alpha = 255);
};
