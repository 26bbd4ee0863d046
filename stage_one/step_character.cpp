// The walk step's character section: what each mode does in each direction.
#include "stage_one/CStage_One.h"

void CStage_One::StepCharacter(int) {}
