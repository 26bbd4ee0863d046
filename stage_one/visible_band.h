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

// At or beyond one end of the band: the recycled scenery is moved on from
// there, ahead of the scroll or back behind it.
constexpr bool PastLeftEnd(int x, int drawW) { return x <= LeftBound(drawW); }
constexpr bool PastRightEnd(int x) { return x >= kRightBound; }

// An object on screen goes off screen.
constexpr bool Left(int x, int drawW) { return PastLeftEnd(x, drawW) || PastRightEnd(x); }

}  // namespace visible_band
