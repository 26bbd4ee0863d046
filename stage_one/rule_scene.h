// The words the interaction rules are written in. A rule is a row of three
// columns: a condition on states, flags and the mode; a touch between two
// rectangles (alternatives joined by "or"); and the effects, applied in
// order, only when both hold. RuleScene gives each word of those columns one
// name, so that a rule of the code reads like its row:
//   Coll n, Back n, Obj n, Anim n, Char n   the records
//   CollBox n, ObjRect n, Hot n, Box n, Extra n   the rectangles
//   released, placed at this step            the placing step against the world step
//   GONE (CollTo), stamp, shown, placed, copy, gates off, one-shot, start, HIT, arm
#pragma once

#include <cstddef>
#include <initializer_list>

#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/scroll_gates.h"

// Two rectangles touch when their intersection is not empty; an empty
// rectangle touches nothing.
bool Touches(const RECT& a, const RECT& b);

class RuleScene {
public:
    RuleScene(CStage_One& stage, CBag& bag, CCommonUI& ui) : stage_(stage), bag_(bag), ui_(ui) {}

    CStage_One& stage() { return stage_; }
    const CStage_One& stage() const { return stage_; }
    CBag& bag() { return bag_; }
    const CBag& bag() const { return bag_; }
    int worldStep() const { return ui_.worldStep; }

    // ---- records ---------------------------------------------------------
    CollObj& Coll(int n) { return stage_.collObj[n]; }
    const CollObj& Coll(int n) const { return stage_.collObj[n]; }
    BackObj& Back(int n) { return stage_.backObj[n]; }
    const BackObj& Back(int n) const { return stage_.backObj[n]; }
    CharObj& Char(int n) { return stage_.charObj[n]; }
    const CharObj& Char(int n) const { return stage_.charObj[n]; }
    BagObject& Obj(int n) { return bag_.objects[n]; }
    const BagObject& Obj(int n) const { return bag_.objects[n]; }
    const TearAnim& Anim(int n) const { return bag_.anims[n]; }

    // ---- rectangles ------------------------------------------------------
    const RECT& CollBox(int n) const { return stage_.collObj[n].hitBox; }
    const RECT& ObjRect(int n) const { return bag_.objects[n].hitRect; }
    // Only the stone, the five pieces and object 7 have one.
    const RECT& Hot(int n) const;
    const RECT& Box(int i) const { return stage_.charHitBox[i]; }
    const RECT& Extra(int i) const { return stage_.extraHitBox[i]; }

    // ---- conditions ------------------------------------------------------
    bool CollIs(int n, int state) const { return Coll(n).state == state; }
    bool CollIsAny(int n, std::initializer_list<int> states) const;
    bool ObjIs(int n, int state) const { return Obj(n).state == state; }
    bool BackIs(int n, int state) const { return Back(n).state == state; }
    bool ModeIs(int mode) const { return stage_.mode == mode; }
    // A placed object acts from the step after the one it was placed at; one
    // never placed (step -1) counts as released.
    bool Released(int n) const { return Anim(n).step < ui_.worldStep; }
    bool PlacedThisStep(int n) const { return Anim(n).step == ui_.worldStep; }
    bool PlacedAndReleased(int n) const { return ObjIs(n, BAG_OBJ_PLACED) && Released(n); }

    // ---- effects ---------------------------------------------------------
    void CollTo(int n, int state) { Coll(n).state = state; }
    void CollStamp(int n) { Coll(n).stamp = ui_.worldStep; }
    void Stamp(int index) { stage_.eventStamp[index] = ui_.worldStep; }
    // Back n ABSENT -> ONSCREEN at (x, y); says whether it was shown.
    bool BackShown(int n, int x, int y);
    // Copy k of background object 11's picture: an unused copy comes on
    // screen, one already in use keeps its state; both take the position.
    void Copy(int k, int x, int y);
    // The rules only ever switch gates off.
    void AllGatesOff() { scroll_gates::AllGatesOff(ui_); }
    // The placed objects' gate keeps its value.
    void GatesOff() { scroll_gates::GatesOff(ui_); }
    void OneShot(int n);
    // The mode's own record stands at (x, y), then the mode changes.
    void Start(int mode, int x, int y);
    void Hit();
    void Arm(int n) { stage_.gameOverArmed[n] = 1; }

    // ---- outcomes several rules share -------------------------------------
    void Coll21ToCopy1();
    void Coll22ToCopy2();
    void Coll23ToCopy3();
    void Coll14ToBack56();
    void Coll15ToBack59();
    void Coll13ToBack29();
    void Coll10ToBack31();
    void Coll11ToBack26();
    void Coll12ToBack26();
    void Coll5ToCopy0();
    void Obj13Hit();
    void Obj7Hit();

private:
    CStage_One& stage_;
    CBag& bag_;
    CCommonUI& ui_;
};

// Who watches the rules at work: called with a rule's name each time its
// effects are applied, and with the bag object for the pieces' rules and
// the lodging (-1 otherwise). Null in the game, so that a rule costs one
// more test and no call; the tests that measure which rules a whole game
// fires set it.
using RuleWatcher = void (*)(const char* rule, int piece);
extern RuleWatcher g_RuleWatcher;

inline void RuleFired(const char* rule, int piece = -1) {
    if (g_RuleWatcher) {
        g_RuleWatcher(rule, piece);
    }
}

// The piece a family of blocks adds to its rows, if any.
inline int PieceOf() { return -1; }
template <typename Context>
int PieceOf(const Context& context) {
    return context.object;
}

// One rule of a table. Context is what a family of blocks adds to every rule
// of its rows (the piece, for the pieces' blocks).
template <typename... Context>
struct Rule {
    const char* name;
    bool (*condition)(const RuleScene&, const Context&...);
    bool (*touch)(const RuleScene&, const Context&...);
    void (*effects)(RuleScene&, const Context&...);
};

// The rules in the order of their table; each sees what the ones before it
// did.
template <typename... Context, std::size_t N>
void RunRules(RuleScene& s, const Rule<Context...> (&rules)[N], const Context&... context) {
    for (const Rule<Context...>& rule : rules) {
        if (rule.condition(s, context...) && rule.touch(s, context...)) {
            rule.effects(s, context...);
            RuleFired(rule.name, PieceOf(context...));
        }
    }
}

// A block: its guard is read once, on entry, so a rule inside it that
// changes what the guard tested does not stop the rules after it.
template <typename... Context, std::size_t N>
void RunBlock(RuleScene& s, bool guard, const Rule<Context...> (&rules)[N], const Context&... context) {
    if (guard) {
        RunRules(s, rules, context...);
    }
}
