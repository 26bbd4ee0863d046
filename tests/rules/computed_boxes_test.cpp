// The rules on boxes computed as a frame computes them (the bag's rectangles,
// then the stage's hit boxes) from where the objects stand, so that the
// rules and the box tables agree on what touches what. The walker stands at
// (75, 450), drawn 128 by 120.
#include "rules_fixture.h"

namespace rules_test {
namespace {

class ComputedBoxes : public RulesTest {
protected:
    // The frame's order up to the rules; the snapshot is taken before them.
    void BoxesThenRules(const Changes& changes) {
        bag()->UpdateRects();
        stage()->UpdateHitBoxes();
        const Snapshot before = Snap();
        Resolve();
        ExpectChanges(before, changes);
    }
};

TEST_F(ComputedBoxes, SeedPodOnTheRoadHitsTheWalker) {
    scene().Coll(13, COLL_ONSCREEN, RECT{}, 100, 450);
    BoxesThenRules(AllGatesOff() + HitFromWalk());
}

TEST_F(ComputedBoxes, SeedPodAboveTheWalkersHeadMissesIt) {
    // Its box {x + 8, y + 14, x + 68, y + 74} ends on the head box's top
    // edge (y 405).
    scene().Coll(13, COLL_ONSCREEN, RECT{}, 100, 331);
    BoxesThenRules({});
}

TEST_F(ComputedBoxes, StoneCrushesCollision21WithItsHotSpot) {
    scene().ObjAt(0, 300, 100);
    scene().Placed(0, kEarlier, RECT{});
    scene().Coll(21, COLL_ONSCREEN, RECT{}, 400, 200);
    BoxesThenRules({{"coll[21].state", COLL_GONE},
                    {"stage.back11CopyStates[1]", COPY_ONSCREEN},
                    {"stage.back11CopyX[1]", 414},
                    {"stage.back11CopyY[1]", 250},
                    {"coll[21].stamp", kStep}});
}

TEST_F(ComputedBoxes, PieceLodgesOnCollision6AtItsPlacing) {
    scene().Coll(6, COLL_ONSCREEN, RECT{}, 400, 100);
    scene().ObjAt(1, 520, 100);
    scene().Placed(1, kStep, RECT{});
    BoxesThenRules({{"bag.pieceLodged[0]", 1}, {"bag.pieceFixed[0]", 1}});
}

TEST_F(ComputedBoxes, WalkerReachingTheTentsFireCatchesIt) {
    scene().Coll(24, COLL_ONSCREEN, RECT{}, -150, 300);
    BoxesThenRules(AllGatesOff() + Changes{{"char[16].x", 201},
                                            {"char[16].y", 332},
                                            {"stage.mode", MODE_FATAL16},
                                            {"stage.gameOverArmed[0]", 1}});
}

}  // namespace
}  // namespace rules_test
