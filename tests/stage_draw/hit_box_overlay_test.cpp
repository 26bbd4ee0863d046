// The hit-box overlay: the character's boxes in pink by mode, the collision
// and extra boxes in blue exactly while they are computed, nothing at all
// without the debug colours.
#include <gtest/gtest.h>

#include "draw_fixture.h"

namespace drawtest {
namespace {

// Hides each box's identity in its rectangle, because the drawn picture itself carries only a
// colour's name. The top edge tells the group (420 character, 500 collision, 520 extra) and the
// left edge the index. Boxes decodes both, so one comparison covers which boxes were drawn and in
// what order.
class OverlayTest : public DrawTest {
protected:
    // Set in the constructor because SetUp reads the flag when it declares the pictures; a test
    // body would be too late.
    OverlayTest() { debugColours_ = true; }

    void SetUp() override {
        DrawTest::SetUp();
        // Every box distinct and not empty, so each draw names its box.
        for (int k = 0; k < 3; ++k) {
            // Box 2 becomes {210, 420, 260, 480}, which Boxes reads back as (210 - 10) / 100 = 2.
            s_->charHitBox[k] = RECT{10 + 100 * k, 420, 60 + 100 * k, 480};
        }
        for (int j = 0; j < kCollCount; ++j) {
            // Collision 24 becomes {240, 500, 245, 510}, read back as 240 / 10 = 24.
            s_->collObj[j].hitBox = RECT{10 * j, 500, 10 * j + 5, 510};
        }
        for (int k = 0; k < 8; ++k) {
            s_->extraHitBox[k] = RECT{10 * k, 520, 10 * k + 5, 530};
        }
        // The bell rope's box is computed at frame 0 in any state.
        s_->collObj[4].frame = 1;
    }

