// The level's pictures where the game draws them on the road: what stands on
// the road's ground line reaches it and shows nothing below it, and the
// badger is on screen whenever a player can click its cart's wheel.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/dinput.h"
#include "support/road_player.h"
#include "support/stage_fixture.h"

namespace {

using testing_support::LoadPlan;
using testing_support::PlanAction;
using testing_support::RoadPlayer;
using testing_support::RoadRun;

// The screen row where the road's ground meets the foot of the page.
constexpr int kGroundY = 570;
// A pixel counts as drawn from this alpha on (soft shadows stay below it).
constexpr int kOpaque = 128;

// A picture of the working folder's Data, read for its alpha.
class Picture {
public:
    explicit Picture(std::string gamePath) {
        std::replace(gamePath.begin(), gamePath.end(), '\\', '/');
        s_ = cairo_image_surface_create_from_png(gamePath.c_str());
    }
    ~Picture() { cairo_surface_destroy(s_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
    // The lowest row of the frame that holds a drawn pixel, -1 for none.
    int LowestDrawnRow(const RECT& f) const {
        const unsigned char* d = cairo_image_surface_get_data(s_);
        const int stride = cairo_image_surface_get_stride(s_);
        for (int y = f.bottom - 1; y >= f.top; --y) {
            for (int x = f.left; x < f.right; ++x) {
                if (d[y * stride + x * 4 + 3] >= kOpaque) {  // ARGB32, little-endian
                    return y;
                }
            }
        }
        return -1;
    }

private:
    cairo_surface_t* s_;
};

class LevelArtTest : public testing_support::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        UseGeneratedData();
        testing::internal::CaptureStdout();
        StartGame();
        testing::internal::GetCapturedStdout();
    }

    // The solved road's plan up to maxSteps, without what leaveOut picks.
    RoadRun Walk(const std::function<bool(const PlanAction&)>& leaveOut, int maxSteps) {
        std::vector<PlanAction> plan = LoadPlan(std::string(QM_PLANS_DIR) + "/solve.plan");
        plan.erase(std::remove_if(plan.begin(), plan.end(),
                                  [&](const PlanAction& a) { return a.step >= maxSteps || leaveOut(a); }),
                   plan.end());
        RoadPlayer player(*device_, [this](unsigned ms) { Frame(ms); });
        return player.Play(plan, maxSteps);
    }

    // One step forward by hand, the key held as a hand holds it.
    void StepForward() {
        device_->SetKey(DIK_D, true);
        for (int t = 0; t < 150; t += 10) {
            Frame(10);
        }
        device_->SetKey(DIK_D, false);
        for (int t = 0; t < 100; t += 10) {
            Frame(10);
        }
    }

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
    const RoadRun run = Walk([](const PlanAction& a) { return a.obj == 13; }, 140);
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
    Walk([](const PlanAction&) { return false; }, 230);
    ASSERT_EQ(ui()->worldStep, 230);
    const BagObject& wheel = bag()->objects[12];
    int clickable = 0;
    for (int step = 230; step < 300 && ui()->gameOver == 0; ++step) {
        StepForward();
        const RECT& r = wheel.hitRect;
        if (wheel.state == BAG_OBJ_ONSCREEN && r.right > 0 && r.left < 800 && r.bottom > 0 && r.top < 600) {
            ++clickable;
            EXPECT_EQ(stage()->backObj[23].state, BACK_ONSCREEN) << "world step " << ui()->worldStep;
        }
    }
    EXPECT_GT(clickable, 0) << "the wheel never came within reach";
}

}  // namespace
