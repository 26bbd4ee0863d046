// The four scroll gates of the shared state: while one is 0 the walk step
// holds its part of the scene still. "Gates" are the three scroll gates of
// the backgrounds, the bag objects lying in the scene and the collision
// objects; "all gates" adds the gate of the objects the player placed. The
// walk step, the rules, the keys and the Esc menu all switch them with these
// four words.
#pragma once

#include "book/CCommonUI.h"

namespace scroll_gates {

inline void GatesOff(CCommonUI& ui) { ui.backScrollGate = ui.bagScrollGate = ui.collScrollGate = 0; }
inline void GatesOn(CCommonUI& ui) { ui.backScrollGate = ui.bagScrollGate = ui.collScrollGate = 1; }

inline void AllGatesOff(CCommonUI& ui) {
    GatesOff(ui);
    ui.placedMoveGate = 0;
}

inline void AllGatesOn(CCommonUI& ui) {
    GatesOn(ui);
    ui.placedMoveGate = 1;
}

}  // namespace scroll_gates
