// Block 6: the walking character against what lies on its road. The block
// runs only in MODE_WALK, read once on entry: its rules do not test the mode
// again, so several can fire in one frame and the last one that sets the
// mode decides it.
#include "stage_one/rule_blocks.h"
#include "stage_one/theft.h"
#include "stage_one/walk_step.h"

namespace {

// Shared by 6.1 and 6.3 and tested afresh for each. 1.16 and p.1 make the same test, so a change
// to what counts as unlit has to reach those rows too.
bool TentUnlit(const RuleScene& s) {
    return s.CollIs(24, COLL_ONSCREEN) && s.Coll(24).frame == 0 && s.stage().tentBurning == 0;
}

// Order decides when several rows fire: if 6.1 sets MODE_FATAL16 and 6.2 then MODE_FATAL15, the
// second mode stands, while the Arm(0) of 6.1 is not undone.
const Rule<> kWalkRules[] = {
    {"6.1", TentUnlit, [](const RuleScene& s) { return Touches(s.Box(0), s.Extra(7)); },
     [](RuleScene& s) {
         s.AllGatesOff();
         // The start point hangs on collision object 24, not on the character as in 6.2: with the
         // object at (100, 200) it is (451, 232).
         s.Start(MODE_FATAL16, s.Coll(24).x + 351, s.Coll(24).y + 32);
         s.Arm(0);
     }},
    {"6.2", [](const RuleScene& s) { return s.PlacedAndReleased(9); },
     [](const RuleScene& s) { return Touches(s.Box(1), s.ObjRect(9)) || Touches(s.Box(0), s.ObjRect(9)); },
     [](RuleScene& s) {
         s.AllGatesOff();
         s.Start(MODE_FATAL15, s.Char(0).x + 27, s.Char(0).y - 80);
     }},
    {"6.3", [](const RuleScene& s) { return TentUnlit(s) && s.PlacedAndReleased(9); },
     [](const RuleScene& s) { return Touches(s.CollBox(24), s.ObjRect(9)); },
     [](RuleScene& s) {
         s.GatesOff();
         // Ends TentUnlit for good measure along with the state below, so neither the character
         // (6.1) nor the stone or a piece (1.16, p.1) finds the tent unlit afterwards. In this
         // very frame 6.1 has already been tested.
         s.stage().tentBurning = 1;
         s.CollTo(24, COLL_PLAYING);
     }},
    {"6.4", [](const RuleScene& s) { return s.ObjIs(0, BAG_OBJ_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.Box(0), s.ObjRect(0)); },
     [](RuleScene& s) {
         s.AllGatesOff();
         s.Hit();
         // The number picks an entry of gameOverArmed: 0 here and in 6.1, 2 in 6.5 and 6.9, 1 in
         // 6.15. 6.7 and 6.11 hit without arming one.
         s.Arm(0);
     }},
    {"6.5", [](const RuleScene& s) { return s.CollIs(19, COLL_ONSCREEN) && s.Coll(19).frame == 0; },
     [](const RuleScene& s) { return Touches(s.CollBox(19), s.Box(1)); },
     [](RuleScene& s) {
         s.AllGatesOff();
         s.Hit();
         s.Arm(2);
     }},
    {"6.6", [](const RuleScene& s) { return s.CollIs(14, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(14), s.Box(0)); }, Theft},
    {"6.7", [](const RuleScene& s) { return s.CollIs(13, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.Box(1), s.CollBox(13)) || Touches(s.Box(0), s.CollBox(13)); },
     [](RuleScene& s) {
         s.AllGatesOff();
         s.Hit();
     }},
    {"6.8", [](const RuleScene& s) { return s.CollIs(12, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.Box(2), s.Extra(6)); },
     [](RuleScene& s) {
         s.Stamp(STAMP_COLL12_TAKEN);
         s.CollTo(12, COLL_GONE);
         // The mode is not changed, so the character walks on. Collision object 12 at (600, 400)
         // shows background object 25 at (574, 192), if that was absent.
         s.BackShown(25, s.Coll(12).x - 26, s.Coll(12).y - 208);
     }},
    {"6.9", [](const RuleScene& s) { return s.CollIs(10, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.Box(1), s.CollBox(10)); },
     [](RuleScene& s) {
         s.AllGatesOff();
         s.Hit();
         s.Arm(2);
     }},
    {"6.10", [](const RuleScene& s) { return s.stage().obj11Set == 0 && s.BackIs(20, BACK_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.Box(0), s.Extra(5)); },
     [](RuleScene& s) {
         s.AllGatesOff();
         s.Start(MODE_FATAL13, s.Char(0).x + 34, s.Char(0).y - 19);
     }},
    // The gates keep their values.
    {"6.11", [](const RuleScene& s) { return s.CollIs(7, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(7), s.Box(0)); }, [](RuleScene& s) { s.Hit(); }},
    // The gates keep their values.
    {"6.12", [](const RuleScene& s) { return s.PlacedAndReleased(7) && s.bag().obj7Frame == 0; },
     [](const RuleScene& s) { return Touches(s.Hot(7), s.Box(0)); },
     [](RuleScene& s) {
         s.Stamp(STAMP_FLY_START);
         s.stage().mode = MODE_FLY;
         // A used object fails PlacedAndReleased, so neither this rule nor 1.18 can fire on it
         // again.
         s.Obj(7).state = BAG_OBJ_USED;
         walk_step::PutAt(s.Char(12), s.Char(0).x - 66, s.Char(0).y - 62);
     }},
    // Char 2 keeps its position: its path places it.
    {"6.13",
     [](const RuleScene& s) {
         return s.CollIs(0, COLL_ONSCREEN) && s.Coll(0).frame == 0 && s.Char(2).frame == 0;
     },
     [](const RuleScene& s) { return Touches(s.CollBox(0), s.Box(0)); },
     [](RuleScene& s) {
         s.stage().mode = MODE_PATH2;
         s.GatesOff();
     }},
    {"6.14",
     [](const RuleScene& s) {
         // Both paths must be at frame 0, whichever is chosen below. COLL_PLAYING is left out, so
         // after 15.1 the character has to wait until collision object 1 is done.
         return s.Char(4).frame == 0 && s.Char(3).frame == 0 &&
                (s.CollIs(1, COLL_ONSCREEN) || s.CollIs(1, COLL_DONE));
     },
     [](const RuleScene& s) { return Touches(s.CollBox(1), s.Box(0)); },
     [](RuleScene& s) {
         s.stage().mode = s.stage().coll1Variant ? MODE_PATH3 : MODE_PATH4;
         s.AllGatesOff();
     }},
    {"6.15", [](const RuleScene& s) { return s.CollIs(2, COLL_ONSCREEN) && s.Coll(2).frame == 0; },
     [](const RuleScene& s) { return Touches(s.Box(0), s.CollBox(2)); },
     [](RuleScene& s) {
         s.AllGatesOff();
         s.Hit();
         s.Arm(1);
     }},
    {"6.16", [](const RuleScene& s) { return s.CollIs(4, COLL_ONSCREEN) && s.Coll(4).frame == 0; },
     [](const RuleScene& s) { return Touches(s.Box(0), s.CollBox(4)); },
     [](RuleScene& s) {
         // Only the placed objects' gate keeps its value. As the last row, its mode overrides one
         // set earlier in the block.
         s.GatesOff();
         s.Start(MODE_SCENE11, s.Char(0).x + 29, s.Char(0).y - 39);
     }},
};

}  // namespace

// The mode is read after blocks 1 to 5, so a hit by the stone (1.23) or object 12 (5.4) in this
// frame keeps the whole table from running.
void WalkRules(RuleScene& s) { RunBlock(s, s.ModeIs(MODE_WALK), kWalkRules); }
