// The hit boxes drawn as a debug overlay: the character's in pink, the
// collision and extra boxes in blue, each box exactly when UpdateHitBoxes
// computes it (the same conditions, from one table). Without the debug
// colours it shows nothing.
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/hit_boxes.h"
#include "stage_one/sprites.h"

void CStage_One::DrawHitBoxes() {
    CBag* bag = CBag::GetInstance();
    ForEachLiveHitBox(*this, [bag](RECT& box, const RECT&, HitBoxLayer layer) {
        sprites::Area(layer == HIT_BOX_CHARACTER ? bag->pinkTex : bag->blueTex, box);
    });
}
