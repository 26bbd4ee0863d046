// The walk step's background section and its recycling chains.
#include "stage_one/CStage_One.h"

void CStage_One::StepBackgrounds(int) {}
