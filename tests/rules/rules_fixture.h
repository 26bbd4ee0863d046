// Hand-built scenes for the interaction rules. A test starts a new game on
// the small level files, quiets the scene (nothing on screen, every box
// empty, world step 5), builds just what its rule needs through Scene, runs
// the rules once and compares the snapshot of the whole stage and bag with
// the one before: the rule's row lists exactly what changes.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/stage_fixture.h"
#include "support/stage_snapshot.h"

namespace rules_test {

// The world step of every hand-built scene, and the step before it.
constexpr int kStep = 5;
constexpr int kEarlier = kStep - 1;

inline RECT R(int left, int top, int right, int bottom) { return RECT{left, top, right, bottom}; }

// Every value of the stage, the bag and the gates by name ("coll[21].state",
// "back[26].x", "char[1].y", "obj[12].state", "stage.back11CopyX[1]",
// "stage.eventStamp[28]", "slot[7].occupied", "bag.pieceLodged[0]",
// "stage.mode", "ui.bagScrollGate" ...), and what a rule changes of them.
using testing_support::Snapshot;
using Changes = std::vector<std::pair<std::string, long long>>;

Changes operator+(Changes a, const Changes& b);
std::string StampKey(int index);
Changes AllGatesOff();
Changes GatesOff();
// MODE_HIT started from the walker standing at its data position (75, 450).
Changes HitFromWalk();

// The outcomes several rules share, for the target standing at (600, 200).
constexpr int kTargetX = 600;
constexpr int kTargetY = 200;
Changes Coll21Crushed();
Changes Coll22Crushed();
Changes Coll23Crushed();
Changes Coll5Crushed();
Changes Coll14ToBack56();
Changes Coll15ToBack59();
Changes Coll13ToBack29();
Changes Coll10ToBack31();
Changes Coll12ToBack26();
// Collision objects 11 and 12 both taken in one frame: background object 26
// shown once, at (x, y), where the first of the two rules put it.
Changes Colls11And12ToBack26At(int x, int y);

// The vocabulary a test builds its scene with.
class Scene {
public:
    Scene(CStage_One& stage, CBag& bag, CCommonUI& ui) : stage_(stage), bag_(bag), ui_(ui) {}

    CStage_One& stage() { return stage_; }
    CBag& bag() { return bag_; }
    CCommonUI& ui() { return ui_; }

    void Coll(int n, int state, RECT box, int x = 0, int y = 0, int frame = 0);
    void CollState(int n, int state) { stage_.collObj[n].state = state; }
    void CollFrame(int n, int frame) { stage_.collObj[n].frame = frame; }
    void CollBox(int n, RECT box) { stage_.collObj[n].hitBox = box; }
    void Back(int n, int state, int x = 0, int y = 0);
    void BackState(int n, int state) { stage_.backObj[n].state = state; }

    // A bag object the player placed at step, with its hit rectangle.
    void Placed(int obj, int step, RECT hit);
    // A bag object lying in the scene, on screen.
    void Lying(int obj, RECT hit);
    void ObjState(int obj, int state) { bag_.objects[obj].state = state; }
    void ObjHit(int obj, RECT hit) { bag_.objects[obj].hitRect = hit; }
    void ObjAt(int obj, int x, int y);
    void AnimAt(int obj, int x, int y);
    void AnimStep(int obj, int step) { bag_.anims[obj].step = step; }
    void Hot(int obj, RECT spot);
    void Slot(int slot, int item);

    void Box(int i, RECT box) { stage_.charHitBox[i] = box; }
    void Extra(int i, RECT box) { stage_.extraHitBox[i] = box; }
    void Mode(int mode) { stage_.mode = mode; }
    void CharAt(int n, int x, int y);
    void CharFrame(int n, int frame) { stage_.charObj[n].frame = frame; }

    // The stone placed at the step before, its hot spot inside its hit
    // rectangle (kStoneHot inside kStoneHit).
    void StonePlaced();

private:
    CStage_One& stage_;
    CBag& bag_;
    CCommonUI& ui_;
};

// The stone's two rectangles, and boxes placed against them.
constexpr RECT kStoneHit = {280, 280, 360, 360};
constexpr RECT kStoneHot = {300, 300, 340, 340};
constexpr RECT kOnHot = {330, 330, 400, 400};      // touches both
constexpr RECT kOnHitOnly = {345, 345, 400, 400};  // touches the hit rectangle, not the hot spot
constexpr RECT kBeside = {360, 280, 420, 360};     // shares the hit rectangle's right edge: no touch

class RulesTest : public testing_support::StageTest {
protected:
    void SetUp() override;

    Scene& scene() { return *scene_; }
    Snapshot Snap() const;
    void Resolve() { stage()->ResolveInteractions(); }
    // The snapshot now is before with exactly these changes.
    void ExpectChanges(const Snapshot& before, const Changes& changes) const;
    // Nothing on screen, every box empty, the walker at its data position in
    // MODE_WALK, every flag and stamp clear, all gates on, world step kStep.
    void Quiet();

private:
    std::unique_ptr<Scene> scene_;
};

// One rule of a block's table: a scene in which its condition and its touch
// hold, what it changes there, and changes to that scene that each break the
// condition or the touch, after which nothing changes at all.
struct Spoiler {
    std::string what;
    std::function<void(Scene&)> apply;
};

struct RuleRow {
    std::string rule;     // its number in the block, "1.19"
    std::string variant;  // which of its alternatives the scene takes, or ""
    std::function<void(Scene&)> arrange;
    Changes fired;
    std::vector<Spoiler> spoilers;
};

// Spoilers most tables use.
Spoiler CollIn(int n, int state);
Spoiler CollFrameIs(int n, int frame);
Spoiler CollBoxAt(int n, RECT box, const std::string& what);
Spoiler PlacedThisStep(int obj);

// gtest prints a row by its rule.
void PrintTo(const RuleRow& row, std::ostream* out);
std::string RowName(const testing::TestParamInfo<RuleRow>& info);
const RuleRow& FindRow(const std::vector<RuleRow>& rows, const std::string& rule, const std::string& variant = "");

// Runs a block's table: each row fires in its scene and changes nothing in
// each spoiled one.
class RuleTable : public RulesTest, public testing::WithParamInterface<RuleRow> {};

// The tables, one per block.
std::vector<RuleRow> StoneRows();    // 1
std::vector<RuleRow> Obj11Rows();    // 2
std::vector<RuleRow> Coll13Rows();   // 3
std::vector<RuleRow> Obj5Rows();     // 4
std::vector<RuleRow> Obj12Rows();    // 5
std::vector<RuleRow> WalkRows();     // 6
std::vector<RuleRow> PieceRows();    // 7 to 11
std::vector<RuleRow> WalkAltRows();  // 12
std::vector<RuleRow> Coll20Rows();   // 13
std::vector<RuleRow> LodgingRows();  // 14
std::vector<RuleRow> Obj2Rows();     // 15

}  // namespace rules_test
