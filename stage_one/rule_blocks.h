// The rule blocks, run by CStage_One::ResolveInteractions in this order once a
// frame. Each block reads its guard once on entry, then runs its rules in
// the order of its table.
#pragma once

#include "stage_one/rule_scene.h"

// 1: the placed stone against the scene and the character.
void StoneRules(RuleScene& s);
// 2: object 11 on its target, or used up.
void Obj11Rule(RuleScene& s);
// 3: collision object 13 against collision objects 10 and 19.
void Coll13Rules(RuleScene& s);
// 4: the placed object 5.
void Obj5Rules(RuleScene& s);
// 5: the placed object 12.
void Obj12Rules(RuleScene& s);
// 6: the walking character.
void WalkRules(RuleScene& s);
// 7 to 11: the five placed pieces, one block each.
void PieceRules(RuleScene& s);
// 12: the character's second walk.
void WalkAltRules(RuleScene& s);
// 13: objects 13 and 10 set onto collision object 20.
void Coll20Rules(RuleScene& s);
// 14: the pieces lodging in their targets.
void LodgePieces(RuleScene& s);
// 15: object 2 setting off collision object 1.
void Obj2Rule(RuleScene& s);
