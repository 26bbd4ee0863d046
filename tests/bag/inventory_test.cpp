// The inventory panel, carrying and placing: pages, hovered slots, taking an
// object out, placing it at the pointer, the panel blocking tears behind it,
// the pending add without a free slot, the stone's glow and the visible band.
#include "bag_fixture.h"

namespace bagtest {
namespace {

// Each test writes objects, slots and panel flags directly into the bag, sets the pointer, runs
// frames through Step or Click and reads the fields back. Step builds the rectangles before it
// updates, so what one frame changes shows in a rectangle one frame later, and some tests run an
// extra Step for that. An object goes from its slot to being carried and then to being placed, and
// its slot stays occupied until the placing. The parameterised tests walk the edges of the page
// button, a slot and the visible band, one pixel to either side. The point here lies inside the
// page button.
constexpr POINT kPageButton = {250, 210};

// The button is clicked four times, so the run passes the wrap from page 2 to 0 and ends on page
// 1. Ending on a page other than 0 is what makes the reset by the closed panel visible.
TEST_F(BagTest, ThePageButtonCyclesThroughThreePagesAndAClosedPanelFallsBackToPageZero) {
    bag()->panelOpen = 1;
    PointAt(kPageButton.x, kPageButton.y);
    for (int expected : {1, 2, 0, 1}) {
        Click();
        EXPECT_EQ(bag()->inventoryPage, expected);
    }
    bag()->panelOpen = 0;
    Step();
    EXPECT_EQ(bag()->inventoryPage, 0);
    // The pointer still rests on the page button, but Step brings no fresh press, so reopening
    // must not turn the page by itself.
    bag()->panelOpen = 1;
    Step();
    EXPECT_EQ(bag()->inventoryPage, 0) << "the panel reopens at page 0";
}

// A click in the open panel turns the page only inside the page button
// {240, 200, 325, 240}: its left and top edges in, its right and bottom out.
struct PageClick {
    const char* name;
    POINT at;
    // True expects page 1 after the single click, false expects the page to stay 0.
    bool turns;
};

class PageClickTest : public BagTest, public ::testing::WithParamInterface<PageClick> {};

TEST_P(PageClickTest, TurnsThePageOnlyOnThePageButton) {
    bag()->panelOpen = 1;
    PointAt(GetParam().at.x, GetParam().at.y);
    // One frame with the panel open runs first, so the click meets a panel that was already open
    // in the frame before.
    Step();
    Click();
    EXPECT_EQ(bag()->inventoryPage, GetParam().turns ? 1 : 0);
    // A click that hits neither the button nor a filled slot must leave the panel open, and so
    // must a page turn.
    EXPECT_EQ(bag()->panelOpen, 1);
}

// The points pin the half-open rectangle: x from 240 to 324 and y from 200 to 239 turn the page,
// while 239 and 325 across, or 199 and 240 down, do not.
INSTANTIATE_TEST_SUITE_P(Points, PageClickTest,
                         ::testing::Values(PageClick{"TopLeftCorner", {240, 200}, true},
                                           PageClick{"BottomRightInside", {324, 239}, true},
                                           PageClick{"LeftOfIt", {239, 220}, false},
                                           PageClick{"AboveIt", {280, 199}, false},
                                           PageClick{"OnItsRightEdge", {325, 220}, false},
                                           PageClick{"OnItsBottomEdge", {280, 240}, false},
                                           PageClick{"ElsewhereInThePanel", {100, 100}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Slot 7 on page 1 and slot 2 on page 0 share the home (240, 60), so the pointer at (250, 70) lies
// over both. Only the page shown may decide which of them shifts and gives up its object.
TEST_F(BagTest, AHoveredSlotOfTheShownPageShiftsAndAClickOnItTakesItsObjectOut) {
    InSlot(1, 2);  // page 0, at the same home as slot 7
    InSlot(4, 5);
    InSlot(9, 7);
    bag()->panelOpen = 1;
    bag()->inventoryPage = 1;
    PointAt(250, 70);
    Step();
    // A hovered icon is drawn 2 pixels right of and below its home: 240 + 2 and 60 + 2.
    EXPECT_EQ(bag()->slots[7].x, 242);
    EXPECT_EQ(bag()->slots[7].y, 62);
    EXPECT_EQ(bag()->slots[5].x, 50) << "not hovered";
    EXPECT_EQ(bag()->slots[2].x, 240) << "not on the shown page";
    // The first Step built the rectangle before it shifted the icon. This second one builds it
    // with the icon already at (242, 62), which would show a rectangle that follows the icon.
    Step();
    const RECT hovered = bag()->slots[7].hitRect;
    EXPECT_EQ(hovered.left, 240) << "the rectangle stays at the slot's home";
    EXPECT_EQ(hovered.top, 60);
    EXPECT_EQ(hovered.right, 325);
    EXPECT_EQ(hovered.bottom, 145);

    // Taking out closes the panel and records the slot in carriedSlot, so that the later placing
    // knows which slot to free.
    Click();
    EXPECT_EQ(bag()->panelOpen, 0);
    EXPECT_EQ(bag()->objects[9].state, BAG_OBJ_CARRIED);
    EXPECT_EQ(bag()->carriedSlot, 7);
    EXPECT_EQ(bag()->slots[7].occupied, 1) << "the slot is kept while the object is carried";
    EXPECT_EQ(bag()->slots[7].item, 9);
    // Object 1 sits at the same spot on the hidden page 0 and must not be taken by the same click.
    EXPECT_EQ(bag()->objects[1].state, BAG_OBJ_IN_BAG);
}

// An occupied flag alone is not enough: the item must also be an index into the object table. Both
// bad values, -1 and kBagObjects, lie just outside the range 0 to kBagObjects - 1, and using
// either as an index would read beyond the table.
TEST_F(BagTest, ASlotMarkedOccupiedWithoutItsObjectHoldsNothingToTakeOut) {
    // What walking back over the theft of a slot leaves, when the object was
    // carried out of it and placed meanwhile.
    bag()->slots[0].occupied = 1;
    bag()->slots[0].item = -1;
    bag()->slots[2].occupied = 1;
    bag()->slots[2].item = kBagObjects;  // past the table, likewise
    // A sound slot between the two bad ones, used at the end to show that the refused clicks left
    // taking out in working order.
    InSlot(4, 1);
    bag()->panelOpen = 1;
    PointAt(60, 70);
    Step();
    Click();
    // Taking an object out shuts the panel, so a panel still open shows that the click took
    // nothing.
    EXPECT_EQ(bag()->panelOpen, 1);
    EXPECT_EQ(bag()->slots[0].x, 50) << "not hovered";
    PointAt(250, 70);
    Step();
    Click();
    EXPECT_EQ(bag()->panelOpen, 1);
    EXPECT_EQ(bag()->slots[2].x, 240) << "not hovered";
    // No object at all may have become carried, which also catches a bad index that was mapped to
    // some other object.
    for (int i = 0; i < kBagObjects; ++i) {
        EXPECT_NE(bag()->objects[i].state, BAG_OBJ_CARRIED) << i;
    }

    // Slot 1 lies under this point, and the panel is still open from the refused clicks.
    PointAt(155, 70);
    Click();
    EXPECT_EQ(bag()->objects[4].state, BAG_OBJ_CARRIED) << "the other slots work as ever";
}

// Objects 0 and 14 included: the first and the last index a slot can hold.
TEST_F(BagTest, EveryObjectCanBeTakenOutOfASlot) {
    // Each round uses slot 0 with a different object, so a check that wrongly treats index 0 as
    // empty or stops short of the last index fails in its own round.
    for (int i = 0; i < kBagObjects; ++i) {
        SCOPED_TRACE(i);
        InSlot(i, 0);
        bag()->panelOpen = 1;
        PointAt(90, 100);
        Step();
        Click();
        EXPECT_EQ(bag()->objects[i].state, BAG_OBJ_CARRIED);
        EXPECT_EQ(bag()->carriedSlot, 0);
        // The round is undone by hand. An object left carried would keep the panel shut in the
        // next round, and InSlot adds to itemCount without clearing what was there.
        bag()->objects[i].state = BAG_OBJ_USED;
        // Back to an empty slot at its home (50, 60): item -1, not occupied, with an empty
        // rectangle.
        bag()->slots[0] = BagSlot{50, 60, 50, 60, -1, 0, {}};
        bag()->itemCount = 0;
    }
}

// The pointer resting near an edge of slot 0 (home (50, 60), 85 by 85) for
// a few frames: the icon either stays shifted or stays at its home.
struct SlotEdge {
    const char* name;
    POINT pointer;
    // True expects the icon at (52, 62) in every frame and a click that takes the object out.
    // False expects it at (50, 60) and an object that stays in the bag.
    bool hovered;
};

class SlotEdgeTest : public BagTest, public ::testing::WithParamInterface<SlotEdge> {};

// If the hit rectangle moved with the icon, a pointer at x = 50 would hover in one frame, fall
// outside the shifted left edge at 52 in the next, and hover again after that. The icon would
// flicker, so several frames are checked and not just one.
TEST_P(SlotEdgeTest, TheIconStaysInOnePlaceWhileThePointerRests) {
    const SlotEdge& c = GetParam();
    InSlot(4, 0);
    bag()->panelOpen = 1;
    PointAt(c.pointer.x, c.pointer.y);
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        EXPECT_EQ(bag()->slots[0].x, c.hovered ? 52 : 50) << "frame " << frame;
        EXPECT_EQ(bag()->slots[0].y, c.hovered ? 62 : 60) << "frame " << frame;
    }
    // The click comes after the icon has settled, so the place that shows as hovered must also be
    // the place that takes the object.
    Click();
    EXPECT_EQ(bag()->objects[4].state, c.hovered ? BAG_OBJ_CARRIED : BAG_OBJ_IN_BAG);
}

// Home plus size gives the outer edges, 50 + 85 = 135 and 60 + 85 = 145. The pixels 134 and 144
// are therefore the last ones inside, and the left and top edges themselves belong to the slot.
INSTANTIATE_TEST_SUITE_P(Edges, SlotEdgeTest,
                         ::testing::Values(SlotEdge{"OnTheLeftEdge", {50, 100}, true},
                                           SlotEdge{"OnePixelInsideTheLeftEdge", {51, 100}, true},
                                           SlotEdge{"OnTheTopEdge", {90, 60}, true},
                                           SlotEdge{"OnePixelInsideTheTopEdge", {90, 61}, true},
                                           SlotEdge{"InTheTopLeftCorner", {50, 60}, true},
                                           SlotEdge{"LastColumnInside", {134, 100}, true},
                                           SlotEdge{"RightEdgeOutside", {135, 100}, false},
                                           SlotEdge{"LastRowInside", {90, 144}, true},
                                           SlotEdge{"BottomEdgeOutside", {90, 145}, false},
                                           SlotEdge{"LeftOfTheSlot", {49, 100}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the panel open, an object is torn; while its strip still plays, its
// slot is clicked (it shows no icon yet) and the pointer then clicks in the
// scene, where a carried object would be placed.
TEST_F(BagTest, AnObjectWhoseStripStillPlaysCannotBeTakenOutOfItsSlot) {
    bag()->panelOpen = 1;
    Put(3, 400, 300);
    PointAtObject(3);
    Click();
    ASSERT_EQ(bag()->anims[3].playing, 1);
    // The slot and the count are taken in the frame of the click, long before the object's state
    // becomes BAG_OBJ_IN_BAG. This gap is what the test is about.
    ASSERT_EQ(bag()->slots[0].item, 3);
    ASSERT_EQ(bag()->itemCount, 1);

    PointAt(90, 100);
    // Only 10 ms pass here and 10 more at the next click, while the strip needs more than 50 ms
    // for each of its six frames, so it is still playing at both clicks.
    Click(10);
    EXPECT_EQ(bag()->objects[3].state, BAG_OBJ_ONSCREEN) << "still tearing, not carried";
    EXPECT_EQ(bag()->panelOpen, 1);
    PointAt(600, 400);
    Click(10);
    EXPECT_EQ(bag()->objects[3].state, BAG_OBJ_ONSCREEN) << "nothing was placed";
    EXPECT_EQ(bag()->slots[0].occupied, 1);
    EXPECT_EQ(bag()->itemCount, 1);

    // Once the strip has ended, the same clicks on the slot and in the scene must succeed, and
    // only the placing brings the count back to 0.
    FinishTearing();
    EXPECT_EQ(bag()->objects[3].state, BAG_OBJ_IN_BAG);
    EXPECT_EQ(bag()->slots[0].item, 3) << "in its slot, to be taken out";
    EXPECT_EQ(bag()->itemCount, 1);
    bag()->panelOpen = 1;
    PointAt(90, 100);
    Step();
    Click();
    EXPECT_EQ(bag()->objects[3].state, BAG_OBJ_CARRIED);
    PointAt(600, 400);
    Click();
    EXPECT_EQ(bag()->objects[3].state, BAG_OBJ_PLACED);
    EXPECT_EQ(bag()->itemCount, 0);
    EXPECT_EQ(bag()->slots[0].occupied, 0);
}

TEST_F(BagTest, ACarriedObjectKeepsThePanelShutAndIsPlacedCentredOnThePointer) {
    ui()->worldStep = 2;
    InSlot(3, 0);
    InSlot(4, 1);
    BagObject& obj = bag()->objects[4];
    // InSlot left the object in the bag. Changing the state while slot 1 stays occupied gives the
    // same situation as taking it out through the panel.
    obj.state = BAG_OBJ_CARRIED;
    // Odd sizes show how the halves are rounded: 81 / 2 is 40 and 61 / 2 is 30, so the pointer at
    // (400, 300) puts the corner at (360, 270).
    obj.drawW = 81;
    obj.drawH = 61;
    bag()->carriedSlot = 1;
    bag()->panelOpen = 1;
    PointAt(100, 100);  // over the panel's area
    Step();
    EXPECT_EQ(bag()->panelOpen, 0);
    EXPECT_EQ(obj.state, BAG_OBJ_CARRIED) << "no click yet";

    // The panel is forced open again in the frame of the click, and the placing must still go
    // through.
    bag()->panelOpen = 1;
    PointAt(400, 300);
    Click();
    EXPECT_EQ(obj.state, BAG_OBJ_PLACED);
    EXPECT_EQ(obj.x, 360);
    EXPECT_EQ(obj.y, 270);
    const TearAnim& anim = bag()->anims[4];
    // Placing moves the strip along with the object, by the object's own offset, and stamps it
    // with the current worldStep. A later tear of the placed object depends on that step.
    EXPECT_EQ(anim.x, 360 - anim.offX);
    EXPECT_EQ(anim.y, 270 - anim.offY);
    EXPECT_EQ(anim.step, 2);
    EXPECT_EQ(bag()->slots[1].occupied, 0);
    EXPECT_EQ(bag()->slots[1].item, -1);
    // Only the carried object's slot is emptied; its neighbour keeps its item, and the count drops
    // from 2 to 1.
    EXPECT_EQ(bag()->slots[0].item, 3);
    EXPECT_EQ(bag()->itemCount, 1);
}

// A click on an object that lies behind the open panel's area, or beside it.
struct BehindPanel {
    const char* name;
    int framesOpen;  // frames the panel has been open before the click
    POINT object;
    bool torn;
};

class BehindPanelTest : public BagTest, public ::testing::WithParamInterface<BehindPanel> {};

// Opening the panel does not block a tear in that same frame. The block starts once a frame has
// run with the panel open, so with framesOpen at 0 the click still tears and with 1 it is refused.
TEST_P(BehindPanelTest, TearsBehindThePanelAreRefusedFromTheFrameAfterItOpens) {
    const BehindPanel& c = GetParam();
    Put(3, c.object.x, c.object.y);
    PointAtObject(3);
    bag()->panelOpen = 1;
    for (int f = 0; f < c.framesOpen; ++f) {
        Step();
    }
    Click();
    EXPECT_EQ(bag()->anims[3].playing, c.torn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Places, BehindPanelTest,
                         ::testing::Values(BehindPanel{"BehindInTheFrameItOpens", 0, {100, 100}, true},
                                           BehindPanel{"BehindFromTheNextFrame", 1, {100, 100}, false},
                                           BehindPanel{"BesideIt", 1, {400, 300}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BagTest, ClosingThePanelLetsTearsThroughAgain) {
    Put(3, 100, 100);
    PointAtObject(3);
    bag()->panelOpen = 1;
    Step();
    ASSERT_EQ(bag()->mouseOverPanel, 1);
    bag()->panelOpen = 0;
    // mouseOverPanel keeps its value until a frame runs with the panel closed, so this Step has to
    // come before the click.
    Step();
    EXPECT_EQ(bag()->mouseOverPanel, 0);
    Click();
    EXPECT_EQ(bag()->anims[3].playing, 1);
}

TEST_F(BagTest, APendingAddThatFindsNoFreeSlotTouchesNoSlotAndNoCount) {
    // The slots are filled directly and not through InSlot, so that the count can be set apart
    // from them. Each slot gets a different item, which makes an overwritten one stand out.
    for (int s = 0; s < kBagSlots; ++s) {
        bag()->slots[s].item = 14 - s;
        bag()->slots[s].occupied = 1;
    }
    // A count of 15 would refuse the tear at the start. With 14 the click gets past that check and
    // the pending add then searches slots that are all taken.
    bag()->itemCount = 14;
    Put(3, 300, 200);
    PointAtObject(3);
    Click();
    // The request is dropped in the same frame and does not wait for a slot to come free later.
    EXPECT_EQ(bag()->addPending, 0);
    EXPECT_EQ(bag()->itemCount, 14);
    for (int s = 0; s < kBagSlots; ++s) {
        EXPECT_EQ(bag()->slots[s].item, 14 - s) << "slot " << s;
    }
    EXPECT_EQ(bag()->anims[3].playing, 1) << "the tear itself goes on";
}

struct StoneHover {
    const char* name;
    int state;
    bool autoWalk;
    bool gameOver;
    bool onStone;
    // Where a change is expected, before is the opposite of after, so the update must really write
    // the value. In the cases named Keeps both are equal and the pointer's place would call for
    // the other value.
    std::uint8_t before;
    std::uint8_t after;
};

class StoneHoverTest : public BagTest, public ::testing::WithParamInterface<StoneHover> {};

// Object 0 is the stone. At (300, 200) and drawn 80 by 80 its middle is (340, 240), and x = 600 is
// well clear of it.
TEST_P(StoneHoverTest, TheStoneGlowsUnderThePointerOnlyWhileItCouldBeTorn) {
    const StoneHover& c = GetParam();
    ui()->autoWalk = c.autoWalk;
    ui()->gameOver = c.gameOver;
    Put(0, 300, 200, c.state);
    bag()->stoneHover = c.before;
    PointAt(c.onStone ? 340 : 600, 240);
    Step();
    EXPECT_EQ(bag()->stoneHover, c.after);
}

// In the scene, auto walk and game over force the glow off even under the pointer. Once the stone
// is placed or in the bag, the value is left as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoneHoverTest,
    ::testing::Values(StoneHover{"Over", BAG_OBJ_ONSCREEN, false, false, true, 0, 1},
                      StoneHover{"Beside", BAG_OBJ_ONSCREEN, false, false, false, 1, 0},
                      StoneHover{"AutoWalk", BAG_OBJ_ONSCREEN, true, false, true, 1, 0},
                      StoneHover{"GameOver", BAG_OBJ_ONSCREEN, false, true, true, 1, 0},
                      StoneHover{"PlacedKeepsOff", BAG_OBJ_PLACED, false, false, true, 0, 0},
                      StoneHover{"PlacedKeepsOn", BAG_OBJ_PLACED, false, false, false, 1, 1},
                      StoneHover{"InTheBagKeepsOn", BAG_OBJ_IN_BAG, false, false, false, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// One update of an object at x (drawn 80 wide, so the band is -140..860).
struct Band {
    const char* name;
    int from;
    int x;
    int to;
};

class BandTest : public BagTest, public ::testing::WithParamInterface<Band> {};

// Coming in accepts the bound itself, and so does going out. At 860 an object that is off turns on
// and one that is on turns off; 859 stays on and 861 stays off.
TEST_P(BandTest, BothBoundsBelongToTheBand) {
    const Band& c = GetParam();
    Put(11, c.x, 300, c.from);
    Step();
    EXPECT_EQ(bag()->objects[11].state, c.to);
}

// Placed objects keep a pair of states of their own, so leaving the band does not lose the fact
// that they were placed. The last four cases stand at 400, well inside the band, and show states
// the band must not touch.
INSTANTIATE_TEST_SUITE_P(
    Bounds, BandTest,
    ::testing::Values(Band{"OffAtRightBound", BAG_OBJ_OFFSCREEN, 860, BAG_OBJ_ONSCREEN},
                      Band{"OffBeyondRight", BAG_OBJ_OFFSCREEN, 861, BAG_OBJ_OFFSCREEN},
                      Band{"OffAtLeftBound", BAG_OBJ_OFFSCREEN, -140, BAG_OBJ_ONSCREEN},
                      Band{"OffBeyondLeft", BAG_OBJ_OFFSCREEN, -141, BAG_OBJ_OFFSCREEN},
                      Band{"OnAtRightBound", BAG_OBJ_ONSCREEN, 860, BAG_OBJ_OFFSCREEN},
                      Band{"OnInsideRight", BAG_OBJ_ONSCREEN, 859, BAG_OBJ_ONSCREEN},
                      Band{"OnAtLeftBound", BAG_OBJ_ONSCREEN, -140, BAG_OBJ_OFFSCREEN},
                      Band{"OnInsideLeft", BAG_OBJ_ONSCREEN, -139, BAG_OBJ_ONSCREEN},
                      Band{"PlacedAtRightBound", BAG_OBJ_PLACED, 860, BAG_OBJ_PLACED_OFFSCREEN},
                      Band{"PlacedAtLeftBound", BAG_OBJ_PLACED, -140, BAG_OBJ_PLACED_OFFSCREEN},
                      Band{"PlacedInside", BAG_OBJ_PLACED, 859, BAG_OBJ_PLACED},
                      Band{"PlacedOffAtRightBound", BAG_OBJ_PLACED_OFFSCREEN, 860, BAG_OBJ_PLACED},
                      Band{"PlacedOffAtLeftBound", BAG_OBJ_PLACED_OFFSCREEN, -140, BAG_OBJ_PLACED},
                      Band{"PlacedOffBeyond", BAG_OBJ_PLACED_OFFSCREEN, 861, BAG_OBJ_PLACED_OFFSCREEN},
                      Band{"InTheBag", BAG_OBJ_IN_BAG, 400, BAG_OBJ_IN_BAG},
                      Band{"Absent", BAG_OBJ_ABSENT, 400, BAG_OBJ_ABSENT},
                      Band{"Used", BAG_OBJ_USED, 400, BAG_OBJ_USED},
                      Band{"Restored", BAG_OBJ_RESTORED, 400, BAG_OBJ_RESTORED}),
    [](const auto& info) { return std::string(info.param.name); });

// Because both tests include the bound, an object resting at 860 goes on, off, on, off, with one
// change for each update.
TEST_F(BagTest, AnObjectOnABoundChangesStateAtEveryUpdate) {
    Put(11, 860, 300, BAG_OBJ_OFFSCREEN);
    for (int expected : {BAG_OBJ_ONSCREEN, BAG_OBJ_OFFSCREEN, BAG_OBJ_ONSCREEN, BAG_OBJ_OFFSCREEN}) {
        Step();
        EXPECT_EQ(bag()->objects[11].state, expected);
    }
}

}  // namespace
}  // namespace bagtest
