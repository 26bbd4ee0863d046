/*
 * Starts a game on the small level files for each test and sets up gates and placed bag objects by
 * writing the fields directly.
 */
#include "world_step/world_fixture.h"

namespace world_test {

void WorldTest::SetUp() {
    StageTest::SetUp();
    UseLevelFiles();
    testing::internal::CaptureStdout();  // Init lists the character pictures
    game_ = StartGame();
    testing::internal::GetCapturedStdout();
    ASSERT_NE(game_, nullptr);
}

void WorldTest::Gates(int scroll, int placed) const {
    CCommonUI* shared = ui();
    shared->backScrollGate = shared->bagScrollGate = shared->collScrollGate = static_cast<std::uint8_t>(scroll);
    shared->placedMoveGate = static_cast<std::uint8_t>(placed);
}

void WorldTest::Placed(int n, int x, int y, int step) const {
    BagObject& o = obj(n);
    TearAnim& a = anim(n);
    o.state = BAG_OBJ_PLACED;
    o.x = x;
    o.y = y;
    a.step = step;
    // Position plus offset gives the object's place: with x 400 and offX 30, a.x is 370.
    a.x = x - a.offX;
    a.y = y - a.offY;
}

}  // namespace world_test
