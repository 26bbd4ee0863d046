// The level as a new game lays it out: placements from anchors, fixed
// positions, frame rectangles, drawn sizes and start states.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "stage_one/back_frames.h"
#include "stage_one/visible_band.h"
#include "support/stage_fixture.h"
#include "support/stage_snapshot.h"

namespace {

using testing_support::LevelFiles;
using testing_support::Pairs;
using testing_support::StageTest;

// Tests here change the level through the data files alone: they fill a LevelFiles, start a game
// on it and read the finished layout back.
class LayoutTest : public StageTest {
protected:
    // The files have to be in place before StartGame, which lays the level out from them. What the
    // start prints is captured and dropped, to keep it out of the test log.
    CStage_One* Start(const LevelFiles& files = LevelFiles()) {
        UseLevelFiles(files);
        testing::internal::CaptureStdout();
        CStage_One* game = StartGame();
        testing::internal::GetCapturedStdout();
        return game;
    }
};

// Says which table a Spot's index counts in: the stage's backObj, its collObj, or the objects of
// the bag.
enum Kind { BACK, COLL, BAG };

struct Spot {
    Kind kind;
    int index;
};

// Gives a copy of the position as it is now. Bag objects come from the CBag singleton and not from
// the stage passed in, so the two agree only for the game that is running.
POINT At(const CStage_One& s, Spot spot) {
    switch (spot.kind) {
        case BACK:
            return POINT{s.backObj[spot.index].x, s.backObj[spot.index].y};
        case COLL:
            return POINT{s.collObj[spot.index].x, s.collObj[spot.index].y};
        case BAG:
            return POINT{CBag::GetInstance()->objects[spot.index].x, CBag::GetInstance()->objects[spot.index].y};
    }
    // Reached only by a value outside Kind; each of the three cases returns by itself.
    return POINT{};
}

// A coordinate the layout sets whatever the anchor.
constexpr int kFromAnchor = -1000000000;

// One row of the placement table. Each axis is either anchor plus offset or a fixed coordinate,
// and a fixed coordinate wins: for Back51 x is back 50's x + 200, while y is 489 and the row's dy
// of 0 is not used.
struct PlacedCase {
    const char* name;
    Spot object;
    Spot anchor;
    int dx, dy;
    int fixedX = kFromAnchor;
    int fixedY = kFromAnchor;
};

class PlacedTest : public LayoutTest, public testing::WithParamInterface<PlacedCase> {};

// Anchor and object are both read from the finished layout, so the rows need no absolute
// positions. With the default files back 60 stands at (6000, 360), which puts back 62 at (7077,
// 466) and back 74, placed from 62, at (7213, 632).
TEST_P(PlacedTest, StandsAtItsAnchorsOffset) {
    CStage_One* s = Start();
    const PlacedCase& c = GetParam();
    POINT anchor = At(*s, c.anchor);
    POINT placed = At(*s, c.object);
    EXPECT_EQ(placed.x, c.fixedX != kFromAnchor ? c.fixedX : anchor.x + c.dx);
    EXPECT_EQ(placed.y, c.fixedY != kFromAnchor ? c.fixedY : anchor.y + c.dy);
}

// Every placement of the layout, in its order: each object against its
// anchor as the layout left the anchor (so that an object placed before its
// anchor would stand elsewhere), or at its fixed coordinate.
INSTANTIATE_TEST_SUITE_P(
    Rows, PlacedTest,
    testing::Values(PlacedCase{"Back5OnBag1", {BACK, 5}, {BAG, 1}, -182, -168},
                    PlacedCase{"Back6OnBag3", {BACK, 6}, {BAG, 3}, -100, -110},
                    PlacedCase{"Back7OnBag4", {BACK, 7}, {BAG, 4}, -146, -150},
                    PlacedCase{"Back8OnBag6", {BACK, 8}, {BAG, 6}, -39, -13},
                    PlacedCase{"Back9OnBag8", {BACK, 9}, {BAG, 8}, -124, -156},
                    PlacedCase{"Back10OnColl2", {BACK, 10}, {COLL, 2}, -198, -2},
                    PlacedCase{"Back20OnBag11", {BACK, 20}, {BAG, 11}, 89, 0},
                    PlacedCase{"Back23OnColl9", {BACK, 23}, {COLL, 9}, 116, -46},
                    PlacedCase{"Back61OnBack60", {BACK, 61}, {BACK, 60}, 350, 0},
                    PlacedCase{"Back62OnBack60", {BACK, 62}, {BACK, 60}, 1077, 106},
                    PlacedCase{"Back63OnBack60", {BACK, 63}, {BACK, 60}, 4226, -153},
                    PlacedCase{"Back64OnBack60", {BACK, 64}, {BACK, 60}, 2705, 9},
                    PlacedCase{"Back65OnBack60", {BACK, 65}, {BACK, 60}, 5668, 120},
                    PlacedCase{"Back66OnBack60", {BACK, 66}, {BACK, 60}, 7817, 14},
                    PlacedCase{"Back67OnBack60", {BACK, 67}, {BACK, 60}, 617, -46},
                    PlacedCase{"Back68OnBack60", {BACK, 68}, {BACK, 60}, 3633, 113},
                    PlacedCase{"Back69OnBack60", {BACK, 69}, {BACK, 60}, 1423, 72},
                    PlacedCase{"Back70OnBack60", {BACK, 70}, {BACK, 60}, 1722, 145},
                    PlacedCase{"Back71OnBack60", {BACK, 71}, {BACK, 60}, 2167, 49},
                    PlacedCase{"Back72OnBack60", {BACK, 72}, {BACK, 60}, 2517, 9},
                    PlacedCase{"Back74OnPlacedBack62", {BACK, 74}, {BACK, 62}, 136, 166},
                    PlacedCase{"Back75OnPlacedBack65", {BACK, 75}, {BACK, 65}, 360, 178},
                    PlacedCase{"Back73OnPlacedBack63", {BACK, 73}, {BACK, 63}, 12, 158},
                    PlacedCase{"Back50OnBack60", {BACK, 50}, {BACK, 60}, 288, 444},
                    PlacedCase{"Back51OnPlacedBack50", {BACK, 51}, {BACK, 50}, 200, 0, kFromAnchor, 489},
                    PlacedCase{"Back52OnPlacedBack51", {BACK, 52}, {BACK, 51}, 200, 0, kFromAnchor, 489},
                    PlacedCase{"Back53OnPlacedBack52", {BACK, 53}, {BACK, 52}, 200, 0, kFromAnchor, 489},
                    PlacedCase{"Back54OnPlacedBack53", {BACK, 54}, {BACK, 53}, 200, 0, kFromAnchor, 489},
                    PlacedCase{"Back55OnPlacedBack54", {BACK, 55}, {BACK, 54}, 200, 0, kFromAnchor, 489},
                    PlacedCase{"Back76OnBack60", {BACK, 76}, {BACK, 60}, 1412, 322},
                    PlacedCase{"Back77OnBack60", {BACK, 77}, {BACK, 60}, 1625, 227},
                    PlacedCase{"Back78OnBack60", {BACK, 78}, {BACK, 60}, 3365, 277},
                    PlacedCase{"Back79OnBack60", {BACK, 79}, {BACK, 60}, 3315, 30},
                    PlacedCase{"Back80OnBack60", {BACK, 80}, {BACK, 60}, 2014, 289},
                    PlacedCase{"Back81OnBack60", {BACK, 81}, {BACK, 60}, 5135, 56},
                    PlacedCase{"Back82OnBack60", {BACK, 82}, {BACK, 60}, 5288, 379},
                    PlacedCase{"Back83OnBack60", {BACK, 83}, {BACK, 60}, 7299, 454},
                    PlacedCase{"Back84OnBack60", {BACK, 84}, {BACK, 60}, 2203, 261},
                    PlacedCase{"Back85OnBack60", {BACK, 85}, {BACK, 60}, 5338, 30},
                    PlacedCase{"Back86OnBack60", {BACK, 86}, {BACK, 60}, 6356, 88},
                    PlacedCase{"Back87OnBack60", {BACK, 87}, {BACK, 60}, 3648, 194},
                    PlacedCase{"Back88OnBack60", {BACK, 88}, {BACK, 60}, 6380, 413},
                    PlacedCase{"Back89OnBack60", {BACK, 89}, {BACK, 60}, 3913, 322},
                    PlacedCase{"Back90OnBack60", {BACK, 90}, {BACK, 60}, 1800, 0, kFromAnchor, 332},
                    PlacedCase{"Bag14OnBack28", {BAG, 14}, {BACK, 28}, 25, -81},
                    PlacedCase{"Back32OnPlacedBack5", {BACK, 32}, {BACK, 5}, -455, 176},
                    PlacedCase{"Back33OnPlacedBack6", {BACK, 33}, {BACK, 6}, -1009, 184},
                    PlacedCase{"Back34OnPlacedBack6", {BACK, 34}, {BACK, 6}, -697, 274},
                    PlacedCase{"Back35OnPlacedBack6", {BACK, 35}, {BACK, 6}, -228, 219},
                    PlacedCase{"Back36OnPlacedBack6", {BACK, 36}, {BACK, 6}, 976, 7},
                    PlacedCase{"Back37OnPlacedBack7", {BACK, 37}, {BACK, 7}, -510, 89},
                    PlacedCase{"Back38OnPlacedBack7", {BACK, 38}, {BACK, 7}, 604, 30},
                    PlacedCase{"Back39OnPlacedBack8", {BACK, 39}, {BACK, 8}, -896, -92},
                    PlacedCase{"Back40OnPlacedBack8", {BACK, 40}, {BACK, 8}, 497, 120},
                    PlacedCase{"Back41OnPlacedBack9", {BACK, 41}, {BACK, 9}, -171, 254},
                    PlacedCase{"Back42OnPlacedBack9", {BACK, 42}, {BACK, 9}, 558, 108},
                    PlacedCase{"Back43OnColl2", {BACK, 43}, {COLL, 2}, -582, 24},
                    PlacedCase{"Back44OnColl2", {BACK, 44}, {COLL, 2}, -515, -21},
                    PlacedCase{"Back45OnColl2", {BACK, 45}, {COLL, 2}, -364, 16},
                    PlacedCase{"Back46AtItsX", {BACK, 46}, {COLL, 0}, 0, -61, 18500},
                    PlacedCase{"Back47OnColl0", {BACK, 47}, {COLL, 0}, -510, 224},
                    PlacedCase{"Back48OnColl0", {BACK, 48}, {COLL, 0}, -99, 250},
                    PlacedCase{"Back49OnColl0", {BACK, 49}, {COLL, 0}, 405, 267},
                    PlacedCase{"Coll14OnPlacedBack50", {COLL, 14}, {BACK, 50}, 3000, -100},
                    PlacedCase{"Coll22OnBack60", {COLL, 22}, {BACK, 60}, 6300, 0, kFromAnchor, 429},
                    PlacedCase{"Coll23OnBack60", {COLL, 23}, {BACK, 60}, 3000, 0, kFromAnchor, 322},
                    PlacedCase{"Coll18OnPlacedBack63", {COLL, 18}, {BACK, 63}, 203, 166},
                    PlacedCase{"Coll16OnPlacedBack63", {COLL, 16}, {BACK, 63}, -150, 396},
                    PlacedCase{"Coll20OnPlacedBack90", {COLL, 20}, {BACK, 90}, 13, 144},
                    PlacedCase{"Coll24OnBack60", {COLL, 24}, {BACK, 60}, 6601, 144},
                    PlacedCase{"Back15OnColl6", {BACK, 15}, {COLL, 6}, -77, 46},
                    PlacedCase{"Bag2OnColl0", {BAG, 2}, {COLL, 0}, 144, 92},
                    PlacedCase{"Bag12OnColl9", {BAG, 12}, {COLL, 9}, 292, 198}),
    [](const testing::TestParamInfo<PlacedCase>& i) { return std::string(i.param.name); });

TEST_F(LayoutTest, FixedCoordinatesHoldWhateverTheDataFilesSay) {
    // The positions written here, -5 and 7, lie far from the fixed ones, so a coordinate that came
    // from the file would show at once. Collision objects 22 and 23 get no file of their own and
    // are checked on the default ones.
    LevelFiles files;
    files.Set(LevelFiles::BackData(46), Pairs({-5, -5, 40, 30, 20, 0}));
    files.Set(LevelFiles::BackData(90), Pairs({-5, -5, 40, 30, 20, 0}));
    for (int i = 51; i <= 55; ++i) {
        files.Set(LevelFiles::BackData(i), Pairs({-5, 7, 40, 30, 20, 0}));
    }
    CStage_One* s = Start(files);
    EXPECT_EQ(s->backObj[46].x, 18500);
    EXPECT_EQ(s->backObj[46].y, s->collObj[0].y - 61);
    // Each of the five hangs on the one before, starting from back 50, so 55 ends 1000 to the
    // right of 50. Only y is fixed: the x of -5 in their files must not come through either.
    for (int i = 51; i <= 55; ++i) {
        EXPECT_EQ(s->backObj[i].x, s->backObj[i - 1].x + 200) << i;
        EXPECT_EQ(s->backObj[i].y, 489) << i;
    }
    EXPECT_EQ(s->backObj[90].x, s->backObj[60].x + 1800);
    EXPECT_EQ(s->backObj[90].y, 332);
    EXPECT_EQ(s->collObj[22].x, s->backObj[60].x + 6300);
    EXPECT_EQ(s->collObj[22].y, 429);
    EXPECT_EQ(s->collObj[23].x, s->backObj[60].x + 3000);
    EXPECT_EQ(s->collObj[23].y, 322);
}

// PlacedTest compares objects with their anchors only, and would still pass if an anchor itself
// had drifted. This test pins anchors such as back 60 and collision objects 0, 6 and 9 to absolute
// positions.
TEST_F(LayoutTest, ObjectsNotPlacedKeepTheirDataFilePositions) {
    CStage_One* s = Start();
    // The default files give background i the position (100 * i, 300 + i) and collision object k
    // the position (1000 + 100 * k, 200 + k). No two objects of a table share a position, so one
    // filled from another's file is caught.
    for (int i : {0, 1, 2, 3, 4, 11, 12, 13, 16, 60}) {
        EXPECT_EQ(s->backObj[i].x, 100 * i) << i;
        EXPECT_EQ(s->backObj[i].y, 300 + i) << i;
    }
    for (int k : {0, 1, 5, 6, 9, 21}) {
        EXPECT_EQ(s->collObj[k].x, 1000 + 100 * k) << k;
        EXPECT_EQ(s->collObj[k].y, 200 + k) << k;
    }
}

// The expected values start from the numbers in the file and not from the anchor's position in the
// game, so the whole chain is checked: back 63 at 11226, then back 73 at 11238.
TEST_F(LayoutTest, MovingTheMainAnchorMovesWhatIsPlacedFromIt) {
    LevelFiles files;
    files.Set(LevelFiles::BackData(60), Pairs({7000, 400, 40, 30, 20, 0}));
    CStage_One* s = Start(files);
    EXPECT_EQ(s->backObj[63].x, 7000 + 4226);
    EXPECT_EQ(s->backObj[73].x, 7000 + 4226 + 12) << "placed from 63, which 60 placed";
    EXPECT_EQ(s->collObj[18].y, 400 - 153 + 166);
    EXPECT_EQ(s->collObj[20].x, 7000 + 1800 + 13) << "placed from 90, whose y is fixed";
    // Moving back 60 down to 400 leaves this at 476, because the chain of y values starts anew at
    // back 90's fixed 332.
    EXPECT_EQ(s->collObj[20].y, 332 + 144);
}

TEST_F(LayoutTest, DrawnSizesAreTwiceTheImageButTheTwoWideRepeatedPictures) {
    CStage_One* s = Start();
    for (int i = 0; i < kBackCount; ++i) {
        // The default picture is 40 by 30, and the factor applies to both sides: 80 by 60 for
        // most, 1200 by 900 for object 20 and 320 by 240 for object 72.
        int scale = i == 20 ? 30 : i == 72 ? 8 : 2;
        EXPECT_EQ(s->backObj[i].drawW, scale * 40) << i;
        EXPECT_EQ(s->backObj[i].drawH, scale * 30) << i;
    }
    for (const CharObj& anim : s->charObj) {
        EXPECT_EQ(anim.drawW, 128);
        EXPECT_EQ(anim.drawH, 120);
    }
    // Twice the head's frame of 32 by 32.
    EXPECT_EQ(s->head.drawW, 64);
    EXPECT_EQ(s->head.drawH, 64);
}

TEST_F(LayoutTest, CharacterAndHeadFramesAreOneStrip) {
    LevelFiles files;
    // The third and fourth values are the size of a frame and the fifth is the number of frames.
    // The sides are odd and unlike each other, so swapped sides or a default size can't pass by
    // chance.
    files.Set(LevelFiles::CharData(9), Pairs({75, 205, 155, 181, 5}));
    CStage_One* s = Start(files);
    const CharObj& anim = s->charObj[9];
    // Frames stand side by side with no gap, the right edge of one being the left edge of the
    // next: the last, frame 4, spans 620 to 775.
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(anim.frames[j].left, 155 * j) << j;
        EXPECT_EQ(anim.frames[j].top, 0) << j;
        EXPECT_EQ(anim.frames[j].right, 155 * (j + 1)) << j;
        EXPECT_EQ(anim.frames[j].bottom, 181) << j;
    }
    for (int j = 0; j < kHeadFrames; ++j) {
        EXPECT_EQ(s->head.frames[j].left, 32 * j) << j;
        EXPECT_EQ(s->head.frames[j].right, 32 * (j + 1)) << j;
        EXPECT_EQ(s->head.frames[j].bottom, 32) << j;
    }
}

