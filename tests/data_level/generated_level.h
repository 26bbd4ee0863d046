// The generated Data folder's level and bag, read the way the stage and the
// bag read them: the lists, the data files' values, and the frame rectangles
// that the game cuts from each picture.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace generated_level {

// A game path ("Data\image\One\x.png") as a file of the generated folder.
std::string FileOf(const std::string& gamePath);

// The whitespace-separated tokens of a list; a missing file fails the test.
std::vector<std::string> Tokens(const std::string& gamePath);

struct Pair {
    std::string label;
    long long value;
};

// The "%s %d" pairs of a data file; a malformed file fails the test.
std::vector<Pair> Pairs(const std::string& gamePath);
std::vector<int> Values(const std::string& gamePath);

struct Size {
    int w = 0, h = 0;
};

// Width and height from the PNG's header.
Size PngSize(const std::string& gamePath);

struct Rect {
    int l, t, r, b;
};

bool Touch(const Rect& a, const Rect& c);

struct Level {
    std::vector<std::string> charImg, headImg, backImg, collImg, charData, backData, collData;
    std::vector<std::string> tearImg, holeImg, smallImg, tearingImg, tearData, tearingData;
    std::vector<std::vector<int>> chr, back, coll, obj, anim;
    std::vector<int> head;
};

// Read once, on first use.
const Level& L();

// Field indices of the records.
enum { X = 0, Y = 1, W = 2, H = 3 };
constexpr int kCharFrames = 4, kBackDx = 4, kBackState = 5, kCollFrames = 4, kCollDx = 5, kObjDx = 4;
constexpr int kAnimFrames = 4;

// Frames of background object i (the stage's frame-rectangle table; 1 for
// the objects drawn whole).
int BackFrames(int i);
// Collision objects cut from one horizontal strip (the others: two rows of three).
bool CollIsStrip(int k);
// Frames of bag object i's picture (the bag's fixed frame tables).
int BagFrames(int i);

// One picture of the level or the bag with every rectangle the game cuts
// from it; a picture drawn whole has one rectangle, the whole picture.
struct Sheet {
    std::string picture;  // game path
    std::string what;     // for messages: "collision 10", ...
    std::vector<Rect> frames;
};

std::vector<Sheet> LevelSheets();

// A picture held in a cairo surface (read from a PNG or drawn), which it
// owns: ARGB32, premultiplied, little-endian.
class Surface {
public:
    explicit Surface(cairo_surface_t* s) : s_(s) {}
    ~Surface() { cairo_surface_destroy(s_); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
    int w() const { return cairo_image_surface_get_width(s_); }
    int h() const { return cairo_image_surface_get_height(s_); }
    // Channel 0 blue, 1 green, 2 red, 3 alpha.
    int at(int x, int y, int channel) const {
        cairo_surface_flush(s_);
        return cairo_image_surface_get_data(s_)[y * cairo_image_surface_get_stride(s_) + x * 4 + channel];
    }
    int alpha(int x, int y) const { return at(x, y, 3); }
    cairo_surface_t* get() const { return s_; }

private:
    cairo_surface_t* s_;
};

}  // namespace generated_level
