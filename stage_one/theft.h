// The theft: collision object 14 touching the walking character takes one
// item from the first two pages of the bag, once, until walking back undoes
// it.
#pragma once

#include <functional>

#include "stage_one/CBag.h"
#include "stage_one/rule_scene.h"

// Draws beyond this many give up on chance and take the lowest occupied slot,
// so that no draw sequence can hold the frame.
constexpr int kTheftDraws = 1000;

// The slot to take: n = r mod 10 for r from next, drawn again until slot n is
// occupied; after kTheftDraws draws the lowest occupied slot. -1, with no
// draw, when slots 0 to 9 are all empty.
int DrawStolenSlot(const BagSlot (&slots)[kBagSlots], const std::function<int()>& next);

// Rule 6.6's effects, drawing from the game's own generator.
void Theft(RuleScene& s);
