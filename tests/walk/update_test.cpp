// The stage's update outside the walk step: the visible band with its
// inclusive bounds, the cottage that starts the ending, the game-over test
// per animation, the game-over pictures, the warning, the ambient sway, the
// stump's chains, the help tab and the panel, the step text, and leaving the
// stage for the title or, after the smoke fade, for the ending.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/stage_manager.h"
#include "app/winmain.h"
#include "screens/CEnding.h"
#include "screens/CStage_Title.h"
#include "walk_fixture.h"

namespace walktest {
namespace {

class UpdateTest : public WalkTest {};

// Gives a parameterised case its name member as the suffix of its test's name. GoogleTest accepts
// only letters, digits and underscores there and needs each suffix unique within a suite, so a new
// case needs a name of that form.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& i) {
    return std::string(i.param.name);
}

// ---- the visible band -------------------------------------------------------

enum Kind { BACK, COLL, COPY };

// One object, one frame: from is the state written before the frame and to the state expected
// after it. Both are plain ints because the three kinds draw their states from different sets of
// constants, and kind decides which set applies.
struct BandCase {
    const char* name;
    Kind kind;
    int x;  // as an offset from the band's left bound when fromLeft
    bool fromLeft;
    int from, to;
};

class BandTest : public UpdateTest, public testing::WithParamInterface<BandCase> {};

// Background 40, collision object 3 and the first copy of background 11,
// which has no width of its own and takes background 11's.
TEST_P(BandTest, OneFrame) {
    const BandCase& c = GetParam();
    CStage_One* s = Start();
    const int drawW = c.kind == BACK   ? s->backObj[40].drawW
                      : c.kind == COLL ? s->collObj[3].drawW
                                       : s->backObj[11].drawW;
    // With fromLeft, x counts from the last position at which the object is wholly past the left
    // margin, -60 - drawW. For an object drawn 80 wide, x = 0 means -140 and x = -1 means -141, so
    // the cases hold whatever width the level files give the picture.
    const int x = c.fromLeft ? -60 - drawW + c.x : c.x;
    int state = 0;
    switch (c.kind) {
        case BACK:
            s->backObj[40].x = x;
            s->backObj[40].state = c.from;
            Frame();
            state = s->backObj[40].state;
            break;
        case COLL:
            s->collObj[3].x = x;
            s->collObj[3].state = c.from;
            Frame();
            state = s->collObj[3].state;
            break;
        case COPY:
            s->back11CopyX[0] = x;
            // The copies keep position and state in two parallel arrays instead of in an object,
            // and the state is narrower than the int of the case, hence the cast. Index 0 must be
            // used in both arrays, or the frame would test one copy's place against another's
            // state.
            s->back11CopyStates[0] = static_cast<std::int16_t>(c.from);
            Frame();
            state = s->back11CopyStates[0];
            break;
    }
    EXPECT_EQ(state, c.to);
}

// Entering and leaving both include the bounds: an object off screen enters from the left bound up
// to 860, and one on screen leaves at 860 or more and at the left bound or less. So 860 and the
// left bound appear in both directions, with 861, 859, -1 and 1 as their neighbours. The paired
// states, such as BACK_ALT_OFFSCREEN and BACK_ALT_ONSCREEN, change within their pair; absent,
// waiting, animating, playing and unused ones stay whatever x is.
INSTANTIATE_TEST_SUITE_P(
    Bounds, BandTest,
    testing::Values(BandCase{"BackEntersAt860", BACK, 860, false, BACK_OFFSCREEN, BACK_ONSCREEN},
                    BandCase{"BackStaysOutAt861", BACK, 861, false, BACK_OFFSCREEN, BACK_OFFSCREEN},
                    BandCase{"BackEntersAtTheLeftBound", BACK, 0, true, BACK_OFFSCREEN, BACK_ONSCREEN},
                    BandCase{"BackStaysOutLeftOfIt", BACK, -1, true, BACK_OFFSCREEN, BACK_OFFSCREEN},
                    BandCase{"BackLeavesAt860", BACK, 860, false, BACK_ONSCREEN, BACK_OFFSCREEN},
                    BandCase{"BackStaysAt859", BACK, 859, false, BACK_ONSCREEN, BACK_ONSCREEN},
                    BandCase{"BackLeavesAtTheLeftBound", BACK, 0, true, BACK_ONSCREEN, BACK_OFFSCREEN},
                    BandCase{"BackStaysRightOfIt", BACK, 1, true, BACK_ONSCREEN, BACK_ONSCREEN},
                    BandCase{"AltPairEnters", BACK, 860, false, BACK_ALT_OFFSCREEN, BACK_ALT_ONSCREEN},
                    BandCase{"AltPairLeaves", BACK, 0, true, BACK_ALT_ONSCREEN, BACK_ALT_OFFSCREEN},
                    BandCase{"AbsentBackStays", BACK, 400, false, BACK_ABSENT, BACK_ABSENT},
                    BandCase{"AnimatingBackStays", BACK, 2000, false, BACK_ANIMATING, BACK_ANIMATING},
                    BandCase{"DoneBackStays", BACK, 400, false, BACK_DONE, BACK_DONE},
                    BandCase{"CollEntersAt860", COLL, 860, false, COLL_OFFSCREEN, COLL_ONSCREEN},
                    BandCase{"CollEntersAtTheLeftBound", COLL, 0, true, COLL_OFFSCREEN, COLL_ONSCREEN},
                    BandCase{"CollStaysOutLeftOfIt", COLL, -1, true, COLL_OFFSCREEN, COLL_OFFSCREEN},
                    BandCase{"CollLeavesAt860", COLL, 860, false, COLL_ONSCREEN, COLL_OFFSCREEN},
                    BandCase{"CollStaysAt859", COLL, 859, false, COLL_ONSCREEN, COLL_ONSCREEN},
                    BandCase{"DoneCollLeaves", COLL, 860, false, COLL_DONE, COLL_DONE_OFFSCREEN},
                    BandCase{"DoneCollEnters", COLL, 0, true, COLL_DONE_OFFSCREEN, COLL_DONE},
                    BandCase{"DoneCollStaysOut", COLL, 861, false, COLL_DONE_OFFSCREEN, COLL_DONE_OFFSCREEN},
                    BandCase{"PlayingCollStays", COLL, 2000, false, COLL_PLAYING, COLL_PLAYING},
                    BandCase{"AbsentCollStays", COLL, 400, false, COLL_ABSENT, COLL_ABSENT},
                    BandCase{"WaitingCollStays", COLL, 400, false, COLL_WAITING, COLL_WAITING},
                    BandCase{"CopyEntersAt860", COPY, 860, false, COPY_OFFSCREEN, COPY_ONSCREEN},
                    BandCase{"CopyLeavesAt860", COPY, 860, false, COPY_ONSCREEN, COPY_OFFSCREEN},
                    BandCase{"CopyEntersAtBackground11sLeftBound", COPY, 0, true, COPY_OFFSCREEN, COPY_ONSCREEN},
                    BandCase{"CopyStaysOutLeftOfIt", COPY, -1, true, COPY_OFFSCREEN, COPY_OFFSCREEN},
                    BandCase{"CopyLeavesAtIt", COPY, 0, true, COPY_ONSCREEN, COPY_OFFSCREEN},
                    // Half off the left edge: on screen by background 11's
                    // width, where x = -30 would have counted it gone.
                    BandCase{"CopyHalfOffTheLeftEdgeIsOn", COPY, -100, false, COPY_OFFSCREEN, COPY_ONSCREEN},
                    BandCase{"CopyHalfOffTheLeftEdgeStaysOn", COPY, -100, false, COPY_ONSCREEN, COPY_ONSCREEN},
                    BandCase{"UnusedCopyStays", COPY, 400, false, COPY_UNUSED, COPY_UNUSED}),
    CaseName<BandCase>);

// At 860 the rules for entering and for leaving both apply, so the state flips once a frame. The
// alternation also shows that one frame makes one change: leaving and then entering again in the
// same frame would put the object back where it began, and the state would seem not to move.
TEST_F(UpdateTest, AnObjectOnABoundChangesAtEveryFrame) {
    CStage_One* s = Start();
    s->backObj[40].x = 860;
    s->backObj[40].state = BACK_ONSCREEN;
    const int expected[] = {BACK_OFFSCREEN, BACK_ONSCREEN, BACK_OFFSCREEN, BACK_ONSCREEN};
    for (int want : expected) {
        Frame();
        EXPECT_EQ(s->backObj[40].state, want);
    }
}

// The cottage is background object 66. rightEdge is given instead of x because the rule looks at
// the right edge, and from matters as much as the position: the same 829 starts the ending or not
// depending on the state before the frame.
struct CottageCase {
    const char* name;
    int from;
    int rightEdge;  // x + drawW
    bool started;
};

class CottageTest : public UpdateTest, public testing::WithParamInterface<CottageCase> {};

TEST_P(CottageTest, StartsTheEndingOnceItsRightEdgeIsLeftOf830) {
    const CottageCase& c = GetParam();
    CStage_One* s = Start();
    BackObj& cottage = s->backObj[66];
    // Turns the wanted right edge into a position: with a drawn width of 80, an edge of 829 gives
    // x = 749. That is well inside the visible band, so an on-screen cottage does not leave the
    // screen in the frame under test.
    cottage.x = c.rightEdge - cottage.drawW;
    cottage.state = c.from;
    Frame();
    EXPECT_EQ(s->endingStarted, c.started);
}

INSTANTIATE_TEST_SUITE_P(Cottage, CottageTest,
                         testing::Values(CottageCase{"OnScreenAt829", BACK_ONSCREEN, 829, true},
                                         CottageCase{"OnScreenAt830", BACK_ONSCREEN, 830, false},
                                         // It comes on screen in this frame: the test sees it as it was.
                                         CottageCase{"ComingOnScreenAt829", BACK_OFFSCREEN, 829, false},
                                         CottageCase{"AbsentAt400", BACK_ABSENT, 400, false}),
                         CaseName<CottageCase>);

// ---- the game over ---------------------------------------------------------

struct GameOverCase {
    const char* name;
    // Changes the running stage into the situation to judge. It runs after gameStarted is set and
    // before the one frame, so a scene needs to touch only what differs from a new game in which
    // nothing has gone wrong.
    std::function<void(CStage_One&)> scene;
    bool over;
};

class GameOverTest : public UpdateTest, public testing::WithParamInterface<GameOverCase> {};

// gameStarted has to be set by hand, since without it no animation ends the game, as
// NoGameOverBeforeTheGameHasStarted shows. The second check ties the two flags together: a game
// over switches auto-walk off, and a frame without one leaves it on.
TEST_P(GameOverTest, OneFrameAfterTheGameStarted) {
    const GameOverCase& c = GetParam();
    CStage_One* s = Start();
    ui()->gameStarted = 1;
    c.scene(*s);
    Frame();
    EXPECT_EQ(ui()->gameOver, c.over);
    EXPECT_EQ(ui()->autoWalk, !c.over);
}

// Frames count from 0, so the last is frameCount - 1: an animation of 3 frames ends on frame 2.
// Reading the count from the object keeps the cases right when the level files change it.
void LastFrame(CStage_One& s, int anim) { s.charObj[anim].frame = s.charObj[anim].frameCount - 1; }

// Most rules come with a case just short of them: the hit one frame before its last, fall7Count at
// 2 instead of 3, the flier one pixel inside each edge. When a limit changes, move both cases of
// its pair, or the bound is no longer pinned from both sides.
INSTANTIATE_TEST_SUITE_P(
    Animations, GameOverTest,
    testing::Values(
        GameOverCase{"Nothing", [](CStage_One&) {}, false},
        GameOverCase{"HitOnItsLastFrame", [](CStage_One& s) { LastFrame(s, 1); }, true},
        GameOverCase{"HitBeforeIt", [](CStage_One& s) { s.charObj[1].frame = s.charObj[1].frameCount - 2; }, false},
        GameOverCase{"ThirdToggleLyingDazed", [](CStage_One& s) { s.fall7Count = 3; }, true},
        GameOverCase{"SecondToggle", [](CStage_One& s) { s.fall7Count = 2; }, false},
        GameOverCase{"ThrownOffOnItsLastFrame", [](CStage_One& s) { LastFrame(s, 8); }, true},
        GameOverCase{"BalloonPopped", [](CStage_One& s) { s.charObj[12].frame = 1; }, true},
        GameOverCase{"FlownOffTheRight",
                     [](CStage_One& s) {
                         s.mode = MODE_FLY;
                         // The right limit is drawW + 800 and is included: at that x the flight is
                         // over, and at drawW + 799 in the next case it goes on. The mode is
                         // needed too, as the flier at x = 2000 in another mode ends nothing.
                         s.charObj[12].x = s.charObj[12].drawW + 800;
                     },
                     true},
        GameOverCase{"FlyingJustShortOfTheRight",
                     [](CStage_One& s) {
                         s.mode = MODE_FLY;
                         s.charObj[12].x = s.charObj[12].drawW + 799;
                     },
                     false},
        GameOverCase{"FlownOffTheTop",
                     [](CStage_One& s) {
                         s.mode = MODE_FLY;
                         // The top limit is the height at which the picture's lower edge reaches
                         // 0. For a flier drawn 60 high, y = -60 ends the game and y = -59, the
                         // next case, does not.
                         s.charObj[12].y = -s.charObj[12].drawH;
                     },
                     true},
        GameOverCase{"FlyingJustBelowTheTop",
                     [](CStage_One& s) {
                         s.mode = MODE_FLY;
                         s.charObj[12].y = 1 - s.charObj[12].drawH;
                     },
                     false},
        GameOverCase{"FlierOffScreenInAnotherMode", [](CStage_One& s) { s.charObj[12].x = 2000; }, false},
        GameOverCase{"Fatal13OnItsLastFrame", [](CStage_One& s) { LastFrame(s, 13); }, true},
        GameOverCase{"Fatal14OnItsLastFrame", [](CStage_One& s) { LastFrame(s, 14); }, true},
        GameOverCase{"Fatal15OnItsLastFrame", [](CStage_One& s) { LastFrame(s, 15); }, true},
        GameOverCase{"Fatal16OnItsLastFrame", [](CStage_One& s) { LastFrame(s, 16); }, true},
        GameOverCase{"Fatal16BeforeIt", [](CStage_One& s) { s.charObj[16].frame = 1; }, false}),
    CaseName<GameOverCase>);

// Uses the same last hit frame that ends the game in HitOnItsLastFrame, but leaves gameStarted as
// a new game has it. The difference between the two results therefore comes from that flag alone.
TEST_F(UpdateTest, NoGameOverBeforeTheGameHasStarted) {
    CStage_One* s = Start();
    LastFrame(*s, 1);
    Frame();
    EXPECT_EQ(ui()->gameOver, 0);
    EXPECT_EQ(ui()->autoWalk, 1);
}

// ---- the game-over pictures and the warning ---------------------------------

class PicturesTest : public UpdateTest {
protected:
    // The hit animation on frame 2 after the game started: a game over.
    CStage_One* StartOver() {
        CStage_One* s = Start();
        MakeGameOver();
        return s;
    }
    void OnScreen(CollObj& coll, int frame) {
        // 400 lies inside the visible band, so the frame that follows leaves the object on screen.
        // A position outside the band would have the update change the state before the test could
        // rely on it.
        coll.x = 400;
        coll.state = COLL_ONSCREEN;
        coll.frame = frame;
    }
    // Copies the flags into ints, so that a failing comparison prints numbers and not characters,
    // and so that all five are compared at once, which also catches a picture shown in the wrong
    // place.
    std::vector<int> Shown() const {
        const std::uint8_t* shown = stage()->supportShown;
        return {shown[0], shown[1], shown[2], shown[3], shown[4]};
    }
};

// The unarmed half has to come first: a picture once shown stays for the rest of the game over, so
// after the arming there would be no way back to an empty row. The objects stay in place
// throughout, which leaves the arming as the one thing that changes.
TEST_F(PicturesTest, EachShowsWhenArmedAndItsObjectIsInPlace) {
    CStage_One* s = StartOver();
    bag()->objects[0].state = BAG_OBJ_ONSCREEN;
    OnScreen(s->collObj[2], 0);
    OnScreen(s->collObj[19], 0);
    Frame();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 0, 0, 0, 0})) << "none armed";
    s->gameOverArmed[0] = s->gameOverArmed[1] = s->gameOverArmed[2] = 1;
    Frame();
    EXPECT_EQ(Shown(), (std::vector<int>{1, 1, 1, 0, 0}));
}

