// The six repeated pieces of scenery that are moved on ahead of the scroll
// when they leave the screen, a limited number of times: the ground ring
// (background objects 50 to 55) and five single objects (67 to 71).
#pragma once

#include "stage_one/CStage_One.h"

namespace recycle_chains {

// One visit of background object i by the six chains, in the walk step's
// direction, step being the world step the walk step started from.
void Visit(CStage_One& stage, int i, bool forward, int step);

// The step back's undo of the limit marks recorded at step.
void UndoLimits(CStage_One& stage, int step);

}  // namespace recycle_chains