// Objects differ in how their picture is cut: all frames in one row, or the first three in one row
// and the rest in a second.
struct CollFramesCase {
    int object;
    bool oneStrip;
};

class CollFramesTest : public LayoutTest, public testing::WithParamInterface<CollFramesCase> {};

TEST_P(CollFramesTest, OneStripOrTwoRowsOfThree) {
    const int k = GetParam().object;
    LevelFiles files;
    // Width 30 and height 20 differ, so that a mix-up of the two shows, and seven frames reach
    // past the first row of three.
    files.Set(LevelFiles::CollData(k), Pairs({1000, 300, 30, 20, 7, 20}));
    CStage_One* s = Start(files);
    const RECT* f = s->collObj[k].frames;
    for (int j = 0; j < 7; ++j) {
        // The second row starts at frame 3 and takes all that follow. Frame 3 is back at column 0
        // with top 20; frame 6 is column 3 and spans 90 to 120. In one strip frame 6 is column 6
        // and spans 180 to 210.
        bool secondRow = !GetParam().oneStrip && j >= 3;
        int column = secondRow ? j - 3 : j;
        EXPECT_EQ(f[j].left, 30 * column) << "frame " << j;
        EXPECT_EQ(f[j].right, 30 * (column + 1)) << "frame " << j;
        EXPECT_EQ(f[j].top, secondRow ? 20 : 0) << "frame " << j;
        EXPECT_EQ(f[j].bottom, secondRow ? 40 : 20) << "frame " << j;
    }
}

