// The character by its mode: the body's frame, the head over the walking
// body, the fall's one picture, nothing while hidden.
#include <gtest/gtest.h>

#include "draw_fixture.h"

namespace drawtest {
namespace {

struct Part {
    std::string name;
    int frame;  // of its own strip
};

// One mode with the pictures expected for it, listed in drawing order, so the head comes after the
// body it lies on.
struct ModeCase {
    const char* name;
    int mode;
    int frame;  // the mode's animation's current frame
    int headVariant;
    std::vector<Part> drawn;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class CharacterTest : public DrawTest, public testing::WithParamInterface<ModeCase> {
protected:
    // Picks out the body and head pictures by how their names start and keeps their drawing order,
    // which the test compares entry by entry.
    std::vector<Drawn> CharacterDraws() {
        std::vector<Drawn> out;
        for (const Drawn& d : Render()) {
            if (d.name.rfind("char", 0) == 0 || d.name.rfind("head", 0) == 0) {
                out.push_back(d);
            }
        }
        return out;
    }
};

TEST_P(CharacterTest, DrawsTheModesAnimation) {
    const ModeCase& c = GetParam();
    s_->mode = c.mode;
    s_->headVariant = c.headVariant;
    // Gives all the animations the same position, so that only the picture's name and its cut tell
    // which one was drawn.
    for (CharObj& anim : s_->charObj) {
        anim.x = 75;
        anim.y = 450;
    }
    // The table also has modes without an animation, such as -1, which must not be used as an
    // index.
    if (c.mode >= 0 && c.mode < kCharCount) {
        s_->charObj[c.mode].frame = c.frame;
    }
    s_->head.x = 109;
    s_->head.y = 395;

    const std::vector<Drawn> drawn = CharacterDraws();
    ASSERT_EQ(drawn.size(), c.drawn.size());
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        const Part& want = c.drawn[k];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(drawn[k].name, want.name);
        const bool head = want.name.rfind("head", 0) == 0;
        const int w = head ? 32 : 64;
        const int h = head ? 32 : 60;
        // Body frames are 64 x 60 and head frames 32 x 32. Frame 3 is cut from 192 to 256 for the
        // body and from 96 to 128 for the head.
        EXPECT_EQ(drawn[k].src, (RECT{want.frame * w, 0, (want.frame + 1) * w, h}));
        EXPECT_EQ(drawn[k].x, head ? 109.0f : 75.0f);
        EXPECT_EQ(drawn[k].y, head ? 395.0f : 450.0f);
        EXPECT_EQ(drawn[k].right - drawn[k].left, 2.0f * w);
    }
}

// Frames past a strip are held to its last: 8 becomes 4 when walking, and the head takes that held
// frame, not the 8. A head variant of 9 is held to 5 in the same way. The fall shows frame 2
// whatever its counter says, and only MODE_WALK draws a head.
INSTANTIATE_TEST_SUITE_P(
    Modes, CharacterTest,
    testing::Values(ModeCase{"WalkWithTheHeadOnTop", MODE_WALK, 3, 2, {{"char0", 3}, {"head2", 3}}},
                    ModeCase{"WalkFirstFrameCalmHead", MODE_WALK, 0, 0, {{"char0", 0}, {"head0", 0}}},
                    ModeCase{"WalkPastItsStripHeadFollows", MODE_WALK, 8, 5, {{"char0", 4}, {"head5", 4}}},
                    ModeCase{"WalkUnknownHeadIsHeldToTheLast", MODE_WALK, 1, 9, {{"char0", 1}, {"head5", 1}}},
                    ModeCase{"FallAlwaysShowsFrameTwo", MODE_FALL, 0, 0, {{"char6", 2}}},
                    ModeCase{"FallOnItsLastFrameToo", MODE_FALL, 1, 0, {{"char6", 2}}},
                    ModeCase{"HitHasNoHead", MODE_HIT, 2, 0, {{"char1", 2}}},
                    ModeCase{"WalkAltHasNoHead", MODE_WALK_ALT, 1, 0, {{"char5", 1}}},
                    ModeCase{"ScriptedPath", MODE_PATH2, 3, 0, {{"char2", 3}}},
                    ModeCase{"PathPastItsStripShowsItsLast", MODE_PATH9, 4, 0, {{"char9", 2}}},
                    ModeCase{"LastMode", MODE_FATAL16, 2, 0, {{"char16", 2}}},
                    ModeCase{"Hidden", MODE_HIDDEN, 0, 0, {}}, ModeCase{"NoSuchMode17", 17, 0, 0, {}},
                    ModeCase{"NoSuchMode19", 19, 0, 0, {}}, ModeCase{"Negative", -1, 0, 0, {}}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, TheCharacterStandsBetweenTheSceneAndThePlacedPieces) {
    s_->mode = MODE_WALK;
    s_->backObj[4].state = BACK_ONSCREEN;
    s_->backObj[25].state = BACK_ONSCREEN;
    s_->collObj[21].state = COLL_ONSCREEN;
    s_->collObj[3].state = COLL_ONSCREEN;
    const std::vector<std::string> names = Names();
    EXPECT_LT(IndexOf(names, Coll(21)), IndexOf(names, Back(4)));
    EXPECT_LT(IndexOf(names, Back(4)), IndexOf(names, "char0"));
    EXPECT_LT(IndexOf(names, "char0"), IndexOf(names, "head0"));
    EXPECT_LT(IndexOf(names, "head0"), IndexOf(names, Back(25)));
    EXPECT_LT(IndexOf(names, Back(25)), IndexOf(names, Coll(3)));
    // A name that was not drawn gets the list's size as its index, which would still satisfy the
    // comparison before this one. This line proves that the last picture is really there.
    EXPECT_LT(IndexOf(names, Coll(3)), names.size());
}

}  // namespace
}  // namespace drawtest
