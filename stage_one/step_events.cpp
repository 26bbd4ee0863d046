// The walk step's event blocks: one-time events tying objects together, and
// their undo by the step back.
#include "stage_one/CStage_One.h"

void CStage_One::EventsForwardPreCollision() {}
void CStage_One::EventsForwardPostCollision() {}
void CStage_One::EventsForwardTail() {}
void CStage_One::EventsBackPreCollision() {}
void CStage_One::EventsBackPostCollision() {}
void CStage_One::EventsBackTail() {}
