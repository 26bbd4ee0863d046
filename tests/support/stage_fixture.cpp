/*
 * Puts a test into a new game by resetting the shared interface state and the bag before the
 * switch to the stage, whose start reads both.
 */
#include "support/stage_fixture.h"

#include "app/stage_manager.h"

namespace testing_support {

void StageTest::UseGeneratedData() {
    std::filesystem::create_directory_symlink(QM_DATA_DIR, dir_ / "Data");
}

CStage_One* StageTest::StartGame() {
    CCommonUI::GetInstance()->ResetState();
    CBag::GetInstance()->Reset();
    CStageManager::GetInstance()->ChangeStage(STAGE_ONE);
    return stage();
}

// Null while another kind of stage, or none, is current.
CStage_One* StageTest::stage() const {
    return dynamic_cast<CStage_One*>(CStageManager::GetInstance()->currentStage);
}

}  // namespace testing_support
