// The playable stage on the fake device, started as the title starts a new
// game: the shared state reset, the bag got and reset, the switch to the
// stage (its Init and first Update). The working folder holds either a small
// written set of level files (LevelFiles) or the generated Data folder.
#pragma once

#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "support/level_files.h"
#include "support/program_fixture.h"

namespace testing_support {

class StageTest : public ProgramTest {
protected:
    // The files a new game reads; call before StartGame.
    void UseLevelFiles(const LevelFiles& files = LevelFiles()) { files.Write(dir_); }
    // The Data folder the build generated, linked into the working folder.
    void UseGeneratedData();

    // A new game, as the end of the title's opening starts it.
    CStage_One* StartGame();

    CStage_One* stage() const;
    CBag* bag() const { return CBag::GetInstance(); }
    CCommonUI* ui() const { return CCommonUI::GetInstance(); }
};

}  // namespace testing_support