// A new object that is cut as one strip belongs in this list with true. The four with false stand
// for the two-row cut.
INSTANTIATE_TEST_SUITE_P(Objects, CollFramesTest,
                         testing::Values(CollFramesCase{5, true}, CollFramesCase{11, true}, CollFramesCase{15, true},
                                         CollFramesCase{17, true}, CollFramesCase{18, true}, CollFramesCase{19, true},
                                         CollFramesCase{22, true}, CollFramesCase{0, false}, CollFramesCase{6, false},
                                         CollFramesCase{10, false}, CollFramesCase{24, false}),
                         [](const testing::TestParamInfo<CollFramesCase>& i) {
                             // Googletest takes only letters, digits and underscores here and
                             // wants each name once, so an object can be listed only one time.
                             return "Coll" + std::to_string(i.param.object);
                         });

TEST_F(LayoutTest, BackgroundFrameRectanglesFillTheirTableWithoutGaps) {
    LevelFiles files;
    for (int i = 0; i < kBackCount; ++i) {
        // Object i gets a picture of 10 + i by 5 + i. No two objects share a width or a height, so
        // rectangles built from another object's size, or written into another's run, come out
        // wrong.
        files.Set(LevelFiles::BackData(i), Pairs({0, 0, 10 + i, 5 + i, 20, 0}));
    }
    CStage_One* s = Start(files);
    // Counts how many runs claim each entry of the table. The runs come from the same header as
    // the game's frame numbers, so the test checks them too and not just the rectangles.
    int covered[kBackFrameRects] = {};
    for (const back_frames::FrameRun& run : back_frames::kRuns) {
        for (int k = 0; k < run.frames; ++k) {
            // Has to stop the test and not just report: the next line would write past the end of
            // covered.
            ASSERT_LT(run.base + k, kBackFrameRects);
            ++covered[run.base + k];
            const RECT& r = s->backFrameRects[run.base + k];
            const int w = 10 + run.object, h = 5 + run.object;
            EXPECT_EQ(r.left, k * w) << "object " << run.object << " frame " << k;
            EXPECT_EQ(r.right, (k + 1) * w) << "object " << run.object << " frame " << k;
            EXPECT_EQ(r.top, 0);
            EXPECT_EQ(r.bottom, h) << "object " << run.object;
        }
    }
    // A count of 0 is a hole between runs and 2 is an overlap, where one object's frames would
    // overwrite another's. Changing the length of one run means moving the bases after it.
    for (int e = 0; e < kBackFrameRects; ++e) {
        EXPECT_EQ(covered[e], 1) << "entry " << e;
    }
    // Background 4 has its source rectangle in a field apart from the table: 10 + 4 wide and 5 + 4
    // high.
    EXPECT_EQ(s->back4Src.right, 14);
    EXPECT_EQ(s->back4Src.bottom, 9);
}

