/*
 * Holds the shared expected outcomes, the scene-building calls, the reset to a quiet scene and the
 * snapshot comparison that the rule tables run on. Outcomes are plain key and value lists, so rows
 * join them with operator+ and ExpectChanges lays them over the snapshot taken before the rules
 * ran. SetUp starts the game before it builds Scene, which holds references to the stage, the bag
 * and the gates. A scene is built on top of Quiet, and the snapshot has to follow the last scene
 * call, or the building itself would count as a change.
 */
#include "rules_fixture.h"

#include <cctype>
#include <stdexcept>

namespace rules_test {

// Changes is an alias of std types, so argument-dependent lookup does not find this operator;
// callers have to stand inside rules_test. If both lists name a key, the value from b wins, as
// ExpectChanges assigns in order.
Changes operator+(Changes a, const Changes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string StampKey(int index) { return "stage.eventStamp[" + std::to_string(index) + "]"; }

Changes AllGatesOff() {
    return {{"ui.placedMoveGate", 0}, {"ui.backScrollGate", 0}, {"ui.bagScrollGate", 0}, {"ui.collScrollGate", 0}};
}

// Leaves out ui.placedMoveGate, so a row built on this list also demands that this gate stays at
// 1.
Changes GatesOff() { return {{"ui.backScrollGate", 0}, {"ui.bagScrollGate", 0}, {"ui.collScrollGate", 0}}; }

// The walker moves from (75, 450) by 2 right and 56 up: 75 + 2 = 77 and 450 - 56 = 394.
Changes HitFromWalk() { return {{"char[1].x", 77}, {"char[1].y", 394}, {"stage.mode", MODE_HIT}}; }

// Copy 1 lands 14 right of and 50 below the target's own position: (600, 200) gives (614, 250).
Changes Coll21Crushed() {
    return {{"coll[21].state", COLL_GONE},
            {"stage.back11CopyStates[1]", COPY_ONSCREEN},
            {"stage.back11CopyX[1]", 614},
            {"stage.back11CopyY[1]", 250},
            {"coll[21].stamp", kStep}};
}

Changes Coll22Crushed() {
    return {{"coll[22].state", COLL_GONE},
            {"stage.back11CopyStates[2]", COPY_ONSCREEN},
            {"stage.back11CopyX[2]", 600},
            {"stage.back11CopyY[2]", 226},
            {"coll[22].stamp", kStep}};
}

Changes Coll23Crushed() {
    return {{"coll[23].state", COLL_GONE},
            {"stage.back11CopyStates[3]", COPY_ONSCREEN},
            {"stage.back11CopyX[3]", 592},
            {"stage.back11CopyY[3]", 256},
            {"coll[23].stamp", kStep}};
}

// The step goes into an event stamp here, not into coll[5].stamp, which therefore has to stay at
// -1.
Changes Coll5Crushed() {
    return {{"coll[5].state", COLL_GONE},
            {"stage.back11CopyStates[0]", COPY_ONSCREEN},
            {"stage.back11CopyX[0]", 600},
            {"stage.back11CopyY[0]", 206},
            {StampKey(STAMP_COLL5_CRUSHED), kStep}};
}

Changes Coll14ToBack56() {
    return {{"coll[14].state", COLL_GONE}, {"back[56].state", BACK_ONSCREEN}, {"back[56].x", 609}, {"back[56].y", 204}};
}

Changes Coll15ToBack59() {
    return {{"coll[15].state", COLL_GONE}, {"back[59].state", BACK_ONSCREEN}, {"back[59].x", 478}, {"back[59].y", 204}};
}

// The limit equals the new y of object 29, 200 + 4 = 204, so the two values change together.
Changes Coll13ToBack29() {
    return {{"coll[13].state", COLL_GONE},
            {"back[29].state", BACK_ONSCREEN},
            {"back[29].x", 571},
            {"back[29].y", 204},
            {"stage.back29LimitY", 204}};
}

Changes Coll10ToBack31() {
    return {{"coll[10].state", COLL_GONE}, {"back[31].state", BACK_ONSCREEN}, {"back[31].x", 586}, {"back[31].y", 178}};
}

Changes Coll12ToBack26() {
    return {{"coll[12].state", COLL_GONE},
            {"coll[12].stamp", kStep},
            {"back[26].state", BACK_ONSCREEN},
            {"back[26].x", 600},
            {"back[26].y", 162}};
}

Changes Colls11And12ToBack26At(int x, int y) {
    return {{"coll[11].state", COLL_GONE},
            {"coll[11].stamp", kStep},
            {"coll[12].state", COLL_GONE},
            {"coll[12].stamp", kStep},
            {"back[26].state", BACK_ONSCREEN},
            {"back[26].x", x},
            {"back[26].y", y}};
}

void Scene::Coll(int n, int state, RECT box, int x, int y, int frame) {
    CollObj& c = stage_.collObj[n];
    c.state = state;
    c.hitBox = box;
    c.x = x;
    c.y = y;
    c.frame = frame;
}

void Scene::Back(int n, int state, int x, int y) {
    BackObj& b = stage_.backObj[n];
    b.state = state;
    b.x = x;
    b.y = y;
}

// The step is kept in anims, not in objects. A rule for placed objects compares it with the world
// step, so kEarlier makes the object active and kStep leaves it waiting.
void Scene::Placed(int obj, int step, RECT hit) {
    bag_.objects[obj].state = BAG_OBJ_PLACED;
    bag_.objects[obj].hitRect = hit;
    bag_.anims[obj].step = step;
}

void Scene::Lying(int obj, RECT hit) {
    bag_.objects[obj].state = BAG_OBJ_ONSCREEN;
    bag_.objects[obj].hitRect = hit;
}

void Scene::ObjAt(int obj, int x, int y) {
    bag_.objects[obj].x = x;
    bag_.objects[obj].y = y;
}

void Scene::AnimAt(int obj, int x, int y) {
    bag_.anims[obj].x = x;
    bag_.anims[obj].y = y;
}

// Maps an object number to its entry in hotSpots, where -1 means none; object 7 uses entry 6 and
// object 8 entry 5. The assertion returns before a -1 could index the array.
void Scene::Hot(int obj, RECT spot) {
    static const int kEntry[kBagObjects] = {0, 1, -1, 2, 3, -1, 4, 6, 5, -1, -1, -1, -1, -1, -1};
    ASSERT_GE(kEntry[obj], 0) << "object " << obj << " has no hot spot";
    bag_.hotSpots[kEntry[obj]] = spot;
}

void Scene::Slot(int slot, int item) {
    bag_.slots[slot].item = item;
    bag_.slots[slot].occupied = 1;
}

void Scene::CharAt(int n, int x, int y) {
    stage_.charObj[n].x = x;
    stage_.charObj[n].y = y;
}

void Scene::StonePlaced() {
    Placed(0, kEarlier, kStoneHit);
    Hot(0, kStoneHot);
}

void RulesTest::SetUp() {
    StageTest::SetUp();
    testing_support::LevelFiles files;
    // The leap and the dismount have five frames, as their rules count.
    files.SetValue(testing_support::LevelFiles::CharData(9), 5, 5);
    files.SetValue(testing_support::LevelFiles::CharData(10), 5, 5);
    UseLevelFiles(files);
    StartGame();
    // Made after StartGame because Scene binds to the objects these accessors return at this
    // moment.
    scene_ = std::make_unique<Scene>(*stage(), *bag(), *ui());
    Quiet();
}

// Runs again before each spoiler, so a field that a scene, a spoiler or a rule changes needs its
// reset here, or it leaks into the next round.
void RulesTest::Quiet() {
    CStage_One& st = *stage();
    CBag& b = *bag();
    CCommonUI& u = *ui();
    u.worldStep = kStep;
    // The gates start at 1 so that a rule turning them off shows up as a difference.
    u.placedMoveGate = u.backScrollGate = u.bagScrollGate = u.collScrollGate = 1;
    st.mode = MODE_WALK;
    for (CharObj& c : st.charObj) {
        c.x = 75;
        c.y = 450;
        c.frame = 0;
    }
    for (CollObj& c : st.collObj) {
        c.state = COLL_OFFSCREEN;
        c.frame = 0;
        // With -1 as the cleared stamp, writing world step 5 is visible in the snapshot.
        c.stamp = -1;
        c.hitBox = RECT{};
    }
    for (BackObj& back : st.backObj) {
        back.state = BACK_OFFSCREEN;
    }
    for (RECT& box : st.charHitBox) {
        box = RECT{};
    }
    for (RECT& box : st.extraHitBox) {
        box = RECT{};
    }
    for (int i = 0; i < kBagObjects; ++i) {
        b.objects[i].state = BAG_OBJ_OFFSCREEN;
        b.objects[i].hitRect = RECT{};
        b.anims[i].step = -1;
        b.slots[i].occupied = 0;
        b.slots[i].item = -1;
    }
    for (RECT& spot : b.hotSpots) {
        spot = RECT{};
    }
    for (int i = 0; i < 5; ++i) {
        b.pieceLodged[i] = b.pieceFixed[i] = 0;
    }
    b.obj2Frame = b.obj7Frame = b.obj13Frame = 0;
    b.itemCount = 0;
    for (std::int32_t& stamp : st.eventStamp) {
        stamp = -1;
    }
    for (int k = 0; k < 4; ++k) {
        st.back11CopyStates[k] = COPY_UNUSED;
        st.back11CopyX[k] = st.back11CopyY[k] = 0;
    }
    st.headVariant = st.stolenSlot = st.theftHead = 0;
    st.theftDone = st.tentBurning = st.obj11Set = st.coll19Landed = st.coll1Variant = 0;
    st.path9Pending = st.scene10Pending = st.obj13ChainPending = st.obj10ChainPending = 0;
    st.back29LimitY = st.back91Frame = st.back91Count = 0;
    for (std::uint8_t& armed : st.gameOverArmed) {
        armed = 0;
    }
}

Snapshot RulesTest::Snap() const { return testing_support::TakeSnapshot(*stage(), *bag()); }

// Checks both directions: a listed change that did not happen and an unlisted one that did both
// end up in the diff.
void RulesTest::ExpectChanges(const Snapshot& before, const Changes& changes) const {
    Snapshot expected = before;
    for (const auto& [key, value] : changes) {
        // A misspelt key would otherwise add a new entry to the map. The assertion leaves this
        // function only; the calling test goes on.
        ASSERT_TRUE(expected.count(key)) << "no field named " << key;
        expected[key] = static_cast<double>(value);
    }
    std::string diff;
    for (const std::string& line : testing_support::Differences(expected, Snap())) {
        diff += "  " + line + "\n";
    }
    EXPECT_TRUE(diff.empty()) << "expected -> got:\n" << diff;
}

Spoiler CollIn(int n, int state) {
    return {"Coll " + std::to_string(n) + " in state " + std::to_string(state),
            [n, state](Scene& s) { s.CollState(n, state); }};
}

Spoiler CollFrameIs(int n, int frame) {
    return {"Coll " + std::to_string(n) + " at frame " + std::to_string(frame),
            [n, frame](Scene& s) { s.CollFrame(n, frame); }};
}

Spoiler CollBoxAt(int n, RECT box, const std::string& what) {
    return {what, [n, box](Scene& s) { s.CollBox(n, box); }};
}

Spoiler PlacedThisStep(int obj) {
    return {"Obj " + std::to_string(obj) + " placed at this step", [obj](Scene& s) { s.AnimStep(obj, kStep); }};
}

void PrintTo(const RuleRow& row, std::ostream* out) { *out << row.rule << ' ' << row.variant; }

// gtest accepts only letters, digits and underscores here and needs unique names: rule 1.12 with
// variant Back22Shown becomes Rule1_12_Back22Shown.
std::string RowName(const testing::TestParamInfo<RuleRow>& info) {
    std::string name = "Rule" + info.param.rule + (info.param.variant.empty() ? "" : "_" + info.param.variant);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// The reference points into rows and dies when the vector reallocates, so copy the row before
// adding to the same vector.
const RuleRow& FindRow(const std::vector<RuleRow>& rows, const std::string& rule, const std::string& variant) {
    for (const RuleRow& row : rows) {
        if (row.rule == rule && row.variant == variant) {
            return row;
        }
    }
    throw std::out_of_range("no row " + rule + " " + variant);
}

}  // namespace rules_test
