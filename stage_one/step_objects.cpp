// The walk step's collision-object and bag-object sections.
#include "stage_one/CStage_One.h"

void CStage_One::StepCollisions(int) {}

void CStage_One::StepBagObjects(int) {}

void CStage_One::MoveBagObject(int, int, int) {}
