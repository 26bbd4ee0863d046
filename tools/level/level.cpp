// The level and the bag: the 13 lists, the 168 object data files and every
// picture they name. The numbers here lay out the road of puzzles;
// docs/level.md says what each object is, where it stands and why.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "level/art.h"

namespace level {
namespace {

using paint::Rgb;
namespace pal = paint::pal;

// The ground ring lies at y 489 (the layout's); the loose board and the
// boardwalk placed from it a little higher.
constexpr int kGroundY = 489, kPlankY = 480;

// kShown and kAbsent are the two values the table of back objects uses for state. Generate writes
// them unchanged into the object's text file, so the numbers themselves are part of the file
// format.
constexpr int kShown = 0;   // BACK_OFFSCREEN: in the world from the start
constexpr int kAbsent = 2;  // BACK_ABSENT: waits for the event that shows it

// The head's frames: a little taller than wide, so that the chin and collar
// reach down onto the body below.
constexpr int kHeadW = 32, kHeadH = 34;

// A row's place in kChars is its mode number: Generate passes the same i to CharMode(i) and builds
// the file names from it. Row 5, for example, becomes char_05_ride.png and c05_ride.txt. Moving a
// row therefore pairs its name and sizes with another mode's drawing.
struct CharSpec {
    const char* name;
    // fw and fh measure a single frame, not the whole sheet. The same values size the picture and
    // are written as frameW and frameH, which keeps the two in step.
    int x, y, fw, fh, frames;
};

// Character animation i is CharMode i. Positions of the modes that the
// rules place at run time are the values they would get on the first screen.
const CharSpec kChars[17] = {
    {"walk", 75, 450, 64, 60, 5},           {"hit", 77, 394, 64, 88, 3},
    {"leap", 79, 424, 68, 73, 5},           {"climb_ride", 126, 334, 90, 118, 5},
    {"climb_over", 124, 339, 64, 115, 5},   {"ride", 155, 232, 156, 169, 4},
    {"tumble", 73, 408, 64, 60, 3},         {"dazed", 111, 514, 80, 40, 2},
    {"thrown", 147, 269, 156, 169, 3},      {"snail_leap", 75, 205, 155, 181, 5},
    {"dismount", 155, 236, 172, 167, 5},    {"pull_rope", 104, 411, 64, 80, 5},
    {"balloon_fly", 9, 388, 110, 66, 2},    {"gap_fall", 109, 431, 64, 70, 3},
    {"bramble_caught", 0, 0, 64, 169, 3},    {"sun_dazzled", 102, 370, 64, 80, 3},
    {"singed", 0, 0, 64, 80, 3},
};

// Here the name already carries the object's number, typed by hand, and is used as it stands for
// both the .png and the .txt. The number in the name must be kept equal to the row's position,
// because the lists are written in row order.
struct BackSpec {
    const char* name;
    // w and h are the size of one frame. The frame count shapes the picture but is not written to
    // the object's text file, unlike the count of a CharSpec or a CollSpec, so changing it here
    // leaves the text file as it was.
    int w, h, frames;
    int x, y, dx, state;
    Draw draw;
};

// Layout-placed objects carry x, y 0 here: the stage places them from their
// anchors and ignores these two values. The ground and all that stands on the
// road moves 30 a step; the ground ring's wraps lay its strips end to end
// from x -2 to 8230, and the road ends at the cottage before they do.
std::vector<BackSpec> BackObjects() {
    const Rgb bush = pal::moss, bushDark = pal::mossDark;
    return {
        {"b00_hills", 600, 110, 1, 0, 250, 1, kShown, Hills()},
        {"b01_springboard", 50, 40, 3, 0, 0, 30, kAbsent, Springboard()},
        {"b02_empty_shell", 164, 133, 1, 0, 0, 30, kAbsent, SnailResting()},
        {"b03_snail_resting", 100, 82, 1, 0, 0, 30, kAbsent, SnailResting()},
        // Reaches x 200, where its path starts, on a whole step.
        {"b04_swallow_path", 40, 25, 1, -1483, 63, 9, kShown, Bird(2)},
        // Each wall holds its tile where the layout puts the tile's picture:
        // half the layout's offsets from the wall to the piece.
        {"b05_wall_sun", 150, 130, 1, 0, 0, 30, kShown, TileWall(0, 91, 84)},
        {"b06_wall_wave", 160, 160, 4, 0, 0, 30, kShown, TileWall(1, 50, 55)},
        {"b07_wall_flower", 150, 140, 1, 0, 0, 30, kShown, TileWall(2, 73, 75)},
        {"b08_wall_leaf", 110, 70, 1, 0, 0, 30, kShown, TileWall(3, 19.5, 6.5)},
        {"b09_wall_moon", 150, 140, 1, 0, 0, 30, kShown, TileWall(4, 62, 78)},
        {"b10_nest_hedge", 130, 256, 1, 0, 0, 30, kShown, ThornBranch()},
        {"b11_debris", 60, 40, 1, 0, 0, 30, kAbsent, Debris()},
        {"b12_apple_tree_shakes", 120, 150, 5, 0, 0, 30, kAbsent, AppleTreeShake()},
        {"b13_songbird", 40, 40, 3, 0, 0, 30, kAbsent, Bird(5)},
        {"b14_painting_done", 152, 152, 3, 0, 0, 30, kAbsent, Painting(true)},
        {"b15_easel", 200, 150, 1, 0, 0, 30, kShown, Easel()},
        {"b16_crow", 60, 40, 3, 6762, 300, 30, kShown, Bird(0)},
        {"b17_hedgehog_comes", 50, 35, 5, 0, 0, 30, kAbsent, Hedgehog(2)},
        {"b18_hedgehog_munches", 50, 35, 3, 0, 0, 30, kAbsent, Hedgehog(3)},
        {"b19_butterfly", 30, 25, 2, -190, 143, 12, kShown, Bird(4)},
        // One section, the gap beside it and the far bank beyond, which the
        // next sections cover.
        {"b20_boardwalk", 105, 45, 1, 0, 0, 30, kShown, Boardwalk((kGroundY - kPlankY) / 2.0)},
        // The cart collapsing and smashed stand at (cart x + 22, y - 79) and
        // (x - 24, y - 5): each draws the cart where it stood.
        {"b21_cart_collapses", 190, 158, 4, 0, 0, 30, kAbsent, Cart(1, {-11, 39.5})},
        {"b22_cart_smashed", 190, 121, 3, 0, 0, 30, kAbsent, Cart(2, {12, 2.5})},
        {"b23_badger_driver", 90, 60, 8, 0, 0, 15, kShown, Badger(0)},
        {"b24_badger_runs", 60, 60, 4, 0, 0, 30, kAbsent, Badger(1)},
        {"b25_bramble_snatches", 90, 184, 5, 0, 0, 30, kAbsent, Bramble(2)},
        {"b26_bramble_cut", 60, 40, 1, 0, 0, 30, kAbsent, Bramble(3)},
        {"b27_dandelion_rises", 50, 80, 5, 0, 0, 6, kAbsent, Dandelion()},
        {"b28_outcrop", 200, 110, 1, 1050, 355, 30, kShown, Outcrop()},
        {"b29_hedgehog_rolls", 40, 40, 4, 0, 0, 30, kAbsent, Hedgehog(1)},
        {"b30_plank_floats", 50, 30, 8, 0, 0, 30, kAbsent, Plank(true)},
        {"b31_pot_shatters", 40, 30, 5, 0, 0, 30, kAbsent, Pot(true)},
        {"b32_flowers", 50, 42, 1, 0, 0, 30, kShown, Flowers(pal::berry)},
        {"b33_grass", 40, 68, 1, 0, 0, 30, kShown, GrassTuft()},
        {"b34_pebbles", 40, 23, 1, 0, 0, 30, kShown, Rocks()},
        {"b35_mushrooms", 40, 50, 1, 0, 0, 30, kShown, Mushrooms()},
        {"b36_birch", 50, 156, 1, 0, 0, 30, kShown, Tree(1)},
        {"b37_bush", 80, 95, 1, 0, 0, 30, kShown, Bush(bushDark)},
        {"b38_flowers", 60, 125, 1, 0, 0, 30, kShown, Flowers(pal::plum)},
        {"b39_bush", 80, 116, 1, 0, 0, 30, kShown, Bush(bush)},
        {"b40_pebbles", 30, 10, 1, 0, 0, 30, kShown, Rocks()},
        {"b41_pebbles", 30, 13, 1, 0, 0, 30, kShown, Rocks()},
        {"b42_mushrooms", 50, 86, 1, 0, 0, 30, kShown, Mushrooms()},
        {"b43_cloud", 70, 35, 1, 0, 0, 12, kShown, Cloud(3)},
        {"b44_flock", 60, 30, 1, 0, 0, 18, kShown, Bird(3)},
        {"b45_cloud", 80, 40, 1, 0, 0, 12, kShown, Cloud(4)},
        {"b46_swallow_dart", 40, 20, 1, 0, 0, 75, kShown, Bird(2)},
        {"b47_birch", 50, 128, 1, 0, 0, 30, kShown, Tree(1)},
        {"b48_bush", 90, 115, 1, 0, 0, 30, kShown, Bush(bush)},
        {"b49_foxgloves", 60, 106, 1, 0, 0, 30, kShown, Flowers(pal::plum)},
        {"b50_ground", 116, kGroundStripH, 1, 0, 0, 30, kShown, GroundStrip()},
        {"b51_ground", 116, kGroundStripH, 1, 0, 0, 30, kShown, GroundStrip()},
        {"b52_ground", 116, kGroundStripH, 1, 0, 0, 30, kShown, GroundStrip()},
        {"b53_ground", 116, kGroundStripH, 1, 0, 0, 30, kShown, GroundStrip()},
        {"b54_ground", 116, kGroundStripH, 1, 0, 0, 30, kShown, GroundStrip()},
        {"b55_ground", 116, kGroundStripH, 1, 0, 0, 30, kShown, GroundStrip()},
        {"b56_magpie_caught", 70, 55, 3, 0, 0, 30, kAbsent, Magpie(2)},
        {"b57_songbird_swoops", 80, 80, 5, 0, 0, 30, kAbsent, Swoop()},
        {"b58_songbird_leaves", 40, 30, 4, 0, 0, 15, kAbsent, Bird(5)},
        {"b59_magpie_drops", 70, 55, 3, 0, 0, 30, kAbsent, Magpie(3)},
        {"b60_branch", 140, 100, 1, -290, 45, 30, kShown, Branch()},
        {"b61_cloud", 90, 40, 1, 0, 0, 12, kShown, Cloud(4)},
        {"b62_mill", 130, 210, 1, 0, 0, 30, kShown, Building(0)},
        {"b63_great_oak", 180, 339, 1, 0, 0, 30, kShown, Tree(5)},
        {"b64_poplars", 90, 258, 1, 0, 0, 24, kShown, Tree(4)},
        {"b65_farmhouse", 150, 203, 1, 0, 0, 30, kShown, Building(1)},
        {"b66_cottage", 150, 256, 1, 0, 0, 29, kShown, Building(2)},
        // The recycled pieces (67 to 71) go back to their places from the
        // anchor 60 when the walk back unwraps them, so they scroll with it.
        {"b67_cloud", 80, 40, 1, 0, 0, 30, kShown, Cloud(3)},
        {"b68_oak", 90, 206, 1, 0, 0, 30, kShown, Tree(0)},
        {"b69_birch", 50, 227, 1, 0, 0, 30, kShown, Tree(1)},
        {"b70_apple_tree", 100, 190, 1, 0, 0, 30, kShown, Tree(3)},
        // The pine is moved on twice, to places 16 and 20 pixels lower than its
        // first: its foot is drawn so that at the lowest it stands on the ground line.
        {"b71_pine", 70, 238, 1, 0, 0, 30, kShown, Tree(2, 7)},
        {"b72_cloud_bank", 202, 60, 1, 0, 0, 9, kShown, CloudBank()},
        {"b73_squirrel", 30, 30, 2, 0, 0, 30, kShown, Squirrel()},
        {"b74_water_wheel", 60, 60, 3, 0, 0, 30, kShown, WaterWheel()},
        {"b75_washing_line", 70, 113, 2, 0, 0, 30, kShown, WashingLine()},
        {"b76_bush", 70, 101, 1, 0, 0, 30, kShown, Bush(bush)},
        {"b77_birdhouse", 40, 149, 1, 0, 0, 30, kShown, BirdhousePost()},
        {"b78_bush", 80, 124, 1, 0, 0, 30, kShown, Bush(bushDark)},
        {"b79_cloud", 90, 45, 1, 0, 0, 12, kShown, Cloud(4)},
        {"b80_well", 70, 118, 1, 0, 0, 30, kShown, Well()},
        {"b81_cloud", 100, 50, 1, 0, 0, 12, kShown, Cloud(5)},
        {"b82_flowers", 60, 73, 1, 0, 0, 30, kShown, Flowers(pal::sun)},
        {"b83_grass", 60, 35, 1, 0, 0, 30, kShown, GrassTuft()},
        {"b84_fence", 120, 132, 1, 0, 0, 30, kShown, Fence()},
        {"b85_flock", 60, 30, 1, 0, 0, 18, kShown, Bird(3)},
        {"b86_oak", 120, 218, 1, 0, 0, 30, kShown, Tree(0)},
        {"b87_hay_bales", 90, 165, 1, 0, 0, 30, kShown, HayBales()},
        {"b88_flowers", 50, 56, 1, 0, 0, 30, kShown, Flowers(pal::berry)},
        {"b89_bush", 70, 101, 1, 0, 0, 30, kShown, Bush(bush)},
        {"b90_frog", 45, 72, 3, 0, 0, 12, kShown, Frog(0)},
        {"b91_frog_hops", 45, 72, 3, 0, 0, 8, kAbsent, Frog(1)},
        {"b92_frog_content", 45, 72, 1, 0, 0, 12, kAbsent, Frog(2)},
        {"b93_sparkles", 50, 70, 5, 0, 0, 12, kAbsent, Sparkles()},
        {"b94_bloom", 50, 70, 5, 0, 0, 12, kAbsent, Bloom()},
    };
}

// These rows carry frameCount into their text files, but not whether the sheet is a strip or a
// grid. That choice is made by IsStrip from the row's position.
struct CollSpec {
    const char* name;
    int x, y, fw, fh, frames, dx;
    Draw draw;
};

// Objects 5, 11, 15, 17, 18, 19 and 22 are one strip; the others two rows of three.
bool IsStrip(int k) { return k == 5 || k == 11 || k == 15 || k == 17 || k == 18 || k == 19 || k == 22; }

std::vector<CollSpec> CollObjects() {
    return {
        {"k00_goat", 1450, 120, 175, 240, 3, 30, Goat()},
        {"k01_snail", 3000, 304, 164, 133, 3, 30, SleepingSnail()},
        {"k02_hornets_nest", 3700, 330, 50, 60, 2, 30, Nest()},
        {"k03_vine", 4100, 390, 40, 90, 3, 30, Vine()},
        {"k04_bell_rope", 4700, 260, 20, 125, 2, 30, Rope()},
        {"k05_scarecrow", 0, 0, 60, 88, 5, 30, Scarecrow()},
        {"k06_painting_board", 6662, 220, 150, 150, 1, 30, Painting(false)},
        {"k07_swarm", 0, 0, 80, 125, 4, 30, Swarm(false)},
        {"k08_swarm_angry", 0, 0, 80, 125, 4, 30, Swarm(true)},
        {"k09_cart", -2376, 340, 190, 118, 3, 15, Cart(0)},
        // Drawn whole on its path: the path's eight keys are counted apart
        // from its one frame.
        {"k10_pot", 0, 0, 30, 30, 1, 0, Pot(false)},
        {"k11_bramble_spreads", 0, 0, 175, 60, 5, 30, Bramble(0)},
        {"k12_bramble_creature", 0, 0, 80, 80, 4, 30, Bramble(1)},
        {"k13_hedgehog", 0, 0, 40, 40, 2, 30, Hedgehog(0)},
        {"k14_magpie", 0, 0, 70, 55, 3, 16, Magpie(0)},
        {"k15_magpie_flies", 0, 0, 70, 55, 4, 15, Magpie(1)},
        {"k16_signpost", 0, 0, 60, 141, 2, 30, Signpost()},
        {"k17_owl_drops", 0, 0, 60, 45, 3, 22, BirdDrop()},
        {"k18_owl", 0, 0, 60, 45, 4, 22, OwlWithAcorn()},
        {"k19_acorn", 0, 0, 16, 16, 3, 30, Acorn()},
        {"k20_stump", 0, 0, 60, 47, 1, 12, Stump()},
        {"k21_barrel", 600, 480, 50, 45, 3, 5, Barrel()},
        {"k22_haystack", 0, 0, 70, 70, 4, 30, Haystack()},
        {"k23_crates", 0, 0, 70, 124, 1, 30, Crates()},
        {"k24_tent", 0, 0, 225, 200, 2, 27, Tent(false)},
    };
}

// The part of a picture that its drawing takes up (image pixels).
struct Box {
    double x, y, w, h;
};

struct BagSpec {
    const char* name;
    int x, y, w, h, dx, frames;
    int offX, offY, tearFrames;
    Draw draw;
    Box art{};  // what tears away, the hole and the icon follow; none: the whole picture
};

Box Art(const BagSpec& b) { return b.art.w > 0 ? b.art : Box{0, 0, static_cast<double>(b.w), static_cast<double>(b.h)}; }

// A painted tile fills only its own square of its picture.
Box TileBox(int piece) {
    const TilePicture t = Tile(piece);
    return {t.x, t.y, kTileSize, kTileSize};
}

std::vector<BagSpec> BagObjects() {
    // Pieces need their tearing offsets exactly (29, 44, 26, 32, 28) for the
    // rules that test them once placed.
    return {
        {"stone", 700, 370, 105, 100, 30, 1, 20, 20, 6, Stone()},
        {"piece_sun", 2250, 478, Tile(0).w, Tile(0).h, 30, 1, 29, 20, 6, Piece(0), TileBox(0)},
        {"turnip", 0, 0, 40, 40, 30, 4, 20, 20, 6, Turnip()},
        {"piece_wave", 3350, 360, Tile(1).w, Tile(1).h, 30, 1, 44, 20, 6, Piece(1), TileBox(1)},
        {"piece_flower", 4350, 440, Tile(2).w, Tile(2).h, 30, 1, 26, 20, 6, Piece(2), TileBox(2)},
        {"apple", 0, 0, 30, 30, 30, 3, 20, 20, 6, Apple()},
        {"piece_leaf", 4799, 443, Tile(3).w, Tile(3).h, 30, 1, 32, 20, 6, Piece(3), TileBox(3)},
        {"balloon", 0, 0, 60, 80, 30, 2, 20, 20, 6, Balloon()},
        {"piece_moon", 5114, 446, Tile(4).w, Tile(4).h, 30, 1, 28, 20, 6, Piece(4), TileBox(4)},
        {"sun_sprite", 7420, 154, 39, 42, 30, 2, 20, 20, 6, SunSprite()},
        {"feather", 0, 0, 30, 20, 30, 1, 20, 20, 6, Feather()},
        {"plank", 5300, kPlankY, 44, 45, 30, 1, 20, 20, 6, Plank(false)},
        {"wheel", 0, 0, 30, 20, 15, 3, 20, 20, 6, Wheel()},
        {"seed_pod", 1084, 359, 30, 30, 6, 2, 20, 20, 6, SeedPod()},
        {"chestnut", 0, 0, 40, 40, 30, 1, 20, 20, 6, Chestnut()},
    };
}

// --- text files ---------------------------------------------------------------

std::string Pairs(const std::vector<std::pair<const char*, int>>& pairs) {
    // Builds one "label value" line per pair in the order given, so {"x", -1822} becomes "x
    // -1822". Nothing is sorted or checked for repeats; the order of the braces at the call is the
    // order in the file.
    std::string text;
    for (const auto& [label, value] : pairs) {
        text += label;
        text += ' ';
        text += std::to_string(value);
        text += '\n';
    }
    return text;
}

// The last path gets its newline too, and an empty vector gives an empty text. Entries in matching
// lists are tied together by line number alone, so the order of the vector must be kept.
std::string Join(const std::vector<std::string>& paths) {
    std::string text;
    for (const auto& p : paths) {
        text += p;
        text += '\n';
    }
    return text;
}

// Pads to two digits: 7 gives "07" and 12 stays "12". From 100 on the text simply grows, and names
// would no longer have equal length.
std::string Two(int i) {
    std::string s = std::to_string(i);
    return s.size() < 2 ? "0" + s : s;
}

// --- the bag's four pictures per object -------------------------------------------

// The object's own picture, first frame, drawn into a box at (x, y).
void ObjectAt(cairo_t* cr, const BagSpec& b, double x, double y, double scale, double angle, paint::Rng& rng) {
    // Save and restore keep the transform and the clip from leaking into the caller. The current
    // path is not covered by cairo_save, so callers must arrive with an empty one; anything left
    // over would join the rectangle below and widen the clip.
    cairo_save(cr);
    // Cairo applies these steps to the drawing in reverse: the box is centred on the origin,
    // scaled, turned about its own middle, then moved into place. x and y thus stay the top-left
    // corner of the scaled, unturned box.
    cairo_translate(cr, x + b.w * scale / 2, y + b.h * scale / 2);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -b.w / 2.0, -b.h / 2.0);
    // The clip is set in the object's own units, after the scaling, so strokes that overshoot the
    // w by h box are cut off at any scale.
    cairo_rectangle(cr, 0, 0, b.w, b.h);
    cairo_clip(cr);
    // The drawing function is told the unscaled size and frame 0 of b.frames. It draws just as it
    // would for the object's own sheet, and the transform does the resizing.
    Frame f{cr, static_cast<double>(b.w), static_cast<double>(b.h), 0, b.frames, rng};
    b.draw(f);
    cairo_restore(cr);
}

// The scrap of page that tears away with the object: a ragged paper edge a
// little larger than what the picture draws, whose top-left corner is (x, y).
void ScrapPath(cairo_t* cr, const BagSpec& b, double x, double y, paint::Rng& rng) {
    const Box a = Art(b);
    paint::TornRectPath(cr, x + a.x - 3, y + a.y - 3, a.w + 6, a.h + 6, 2.5, rng);
}

void WriteTearing(const gen::Options& o, const std::string& path, const BagSpec& b) {
    const int fw = b.w + b.offX, fh = b.h + b.offY, n = b.tearFrames;
    const Box a = Art(b);
    WriteSheet(o, path, fw, fh, n, Layout::kStrip, [&](Frame& f) {
        const double ox = b.offX / 2.0, oy = b.offY / 2.0;
        const double k = static_cast<double>(f.index) / (n - 1);
        const double x0 = ox + a.x - 3, y0 = oy + a.y - 3, x1 = ox + a.x + a.w + 3, y1 = oy + a.y + a.h + 3;
        cairo_t* cr = f.cr;
        // The scrap peels from its top-left corner: the corner curls over a
        // little more each frame while the rip runs round the edge, and the
        // whole scrap lifts off the page, its shadow showing the hole
        // behind it. Every frame stays inside the strip's margin.
        paint::Rng same = paint::Rng::For(path, 99);
        ScrapPath(cr, b, ox, oy, same);
        paint::SetColour(cr, pal::ink, 0.08 + 0.22 * k);
        cairo_fill(cr);
        cairo_save(cr);
        const double lift = 2.0 * k, mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
        cairo_translate(cr, mx - lift, my - lift);
        cairo_rotate(cr, -0.03 * k);
        cairo_translate(cr, -mx, -my);
        paint::Rng same2 = paint::Rng::For(path, 99);
        ScrapPath(cr, b, ox, oy, same2);
        paint::SetColour(cr, paint::Mix(pal::paper, pal::cream, 0.5));
        cairo_fill_preserve(cr);
        paint::SetColour(cr, pal::inkSoft, k);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        ObjectAt(cr, b, ox, oy, 1.0, 0.0, f.rng);
        // The curled corner: the paper's back folded over the picture.
        const double curl = std::min(a.w, a.h) * 0.45 * k;
        if (curl > 1) {
            cairo_move_to(cr, x0 + curl + 2, y0);
            cairo_line_to(cr, x0, y0 + curl + 2);
            cairo_line_to(cr, x0 + curl * 0.75, y0 + curl * 0.75);
            cairo_close_path(cr);
            paint::SetColour(cr, pal::ink, 0.25);
            cairo_fill(cr);
            cairo_move_to(cr, x0 + curl, y0);
            cairo_line_to(cr, x0, y0 + curl);
            cairo_line_to(cr, x0 + curl * 0.8, y0 + curl * 0.8);
            cairo_close_path(cr);
            paint::SetColour(cr, paint::Shade(pal::paper, 0.92));
            cairo_fill_preserve(cr);
            paint::SetColour(cr, pal::inkSoft);
            cairo_set_line_width(cr, 0.7);
            cairo_stroke(cr);
        }
        // The rip running round from the top-left corner, along the top and
        // down the right side.
        cairo_set_line_width(cr, 1.0);
        paint::SetColour(cr, pal::ink, 0.8);
        cairo_move_to(cr, x0, y0);
        const double len = (a.w + a.h) * k, top = x1 - x0;
        for (double done = 3; done <= len; done += 3) {
            const double px = done < top ? x0 + done : x1;
            const double py = done < top ? y0 + f.rng.Jitter(1.0) : y0 + (done - top);
            cairo_line_to(cr, std::min(px, x1), std::min(py, y1));
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    });
}

void WriteHole(const gen::Options& o, const std::string& path, const BagSpec& b) {
    const int fw = b.w + b.offX, fh = b.h + b.offY;
    paint::Canvas c(fw, fh);
    cairo_t* cr = c.cr();
    paint::Rng rng = paint::Rng::For(path);
    const double ox = b.offX / 2.0, oy = b.offY / 2.0;
    // The page behind the picture shows through a ragged tear, darker at its rim.
    ScrapPath(cr, b, ox, oy, rng);
    cairo_path_t* hole = cairo_copy_path(cr);
    paint::SetColour(cr, paint::Mix(pal::paperShade, pal::earth, 0.25));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, hole);
    cairo_clip(cr);
    paint::Grain(cr, 0, 0, fw, fh, 0.5, rng);
    cairo_append_path(cr, hole);
    paint::SetColour(cr, pal::ink, 0.25);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_append_path(cr, hole);
    paint::SetColour(cr, pal::cream, 0.95);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    paint::SetColour(cr, pal::inkSoft, 0.9);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_path_destroy(hole);
    paint::SavePng(c, o, path);
}

void WriteIcon(const gen::Options& o, const std::string& path, const BagSpec& b) {
    constexpr int kSize = 80;  // inside the 85 x 85 slot
    paint::Canvas c(kSize, kSize);
    cairo_t* cr = c.cr();
    paint::Rng rng = paint::Rng::For(path);
    paint::TornRectPath(cr, 4, 4, kSize - 8, kSize - 8, 2.5, rng);
    paint::SoftShadow(cr, 2, 2, 0.3);
    paint::SetColour(cr, pal::cream);
    cairo_fill_preserve(cr);
    paint::Ink(cr, 0.8, rng, pal::inkSoft);
    // What the picture draws, as large as the card leaves room for, in its middle.
    const Box a = Art(b);
    const double scale = std::min((kSize - 20.0) / a.w, (kSize - 20.0) / a.h);
    ObjectAt(cr, b, (kSize - a.w * scale) / 2 - a.x * scale, (kSize - a.h * scale) / 2 - a.y * scale, scale, 0.0, rng);
    paint::SavePng(c, o, path);
}

// --- the module -------------------------------------------------------------------

void Generate(const gen::Options& o) {
    std::vector<std::string> charImg, charData, headImg, backImg, backData, collImg, collData;
    std::vector<std::string> tearImg, holeImg, smallImg, tearingImg, tearData, tearingData;

    for (int i = 0; i < 17; ++i) {
        const CharSpec& c = kChars[i];
        const std::string img = std::string("Data\\image\\One\\char_") + Two(i) + "_" + c.name + ".png";
        const std::string data = std::string("Data\\Text\\One\\Char\\c") + Two(i) + "_" + c.name + ".txt";
        WriteSheet(o, img, c.fw, c.fh, c.frames, Layout::kStrip, CharMode(i));
        paint::SaveText(Pairs({{"x", c.x}, {"y", c.y}, {"frameW", c.fw}, {"frameH", c.fh}, {"frameCount", c.frames}}), o,
                        data);
        charImg.push_back(img);
        charData.push_back(data);
    }
    for (int v = 0; v < 6; ++v) {
        const std::string img = "Data\\image\\One\\head_" + std::to_string(v) + ".png";
        WriteSheet(o, img, kHeadW, kHeadH, 5, Layout::kStrip, Head(v));
        headImg.push_back(img);
    }
    paint::SaveText(Pairs({{"x", 109}, {"y", 395}, {"frameW", kHeadW}, {"frameH", kHeadH}}), o, "Data\\Text\\Head_OBJ.txt");

    const std::vector<BackSpec> backs = BackObjects();
    for (const BackSpec& b : backs) {
        const std::string img = std::string("Data\\image\\One\\Back_OBJ\\") + b.name + ".png";
        const std::string data = std::string("Data\\Text\\One\\Back\\") + b.name + ".txt";
        WriteSheet(o, img, b.w, b.h, b.frames, Layout::kStrip, b.draw);
        paint::SaveText(
            Pairs({{"x", b.x}, {"y", b.y}, {"w", b.w}, {"h", b.h}, {"dx", b.dx}, {"state", b.state}}), o, data);
        backImg.push_back(img);
        backData.push_back(data);
    }

    const std::vector<CollSpec> colls = CollObjects();
    for (int k = 0; k < static_cast<int>(colls.size()); ++k) {
        const CollSpec& c = colls[k];
        const std::string img = std::string("Data\\image\\One\\") + c.name + ".png";
        const std::string data = std::string("Data\\Text\\One\\Coll\\") + c.name + ".txt";
        WriteSheet(o, img, c.fw, c.fh, c.frames, IsStrip(k) ? Layout::kStrip : Layout::kGrid, c.draw);
        if (k == 24) {
            WriteSheet(o, "Data\\image\\One\\Back_OBJ\\tent_burn.png", c.fw, c.fh, c.frames, Layout::kGrid, Tent(true));
        }
        paint::SaveText(Pairs({{"x", c.x},
                               {"y", c.y},
                               {"frameW", c.fw},
                               {"frameH", c.fh},
                               {"frameCount", c.frames},
                               {"dx", c.dx}}),
                        o, data);
        collImg.push_back(img);
        collData.push_back(data);
    }

    const std::vector<BagSpec> bag = BagObjects();
    for (int i = 0; i < static_cast<int>(bag.size()); ++i) {
        const BagSpec& b = bag[i];
        const std::string base = std::string("Data\\image\\Bag\\Tear\\");
        // The ending shows the stone from its fixed path, so object 0 lives there.
        const std::string obj = i == 0 ? base + "stone.png" : base + "obj" + Two(i) + "_" + b.name + ".png";
        const std::string hole = base + "hole" + Two(i) + "_" + b.name + ".png";
        const std::string icon = base + "icon" + Two(i) + "_" + b.name + ".png";
        const std::string tearing = base + "tearing" + Two(i) + "_" + b.name + ".png";
        WriteSheet(o, obj, b.w, b.h, b.frames, Layout::kStrip, PaperCut(b.draw));
        WriteHole(o, hole, b);
        WriteIcon(o, icon, b);
        WriteTearing(o, tearing, b);
        const std::string objData = std::string("Data\\Text\\Bag\\Obj\\o") + Two(i) + "_" + b.name + ".txt";
        const std::string animData = std::string("Data\\Text\\Bag\\Anim\\t") + Two(i) + "_" + b.name + ".txt";
        paint::SaveText(Pairs({{"x", b.x}, {"y", b.y}, {"w", b.w}, {"h", b.h}, {"dx", b.dx}}), o, objData);
        paint::SaveText(Pairs({{"offX", b.offX},
                               {"offY", b.offY},
                               {"frameW", b.w + b.offX},
                               {"frameH", b.h + b.offY},
                               {"frameCount", b.tearFrames}}),
                        o, animData);
        tearImg.push_back(obj);
        holeImg.push_back(hole);
        smallImg.push_back(icon);
        tearingImg.push_back(tearing);
        tearData.push_back(objData);
        tearingData.push_back(animData);
    }

    paint::SaveText(Join(charImg), o, "Data\\Address\\One\\Char_Normal.txt");
    paint::SaveText(Join(headImg), o, "Data\\Address\\One\\Char_Head.txt");
    paint::SaveText(Join(backImg), o, "Data\\Address\\One\\Back_OBJ.txt");
    paint::SaveText(Join(collImg), o, "Data\\Address\\One\\Collision_OBJ.txt");
    paint::SaveText(Join(charData), o, "Data\\Text\\One\\Char_OBJ.txt");
    paint::SaveText(Join(backData), o, "Data\\Text\\One\\Back_OBJ.txt");
    paint::SaveText(Join(collData), o, "Data\\Text\\One\\Coll_OBJ.txt");
    paint::SaveText(Join(tearImg), o, "Data\\Address\\Bag\\Tear.txt");
    paint::SaveText(Join(holeImg), o, "Data\\Address\\Bag\\Hole.txt");
    paint::SaveText(Join(smallImg), o, "Data\\Address\\Bag\\Small.txt");
    paint::SaveText(Join(tearingImg), o, "Data\\Address\\Bag\\Tearing.txt");
    paint::SaveText(Join(tearData), o, "Data\\Text\\Bag\\Tear_OBJ.txt");
    paint::SaveText(Join(tearingData), o, "Data\\Text\\Bag\\Tearing_OBJ.txt");
}

// Its constructor receives Generate under the name "level" during static initialisation; nothing
// else here calls Generate. Because no code refers to reg, a linker may drop this object file if
// it is packed into a static library, so it should be linked in directly.
const gen::Register reg("level", Generate);

}  // namespace
}  // namespace level
