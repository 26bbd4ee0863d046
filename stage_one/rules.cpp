// The interaction rules: once a frame, what touches what, and what that sets
// off. The blocks run in a fixed order and every rule sees what the rules
// before it did in the same frame.
#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/rule_blocks.h"

void CStage_One::ResolveInteractions() {
    RuleScene s(*this, *CBag::GetInstance(), *CCommonUI::GetInstance());
    StoneRules(s);
    Obj11Rule(s);
    Coll13Rules(s);
    Obj5Rules(s);
    Obj12Rules(s);
    WalkRules(s);
    PieceRules(s);
    WalkAltRules(s);
    Coll20Rules(s);
    LodgePieces(s);
    Obj2Rule(s);
}
