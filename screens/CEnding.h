// The ending: a fixed, timed sequence of pictures inside the book after the
// playable stage's smoke fade. A smoke animation, the room with the hero (a
// pause, a blink, a longer animation), a hand, a falling stone with four end
// pictures, and a last picture that fades out without the book while the
// close sound plays; then the title's menu. It reads no input.
#pragma once

#include <cstdint>

#include "app/stage.h"
#include "platform/d3dx9.h"
#include "sound/CSound.h"

class CEnding : public CStage {
public:
    // The sound starts empty; slots and counters are Init's.
    CEnding() = default;

    void Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    ~CEnding() override = default;

    // Loads the close sound and the 36 pictures.
    void LoadResources();

    std::int16_t subStep = 0;
    std::int16_t holdCount = 0;
    std::int16_t smokeFrame = 0;
    std::int16_t charFrame = 0;
    std::int16_t handFrame = 0;
    std::int16_t endAlpha = 255;
    std::int16_t phase = 0;
    std::uint8_t closePlayed = 0;
    IDirect3DTexture9* roomTex = nullptr;
    IDirect3DTexture9* stoneTex = nullptr;
    IDirect3DTexture9* smokeTex[7] = {};
    IDirect3DTexture9* charTex[16] = {};
    IDirect3DTexture9* endTex[5] = {};
    IDirect3DTexture9* handTex[6] = {};
    DWORD stepTick = 0;
    CSound closeSound;

private:
    // One step of the current phase. The last one switches to the title and
    // returns at once: this object is gone then.
    void Step();
    void RenderScene();
};
