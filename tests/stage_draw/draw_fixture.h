// A game started on the small level files with a picture for every slot,
// its scene then emptied (nothing on screen, the character hidden, auto-walk
// on, no panel), so that a test puts on the stage exactly what it looks at
// and draws one frame of Render alone, without an Update before it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/level_files.h"
#include "support/stage_fixture.h"

namespace drawtest {

// One picture as the frame drew it.
struct Drawn {
    std::string name;  // file name without folder and ".png"
    RECT src = {};
    float x = 0, y = 0;                          // where the source's top-left corner landed
    float left = 0, top = 0, right = 0, bottom = 0;  // what the picture covers
    float angle = 0;                             // direction of its top edge, radians
    float width = 0, height = 0;                 // lengths of its top and left edges
    int alpha = 0;
};

class DrawTest : public testing_support::StageTest {
protected:
    void SetUp() override;

    // The files of the game, before it starts; a fixture may change them.
    virtual void Prepare(testing_support::LevelFiles&) {}
    // Also declare the debug overlay's colour pictures.
    bool debugColours_ = false;

    void EmptyScene();
    // One Render inside an open sprite batch.
    std::vector<Drawn> Render();
    std::vector<std::string> Names();
    // Every picture of one Render with this name, in drawing order.
    std::vector<Drawn> Named(const std::string& name);
    // Every picture of one Render whose name begins with prefix.
    std::vector<Drawn> Starting(const std::string& prefix);
    // The one picture of this name; fails the test unless there is exactly one.
    Drawn One(const std::string& name);

    static std::string Back(int i) { return "back" + std::to_string(i); }
    static std::string Coll(int j) { return "coll" + std::to_string(j); }
    static std::string Char(int m) { return "char" + std::to_string(m); }
    static std::string Head(int v) { return "head" + std::to_string(v); }
    static std::string Obj(int i) { return "obj" + std::to_string(i); }
    static std::string Tear(int i) { return "tear" + std::to_string(i); }
    static std::string Hole(int i) { return "hole" + std::to_string(i); }
    static std::string Icon(int i) { return "icon" + std::to_string(i); }

    CStage_One* s_ = nullptr;
};

// Position of name in names (names.size() when absent).
std::size_t IndexOf(const std::vector<std::string>& names, const std::string& name);

}  // namespace drawtest

// RECT lives in the global namespace, where the comparisons must be found.
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
std::ostream& operator<<(std::ostream& os, const RECT& r);
