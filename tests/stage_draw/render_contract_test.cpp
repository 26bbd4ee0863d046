// What Render promises whatever the scene: it only reads (no field changes,
// no sound, no input), it allocates nothing, and a missing picture leaves
// only its own gap in the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/display.h"
#include "app/input.h"
#include "allocation_count.h"
#include "app/winmain.h"
#include "draw_fixture.h"
#include "support/stage_snapshot.h"

namespace drawtest {
namespace {

// A device that takes the frame's pictures and text without keeping them,
// so that whatever allocates during Render is Render's own.
class CountingDevice : public fake::FakeDevice {
public:
    // The override replaces FakeDevice's own handling with a bare counter, so taking a quad
    // touches no heap. The count is still needed, to prove that the frame was really drawn.
    void DrawQuad(platform::TextureId, const platform::IntRect&, const platform::Point2*, std::uint8_t) override {
        ++quads;
    }
    void DrawText(const std::string&, const platform::IntRect&, std::uint32_t) override { ++texts; }
    int quads = 0;
    int texts = 0;
};

class RenderContractTest : public DrawTest {
protected:
    // Set in the constructor, which gtest runs before SetUp, so the flag is already in place when
    // the fixture prepares the scene.
    RenderContractTest() { debugColours_ = true; }

    // A frame with something in every layer.
    void BusyScene() {
        // Both drawn states occur: backgrounds 0, 3, 6 and so on are animating, the others plainly
        // on screen.
        for (int i = 0; i < kBackCount; ++i) {
            s_->backObj[i].state = i % 3 == 0 ? BACK_ANIMATING : BACK_ONSCREEN;
        }
        for (int j = 0; j < kCollCount; ++j) {
            s_->collObj[j].state = COLL_ONSCREEN;
            s_->collObj[j].hitBox = RECT{j, j, j + 30, j + 30};
        }
        s_->back11CopyStates[2] = COPY_ONSCREEN;
        s_->mode = MODE_WALK;
        s_->charObj[0].frame = 9;  // past its strip
        s_->back12Frame = 40;
        s_->tentBurning = 1;
        s_->supportShown[1] = 1;
        s_->fadeStep = 5;
        std::strcpy(s_->stepText, "123");
        for (RECT& box : s_->charHitBox) {
            box = RECT{100, 100, 140, 160};
        }
        CBag* b = bag();
        // The five states repeat by index, so object 2 is carried, object 3 is in the bag, object
        // 4 is restored and object 5 is on screen again.
        const int states[] = {BAG_OBJ_ONSCREEN, BAG_OBJ_PLACED, BAG_OBJ_CARRIED, BAG_OBJ_IN_BAG, BAG_OBJ_RESTORED};
        for (int i = 0; i < kBagObjects; ++i) {
            b->objects[i].state = states[i % 5];
            b->objects[i].hitRect = RECT{10 * i, 10, 10 * i + 20, 40};
            b->anims[i].step = 0;
            b->marks[i].step = 0;
            // Each slot holds the object of its own number whatever that object's state, so slots
            // also refer to objects that are not in the bag.
            b->slots[i].occupied = 1;
            b->slots[i].item = i;
        }
        b->anims[4].playing = 1;
        b->tearFrame = 17;  // past every strip
        b->stoneHover = 1;
        b->panelOpen = 1;
        b->fullWarning = 1;
        b->obj2Frame = 3;
        b->pageButtonRect = RECT{240, 200, 325, 240};
        ui()->gameStarted = 1;
        ui()->gameOver = 1;
        ui()->autoWalk = 0;
        ui()->escMenuOpen = 1;
        ui()->pageTurnDir = TURN_BACK;
        ui()->pageTurnFrame = 3;
        ui()->helpState = HELP_OPEN;
        ui()->helpX = 25;
        // The test that follows Render with a check of the pointer compares against these same two
        // numbers, so change them together.
        g_MouseX = 400;
        g_MouseY = 300;
    }

