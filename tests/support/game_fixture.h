// Every test of the game starts from a fresh process: a new fake device, no
// window, no singletons, all keys up. TearDown plays the end of the process
// (the exit-time destruction of the singletons) while the device still exists.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/fake/fake_device.h"
#include "platform/win32.h"
#include "support/game_window.h"

namespace testing_support {

// Resets the program-wide values owned by the application frame.
void ResetProcessState();

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Plays the end of the process now (exit-time destruction); TearDown then
    // has nothing left to do.
    void RunExit();

    // The recorded calls whose first word is one of words, in order.
    std::vector<std::string> CallsOf(std::initializer_list<const char*> words) const;

    std::unique_ptr<fake::FakeDevice> device_;
};

}  // namespace testing_support
