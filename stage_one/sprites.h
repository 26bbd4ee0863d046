// What the stage's and the bag's painters share: one sprite call with the
// scene's or the interface's defaults, and frame look-ups that stay inside
// the strip or table they index, whatever counter a walk step left behind.
#pragma once

#include <algorithm>

#include "app/display.h"

namespace sprites {

// The scene is drawn twice its pictures' size; the interface at its own.
constexpr float kWorldScale = 2.0f;

inline void World(IDirect3DTexture9* texture, const RECT* src, int x, int y, float rotation = 0.0f) {
    CDisplay::GetInstance()->DrawSprite(texture, src, x, y, kWorldScale, kWorldScale, rotation, 255);
}

inline void Interface(IDirect3DTexture9* texture, const RECT* src, int x, int y) {
    CDisplay::GetInstance()->DrawSprite(texture, src, x, y, 1.0f, 1.0f, 0.0f, 255);
}

// A plain colour cut to a rectangle of the screen: the overlays show each
// box as exactly that area.
inline void Area(IDirect3DTexture9* colour, const RECT& area) { Interface(colour, &area, area.left, area.top); }

// Frame `frame` of a strip of `count` frames, held to its first and last
// frame; null when there is no strip (the picture is then not drawn).
inline const RECT* FrameOf(const RECT* frames, int count, int frame) {
    if (!frames || count < 1) {
        return nullptr;
    }
    return &frames[std::clamp(frame, 0, count - 1)];
}

// Entry `index` of a fixed table, held to its first and last entry.
template <typename T, int N>
const T& Entry(const T (&table)[N], int index) {
    return table[std::clamp(index, 0, N - 1)];
}

}  // namespace sprites
