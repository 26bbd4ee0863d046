// The level's pictures where the game draws them on the road: what stands on
// the road's ground line reaches it and shows nothing below it, and the
// badger is on screen whenever a player can click its cart's wheel.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "level_art/picture.h"
#include "level_art/road_fixture.h"

namespace {

using testing_support::PlanAction;
using testing_support::RoadRun;

using level_art::kGroundY;
using level_art::Picture;

class LevelArtTest : public level_art::RoadTest {
protected:
    // Where on screen the lowest drawn row of each frame ends, drawn at scale
    // 2 from top y.
    static std::vector<int> FeetOnScreen(const std::string& picture, int y, const std::vector<RECT>& frames) {
        Picture p(picture);
        EXPECT_TRUE(p.ok()) << picture;
        std::vector<int> feet;
        for (const RECT& f : frames) {
            const int row = p.ok() ? p.LowestDrawnRow(f) : -1;
            feet.push_back(row < 0 ? -1 : y + 2 * (row - f.top + 1));
        }
        return feet;
    }

    static std::vector<RECT> Strip(int w, int h, int frames) {
        std::vector<RECT> r;
        for (int k = 0; k < frames; ++k) {
            r.push_back(RECT{k * w, 0, (k + 1) * w, h});
        }
        return r;
    }
};

// Within a few drawn pixels above the ground line, and never below it.
void ExpectOnTheGround(const std::vector<int>& feet, const char* what) {
    for (std::size_t k = 0; k < feet.size(); ++k) {
        EXPECT_GE(feet[k], kGroundY - 8) << what << ", frame " << k << ": floats above the ground";
        EXPECT_LE(feet[k], kGroundY + 2) << what << ", frame " << k << ": reaches below the ground";
    }
}

TEST_F(LevelArtTest, TheHedgeTheNestHangsFromStandsOnTheGround) {
    const BackObj& hedge = stage()->backObj[10];
    ExpectOnTheGround(FeetOnScreen(stage()->backTexPath[10], hedge.y, Strip(hedge.w, hedge.h, 1)), "background 10");
}

// Left unsolved, the seed pod takes root and the bramble snatches the walker
// up: both its pictures stand on the ground where the game puts them.
TEST_F(LevelArtTest, TheBrambleThatSnatchesTheWalkerStandsOnTheGround) {
    const RoadRun run = Walk("solve", 100, [](const PlanAction& a) { return a.obj == 13; });
    ASSERT_EQ(run.lostMode, MODE_FATAL14) << "the bramble did not catch the walker";
    const BackObj& bramble = stage()->backObj[25];
    ExpectOnTheGround(FeetOnScreen(stage()->backTexPath[25], bramble.y, Strip(bramble.w, bramble.h, 5)),
                      "background 25");
    const CharObj& caught = stage()->charObj[MODE_FATAL14];
    ExpectOnTheGround(FeetOnScreen(stage()->charTexPath[MODE_FATAL14], caught.y,
                                   std::vector<RECT>(caught.frames, caught.frames + caught.frameCount)),
                      "character animation 14");
}

// The badger drives the cart in from behind; the cart's spare wheel is
// clickable while a pointer in the window can land on its hit rectangle, and
// all that while the badger must count as on screen.
TEST_F(LevelArtTest, TheBadgerIsOnScreenWhileItsCartsWheelCanBeClicked) {
    Walk("solve", 160);
    ASSERT_EQ(ui()->worldStep, 160);
    const BagObject& wheel = bag()->objects[12];
    int clickable = 0;
    for (int step = 160; step < 230 && ui()->gameOver == 0; ++step) {
        Step(DIK_D);
        const RECT& r = wheel.hitRect;
        if (wheel.state == BAG_OBJ_ONSCREEN && r.right > 0 && r.left < 800 && r.bottom > 0 && r.top < 600) {
            ++clickable;
            EXPECT_EQ(stage()->backObj[23].state, BACK_ONSCREEN) << "world step " << ui()->worldStep;
        }
    }
    EXPECT_GT(clickable, 0) << "the wheel never came within reach";
}

}  // namespace
