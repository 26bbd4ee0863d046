// The collision objects: drawn in their visible states with their own frame,
// the burning tent, the objects that turn with the thrown pot, and the
// shrinking swarm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "draw_fixture.h"

namespace drawtest {
namespace {

class CollisionTest : public DrawTest {
protected:
    // Returns the object so that a test can go on to set its frame.
    CollObj& Put(int j, int state, int x = 200, int y = 100) {
        CollObj& obj = s_->collObj[j];
        obj.state = state;
        obj.x = x;
        obj.y = y;
        return obj;
    }
};

struct VisibilityCase {
    CollState state;
    bool drawn;
};

void PrintTo(const VisibilityCase& c, std::ostream* os) { *os << "state " << c.state; }

class CollisionVisibilityTest : public CollisionTest, public testing::WithParamInterface<VisibilityCase> {};

// All the objects share the state in one render, and each is counted by name, so one drawn twice
// fails as well as one missing.
TEST_P(CollisionVisibilityTest, EveryObjectShowsExactlyInTheVisibleStates) {
    for (int j = 0; j < kCollCount; ++j) {
        Put(j, GetParam().state);
    }
    const std::vector<std::string> names = Names();
    for (int j = 0; j < kCollCount; ++j) {
        EXPECT_EQ(std::count(names.begin(), names.end(), Coll(j)), GetParam().drawn ? 1 : 0) << "collision " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(States, CollisionVisibilityTest,
                         testing::Values(VisibilityCase{COLL_OFFSCREEN, false}, VisibilityCase{COLL_ONSCREEN, true},
                                         VisibilityCase{COLL_PLAYING, true}, VisibilityCase{COLL_DONE, true},
                                         VisibilityCase{COLL_DONE_OFFSCREEN, false},
                                         VisibilityCase{COLL_GONE, false}, VisibilityCase{COLL_ABSENT, false},
                                         VisibilityCase{COLL_WAITING, false}));

TEST_F(CollisionTest, ShowsItsOwnFrameHeldInsideItsStrip) {
    CollObj& goat = Put(0, COLL_ONSCREEN);
    struct {
        int frame;
        // The strip has frames 0 to 4: 5 and 99 are held to 4, and -3 to 0.
        int shown;
    } cases[] = {{0, 0}, {2, 2}, {4, 4}, {5, 4}, {99, 4}, {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        goat.frame = c.frame;
        EXPECT_EQ(One(Coll(0)).src, goat.frames[c.shown]);
    }
}

TEST_F(CollisionTest, TheBurningTentIsCutWithTheTentsOwnFrame) {
    // A state other than on screen and a frame other than 0 show that the fire follows the tent's
    // own frame.
    CollObj& tent = Put(24, COLL_DONE);
    tent.frame = 1;
    s_->tentBurning = 1;
    const Drawn burning = One("tent_burn");
    EXPECT_EQ(burning.src, tent.frames[1]);
    EXPECT_EQ(burning.x, 200.0f);
    // The fire takes the tent's place; the two are never drawn together.
    EXPECT_EQ(Named(Coll(24)).size(), 0u);

    s_->tentBurning = 0;
    EXPECT_EQ(One(Coll(24)).src, tent.frames[1]);
    EXPECT_EQ(Named("tent_burn").size(), 0u);
}

TEST_F(CollisionTest, ThePotsNeighboursTurnWithIt) {
    // 0 and 3 are there for contrast: they must stay upright, while the others all take the one
    // angle of object 10.
    for (int j : {0, 3, 10, 14, 15, 21, 22, 24}) {
        Put(j, COLL_ONSCREEN);
    }
    s_->coll10Angle = 0.75f;
    struct {
        int object;
        float angle;
    } cases[] = {{10, 0.75f}, {14, 0.75f}, {15, 0.75f}, {21, 0.75f}, {22, 0.75f}, {24, 0.75f}, {0, 0.0f}, {3, 0.0f}};
    const std::vector<Drawn> drawn = Render();
    for (const auto& c : cases) {
        bool found = false;
        for (const Drawn& d : drawn) {
            if (d.name == Coll(c.object)) {
                found = true;
                EXPECT_NEAR(d.angle, c.angle, 1e-4) << "collision " << c.object;
            }
        }
        EXPECT_TRUE(found) << "collision " << c.object;
    }
}

TEST_F(CollisionTest, ThePotIsDrawnWholeWhateverItsPathStep) {
    CollObj& pot = Put(10, COLL_ONSCREEN);
    // For the pot, `frame` is a step on its path and must not choose a cut. The source stays the
    // full 150 x 30 strip.
    pot.frame = 7;
    EXPECT_EQ(One(Coll(10)).src, (RECT{0, 0, 150, 30}));
}

TEST_F(CollisionTest, TheSwarmShrinksAndTurnsOnItsPath) {
    CollObj& swarm = Put(7, COLL_ONSCREEN, 300, 200);
    s_->coll7Scale = 2.0f;
    s_->coll7Angle = 0.0f;
    Drawn d = One(Coll(7));
    // The picture is 30 wide, so scale 2 gives 60.
    EXPECT_EQ(d.right - d.left, 60.0f);
    EXPECT_EQ(d.top, 200.0f);

    s_->coll7Scale = 0.5f;
    s_->coll7Angle = 0.3f;
    d = One(Coll(7));
    // Scale 0.5 gives 30 * 0.5 = 15, a quarter of the 60 above. Here width and height are
    // compared, as left and right would not give the size of a turned picture.
    EXPECT_NEAR(d.width, 15.0f, 1e-3) << "a quarter of its size at rest";
    EXPECT_NEAR(d.height, 15.0f, 1e-3);
    EXPECT_NEAR(d.angle, 0.3f, 1e-4);
    EXPECT_EQ(swarm.state, COLL_ONSCREEN);
}

}  // namespace
}  // namespace drawtest
