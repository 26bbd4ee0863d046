// The interaction rules: what touching what sets off.
#include "stage_one/CStage_One.h"

void CStage_One::ResolveInteractions() {}