TEST_F(PicturesTest, ThePotAtFrame5AlsoShowsTheThird) {
    CStage_One* s = StartOver();
    // Only the third picture is armed, and the pot goes from frame 4 to frame 5 between the two
    // frames. The frame before the limit is tried first, because the shown flag would otherwise
    // still be set from the earlier frame.
    s->gameOverArmed[2] = 1;
    OnScreen(s->collObj[10], 4);
    Frame();
    EXPECT_EQ(Shown()[2], 0);
    s->collObj[10].frame = 5;
    Frame();
    EXPECT_EQ(Shown()[2], 1);
}

TEST_F(PicturesTest, OnlyWhileTheHitAnimationShowsFrame2) {
    CStage_One* s = StartOver();
    s->gameOverArmed[0] = 1;
    bag()->objects[0].state = BAG_OBJ_ONSCREEN;
    LastFrame(*s, 13);  // a game over by another animation
    s->charObj[1].frame = 1;
    Frame();
    // Makes sure a game over is really on, brought about by animation 13. Without this the missing
    // picture could simply mean that there was no game over, instead of showing that the hit
    // animation must stand on frame 2.
    ASSERT_EQ(ui()->gameOver, 1);
    EXPECT_EQ(Shown()[0], 0);
}

TEST_F(PicturesTest, AShownPictureStaysThroughTheGameOverAndGoesWithIt) {
    CStage_One* s = StartOver();
    s->gameOverArmed[0] = 1;
    bag()->objects[0].state = BAG_OBJ_ONSCREEN;
    Frame();
    ASSERT_EQ(Shown()[0], 1);
    bag()->objects[0].state = BAG_OBJ_IN_BAG;
    Frame();
    EXPECT_EQ(Shown()[0], 1) << "its object has left, the game over goes on";
    // The game over ends while the stone is back in place and still armed.
    bag()->objects[0].state = BAG_OBJ_ONSCREEN;
    // The game over is worked out anew in each frame, so taking the hit animation off its last
    // frame ends it. The stone is on screen again and still armed here, which would show the
    // picture at once if the clearing did not depend on the game over.
    s->charObj[1].frame = 1;
    Frame();
    EXPECT_EQ(ui()->gameOver, 0);
    EXPECT_EQ(Shown()[0], 0) << "cleared with the game over, whatever the stone does";
}

