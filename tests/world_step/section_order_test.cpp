// The order of a walk step's sections, each pair of neighbours that can see
// each other's work: a scene in which the one that runs first leaves what the
// next one reads, so that the two run the other way round would end
// elsewhere. Forward: character, events F1, collisions, events F2, bag
// objects, backgrounds and the copies' scroll, events F3, the step's end.
// Back: character, B1, collisions, B2, bag objects, backgrounds and copies,
// B3, the end.
#include <gtest/gtest.h>

#include "world_step/world_fixture.h"

namespace world_test {
namespace {

using SectionOrder = WorldTest;

constexpr int kStep = 6;

// F1 takes collision object 7 away before the collision section would move
// it, and background object 16 comes in where it stood.
TEST_F(SectionOrder, ForwardEventsF1BeforeTheCollisions) {
    AtStep(kStep);
    coll(7).state = COLL_ONSCREEN;
    coll(7).x = 500;
    coll(7).y = 300;
    Placed(9, 400, 100, kStep - 1);
    back(16).state = BACK_ABSENT;
    Forward();
    EXPECT_EQ(coll(7).state, COLL_GONE);
    EXPECT_EQ(coll(7).x, 500) << "gone before the collision section";
    EXPECT_EQ(coll(7).frame, 0);
    EXPECT_EQ(back(16).x, 500 - 46);
    EXPECT_EQ(back(16).y, 300);
}

// The collision section scrolls the scarecrow as it stands; F2 then sets its
// one-shot going, which takes its first frame only at the next step.
TEST_F(SectionOrder, ForwardCollisionsBeforeEventsF2) {
    AtStep(kStep);
    coll(5).state = COLL_ONSCREEN;
    coll(5).x = 500;
    coll(5).frame = 0;
    obj(7).state = BAG_OBJ_IN_BAG;
    Forward();
    EXPECT_EQ(coll(5).state, COLL_PLAYING);
    EXPECT_EQ(coll(5).frame, 0);
    EXPECT_EQ(coll(5).x, 500 - coll(5).dx);
}

// Background object 4's end brings bag object 7 out after the bag section
// has run: it stands where the end put it, not one step further on.
TEST_F(SectionOrder, ForwardBagObjectsBeforeTheBackgrounds) {
    AtStep(kStep);
    back(4).state = BACK_ONSCREEN;
    back(4).x = 300;
    game().back4Key = 13;
    coll(5).state = COLL_ABSENT;
    obj(7).state = BAG_OBJ_ABSENT;
    Forward();
    ASSERT_EQ(obj(7).state, BAG_OBJ_ONSCREEN);
    EXPECT_EQ(coll(5).x, 300 + 600);
    EXPECT_EQ(obj(7).x, 300 + 600 + 82);
    EXPECT_EQ(obj(7).y, 395 + 53);
}

// F3 tests its stamps against the world step of this step, before the end
// raises it: background object 12's end recorded now releases the world.
TEST_F(SectionOrder, ForwardEventsF3BeforeTheEnd) {
    AtStep(kStep);
    Gates(0, 0);
    stamp(STAMP_BACK12_END) = kStep;
    Forward();
    EXPECT_EQ(ui()->worldStep, kStep + 1);
    EXPECT_EQ(ui()->backScrollGate + ui()->bagScrollGate + ui()->collScrollGate + ui()->placedMoveGate, 4);
}

// The walker steps back in its walk before B1 turns the mode back to the
// scene that background object 12 ended.
TEST_F(SectionOrder, BackCharacterBeforeEventsB1) {
    AtStep(kStep);
    game().mode = MODE_WALK;
    game().charObj[0].frame = 2;
    game().scene11Done = 1;
    stamp(STAMP_BACK12_END) = kStep - 1;
    back(12).state = BACK_ABSENT;
    Back();
    EXPECT_EQ(game().mode, MODE_SCENE11);
    EXPECT_EQ(game().charObj[0].frame, 1) << "the walk took its step back first";
}

// B1 gives collision object 7 its path back before the collision section
// rewinds it by one key.
TEST_F(SectionOrder, BackEventsB1BeforeTheCollisions) {
    AtStep(kStep);
    coll(7).state = COLL_GONE;
    game().coll7Key = 8;
    stamp(STAMP_COLL7_GONE) = kStep;
    Back();
    EXPECT_EQ(coll(7).state, COLL_PLAYING);
    EXPECT_EQ(game().coll7Key, 7);
}

// With the scene held, the scarecrow stays where it is; B2 takes it away
// only after the collision section, so it does not scroll as an absent
// object in this step.
TEST_F(SectionOrder, BackCollisionsBeforeEventsB2) {
    AtStep(kStep);
    Gates(0, 1);
    stamp(STAMP_BACK4_END) = kStep;
    back(4).state = BACK_ABSENT;
    coll(5).state = COLL_ONSCREEN;
    coll(5).x = 500;
    Back();
    EXPECT_EQ(coll(5).state, COLL_ABSENT);
    EXPECT_EQ(coll(5).x, 500);
}

// Background object 27 rewound to its first frame gives bag object 13 back
// after the bag section: it stands where background object 27 puts it, and
// rises toward its home only from the next step back.
TEST_F(SectionOrder, BackBagObjectsBeforeTheBackgrounds) {
    AtStep(kStep);
    back(27).state = BACK_ONSCREEN;
    back(27).x = 300;
    back(27).y = 100;
    game().back27Frame = 0;
    game().back27Done = 0;
    Placed(13, 600, 40, 2);
    obj(13).state = BAG_OBJ_USED;
    Back();
    ASSERT_EQ(obj(13).state, BAG_OBJ_PLACED);
    EXPECT_EQ(obj(13).x, 300 + 34);
    EXPECT_EQ(obj(13).y, 100 + 298);
}

// The copies scroll before B3 reads where copy 0 stands: collision object
// 5 comes back at the copy's place of this step.
TEST_F(SectionOrder, BackCopiesBeforeEventsB3) {
    AtStep(kStep);
    stamp(STAMP_COLL5_CRUSHED) = kStep;
    coll(5).state = COLL_GONE;
    game().back11CopyStates[0] = COPY_ONSCREEN;
    game().back11CopyX[0] = 300;
    game().back11CopyY[0] = 206;
    Back();
    EXPECT_EQ(coll(5).state, COLL_ONSCREEN);
    EXPECT_EQ(coll(5).x, 300 + back(11).dx);
    EXPECT_EQ(coll(5).y, 200);
    EXPECT_EQ(game().back11CopyStates[0], COPY_UNUSED);
}

// B3 tests its stamps against this step's world step, before the end lowers
// it: the hit of object 7 at this world step is undone.
TEST_F(SectionOrder, BackEventsB3BeforeTheEnd) {
    AtStep(kStep);
    bag()->obj7Frame = 1;
    stamp(STAMP_OBJ7_HIT) = kStep;
    Back();
    EXPECT_EQ(ui()->worldStep, kStep - 1);
    EXPECT_EQ(bag()->obj7Frame, 0);
    EXPECT_EQ(stamp(STAMP_OBJ7_HIT), -1);
}

}  // namespace
}  // namespace world_test
