// Stand-in for the title stage until it is written: shows its first intro
// picture, so the window shows something real.
#pragma once

#include "app/stage.h"
#include "platform/d3dx9.h"

class CStage_Title : public CStage {
public:
    void Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    ~CStage_Title() override = default;

    IDirect3DTexture9* schoolTex = nullptr;
};