struct WarningCase {
    const char* name;
    int x;
    int state;
    bool shown;
};

class WarningTest : public PicturesTest, public testing::WithParamInterface<WarningCase> {};

// Both ends are excluded: 551 and 749 show the warning, 550 and 750 do not. Unlike the three
// pictures before it, this flag is set here without a game over and without anything armed. At 600
// the position fits, but the playing state keeps the warning away.
TEST_P(WarningTest, WhileTheMagpieIsOnScreenBetween550And750) {
    const WarningCase& c = GetParam();
    CStage_One* s = Start();
    s->collObj[14].x = c.x;
    s->collObj[14].state = c.state;
    Frame();
    EXPECT_EQ(s->supportShown[3], c.shown);
}

INSTANTIATE_TEST_SUITE_P(Band, WarningTest,
                         testing::Values(WarningCase{"At550", 550, COLL_ONSCREEN, false},
                                         WarningCase{"At551", 551, COLL_ONSCREEN, true},
                                         WarningCase{"At749", 749, COLL_ONSCREEN, true},
                                         WarningCase{"At750", 750, COLL_ONSCREEN, false},
                                         WarningCase{"PlayingAt600", 600, COLL_PLAYING, false}),
                         CaseName<WarningCase>);

// ---- ambient, chains, help, panel, text --------------------------------------

