// The story's hero, drawn the same wherever it appears: on the title, in the
// opening, on the help pages and game-over notes, in the ending, and as the
// walker of the level with its separate head. A small figure in a moss-green
// hooded smock with a satchel, a round face looking to the right.
#pragma once

#include <cairo.h>

#include "paint/paint.h"

namespace paint {

enum class Face {
    kCalm,       // dot eyes, a smile
    kGlad,       // dot eyes, mouth open
    kEyesShut,   // asleep or blinking, smiling
    kDazed,      // eyes screwed shut, a wobbly frown
    kSurprised,  // wide eyes, brows up, a small round mouth
    kSad,        // brows up in the middle, mouth turned down, a tear
    kScared,     // white eyes with tiny pupils, a wobbly mouth
    kSleepy,     // heavy lids, a flat mouth
    kCross,      // brows in a V, a frown, flushed
};

struct HeroPose {
    double legFront = 0;    // leg angles from the vertical, radians, forward positive: walking, the
    double legBack = 0;     // front leg forward and the back one back; sitting, both forward
    double armFront = 0.3;  // arm angles from hanging down, radians, forward positive
    double armBack = -0.3;
    double lean = 0;        // the body's tilt about the hips, radians (positive leans forward)
    double headTurn = 0;    // the head's tilt about its middle, radians
    double bob = 0;         // the whole figure raised by this many pixels (its shadow stays)
    Face face = Face::kCalm;
    bool body = true;       // legs, arms, smock and satchel
    bool head = true;       // face and hood
    bool shadow = true;     // the shadow on the ground under its feet (not for a figure turned over)
};

// The figure is drawn in units of size / 100 pixels: the feet at (x, y), the
// middle of the face kHeadUp units above them, the hood's top kHoodTop above
// that and its lower edge kHoodBottom below; the whole figure stands about
// 1.06 * size tall.
constexpr double kHeroHeadUp = 82, kHeroHoodTop = 24, kHeroHoodBottom = 11, kHeroHoodHalfWidth = 17;
void DrawHero(cairo_t* cr, double x, double y, double size, const HeroPose& pose, Rng& rng);
// Where the middle of the face lies for that pose, so that a drawing can put
// marks beside the head or draw the head apart from the body.
Pt HeroHeadCentre(double x, double y, double size, const HeroPose& pose);

}  // namespace paint
