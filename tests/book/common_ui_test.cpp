// The book object's start values, loading, reset for a new game, release, and
// where each of its pictures is drawn.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "book_fixture.h"
#include "support/prefetch_check.h"

namespace {

using book_test::BookPictures;
using book_test::BookTest;

// Every expected rectangle in DrawTest is worked out from these two, so a change to the size
// DeclareAllPictures uses has to be repeated here. The sides differ, so a swapped width and height
// fails.
constexpr int kPictureW = 64;  // as declared by DeclareAllPictures
constexpr int kPictureH = 235;

// The fields a new game starts from (what ResetState sets).
void ExpectNewGameState(const CCommonUI* ui) {
    // Both the load test and the reset test call this, which holds the two paths to the same
    // values. EXPECT rather than ASSERT lets one run report each field that is off.
    EXPECT_EQ(ui->walkKeyState, 1);
    EXPECT_EQ(ui->bookPage, 0);
    EXPECT_EQ(ui->worldStep, 0);
    EXPECT_EQ(ui->hitMarginDivisor, 40);
    EXPECT_EQ(ui->pageTurnFrame, 0);
    EXPECT_EQ(ui->pageTurnDir, TURN_NONE);
    EXPECT_EQ(ui->gameOver, 0);
    EXPECT_EQ(ui->autoWalk, 1);
    EXPECT_EQ(ui->leftButtonDown, 0);
    EXPECT_EQ(ui->tearAnimRunning, 0);
    EXPECT_EQ(ui->escMenuOpen, 0);
    // The four gates start at 1, as do walkKeyState and autoWalk, so a reset that merely zeroed
    // the fields would fail here.
    EXPECT_EQ(ui->bagScrollGate, 1);
    EXPECT_EQ(ui->backScrollGate, 1);
    EXPECT_EQ(ui->collScrollGate, 1);
    EXPECT_EQ(ui->placedMoveGate, 1);
    EXPECT_EQ(ui->gameStarted, 0);
    EXPECT_EQ(ui->tearSoundStarted, 0);
}

// The first GetInstance call does the loading, so pictures a test wants to exist must be declared,
// and the clock set, before it. Tests that look only at later calls clear the device's records
// after that point.
class CommonUITest : public BookTest {};

TEST_F(CommonUITest, LoadGivesEveryFieldItsStartValue) {
    DeclareAllPictures();
    // Set before the object exists: both animation ticks below are expected to hold the clock's
    // value at load, 5000, rather than 0.
    device_->SetTicks(5000);
    CCommonUI* ui = CCommonUI::GetInstance();

    // The strips lie side by side with exclusive right edges, so one strip's right is the next
    // one's left. The last, i = 12, spans 348 to 377.
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(ui->helpRollRects[i].left, 29 * i);
        EXPECT_EQ(ui->helpRollRects[i].top, 0);
        EXPECT_EQ(ui->helpRollRects[i].right, 29 * i + 29);
        EXPECT_EQ(ui->helpRollRects[i].bottom, 235);
    }
    ExpectNewGameState(ui);
    EXPECT_EQ(ui->titlePhase, 0);
    EXPECT_EQ(ui->titleMode, TITLE_INTRO);
    EXPECT_EQ(ui->helpState, HELP_CLOSED);
    EXPECT_EQ(ui->helpFrame, 0);
    EXPECT_EQ(ui->helpX, 0);
    // Only the width is compared, so left and right may hold any equal values. A width of zero
    // makes the rectangle empty.
    EXPECT_EQ(ui->helpTabRect.right - ui->helpTabRect.left, 0);
    EXPECT_EQ(ui->pageTurnTick, 5000u);
    EXPECT_EQ(ui->helpTick, 5000u);

    IDirect3DTexture9* slots[] = {ui->backTex,         ui->frameTex,        ui->pageLeftTex[0], ui->pageLeftTex[1],
                                  ui->pageLeftTex[2],  ui->pageRightTex[0], ui->pageRightTex[1],
                                  ui->pageRightTex[2], ui->pageTurnTex[0],  ui->pageTurnTex[1], ui->pageTurnTex[2],
                                  ui->helpPanelTex,    ui->notPageTex,      ui->cursorRockTex,  ui->cursorFistTex};
    for (IDirect3DTexture9* slot : slots) {
        EXPECT_NE(slot, nullptr);
    }
    // Non-null slots alone would not show a picture loaded twice over the same slot. Fifteen slots
    // and exactly fifteen live textures do.
    EXPECT_EQ(device_->liveTextures(), 15);
}

