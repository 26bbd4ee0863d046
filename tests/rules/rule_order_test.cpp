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
    ExpectChanges(before, AllGatesOff() + HitFromWalk());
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
    ExpectChanges(before, AllGatesOff() + Changes{{"stage.mode", MODE_PATH4}});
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
    ExpectChanges(before, AllGatesOff() + Changes{{"char[8].x", 67}, {"char[8].y", 487}, {"stage.mode", MODE_HIT_ALT}});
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

// Block 2 runs before block 6: object 11 set on its target in the frame the
// walker reaches the gap saves the walker from rule 6.10.
TEST_F(RuleOrder, TheBoardSetBeforeTheWalkerReachesTheGap) {
    scene().Placed(11, kEarlier, kBox);
    scene().Extra(5, kOnBox);
    scene().Back(20, BACK_ONSCREEN);
    scene().Box(0, kOnBox);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, {{"stage.obj11Set", 1}, {StampKey(STAMP_OBJ11_SET), kStep}});
}

// Block 3 runs before block 4: collision object 13 takes collision object 10
// with it before object 5 could.
TEST_F(RuleOrder, Block3TakesCollision10BeforeObject5) {
    scene().Coll(13, COLL_ONSCREEN, kBox, kTargetX, kTargetY);
    scene().Coll(10, COLL_ONSCREEN, kOnBox, kTargetX, kTargetY);
    scene().Placed(5, kEarlier, kOnBox);
    scene().Back(31, BACK_ABSENT);
    scene().Back(29, BACK_ABSENT);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, Coll10ToBack31() + Coll13ToBack29());
}

// Block 5 runs before block 6: object 12 hitting the walker ends the walk,
// and the walker's own rules no longer run.
TEST_F(RuleOrder, Object12sHitStopsTheWalkersBlock) {
    scene().Placed(12, kEarlier, kOnBox);
    scene().Box(1, kBox);
    scene().Back(20, BACK_ONSCREEN);
    scene().Extra(5, kOnBox);
    scene().Box(0, kBox);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, AllGatesOff() + HitFromWalk());
}

// Block 6 runs before block 15: the walker climbs collision object 1 while it
// is still on screen, though object 2 wakes it in the same frame.
TEST_F(RuleOrder, TheWalkerClimbsTheSnailWokenInTheSameFrame) {
    scene().Coll(1, COLL_ONSCREEN, kOnBox);
    scene().Box(0, kBox);
    scene().Lying(2, R(600, 600, 650, 650));
    scene().Extra(0, R(620, 620, 700, 700));
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, AllGatesOff() + Changes{{"stage.mode", MODE_PATH4},
                                                   {"stage.coll1Variant", 1},
                                                   {"coll[1].state", COLL_PLAYING}});
}

// Within block 1: rule 1.10 shows background object 26 first, at collision
// object 11's box; 1.11 then finds it shown and leaves it there.
TEST_F(RuleOrder, Rule110ShowsBack26BeforeRule111) {
    scene().StonePlaced();
    scene().Coll(11, COLL_ONSCREEN, kOnHitOnly, kTargetX, kTargetY);
    scene().Coll(12, COLL_ONSCREEN, kOnHitOnly, 700, 100);
    scene().Back(26, BACK_ABSENT);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, Colls11And12ToBack26At(345, 345));
}

// Within block 12, the same for rules 12.3 and 12.4.
TEST_F(RuleOrder, Rule123ShowsBack26BeforeRule124) {
    scene().Mode(MODE_WALK_ALT);
    scene().Box(2, kBox);
    scene().Coll(11, COLL_ONSCREEN, kOnBox, kTargetX, kTargetY);
    scene().Coll(12, COLL_ONSCREEN, kOnBox, 700, 100);
    scene().Back(26, BACK_ABSENT);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, Colls11And12ToBack26At(150, 150));
}

// Within block 6, rule 6.1 comes before 6.3: the walker at the tent is
// burnt (MODE_FATAL16) before the sun sprite sets the tent alight.
TEST_F(RuleOrder, TheWalkerAtTheTentBeforeTheSunSetsItAlight) {
    scene().Coll(24, COLL_ONSCREEN, R(500, 500, 600, 600), 300, 200);
    scene().Placed(9, kEarlier, R(550, 550, 650, 650));
    scene().Box(0, kBox);
    scene().Extra(7, kOnBox);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, AllGatesOff() + Changes{{"char[16].x", 651},
                                                   {"char[16].y", 232},
                                                   {"stage.mode", MODE_FATAL16},
                                                   {"stage.gameOverArmed[0]", 1},
                                                   {"stage.tentBurning", 1},
                                                   {"coll[24].state", COLL_PLAYING}});
}

// Block 6 reads its mode once: of two neighbouring rules that both start a
// mode in one frame, the later one's stands (block 12's pair:
// LateBlocks.LeapAndDismountInOneFrameEndInScene10). Each pair is the two
// rows' scenes at once; both rows' changes happen, the later row's mode last.
// (Rules 6.4, 6.5, 6.7 and 6.9 all start MODE_HIT: their order shows in
// nothing.)
struct LaterRuleCase {
    const char* first;
    const char* firstVariant;
    const char* second;
    const char* secondVariant;
};

void PrintTo(const LaterRuleCase& c, std::ostream* out) { *out << c.first << " then " << c.second; }

class LaterRuleDecides : public RulesTest, public testing::WithParamInterface<LaterRuleCase> {};

TEST_P(LaterRuleDecides, BothFireAndTheLaterModeStands) {
    const LaterRuleCase& c = GetParam();
    const std::vector<RuleRow> rows = WalkRows();
    const RuleRow& first = FindRow(rows, c.first, c.firstVariant);
    const RuleRow& second = FindRow(rows, c.second, c.secondVariant);
    first.arrange(scene());
    second.arrange(scene());
    Changes both = first.fired;
    for (const auto& change : second.fired) {
        bool replaced = false;
        for (auto& earlier : both) {
            if (earlier.first == change.first) {
                earlier.second = change.second;
                replaced = true;
            }
        }
        if (!replaced) {
            both.push_back(change);
        }
    }
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, both);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LaterRuleDecides,
    testing::Values(LaterRuleCase{"6.1", "", "6.2", "box0"}, LaterRuleCase{"6.2", "box0", "6.4", ""},
                    LaterRuleCase{"6.9", "", "6.10", ""},
                    LaterRuleCase{"6.10", "", "6.11", ""}, LaterRuleCase{"6.11", "", "6.12", ""},
                    LaterRuleCase{"6.12", "", "6.13", ""}, LaterRuleCase{"6.13", "", "6.14", "PATH4"},
                    LaterRuleCase{"6.14", "PATH4", "6.15", ""}, LaterRuleCase{"6.15", "", "6.16", ""}),
    [](const testing::TestParamInfo<LaterRuleCase>& info) {
        std::string name = std::string("Rule") + info.param.first + "Then" + info.param.second;
        for (char& ch : name) {
            if (ch == '.') {
                ch = '_';
            }
        }
        return name;
    });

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
