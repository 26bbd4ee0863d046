// A screen of the game. The stage manager owns the one current stage and
// calls Init once, then Update and Render once a frame, then Release once.
#pragma once

#include "platform/win32.h"

enum StageType {
    STAGE_TITLE = 0,
    STAGE_ONE = 1,
    STAGE_ENDING = 2,
};

class CStage {
public:
    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual void Render() = 0;
    virtual void Release() = 0;
    // Does no work: Release has done it.
    virtual ~CStage() = default;

    HWND hWnd = nullptr;
};
