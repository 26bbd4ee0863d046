// The background objects' scripted sequences (state BACK_ANIMATING): the
// three that hold the world for four steps (12, 17, 57), the chain set off on
// collision object 20 (91), and the two that end it (93, 94).
#pragma once

#include "stage_one/walk_step.h"

namespace back_sequences {

// The chains set off on collision object 20, the frog's stump: bag object 13
// or 10 placed on it (rule block 13) sets its chain's pending flag, the frog
// hops (background 91), then background 92 and the object's own ending come
// out at their place from the stump; the stage's update ends the chain once
// the object is back in the bag.
struct FrogChain {
    int bagObject;
    std::uint8_t CStage_One::*pending;
    int ending;              // background object 93 or 94
    int endingDx, endingDy;  // the ending's place from collision object 20
};

constexpr FrogChain kFrogChains[] = {
    {13, &CStage_One::obj13ChainPending, 93, 2, -141},
    {10, &CStage_One::obj10ChainPending, 94, 10, -136},
};

// One walk step of background object i while it is BACK_ANIMATING.
void Animate(const walk_step::Step& s, int i);

// The frog's hop (background object 91): five steps over its three frames,
// whether it hops on its own or in the chain. One step of the hop in the
// walk step's direction; false, with nothing done, when none is left that
// way.
bool Back91Hops(CStage_One& stage, bool forward);

// The hop made ready from its first step, or from its last for a step back.
void Back91Starts(CStage_One& stage, bool fromTheEnd);

}  // namespace back_sequences