TEST_F(LayoutTest, StartStatesOfTheCollisionAndBagObjects) {
    CStage_One* s = Start();
    // Whatever is not in this set has to start as COLL_OFFSCREEN, so an object that comes into the
    // level later on must be added here.
    const std::set<int> absentColl = {5, 7, 8, 10, 11, 12, 13, 15, 17, 19};
    for (int k = 0; k < kCollCount; ++k) {
        EXPECT_EQ(s->collObj[k].state, absentColl.count(k) ? COLL_ABSENT : COLL_OFFSCREEN) << k;
        EXPECT_EQ(s->collObj[k].stamp, -1) << k;
        EXPECT_EQ(s->collObj[k].frame, 0) << k;
    }
    // The switch's first Update has run the bag's: what it found in the
    // visible band is on screen.
    for (int i = 0; i < kBagObjects; ++i) {
        const BagObject& obj = bag()->objects[i];
        const bool absent = i == 5 || i == 7 || i == 10;
        // Worked out from where the object stands and how wide it is drawn, so a changed default
        // position doesn't break the test. Absence comes first: objects 5, 7 and 10 stay absent
        // even inside the band.
        const int inScene = visible_band::Entered(obj.x, obj.drawW) ? BAG_OBJ_ONSCREEN : BAG_OBJ_OFFSCREEN;
        EXPECT_EQ(obj.state, absent ? BAG_OBJ_ABSENT : inScene) << i;
    }
}