TEST_F(CommonUITest, LoadsItsPicturesInOrderOnce) {
    DeclareAllPictures();
    CCommonUI::GetInstance();
    // The second call must return the object already loaded. If it loaded again, the recorded list
    // would be twice as long as the expected one.
    CCommonUI::GetInstance();
    std::vector<std::string> expected;
    for (const std::string& path : BookPictures()) {
        expected.push_back("LoadTexture " + path);
    }
    EXPECT_EQ(CallsOf({"LoadTexture"}), expected);
}

TEST_F(CommonUITest, LoadPutsThePicturesItDecodedAheadIntoTheirSlots) {
    // One gap falls inside the list (the second left page) and one at its end. A loader that moved
    // later pictures up after a missing file would fill the wrong slots and fail.
    const std::set<std::string> missing = {"Data/image/Common/front2_1.png", "Data/image/Support/Cursor_Fist.png"};
    for (const std::string& path : BookPictures()) {
        if (!missing.count(path)) {
            device_->AddImage(path, kPictureW, kPictureH);
        }
    }
    device_->ClearRecords();
    CCommonUI* ui = CCommonUI::GetInstance();
    // Addresses of the slots, not the textures in them, listed in the order of BookPictures
    // because the loop below pairs the two by index.
    IDirect3DTexture9* const* slots[] = {
        &ui->backTex,         &ui->frameTex,        &ui->pageLeftTex[0], &ui->pageLeftTex[1], &ui->pageLeftTex[2],
        &ui->pageRightTex[0], &ui->pageRightTex[1], &ui->pageRightTex[2], &ui->pageTurnTex[0], &ui->pageTurnTex[1],
        &ui->pageTurnTex[2],  &ui->helpPanelTex,    &ui->notPageTex,      &ui->cursorRockTex,  &ui->cursorFistTex};
    std::vector<testing_support::SlotFile> pictures;
    for (std::size_t i = 0; i < BookPictures().size(); ++i) {
        pictures.push_back({slots[i], BookPictures()[i]});
    }
    testing_support::ExpectLoadedAsPrefetched(*device_, testing_support::BatchOf(*device_, BookPictures()), pictures,
                                              missing);
    EXPECT_EQ(device_->openPrefetches(), 0);
}

TEST_F(CommonUITest, ResetStateStartsANewGameButKeepsTheTitleAndThePanel) {
    DeclareAllPictures();
    CCommonUI* ui = CCommonUI::GetInstance();
    // Each field that ExpectNewGameState checks gets a value other than its start value, so one
    // that ResetState leaves out shows up. The fields it must keep get distinctive values too, so
    // one it overwrites shows up as well.
    ui->walkKeyState = 2;
    ui->bookPage = 2;
    ui->worldStep = 57;
    ui->hitMarginDivisor = 7;
    ui->pageTurnFrame = 2;
    ui->pageTurnDir = TURN_BACK;
    ui->titlePhase = 3;
    ui->titleMode = TITLE_MENU;
    ui->helpState = HELP_OPEN;
    ui->helpFrame = 12;
    ui->helpX = 25;
    ui->helpTabRect = RECT{29, 23, 345, 238};
    ui->gameOver = 1;
    ui->autoWalk = 0;
    ui->leftButtonDown = 1;
    ui->tearAnimRunning = 1;
    ui->escMenuOpen = 1;
    ui->bagScrollGate = 0;
    ui->backScrollGate = 0;
    ui->collScrollGate = 0;
    ui->placedMoveGate = 0;
    ui->gameStarted = 1;
    ui->tearSoundStarted = 1;
    ui->pageTurnTick = 111;
    ui->helpTick = 222;
    IDirect3DTexture9* back = ui->backTex;
    device_->ClearRecords();

    ui->ResetState();

    ExpectNewGameState(ui);  // leftButtonDown too, even while the button is held
    // Left as they were: a title after a game opens at its menu, and an
    // open panel stays open into the next game.
    EXPECT_EQ(ui->titlePhase, 3);
    EXPECT_EQ(ui->titleMode, TITLE_MENU);
    EXPECT_EQ(ui->helpState, HELP_OPEN);
    EXPECT_EQ(ui->helpFrame, 12);
    EXPECT_EQ(ui->helpX, 25);
    EXPECT_EQ(ui->helpTabRect.left, 29);
    EXPECT_EQ(ui->helpTabRect.bottom, 238);
    EXPECT_EQ(ui->pageTurnTick, 111u);
    EXPECT_EQ(ui->helpTick, 222u);
    // An equal pointer could also come from a release and a reload that reused the address, so the
    // empty call record below is needed as well.
    EXPECT_EQ(ui->backTex, back);
    EXPECT_TRUE(device_->calls().empty()) << "no picture loaded or released";
}

