// Block 12: the character in its second walk. Like the first walk's block it
// runs only in MODE_WALK_ALT, read once on entry, so 12.5 and 12.7 can both
// fire in one frame and the later one's mode stands.
#include "stage_one/rule_blocks.h"
#include "stage_one/walk_step.h"

namespace {

const Rule<> kWalkAltRules[] = {
    {"12.1", [](const RuleScene& s) { return s.ObjIs(13, BAG_OBJ_ONSCREEN) && s.bag().obj13Frame == 0; },
     [](const RuleScene& s) { return Touches(s.ObjRect(13), s.Box(2)); }, [](RuleScene& s) { s.Obj13Hit(); }},
    {"12.2", [](const RuleScene& s) { return s.PlacedAndReleased(13) && s.bag().obj13Frame == 0; },
     [](const RuleScene& s) { return Touches(s.ObjRect(13), s.Box(2)); }, [](RuleScene& s) { s.Obj13Hit(); }},
    {"12.3", [](const RuleScene& s) { return s.CollIs(11, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(11), s.Box(2)); },
     [](RuleScene& s) { s.Coll11ToBack26(); }},
    {"12.4", [](const RuleScene& s) { return s.CollIs(12, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(12), s.Box(2)); },
     [](RuleScene& s) { s.Coll12ToBack26(); }},
    // MODE_PATH9 takes the position its path gives it.
    {"12.5", [](const RuleScene& s) { return s.Coll(2).frame == 0 && s.CollIs(2, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(2), s.Box(2)); },
     [](RuleScene& s) {
         s.stage().mode = MODE_PATH9;
         s.stage().path9Pending = 1;
         s.GatesOff();
     }},
    // A one-shot that does not hold the world: the gates keep their values.
    {"12.6", [](const RuleScene& s) { return s.Coll(3).frame == 0 && s.CollIs(3, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(3), s.Box(2)); },
     [](RuleScene& s) { s.CollTo(3, COLL_PLAYING); }},
    {"12.7", [](const RuleScene& s) { return s.Coll(3).frame == 2 && s.CollIs(3, COLL_DONE); },
     [](const RuleScene& s) { return Touches(s.CollBox(3), s.Box(1)); },
     [](RuleScene& s) {
         s.stage().mode = MODE_SCENE10;
         s.stage().scene10Pending = 1;
         walk_step::PutAt(s.Char(10), s.Char(5).x, s.Char(5).y + 4);
         s.GatesOff();
     }},
};

}  // namespace

void WalkAltRules(RuleScene& s) { RunBlock(s, s.ModeIs(MODE_WALK_ALT), kWalkAltRules); }