// Every object and every tearing strip of its own size, so that a table
// built from a neighbour's size shows.
TEST_F(LayoutTest, TheBagsFrameTablesTakeEachObjectsOwnSize) {
    LevelFiles files;
    for (int i = 0; i < kBagObjects; ++i) {
        // Object i is 10 + 3 * i wide and 20 + 2 * i high, and its strip below has frames of 30 +
        // 5 * i by 15 + i, one to four of them.
        files.Set(LevelFiles::BagObjectData(i), Pairs({500 + 100 * i, 100, 10 + 3 * i, 20 + 2 * i, 20}));
        files.Set(LevelFiles::BagAnimData(i), Pairs({20, 20, 30 + 5 * i, 15 + i, 1 + i % 4}));
    }
    Start(files);
    const CBag& b = *bag();
    auto w = [](int i) { return 10 + 3 * i; };
    auto h = [](int i) { return 20 + 2 * i; };
    // Checks one row of frames against the size given to object i. The count is the number of
    // frames to look at and must not exceed the table passed in. For object 12, 46 wide and 44
    // high, the three frames start at 0, 46 and 92.
    auto strip = [&](int i, const RECT* frames, int count) {
        for (int j = 0; j < count; ++j) {
            EXPECT_EQ(frames[j].left, w(i) * j) << "object " << i << " frame " << j;
            EXPECT_EQ(frames[j].top, 0) << "object " << i << " frame " << j;
            EXPECT_EQ(frames[j].right, w(i) * (j + 1)) << "object " << i << " frame " << j;
            EXPECT_EQ(frames[j].bottom, h(i)) << "object " << i << " frame " << j;
        }
    };
    strip(2, b.obj2FrameRects, 4);
    strip(5, b.obj5FrameRects, 3);
    strip(7, b.obj7FrameRects, 2);
    strip(9, b.obj9FrameRects, 2);
    strip(12, b.obj12FrameRects, 3);
    strip(13, b.obj13FrameRects, 2);
    EXPECT_EQ(b.obj0FrameRect.left, 0);
    EXPECT_EQ(b.obj0FrameRect.top, 0);
    EXPECT_EQ(b.obj0FrameRect.right, w(0)) << "the rolling stone turns about its middle";
    EXPECT_EQ(b.obj0FrameRect.bottom, h(0));
    for (int i = 0; i < kBagObjects; ++i) {
        EXPECT_EQ(b.objects[i].drawW, 2 * w(i)) << i;
        EXPECT_EQ(b.objects[i].drawH, 2 * h(i)) << i;
        const TearAnim& anim = b.anims[i];
        // Stops the test on a wrong count, since the loop below runs up to frameCount and would
        // otherwise compare the wrong number of frames.
        ASSERT_EQ(anim.frameCount, 1 + i % 4) << i;
        // Strip 7 has 1 + 7 % 4 = 4 frames of 65 by 22, the last from 195 to 260.
        for (int j = 0; j < anim.frameCount; ++j) {
            EXPECT_EQ(anim.frames[j].left, (30 + 5 * i) * j) << "strip " << i << " frame " << j;
            EXPECT_EQ(anim.frames[j].right, (30 + 5 * i) * (j + 1)) << "strip " << i << " frame " << j;
            EXPECT_EQ(anim.frames[j].bottom, 15 + i) << "strip " << i << " frame " << j;
        }
    }
    // These pictures have sizes of their own that the files set above don't touch: page numbers of
    // 50 by 25 and suns of 138 by 124, three of each in a row.
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(b.pageNumberRects[p].left, 50 * p);
        EXPECT_EQ(b.pageNumberRects[p].right, 50 * p + 50);
        EXPECT_EQ(b.pageNumberRects[p].bottom, 25);
        EXPECT_EQ(b.sunFrameRects[p].left, 138 * p);
        EXPECT_EQ(b.sunFrameRects[p].right, 138 * p + 138);
        EXPECT_EQ(b.sunFrameRects[p].bottom, 124);
    }
    EXPECT_EQ(b.rulerRect.right, 800);
    EXPECT_EQ(b.rulerRect.bottom, 3);
}

