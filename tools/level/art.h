// Motifs of the level and the bag: each draws one frame of one picture into
// a w x h box at the origin (image pixels; the game doubles them on screen).
// Animated motifs read frame/frames so that every frame differs visibly.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "generator.h"
#include "paint/hero.h"
#include "paint/paint.h"

namespace level {

struct Frame {
    cairo_t* cr;
    double w, h;
    int index;  // frame number
    int count;  // frames in the picture
    paint::Rng& rng;
    // Animation phase in [0, 1): index / count.
    double t() const { return count > 1 ? static_cast<double>(index) / count : 0.0; }
};

using Draw = std::function<void(Frame&)>;

enum class Layout { kStrip, kGrid };  // one row, or two rows of three

// Size of the sheet that holds `frames` frames of fw x fh in the layout.
void SheetSize(int fw, int fh, int frames, Layout layout, int* width, int* height);
// Draws every frame into its cell and writes the sheet to the game path.
void WriteSheet(const gen::Options& options, const std::string& gamePath, int fw, int fh, int frames,
                Layout layout, const Draw& draw);

// --- shared painting helpers (image pixels) ---------------------------------

// Every drawing keeps this far from its frame's edges, ink and wobble
// included, so that nothing is cut flat by the frame; only what must leave
// the picture (ground strips, boardwalk, hills) runs to an edge.
constexpr double kMargin = 3.0;
// The line a standing thing rests on: its base, just above the frame's bottom.
inline double Ground(const Frame& f) { return f.h - kMargin; }

// One ellipse of a clump.
struct Puff {
    double cx, cy, rx, ry;
};
// A mass of overlapping puffs (foliage, a bush, a cloud) painted as one
// shape: one ink outline round the whole, a wash inside, and the puffs'
// own rims showing softly within. `shade` darkens the lower side.
// Without `washed` the inside is smooth (clouds, smoke).
void Clump(Frame& f, const std::vector<Puff>& puffs, paint::Rgb c, double ink = 1.0, double shade = 0.8,
           paint::Rgb inkColour = paint::pal::ink, bool washed = true);

void Blob(Frame& f, double cx, double cy, double rx, double ry, paint::Rgb c, double ink = 1.0,
          double wobble = 1.0);
void Poly(Frame& f, const std::vector<paint::Pt>& pts, paint::Rgb c, double ink = 1.0, double wobble = 0.6,
          bool closed = true);
// A polygon with straight, hand-drawn sides and sharp corners (Poly rounds
// its corners): walls, roofs, posts, rocks.
void Angular(Frame& f, const std::vector<paint::Pt>& pts, paint::Rgb c, double ink = 1.0, double wobble = 0.4);
void Stroke(Frame& f, paint::Pt a, paint::Pt b, double width, paint::Rgb c = paint::pal::ink);
void GroundShadow(Frame& f, double cx, double cy, double rx, double ry);
// A flame standing on (x, base): `width` across, `height` tall, its tip
// flickering a little to one side.
void Flame(Frame& f, double x, double base, double width, double height, paint::Rgb c);
// A fire: a red flame round an orange one round a yellow one.
void Fire(Frame& f, double x, double base, double width, double height);
// A soft round patch of colour fading out from its centre (light, glare, glow).
void Glow(Frame& f, double cx, double cy, double r, paint::Rgb c, double alpha);

// The picture as a paper cut-out lying on the page, for what the player can
// tear out: a thin rim of paper round its outline and a soft shadow under
// it. The rim reaches a pixel beyond the drawing.
Draw PaperCut(Draw draw);

// --- the walking character ---------------------------------------------------

// The walker is the story's hero (paint/hero.h) at this size: its walk frames
// (64 x 60) and its head frames (32 x 34) are cut from it.
constexpr double kWalkerSize = 72;

struct Pose {
    double x, y;          // feet point (between the feet)
    double s = 1.0;       // scale: 1 is the walker's own size
    double lean = 0;      // body tilt, radians (positive leans forward)
    double legs = 0;      // stride phase, radians
    double arms = 0;      // arm swing, radians (positive raises the front arm)
    bool head = true;     // draw the head with the body
    paint::Face face = paint::Face::kCalm;
    double bob = 0;       // body raised by this many pixels
};
void Walker(Frame& f, const Pose& p);
// The hero's pose that Walker draws for p.
paint::HeroPose HeroOf(const Pose& p);
// The walk's pose in frame j of its 64 x 60 frames; the head's frames are
// cut from the same pose, so that the head drawn apart sits on the body.
Pose WalkPose(int j);

// A big garden snail (shell centre, scale); the rider sits on the shell.
void Snail(Frame& f, double x, double y, double s, double stretch, bool eyesOut);

// The bramble holding the walker up on its stalk: its mound at (mound,
// ground), the walker dangling with its hips at `hold`, wound round by
// `coils` tendrils.
void BrambleHolding(Frame& f, double mound, double ground, paint::Pt hold, int coils, bool walker);

// --- the five painted tiles (bag objects 1, 3, 4, 6, 8) ------------------------

// Every tile is one size and fills its place, in its wall and on the picture
// board. The rules fix where in its picture a piece's hot spot lies, and the
// hot spot must fall on the middle of its target when the tile fills its
// place on the board; so each tile sits at its own offset in a picture of
// its own size.
constexpr int kTileSize = 32;
struct TilePicture {
    int w, h;      // the piece's picture
    double x, y;   // the tile's top-left corner in it
};
TilePicture Tile(int piece);  // piece 0..4: sun, wave, flower, leaf, moon
// The finished painting (the board with the five tiles in their places), its
// frame's top-left corner at (x, y), at `scale` of the board's own size: what
// the board wants, as the signpost shows it.
void PaintingAt(Frame& f, double x, double y, double scale);

// --- motif factories (art_scene.cpp, art_things.cpp, art_chars.cpp) ---------

// Scenery.
// 0 oak, 1 birch, 2 pine, 3 apple, 4 poplars, 5 great oak; `lift` raises its foot
// that far above the frame's ground line.
Draw Tree(int kind, double lift = 0);
Draw Bush(paint::Rgb c);
Draw Cloud(int puffs);
Draw CloudBank();          // left half of a long cloud bank (drawn again mirrored)
Draw Hills();
Draw Flowers(paint::Rgb c);
Draw GrassTuft();
Draw Mushrooms();
Draw Fence();
Draw Rocks();
Draw Outcrop();
// The ground ring lays its strips 200 screen pixels apart: this many of a
// strip's own, which is wider, so that the next strip covers its last columns.
constexpr int kGroundPeriod = 100;
constexpr int kGroundStripH = 40;
Draw GroundStrip();
// The road's bands, shaded from top to bottom only, across x0..x1: the path
// and the grass over its top edge, as a ground strip h high whose top lies
// at `top` draws them.
void RoadBands(cairo_t* cr, double x0, double x1, double top, double h);
Draw Building(int kind);   // 0 mill, 1 farmhouse, 2 end cottage
Draw WaterWheel();
Draw WashingLine();
Draw Well();
Draw HayBales();
Draw BirdhousePost();
Draw Branch();             // the foreground branch at the top left
Draw ThornBranch();        // the hedge and bough the hornets' nest hangs from
// The boardwalk's sections stand 89 screen pixels apart: this many of a
// picture's own.
constexpr double kBoardPeriod = 44.5;
// Background 20: one section, and to its right (where the next sections
// cover it) what shows where a section is missing, the gap, and after the
// last one, the far bank; `groundTop` is where the ground strips' top lies
// in the picture, so that the bank runs on into the road.
Draw Boardwalk(double groundTop);
Draw BoardwalkSection();   // the loose section that closes the gap, filling its picture
Draw TileWall(int piece, double tileX, double tileY);  // where the piece's picture lies in the wall
Draw Easel();
Draw Painting(bool complete);  // the board for the five pieces, or the finished picture
Draw Debris();
Draw Sparkles();
Draw Bloom();
Draw Springboard();

// Creatures and things.
Draw Bird(int kind);       // 0 crow, 1 owl, 2 swallow, 3 flock, 4 butterfly, 5 songbird
Draw OwlWithAcorn();       // the owl flying ahead, the acorn in its talons
// A notice w x h at (x, y) that tells how the owl's acorn is caught: by an
// apple held over the head.
void OwlNotice(Frame& f, double x, double y, double w, double h);
Draw BirdDrop();           // the owl letting go of its acorn
Draw Swarm(bool angry);
Draw Scarecrow();
Draw Goat();
Draw SleepingSnail();
Draw SnailResting();
Draw Nest();
Draw Vine();
Draw Rope();
// 0 rolling, 1 collapsing, 2 smashed; `at` is where the rolling cart's frame
// lies in the picture.
Draw Cart(int state, paint::Pt at = {0, 0});
Draw Badger(int kind);     // 0 driving and throwing, 1 running off
Draw Pot(bool broken);
Draw Bramble(int kind);    // 0 spreading, 1 monster, 2 gobbling, 3 cut stump
Draw Hedgehog(int kind);   // 0 curled, 1 rolling ball, 2 walking to the apple, 3 munching
Draw Magpie(int kind);     // 0 thief, 1 flying off, 2 caught, 3 dropping the loot
Draw Signpost();
Draw Acorn();
Draw Stump();
Draw Barrel();
Draw Haystack();
Draw Crates();
Draw Tent(bool burning);
Draw Frog(int kind);       // 0 sitting, 1 hopping, 2 content
Draw Dandelion();
Draw Plank(bool floating);
Draw AppleTreeShake();
Draw Swoop();              // a bird swooping down for the apple
Draw Squirrel();

// Bag objects.
Draw Stone();
Draw Piece(int piece);     // piece 0..4 (bag objects 1, 3, 4, 6, 8)
Draw Turnip();
Draw Apple();
Draw Balloon();
Draw SunSprite();
Draw Feather();
Draw Wheel();
Draw SeedPod();
Draw Chestnut();

// The character, one motif per mode (art_chars.cpp).
Draw CharMode(int mode);
Draw Head(int variant);

}  // namespace level
