// The effects of the rules, and the outcomes that several rules share (a row
// that reads "as" another row's effects calls the same outcome).
#include "stage_one/rule_scene.h"

#include "stage_one/walk_step.h"

// Carries out what the rules decide: an object goes and a background object, or one of the four
// copies of background 11, appears at an offset from it, or a character animation starts. The
// outcomes are built on a few shared helpers, and several also stamp the event.
RuleWatcher g_RuleWatcher = nullptr;

// IntersectRect needs a common area: boxes that only share an edge, such as 0 to 10 and 10 to 20,
// do not touch, nor does an empty one.
bool Touches(const RECT& a, const RECT& b) {
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

const RECT& RuleScene::Hot(int n) const {
    // Static because a reference to it is returned; being empty, it makes Touches false for an n
    // without a hot spot.
    static const RECT kNone = {0, 0, 0, 0};
    const int h = HotSpotOf(n);
    return h >= 0 ? bag_.hotSpots[h] : kNone;
}

bool RuleScene::CollIsAny(int n, std::initializer_list<int> states) const {
    for (int state : states) {
        if (CollIs(n, state)) {
            return true;
        }
    }
    return false;
}

bool RuleScene::BackShown(int n, int x, int y) { return walk_step::TurnAt(Back(n), BACK_ABSENT, BACK_ONSCREEN, x, y); }

void RuleScene::Copy(int k, int x, int y) {
    if (stage_.back11CopyStates[k] == COPY_UNUSED) {
        stage_.back11CopyStates[k] = COPY_ONSCREEN;
    }
    // The position is written whatever the state, so a repeated call moves the copy.
    stage_.back11CopyX[k] = x;
    stage_.back11CopyY[k] = y;
}

void RuleScene::OneShot(int n) {
    GatesOff();
    CollTo(n, COLL_PLAYING);
}

void RuleScene::Start(int mode, int x, int y) {
    // Each mode has its own record and position, so the new animation is placed before it becomes
    // current.
    walk_step::PutAt(Char(mode), x, y);
    stage_.mode = mode;
}

void RuleScene::Hit() { Start(MODE_HIT, Char(0).x + 2, Char(0).y - 56); }

void RuleScene::Coll21ToCopy1() {
    const CollObj& c = Coll(21);
    CollTo(21, COLL_GONE);
    Copy(1, c.x + 14, c.y + 50);
    CollStamp(21);
}

void RuleScene::Coll22ToCopy2() {
    const CollObj& c = Coll(22);
    CollTo(22, COLL_GONE);
    Copy(2, c.x, c.y + 26);
    CollStamp(22);
}

void RuleScene::Coll23ToCopy3() {
    const CollObj& c = Coll(23);
    CollTo(23, COLL_GONE);
    Copy(3, c.x - 8, c.y + 56);
    CollStamp(23);
}

void RuleScene::Coll14ToBack56() {
    const CollObj& c = Coll(14);
    CollTo(14, COLL_GONE);
    BackShown(56, c.x + 9, c.y + 4);
}

void RuleScene::Coll15ToBack59() {
    const CollObj& c = Coll(15);
    CollTo(15, COLL_GONE);
    BackShown(59, c.x - 122, c.y + 4);
}

void RuleScene::Coll13ToBack29() {
    const CollObj& c = Coll(13);
    CollTo(13, COLL_GONE);
    // The limit is the height passed for the placing, 304 for an object at y 300, and is stored
    // only when BackShown returns true.
    if (BackShown(29, c.x - 29, c.y + 4)) {
        stage_.back29LimitY = c.y + 4;
    }
}

void RuleScene::Coll10ToBack31() {
    const CollObj& c = Coll(10);
    CollTo(10, COLL_GONE);
    BackShown(31, c.x - 14, c.y - 22);
}

void RuleScene::Coll11ToBack26() {
    CollTo(11, COLL_GONE);
    CollStamp(11);
    // Placed by the corner of the hit box, where Coll12ToBack26 works from the object's own
    // position.
    BackShown(26, CollBox(11).left, CollBox(11).top);
}

void RuleScene::Coll12ToBack26() {
    const CollObj& c = Coll(12);
    CollTo(12, COLL_GONE);
    CollStamp(12);
    BackShown(26, c.x, c.y - 38);
}

void RuleScene::Coll5ToCopy0() {
    const CollObj& c = Coll(5);
    CollTo(5, COLL_GONE);
    Copy(0, c.x, c.y + 6);
    Stamp(STAMP_COLL5_CRUSHED);
}

void RuleScene::Obj13Hit() {
    bag_.obj13Frame = 1;
    Stamp(STAMP_OBJ13_HIT);
}

void RuleScene::Obj7Hit() {
    bag_.obj7Frame = 1;
    Stamp(STAMP_OBJ7_HIT);
}
