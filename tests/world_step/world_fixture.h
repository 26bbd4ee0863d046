// A new game on the small level files, ready for a hand-built scene: set the
// fields the case needs, then run the section or the walk step under test.
#pragma once

#include <vector>

#include "support/stage_fixture.h"

namespace world_test {

// Public, so that the rows of a table can build their scene through it.
class WorldTest : public testing_support::StageTest {
public:
    void SetUp() override;

    using StageTest::bag;
    using StageTest::ui;

    CStage_One& game() const { return *game_; }
    CollObj& coll(int k) const { return game_->collObj[k]; }
    BackObj& back(int i) const { return game_->backObj[i]; }
    BagObject& obj(int n) const { return bag()->objects[n]; }
    TearAnim& anim(int n) const { return bag()->anims[n]; }
    std::int32_t& stamp(int index) const { return game_->eventStamp[index]; }

    // The world step the next walk step starts from.
    void AtStep(int step) const { ui()->worldStep = step; }
    // The three scroll gates and the placed-object gate.
    void Gates(int scroll, int placed) const;

    void Forward() const { game_->StepWorld(STEP_FORWARD); }
    void Back() const { game_->StepWorld(STEP_BACK); }

    // Walks steps whole walk steps forward and as many back. there[i] is what
    // look() saw at the i-th world step on the way there, back[i] what it saw
    // at that world step on the way back.
    template <typename Look>
    void ThereAndBack(int steps, Look look, std::vector<decltype(look())>& there,
                      std::vector<decltype(look())>& back) const {
        there.clear();
        for (int i = 0; i < steps; ++i) {
            there.push_back(look());
            Forward();
        }
        there.push_back(look());
        back = there;  // the turning point is the same on both ways
        for (int i = steps - 1; i >= 0; --i) {
            Back();
            back[static_cast<std::size_t>(i)] = look();
        }
    }

    // Bag object n placed by the player at (x, y) during world step step:
    // its home is (x, y).
    void Placed(int n, int x, int y, int step) const;

private:
    CStage_One* game_ = nullptr;
};

}  // namespace world_test
