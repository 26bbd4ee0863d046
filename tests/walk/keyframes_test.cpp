// The keyframe paths: every key of every path as posed, the paths that hang
// on another object (background 24 on background 21, bag object 12 on its
// landing point, collision object 7's start), the springboard beside the
// goat, and every path's range check.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/stage_snapshot.h"
#include "walk_fixture.h"

namespace walktest {
namespace {

using testing_support::Differences;
using testing_support::TakeSnapshot;

// The tests call the stage's Pose methods directly with a key number, without running frames, and
// compare the positions, pictures, angles and scales they leave with tables written out here.
// SetUp starts the stage once per test and keeps it in s_. Most paths are fixed screen positions,
// while some are offsets from another object or a stored point, which the test places first.
// RangeTest then runs one boundary check over a table of method pointers, comparing snapshots of
// the stage and the bag.
class KeyframeTest : public WalkTest {
protected:
    void SetUp() override {
        WalkTest::SetUp();
        s_ = Start();
    }
    CStage_One* s_ = nullptr;
};

struct At {
    int x, y;
};

// A template because characters, background, collision and bag objects are all checked through
// their x and y. The key goes into the message, since a failure inside a loop would not otherwise
// tell which pose was wrong.
template <typename Obj>
void ExpectAt(const Obj& obj, At at, int key) {
    EXPECT_EQ(obj.x, at.x) << "key " << key;
    EXPECT_EQ(obj.y, at.y) << "key " << key;
}

TEST_F(KeyframeTest, TheLeapOverTheGoat) {
    // The picture sequence runs twice, starting over at key 5, so the frame is not simply the key
    // number.
    const int frames[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
    const At at[] = {{79, 424}, {79, 448}, {87, 205}, {138, 118}, {229, 157},
                     {264, 226}, {264, 226}, {392, 134}, {490, 212}, {520, 330}};
    for (int key = 0; key < 10; ++key) {
        s_->PoseChar2(key);
        EXPECT_EQ(s_->charObj[2].frame, frames[key]) << "key " << key;
        ExpectAt(s_->charObj[2], at[key], key);
    }
}

TEST_F(KeyframeTest, TheSpringboardBesideTheGoatHidesShowsAndBends) {
    BackObj& board = s_->backObj[1];
    const CollObj& goat = s_->collObj[0];
    // Worked out from the goat's place in the running stage, as the board is posed relative to the
    // goat and not at a fixed point.
    const At beside{goat.x + 104, goat.y + 126};
    board.state = BACK_ONSCREEN;
    // A marker position: keys 0 to 2 must leave it alone, and from key 3 on it must be replaced.
    board.x = board.y = 7;
    s_->PoseChar2(0);
    s_->PoseChar2(1);
    EXPECT_EQ(board.state, BACK_ONSCREEN);
    ExpectAt(board, {7, 7}, 1);
    s_->PoseChar2(2);
    EXPECT_EQ(board.state, BACK_ABSENT);
    ExpectAt(board, {7, 7}, 2);
    // Made non-zero so that the reset to 0 by key 3 can be seen.
    s_->back1Frame = 2;
    s_->PoseChar2(3);
    EXPECT_EQ(board.state, BACK_ONSCREEN);
    EXPECT_EQ(s_->back1Frame, 0);
    ExpectAt(board, beside, 3);
    // A step back from key 3 hides it again.
    s_->PoseChar2(2);
    EXPECT_EQ(board.state, BACK_ABSENT);
    // The table begins at key 4, hence the index key - 4: key 5 reads bend[1], which is 2, and key
    // 8 reads bend[4], which is 0.
    const int bend[] = {1, 2, 2, 1, 0};
    for (int key = 4; key <= 8; ++key) {
        // Cleared before every pose, so each key has to place the board itself and cannot pass on
        // the position left by the one before.
        board.x = board.y = 0;
        s_->PoseChar2(key);
        EXPECT_EQ(s_->back1Frame, bend[key - 4]) << "key " << key;
        ExpectAt(board, beside, key);
    }
    EXPECT_EQ(board.state, BACK_ONSCREEN) << "key 8 shows it again";
    s_->PoseChar2(9);
    EXPECT_EQ(board.state, BACK_ABSENT);
    // Only the states named change: a board in another state keeps it.
    board.state = BACK_DONE;
    // Key 3 would show an absent board and key 9 would hide one on screen, so together they try
    // both changes on a finished board.
    s_->PoseChar2(3);
    s_->PoseChar2(9);
    EXPECT_EQ(board.state, BACK_DONE);
}

TEST_F(KeyframeTest, TheClimbsAndTheSnailsLeap) {
    const At climb3[] = {{126, 334}, {168, 237}, {200, 193}, {212, 203}, {212, 203}};
    const At climb4[] = {{124, 339}, {168, 275}, {182, 309}, {124, 366}, {87, 364}};
    const At leap9[] = {{75, 205}, {173, 148}, {294, 120}, {443, 140}, {531, 205}};
    for (int key = 0; key < 5; ++key) {
        // The three paths have five keys each and move different characters, so one loop can pose
        // them side by side.
        s_->PoseChar3(key);
        s_->PoseChar4(key);
        s_->PoseChar9(key);
        ExpectAt(s_->charObj[3], climb3[key], key);
        ExpectAt(s_->charObj[4], climb4[key], key);
        ExpectAt(s_->charObj[9], leap9[key], key);
    }
}

TEST_F(KeyframeTest, TheSwallow) {
    const At at[] = {{200, 63},  {240, 63},  {280, 78},  {330, 93},  {380, 88},  {440, 113}, {520, 148},
                     {580, 153}, {620, 160}, {680, 165}, {730, 170}, {760, 175}, {800, 180}, {850, 185}};
    const float angle[] = {0.0f, 0.2f, 0.4f, 0.5f, 0.3f, 0.5f, 0.3f, 0.4f, 0.2f, 0.3f, 0.4f, 0.3f, 0.4f, 0.0f};
    for (int key = 0; key < 14; ++key) {
        s_->PoseBack4(key);
        ExpectAt(s_->backObj[4], at[key], key);
        EXPECT_FLOAT_EQ(s_->back4Angle, angle[key]) << "key " << key;
    }
}

TEST_F(KeyframeTest, TheButterflyFlapsWithTheKeysParity) {
    const At at[] = {{-80, 143}, {44, 79},   {173, 37}, {311, 6}, {459, -23},
                     {602, 28},  {721, -14}, {760, 50}, {790, 80}};
    for (int key = 0; key < 9; ++key) {
        s_->PoseBack19(key);
        ExpectAt(s_->backObj[19], at[key], key);
        EXPECT_EQ(s_->back19Frame, key % 2) << "key " << key;
    }
}

TEST_F(KeyframeTest, TheBadgerRunsOffFromTheCartAndFollowsIt) {
    BackObj& cart = s_->backObj[21];
    // Round numbers keep the offsets readable: key 0 should give (100 + 91, 300 + 59), which is
    // (191, 359).
    cart.x = 100;
    cart.y = 300;
    const At offset[] = {{91, 59}, {313, -88}, {529, -17}, {607, 181}};
    for (int key = 0; key < 4; ++key) {
        s_->PoseBack24(key);
        ExpectAt(s_->backObj[24], {100 + offset[key].x, 300 + offset[key].y}, key);
    }
    // The cart moves between two poses of the same key. The badger must follow to (687, 486), so
    // the cart's position has to be read at each call and not remembered from the first.
    cart.x -= 20;
    cart.y += 5;
    s_->PoseBack24(3);
    ExpectAt(s_->backObj[24], {80 + 607, 305 + 181}, 3);
}

TEST_F(KeyframeTest, TheSwarmShrinksAndSpinsAndKey0StandsWhereItStarted) {
    // The first entry only fills the place of key 0, which the loop skips because that key takes
    // its position from coll7Start.
    const At at[] = {{0, 0},     {150, 100}, {200, 100}, {250, 200}, {200, 380},
                     {210, 150}, {350, 250}, {300, 250}, {320, 300}};
    const float scale[] = {2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f, 0.8f, 0.6f, 0.4f};
    for (int key = 1; key < 9; ++key) {
        s_->PoseColl7(key);
        ExpectAt(s_->collObj[7], at[key], key);
        EXPECT_FLOAT_EQ(s_->coll7Scale, scale[key]) << "key " << key;
        // The angle is one more than the key, from 2 at key 1 to 9 at key 8. Key 0 breaks the
        // pattern with an angle of 0.
        EXPECT_FLOAT_EQ(s_->coll7Angle, static_cast<float>(key + 1)) << "key " << key;
    }
    s_->coll7Start = POINT{612, 88};
    // Posed after key 8, which left a scale of 0.4 and an angle of 9, so key 0 has to reset both
    // and not just move the object.
    s_->PoseColl7(0);
    ExpectAt(s_->collObj[7], {612, 88}, 0);
    EXPECT_FLOAT_EQ(s_->coll7Scale, 2.0f) << "its normal drawing";
    EXPECT_FLOAT_EQ(s_->coll7Angle, 0.0f);
}

TEST_F(KeyframeTest, ThePotsThrow) {
    const At at[] = {{558, 74}, {445, 40}, {320, 110}, {240, 200}, {195, 290}, {140, 390}, {120, 450}, {100, 550}};
    const float angle[] = {0.0f, 0.0f, -0.2f, -0.4f, -0.6f, -0.7f, -0.7f, 0.0f};
    for (int key = 0; key < 8; ++key) {
        s_->PoseColl10(key);
        ExpectAt(s_->collObj[10], at[key], key);
        EXPECT_FLOAT_EQ(s_->coll10Angle, angle[key]) << "key " << key;
    }
}

TEST_F(KeyframeTest, TheSunSpriteFliesAndFlapsWithTheKeysParity) {
    const At at[] = {{730, 154}, {627, 45}, {500, -40}, {355, -80}, {275, 35},
                     {161, 124}, {85, 58},  {25, 100},  {-74, 164}, {-150, 164}};
    for (int key = 0; key < 10; ++key) {
        s_->PoseBagObject9(key);
        // The method belongs to the stage, but the object and its picture number live in the bag.
        ExpectAt(bag()->objects[9], at[key], key);
        EXPECT_EQ(bag()->obj9Frame, key % 2) << "key " << key;
    }
}

TEST_F(KeyframeTest, TheWheelBouncesFromItsLandingPointAndTouchesDownAtKey7) {
    // Must be set before posing, since every key of this path is an offset from the landing point.
    s_->obj12Land = POINT{100, 400};
    const At offset[] = {{0, 0},     {18, -88},   {52, -165},  {110, -223}, {197, -196}, {254, -142},
                         {291, -71}, {329, 0},    {373, -61},  {419, -111}, {479, -105}, {518, -54},
                         {559, 2},   {622, -34},  {681, -23},  {724, 2},    {769, -3}};
    for (int key = 0; key < 17; ++key) {
        s_->PoseBagObject12(key);
        ExpectAt(bag()->objects[12], {100 + offset[key].x, 400 + offset[key].y}, key);
    }
    // Going back from key 16 to key 7 shows that a pose depends on the key alone and not on the
    // pose before it. The offset there is (329, 0), so the wheel is level with its landing point
    // again.
    s_->PoseBagObject12(7);
    EXPECT_EQ(bag()->objects[12].y, 400);
}

// A path as a member function pointer with its number of keys; valid keys run from 0 to keys - 1.
struct RangeCase {
    const char* name;
    void (CStage_One::*pose)(int);
    int keys;
};

class RangeTest : public KeyframeTest, public testing::WithParamInterface<RangeCase> {};

// Every path, bag object 9's included: a key outside it poses nothing
// rather than reading past the table.
TEST_P(RangeTest, AKeyOutsideThePathPosesNothing) {
    const RangeCase& c = GetParam();
    // Some keys of PoseChar2 hide a board that is on screen. Starting with it shown lets the
    // snapshot catch an out-of-range key that does so.
    s_->backObj[1].state = BACK_ONSCREEN;
    // The bag is included because the two bag object paths write there. The snapshot is taken
    // once, so every bad key is compared with the untouched state.
    const auto before = TakeSnapshot(*s_, *bag());
    // For a path of 5 keys this tries -1, 5, 6 and both ends of int, which covers a missing lower
    // check, an upper check off by one, and extreme values.
    for (int key : {-1, c.keys, c.keys + 1, INT_MIN, INT_MAX}) {
        (s_->*c.pose)(key);
        EXPECT_EQ(Differences(before, TakeSnapshot(*s_, *bag())), std::vector<std::string>{}) << "key " << key;
    }
    (s_->*c.pose)(c.keys - 1);
    // Guards against an empty pass: if the snapshot missed what this path changes, the checks
    // above would succeed whatever the method did.
    EXPECT_NE(Differences(before, TakeSnapshot(*s_, *bag())), std::vector<std::string>{}) << "the last key poses";
}

// Each count has to match the length of that path's table, so adding or removing a key means
// changing it here as well.
INSTANTIATE_TEST_SUITE_P(Paths, RangeTest,
                         testing::Values(RangeCase{"Char2", &CStage_One::PoseChar2, 10},
                                         RangeCase{"Char3", &CStage_One::PoseChar3, 5},
                                         RangeCase{"Char4", &CStage_One::PoseChar4, 5},
                                         RangeCase{"Char9", &CStage_One::PoseChar9, 5},
                                         RangeCase{"Back4", &CStage_One::PoseBack4, 14},
                                         RangeCase{"Back19", &CStage_One::PoseBack19, 9},
                                         RangeCase{"Back24", &CStage_One::PoseBack24, 4},
                                         RangeCase{"Coll7", &CStage_One::PoseColl7, 9},
                                         RangeCase{"Coll10", &CStage_One::PoseColl10, 8},
                                         RangeCase{"BagObject9", &CStage_One::PoseBagObject9, 10},
                                         RangeCase{"BagObject12", &CStage_One::PoseBagObject12, 17}),
                         [](const testing::TestParamInfo<RangeCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace walktest
