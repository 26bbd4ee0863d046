// The level's and the bag's lists, data files and pictures, checked against
// the limits and constants that the stage's loading, layout and rules rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "generated_level.h"

namespace {

using namespace generated_level;

// --- lists -------------------------------------------------------------------------------

struct ListCase {
    // Given as the game spells it, with backslashes and the leading "Data"; Tokens() turns it into
    // a real file through FileOf().
    const char* path;
    size_t count;
    // Chooses the extension that each entry must end in: ".png" when true, ".txt" when false.
    bool images;
};

class Lists : public ::testing::TestWithParam<ListCase> {};

// Entries are split on whitespace, so a path with a space in it would count as two and fail the
// count check. That check is an ASSERT: with a wrong count the entries are not looked at one by
// one.
TEST_P(Lists, HoldExactlyTheirCountOfExistingBackslashPaths) {
    const ListCase& c = GetParam();
    const std::vector<std::string> tokens = Tokens(c.path);
    ASSERT_EQ(tokens.size(), c.count);
    std::set<std::string> seen;
    for (const std::string& t : tokens) {
        EXPECT_LE(t.size(), 69u) << t;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: 0 on a match, npos otherwise.
        EXPECT_EQ(t.rfind("Data\\", 0), 0u) << t;
        EXPECT_EQ(t.find('/'), std::string::npos) << t;
        EXPECT_EQ(t.substr(t.size() - 4), c.images ? ".png" : ".txt") << t;
        std::ifstream f(FileOf(t));
        EXPECT_TRUE(f.good()) << "missing " << t;
        seen.insert(t);
    }
    // The set keeps one copy of each path, so it ends up smaller than the list when an entry
    // repeats. Paths are compared as exact text.
    EXPECT_EQ(seen.size(), tokens.size()) << "a list names one file twice";
}

INSTANTIATE_TEST_SUITE_P(
    Level, Lists,
    ::testing::Values(ListCase{"Data\\Address\\One\\Char_Normal.txt", 17, true},
                      ListCase{"Data\\Address\\One\\Char_Head.txt", 6, true},
                      ListCase{"Data\\Address\\One\\Back_OBJ.txt", 95, true},
                      ListCase{"Data\\Address\\One\\Collision_OBJ.txt", 25, true},
                      ListCase{"Data\\Text\\One\\Char_OBJ.txt", 17, false},
                      ListCase{"Data\\Text\\One\\Back_OBJ.txt", 95, false},
                      ListCase{"Data\\Text\\One\\Coll_OBJ.txt", 25, false},
                      ListCase{"Data\\Address\\Bag\\Tear.txt", 15, true},
                      ListCase{"Data\\Address\\Bag\\Hole.txt", 15, true},
                      ListCase{"Data\\Address\\Bag\\Small.txt", 15, true},
                      ListCase{"Data\\Address\\Bag\\Tearing.txt", 15, true},
                      ListCase{"Data\\Text\\Bag\\Tear_OBJ.txt", 15, false},
                      ListCase{"Data\\Text\\Bag\\Tearing_OBJ.txt", 15, false}),
    [](const ::testing::TestParamInfo<ListCase>& info) {
        std::string name = info.param.path;
        // The second argument is a length, so 9 stands for the five characters cut in front plus
        // the four cut at the end.
        name = name.substr(5, name.size() - 9);  // drop "Data\" and ".txt"
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique. The folders stay in the name because Address\One\Back_OBJ and Text\One\Back_OBJ
        // differ in nothing else. The cast keeps isalnum defined for characters with a negative
        // value.
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

// --- data files -----------------------------------------------------------------------------

struct DataCase {
    const char* list;  // nullptr: the head's fixed file
    // The exact number of label and value pairs that each file of the list must hold.
    size_t pairs;
};

// The index is the position of a case in the Values() list of the DataFiles suite below. Both
// lists must keep the same order and length, so a new case needs a name here at the same place.
std::string DataCaseName(size_t i) {
    static const char* const names[] = {"Char", "Head", "Back", "Coll", "BagObject", "Tearing"};
    return names[i];
}

class DataFiles : public ::testing::TestWithParam<DataCase> {};

TEST_P(DataFiles, HoldTheirPairsWithShortLabelsAndInt32Values) {
    const DataCase& c = GetParam();
    // A null list stands for a single data file, which is wrapped in a vector so that the loop
    // below serves both kinds of case.
    const std::vector<std::string> files =
        c.list ? Tokens(c.list) : std::vector<std::string>{"Data\\Text\\Head_OBJ.txt"};
    // Without this an empty list would pass, since the loop would have nothing to check.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const std::vector<Pair> pairs = Pairs(file);
        // The count must match exactly because records are read by position, not by label. Five
        // pairs give indices 0 to 4, so kCharFrames, which is 4, is the last field of a character.
        EXPECT_EQ(pairs.size(), c.pairs) << file;
        for (const Pair& p : pairs) {
            EXPECT_LE(p.label.size(), 19u) << file;
            // Pair keeps the value as long long so that a number too big for an int is still
            // visible here; Values() later narrows it without a check.
            EXPECT_GE(p.value, INT32_MIN) << file;
            EXPECT_LE(p.value, INT32_MAX) << file;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Level, DataFiles,
                         ::testing::Values(DataCase{"Data\\Text\\One\\Char_OBJ.txt", 5},
                                           DataCase{nullptr, 4}, DataCase{"Data\\Text\\One\\Back_OBJ.txt", 6},
                                           DataCase{"Data\\Text\\One\\Coll_OBJ.txt", 6},
                                           DataCase{"Data\\Text\\Bag\\Tear_OBJ.txt", 5},
                                           DataCase{"Data\\Text\\Bag\\Tearing_OBJ.txt", 5}),
                         [](const ::testing::TestParamInfo<DataCase>& info) { return DataCaseName(info.index); });

// --- pictures against the rectangles cut from them ------------------------------------------------

// The sheet extent that a collision object's frames need.
Size CollSheetNeed(int k) {
    const std::vector<int>& c = L().coll[k];
    const int fw = c[W], fh = c[H], n = c[kCollFrames];
    // The frames lie side by side, so only the width grows with their number.
    if (CollIsStrip(k)) return {fw * n, fh};
    int right = 0, bottom = 0;
    // Frames 0 to 2 fill the top row and later ones start again at the left of the second row.
    // With five frames of 100 by 80 the right edges are 100, 200, 300, 100 and 200, so the sheet
    // must be at least 300 by 160.
    for (int j = 0; j < n; ++j) {
        right = std::max(right, j < 3 ? (j + 1) * fw : (j - 2) * fw);
        bottom = std::max(bottom, j < 3 ? fh : 2 * fh);
    }
    return {right, bottom};
}

TEST(Pictures, CharacterSheetsHoldEveryFrameAndHeadsFiveFrames) {
    // The loop bounds in these tests (17, 95, 25 and 15) repeat the counts given to the Lists
    // suite, so a change to a list's length must be made in both places.
    for (int m = 0; m < 17; ++m) {
        const std::vector<int>& c = L().chr[m];
        const Size s = PngSize(L().charImg[m]);
        EXPECT_GE(s.w, c[W] * c[kCharFrames]) << "character " << m;
        EXPECT_GE(s.h, c[H]) << "character " << m;
    }
    for (const std::string& img : L().headImg) {
        const Size s = PngSize(img);
        // The head's record has only x, y, width and height, with no frame count, so the five is
        // fixed here and again in LevelSheets().
        EXPECT_GE(s.w, 5 * L().head[W]) << img;
        EXPECT_GE(s.h, L().head[H]) << img;
    }
}

TEST(Pictures, BackgroundPicturesMatchTheirSizeAndFrames) {
    for (int i = 0; i < 95; ++i) {
        const std::vector<int>& b = L().back[i];
        const Size s = PngSize(L().backImg[i]);
        // The count comes from a table in the code, not from the data file. An object missing from
        // that table counts as one frame and must then match its picture's size exactly.
        const int frames = BackFrames(i);
        // Drawn whole, a picture larger than w x h would spill past the drawn
        // size that the visibility test uses; a strip must hold every frame.
        if (frames == 1) {
            EXPECT_EQ(s.w, b[W]) << "background " << i;
            EXPECT_EQ(s.h, b[H]) << "background " << i;
        } else {
            EXPECT_GE(s.w, frames * b[W]) << "background " << i;
            EXPECT_GE(s.h, b[H]) << "background " << i;
        }
    }
}

TEST(Pictures, CollisionSheetsHoldEveryFrameRectangle) {
    for (int k = 0; k < 25; ++k) {
        const Size s = PngSize(L().collImg[k]);
        if (k == 10) {
            // Drawn whole; its hit box is frameW wide, so frameW is the picture's width.
            EXPECT_EQ(s.w, L().coll[k][W]);
            EXPECT_EQ(s.h, L().coll[k][H]);
        }
        // Object 10 passes through here as well; the CollFrames suite holds it to one frame, so
        // its need is just its own width and height.
        const Size need = CollSheetNeed(k);
        EXPECT_GE(s.w, need.w) << "collision " << k;
        EXPECT_GE(s.h, need.h) << "collision " << k;
    }
    // LevelSheets() applies object 24's frame rectangles to the burning picture too, so both
    // pictures must have the same size.
    const Size tent = PngSize(L().collImg[24]);
    const Size burning = PngSize("Data\\image\\One\\Back_OBJ\\tent_burn.png");
    EXPECT_EQ(burning.w, tent.w);
    EXPECT_EQ(burning.h, tent.h);
}

TEST(Pictures, BagPicturesHoldTheirFramesAndIconsFitASlot) {
    for (int i = 0; i < 15; ++i) {
        const std::vector<int>& o = L().obj[i];
        const std::vector<int>& a = L().anim[i];
        const Size obj = PngSize(L().tearImg[i]);
        // The object's record carries no frame count, so BagFrames() supplies it, while the
        // tearing strip below reads its count from its own record.
        EXPECT_GE(obj.w, BagFrames(i) * o[W]) << "bag object " << i;
        EXPECT_GE(obj.h, o[H]) << "bag object " << i;
        const Size strip = PngSize(L().tearingImg[i]);
        EXPECT_GE(strip.w, a[W] * a[kAnimFrames]) << "tearing " << i;
        EXPECT_GE(strip.h, a[H]) << "tearing " << i;
        const Size icon = PngSize(L().smallImg[i]);
        EXPECT_LE(icon.w, 85) << "icon " << i;
        EXPECT_LE(icon.h, 85) << "icon " << i;
        const Size hole = PngSize(L().holeImg[i]);
        // PngSize() gives a zero size for a file that it cannot read as a PNG, so this also shows
        // that the hole's picture is readable.
        EXPECT_GT(hole.w, 0);
        // The strip stands at (x - offX, y - offY), drawn twice its size: it must cover the object.
        EXPECT_GE(2 * a[W], o[W] * 2 + a[X]) << "tearing " << i << " does not cover its object";
        // In a tearing record X and Y are offsets, not a position. The strip's far edge is y -
        // offY + 2 * a[H] and the object's is y + 2 * o[H], which gives this condition. For an
        // object 30 high with offset 29 the strip must reach 89, so its frame must be at least 45
        // high.
        EXPECT_GE(2 * a[H], o[H] * 2 + a[Y]) << "tearing " << i << " does not cover its object";
    }
    EXPECT_EQ(L().tearImg[0], "Data\\image\\Bag\\Tear\\stone.png");  // the ending draws it too
}

// --- frame counts and sizes that the rules need -----------------------------------------------

struct FrameCase {
    const char* what;
    int index;
    // Both ends are inclusive, so equal values such as 5 and 5 demand an exact count.
    int min, max;
};

class CharFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(CharFrames, MeetWhatTheModeNeeds) {
    const FrameCase& c = GetParam();
    const int n = L().chr[c.index][kCharFrames];
    EXPECT_GE(n, c.min) << c.what;
    EXPECT_LE(n, c.max) << c.what;
}

// Frames count from 0, so a rule that acts on frame 2 needs at least three. The walk may not
// exceed five frames because the head sheets are checked for five only.
INSTANTIATE_TEST_SUITE_P(
    Level, CharFrames,
    ::testing::Values(FrameCase{"walk: at most the head's five", 0, 1, 5}, FrameCase{"hit: game over at frame 2", 1, 3, 3},
                      FrameCase{"path2 keys set frames 0..4", 2, 5, 5}, FrameCase{"path3 by frame", 3, 5, 5},
                      FrameCase{"path4 by frame", 4, 5, 5}, FrameCase{"fall drawn with frame 2", 6, 3, 99},
                      FrameCase{"fall end toggles two", 7, 2, 2}, FrameCase{"hit alt", 8, 1, 99},
                      FrameCase{"path9 boxes per frame", 9, 5, 5}, FrameCase{"scene10 boxes per frame", 10, 5, 5},
                      FrameCase{"scene11 frames 3 and 4 act", 11, 5, 99}, FrameCase{"fly: frame 1 is the hit", 12, 2, 2},
                      FrameCase{"fatal13", 13, 2, 99}, FrameCase{"fatal14", 14, 2, 99}, FrameCase{"fatal15", 15, 2, 99},
                      FrameCase{"fatal16", 16, 2, 99}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return "Char" + std::to_string(info.param.index); });

class CollFrames : public ::testing::TestWithParam<FrameCase> {};

TEST_P(CollFrames, MeetWhatTheRulesNeed) {
    const FrameCase& c = GetParam();
    const int n = L().coll[c.index][kCollFrames];
    EXPECT_GE(n, c.min) << c.what;
    EXPECT_LE(n, c.max) << c.what;
}

// An exact count is used where the last frame matters: 21 rewinds to frame 2 and has three frames,
// 22 rewinds to 3 and has four. Object 15 cycles from frame 1 to n - 1, so three frames are the
// fewest that still give it two to alternate.
INSTANTIATE_TEST_SUITE_P(
    Level, CollFrames,
    ::testing::Values(FrameCase{"0 eats at frame 1", 0, 2, 99}, FrameCase{"1 uses frame 1", 1, 3, 99},
                      FrameCase{"2 hit frame", 2, 2, 99}, FrameCase{"3 done at frame 2", 3, 3, 3},
                      FrameCase{"4 pulled frame", 4, 2, 99}, FrameCase{"5 counts to 4", 5, 5, 99},
                      FrameCase{"9 frame copied by background 23", 9, 1, 7}, FrameCase{"10 drawn whole, its keys 0..7 counted apart", 10, 1, 1},
                      FrameCase{"11 boxes per frame", 11, 5, 99}, FrameCase{"15 cycles 1..n-1", 15, 3, 99},
                      FrameCase{"17 frame 1 drops", 17, 2, 99}, FrameCase{"21 rewinds to 2", 21, 3, 3},
                      FrameCase{"22 rewinds to 3", 22, 4, 4}, FrameCase{"24 one-shot", 24, 2, 99}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return "Coll" + std::to_string(info.param.index); });

struct MinSize {
    char kind;  // 'c' character, 'k' collision, 'o' bag object
    int index;
    // A value of 1 asks only for a size above zero, for an axis without a real limit.
    int drawW, drawH;  // smallest drawn size the hit boxes and hot spots reach
};

class DrawnSizes : public ::testing::TestWithParam<MinSize> {};

TEST_P(DrawnSizes, ReachEveryBoxTheRulesUse) {
    const MinSize& c = GetParam();
    // Any kind other than 'c' or 'k' is looked up among the bag objects.
    const std::vector<int>& r = c.kind == 'c' ? L().chr[c.index] : c.kind == 'k' ? L().coll[c.index] : L().obj[c.index];
    // Records hold undrawn sizes and the limits are in drawn pixels, twice as large. An odd limit
    // rounds up: bag object 0 needs 209, so a width of 104 fails and 105 passes.
    EXPECT_GE(2 * r[W], c.drawW) << c.kind << c.index;
    EXPECT_GE(2 * r[H], c.drawH) << c.kind << c.index;
}

INSTANTIATE_TEST_SUITE_P(
    Level, DrawnSizes,
    ::testing::Values(MinSize{'c', 0, 120, 1}, MinSize{'c', 5, 304, 336}, MinSize{'c', 9, 310, 362},
                      MinSize{'c', 10, 344, 334}, MinSize{'c', 12, 214, 130}, MinSize{'k', 0, 1, 350},
                      MinSize{'k', 1, 327, 266}, MinSize{'k', 5, 98, 144}, MinSize{'k', 6, 288, 294},
                      MinSize{'k', 7, 157, 244}, MinSize{'k', 8, 154, 244}, MinSize{'k', 9, 371, 200},
                      MinSize{'k', 11, 348, 1}, MinSize{'k', 13, 68, 74}, MinSize{'k', 24, 446, 400},
                      MinSize{'o', 0, 209, 195}, MinSize{'o', 1, 59, 45}, MinSize{'o', 3, 67, 82},
                      MinSize{'o', 4, 66, 86}, MinSize{'o', 6, 114, 95}, MinSize{'o', 8, 116, 100},
                      MinSize{'o', 7, 110, 30}),
    [](const ::testing::TestParamInfo<MinSize>& info) {
        const char* kind = info.param.kind == 'c' ? "Char" : info.param.kind == 'k' ? "Coll" : "BagObject";
        // The kind in front keeps names unique, since index 0 occurs as a character, a collision
        // object and a bag object.
        return kind + std::to_string(info.param.index);
    });

TEST(Records, HeadSitsBesideTheWalkerAndPiecesKeepTheirTearingOffsets) {
    EXPECT_EQ(L().chr[0][X], 75);
    EXPECT_EQ(L().chr[0][Y], 450);
    EXPECT_EQ(L().head[X], 109);
    EXPECT_EQ(L().head[Y], 395);
    EXPECT_GE(2 * L().head[W], 50);
    // The pieces' rules need offX exactly: Anim x + offX must equal the object's x.
    const std::pair<int, int> offX[] = {{1, 29}, {3, 44}, {4, 26}, {6, 32}, {8, 28}};
    for (const auto& [piece, off] : offX) {
        // The offsets are pinned to exact values here, while the picture test only asks that the
        // strip covers its object.
        EXPECT_EQ(L().anim[piece][X], off) << "piece " << piece;
    }
    for (int i = 0; i < 15; ++i) {
        EXPECT_GE(L().anim[i][kAnimFrames], 1) << "tearing " << i;
    }
    for (int i = 0; i < 17; ++i) {
        EXPECT_GE(L().chr[i][kCharFrames], 1);
    }
}

TEST(Records, StartStatesFollowTheRules) {
    // Objects that a rule or sequence shows later wait ABSENT (2); every other
    // object, the ending's cottage 66 among them, is in the world (0).
    const std::set<int> shownLater = {1,  2,  3,  11, 12, 13, 14, 17, 18, 21, 22, 24, 25, 26,
                                      27, 29, 30, 31, 56, 57, 58, 59, 91, 92, 93, 94};
    for (int i = 0; i < 95; ++i) {
        // The state must be exactly 0 or 2, so an object with some other state fails whichever
        // group it belongs to.
        EXPECT_EQ(L().back[i][kBackState], shownLater.count(i) ? 2 : 0) << "background " << i;
    }
}

// Where an object moves along x only a bound on its start is checked, while the y values must
// match exactly. Background 4 passes at x 199 and fails at 200, whereas background 19 may start at
// exactly -110.
TEST(Records, FirstScreenObjectsStandWhereTheirRulesExpectThem) {
    EXPECT_LT(L().back[4][X], 200);    // background 4 flies in from the left to x 200
    EXPECT_EQ(L().back[4][Y], 63);
    EXPECT_LE(L().back[19][X], -110);  // background 19 waits left of -110
    EXPECT_EQ(L().back[19][Y], 143);
    EXPECT_GT(L().back[16][X], 620);   // background 16 walks in to 620
    EXPECT_EQ(L().obj[9][Y], 154);      // object 9's path rests at y 154
    EXPECT_GE(L().obj[9][X], 760);
}

TEST(Records, LayersScrollAtDifferentSpeeds) {
    std::set<int> speeds;
    for (int i = 0; i < 95; ++i) {
        // Objects that wait to be shown are left out, so the variety must come from those in the
        // world at the start. Repeated speeds collapse in the set: 1, 1, 2 and 3 count as three
        // and would fail.
        if (L().back[i][kBackState] == 0) speeds.insert(L().back[i][kBackDx]);
    }
    EXPECT_GE(speeds.size(), 4u);
}

}  // namespace
