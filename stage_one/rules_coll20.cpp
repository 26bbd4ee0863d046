// Block 13: object 13 or object 10 set onto collision object 20 starts its
// chain, only in the frames of the step at which the player placed it. The
// chain's pending flag is consumed by the stage's update once the object is
// back in the bag.
#include "stage_one/back_sequences.h"
#include "stage_one/rule_blocks.h"
#include "stage_one/walk_step.h"

namespace {

void Coll20Chain(RuleScene& s, std::uint8_t& pending) {
    CStage_One& stage = s.stage();
    s.CollStamp(20);
    pending = 1;
    if (s.BackIs(90, BACK_ONSCREEN)) {
        s.Back(90).state = BACK_DONE;
        if (s.BackIs(91, BACK_ABSENT)) {
            s.Back(91).state = BACK_ANIMATING;
            back_sequences::Back91Starts(stage, false);
            walk_step::PutAt(s.Back(91), s.Back(90).x + 21, s.Back(90).y - 2);
        }
    }
    if (s.CollIs(20, COLL_ONSCREEN)) {
        s.CollTo(20, COLL_PLAYING);
    }
    if (s.BackIs(91, BACK_ONSCREEN)) {
        s.Back(91).state = BACK_ANIMATING;
        back_sequences::Back91Starts(stage, false);
    }
}

// 13.2 is tested even when 13.1 fired: the guard was read before.
const Rule<> kColl20Rules[] = {
    {"13.1", [](const RuleScene& s) { return s.ObjIs(13, BAG_OBJ_PLACED) && s.PlacedThisStep(13); },
     [](const RuleScene& s) { return Touches(s.CollBox(20), s.ObjRect(13)); },
     [](RuleScene& s) { Coll20Chain(s, s.stage().obj13ChainPending); }},
    {"13.2", [](const RuleScene& s) { return s.ObjIs(10, BAG_OBJ_PLACED) && s.PlacedThisStep(10); },
     [](const RuleScene& s) { return Touches(s.CollBox(20), s.ObjRect(10)); },
     [](RuleScene& s) { Coll20Chain(s, s.stage().obj10ChainPending); }},
};

}  // namespace

void Coll20Rules(RuleScene& s) { RunBlock(s, s.CollIs(20, COLL_ONSCREEN), kColl20Rules); }
