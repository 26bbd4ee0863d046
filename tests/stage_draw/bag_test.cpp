// The bag's pictures: objects in the scene and their tearing strips, holes,
// placed objects from their step with the torn piece at it, the object on
// the pointer, the inventory panel and the full warning.
#include <gtest/gtest.h>

#include "app/winmain.h"
#include "draw_fixture.h"

namespace drawtest {
namespace {

// Common ground for the bag's tests. The objects' pictures are 40 x 40 here and are drawn at twice
// that size, which is where the 80s and the half size of 40 in the expectations come from.
class BagDrawTest : public DrawTest {
protected:
    // Sets only the state and the position, and returns the object so that a test can change more
    // of it. A placed object also depends on its placement step in anims, which each test has to
    // set itself.
    BagObject& Put(int i, int state, int x = 300, int y = 200) {
        BagObject& obj = bag()->objects[i];
        obj.state = state;
        obj.x = x;
        obj.y = y;
        return obj;
    }
    // Frame k of a bag object's 40 x 40 strip.
    static RECT Frame(int k) { return RECT{40 * k, 0, 40 * (k + 1), 40}; }
    // Whole(1) and Frame(0) are the same rectangle, {0, 0, 40, 40}.
    static RECT Whole(int frames) { return RECT{0, 0, 40 * frames, 40}; }
};

// Where an object in each state shows: in the scene, placed, on the pointer,
// as an icon in the open panel, or nowhere.
struct StateCase {
    const char* name;
    BagObjState state;
    // `scene` means drawn at the object's own position. Placed and carried objects are false here,
    // since the test works out those two from the state itself.
    bool scene, icon;
};

void PrintTo(const StateCase& c, std::ostream* os) { *os << c.name; }

class BagStateTest : public BagDrawTest, public testing::WithParamInterface<StateCase> {};

// Slot 0 holds object 4 in all the cases and the panel is open, so whether the icon shows depends
// on the object's state alone. The pointer is far from the object's position, which tells a
// carried drawing from one in the scene.
TEST_P(BagStateTest, EachStateShowsInItsOwnPlace) {
    CBag* b = bag();
    b->panelOpen = 1;
    b->slots[0].occupied = 1;
    b->slots[0].item = 4;
    Put(4, GetParam().state, 300, 200);
    // A placed object is hidden until the world step reaches its own step, so 0 makes it due at
    // once.
    b->anims[4].step = 0;
    g_MouseX = 600;
    g_MouseY = 500;
    const std::vector<Drawn> objects = Named(Obj(4));
    const bool placed = GetParam().state == BAG_OBJ_PLACED;
    const bool carried = GetParam().state == BAG_OBJ_CARRIED;
    // The three conditions are joined before the ?: applies, so any one of them asks for exactly
    // one drawing. The ASSERT also stops the test before the position checks if the number is
    // wrong.
    ASSERT_EQ(objects.size(), GetParam().scene || placed || carried ? 1u : 0u);
    if (!objects.empty()) {
        // A carried object hangs centred on the pointer: half of its drawn 80 is taken off, which
        // gives 560, 460.
        EXPECT_EQ(objects[0].x, carried ? 600.0f - 40 : 300.0f);
        EXPECT_EQ(objects[0].y, carried ? 500.0f - 40 : 200.0f);
    }
    EXPECT_EQ(Named(Icon(4)).size(), GetParam().icon ? 1u : 0u);
}

// Restored expects nothing because the test uses object 4; object 13 is drawn in that state, which
// PlacedTest covers.
INSTANTIATE_TEST_SUITE_P(States, BagStateTest,
                         testing::Values(StateCase{"OffScreen", BAG_OBJ_OFFSCREEN, false, false},
                                         StateCase{"OnScreen", BAG_OBJ_ONSCREEN, true, false},
                                         StateCase{"Carried", BAG_OBJ_CARRIED, false, false},
                                         StateCase{"Placed", BAG_OBJ_PLACED, false, false},
                                         StateCase{"PlacedOffScreen", BAG_OBJ_PLACED_OFFSCREEN, false, false},
                                         StateCase{"InBag", BAG_OBJ_IN_BAG, false, true},
                                         StateCase{"Absent", BAG_OBJ_ABSENT, false, false},
                                         StateCase{"Used", BAG_OBJ_USED, false, false},
                                         StateCase{"Restored", BAG_OBJ_RESTORED, false, false}),
                         [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// The frame of each object with a strip, in the scene, on the pointer and
// placed, with its frame counter at `counter` (-1: the whole picture).
struct StripCase {
    int object;
    // Written to the object's own counter member. Objects 0 and 4 have no such member in
    // SetCounter, so their value has no effect.
    int counter;
    int scene, carried, placed;
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << "object " << c.object << " at " << c.counter; }

class BagStripTest : public BagDrawTest, public testing::WithParamInterface<StripCase> {
protected:
    // There is no array of counters: each object with a strip has a member of its own. A new strip
    // object needs a case here, or its rows would run with the counter untouched.
    void SetCounter() {
        CBag* b = bag();
        const int v = GetParam().counter;
        switch (GetParam().object) {
            case 2: b->obj2Frame = v; break;
            case 5: b->obj5Frame = v; break;
            case 7: b->obj7Frame = v; break;
            case 9: b->obj9Frame = v; break;
            case 12: b->obj12Frame = v; break;
            case 13: b->obj13Frame = v; break;
            default: break;
        }
    }
    // -1: the whole picture (these are one frame wide).
    static RECT Want(int frame) { return frame < 0 ? Whole(1) : Frame(frame); }
    RECT DrawnIn(BagObjState state) {
        Put(GetParam().object, state);
        // The world step is one past the placement step, so a placed object is visible and its
        // torn piece is already gone.
        bag()->anims[GetParam().object].step = 5;
        ui()->worldStep = 6;
        SetCounter();
        return One(Obj(GetParam().object)).src;
    }
};

TEST_P(BagStripTest, ShowsTheFrameOfItsPlace) {
    EXPECT_EQ(DrawnIn(BAG_OBJ_ONSCREEN), Want(GetParam().scene));
    EXPECT_EQ(DrawnIn(BAG_OBJ_CARRIED), Want(GetParam().carried));
    EXPECT_EQ(DrawnIn(BAG_OBJ_PLACED), Want(GetParam().placed));
}

// The last three numbers of a row are the frames in the scene, on the pointer and placed. Most
// strips go back to frame 0 on the pointer, but 7 keeps its frame. Placed, 9 shows frame 1 even
// with its counter at 0, and 12 shows frame 0 with its counter at 2. Held values: 6 becomes 3 for
// object 2, 4 becomes 1 for object 7, and -2 becomes 0 for object 13.
INSTANTIATE_TEST_SUITE_P(Objects, BagStripTest,
                         testing::Values(StripCase{0, 0, -1, -1, -1}, StripCase{2, 2, 2, 0, 2},
                                         StripCase{5, 1, 1, 0, 1}, StripCase{7, 1, 1, 1, 1},
                                         StripCase{9, 0, 0, 0, 1}, StripCase{9, 1, 1, 0, 1},
                                         StripCase{12, 2, 2, 0, 0}, StripCase{13, 1, 1, 0, 1},
                                         StripCase{4, 0, -1, -1, -1},
                                         // counters past their tables are held to the last entry
                                         StripCase{2, 6, 3, 0, 3}, StripCase{7, 4, 1, 1, 1},
                                         StripCase{13, -2, 0, 0, 0}));

TEST_F(BagDrawTest, PlacedStripsHaveTheirOwnLook) {
    CBag* b = bag();
    Put(0, BAG_OBJ_PLACED);
    Put(12, BAG_OBJ_PLACED, 500, 100);
    b->anims[0].step = b->anims[12].step = 0;
    // The two angles differ in size and sign, so an object turned by the other's angle would fail.
    b->obj0Angle = 0.5f;
    b->obj12Angle = -0.7f;
    b->sunFrame = 2;
    EXPECT_NEAR(One(Obj(0)).angle, 0.5f, 1e-4) << "the stone rolls";
    EXPECT_NEAR(One(Obj(12)).angle, -0.7f, 1e-4) << "the wheel turns on its bounce";
}

TEST_F(BagDrawTest, PlacedSunSpriteHasItsSunBesideIt) {
    CBag* b = bag();
    Put(9, BAG_OBJ_PLACED, 400, 300);
    b->anims[9].step = 0;
    for (int sun : {0, 1, 2}) {
        SCOPED_TRACE(sun);
        b->sunFrame = sun;
        const std::vector<std::string> names = Names();
        // The sun must come directly after the object in drawing order, with nothing between them.
        EXPECT_EQ(IndexOf(names, Obj(9)) + 1, IndexOf(names, "sun_effect"));
        const Drawn effect = One("sun_effect");
        // Its frames are 138 wide, so frame 2 is cut as {276, 0, 414, 124}.
        EXPECT_EQ(effect.src, (RECT{138 * sun, 0, 138 * sun + 138, 124}));
        EXPECT_EQ(effect.x, 340.0f);
        EXPECT_EQ(effect.y, 260.0f);
    }
    Put(9, BAG_OBJ_ONSCREEN, 400, 300);
    EXPECT_TRUE(Named("sun_effect").empty()) << "only beside the placed sun sprite";
}

// The world step against the object's placement step: hidden before it, with
// the torn piece under it at it, alone after it.
struct PlacedCase {
    const char* name;
    int object;
    BagObjState state;
    // Added to the placement step of 10, so -1 renders world step 9 and 3 renders world step 13.
    int stepsAfterPlacing;
    bool object_drawn, piece;
};

void PrintTo(const PlacedCase& c, std::ostream* os) { *os << c.name; }

class PlacedTest : public BagDrawTest, public testing::WithParamInterface<PlacedCase> {};

TEST_P(PlacedTest, IsSeenFromItsStepWithItsTornPieceAtIt) {
    const PlacedCase& c = GetParam();
    CBag* b = bag();
    Put(c.object, c.state, 300, 200);
    TearAnim& anim = b->anims[c.object];
    anim.step = 10;
    // The piece has a position of its own, set 20 away from the object's 300, 200 so that a mix-up
    // of the two shows.
    anim.x = 280;
    anim.y = 180;
    ui()->worldStep = 10 + c.stepsAfterPlacing;
    const std::vector<Drawn> drawn = Render();
    // Runs parallel to `drawn`, so an index found by name also picks the drawing itself.
    std::vector<std::string> names;
    for (const Drawn& d : drawn) {
        names.push_back(d.name);
    }
    const std::size_t piece = IndexOf(names, Tear(c.object));
    const std::size_t object = IndexOf(names, Obj(c.object));
    // IndexOf gives the size of the list for a name that is not in it, so a smaller index means it
    // was drawn.
    EXPECT_EQ(object < names.size(), c.object_drawn);
    EXPECT_EQ(piece < names.size(), c.piece);
    if (c.piece) {
        EXPECT_LT(piece, object) << "the piece lies under the object";
        const Drawn& d = drawn[piece];
        // Pieces are 50 wide and the strip has six frames, so the last one, number 5, starts at
        // 250.
        EXPECT_EQ(d.src, (RECT{250, 0, 300, 50})) << "the strip's last frame";
        EXPECT_EQ(d.x, 280.0f);
        EXPECT_EQ(d.y, 180.0f);
    }
}

// The same steps before, at and after placing are run for objects 0 and 3, and for 13 when
// restored. The last case keeps the restored state from showing other objects even at their step.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacedTest,
    testing::Values(PlacedCase{"BeforeItsStep", 0, BAG_OBJ_PLACED, -1, false, false},
                    PlacedCase{"AtItsStep", 0, BAG_OBJ_PLACED, 0, true, true},
                    PlacedCase{"AfterItsStep", 0, BAG_OBJ_PLACED, 3, true, false},
                    PlacedCase{"PieceBeforeItsStep", 3, BAG_OBJ_PLACED, -1, false, false},
                    PlacedCase{"PieceAtItsStep", 3, BAG_OBJ_PLACED, 0, true, true},
                    PlacedCase{"PieceAfterItsStep", 3, BAG_OBJ_PLACED, 1, true, false},
                    PlacedCase{"SeedPodRestoredAtItsStep", 13, BAG_OBJ_RESTORED, 0, true, true},
                    PlacedCase{"SeedPodRestoredAfterIt", 13, BAG_OBJ_RESTORED, 2, true, false},
                    PlacedCase{"SeedPodRestoredBeforeIt", 13, BAG_OBJ_RESTORED, -2, false, false},
                    PlacedCase{"OtherRestoredNotDrawn", 0, BAG_OBJ_RESTORED, 0, false, false}),
    [](const testing::TestParamInfo<PlacedCase>& info) { return std::string(info.param.name); });

TEST_F(BagDrawTest, PiecesLieUnderTheSwarmAndThePlacedObjectsOverIt) {
    s_->mode = MODE_WALK;
    s_->collObj[7].state = COLL_ONSCREEN;
    s_->collObj[8].state = COLL_ONSCREEN;
    for (int i : {0, 1, 13}) {
        Put(i, BAG_OBJ_PLACED);
        bag()->anims[i].step = 0;
    }
    Put(2, BAG_OBJ_ONSCREEN);
    const std::vector<std::string> names = Names();
    // Bottom to top. Placed objects are not one layer: 1 lies over the character but under the
    // swarm, while 0 and 13 lie over it. Each name is compared with the next, which fixes the
    // whole order.
    const char* const order[] = {"obj2", "char0", "obj1", "coll7", "coll8", "obj0", "obj13"};
    for (std::size_t k = 0; k + 1 < std::size(order); ++k) {
        EXPECT_LT(IndexOf(names, order[k]), IndexOf(names, order[k + 1])) << order[k] << " under " << order[k + 1];
    }
}

class TearingStripTest : public BagDrawTest {
protected:
    // Object 6 tears in two frames, the others in six.
    void Prepare(testing_support::LevelFiles& files) override {
        // Value 5 of the animation's data is its frame count, as the check of frameCount in the
        // test below confirms.
        files.SetValue(testing_support::LevelFiles::BagAnimData(6), 5, 2);
    }
};

TEST_F(TearingStripTest, StripsShowTheSharedFrameHeldToTheirOwnLength) {
    CBag* b = bag();
    TearAnim& longStrip = b->anims[3];
    TearAnim& shortStrip = b->anims[6];
    // Makes sure the changed level data was loaded; with six frames in both strips, nothing would
    // need holding.
    ASSERT_EQ(shortStrip.frameCount, 2);
    longStrip.playing = shortStrip.playing = 1;
    longStrip.x = 100;
    longStrip.y = 110;
    Put(3, BAG_OBJ_ONSCREEN, -80, -80);  // parked while its strip plays
    // One counter drives all the strips. Frame 4 exists in the long strip and is cut at 4 * 50 =
    // 200; the short one has only frames 0 and 1, so it is held to 1 and cut at 50.
    b->tearFrame = 4;
    const Drawn strip = One(Tear(3));
    EXPECT_EQ(strip.src, (RECT{200, 0, 250, 50}));
    EXPECT_EQ(strip.x, 100.0f);
    EXPECT_EQ(strip.y, 110.0f);
    EXPECT_EQ(One(Tear(6)).src, (RECT{50, 0, 100, 50})) << "the short strip stays on its last frame";
    // The parked object is still drawn, but at 80 x 80 from -80, -80 it ends at the screen's
    // corner and cannot be seen.
    EXPECT_EQ(One(Obj(3)).x, -80.0f);
}

TEST_F(BagDrawTest, TheStonesGlowLiesOverEveryObjectAndStrip) {
    CBag* b = bag();
    Put(0, BAG_OBJ_ONSCREEN, 500, 150);
    Put(14, BAG_OBJ_ONSCREEN);
    b->anims[11].playing = 1;
    EXPECT_TRUE(Named("Stone_effect").empty());
    b->stoneHover = 1;
    const std::vector<Drawn> drawn = Render();
    ASSERT_FALSE(drawn.empty());
    std::vector<std::string> names;
    for (const Drawn& d : drawn) {
        names.push_back(d.name);
    }
    const std::size_t glow = IndexOf(names, "Stone_effect");
    ASSERT_LT(glow, names.size());
    // With the stone at 500, 150 the glow starts 15 further left and 15 higher.
    EXPECT_EQ(drawn[glow].x, 485.0f);
    EXPECT_EQ(drawn[glow].y, 135.0f);
    EXPECT_LT(IndexOf(names, Obj(14)), glow);
    EXPECT_LT(IndexOf(names, Tear(11)), glow);
}

TEST_F(BagDrawTest, AHoleShowsOnlyAtTheStepItWasTornAt) {
    CBag* b = bag();
    b->marks[5].x = 120;
    b->marks[5].y = 130;
    b->marks[5].step = 4;
    // One step on either side of the hole's own: it must match exactly, unlike placed objects,
    // which stay visible after their step.
    for (int step : {3, 4, 5}) {
        SCOPED_TRACE(step);
        ui()->worldStep = step;
        const std::vector<Drawn> holes = Named(Hole(5));
        ASSERT_EQ(holes.size(), step == 4 ? 1u : 0u);
        if (!holes.empty()) {
            EXPECT_EQ(holes[0].x, 120.0f);
            EXPECT_EQ(holes[0].y, 130.0f);
            EXPECT_EQ(holes[0].width, 80.0f);
        }
    }
}

TEST_F(BagDrawTest, CarriedObjectsHangCentredOnThePointer) {
    BagObject& turnip = Put(2, BAG_OBJ_CARRIED);
    // 81 / 2 is 40 in whole numbers, so x is 10 - 40 = -30. It may go below zero: the object is
    // not held inside the screen.
    turnip.drawW = 81;  // odd sizes halve toward zero
    turnip.drawH = 60;
    g_MouseX = 10;
    g_MouseY = 400;
    const Drawn d = One(Obj(2));
    EXPECT_EQ(d.x, 10.0f - 40);
    EXPECT_EQ(d.y, 400.0f - 30);
}

TEST_F(BagDrawTest, TheOpenPanelShowsThePagesIconsAndItsNumber) {
    CBag* b = bag();
    b->panelOpen = 1;
    b->inventoryPage = 1;
    b->pageButtonRect = RECT{240, 200, 325, 240};
    // Fills a slot and sets its object's state together, since an icon needs both: an occupied
    // slot on the shown page and an object that is in the bag.
    auto hold = [&](int slot, int item, BagObjState state) {
        b->slots[slot].occupied = 1;
        b->slots[slot].item = item;
        b->objects[item].state = state;
    };
    hold(2, 0, BAG_OBJ_IN_BAG);    // page 0
    hold(5, 3, BAG_OBJ_IN_BAG);    // page 1, shown
    hold(6, 4, BAG_OBJ_CARRIED);   // on the pointer
    hold(7, 6, BAG_OBJ_ONSCREEN);  // still tearing
    hold(9, 8, BAG_OBJ_IN_BAG);
    // The icon is drawn where the slot stands now and not at its home. The expected 147, 157 below
    // is home plus 2 each way, and the size must not change.
    b->slots[9].x = b->slots[9].homeX + 2;  // hovered
    b->slots[9].y = b->slots[9].homeY + 2;

    const std::vector<Drawn> drawn = Render();
    std::vector<std::string> icons;
    for (const Drawn& d : drawn) {
        // Tests for a name that starts with "icon"; rfind with position 0 looks nowhere else.
        if (d.name.rfind("icon", 0) == 0) {
            icons.push_back(d.name);
            if (d.name == Icon(8)) {
                EXPECT_EQ(d.x, 147.0f);
                EXPECT_EQ(d.y, 157.0f);
                EXPECT_EQ(d.width, 80.0f) << "at its own size";
            }
        }
        if (d.name == "Inventory") {
            EXPECT_EQ(d.x, 40.0f);
            EXPECT_EQ(d.y, 40.0f);
        }
        if (d.name == "inventoryNum") {
            // The number's frames are 50 wide, so page 1 is cut from 50 to 100. It is drawn at the
            // top left corner of the page button's rectangle.
            EXPECT_EQ(d.src, (RECT{50, 0, 100, 25}));
            EXPECT_EQ(d.x, 240.0f);
            EXPECT_EQ(d.y, 200.0f);
        }
    }
    // Comparing the whole list also proves that the icons of 0, 4 and 6 are left out, and that the
    // rest come in slot order.
    EXPECT_EQ(icons, (std::vector<std::string>{Icon(3), Icon(8)}));

    b->panelOpen = 0;
    const std::vector<std::string> closed = Names();
    // An index equal to the list's size means the name was not drawn.
    EXPECT_EQ(IndexOf(closed, "Inventory"), closed.size());
    EXPECT_EQ(IndexOf(closed, "inventoryNum"), closed.size());
    EXPECT_EQ(IndexOf(closed, Icon(3)), closed.size());
}

TEST_F(BagDrawTest, TheFullWarningShowsWithThePanelClosed) {
    CBag* b = bag();
    EXPECT_TRUE(Named("inven_full").empty());
    b->fullWarning = 1;
    // The warning does not depend on the panel: it has the same place whether that is closed or
    // open.
    for (int open : {0, 1}) {
        SCOPED_TRACE(open);
        b->panelOpen = static_cast<std::uint8_t>(open);
        const Drawn d = One("inven_full");
        EXPECT_EQ(d.x, 230.0f);
        EXPECT_EQ(d.y, 115.0f);
    }
}

}  // namespace
}  // namespace drawtest
