/*
 * Starts a game on a device that records drawing instead of showing it, empties the scene, and
 * turns a drawn frame into records a test can compare. SetUp has to run first, because it stores
 * the game in s_, which the other methods reach through. Render draws once and reduces each
 * recorded quad to its place, extent, angle and edge lengths. The query methods all go through
 * Render, so each query draws a new frame from the state as it then stands.
 */
#include "draw_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>

#include "app/display.h"
#include "stage_one/back_frames.h"

namespace drawtest {
namespace {

// Drops the folder and the last four characters: "Data/image/One/esc.png" gives "esc". The
// extension is not checked, and a name of four characters or fewer comes back whole.
std::string Stem(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    return name.size() > 4 ? name.substr(0, name.size() - 4) : name;
}

// Strip sizes as the small level files give them: a frame of w x h per frame.
constexpr int kCharFrames[17] = {5, 3, 5, 3, 3, 3, 3, 2, 3, 3, 3, 3, 2, 3, 3, 3, 3};
// Frames per bag object at 40 pixels each: object 2 has 4, so its strip is 160 x 40.
constexpr int kBagStripFrames[15] = {1, 1, 4, 1, 1, 3, 1, 2, 1, 2, 1, 1, 3, 2, 1};

}  // namespace

// Finds the first match, so for a picture drawn several times the order tests compare its earliest
// appearance.
std::size_t IndexOf(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

void DrawTest::SetUp() {
    StageTest::SetUp();
    testing_support::LevelFiles files;
    Prepare(files);
    // Files and pictures are both in place before StartGame is called; the scene is emptied last,
    // since that writes through s_.
    UseLevelFiles(files);

    auto add = [&](const std::string& path, int w, int h) { device_->AddImage(path, w, h); };
    for (const char* p : {"back", "front02", "front1_1", "front2_1", "front3_1", "front1_2", "front2_2", "front3_2",
                          "next01", "next02", "next03", "help_p"}) {
        add(std::string("Data/image/Common/") + p + ".png", 32, 32);
    }
    for (const char* p : {"Not_page", "Cursor_Rock", "Cursor_Fist", "inven_full", "Inventory", "Stone_effect",
                          "gameover1", "gameover2", "gameover3", "gameover4", "warning"}) {
        add(std::string("Data/image/Support/") + p + ".png", 32, 32);
    }
    add("Data/image/Support/sun_effect.png", 414, 124);
    add("Data/image/Support/inventoryNum.png", 150, 25);
    for (const char* p : {"esc", "esc_quit", "esc_main", "esc_resume"}) {
        add(std::string("Data/image/One/") + p + ".png", 200, 50);
    }
    for (int i = 1; i <= 8; ++i) {
        add("Data/image/One/Back_OBJ/smoke" + std::to_string(i) + ".png", 32, 32);
    }
    add("Data/image/One/Back_OBJ/tent_burn.png", 150, 30);
    for (int m = 0; m < 17; ++m) {
        // Animation 16 has three frames, so its strip is 192 x 60.
        add("Data/image/One/" + Char(m) + ".png", 64 * kCharFrames[m], 60);
    }
    for (int v = 0; v < 6; ++v) {
        add("Data/image/One/" + Head(v) + ".png", 160, 32);
    }
    for (int i = 0; i < 95; ++i) {
        // std::max keeps the picture at least one frame wide when the run has no frames.
        add("Data/image/One/Back_OBJ/" + Back(i) + ".png", 40 * std::max(1, back_frames::RunOf(i).frames), 30);
    }
    for (int j = 0; j < 25; ++j) {
        add("Data/image/One/" + Coll(j) + ".png", 150, 30);
    }
    for (int i = 0; i < 15; ++i) {
        add("Data/image/Bag/Tear/" + Obj(i) + ".png", 40 * kBagStripFrames[i], 40);
        add("Data/image/Bag/Hole/" + Hole(i) + ".png", 40, 40);
        add("Data/image/Bag/Small/" + Icon(i) + ".png", 80, 80);
        add("Data/image/Bag/Tearing/" + Tear(i) + ".png", 300, 50);
    }
    // The boxes serve as source rectangles in these pictures, and those the tests set lie within
    // 800 x 600.
    if (debugColours_) {
        for (const char* p : {"Blue", "Yellow", "Pink"}) {
            add(std::string("Data/") + p + ".png", 800, 600);
        }
    }

    s_ = StartGame();
    // A null game ends SetUp here, before EmptyScene would dereference it.
    ASSERT_NE(s_, nullptr);
    EmptyScene();
}

void DrawTest::EmptyScene() {
    for (BackObj& obj : s_->backObj) {
        obj.state = BACK_ABSENT;
    }
    // No box the switch's first Update computed is left for the overlay.
    for (CollObj& obj : s_->collObj) {
        obj.state = COLL_ABSENT;
        obj.frame = 0;
        // Being absent is not enough for collision 4: its box shows at frame 0 in any state, so
        // the rectangle must be empty too.
        obj.hitBox = RECT{};
    }
    for (RECT& box : s_->extraHitBox) {
        box = RECT{};
    }
    for (RECT& box : s_->charHitBox) {
        box = RECT{};
    }
    for (std::int16_t& copy : s_->back11CopyStates) {
        copy = COPY_UNUSED;
    }
    s_->mode = MODE_HIDDEN;
    // gameover4 follows this frame in any mode, so hiding the character would not keep it off the
    // screen.
    s_->charObj[MODE_FATAL16].frame = 0;
    s_->fadeStep = 0;
    std::memset(s_->supportShown, 0, sizeof s_->supportShown);
    s_->tentBurning = 0;
    std::strcpy(s_->stepText, "0");

    CBag* b = bag();
    for (int i = 0; i < kBagObjects; ++i) {
        b->objects[i].state = BAG_OBJ_ABSENT;
        b->anims[i].playing = 0;
        b->marks[i].step = -1;
    }
    b->panelOpen = 0;
    b->fullWarning = 0;
    b->stoneHover = 0;

    CCommonUI* u = ui();
    // Auto-walk keeps the cursor picture away; a test that wants it sets this to 0.
    u->autoWalk = 1;
    u->escMenuOpen = 0;
    // While this is 0 the notice stays away, even with worldStep at 0.
    u->gameStarted = 0;
    u->gameOver = 0;
    u->worldStep = 0;
    u->pageTurnDir = TURN_NONE;
    u->helpState = HELP_CLOSED;
    u->helpFrame = 0;
}

std::vector<Drawn> DrawTest::Render() {
    // Drops earlier records, so the draws, and the texts a test reads afterwards, belong to this
    // frame alone.
    device_->ClearRecords();
    CDisplay* display = CDisplay::GetInstance();
    display->sprite->Begin(D3DXSPRITE_ALPHABLEND);
    s_->Render();
    display->sprite->End();

    std::vector<Drawn> out;
    for (const fake::DrawCall& call : device_->draws()) {
        Drawn d;
        d.name = Stem(call.path);
        d.src = RECT{call.src.left, call.src.top, call.src.right, call.src.bottom};
        d.x = call.dst[0].x;
        d.y = call.dst[0].y;
        d.left = d.right = call.dst[0].x;
        d.top = d.bottom = call.dst[0].y;
        // A turned picture can reach beyond its first corner on any side, so the extent is taken
        // over all corners.
        for (const platform::Point2& p : call.dst) {
            d.left = std::min(d.left, p.x);
            d.right = std::max(d.right, p.x);
            d.top = std::min(d.top, p.y);
            d.bottom = std::max(d.bottom, p.y);
        }
        // Corner 0 to 1 is the top edge, corner 0 to 3 the left edge. Corners (20, 0) and (84, 0)
        // give angle 0 and width 64. Edge lengths stay right for a turned picture, where right -
        // left would not.
        d.angle = std::atan2(call.dst[1].y - call.dst[0].y, call.dst[1].x - call.dst[0].x);
        d.width = std::hypot(call.dst[1].x - call.dst[0].x, call.dst[1].y - call.dst[0].y);
        d.height = std::hypot(call.dst[3].x - call.dst[0].x, call.dst[3].y - call.dst[0].y);
        d.alpha = call.alpha;
        out.push_back(d);
    }
    return out;
}

std::vector<std::string> DrawTest::Names() {
    std::vector<std::string> names;
    for (const Drawn& d : Render()) {
        names.push_back(d.name);
    }
    return names;
}

std::vector<Drawn> DrawTest::Named(const std::string& name) {
    std::vector<Drawn> out;
    for (const Drawn& d : Render()) {
        if (d.name == name) {
            out.push_back(d);
        }
    }
    return out;
}

std::vector<Drawn> DrawTest::Starting(const std::string& prefix) {
    std::vector<Drawn> out;
    for (const Drawn& d : Render()) {
        // A name shorter than the prefix simply compares unequal.
        if (d.name.compare(0, prefix.size(), prefix) == 0) {
            out.push_back(d);
        }
    }
    return out;
}

Drawn DrawTest::One(const std::string& name) {
    const std::vector<Drawn> all = Named(name);
    EXPECT_EQ(all.size(), 1u) << name;
    // A wrong count is recorded without stopping the test: the caller gets the first match, or an
    // empty Drawn if there is none.
    return all.empty() ? Drawn{} : all.front();
}

}  // namespace drawtest

std::ostream& operator<<(std::ostream& os, const RECT& r) {
    return os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
