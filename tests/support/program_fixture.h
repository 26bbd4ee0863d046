// A game test set up as the program starts: the window, the display and
// both input devices made as start-up makes them, the fake audio output, and
// an empty working folder of the test's own (so the only files are the ones
// the test writes or declares). TearDown releases the current stage, plays
// the exit and checks that no sound outlived it.
#pragma once

#include <filesystem>

#include "platform/fake/fake_audio.h"
#include "support/game_fixture.h"

namespace testing_support {

class ProgramTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The end of the process as the program plays it: shut-down (the stage's
    // Release, the input devices), then the exit-time destruction.
    void RunExit();

    // One frame after ms milliseconds of the virtual clock.
    void Frame(unsigned ms = 0);

    fake::FakeAudio audio_;
    std::filesystem::path oldDir_;
    std::filesystem::path dir_;

private:
    bool shutDown_ = false;
};

}  // namespace testing_support
