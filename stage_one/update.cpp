// The stage's per-frame logic that is not a walk step.
#include "stage_one/CStage_One.h"

void CStage_One::Update() {}

void CStage_One::HandleKeys() {}

void CStage_One::LayoutEscMenu() {}
