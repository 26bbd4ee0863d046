// The bag's pictures, drawn at their places in the stage's painter's order.
#include "stage_one/CBag.h"

void CBag::DrawObjects() {}
void CBag::DrawHoles() {}
void CBag::DrawPlacedBack() {}
void CBag::DrawPlaced() {}
void CBag::DrawInventory() {}
void CBag::DrawCarried() {}
void CBag::DrawDebug() {}
