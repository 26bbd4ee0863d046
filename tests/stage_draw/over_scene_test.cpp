// What lies over the scene: the game-over pictures and the warning, the
// notice, the smoke fade, the book, the Esc menu, the cursor, the overlays
// and the world-step number, each in its layer.
#include <gtest/gtest.h>

#include <cstring>

#include "app/display.h"
#include "app/winmain.h"
#include "draw_fixture.h"

namespace drawtest {
namespace {

// Adds nothing to DrawTest, but gives these tests a suite name and the parameterised fixtures
// below a common base.
class OverSceneTest : public DrawTest {};

TEST_F(OverSceneTest, GameOverPicturesAndTheWarningShowWhileTheirFlagIsSet) {
    // The position in this list is the flag's index, so flag 3 belongs to the warning and not to a
    // fourth game-over picture.
    const char* const names[] = {"gameover1", "gameover2", "gameover3", "warning"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        // Clears the flag of the previous pass, so each picture is first shown to be absent and
        // then to depend on its own flag.
        std::memset(s_->supportShown, 0, sizeof s_->supportShown);
        EXPECT_TRUE(Named(names[i]).empty());
        s_->supportShown[i] = 1;
        const Drawn d = One(names[i]);
        EXPECT_EQ(d.x, 100.0f);
        EXPECT_EQ(d.y, 185.0f);
        EXPECT_EQ(d.width, 32.0f) << "at its own size";
    }
    std::memset(s_->supportShown, 0, sizeof s_->supportShown);
    // Sets the entry after the warning's, where a flag for gameover4 might be expected.
    s_->supportShown[4] = 1;
    EXPECT_TRUE(Named("gameover4").empty()) << "gameover4 has no flag of its own";
}

struct SingedCase {
    const char* name;
    int mode;
    int frame;  // of animation 16, which has three
    bool shown;
};

void PrintTo(const SingedCase& c, std::ostream* os) { *os << c.name; }

class SingedTest : public OverSceneTest, public testing::WithParamInterface<SingedCase> {};

// SetUp leaves this animation at frame 0, so the picture can only come from the frame set here.
TEST_P(SingedTest, GameOverFourFollowsAnimationSixteensFrameAlone) {
    s_->mode = GetParam().mode;
    s_->charObj[MODE_FATAL16].frame = GetParam().frame;
    EXPECT_EQ(Named("gameover4").size(), GetParam().shown ? 1u : 0u);
}

// With three frames the last is 2. Frame 1 shows nothing even in the animation's own mode, while
// frame 2 shows the picture in a walk and with the character hidden.
INSTANTIATE_TEST_SUITE_P(Cases, SingedTest,
                         testing::Values(SingedCase{"LastFrame", MODE_FATAL16, 2, true},
                                         SingedCase{"OneBefore", MODE_FATAL16, 1, false},
                                         SingedCase{"LastFrameInAnotherMode", MODE_WALK, 2, true},
                                         SingedCase{"LastFrameWhileHidden", MODE_HIDDEN, 2, true},
                                         SingedCase{"FirstFrame", MODE_FATAL16, 0, false}),
                         [](const testing::TestParamInfo<SingedCase>& info) { return std::string(info.param.name); });

struct NoticeCase {
    const char* name;
    int gameStarted;
    int worldStep;
    int gameOver;
    bool shown;
};

void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

class NoticeTest : public OverSceneTest, public testing::WithParamInterface<NoticeCase> {};

// The notice needs gameStarted together with either worldStep 0 or gameOver. Started at step 7 it
// is absent, a game over at step 7 brings it back, and a game over before the first step does not.
TEST_P(NoticeTest, ShowsOnlyAfterTheFirstStepAtStepZeroOrInAGameOver) {
    ui()->gameStarted = GetParam().gameStarted;
    ui()->worldStep = GetParam().worldStep;
    ui()->gameOver = GetParam().gameOver;
    const std::vector<Drawn> notice = Named("Not_page");
    // Asserted because notice[0] is read below.
    ASSERT_EQ(notice.size(), GetParam().shown ? 1u : 0u);
    if (GetParam().shown) {
        EXPECT_EQ(notice[0].x, 230.0f);
        EXPECT_EQ(notice[0].y, 115.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NoticeTest,
                         testing::Values(NoticeCase{"NewGame", 0, 0, 0, false},
                                         NoticeCase{"NewGameInAGameOver", 0, 0, 1, false},
                                         NoticeCase{"BackAtStepZero", 1, 0, 0, true},
                                         NoticeCase{"Walking", 1, 7, 0, false},
                                         NoticeCase{"GameOver", 1, 7, 1, true}),
                         [](const testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

struct SmokeCase {
    int fadeStep;
    const char* picture;  // null: none
    // Not looked at when picture is null.
    int x, y;
};

void PrintTo(const SmokeCase& c, std::ostream* os) { *os << "fade step " << c.fadeStep; }

class SmokeTest : public OverSceneTest, public testing::WithParamInterface<SmokeCase> {};

TEST_P(SmokeTest, EachFadeStepHasItsPictureAndPlace) {
    s_->fadeStep = static_cast<std::int16_t>(GetParam().fadeStep);
    // Searching by prefix also catches a wrong smoke number or a second smoke picture, which a
    // search for the expected name would miss.
    const std::vector<Drawn> smoke = Starting("smoke");
    if (!GetParam().picture) {
        EXPECT_TRUE(smoke.empty());
        return;
    }
    ASSERT_EQ(smoke.size(), 1u);
    EXPECT_EQ(smoke[0].name, GetParam().picture);
    EXPECT_EQ(smoke[0].x, static_cast<float>(GetParam().x));
    EXPECT_EQ(smoke[0].y, static_cast<float>(GetParam().y));
    EXPECT_EQ(smoke[0].width, 64.0f) << "at twice its size";
}

// Steps -1, 0 and 9 lie just outside the range 1 to 8 that has pictures. The first three steps
// each have their own place; from step 4 on it stays at (20, 0).
INSTANTIATE_TEST_SUITE_P(Steps, SmokeTest,
                         testing::Values(SmokeCase{-1, nullptr, 0, 0}, SmokeCase{0, nullptr, 0, 0},
                                         SmokeCase{1, "smoke1", 420, 326}, SmokeCase{2, "smoke2", 400, 278},
                                         SmokeCase{3, "smoke3", 348, 266}, SmokeCase{4, "smoke4", 20, 0},
                                         SmokeCase{5, "smoke5", 20, 0}, SmokeCase{6, "smoke6", 20, 0},
                                         SmokeCase{7, "smoke7", 20, 0}, SmokeCase{8, "smoke8", 20, 0},
                                         SmokeCase{9, nullptr, 0, 0}));

TEST_F(OverSceneTest, TheEscMenuShowsItsPanelAndButtonsWhereTheyStand) {
    EXPECT_TRUE(Named("esc").empty());
    ui()->escMenuOpen = 1;
    // Moves this button alone, away from the x = 306 of the other two, which shows that the menu
    // draws it from its stored position.
    s_->resumePos = POINT{308, 282};  // hovered
    // The prefix takes in the panel and its three buttons in drawing order, so matching them by
    // index below also checks that the panel lies under the buttons.
    const std::vector<Drawn> menu = Starting("esc");
    ASSERT_EQ(menu.size(), 4u);
    const struct {
        const char* name;
        float x, y;
    } want[] = {{"esc", 106, 85}, {"esc_resume", 308, 282}, {"esc_main", 306, 340}, {"esc_quit", 306, 400}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(menu[k].name, want[k].name);
        EXPECT_EQ(menu[k].x, want[k].x) << want[k].name;
        EXPECT_EQ(menu[k].y, want[k].y) << want[k].name;
        EXPECT_EQ(menu[k].width, 200.0f) << "at its own size";
    }
}

struct CursorCase {
    const char* name;
    int autoWalk;
    int escMenuOpen;
    int buttonDown;
    const char* cursor;  // null: none
};

void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class CursorTest : public OverSceneTest, public testing::WithParamInterface<CursorCase> {};

// Auto-walk decides first: with it on there is no cursor, even with the menu open and the button
// held. By hand, the button chooses between the rock and the fist, and an open menu does not hide
// the cursor.
TEST_P(CursorTest, ShowsAtThePointerOnlyWhileWalkingByHand) {
    ui()->autoWalk = GetParam().autoWalk;
    ui()->escMenuOpen = GetParam().escMenuOpen;
    ui()->leftButtonDown = GetParam().buttonDown;
    // The pointer's place is held in globals that EmptyScene does not reset, so the test sets
    // both.
    g_MouseX = 321;
    g_MouseY = 123;
    // The prefix matches either cursor, so a count of one also shows that the two are not drawn
    // together.
    const std::vector<Drawn> cursors = Starting("Cursor");
    if (!GetParam().cursor) {
        EXPECT_TRUE(cursors.empty());
        return;
    }
    ASSERT_EQ(cursors.size(), 1u);
    EXPECT_EQ(cursors[0].name, GetParam().cursor);
    EXPECT_EQ(cursors[0].x, 321.0f);
    EXPECT_EQ(cursors[0].y, 123.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CursorTest,
                         testing::Values(CursorCase{"AutoWalk", 1, 0, 0, nullptr},
                                         CursorCase{"AutoWalkWithTheMenuOpen", 1, 1, 1, nullptr},
                                         CursorCase{"ByHand", 0, 0, 0, "Cursor_Rock"},
                                         CursorCase{"ByHandButtonHeld", 0, 0, 1, "Cursor_Fist"},
                                         CursorCase{"MenuOpen", 0, 1, 0, "Cursor_Rock"}),
                         [](const testing::TestParamInfo<CursorCase>& info) { return std::string(info.param.name); });

TEST_F(OverSceneTest, TheWorldStepNumberIsDrawnBlackInItsRectangleLastOfAll) {
    std::strcpy(s_->stepText, "42");
    // The last picture before it is scaled and turned.
    s_->fadeStep = 4;
    s_->mode = MODE_WALK;
    // The returned list holds pictures only; the number is read from the device's text records
    // instead.
    Render();
    const std::vector<fake::TextCall>& texts = device_->texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "42");
    EXPECT_EQ(texts[0].rect.left, 50);
    EXPECT_EQ(texts[0].rect.top, 565);
    EXPECT_EQ(texts[0].rect.right, 150);
    EXPECT_EQ(texts[0].rect.bottom, 665);
    // Full alpha with no red, green or blue: opaque black.
    EXPECT_EQ(texts[0].argb, 0xFF000000u);
    const std::vector<std::string> calls = CallsOf({"Draw", "Text", "EndBatch"});
    ASSERT_GE(calls.size(), 2u);
    // The batch's end is the last call, so text in the place before it means that no picture
    // follows the number.
    EXPECT_EQ(calls[calls.size() - 2], "Text");
    D3DXMATRIX m;
    CDisplay::GetInstance()->sprite->GetTransform(&m);
    // Scale 1 and shift 0 show that no earlier picture's transform is still set; one left over
    // would scale or move whatever the sprite draws next.
    EXPECT_EQ(m(0, 0), 1.0f);
    EXPECT_EQ(m(1, 1), 1.0f);
    EXPECT_EQ(m(3, 0), 0.0f);
    EXPECT_EQ(m(3, 1), 0.0f);
}

TEST_F(OverSceneTest, WithoutAFontThereIsNoNumberButEveryPicture) {
    const std::vector<std::string> withFont = Names();
    CDisplay* display = CDisplay::GetInstance();
    ID3DXFont* font = display->font;
    display->font = nullptr;
    const std::vector<std::string> withoutFont = Names();
    // Put back before any check, since the display is a shared instance and would otherwise stay
    // without a font after this test.
    display->font = font;
    // The records are those of the second frame alone, because each Render clears them first.
    EXPECT_TRUE(device_->texts().empty());
    EXPECT_EQ(withoutFont, withFont);
}

TEST_F(OverSceneTest, TheLayersLieInTheirOrder) {
    // Everything over the scene at once.
    s_->supportShown[0] = 1;
    s_->charObj[MODE_FATAL16].frame = 2;
    // worldStep is still 0, so this flag is enough to bring up the notice.
    ui()->gameStarted = 1;
    CBag* b = bag();
    b->panelOpen = 1;
    b->slots[0].occupied = 1;
    // Slot 0 holding object 4 gives icon4 in the panel, while the carried object 6 gives obj6
    // above it.
    b->slots[0].item = 4;
    b->objects[4].state = BAG_OBJ_IN_BAG;
    b->objects[6].state = BAG_OBJ_CARRIED;
    s_->fadeStep = 6;
    ui()->pageTurnDir = TURN_FORWARD;
    ui()->pageTurnFrame = 2;
    ui()->escMenuOpen = 1;
    // Without this there would be no cursor to compare.
    ui()->autoWalk = 0;
    const std::vector<std::string> names = Names();
    const char* const order[] = {"back",     "gameover1", "gameover4", "Not_page",  "Inventory", "icon4",
                                 "obj6",     "smoke6",    "next02",    "front02",   "front1_1",  "front1_2",
                                 "help_p",   "esc",       "esc_resume", "esc_main", "esc_quit",  "Cursor_Rock"};
    // Seventeen neighbouring pairs fix the order of all eighteen names. A picture that was not
    // drawn gets the index names.size(), which is less than nothing, so its pair fails. The last
    // name has no such pair and is covered by the check after the loop.
    for (std::size_t k = 0; k + 1 < std::size(order); ++k) {
        EXPECT_LT(IndexOf(names, order[k]), IndexOf(names, order[k + 1])) << order[k] << " under " << order[k + 1];
    }
    EXPECT_EQ(names.back(), "Cursor_Rock") << "without the debug colours nothing lies over the cursor";
}

class OverlayLayerTest : public OverSceneTest {
protected:
    // A class of its own, because the flag has to be set before SetUp runs.
    OverlayLayerTest() { debugColours_ = true; }
};

TEST_F(OverlayLayerTest, TheDebugOverlaysLieOverTheCursorAndTheNumberOverThem) {
    ui()->autoWalk = 0;
    s_->mode = MODE_WALK;
    s_->collObj[9].state = COLL_ONSCREEN;
    s_->collObj[9].hitBox = RECT{300, 300, 340, 320};
    for (int k = 0; k < 3; ++k) {
        s_->charHitBox[k] = RECT{100 + 20 * k, 450, 110 + 20 * k, 560};
    }
    bag()->objects[0].state = BAG_OBJ_ONSCREEN;
    bag()->objects[0].hitRect = RECT{500, 200, 600, 300};
    // Entry 0 is the hot spot of object 0, so this object adds two yellow pictures and not one.
    bag()->hotSpots[0] = RECT{520, 220, 530, 230};
    const std::vector<std::string> names = Names();
    const std::size_t cursor = IndexOf(names, "Cursor_Rock");
    // Without a cursor the index would be names.size(), and the iterator below would start past
    // the end.
    ASSERT_LT(cursor, names.size());
    std::vector<std::string> after(names.begin() + static_cast<long>(cursor) + 1, names.end());
    // The bag's overlay (object 0's box and hot spot, the five pieces, the
    // twelve rulers), then the character's three boxes and collision 9's.
    std::vector<std::string> want = {"Yellow", "Yellow"};
    want.insert(want.end(), 5, "Pink");
    want.insert(want.end(), 12, "Blue");
    want.insert(want.end(), 3, "Pink");
    // Only collision 9 adds blue here. Collision 4 stands at frame 0, where its box would show,
    // but that box is empty and leaves no picture.
    want.insert(want.end(), 1, "Blue");
    // An exact match of 2 + 5 + 12 + 3 + 1 = 23 pictures, so nothing else may lie over the cursor.
    EXPECT_EQ(after, want);
    // The number is text and so not among the names; the call record holds both kinds and shows
    // that it comes last.
    const std::vector<std::string> calls = CallsOf({"Draw", "Text"});
    EXPECT_EQ(calls.back(), "Text");
}

}  // namespace
}  // namespace drawtest
