#include "rules_fixture.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace rules_test {

Changes operator+(Changes a, const Changes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string StampKey(int index) { return "stamp[" + std::to_string(index) + "]"; }

Changes FourGatesOff() {
    return {{"placedMoveGate", 0}, {"backScrollGate", 0}, {"bagScrollGate", 0}, {"collScrollGate", 0}};
}

Changes ThreeGatesOff() { return {{"backScrollGate", 0}, {"bagScrollGate", 0}, {"collScrollGate", 0}}; }

Changes HitFromWalk() { return {{"Char1.x", 77}, {"Char1.y", 394}, {"mode", MODE_HIT}}; }

Changes Coll21Crushed() {
    return {{"Coll21.state", COLL_GONE},
            {"copy1.state", COPY_ONSCREEN},
            {"copy1.x", 614},
            {"copy1.y", 250},
            {"Coll21.stamp", kStep}};
}

Changes Coll22Crushed() {
    return {{"Coll22.state", COLL_GONE},
            {"copy2.state", COPY_ONSCREEN},
            {"copy2.x", 600},
            {"copy2.y", 226},
            {"Coll22.stamp", kStep}};
}

Changes Coll23Crushed() {
    return {{"Coll23.state", COLL_GONE},
            {"copy3.state", COPY_ONSCREEN},
            {"copy3.x", 592},
            {"copy3.y", 256},
            {"Coll23.stamp", kStep}};
}

Changes Coll5Crushed() {
    return {{"Coll5.state", COLL_GONE},
            {"copy0.state", COPY_ONSCREEN},
            {"copy0.x", 600},
            {"copy0.y", 206},
            {StampKey(STAMP_COLL5_CRUSHED), kStep}};
}

Changes Coll14ToBack56() {
    return {{"Coll14.state", COLL_GONE}, {"Back56.state", BACK_ONSCREEN}, {"Back56.x", 609}, {"Back56.y", 204}};
}

Changes Coll15ToBack59() {
    return {{"Coll15.state", COLL_GONE}, {"Back59.state", BACK_ONSCREEN}, {"Back59.x", 478}, {"Back59.y", 204}};
}

Changes Coll13ToBack29() {
    return {{"Coll13.state", COLL_GONE},
            {"Back29.state", BACK_ONSCREEN},
            {"Back29.x", 571},
            {"Back29.y", 204},
            {"back29LimitY", 204}};
}

Changes Coll10ToBack31() {
    return {{"Coll10.state", COLL_GONE}, {"Back31.state", BACK_ONSCREEN}, {"Back31.x", 586}, {"Back31.y", 178}};
}

Changes Coll12ToBack26() {
    return {{"Coll12.state", COLL_GONE},
            {"Coll12.stamp", kStep},
            {"Back26.state", BACK_ONSCREEN},
            {"Back26.x", 600},
            {"Back26.y", 162}};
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
    scene_ = std::make_unique<Scene>(*stage(), *bag(), *ui());
    Quiet();
}

void RulesTest::Quiet() {
    CStage_One& st = *stage();
    CBag& b = *bag();
    CCommonUI& u = *ui();
    u.worldStep = kStep;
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

Snapshot RulesTest::Snap() const {
    const CStage_One& st = *stage();
    const CBag& b = *bag();
    const CCommonUI& u = *ui();
    Snapshot s;
    const auto put = [&s](const std::string& key, long long value) { s[key] = value; };
    for (int n = 0; n < kCharCount; ++n) {
        const std::string c = "Char" + std::to_string(n);
        put(c + ".x", st.charObj[n].x);
        put(c + ".y", st.charObj[n].y);
        put(c + ".frame", st.charObj[n].frame);
    }
    for (int n = 0; n < kCollCount; ++n) {
        const std::string c = "Coll" + std::to_string(n);
        put(c + ".state", st.collObj[n].state);
        put(c + ".frame", st.collObj[n].frame);
        put(c + ".stamp", st.collObj[n].stamp);
        put(c + ".x", st.collObj[n].x);
        put(c + ".y", st.collObj[n].y);
    }
    for (int n = 0; n < kBackCount; ++n) {
        const std::string c = "Back" + std::to_string(n);
        put(c + ".state", st.backObj[n].state);
        put(c + ".x", st.backObj[n].x);
        put(c + ".y", st.backObj[n].y);
    }
    for (int i = 0; i < STAMP_COUNT; ++i) {
        put(StampKey(i), st.eventStamp[i]);
    }
    for (int k = 0; k < 4; ++k) {
        const std::string c = "copy" + std::to_string(k);
        put(c + ".state", st.back11CopyStates[k]);
        put(c + ".x", st.back11CopyX[k]);
        put(c + ".y", st.back11CopyY[k]);
    }
    for (int i = 0; i < 3; ++i) {
        put("armed" + std::to_string(i), st.gameOverArmed[i]);
    }
    put("mode", st.mode);
    put("headVariant", st.headVariant);
    put("stolenSlot", st.stolenSlot);
    put("theftHead", st.theftHead);
    put("theftDone", st.theftDone);
    put("tentBurning", st.tentBurning);
    put("obj11Set", st.obj11Set);
    put("coll19Landed", st.coll19Landed);
    put("coll1Variant", st.coll1Variant);
    put("path9Pending", st.path9Pending);
    put("scene10Pending", st.scene10Pending);
    put("obj13ChainPending", st.obj13ChainPending);
    put("obj10ChainPending", st.obj10ChainPending);
    put("back29LimitY", st.back29LimitY);
    put("back91Frame", st.back91Frame);
    put("back91Count", st.back91Count);
    for (int i = 0; i < kBagObjects; ++i) {
        const std::string c = "Obj" + std::to_string(i);
        put(c + ".state", b.objects[i].state);
        put(c + ".x", b.objects[i].x);
        put(c + ".y", b.objects[i].y);
        put("Anim" + std::to_string(i) + ".step", b.anims[i].step);
    }
    for (int i = 0; i < kBagSlots; ++i) {
        put("slot" + std::to_string(i) + ".occupied", b.slots[i].occupied);
        put("slot" + std::to_string(i) + ".item", b.slots[i].item);
    }
    for (int i = 0; i < 5; ++i) {
        put("lodged" + std::to_string(i), b.pieceLodged[i]);
        put("fixed" + std::to_string(i), b.pieceFixed[i]);
    }
    put("obj2Frame", b.obj2Frame);
    put("obj7Frame", b.obj7Frame);
    put("obj13Frame", b.obj13Frame);
    put("itemCount", b.itemCount);
    put("worldStep", u.worldStep);
    put("placedMoveGate", u.placedMoveGate);
    put("backScrollGate", u.backScrollGate);
    put("bagScrollGate", u.bagScrollGate);
    put("collScrollGate", u.collScrollGate);
    return s;
}

void RulesTest::ExpectChanges(const Snapshot& before, const Changes& changes) const {
    Snapshot expected = before;
    for (const auto& [key, value] : changes) {
        ASSERT_TRUE(expected.count(key)) << "no field named " << key;
        expected[key] = value;
    }
    const Snapshot after = Snap();
    std::ostringstream diff;
    for (const auto& [key, value] : expected) {
        const long long got = after.at(key);
        if (got != value) {
            diff << "  " << key << ": expected " << value << ", got " << got << " (was " << before.at(key) << ")\n";
        }
    }
    EXPECT_TRUE(diff.str().empty()) << diff.str();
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

std::string RowName(const testing::TestParamInfo<RuleRow>& info) {
    std::string name = "Rule" + info.param.rule + (info.param.variant.empty() ? "" : "_" + info.param.variant);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

const RuleRow& FindRow(const std::vector<RuleRow>& rows, const std::string& rule, const std::string& variant) {
    for (const RuleRow& row : rows) {
        if (row.rule == rule && row.variant == variant) {
            return row;
        }
    }
    throw std::out_of_range("no row " + rule + " " + variant);
}

}  // namespace rules_test
