// What the player does with the bag: tearing, the inventory, carrying and
// placing.
#include "stage_one/CBag.h"

void CBag::UpdateRects() {}

void CBag::Update() {}