    // The boxes of the last frame's overlay, by name ("char 0", "coll 3",
    // "extra 5"), in drawing order.
    std::vector<std::string> Boxes() {
        std::vector<std::string> out;
        for (const Drawn& d : Render()) {
            // Colour alone would not do: the bag's overlay also draws pink pieces and blue rulers
            // in every frame. The top edge tells them apart, and whatever matches no group skips
            // the placement checks below.
            if (d.name == "Pink" && d.src.top == 420) {
                out.push_back("char " + std::to_string((d.src.left - 10) / 100));
            } else if (d.name == "Blue" && d.src.top == 500) {
                out.push_back("coll " + std::to_string(d.src.left / 10));
            } else if (d.name == "Blue" && d.src.top == 520) {
                out.push_back("extra " + std::to_string(d.src.left / 10));
            } else {
                continue;
            }
            EXPECT_EQ(d.x, static_cast<float>(d.src.left)) << "each box stands where it is";
            EXPECT_EQ(d.y, static_cast<float>(d.src.top));
            EXPECT_EQ(d.width, static_cast<float>(d.src.right - d.src.left));
        }
        return out;
    }
};

struct ModeCase {
    const char* name;
    int mode;
    int frame;       // of the mode's own animation
    int vineFrame;   // collision 3's frame
    std::vector<std::string> boxes;
};

// gtest finds this overload by the argument's type and prints the case's name on failure instead
// of its raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class CharacterBoxTest : public OverlayTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(CharacterBoxTest, ShowsTheBoxesTheModeComputes) {
    s_->mode = GetParam().mode;
    // Keeps a mode without an entry in charObj from writing outside the array.
    if (GetParam().mode >= 0 && GetParam().mode < kCharCount) {
        s_->charObj[GetParam().mode].frame = GetParam().frame;
    }
    // The ride depends on this frame as well as on its mode: at 2 the box char 1 is added, at 1 it
    // is not.
    s_->collObj[3].frame = GetParam().vineFrame;
    EXPECT_EQ(Boxes(), GetParam().boxes);
}

// The lists are in drawing order, which is not always index order: under the vine char 1 comes
// after char 2. The frame cases sit at the limits: the snail leap has its boxes at frames 0 and 4
// and none at 5 or -1. The lambda turns each name into part of the test's name, so names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Modes, CharacterBoxTest,
    testing::Values(ModeCase{"Walk", MODE_WALK, 0, 0, {"char 0", "char 1", "char 2"}},
                    ModeCase{"Leap", MODE_PATH2, 3, 0, {"char 0"}},
                    ModeCase{"RideUnderTheVine", MODE_WALK_ALT, 0, 2, {"char 0", "char 2", "char 1"}},
                    ModeCase{"Ride", MODE_WALK_ALT, 0, 1, {"char 0", "char 2"}},
                    ModeCase{"SnailLeapFrame0", MODE_PATH9, 0, 0, {"char 0", "char 1", "char 2"}},
                    ModeCase{"SnailLeapFrame4", MODE_PATH9, 4, 0, {"char 0", "char 1", "char 2"}},
                    ModeCase{"SnailLeapFrame5", MODE_PATH9, 5, 0, {}},
                    ModeCase{"SnailLeapFrameNegative", MODE_PATH9, -1, 0, {}},
                    ModeCase{"Dismount", MODE_SCENE10, 2, 0, {"char 0", "char 1"}},
                    ModeCase{"DismountFrame5", MODE_SCENE10, 5, 0, {}},
                    ModeCase{"Fly", MODE_FLY, 1, 0, {"char 0", "char 1"}},
                    ModeCase{"Hit", MODE_HIT, 0, 0, {}}, ModeCase{"Fall", MODE_FALL, 0, 0, {}},
                    ModeCase{"Hidden", MODE_HIDDEN, 0, 0, {}}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// One object of the scene put into a state.
struct Setting {
    enum Kind { COLL, BACK, BAG } kind;
    int index;
    int state;
    // Used for COLL alone; the other kinds leave it at 0 and the test ignores it.
    int frame;
};

struct BoxCase {
    const char* name;
    std::vector<Setting> scene;
    std::vector<std::string> boxes;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class SceneBoxTest : public OverlayTest, public testing::WithParamInterface<BoxCase> {};

// All boxes are filled by SetUp while their objects are absent, so a box appears here because of
// the states the case sets and not because its rectangle is non-empty.
TEST_P(SceneBoxTest, ShowsExactlyTheBoxesComputedThisFrame) {
    s_->mode = MODE_HIDDEN;
    for (const Setting& set : GetParam().scene) {
        switch (set.kind) {
            case Setting::COLL:
                s_->collObj[set.index].state = set.state;
                s_->collObj[set.index].frame = set.frame;
                break;
            case Setting::BACK: s_->backObj[set.index].state = set.state; break;
            case Setting::BAG: bag()->objects[set.index].state = set.state; break;
        }
    }
    // The match is exact: an extra box or a changed order fails just as a missing box does.
    EXPECT_EQ(Boxes(), GetParam().boxes);
}

constexpr Setting C(int j, int state, int frame = 0) { return Setting{Setting::COLL, j, state, frame}; }

// The turnip's extra 0 needs both the snail on screen and the turnip placed; with either changed
// only coll 1 remains. The rope shows at frame 0 even off screen, but at frame 1 only once done.
// Being done keeps the boxes of 3 and 4 and drops that of 6. In the last case the drawing order is
// fixed by the overlay, not by the scene list or the index: 7 and 13 are set last yet drawn first,
// and 18, 17, 16 run backwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneBoxTest,
    testing::Values(
        BoxCase{"Nothing", {}, {}}, BoxCase{"GoatWaiting", {C(0, COLL_ONSCREEN)}, {"coll 0"}},
        BoxCase{"GoatMunching", {C(0, COLL_ONSCREEN, 1)}, {}},
        BoxCase{"SnailWithTheTurnipPlaced",
                {C(1, COLL_ONSCREEN), Setting{Setting::BAG, 2, BAG_OBJ_PLACED, 0}},
                {"extra 0", "coll 1"}},
        BoxCase{"SnailWithTheTurnipInTheScene",
                {C(1, COLL_ONSCREEN), Setting{Setting::BAG, 2, BAG_OBJ_ONSCREEN, 0}},
                {"coll 1"}},
        BoxCase{"SnailDoneTurnipPlaced", {C(1, COLL_DONE), Setting{Setting::BAG, 2, BAG_OBJ_PLACED, 0}}, {"coll 1"}},
        BoxCase{"NestSplit", {C(2, COLL_ONSCREEN, 1)}, {}}, BoxCase{"VineDone", {C(3, COLL_DONE, 2)}, {"coll 3"}},
        BoxCase{"RopeAtRestOffScreen", {C(4, COLL_OFFSCREEN, 0)}, {"coll 4"}},
        BoxCase{"RopePulled", {C(4, COLL_ONSCREEN, 1)}, {}}, BoxCase{"RopeDone", {C(4, COLL_DONE, 1)}, {"coll 4"}},
        BoxCase{"ScarecrowDrooping", {C(5, COLL_PLAYING, 3)}, {"coll 5"}},
        BoxCase{"Board", {C(6, COLL_ONSCREEN)}, {"coll 6", "extra 1", "extra 2", "extra 3", "extra 4"}},
        BoxCase{"BoardDone", {C(6, COLL_DONE)}, {}},
        BoxCase{"Boardwalk", {Setting{Setting::BACK, 20, BACK_ONSCREEN, 0}}, {"extra 5"}},
        BoxCase{"Pot", {C(10, COLL_ONSCREEN, 6)}, {"coll 10"}},
        BoxCase{"BramblesFullyGrown", {C(11, COLL_ONSCREEN, 4)}, {"coll 11"}},
        BoxCase{"BramblesPastTheirTable", {C(11, COLL_ONSCREEN, 5)}, {}},
        BoxCase{"BrambleCreature", {C(12, COLL_ONSCREEN)}, {"coll 12", "extra 6"}},
        BoxCase{"Tent", {C(24, COLL_ONSCREEN)}, {"coll 24", "extra 7"}},
        BoxCase{"TentBurning", {C(24, COLL_ONSCREEN, 1)}, {}},
        BoxCase{"GoneKeepsItsBoxOffTheOverlay", {C(9, COLL_GONE)}, {}},
        BoxCase{"TheRestInTheirOrder",
                {C(14, COLL_ONSCREEN), C(15, COLL_ONSCREEN), C(16, COLL_ONSCREEN), C(17, COLL_ONSCREEN),
                 C(18, COLL_ONSCREEN), C(19, COLL_ONSCREEN), C(20, COLL_ONSCREEN), C(21, COLL_ONSCREEN),
                 C(22, COLL_ONSCREEN), C(23, COLL_ONSCREEN), C(7, COLL_ONSCREEN), C(13, COLL_ONSCREEN)},
                {"coll 7", "coll 13", "coll 14", "coll 15", "coll 18", "coll 17", "coll 16", "coll 19", "coll 20",
                 "coll 21", "coll 22", "coll 23"}}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST_F(OverlayTest, TheBagsOverlayMarksBoxesPiecesAndRulers) {
    CBag* b = bag();
    b->objects[7].state = BAG_OBJ_PLACED;
    b->objects[7].hitRect = RECT{600, 100, 680, 180};
    // Object 7's hot spot is entry 6, so an object's number cannot be used as its hot-spot index.
    b->hotSpots[6] = RECT{680, 100, 710, 130};
    b->objects[2].state = BAG_OBJ_ONSCREEN;
    b->objects[2].hitRect = RECT{200, 100, 280, 180};
    // An object in the bag adds no yellow box, although its rectangle is not empty.
    b->objects[9].state = BAG_OBJ_IN_BAG;
    b->objects[9].hitRect = RECT{1, 1, 50, 50};
    b->anims[4].x = 333;
    b->anims[4].y = 222;
    std::vector<Drawn> yellow, pink, blue;
    for (const Drawn& d : Render()) {
        if (d.name == "Yellow") {
            yellow.push_back(d);
        } else if (d.name == "Pink") {
            pink.push_back(d);
        } else if (d.name == "Blue") {
            blue.push_back(d);
        }
    }
    // Asserted, since the lines below index the vector. Object 2 comes first although 7 was set up
    // before it.
    ASSERT_EQ(yellow.size(), 3u) << "object 2's box, then object 7's box and hot spot";
    EXPECT_EQ(yellow[0].src, b->objects[2].hitRect);
    EXPECT_EQ(yellow[1].src, b->objects[7].hitRect);
    EXPECT_EQ(yellow[2].src, b->hotSpots[6]);
    EXPECT_EQ(yellow[2].x, 680.0f);
    EXPECT_EQ(yellow[2].y, 100.0f);

    ASSERT_EQ(pink.size(), 5u) << "the five pieces, whatever their states";
    // The third piece takes its place from anims[4]. Its source is 50 pixels wide and covers 100,
    // so it is drawn at twice its size.
    EXPECT_EQ(pink[2].x, 333.0f);
    EXPECT_EQ(pink[2].y, 222.0f);
    EXPECT_EQ(pink[2].src, (RECT{250, 0, 300, 50}));
    EXPECT_EQ(pink[2].width, 100.0f);

    // Exactly twelve also means that no collision or extra box is among them. The rulers run from
    // y = 350 to 350 + 10 * 11 = 460, across the full 800 pixels.
    ASSERT_EQ(blue.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(blue[k].y, 350.0f + 10 * k);
        EXPECT_EQ(blue[k].x, 0.0f);
        EXPECT_EQ(blue[k].width, 800.0f);
        EXPECT_EQ(blue[k].height, 3.0f);
    }
}

// Runs on the plain fixture, where debugColours_ stays false. The character, a collision and a bag
// object each get a state and a box that would be drawn if the colours were there, so their
// absence means something.
TEST_F(DrawTest, WithoutTheDebugColoursTheOverlaysDrawNothing) {
    s_->mode = MODE_WALK;
    for (int k = 0; k < 3; ++k) {
        s_->charHitBox[k] = RECT{10, 10, 50, 50};
    }
    s_->collObj[0].state = COLL_ONSCREEN;
    s_->collObj[0].hitBox = RECT{10, 10, 50, 50};
    bag()->objects[0].state = BAG_OBJ_ONSCREEN;
    bag()->objects[0].hitRect = RECT{10, 10, 50, 50};
    const std::vector<std::string> names = Names();
    for (const char* colour : {"Blue", "Yellow", "Pink"}) {
        EXPECT_EQ(IndexOf(names, colour), names.size()) << colour;
    }
    // The loop above would also pass on a frame without pictures; this rules that out and makes
    // back() valid.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "help_p") << "the book's help tab is the last picture";
}

}  // namespace
}  // namespace drawtest
