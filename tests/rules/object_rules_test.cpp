// Blocks 2 to 5: object 11 on its target or used up, collision object 13
// against collision objects 10 and 19, and the placed objects 5 and 12.
#include "rules_fixture.h"

namespace rules_test {

namespace {

constexpr RECT kObjHit = {280, 280, 360, 360};
constexpr RECT kOnObj = {330, 330, 400, 400};
// This box begins at x 360, where kObjHit ends, and so counts as a miss; kOnObj overlaps kObjHit
// by 30 pixels each way, from 330 to 360.
constexpr RECT kBesideObj = {360, 280, 420, 360};

}  // namespace

std::vector<RuleRow> Obj11Rows() {
    return {
        {"2.1", "onTarget",
         [](Scene& s) {
             // The object is placed at an earlier step because in its placing step it does not act
             // yet, as the PlacedThisStep alteration checks.
             s.Placed(11, kEarlier, kObjHit);
             s.Extra(5, kOnObj);
         },
         {{"stage.obj11Set", 1}, {StampKey(STAMP_OBJ11_SET), kStep}},
         {PlacedThisStep(11), {"already set", [](Scene& s) { s.stage().obj11Set = 1; }}}},
        {"2.1", "offTarget",
         [](Scene& s) {
             s.Placed(11, kEarlier, kObjHit);
             // Background object 30 is set relative to this position, 27 to the left and 8 up:
             // (400, 300) gives (373, 292).
             s.ObjAt(11, 400, 300);
             // Merely meeting the target's edge counts as off target, so the object is used up and
             // not set.
             s.Extra(5, kBesideObj);
             s.Back(30, BACK_ABSENT);
         },
         {{"obj[11].state", BAG_OBJ_USED}, {"back[30].state", BACK_ONSCREEN}, {"back[30].x", 373}, {"back[30].y", 292}},
         {PlacedThisStep(11),
          {"lying in the scene, not placed", [](Scene& s) { s.ObjState(11, BAG_OBJ_ONSCREEN); }}}},
    };
}

std::vector<RuleRow> Coll13Rows() {
    return {
        {"3.1", "",
         [](Scene& s) {
             s.Coll(13, COLL_ONSCREEN, kObjHit, kTargetX, kTargetY);
             s.Coll(10, COLL_ONSCREEN, kOnObj, kTargetX, kTargetY);
             // Both background objects start absent because they are shown from no other state;
             // otherwise the expected positions and states would not appear.
             s.Back(31, BACK_ABSENT);
             s.Back(29, BACK_ABSENT);
         },
         Coll10ToBack31() + Coll13ToBack29(),
         {CollIn(10, COLL_DONE), CollBoxAt(10, kBesideObj, "edge to edge"), CollIn(13, COLL_PLAYING)}},
        {"3.2", "",
         [](Scene& s) {
             // Here collision object 13 is replaced as in 3.1, but collision object 19 keeps its
             // state and only its landed flag is set.
             s.Coll(13, COLL_ONSCREEN, kObjHit, kTargetX, kTargetY);
             s.Coll(19, COLL_ONSCREEN, kOnObj, kTargetX, kTargetY);
             s.Back(29, BACK_ABSENT);
         },
         Changes{{"stage.coll19Landed", 1}} + Coll13ToBack29(),
         {CollFrameIs(19, 1), CollIn(19, COLL_WAITING), CollBoxAt(19, kBesideObj, "edge to edge")}},
    };
}

std::vector<RuleRow> Obj5Rows() {
    return {
        {"4.1", "",
         [](Scene& s) {
             // Unlike collision object 13 in 3.1, object 5 survives the contact: the expected
             // changes concern collision object 10 and background object 31 alone.
             s.Placed(5, kEarlier, kObjHit);
             s.Coll(10, COLL_ONSCREEN, kOnObj, kTargetX, kTargetY);
             s.Back(31, BACK_ABSENT);
         },
         Coll10ToBack31(),
         {PlacedThisStep(5), CollIn(10, COLL_ABSENT), CollBoxAt(10, kBesideObj, "edge to edge")}},
        {"4.2", "",
         [](Scene& s) {
             s.Placed(5, kEarlier, kObjHit);
             s.Coll(19, COLL_ONSCREEN, kOnObj, kTargetX, kTargetY);
         },
         {{"stage.coll19Landed", 1}},
         {CollFrameIs(19, 1), CollBoxAt(19, kBesideObj, "edge to edge"), CollIn(19, COLL_DONE)}},
    };
}

namespace {

// Object 12 placed at the step before, on a target standing at the target position.
std::function<void(Scene&)> Obj12On(int coll, int state = COLL_ONSCREEN) {
    return [=](Scene& s) {
        s.Placed(12, kEarlier, kObjHit);
        s.Coll(coll, state, kOnObj, kTargetX, kTargetY);
    };
}

std::function<void(Scene&)> Obj12OnWith(int coll, int back) {
    // Adds to Obj12On the absent background object that takes the target's place. The inner call
    // builds a function and runs it on the same scene at once.
    return [=](Scene& s) {
        Obj12On(coll)(s);
        s.Back(back, BACK_ABSENT);
    };
}

}  // namespace

// Rule 5.8 accepts collision object 5 on screen, playing or done, with the same result, so each
// state has its own row. The states that must not fire are spread over those three rows, so
// dropping one row also loses its negative check.
std::vector<RuleRow> Obj12Rows() {
    return {
        {"5.1", "", Obj12On(21), Coll21Crushed(),
         {PlacedThisStep(12), CollIn(21, COLL_DONE), CollBoxAt(21, kBesideObj, "edge to edge")}},
        {"5.2", "", Obj12On(22), Coll22Crushed(),
         {CollBoxAt(22, kBesideObj, "edge to edge"), CollIn(22, COLL_PLAYING)}},
        {"5.3", "", Obj12On(23), Coll23Crushed(),
         {CollIn(23, COLL_GONE), CollBoxAt(23, kBesideObj, "edge to edge")}},
        {"5.4", "box1",
         [](Scene& s) {
             // No mode is set here, so the row relies on the walking mode the fixture starts with;
             // the MODE_FALL alteration shows that the rule depends on it.
             s.Placed(12, kEarlier, kObjHit);
             s.Box(1, kOnObj);
         },
         AllGatesOff() + HitFromWalk(),
         {{"only box 2 touching", [](Scene& s) {
              // Box 1 is emptied first, or it would go on touching. Boxes 0 and 1 can each be hit,
              // box 2 cannot.
              s.Box(1, RECT{});
              s.Box(2, kOnObj);
          }},
          {"mode MODE_FALL", [](Scene& s) { s.Mode(MODE_FALL); }}}},
        {"5.4", "box0",
         [](Scene& s) {
             s.Placed(12, kEarlier, kObjHit);
             s.Box(0, kOnObj);
         },
         AllGatesOff() + HitFromWalk(), {PlacedThisStep(12)}},
        {"5.5", "", Obj12OnWith(13, 29), Coll13ToBack29(),
         {CollIn(13, COLL_DONE), CollBoxAt(13, kBesideObj, "edge to edge")}},
        {"5.6", "", Obj12OnWith(14, 56), Coll14ToBack56(),
         {CollBoxAt(14, kBesideObj, "edge to edge"), CollIn(14, COLL_DONE)}},
        {"5.7", "", Obj12OnWith(15, 59), Coll15ToBack59(),
         {CollIn(15, COLL_OFFSCREEN), CollBoxAt(15, kBesideObj, "edge to edge")}},
        {"5.8", "ONSCREEN", Obj12On(5, COLL_ONSCREEN), Coll5Crushed(),
         {CollBoxAt(5, kBesideObj, "edge to edge"), CollIn(5, COLL_OFFSCREEN)}},
        {"5.8", "PLAYING", Obj12On(5, COLL_PLAYING), Coll5Crushed(),
         {CollIn(5, COLL_ABSENT), PlacedThisStep(12)}},
        {"5.8", "DONE", Obj12On(5, COLL_DONE), Coll5Crushed(), {CollIn(5, COLL_DONE_OFFSCREEN)}},
    };
}

INSTANTIATE_TEST_SUITE_P(Block2, RuleTable, testing::ValuesIn(Obj11Rows()), RowName);
INSTANTIATE_TEST_SUITE_P(Block3, RuleTable, testing::ValuesIn(Coll13Rows()), RowName);
INSTANTIATE_TEST_SUITE_P(Block4, RuleTable, testing::ValuesIn(Obj5Rows()), RowName);
INSTANTIATE_TEST_SUITE_P(Block5, RuleTable, testing::ValuesIn(Obj12Rows()), RowName);

namespace {

using ObjectBlocks = RulesTest;

// 3.2 does not test collision object 13 again: after 3.1 has removed it, its
// last box still lands collision object 19.
TEST_F(ObjectBlocks, Coll13RemovedBy31StillLands19) {
    // The block reads its guard before 3.1 runs, which is why the removal does not stop 3.2. Had
    // collision object 13 been gone before the block began, neither rule would run.
    scene().Coll(13, COLL_ONSCREEN, kObjHit, kTargetX, kTargetY);
    scene().Coll(10, COLL_ONSCREEN, kOnObj, kTargetX, kTargetY);
    // Its position differs from that of the other two, yet it still lands: the touch is decided by
    // the boxes, and kOnObj overlaps kObjHit.
    scene().Coll(19, COLL_ONSCREEN, kOnObj, 700, 100);
    scene().Back(31, BACK_ABSENT);
    scene().Back(29, BACK_ABSENT);
    const Snapshot before = Snap();
    Resolve();
    // Both rules turn collision object 13 into background object 29, but the changes are listed
    // once, since the second rule finds them already made.
    ExpectChanges(before, Coll10ToBack31() + Coll13ToBack29() + Changes{{"stage.coll19Landed", 1}});
}

}  // namespace
}  // namespace rules_test
