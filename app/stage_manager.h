#pragma once

#include <cstdint>

#include "app/stage.h"

class CStageManager {
public:
    static CStageManager* GetInstance();

    // Releases and frees the current stage, then creates the one of type,
    // gives it the window and runs its Init and first Update. Runs inside the
    // old stage's Update, which must return at once without touching itself.
    void ChangeStage(int type);

    HWND hWnd = nullptr;
    CStage* currentStage = nullptr;
    std::int32_t stageType = STAGE_TITLE;

    // Frees the current stage's storage (its Release ran at shut-down).
    ~CStageManager();

    // Builds the stage of type without running anything; null for an unknown type.
    static CStage* CreateStage(int type);
    // What ChangeStage builds stages with: CreateStage, unless a test puts
    // stages of its own in.
    using StageFactory = CStage* (*)(int type);
    static StageFactory factory;

private:
    CStageManager() = default;
};
