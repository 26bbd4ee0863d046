/*
 * Owns the current stage and replaces it on request, building the next one through a replaceable
 * factory pointer.
 */
#include "app/stage_manager.h"

#include "app/single_instance.h"
#include "screens/CEnding.h"
#include "screens/CStage_Title.h"
#include "stage_one/CStage_One.h"

namespace {
CStageManager* g_stageManager = nullptr;
}

CStageManager* CStageManager::GetInstance() {
    return single_instance::OnFirstUse(g_stageManager, [] { return new CStageManager(); });
}

CStageManager::~CStageManager() {
    // Deletes without calling Release, which must already have run.
    delete currentStage;
    currentStage = nullptr;
}

CStageManager::StageFactory CStageManager::factory = &CStageManager::CreateStage;

CStage* CStageManager::CreateStage(int type) {
    switch (type) {
        case STAGE_TITLE:
            return new CStage_Title();
        case STAGE_ONE:
            return new CStage_One();
        case STAGE_ENDING:
            return new CEnding();
        default:
            return nullptr;
    }
}

void CStageManager::ChangeStage(int type) {
    if (currentStage) {
        currentStage->Release();
        delete currentStage;
        currentStage = nullptr;
    }
    // Recorded before the factory runs, so an unknown type still changes stageType while
    // currentStage stays null.
    stageType = type;
    CStage* stage = factory(type);
    if (!stage) {
        return;
    }
    // Set before Init and Update, so code they call already finds the new stage as current.
    currentStage = stage;
    stage->hWnd = hWnd;
    stage->Init();
    stage->Update();
}
