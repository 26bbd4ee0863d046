// The stage's hit boxes by their conditions: which boxes the current state
// computes, and where. UpdateHitBoxes writes them; the overlay can draw the
// same boxes under the same conditions.
#pragma once

#include <functional>

#include "stage_one/CStage_One.h"

enum HitBoxLayer {
    HIT_BOX_CHARACTER = 0,  // the character's three boxes
    HIT_BOX_SCENE = 1,      // one per collision object, and the extra boxes
};

// Calls visit(box, now, layer) for every box whose condition holds in the
// stage's current state, in the overlay's order: the character's boxes of
// the mode first, then the collision and extra boxes. box is the stored box,
// now the rectangle the state gives it.
void ForEachLiveHitBox(CStage_One& stage,
                       const std::function<void(RECT& box, const RECT& now, HitBoxLayer layer)>& visit);
