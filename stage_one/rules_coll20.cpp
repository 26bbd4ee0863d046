// Block 13: object 13 or object 10 set onto collision object 20 starts its
// chain, only in the frames of the step at which the player placed it. The
// chain's pending flag is consumed by the stage's update once the object is
// back in the bag.
#include "stage_one/back_sequences.h"
#include "stage_one/rule_blocks.h"
#include "stage_one/walk_step.h"

namespace {

using back_sequences::FrogChain;
using back_sequences::kFrogChains;

bool PlacedOnItsStep(const RuleScene& s, const FrogChain& chain) {
    return s.ObjIs(chain.bagObject, BAG_OBJ_PLACED) && s.PlacedThisStep(chain.bagObject);
}

bool OnTheStump(const RuleScene& s, const FrogChain& chain) { return Touches(s.CollBox(20), s.ObjRect(chain.bagObject)); }

void Coll20Chain(RuleScene& s, const FrogChain& chain) {
    CStage_One& stage = s.stage();
    s.CollStamp(20);
    stage.*chain.pending = 1;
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

// One rule a chain, in the order of kFrogChains (objects 13 and 10). 13.2 is
// tested even when 13.1 fired: the guard was read before.
const Rule<> kColl20Rules[] = {
    {"13.1", [](const RuleScene& s) { return PlacedOnItsStep(s, kFrogChains[0]); },
     [](const RuleScene& s) { return OnTheStump(s, kFrogChains[0]); },
     [](RuleScene& s) { Coll20Chain(s, kFrogChains[0]); }},
    {"13.2", [](const RuleScene& s) { return PlacedOnItsStep(s, kFrogChains[1]); },
     [](const RuleScene& s) { return OnTheStump(s, kFrogChains[1]); },
     [](RuleScene& s) { Coll20Chain(s, kFrogChains[1]); }},
};

}  // namespace

void Coll20Rules(RuleScene& s) { RunBlock(s, s.CollIs(20, COLL_ONSCREEN), kColl20Rules); }
