// The four scroll gates of the shared state: while one is 0 the walk step
// holds its part of the scene still. "Gates" are the three scroll gates of
// the backgrounds, the bag objects lying in the scene and the collision
// objects; "all gates" adds the gate of the objects the player placed.
#pragma once

#include <cstdint>

#include "book/CCommonUI.h"

namespace scroll_gates {

inline void SetGates(CCommonUI* ui, std::uint8_t value) {
    ui->backScrollGate = value;
    ui->bagScrollGate = value;
    ui->collScrollGate = value;
}

inline void SetAllGates(CCommonUI* ui, std::uint8_t value) {
    SetGates(ui, value);
    ui->placedMoveGate = value;
}

}  // namespace scroll_gates