TEST_F(CommonUITest, ExitReleasesEveryPictureInItsOrder) {
    DeclareAllPictures();
    CCommonUI::GetInstance();
    device_->ClearRecords();

    RunExit();

    // This is not the load order: the back picture is loaded first but released eleventh, after
    // the pages, the turn frames and the help panel.
    const std::vector<std::string> order = {
        "Common/front1_1", "Common/front2_1", "Common/front3_1", "Common/front1_2",   "Common/front2_2",
        "Common/front3_2", "Common/next01",   "Common/next02",   "Common/next03",     "Common/help_p",
        "Common/back",     "Common/front02",  "Support/Not_page", "Support/Cursor_Rock", "Support/Cursor_Fist"};
    std::vector<std::string> expected;
    for (const std::string& name : order) {
        expected.push_back("ReleaseTexture Data/image/" + name + ".png");
    }
    EXPECT_EQ(CallsOf({"ReleaseTexture"}), expected);
    EXPECT_EQ(device_->liveTextures(), 0);
}

TEST_F(CommonUITest, WithEveryPictureMissingNothingIsDrawnAndNothingFails) {
    CCommonUI* ui = CCommonUI::GetInstance();
    // A failed load does not stop the ones after it: all fifteen are still tried.
    EXPECT_EQ(CallsOf({"LoadTexture"}).size(), 15u);
    EXPECT_EQ(device_->liveTextures(), 0);
    // The cursor is not drawn while autoWalk is 1, its start value, so without this line
    // DrawCursor would draw nothing whether or not its picture was missing.
    ui->autoWalk = 0;
    ui->helpState = HELP_ROLLING_OUT;
    ui->pageTurnDir = TURN_FORWARD;

    // Through a whole page turn and help-panel opening, every draw each step.
    std::vector<fake::DrawCall> draws;
    for (int i = 0; i < 40; ++i) {
        // Forty rounds of 51 ticks move the clock by 2040, enough for the page turn and the panel
        // opening to finish, as the checks after the loop confirm.
        device_->AdvanceTicks(51);
        ui->Update();
        // Alternates the button so that both cursor pictures, Rock for 0 and Fist for 1, are asked
        // for.
        ui->leftButtonDown = static_cast<std::uint8_t>(i % 2);
        const auto frame = DrawsOf([ui] {
            ui->DrawBack();
            ui->DrawPageTurn();
            ui->DrawFrame();
            ui->DrawPageLeft();
            ui->DrawPageRight();
            ui->DrawHelpPanel();
            ui->DrawCursor();
        });
        draws.insert(draws.end(), frame.begin(), frame.end());
    }
    EXPECT_TRUE(draws.empty());
    // The state must advance without pictures. This also proves that the loop went through a whole
    // turn and opening instead of drawing an idle book.
    EXPECT_EQ(ui->bookPage, 1);
    EXPECT_EQ(ui->helpState, HELP_OPEN);
    EXPECT_TRUE(device_->messageBoxes().empty());
}

// ---- where each picture lands -------------------------------------------

struct DrawCase {
    // Becomes the test's name suffix, so it must be unique in the table and use only letters,
    // digits and underscores.
    const char* name;
    // Plain function pointers: a function that needs values takes them as template arguments, as
    // AtPage and Turning do, because a capturing lambda would not convert.
    void (*setup)(CCommonUI*);
    void (*draw)(CCommonUI*);
    const char* path;  // nullptr: nothing is drawn
    int x, y;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DrawCase. Without it, a failure would print the struct's raw bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class DrawTest : public BookTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawTest, DrawsItsPictureWholeAtItsPlace) {
    const DrawCase& c = GetParam();
    DeclareAllPictures();
    CCommonUI* ui = CCommonUI::GetInstance();
    // Two different values, so swapped coordinates fail. Only the cursor cases expect the picture
    // here.
    g_MouseX = 123;
    g_MouseY = 456;
    c.setup(ui);

    const auto draws = DrawsOf([&] { c.draw(ui); });

