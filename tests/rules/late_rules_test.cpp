// Blocks 12, 13 and 15: the character's second walk, objects 13 and 10 set
// onto collision object 20, and object 2 setting off collision object 1.
#include "rules_fixture.h"

namespace rules_test {

namespace {

constexpr RECT kBox = {100, 100, 200, 200};
constexpr RECT kOnBox = {150, 150, 250, 250};
// The left edge at 200 is the right edge of kBox, so the two rectangles meet without sharing any
// area, while kOnBox overlaps kBox from 150 to 200 both ways. The rows use this box as a miss,
// which pins the touch test to a real overlap; starting it at 199 would turn the miss into a hit.
constexpr RECT kBesideBox = {200, 100, 260, 200};

Spoiler Mode(int mode, const std::string& name) {
    return {"mode " + name, [=](Scene& s) { s.Mode(mode); }};
}

// The rider's box i touching collision object n, standing at the target.
std::function<void(Scene&)> RiderTouches(int box, int coll, int state = COLL_ONSCREEN, int frame = 0) {
    // The parameters are captured by value because the scene is arranged long after this call has
    // returned.
    return [=](Scene& s) {
        s.Mode(MODE_WALK_ALT);
        s.Box(box, kBox);
        s.Coll(coll, state, kOnBox, kTargetX, kTargetY, frame);
    };
}

}  // namespace

// A row holds the rule, a variant, the scene that makes it fire, the changes then expected, and
// the alterations that must each stop it. An alteration should break one condition only, or it no
// longer shows which condition mattered.
std::vector<RuleRow> WalkAltRows() {
    return {
        {"12.1", "",
         [](Scene& s) {
             s.Mode(MODE_WALK_ALT);
             s.Box(2, kBox);
             s.Lying(13, kOnBox);
         },
         {{"bag.obj13Frame", 1}, {StampKey(STAMP_OBJ13_HIT), kStep}},
         {{"only box 0 touching", [](Scene& s) {
              // Box 2 has to be emptied as well; left on kBox it would still touch object 13 and
              // the rule would fire.
              s.Box(2, RECT{});
              s.Box(0, kBox);
          }},
          Mode(MODE_WALK, "MODE_WALK"),
          {"object 13 off screen", [](Scene& s) { s.ObjState(13, BAG_OBJ_OFFSCREEN); }},
          {"object 13 hit", [](Scene& s) { s.bag().obj13Frame = 1; }}}},
        {"12.2", "",
         [](Scene& s) {
             s.Mode(MODE_WALK_ALT);
             s.Box(2, kBox);
             s.Placed(13, kEarlier, kOnBox);
         },
         {{"bag.obj13Frame", 1}, {StampKey(STAMP_OBJ13_HIT), kStep}},
         {PlacedThisStep(13), {"object 13 hit", [](Scene& s) { s.bag().obj13Frame = 1; }},
          {"object 13 edge to edge", [](Scene& s) { s.ObjHit(13, kBesideBox); }}}},
        {"12.3", "",
         [](Scene& s) {
             RiderTouches(2, 11)(s);
             // Background object 26 must start absent, since showing takes effect from that state
             // alone. It appears at (150, 150), the top left corner of the box of collision object
             // 11, and not at kTargetX, kTargetY.
             s.Back(26, BACK_ABSENT);
         },
         {{"coll[11].state", COLL_GONE},
          {"coll[11].stamp", kStep},
          {"back[26].state", BACK_ONSCREEN},
          {"back[26].x", 150},
          {"back[26].y", 150}},
         {CollIn(11, COLL_DONE), CollBoxAt(11, kBesideBox, "edge to edge")}},
        {"12.4", "",
         [](Scene& s) {
             RiderTouches(2, 12)(s);
             s.Back(26, BACK_ABSENT);
         },
         Coll12ToBack26(),
         {CollIn(12, COLL_OFFSCREEN), CollBoxAt(12, kBesideBox, "edge to edge")}},
        {"12.5", "", RiderTouches(2, 2), GatesOff() + Changes{{"stage.mode", MODE_PATH9}, {"stage.path9Pending", 1}},
         {CollFrameIs(2, 1), CollIn(2, COLL_DONE), Mode(MODE_PATH9, "MODE_PATH9"),
          CollBoxAt(2, kBesideBox, "edge to edge")}},
        // A one-shot that does not hold the world: the gates keep their values.
        {"12.6", "", RiderTouches(2, 3), {{"coll[3].state", COLL_PLAYING}},
         {CollFrameIs(3, 2), CollBoxAt(3, kBesideBox, "edge to edge"), CollIn(3, COLL_DONE)}},
        {"12.7", "",
         [](Scene& s) {
             // Collision object 3 serves two rules. 12.6 takes it on screen at frame 0 under box
             // 2, 12.7 takes it done at frame 2 under box 1.
             RiderTouches(1, 3, COLL_DONE, 2)(s);
             // Character 10 takes over from this position with x kept and y four lower: (200, 300)
             // gives (200, 304).
             s.CharAt(5, 200, 300);
         },
         GatesOff() + Changes{{"stage.mode", MODE_SCENE10}, {"stage.scene10Pending", 1}, {"char[10].x", 200}, {"char[10].y", 304}},
         {CollFrameIs(3, 1), CollIn(3, COLL_ONSCREEN), {"only box 2 touching", [](Scene& s) {
                                                            // Moving the touch from box 1 to box 2 must not wake
                                                            // 12.6 instead; it stays quiet because the object is
                                                            // done and at frame 2.
                                                            s.Box(1, RECT{});
                                                            s.Box(2, kBox);
                                                        }}}},
    };
}

namespace {

constexpr RECT kColl20 = {400, 100, 500, 200};
constexpr RECT kOnColl20 = {450, 150, 550, 250};

// Object obj placed onto collision object 20 at this step; background
// object 90 on screen at (400, 100), 91 not shown yet.
std::function<void(Scene&)> SetOnColl20(int obj) {
    return [=](Scene& s) {
        s.Coll(20, COLL_ONSCREEN, kColl20);
        s.Placed(obj, kStep, kOnColl20);
        s.Back(90, BACK_ONSCREEN, 400, 100);
        s.Back(91, BACK_ABSENT);
        // The frame and count start at values other than 0 so that their reset shows up as a
        // change.
        s.stage().back91Frame = 2;
        s.stage().back91Count = 7;
    };
}

// The chains started by objects 13 and 10 differ only in the pending flag, so its name is passed
// in. Background object 91 arrives 21 right of and 2 above (400, 100), hence (421, 98).
Changes Chain(const std::string& pending) {
    return {{"coll[20].stamp", kStep},
            {pending, 1},
            {"back[90].state", BACK_DONE},
            {"back[91].state", BACK_ANIMATING},
            {"stage.back91Frame", 0},
            {"stage.back91Count", 0},
            {"back[91].x", 421},
            {"back[91].y", 98},
            {"coll[20].state", COLL_PLAYING}};
}

}  // namespace

// The box called "beside it" starts at x 550, exactly where kOnColl20 ends, so it tests the shared
// edge and not a distant miss.
std::vector<RuleRow> Coll20Rows() {
    return {
        {"13.1", "", SetOnColl20(13), Chain("stage.obj13ChainPending"),
         {{"placed at an earlier step, still lying there", [](Scene& s) { s.AnimStep(13, kEarlier); }},
          CollBoxAt(20, R(550, 100, 600, 200), "beside it"),
          CollIn(20, COLL_PLAYING),
          {"back in the bag at its placing step", [](Scene& s) { s.ObjState(13, BAG_OBJ_IN_BAG); }}}},
        {"13.2", "", SetOnColl20(10), Chain("stage.obj10ChainPending"),
         {{"lying in the scene", [](Scene& s) { s.ObjState(10, BAG_OBJ_ONSCREEN); }},
          {"placed at an earlier step", [](Scene& s) { s.AnimStep(10, kEarlier); }},
          CollBoxAt(20, R(550, 100, 600, 200), "beside it"), CollIn(20, COLL_DONE)}},
        // Background object 90 not on screen: 91 is not brought in.
        {"13.2", "back90NotShown",
         [](Scene& s) {
             SetOnColl20(10)(s);
             // This must follow the helper, which itself puts object 90 on screen. With 90 off
             // screen, 91 stays absent and its frame 2 and count 7 are left alone, so none of them
             // is among the expected changes.
             s.Back(90, BACK_OFFSCREEN, 400, 100);
         },
         {{"coll[20].stamp", kStep}, {"stage.obj10ChainPending", 1}, {"coll[20].state", COLL_PLAYING}},
         {CollBoxAt(20, R(0, 0, 10, 10), "far from it")}},
        // Background object 91 already on screen starts again where it is.
        {"13.1", "back91Shown",
         [](Scene& s) {
             SetOnColl20(13)(s);
             // Object 90 is already done, so the restart of 91 does not depend on 90 being on
             // screen. No change of position is expected: 91 stays at (10, 20) while its frame and
             // count go back to 0.
             s.Back(90, BACK_DONE);
             s.Back(91, BACK_ONSCREEN, 10, 20);
         },
         {{"coll[20].stamp", kStep},
          {"stage.obj13ChainPending", 1},
          {"back[91].state", BACK_ANIMATING},
          {"stage.back91Frame", 0},
          {"stage.back91Count", 0},
          {"coll[20].state", COLL_PLAYING}},
         {{"placed at an earlier step", [](Scene& s) { s.AnimStep(13, kEarlier); }}}},
    };
}

namespace {

constexpr RECT kObj2 = {300, 300, 400, 400};
constexpr RECT kExtra0 = {350, 350, 450, 450};

}  // namespace

std::vector<RuleRow> Obj2Rows() {
    const Changes fired = GatesOff() + Changes{{"stage.coll1Variant", 1}, {"coll[1].state", COLL_PLAYING}};
    const Spoiler frame = {"object 2 on its floor frame 1", [](Scene& s) { s.bag().obj2Frame = 1; }};
    return {
        {"15.1", "placed",
         [](Scene& s) {
             s.Placed(2, kEarlier, kObj2);
             // Collision object 1 gets an empty box on purpose. The touch that counts is between
             // object 2 and extra box 0, which overlap from 350 to 400; collision object 1 only
             // has to be on screen.
             s.Coll(1, COLL_ONSCREEN, RECT{});
             s.Extra(0, kExtra0);
         },
         fired,
         {frame, PlacedThisStep(2), CollIn(1, COLL_DONE),
          {"extra box 0 never computed", [](Scene& s) { s.Extra(0, RECT{}); }},
          {"placed off screen", [](Scene& s) { s.ObjState(2, BAG_OBJ_PLACED_OFFSCREEN); }}}},
        // Never placed: step -1 counts as released.
        {"15.1", "lying",
         [](Scene& s) {
             s.Lying(2, kObj2);
             s.Coll(1, COLL_ONSCREEN, RECT{});
             s.Extra(0, kExtra0);
         },
         fired,
         {frame, {"extra box 0 beside it", [](Scene& s) { s.Extra(0, R(400, 300, 450, 400)); }},
          {"in the bag", [](Scene& s) { s.ObjState(2, BAG_OBJ_IN_BAG); }}, CollIn(1, COLL_PLAYING)}},
    };
}

// GoogleTest needs the generated names to be unique within a suite, so rows that share a rule
// number must differ in their variant.
INSTANTIATE_TEST_SUITE_P(Block12, RuleTable, testing::ValuesIn(WalkAltRows()), RowName);
INSTANTIATE_TEST_SUITE_P(Block13, RuleTable, testing::ValuesIn(Coll20Rows()), RowName);
INSTANTIATE_TEST_SUITE_P(Block15, RuleTable, testing::ValuesIn(Obj2Rows()), RowName);

namespace {

using LateBlocks = RulesTest;

// The guard is read once: 12.5 starts MODE_PATH9, 12.7 still runs and its
// mode stands.
TEST_F(LateBlocks, LeapAndDismountInOneFrameEndInScene10) {
    RiderTouches(2, 2)(scene());
    scene().Coll(3, COLL_DONE, kOnBox, 700, 100, 2);
    scene().Box(1, kBox);
    scene().CharAt(5, 200, 300);
    // The snapshot is taken after the whole scene is set up, so that only what Resolve does counts
    // as a change.
    const Snapshot before = Snap();
    Resolve();
    // Both pending flags remain set, which proves that both rules ran; the mode alone would show
    // only the last one.
    ExpectChanges(before, GatesOff() + Changes{{"stage.mode", MODE_SCENE10},
                                                    {"stage.path9Pending", 1},
                                                    {"stage.scene10Pending", 1},
                                                    {"char[10].x", 200},
                                                    {"char[10].y", 304}});
}

// 13.2 is tested after 13.1 has started the chain (the guard was read
// before): both objects' flags are set, collision object 20 plays once.
TEST_F(LateBlocks, Objects13And10OnColl20InOneFrame) {
    SetOnColl20(13)(scene());
    scene().Placed(10, kStep, kOnColl20);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, Chain("stage.obj13ChainPending") + Changes{{"stage.obj10ChainPending", 1}});
}

// Once fired, block 15's guard fails while collision object 1 plays.
TEST_F(LateBlocks, Obj2FiresOnceWhileColl1Plays) {
    scene().Placed(2, kEarlier, kObj2);
    scene().Coll(1, COLL_ONSCREEN, RECT{});
    scene().Extra(0, kExtra0);
    Resolve();
    // If the first pass had not fired, a quiet second pass would prove nothing, so the test stops
    // here.
    ASSERT_EQ(stage()->collObj[1].state, COLL_PLAYING);
    // The first firing turned the gates off and left the variant and state at the values a second
    // firing would write again. Setting the gates back to 1 is what makes a repeat visible: it
    // would turn them off once more.
    ui()->backScrollGate = ui()->bagScrollGate = ui()->collScrollGate = 1;
    ui()->worldStep = kStep + 1;
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, {});
}

}  // namespace
}  // namespace rules_test
