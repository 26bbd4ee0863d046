// The hit boxes drawn as a debug overlay.
#include "stage_one/CStage_One.h"

void CStage_One::DrawHitBoxes() {}