    // Copies the raw memory of an object, padding included. A pointer field is compared by its
    // address only: a change in what it points to does not show here.
    template <typename T>
    static std::vector<unsigned char> Bytes(const T* object) {
        const auto* p = reinterpret_cast<const unsigned char*>(object);
        return std::vector<unsigned char>(p, p + sizeof(T));
    }
};

// Everything is recorded after the scene is built and before Render, so only Render can account
// for a difference. Device reads are compared as counts before and after, because the setup may
// already have read the devices.
TEST_F(RenderContractTest, ChangesNothingPlaysNothingPollsNothing) {
    BusyScene();
    // The snapshot can name the fields that differ, while the byte copies below catch a change the
    // snapshot does not cover.
    const testing_support::Snapshot before = testing_support::TakeSnapshot(*s_, *bag());
    const auto stageBefore = Bytes(s_);
    const auto bagBefore = Bytes(bag());
    const auto uiBefore = Bytes(ui());
    const int keyboardReads = device_->keyboardReads();
    const int mouseReads = device_->mouseReads();
    const std::vector<unsigned char> prevKeys(g_PrevKeyState, g_PrevKeyState + 256);
    audio_.ClearRecords();

    const std::vector<Drawn> drawn = Render();
    // Without a full frame the checks below would pass for a Render that returns early.
    ASSERT_GT(drawn.size(), 150u);

    EXPECT_EQ(testing_support::Differences(before, testing_support::TakeSnapshot(*s_, *bag())),
              std::vector<std::string>{});
    // Every byte, the pictures, paths and frame tables included.
    EXPECT_TRUE(Bytes(s_) == stageBefore) << "a field of the stage changed";
    EXPECT_TRUE(Bytes(bag()) == bagBefore) << "a field of the bag changed";
    EXPECT_TRUE(Bytes(ui()) == uiBefore) << "a field of the shared state changed";
    EXPECT_EQ(g_MouseX, 400);
    EXPECT_EQ(g_MouseY, 300);
    EXPECT_TRUE(audio_.calls().empty()) << "a sound was touched";
    EXPECT_EQ(device_->keyboardReads(), keyboardReads);
    EXPECT_EQ(device_->mouseReads(), mouseReads);
    EXPECT_TRUE(std::equal(prevKeys.begin(), prevKeys.end(), g_PrevKeyState));
}

// Counts allocations over one call of Render and nothing else: the sprite's Begin and End and the
// expectations all stay outside the counted span.
TEST_F(RenderContractTest, AllocatesNothing) {
    BusyScene();
    CountingDevice counting;
    CDisplay* display = CDisplay::GetInstance();
    display->sprite->Begin(D3DXSPRITE_ALPHABLEND);
    // The counting device is a local object, so the fixture's device must be put back before this
    // test returns.
    platform::SetDevice(&counting);
    StartCountingAllocations();
    s_->Render();
    const int allocations = StopCountingAllocations();
    platform::SetDevice(device_.get());
    display->sprite->End();

    // Zero allocations mean something only if the busy frame was drawn in full.
    EXPECT_GT(counting.quads, 150);
    EXPECT_EQ(counting.texts, 1);
    EXPECT_EQ(allocations, 0);
}

// Draws the same scene twice, with all its pictures and then with seven released, and expects the
// second list to be the first without those names, in unchanged order.
TEST_F(RenderContractTest, AMissingPictureLeavesOnlyItsOwnGap) {
    BusyScene();
    // Must be taken before the releases, since it is the baseline for the expected list.
    const std::vector<std::string> all = Names();
    CDisplay::ReleaseAndClear(s_->backTex[12]);
    CDisplay::ReleaseAndClear(s_->charTex[0]);
    CDisplay::ReleaseAndClear(s_->escMenuTex[0]);
    CDisplay::ReleaseAndClear(bag()->objTex[3]);
    CDisplay::ReleaseAndClear(bag()->yellowTex);
    CDisplay::ReleaseAndClear(ui()->frameTex);
    CDisplay::ReleaseAndClear(s_->tentBurnTex);

    std::vector<std::string> expected;
    for (const std::string& name : all) {
        // Drops each entry that carries one of these names, so a picture drawn several times in a
        // frame loses all its entries.
        if (name != Back(12) && name != Char(0) && name != "esc" && name != Obj(3) && name != "Yellow" &&
            name != "front02" && name != "tent_burn") {
            expected.push_back(name);
        }
    }
    // At least one released picture must have been in the baseline, or the comparison would prove
    // nothing.
    ASSERT_LT(expected.size(), all.size());
    EXPECT_EQ(IndexOf(all, Head(0)) < all.size(), true);
    EXPECT_EQ(Names(), expected) << "the head is still drawn without its body, the burning tent not as the tent";
    EXPECT_EQ(device_->texts().size(), 1u);
}

}  // namespace
}  // namespace drawtest