    if (!c.path) {
        EXPECT_TRUE(draws.empty());
        return;
    }
    // Must be an ASSERT: draws[0] is read next and would be out of range if nothing was drawn.
    ASSERT_EQ(draws.size(), 1u);
    const fake::DrawCall& d = draws[0];
    EXPECT_EQ(d.path, std::string("Data/image/") + c.path + ".png");
    EXPECT_EQ(d.src.left, 0);
    EXPECT_EQ(d.src.top, 0);
    EXPECT_EQ(d.src.right, kPictureW);
    EXPECT_EQ(d.src.bottom, kPictureH);
    // Corners 0 and 2 are opposite, so together they fix both place and scale. For Back at (29, 0)
    // they are (29, 0) and (93, 235), the 64x235 picture unscaled.
    EXPECT_FLOAT_EQ(d.dst[0].x, static_cast<float>(c.x));
    EXPECT_FLOAT_EQ(d.dst[0].y, static_cast<float>(c.y));
    EXPECT_FLOAT_EQ(d.dst[2].x, static_cast<float>(c.x + kPictureW));
    EXPECT_FLOAT_EQ(d.dst[2].y, static_cast<float>(c.y + kPictureH));
    EXPECT_EQ(d.alpha, 255);
}

void Nothing(CCommonUI*) {}
template <int Page>
void AtPage(CCommonUI* ui) {
    ui->bookPage = Page;
}
template <int Dir, int Frame>
void Turning(CCommonUI* ui) {
    // Sets the frame directly instead of running Update, so the case does not depend on the clock.
    ui->pageTurnDir = Dir;
    ui->pageTurnFrame = Frame;
}
template <int AutoWalk, int Button>
void Pointer(CCommonUI* ui) {
    ui->autoWalk = AutoWalk;
    ui->leftButtonDown = Button;
}
void Back(CCommonUI* ui) { ui->DrawBack(); }
void Frame(CCommonUI* ui) { ui->DrawFrame(); }
void Left(CCommonUI* ui) { ui->DrawPageLeft(); }
void Right(CCommonUI* ui) { ui->DrawPageRight(); }
void Turn(CCommonUI* ui) { ui->DrawPageTurn(); }
void Cursor(CCommonUI* ui) { ui->DrawCursor(); }

// The turn cases test both limits: frames 1 to 3 pick next01 to next03, while 0 and 4 draw
// nothing. NoTurnRunning uses the valid frame 2, so only the direction can be what stops the
// drawing.
INSTANTIATE_TEST_SUITE_P(
    Book, DrawTest,
    ::testing::Values(DrawCase{"Back", Nothing, Back, "Common/back", 29, 0},
                      DrawCase{"Frame", Nothing, Frame, "Common/front02", 0, 0},
                      DrawCase{"LeftPage0", AtPage<0>, Left, "Common/front1_1", 0, 0},
                      DrawCase{"LeftPage1", AtPage<1>, Left, "Common/front2_1", 0, 0},
                      DrawCase{"LeftPage2", AtPage<2>, Left, "Common/front3_1", 0, 0},
                      DrawCase{"RightPage0", AtPage<0>, Right, "Common/front1_2", 29, 0},
                      DrawCase{"RightPage1", AtPage<1>, Right, "Common/front2_2", 29, 0},
                      DrawCase{"RightPage2", AtPage<2>, Right, "Common/front3_2", 29, 0},
                      DrawCase{"TurnFrame1", Turning<TURN_FORWARD, 1>, Turn, "Common/next01", 0, 0},
                      DrawCase{"TurnFrame2", Turning<TURN_FORWARD, 2>, Turn, "Common/next02", 0, 0},
                      DrawCase{"TurnFrame3Back", Turning<TURN_BACK, 3>, Turn, "Common/next03", 0, 0},
                      DrawCase{"TurnFrame0", Turning<TURN_FORWARD, 0>, Turn, nullptr, 0, 0},
                      DrawCase{"TurnFrame4", Turning<TURN_BACK, 4>, Turn, nullptr, 0, 0},
                      DrawCase{"NoTurnRunning", Turning<TURN_NONE, 2>, Turn, nullptr, 0, 0},
                      DrawCase{"CursorUp", Pointer<0, 0>, Cursor, "Support/Cursor_Rock", 123, 456},
                      DrawCase{"CursorDown", Pointer<0, 1>, Cursor, "Support/Cursor_Fist", 123, 456},
                      DrawCase{"NoCursorWhileAutoWalking", Pointer<1, 0>, Cursor, nullptr, 0, 0}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

}  // namespace
