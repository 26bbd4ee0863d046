// The background objects' scripted sequences (state BACK_ANIMATING): the
// three that hold the world for four steps (12, 17, 57), the chain set off on
// collision object 20 (91), and the two that end it (93, 94).
#pragma once

#include "stage_one/walk_step.h"

namespace back_sequences {

// One walk step of background object i while it is BACK_ANIMATING.
void Animate(const walk_step::Step& s, int i);

}  // namespace back_sequences