// Every value of the stage itself (not of its objects) starts at 0, but
// these. The boxes the first Update computes and the frame tables the layout
// builds are told elsewhere.
TEST_F(LayoutTest, TheStagesOwnValuesStartAtTheirStartValues) {
    CStage_One* s = Start();
    // Holds just the exceptions to 0, under the names the snapshot gives them. The lookup goes
    // from the snapshot to this map, so a key has to match its name letter for letter.
    std::map<std::string, double> expected = {
        {"stage.back16ScaleX", 2.0},   {"stage.coll7Scale", 2.0},      {"stage.back93Stamp", -1},
        {"stage.back29StartX", -500000}, {"stage.quitPos.x", 306},     {"stage.quitPos.y", 400},
        {"stage.mainPos.x", 306},      {"stage.mainPos.y", 340},       {"stage.resumePos.x", 306},
        {"stage.resumePos.y", 280},
    };
    for (int e = 0; e < STAMP_COUNT; ++e) {
        expected["stage.eventStamp[" + std::to_string(e) + "]"] = -1;
    }
    for (int k = 0; k < 4; ++k) {
        expected["stage.back11CopyStates[" + std::to_string(k) + "]"] = COPY_UNUSED;
    }
    int seen = 0;
    // rfind(prefix, 0) == 0 asks whether the name begins with the prefix. Names of objects and of
    // the bag fall out by the first condition, boxes and frame tables by the others.
    for (const auto& [name, value] : testing_support::TakeSnapshot(*s, *bag())) {
        if (name.rfind("stage.", 0) != 0 || name.find("HitBox") != std::string::npos ||
            name.rfind("stage.back4Src", 0) == 0 || name.rfind("stage.backFrameRects", 0) == 0) {
            continue;
        }
        ++seen;
        // A value without an entry must be 0, so a field newly added to the snapshot is checked
        // from the start; it needs an entry above only if it starts at something else.
        const auto it = expected.find(name);
        EXPECT_EQ(value, it == expected.end() ? 0.0 : it->second) << name;
    }
    // Keeps the loop from passing on nothing, as it would if the snapshot were empty or its
    // "stage." prefix changed.
    EXPECT_GT(seen, 100);
    EXPECT_EQ(s->mode, MODE_WALK);
    // Exact equality needs a clock that does not move between the start of the game and this line.
    EXPECT_EQ(s->walkTick, GetTickCount());
    EXPECT_EQ(s->animTick, GetTickCount());
}

