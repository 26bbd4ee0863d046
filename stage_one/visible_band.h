// The visible band: an object of the stage counts as on screen while
// -60 - drawW <= x <= 860, drawW its drawn width. Both bounds belong to both
// tests, so an object standing exactly on one changes between on and off
// screen at every test; at both positions it lies wholly outside the
// 800-pixel screen. Only x matters.
#pragma once

namespace visible_band {

constexpr int kRightBound = 860;
constexpr int kLeftMargin = 60;

constexpr int LeftBound(int drawW) { return -kLeftMargin - drawW; }

// An object off screen comes on screen.
constexpr bool Entered(int x, int drawW) { return LeftBound(drawW) <= x && x <= kRightBound; }

// An object on screen goes off screen.
constexpr bool Left(int x, int drawW) { return x <= LeftBound(drawW) || x >= kRightBound; }

}  // namespace visible_band
