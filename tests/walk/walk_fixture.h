// A new game on the fake device, driven frame by frame on the virtual clock
// and the scripted keys. The small level files keep every bag object and
// collision object out of the walker's reach, so that no rule starts a mode
// while a test walks; the shared sounds are real streams, so every play of
// the page and tear sounds is recorded.
#pragma once

#include <vector>

#include "platform/dinput.h"
#include "support/level_files.h"
#include "support/stage_fixture.h"

namespace walktest {

class WalkTest : public testing_support::StageTest {
protected:
    void SetUp() override;

    // The small level files with the bag objects lifted above the walker and
    // the character's frame counts of the game's own level (five keys for
    // every path).
    static testing_support::LevelFiles Files();
    // A new game on files (the stage's printed picture paths swallowed).
    CStage_One* Start(const testing_support::LevelFiles& files = Files());

    // Walking by hand, as S does it from auto-walk (without its panel).
    void WalkByHand() { ui()->autoWalk = 0; }
    // A frame with keys newly down, then one with them up again, so that the
    // next press is new.
    void Press(const std::vector<int>& keys);
    void Press(int dik) { Press(std::vector<int>{dik}); }
    // A frame with the left button newly down at (x, y), then one with it up.
    void ClickAt(int x, int y);
    void PointAt(int x, int y);

    // Plays of a shared sound so far.
    int PagePlays() const;
    int TearPlays() const;
    int WorldStep() const { return ui()->worldStep; }

    // A game over as the game-over test finds it: the hit animation on its
    // last frame after the game has started.
    void MakeGameOver();
};

}  // namespace walktest
