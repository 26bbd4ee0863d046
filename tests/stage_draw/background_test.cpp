// The scene's background objects: which are drawn in which state, the frame
// each animated one shows, and the objects drawn in more than one copy or
// mirrored.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "draw_fixture.h"
#include "stage_one/back_frames.h"

namespace drawtest {
namespace {

class BackgroundTest : public DrawTest {
protected:
    // Every animated object's frames are as wide as 10 + its number, so a
    // frame read from another object's run shows.
    void Prepare(testing_support::LevelFiles& files) override {
        for (const back_frames::FrameRun& run : back_frames::kRuns) {
            // Object 16 gets frames 26 wide and object 17 frames 27 wide, so their second frames
            // start at 26 and 27, and a rectangle cut from the wrong run cannot match. Slice below
            // relies on the same 10 + number.
            files.SetValue(testing_support::LevelFiles::BackData(run.object), 3, 10 + run.object);
        }
    }

    // Each background object as often as it was drawn.
    std::multiset<int> DrawnBackgrounds() {
        // A multiset keeps repeats, so the boards of object 20 count one by one. Names that match
        // no background, such as those of the character, are passed over.
        std::multiset<int> out;
        for (const std::string& name : Names()) {
            for (int i = 0; i < kBackCount; ++i) {
                if (name == Back(i)) {
                    out.insert(i);
                }
            }
        }
        return out;
    }
};

struct StateCase {
    const char* name;
    BackState state;
    std::multiset<int> drawn;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

// Every object once, but those left out; 20 shows its twelve boards and 72
// its mirrored twin as well.
std::multiset<int> OnScreenAllBut(std::set<int> left_out) {
    std::multiset<int> out;
    for (int i = 0; i < kBackCount; ++i) {
        if (!left_out.count(i)) {
            out.insert(i);
        }
    }
    // The loop above has already put in the first board, so this adds eleven more: 1 + 11 = 12.
    // These extras and the twin of 72 go in whatever left_out holds, so a caller that leaves out
    // 20 or 72 would still expect them.
    for (int board = 1; board < 12; ++board) {
        out.insert(20);
    }
    out.insert(72);
    return out;
}

class BackgroundStateTest : public BackgroundTest, public testing::WithParamInterface<StateCase> {};

// Puts all the objects in the same state at once and compares complete multisets. An object that
// is missing, one that should not show and a wrong number of copies each fail the same comparison.
TEST_P(BackgroundStateTest, OnlyTheObjectsThatShowInThatStateAreDrawn) {
    for (BackObj& obj : s_->backObj) {
        obj.state = GetParam().state;
    }
    EXPECT_EQ(DrawnBackgrounds(), GetParam().drawn);
}

// Each list is everything that may be drawn in that state, so a change in one object's visibility
// needs its number added or removed here. An object can be in several lists: 12, 17 and 57 show on
// screen, armed and animating, while 93 and 94 show only when animating. The case name becomes
// part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    States, BackgroundStateTest,
    testing::Values(StateCase{"OnScreen", BACK_ONSCREEN, OnScreenAllBut({92, 93, 94})},
                    StateCase{"Armed", BACK_ARMED, {12, 17, 27, 56, 57, 59}},
                    StateCase{"Animating", BACK_ANIMATING, {12, 17, 57, 91, 92, 93, 94}},
                    StateCase{"AltOnScreen", BACK_ALT_ONSCREEN, {22, 92}},
                    StateCase{"OffScreen", BACK_OFFSCREEN, {}}, StateCase{"Absent", BACK_ABSENT, {}},
                    StateCase{"AltOffScreen", BACK_ALT_OFFSCREEN, {}}, StateCase{"Done", BACK_DONE, {}}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// Each animated object, a state it is drawn in and the counter of its frame.
struct FrameCase {
    int object;
    BackState state;
    // A pointer to the stage's member lets one test body set a different counter for each object.
    std::int32_t CStage_One::*counter;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << "background " << c.object; }

class BackgroundFrameTest : public BackgroundTest, public testing::WithParamInterface<FrameCase> {
protected:
    // The source rectangle the object is drawn with, its counter at value.
    RECT DrawnWith(int value) {
        s_->backObj[GetParam().object].state = GetParam().state;
        s_->*GetParam().counter = value;
        return One(Back(GetParam().object)).src;
    }
    // Uses the width that Prepare wrote into the level data. For object 16 and k = 2 this is 26
    // wide: {52, 0, 78, 30}.
    RECT Slice(int k) const {
        const int w = 10 + GetParam().object;
        return RECT{k * w, 0, (k + 1) * w, 30};
    }
};

TEST_P(BackgroundFrameTest, ShowsItsOwnFrameAndNeverReadsPastItsStrip) {
    // The length comes from the object's run, and valid counters go from 0 to frames - 1. With a
    // run of 5, the counters 4, 5 and 45 must all give slice 4, and both 0 and -1 slice 0.
    const int frames = back_frames::RunOf(GetParam().object).frames;
    EXPECT_EQ(DrawnWith(0), Slice(0));
    EXPECT_EQ(DrawnWith(frames - 1), Slice(frames - 1));
    EXPECT_EQ(DrawnWith(frames), Slice(frames - 1)) << "a counter past the strip shows the last frame";
    EXPECT_EQ(DrawnWith(frames + 40), Slice(frames - 1));
    EXPECT_EQ(DrawnWith(-1), Slice(0)) << "a counter below the strip shows the first frame";
}

// The state in a row must be one that the state test above lists for the object: 22 uses its
// alternative on-screen state, and 93 and 94 have to be animating. The counter of 24 is back24Key,
// where the other rows use a member ending in Frame.
const FrameCase kFrameCases[] = {
        FrameCase{1, BACK_ONSCREEN, &CStage_One::back1Frame}, FrameCase{6, BACK_ONSCREEN, &CStage_One::back6Frame},
        FrameCase{12, BACK_ARMED, &CStage_One::back12Frame}, FrameCase{13, BACK_ONSCREEN, &CStage_One::back13Frame},
        FrameCase{14, BACK_ONSCREEN, &CStage_One::back14Frame}, FrameCase{16, BACK_ONSCREEN, &CStage_One::back16Frame},
        FrameCase{17, BACK_ANIMATING, &CStage_One::back17Frame},
        FrameCase{18, BACK_ONSCREEN, &CStage_One::back18Frame}, FrameCase{19, BACK_ONSCREEN, &CStage_One::back19Frame},
        FrameCase{21, BACK_ONSCREEN, &CStage_One::back21Frame},
        FrameCase{22, BACK_ALT_ONSCREEN, &CStage_One::back22Frame},
        FrameCase{23, BACK_ONSCREEN, &CStage_One::back23Frame}, FrameCase{24, BACK_ONSCREEN, &CStage_One::back24Key},
        FrameCase{25, BACK_ONSCREEN, &CStage_One::back25Frame}, FrameCase{27, BACK_ARMED, &CStage_One::back27Frame},
        FrameCase{29, BACK_ONSCREEN, &CStage_One::back29Frame}, FrameCase{30, BACK_ONSCREEN, &CStage_One::back30Frame},
        FrameCase{31, BACK_ONSCREEN, &CStage_One::back31Frame}, FrameCase{56, BACK_ARMED, &CStage_One::back56Frame},
        FrameCase{57, BACK_ANIMATING, &CStage_One::back57Frame},
        FrameCase{58, BACK_ONSCREEN, &CStage_One::back58Frame}, FrameCase{59, BACK_ARMED, &CStage_One::back59Frame},
        FrameCase{73, BACK_ONSCREEN, &CStage_One::back73Frame}, FrameCase{74, BACK_ONSCREEN, &CStage_One::back74Frame},
        FrameCase{75, BACK_ONSCREEN, &CStage_One::back75Frame}, FrameCase{90, BACK_ONSCREEN, &CStage_One::back90Frame},
        FrameCase{91, BACK_ANIMATING, &CStage_One::back91Frame},
        FrameCase{93, BACK_ANIMATING, &CStage_One::back93Frame},
        FrameCase{94, BACK_ANIMATING, &CStage_One::back94Frame}};

INSTANTIATE_TEST_SUITE_P(Objects, BackgroundFrameTest, testing::ValuesIn(kFrameCases));

// The table above is written by hand, while kRuns is what the stage's frames are defined by. A run
// added without a row here fails this test instead of going untested.
TEST(BackgroundFrameCases, CoverEveryAnimatedObject) {
    for (const back_frames::FrameRun& run : back_frames::kRuns) {
        bool found = false;
        for (const FrameCase& c : kFrameCases) {
            found = found || c.object == run.object;
        }
        EXPECT_TRUE(found) << "background " << run.object;
    }
}

TEST_F(BackgroundTest, TheBoardwalkHasTwelveBoardsAndTheMissingBoardsGap) {
    s_->backObj[20].state = BACK_ONSCREEN;
    s_->backObj[20].x = 100;
    s_->backObj[20].y = 500;
    std::vector<float> lefts;
    for (const Drawn& d : Named(Back(20))) {
        lefts.push_back(d.left - 100);
        EXPECT_EQ(d.top, 500.0f);
        EXPECT_EQ(d.right - d.left, 80.0f) << "each board at twice its picture's size";
    }
    // Places are 89 apart and each board is 80 wide, which leaves 9 between neighbours. There are
    // thirteen places for twelve boards: place 10, at 890, stays empty, and the last two stand at
    // 11 * 89 = 979 and 12 * 89 = 1068.
    EXPECT_EQ(lefts, (std::vector<float>{0, 89, 178, 267, 356, 445, 534, 623, 712, 801, 979, 1068}));
    for (float left : lefts) {
        // The usual overlap test for a board against the gap from 890 to 979. The neighbours just
        // clear it: 801 + 80 = 881 ends before 890, and 979 is not below 979.
        EXPECT_FALSE(left + 80 > 890 && left < 890 + 89) << "a board stands in the gap at " << left;
    }
}

TEST_F(BackgroundTest, SeventyTwoHasAMirroredTwinEndingAt805) {
    s_->backObj[72].state = BACK_ONSCREEN;
    s_->backObj[72].x = 30;
    s_->backObj[72].y = 40;
    const std::vector<Drawn> both = Named(Back(72));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].left, 30.0f);
    EXPECT_EQ(both[0].right, 110.0f);
    EXPECT_FLOAT_EQ(both[0].angle, 0.0f);
    // The twin is fixed by its right edge, because mirroring makes it grow leftwards: it covers
    // 755 to 835, while the first copy covers 30 to 110.
    EXPECT_EQ(both[1].right, 30.0f + 805);
    EXPECT_EQ(both[1].left, 30.0f + 805 - 80) << "it extends to the left of x + 805";
    // Half a turn may be reported as pi or as -pi, and both mean the same, so the sign is dropped.
    EXPECT_FLOAT_EQ(std::fabs(both[1].angle), static_cast<float>(M_PI)) << "mirrored";
}

TEST_F(BackgroundTest, SixteenMirroredWalksLeftOfItsX) {
    BackObj& crow = s_->backObj[16];
    crow.state = BACK_ONSCREEN;
    crow.x = 400;
    crow.y = 100;
    // The width Prepare gave object 16. At twice its size a frame is 52 wide, so the drawing
    // covers 400 to 452 unmirrored and 348 to 400 mirrored; x is the edge that stays put.
    const int frameW = 10 + 16;
    for (float scaleX : {2.0f, -2.0f}) {
        SCOPED_TRACE(scaleX);
        s_->back16ScaleX = scaleX;
        const Drawn d = One(Back(16));
        EXPECT_EQ(d.left, scaleX > 0 ? 400.0f : 400.0f - 2 * frameW);
        EXPECT_EQ(d.right, scaleX > 0 ? 400.0f + 2 * frameW : 400.0f);
        EXPECT_EQ(d.bottom - d.top, 60.0f);
    }
}

TEST_F(BackgroundTest, TheFarLayerIsDrawnFirstAndSlightlySeeThrough) {
    // 50, 53 and 55 belong to the far layer and are expected at alpha 248. 0 and 60 stand for the
    // nearer objects, and everything else in the rendered scene has to be fully opaque too.
    for (int i : {0, 50, 53, 55, 60}) {
        s_->backObj[i].state = BACK_ONSCREEN;
    }
    const std::vector<Drawn> drawn = Render();
    std::vector<std::string> names;
    for (const Drawn& d : drawn) {
        names.push_back(d.name);
        if (d.name == Back(50) || d.name == Back(53) || d.name == Back(55)) {
            EXPECT_EQ(d.alpha, 248) << d.name;
        } else {
            EXPECT_EQ(d.alpha, 255) << d.name;
        }
    }
    EXPECT_LT(IndexOf(names, Back(55)), IndexOf(names, Back(0))) << "the far strips lie under the loop";
    EXPECT_LT(IndexOf(names, Back(0)), IndexOf(names, Back(60)));
}

TEST_F(BackgroundTest, ElevensCopiesShowWhereTheyStandWhileOnScreen) {
    s_->back11CopyStates[0] = COPY_ONSCREEN;
    s_->back11CopyStates[1] = COPY_OFFSCREEN;
    s_->back11CopyStates[3] = COPY_ONSCREEN;
    s_->back11CopyX[0] = 10;
    s_->back11CopyY[0] = 20;
    s_->back11CopyX[3] = 300;
    s_->back11CopyY[3] = 310;
    const std::vector<Drawn> copies = Named(Back(11));
    ASSERT_EQ(copies.size(), 2u) << "object 11 itself is absent; copies 1 and 2 are not on screen";
    EXPECT_EQ(copies[0].x, 10.0f);
    EXPECT_EQ(copies[0].y, 20.0f);
    // The list holds only what was drawn, in copy order, so its second entry is copy 3 and not
    // copy 1.
    EXPECT_EQ(copies[1].x, 300.0f);
    EXPECT_EQ(copies[1].y, 310.0f);
}

TEST_F(BackgroundTest, TheSwallowTurnsWithItsAngle) {
    BackObj& swallow = s_->backObj[4];
    swallow.state = BACK_ONSCREEN;
    swallow.x = 200;
    swallow.y = 100;
    s_->back4Angle = 0.5f;
    const Drawn d = One(Back(4));
    // Turning must not change the cut: the source is still the whole picture, and only the angle
    // differs.
    EXPECT_EQ(d.src, (RECT{0, 0, swallow.w, swallow.h}));
    EXPECT_NEAR(d.angle, 0.5f, 1e-4);
}

}  // namespace
}  // namespace drawtest
