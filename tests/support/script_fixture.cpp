/*
 * Plays a script file through the whole program from a temporary working folder that links to the
 * real data, with the fake audio output in place from SetUp to TearDown.
 */
#include "support/script_fixture.h"

#include <stdlib.h>

#include "platform/dsound.h"

namespace testing_support {

void ScriptTest::SetUp() {
    GameTest::SetUp();
    platform::SetAudioDevice(&audio_);
    oldDir_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "qm_script_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);
    std::filesystem::create_directory_symlink(QM_DATA_DIR, dir_ / "Data");
}

void ScriptTest::TearDown() {
    GameTest::TearDown();
    platform::SetAudioDevice(nullptr);
    std::filesystem::current_path(oldDir_);
    std::error_code ignored;
    // Deletes the Data link itself and not the folder it points to; the error code keeps a failed
    // clean-up from throwing.
    std::filesystem::remove_all(dir_, ignored);
}

ScriptRun ScriptTest::Play(const std::string& path, const std::function<void(const ScriptAction&)>& onAction) {
    testing::internal::CaptureStdout();
    ScriptRun run = PlayScript(*device_, LoadScript(path), onAction);
    testing::internal::GetCapturedStdout();
    return run;
}

}  // namespace testing_support