TEST_F(LayoutTest, SlotsStandAtTheirHomesOnEveryPage) {
    Start();
    // The five places of one page, 95 apart both ways: three in the upper row and two in the
    // lower. Slots run on through the pages, so s % 5 is the place on its page.
    const POINT homes[5] = {{50, 60}, {145, 60}, {240, 60}, {50, 155}, {145, 155}};
    for (int s = 0; s < kBagSlots; ++s) {
        EXPECT_EQ(bag()->slots[s].homeX, homes[s % 5].x) << s;
        EXPECT_EQ(bag()->slots[s].homeY, homes[s % 5].y) << s;
        EXPECT_EQ(bag()->slots[s].x, homes[s % 5].x) << s;
        EXPECT_EQ(bag()->slots[s].item, -1) << s;
        EXPECT_EQ(bag()->slots[s].occupied, 0) << s;
    }
    // Written out by hand, free of the modulo above: slot 7 is place 2 of the second page, and
    // slot 13 is place 3 of the third.
    EXPECT_EQ(bag()->slots[7].homeX, 240);
    EXPECT_EQ(bag()->slots[7].homeY, 60);
    EXPECT_EQ(bag()->slots[13].homeX, 50);
    EXPECT_EQ(bag()->slots[13].homeY, 155);
}

}  // namespace
