// Blocks 2 to 5 and 15: single objects against their targets. Object 11 on
// its target or used up (2), collision object 13 against collision objects
// 10 and 19 (3), the placed objects 5 (4) and 12 (5), and object 2 setting
// off collision object 1 (15).
#include "stage_one/rule_blocks.h"

namespace {

// Both rows look for the moving object 13 against a target that must still be on screen. The block
// runs after the stone's, so a target the stone has already taken off screen in this frame is
// skipped.
const Rule<> kColl13Rules[] = {
    {"3.1", [](const RuleScene& s) { return s.CollIs(10, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(13), s.CollBox(10)); },
     [](RuleScene& s) {
         s.Coll10ToBack31();
         s.Coll13ToBack29();
     }},
    // Collision object 13's state is not tested again: after 3.1 its last
    // box still lands collision object 19.
    {"3.2", [](const RuleScene& s) { return s.CollIs(19, COLL_ONSCREEN) && s.Coll(19).frame == 0; },
     [](const RuleScene& s) { return Touches(s.CollBox(19), s.CollBox(13)); },
     [](RuleScene& s) {
         // Neither this rule nor 4.2 tests the flag, so both may write it in one frame while
         // collision object 19 stands at frame 0; the value is 1 either way.
         s.stage().coll19Landed = 1;
         s.Coll13ToBack29();
     }},
};

const Rule<> kObj5Rules[] = {
    {"4.1", [](const RuleScene& s) { return s.CollIs(10, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(10), s.ObjRect(5)); },
     [](RuleScene& s) { s.Coll10ToBack31(); }},
    {"4.2", [](const RuleScene& s) { return s.CollIs(19, COLL_ONSCREEN) && s.Coll(19).frame == 0; },
     [](const RuleScene& s) { return Touches(s.CollBox(19), s.ObjRect(5)); },
     [](RuleScene& s) { s.stage().coll19Landed = 1; }},
};

// The guard tests object 12 once, so it can strike several targets in one frame. 5.4 reads the
// mode after the stone's block: if 1.23 has just moved it off MODE_WALK, 5.4 does not fire.
const Rule<> kObj12Rules[] = {
    {"5.1", [](const RuleScene& s) { return s.CollIs(21, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.ObjRect(12), s.CollBox(21)); },
     [](RuleScene& s) { s.Coll21ToCopy1(); }},
    {"5.2", [](const RuleScene& s) { return s.CollIs(22, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.ObjRect(12), s.CollBox(22)); },
     [](RuleScene& s) { s.Coll22ToCopy2(); }},
    {"5.3", [](const RuleScene& s) { return s.CollIs(23, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.ObjRect(12), s.CollBox(23)); },
     [](RuleScene& s) { s.Coll23ToCopy3(); }},
    {"5.4", [](const RuleScene& s) { return s.ModeIs(MODE_WALK); },
     [](const RuleScene& s) { return Touches(s.Box(0), s.ObjRect(12)) || Touches(s.Box(1), s.ObjRect(12)); },
     [](RuleScene& s) {
         s.AllGatesOff();
         s.Hit();
     }},
    {"5.5", [](const RuleScene& s) { return s.CollIs(13, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(13), s.ObjRect(12)); },
     [](RuleScene& s) { s.Coll13ToBack29(); }},
    {"5.6", [](const RuleScene& s) { return s.CollIs(14, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(14), s.ObjRect(12)); },
     [](RuleScene& s) { s.Coll14ToBack56(); }},
    {"5.7", [](const RuleScene& s) { return s.CollIs(15, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(15), s.ObjRect(12)); },
     [](RuleScene& s) { s.Coll15ToBack59(); }},
    {"5.8", [](const RuleScene& s) { return s.CollIsAny(5, {COLL_ONSCREEN, COLL_PLAYING, COLL_DONE}); },
     [](const RuleScene& s) { return Touches(s.CollBox(5), s.ObjRect(12)); },
     [](RuleScene& s) { s.Coll5ToCopy0(); }},
};

// RunRules calls each row's condition without a null test, so a row whose tests all sit in the
// block's guard still needs a function here.
const Rule<> kObj2Rules[] = {
    {"15.1", [](const RuleScene&) { return true; },
     [](const RuleScene& s) { return Touches(s.Extra(0), s.ObjRect(2)); },
     [](RuleScene& s) {
         s.GatesOff();
         // 6.14 reads this to take MODE_PATH3 instead of MODE_PATH4. It also wants collision
         // object 1 at COLL_ONSCREEN or COLL_DONE, so the character cannot start that path while
         // the state set below is COLL_PLAYING.
         s.stage().coll1Variant = 1;
         s.CollTo(1, COLL_PLAYING);
     }},
};

}  // namespace

// A table row acts only on a touch. This rule acts on a miss too, so it is a plain function that
// reports to RuleFired itself.
void Obj11Rule(RuleScene& s) {
    if (!s.PlacedAndReleased(11) || s.stage().obj11Set != 0) {
        return;
    }
    // 2.1: on its target it stays set; anywhere else it is used up in the
    // first frame after its placing step.
    if (Touches(s.ObjRect(11), s.Extra(5))) {
        // 6.10 tests the same Extra 5 and wants obj11Set at 0. Block 2 runs before block 6, so an
        // object set in this frame already protects the character.
        s.stage().obj11Set = 1;
        s.Stamp(STAMP_OBJ11_SET);
        RuleFired("2.1 on its target");
    } else {
        s.Obj(11).state = BAG_OBJ_USED;
        // Object 11 at (400, 300) puts background object 30 at (373, 292), but only if that one
        // was still absent.
        s.BackShown(30, s.Obj(11).x - 27, s.Obj(11).y - 8);
        RuleFired("2.1 used up");
    }
}

void Coll13Rules(RuleScene& s) { RunBlock(s, s.CollIs(13, COLL_ONSCREEN), kColl13Rules); }

void Obj5Rules(RuleScene& s) { RunBlock(s, s.PlacedAndReleased(5), kObj5Rules); }

void Obj12Rules(RuleScene& s) { RunBlock(s, s.PlacedAndReleased(12), kObj12Rules); }

void Obj2Rule(RuleScene& s) {
    // An object never placed has step -1 and counts as released.
    const bool guard = s.bag().obj2Frame == 0 &&
                       (s.ObjIs(2, BAG_OBJ_PLACED) || s.ObjIs(2, BAG_OBJ_ONSCREEN)) && s.Released(2) &&
                       s.CollIs(1, COLL_ONSCREEN);
    // This block runs last: if the stone crushed collision object 1 earlier in the frame (1.21),
    // the guard fails and the object is not set playing again.
    RunBlock(s, guard, kObj2Rules);
}
