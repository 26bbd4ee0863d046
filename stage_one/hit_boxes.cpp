// The stage's side of what touches what: the character's boxes, one per
// collision object, and the extra target boxes.
#include "stage_one/CStage_One.h"

void CStage_One::UpdateHitBoxes() {}
