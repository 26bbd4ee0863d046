// The rectangles the clicks and the rules test: the objects' hit rectangles
// and hot spots, the slots of the shown page, the panel and its page button.
#include "bag_fixture.h"
#include "support/rect_assert.h"

namespace bagtest {
namespace {

// Matches none of the computed rectangles below, so a rectangle that was left alone can be told
// from one worked out anew.
constexpr RECT kStale = {1, 2, 3, 4};

using testing_support::IsRect;

struct HitRectCase {
    const char* name;
    int state;
    int x, y, drawW, drawH;
    RECT want;
};

class HitRectTest : public BagTest, public ::testing::WithParamInterface<HitRectCase> {};

// The inset is a whole-number division by 40, taken separately for each axis. A size of 79 by 121
// gives insets of 1 and 3, so the right edge is 300 + 79 - 1 = 378 and the bottom 200 + 121 - 3 =
// 318. A width of 39 gives no inset at all.
TEST_P(HitRectTest, InsetByAFortiethOfTheDrawnSizeWhileOnScreenOrPlaced) {
    const HitRectCase& c = GetParam();
    BagObject& obj = Put(11, c.x, c.y, c.state);
    obj.drawW = c.drawW;
    obj.drawH = c.drawH;
    obj.hitRect = kStale;
    bag()->UpdateRects();
    EXPECT_TRUE(IsRect(obj.hitRect, c.want));
}

INSTANTIATE_TEST_SUITE_P(
    Objects, HitRectTest,
    ::testing::Values(HitRectCase{"OnScreen", BAG_OBJ_ONSCREEN, 300, 200, 80, 80, {302, 202, 378, 278}},
                      HitRectCase{"Placed", BAG_OBJ_PLACED, 300, 200, 80, 80, {302, 202, 378, 278}},
                      HitRectCase{"InsetTruncates", BAG_OBJ_ONSCREEN, 300, 200, 79, 121, {301, 203, 378, 318}},
                      HitRectCase{"SmallerThanTheDivisor", BAG_OBJ_ONSCREEN, 10, 20, 39, 200, {10, 25, 49, 215}},
                      HitRectCase{"LeftOfTheScreen", BAG_OBJ_ONSCREEN, -100, -50, 120, 40, {-97, -49, 17, -11}},
                      HitRectCase{"OffScreenKeeps", BAG_OBJ_OFFSCREEN, 300, 200, 80, 80, kStale},
                      HitRectCase{"CarriedKeeps", BAG_OBJ_CARRIED, 300, 200, 80, 80, kStale},
                      HitRectCase{"PlacedOffScreenKeeps", BAG_OBJ_PLACED_OFFSCREEN, 300, 200, 80, 80, kStale},
                      HitRectCase{"InTheBagKeeps", BAG_OBJ_IN_BAG, 300, 200, 80, 80, kStale},
                      HitRectCase{"RestoredKeeps", BAG_OBJ_RESTORED, 300, 200, 80, 80, kStale}),
    [](const auto& info) { return std::string(info.param.name); });

// Each object gets its own position, so an entry tied to the wrong object would show. Entry 2
// belongs to object 3 at (130, 203) and starts 62 right of and 77 below it, at (192, 280). The
// entries do not run by object number: object 8 comes before object 7.
TEST_F(BagTest, HotSpotsFollowTheirObjectsInTheirOwnOrder) {
    for (int i = 0; i < kBagObjects; ++i) {
        Put(i, 100 + 10 * i, 200 + i);
    }
    bag()->UpdateRects();
    const RECT want[7] = {
        {172, 277, 309, 395},  // the stone
        {164, 241, 169, 246},  // piece 1
        {192, 280, 197, 285},  // piece 3
        {201, 285, 206, 290},  // piece 4
        {269, 296, 274, 301},  // piece 6
        {291, 303, 296, 308},  // piece 8
        {250, 207, 280, 237},  // object 7
    };
    for (int h = 0; h < 7; ++h) {
        EXPECT_TRUE(IsRect(bag()->hotSpots[h], want[h])) << "entry " << h;
    }

    // If the hot spot still followed the object, the move to x 600 would take its left edge from
    // 192 to 662.
    bag()->objects[3].state = BAG_OBJ_IN_BAG;
    bag()->objects[3].x = 600;
    bag()->UpdateRects();
    EXPECT_TRUE(IsRect(bag()->hotSpots[2], want[2])) << "an object out of the scene keeps its hot spot";
}

// A slot's rectangle is written only if the panel is open, the slot is on the shown page and it is
// occupied. Slot 6 fails only the last condition and slot 0 only the page, so both keep their
// zeros.
TEST_F(BagTest, TheOpenPanelRecomputesItsRectanglesAndTheOccupiedSlotsOfItsPage) {
    InSlot(1, 0);
    InSlot(4, 5);
    InSlot(9, 7);
    bag()->UpdateRects();
    EXPECT_TRUE(IsRect(bag()->panelRect, RECT{0, 0, 0, 0})) << "nothing until the panel first opens";
    EXPECT_TRUE(IsRect(bag()->pageButtonRect, RECT{0, 0, 0, 0}));
    EXPECT_TRUE(IsRect(bag()->slots[5].hitRect, RECT{0, 0, 0, 0}));

    bag()->panelOpen = 1;
    bag()->inventoryPage = 1;
    bag()->UpdateRects();
    EXPECT_TRUE(IsRect(bag()->panelRect, RECT{50, 50, 330, 250}));
    EXPECT_TRUE(IsRect(bag()->pageButtonRect, RECT{240, 200, 325, 240}));
    EXPECT_TRUE(IsRect(bag()->slots[5].hitRect, RECT{50, 60, 135, 145}));
    EXPECT_TRUE(IsRect(bag()->slots[7].hitRect, RECT{240, 60, 325, 145}));
    EXPECT_TRUE(IsRect(bag()->slots[6].hitRect, RECT{0, 0, 0, 0})) << "an empty slot";
    EXPECT_TRUE(IsRect(bag()->slots[0].hitRect, RECT{0, 0, 0, 0})) << "another page";
}

}  // namespace
}  // namespace bagtest
