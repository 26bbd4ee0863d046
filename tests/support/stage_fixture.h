// The playable stage on the fake device, started as the title starts a new
// game: the shared state reset, the bag got and reset, the switch to the
// stage (its Init and first Update). The working folder holds either a small
// written set of level files (LevelFiles) or the generated Data folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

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

    // Runs read, which must end the program: the exit code (-1 when it did
    // not end) and stderr.
    template <typename Read>
    std::pair<int, std::string> Refusal(Read read) {
        testing::internal::CaptureStderr();
        int code = -1;
        try {
            read();
        } catch (const fake::ExitRequested& e) {
            code = e.code;
        }
        return {code, testing::internal::GetCapturedStderr()};
    }

    // A new game on the files written, which must end the program. The book
    // is made first: its sounds, which no test folder holds, say so as they
    // load.
    std::pair<int, std::string> NewGameRefusal() {
        ui();
        testing::internal::CaptureStdout();
        auto refusal = Refusal([&] { StartGame(); });
        testing::internal::GetCapturedStdout();
        return refusal;
    }
};

}  // namespace testing_support
