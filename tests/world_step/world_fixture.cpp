#include "world_step/world_fixture.h"

namespace world_test {

void WorldTest::SetUp() {
    StageTest::SetUp();
    UseLevelFiles();
    testing::internal::CaptureStdout();  // Init lists the character pictures
    game_ = StartGame();
    testing::internal::GetCapturedStdout();
    ASSERT_NE(game_, nullptr);
    // As in the real level, the background objects that events bring out
    // wait absent; in the world their own sequences would run from the
    // first step (background 25's end, for one, starts a fatal mode).
    for (int i : {1, 2, 3, 11, 12, 13, 14, 17, 18, 21, 22, 24, 25, 26, 27, 29, 30, 31, 56, 57, 58, 59, 91, 92, 93, 94}) {
        game_->backObj[i].state = BACK_ABSENT;
    }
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
    a.x = x - a.offX;
    a.y = y - a.offY;
}

}  // namespace world_test
