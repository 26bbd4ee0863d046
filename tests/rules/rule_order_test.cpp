// Across the blocks: each rule sees what the rules before it did in the same
// frame, and the two ways of bringing a background object in (shown only
// from BACK_ABSENT, placed whatever its state).
#include "rules_fixture.h"

namespace rules_test {
namespace {

constexpr RECT kBox = {100, 100, 200, 200};
constexpr RECT kOnBox = {150, 150, 250, 250};

using RuleOrder = RulesTest;

// The stone's hit makes the walker MODE_HIT: block 6, whose guard is the
// walk, no longer runs, so the acorn touching its head arms nothing.
TEST_F(RuleOrder, StoneHitStopsTheWalkersBlock) {
    scene().StonePlaced();
    scene().Box(0, kOnHitOnly);
    scene().Coll(19, COLL_ONSCREEN, kOnBox);
    scene().Box(1, kBox);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, FourGatesOff() + HitFromWalk());
}

// 6.14 starts MODE_PATH4; the piece's own walker rule tests the mode again
// and leaves the climb alone.
TEST_F(RuleOrder, WalkersRuleStopsThePiecesHit) {
    scene().Coll(1, COLL_ONSCREEN, kOnBox);
    scene().Box(0, kBox);
    scene().Placed(1, kEarlier, kOnBox);
    scene().ObjAt(1, 300, 300);
    scene().AnimAt(1, 271, 0);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, FourGatesOff() + Changes{{"stage.mode", MODE_PATH4}});
}

// The stone throws the rider off (MODE_HIT_ALT): block 12 no longer runs and
// collision object 3 under the rider stays still.
TEST_F(RuleOrder, StoneHitStopsTheRidersBlock) {
    scene().StonePlaced();
    scene().Mode(MODE_WALK_ALT);
    scene().Box(2, kOnHitOnly);
    scene().Coll(3, COLL_ONSCREEN, kOnHitOnly);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, FourGatesOff() + Changes{{"char[8].x", 67}, {"char[8].y", 487}, {"stage.mode", MODE_HIT_ALT}});
}

// The stone removes collision object 13 before block 3 reads its guard:
// collision object 19 touching 13's last box does not land.
TEST_F(RuleOrder, Block3SeesTheStoneRemovedColl13) {
    scene().StonePlaced();
    scene().Coll(13, COLL_ONSCREEN, kOnHot, kTargetX, kTargetY);
    scene().Coll(19, COLL_ONSCREEN, kOnHot);
    scene().Back(29, BACK_ABSENT);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, Coll13ToBack29());
}

// Showing brings a background object in only from BACK_ABSENT; in any other
// state it stays where and as it is, while the rest of the rule happens.
struct ShowCase {
    std::vector<RuleRow> (*table)();
    const char* rule;
    const char* variant;
    int back;
};

class ShownOnlyFromAbsent : public RulesTest, public testing::WithParamInterface<ShowCase> {};

TEST_P(ShownOnlyFromAbsent, LeavesItAloneInAnyOtherState) {
    const ShowCase& c = GetParam();
    const std::vector<RuleRow> rows = c.table();
    const RuleRow& row = FindRow(rows, c.rule, c.variant);
    const std::string back = "back[" + std::to_string(c.back) + "].";
    Changes rest;
    for (const auto& change : row.fired) {
        if (change.first.rfind(back, 0) != 0 && change.first != "stage.back29LimitY") {
            rest.push_back(change);
        }
    }
    for (int state : {BACK_OFFSCREEN, BACK_ONSCREEN, BACK_ANIMATING, BACK_ARMED, BACK_DONE}) {
        SCOPED_TRACE(state);
        Quiet();
        row.arrange(scene());
        scene().Back(c.back, state, 11, 22);
        const Snapshot before = Snap();
        Resolve();
        ExpectChanges(before, rest);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, ShownOnlyFromAbsent,
                         testing::Values(ShowCase{StoneRows, "1.4", "", 56}, ShowCase{StoneRows, "1.5", "", 59},
                                         ShowCase{StoneRows, "1.6", "", 29}, ShowCase{StoneRows, "1.7", "", 31},
                                         ShowCase{StoneRows, "1.10", "", 26}, ShowCase{StoneRows, "1.12", "", 22},
                                         ShowCase{StoneRows, "1.27", "", 3}, ShowCase{Obj11Rows, "2.1", "offTarget", 30},
                                         ShowCase{WalkRows, "6.8", "", 25}));

// Placing puts background objects 11 and 2 on screen whatever their state.
class PlacedWhateverItsState : public RulesTest, public testing::WithParamInterface<const char*> {};

TEST_P(PlacedWhateverItsState, MovesItOnScreen) {
    const std::vector<RuleRow> rows = StoneRows();
    const RuleRow& row = FindRow(rows, GetParam(), GetParam() == std::string("1.21") ? "ONSCREEN" : "");
    const int back = GetParam() == std::string("1.21") ? 2 : 11;
    for (int state : {BACK_ABSENT, BACK_ANIMATING, BACK_DONE, BACK_ALT_ONSCREEN}) {
        SCOPED_TRACE(state);
        Quiet();
        row.arrange(scene());
        scene().Back(back, state, 11, 22);
        const Snapshot before = Snap();
        Resolve();
        ExpectChanges(before, row.fired);
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, PlacedWhateverItsState, testing::Values("1.13", "1.14", "1.21"));

}  // namespace
}  // namespace rules_test