class AmbientTest : public UpdateTest {
protected:
    // ms later, with the walk timer just refreshed so that no step is taken.
    void AmbientFrame(unsigned ms = 501) {
        // The order matters: the clock moves first and the walk timer is then set to the new time,
        // so that auto-walk sees no time gone by. Without it 501 ms would also be enough for a
        // world step, which would scroll the objects. 501 is the shortest wait that passes the 500
        // ms limit.
        device_->AdvanceTicks(ms);
        stage()->walkTick = GetTickCount();
        RenderFrame();
    }
};

// The songbird runs through three frames, 0 to 2, and the scarecrow switches between 0 and 1, both
// on the same tick. The world step is still 0 at the end, so the frames changed by swaying and not
// by walking.
TEST_F(AmbientTest, TheSongbirdAndTheScarecrowSwayEvery500msOfAutoWalk) {
    CStage_One* s = Start();
    s->backObj[13].x = 400;
    s->backObj[13].state = BACK_ONSCREEN;
    s->collObj[5].x = 500;
    s->collObj[5].state = COLL_ONSCREEN;
    AmbientFrame(500);
    EXPECT_EQ(s->back13Frame, 0) << "500 ms is not more than 500";
    std::vector<int> bird, scarecrow;
    for (int i = 0; i < 4; ++i) {
        AmbientFrame();
        bird.push_back(s->back13Frame);
        scarecrow.push_back(s->collObj[5].frame);
    }
    EXPECT_EQ(bird, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(scarecrow, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(WorldStep(), 0);
}

TEST_F(AmbientTest, NoSwayWhileWalkingByHandOrOnceTheScarecrowDroops) {
    CStage_One* s = Start();
    s->backObj[13].x = 400;
    s->backObj[13].state = BACK_ONSCREEN;
    s->collObj[5].x = 500;
    s->collObj[5].state = COLL_ONSCREEN;
    // Frame 2 is outside the scarecrow's 0 and 1 sway, and the tick leaves it there. The songbird
    // does move to 1 in that same frame, which proves that the tick came; by hand the next 501 ms
    // then change nothing.
    s->collObj[5].frame = 2;
    AmbientFrame();
    EXPECT_EQ(s->collObj[5].frame, 2);
    WalkByHand();
    AmbientFrame();
    EXPECT_EQ(s->back13Frame, 1) << "one sway before, none by hand";
}

struct ChainCase {
    const char* name;
    std::uint8_t CStage_One::*pending;
    int object;
};

class ChainTest : public UpdateTest, public testing::WithParamInterface<ChainCase> {
protected:
    // Puts the stage in the middle of a chain: flag set, all four gates off, background 91 and
    // collision object 20 in their held states. x = 400 matters afterwards, since both must still
    // count as on screen in the frame that releases them.
    void HeldOnTheStump(CStage_One& s) {
        s.*GetParam().pending = 1;
        ui()->backScrollGate = ui()->bagScrollGate = ui()->collScrollGate = ui()->placedMoveGate = 0;
        s.backObj[91].x = 400;
        s.backObj[91].state = BACK_ANIMATING;
        s.collObj[20].x = 400;
        s.collObj[20].state = COLL_PLAYING;
    }
};

TEST_P(ChainTest, EndsOnceItsObjectIsBackInTheBag) {
    CStage_One* s = Start();
    HeldOnTheStump(*s);
    bag()->objects[GetParam().object].state = BAG_OBJ_PLACED;
    Frame();
    EXPECT_EQ(s->*GetParam().pending, 1);
    EXPECT_EQ(s->backObj[91].state, BACK_ANIMATING);
    bag()->objects[GetParam().object].state = BAG_OBJ_IN_BAG;
    Frame();
    EXPECT_EQ(s->*GetParam().pending, 0);
    EXPECT_EQ(s->backObj[91].state, BACK_ONSCREEN);
    EXPECT_EQ(s->collObj[20].state, COLL_ONSCREEN);
    // HeldOnTheStump set the four gates to 0, so a sum of 4 says that the end of the chain has
    // turned all of them on again. One gate left off would keep part of the world standing still.
    EXPECT_EQ(ui()->backScrollGate + ui()->bagScrollGate + ui()->collScrollGate + ui()->placedMoveGate, 4);
}

TEST_P(ChainTest, EndsWhileTheEscMenuIsOpenToo) {
    CStage_One* s = Start();
    // Escape comes before the chain is set up because Press runs two frames of its own. Set up
    // earlier, the chain would already have been through those frames before the bag object is
    // given the state that should end it.
    Press(DIK_ESCAPE);
    HeldOnTheStump(*s);
    bag()->objects[GetParam().object].state = BAG_OBJ_IN_BAG;
    Frame();
    EXPECT_EQ(s->*GetParam().pending, 0);
    EXPECT_EQ(s->backObj[91].state, BACK_ONSCREEN);
}

INSTANTIATE_TEST_SUITE_P(Objects, ChainTest,
                         testing::Values(ChainCase{"SeedPod13", &CStage_One::obj13ChainPending, 13},
                                         ChainCase{"Feather10", &CStage_One::obj10ChainPending, 10}),
                         CaseName<ChainCase>);

// The tab's rectangle serves as the trace of its test: it is still empty after a frame of
// auto-walk and filled after a frame by hand. No mouse click is needed to tell the two apart.
TEST_F(UpdateTest, TheHelpTabWorksOnlyWhileWalkingByHand) {
    Start();
    Frame();
    EXPECT_EQ(ui()->helpTabRect.right, 0) << "auto-walk: the tab is not tested";
    WalkByHand();
    Frame();
    EXPECT_EQ(ui()->helpTabRect.bottom, 136) << "the tab's rectangle, written by its test";
}

TEST_F(UpdateTest, TheBagsPanelClosesWhileTheHelpPanelIsNotClosed) {
    Start();
    WalkByHand();
    bag()->panelOpen = 1;
    Frame();
    EXPECT_EQ(bag()->panelOpen, 1);
    ui()->helpState = HELP_ROLLING_OUT;
    Frame();
    EXPECT_EQ(bag()->panelOpen, 0);
}

TEST_F(UpdateTest, TheStepTextFollowsTheWorldStep) {
    CStage_One* s = Start();
    EXPECT_STREQ(s->stepText, "0") << "written by the first Update";
    WalkByHand();
    for (int i = 0; i < 12; ++i) {
        Press(DIK_D);
    }
    EXPECT_STREQ(s->stepText, "12");
    Press(DIK_A);
    EXPECT_STREQ(s->stepText, "11");
}

// ---- leaving the stage -----------------------------------------------------

TEST_F(UpdateTest, TheReturnToTitleSwitchesToTheTitlesMenu) {
    CStage_One* s = Start();
    // An intro mode and phase 3 are values that the switch has to overwrite. Had they been left
    // alone, a switch that forgot to set the title's menu could pass on what was there before.
    ui()->titleMode = TITLE_INTRO;
    ui()->titlePhase = 3;
    s->returnToTitle = 1;
    Frame();
    EXPECT_NE(dynamic_cast<CStage_Title*>(CStageManager::GetInstance()->currentStage), nullptr);
    EXPECT_EQ(ui()->titleMode, TITLE_MENU);
    EXPECT_EQ(ui()->titlePhase, 1) << "phase 0, which the title's first Update turned into 1";
}

class SmokeFadeTest : public UpdateTest {
protected:
    // Null as long as the current stage is not the ending, so it both detects the switch and gives
    // access to the new stage. It asks the manager at every call, as a pointer kept from before
    // the switch would miss the change.
    CEnding* ending() const { return dynamic_cast<CEnding*>(CStageManager::GetInstance()->currentStage); }
};

TEST_F(SmokeFadeTest, EightStepsAndANinthThatSwitchesToTheEndingEachWithThePageSound) {
    CStage_One* s = Start();
    s->endingStarted = 1;
    std::vector<int> steps, plays;
    for (int tick = 0; tick < 8; ++tick) {
        // 200 ms alone must not step the fade; one more makes 201 and does. The timer starts again
        // at each step, so the loop repeats the same pair eight times, and the ninth tick changes
        // the stage instead of the step.
        Frame(200);
        EXPECT_EQ(s->fadeStep, tick) << "200 ms is not more than 200";
        Frame(1);
        steps.push_back(s->fadeStep);
        plays.push_back(PagePlays());
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(plays, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(ending(), nullptr);
    Frame(201);
    ASSERT_NE(ending(), nullptr);
    EXPECT_EQ(PagePlays(), 9);
    // The ending's first Update has run inside the switch: no step yet.
    EXPECT_EQ(ending()->phase, 0);
    EXPECT_EQ(ending()->smokeFrame, 0);
    EXPECT_EQ(ending()->stepTick, GetTickCount());
}

TEST_F(SmokeFadeTest, TheWorldStandsStillWhileOnlyTheBookTurns) {
    CStage_One* s = Start();
    s->endingStarted = 1;
    // 201 ms would also be enough for an auto-walk step, so the world step still at 0 shows that
    // the fade holds the walk back. The key presses further down show the same for walking by hand
    // and for the Esc menu.
    Frame(201);
    ASSERT_EQ(s->fadeStep, 1);
    EXPECT_EQ(ui()->pageTurnDir, TURN_FORWARD);
    EXPECT_EQ(WorldStep(), 0) << "no auto-walk step";
    const int turnFrame = ui()->pageTurnFrame;
    Frame(51);
    EXPECT_NE(ui()->pageTurnFrame, turnFrame) << "the book's page turn goes on";
    WalkByHand();
    Press(DIK_D);
    Press(DIK_ESCAPE);
    EXPECT_EQ(WorldStep(), 0);
    EXPECT_EQ(ui()->escMenuOpen, 0);
    // A fade step during a running turn plays the sound and leaves the turn.
    ui()->pageTurnDir = TURN_BACK;
    ui()->pageTurnFrame = 3;
    // With the 51 ms above this makes 201 ms since the first fade step, enough for the second. The
    // direction still being TURN_BACK shows that a running turn is not started again as a forward
    // one.
    Frame(150);
    EXPECT_EQ(s->fadeStep, 2);
    EXPECT_EQ(ui()->pageTurnDir, TURN_BACK);
    EXPECT_EQ(PagePlays(), 2);
}

}  // namespace
}  // namespace walktest
