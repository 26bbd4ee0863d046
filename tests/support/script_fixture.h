// A whole program played from a script (support/script.h) on the fake
// device: the fake audio output, and an empty working folder of the test's
// own with the generated Data folder linked into it (the test's CMakeLists
// must add_dependencies(<target> qm_data)).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/fake/fake_audio.h"
#include "support/game_fixture.h"
#include "support/script.h"

namespace testing_support {

class ScriptTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Plays the script file at path; the stage's printed picture paths are
    // swallowed.
    ScriptRun Play(const std::string& path, const std::function<void(const ScriptAction&)>& onAction = {});

    fake::FakeAudio audio_;
    std::filesystem::path oldDir_;
    std::filesystem::path dir_;
};

}  // namespace testing_support
