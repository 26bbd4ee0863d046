// The whole painter's list in one frame: with something on the screen for
// every one of its 45 steps, the pictures come in exactly the list's order,
// step after step, and the world-step number comes last of all.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/display.h"
#include "app/winmain.h"
#include "draw_fixture.h"

namespace drawtest {
namespace {

// The scene's placed objects and marks take their steps from this value, and worldStep is set to
// it. stepText is a separate literal "3", so a new value here needs that string and the text
// expected at the end changed with it.
constexpr int kWorldStep = 3;

class PaintersListTest : public DrawTest {
protected:
    // Set in the constructor because the fixture's SetUp, which runs after it, starts the game
    // from the declared pictures.
    PaintersListTest() { debugColours_ = true; }

    // Every layer in use: each background and collision object that the list
    // names in a state it is drawn in, the walker, four copies, the bag's
    // objects in each of their drawn states, the panel, the support pictures,
    // the notice, the smoke, a page turn, the help panel, the Esc menu and
    // the cursor.
    void FullScene() {
        // Objects 92 to 94 animate while the others merely stand on screen. All three are still
        // expected once each, in index order, within the loop of step 3.
        for (int i = 0; i < kBackCount; ++i) {
            s_->backObj[i].state = (i >= 92 && i <= 94) ? BACK_ANIMATING : BACK_ONSCREEN;
        }
        for (CollObj& coll : s_->collObj) {
            coll.state = COLL_ONSCREEN;
        }
        for (std::int16_t& copy : s_->back11CopyStates) {
            copy = COPY_ONSCREEN;
        }
        s_->mode = MODE_WALK;
        for (int i = 0; i < 4; ++i) {
            s_->supportShown[i] = 1;
        }
        CharObj& singed = s_->charObj[MODE_FATAL16];
        singed.frame = singed.frameCount - 1;
        // This number picks the smoke picture: 5 is expected as smoke5 in step 39.
        s_->fadeStep = 5;
        std::strcpy(s_->stepText, "3");

        CBag* b = bag();
        // The animation step decides whether a placed object brings its strip along. Object 1,
        // placed at world step 3, is expected as tear1 and then obj1; object 3, placed at step 2,
        // as obj3 alone. The default of -1 matches no world step.
        auto put = [b](int i, int state, int step = -1) {
            b->objects[i].state = state;
            b->anims[i].step = step;
        };
        put(0, BAG_OBJ_ONSCREEN);
        put(2, BAG_OBJ_ONSCREEN);
        b->anims[2].playing = 1;
        put(11, BAG_OBJ_ONSCREEN);
        put(14, BAG_OBJ_IN_BAG);
        b->anims[14].playing = 1;  // a strip plays whatever its object's state
        b->stoneHover = 1;
        b->marks[4].step = kWorldStep;
        b->marks[11].step = kWorldStep;
        put(1, BAG_OBJ_PLACED, kWorldStep);
        put(3, BAG_OBJ_PLACED, kWorldStep - 1);
        put(4, BAG_OBJ_PLACED, kWorldStep - 2);
        put(6, BAG_OBJ_PLACED, kWorldStep);
        put(8, BAG_OBJ_PLACED, kWorldStep - 1);
        put(5, BAG_OBJ_PLACED, kWorldStep);
        put(9, BAG_OBJ_PLACED, kWorldStep - 1);
        put(12, BAG_OBJ_PLACED, kWorldStep - 1);
        put(13, BAG_OBJ_RESTORED, kWorldStep);
        put(7, BAG_OBJ_CARRIED);
        put(10, BAG_OBJ_IN_BAG);
        // Every object gets a rectangle that is not empty, 20 wide and 30 high, each shifted 10
        // from the one before: object 3 covers x 30 to 50.
        for (int i = 0; i < kBagObjects; ++i) {
            b->objects[i].hitRect = RECT{10 * i, 10, 10 * i + 20, 40};
        }
        // Three occupied slots, but only icon10 and icon14 are expected in the panel. Item 7 is
        // being carried, so it shows up as obj7 in step 38, after the panel.
        b->slots[0].item = 10;
        b->slots[1].item = 14;
        b->slots[2].item = 7;
        for (int slot = 0; slot < 3; ++slot) {
            b->slots[slot].occupied = 1;
        }
        b->panelOpen = 1;
        b->pageButtonRect = RECT{240, 200, 325, 240};
        b->fullWarning = 1;

        CCommonUI* u = ui();
        u->worldStep = kWorldStep;
        u->gameStarted = 1;
        u->gameOver = 1;
        u->autoWalk = 0;
        u->escMenuOpen = 1;
        u->pageTurnDir = TURN_FORWARD;
        u->pageTurnFrame = 2;
        u->bookPage = 0;
        u->helpState = HELP_OPEN;
        g_MouseX = 400;
        g_MouseY = 300;
        s_->UpdateHitBoxes();  // as the frame's Update leaves them for the overlay
    }

    // What one draw operation puts on the screen by itself, in a batch of
    // its own.
    std::vector<std::string> NamesOf(const std::function<void()>& draw) {
        // Forgets what was recorded before, so that the names returned belong to this operation
        // alone.
        device_->ClearRecords();
        CDisplay* display = CDisplay::GetInstance();
        display->sprite->Begin(D3DXSPRITE_ALPHABLEND);
        draw();
        display->sprite->End();
        std::vector<std::string> names;
        for (const fake::DrawCall& call : device_->draws()) {
            // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole
            // path. The last four characters are taken to be ".png": a path ending in /obj1.png
            // becomes obj1.
            const std::size_t slash = call.path.rfind('/');
            const std::string file = call.path.substr(slash + 1);
            names.push_back(file.substr(0, file.size() - 4));
        }
        return names;
    }
};

using Steps = std::vector<std::pair<int, std::vector<std::string>>>;

std::vector<std::string> Repeat(const std::string& name, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), name);
}

// The names keep the order of the arguments, which is the drawing order the test demands: {21, 22,
// 14, 15} in the sister function below is not sorted on purpose.
std::vector<std::string> Backs(std::initializer_list<int> objects) {
    std::vector<std::string> names;
    for (int i : objects) {
        names.push_back("back" + std::to_string(i));
    }
    return names;
}

std::vector<std::string> Colls(std::initializer_list<int> objects) {
    std::vector<std::string> names;
    for (int j : objects) {
        names.push_back("coll" + std::to_string(j));
    }
    return names;
}

// Builds the expected sequence of names step by step and walks it along the pictures of a single
// frame. Position and name must both agree, so a missing, extra or swapped picture fails at the
// first place where the two part.
TEST_F(PaintersListTest, EveryStepDrawsInItsPlace) {
    FullScene();
    // The overlay and the hit boxes depend on the scene, so their pictures are recorded from the
    // separate operations first and then expected, unchanged, as steps 43 and 44 of the whole
    // frame.
    const std::vector<std::string> overlay = NamesOf([] { CBag::GetInstance()->DrawDebug(); });
    const std::vector<std::string> boxes = NamesOf([this] { s_->DrawHitBoxes(); });
    // An empty list would let its step pass without comparing anything, hence the checks on both
    // sizes.
    ASSERT_GT(overlay.size(), 12u);
    ASSERT_FALSE(boxes.empty());

    std::vector<std::string> loop;
    // The background objects that have a step of their own; the remaining ones are expected in
    // index order in step 3. An object moved to or from a step of its own must be changed here and
    // in the table together.
    const std::set<int> outside = {1,  4,  5,  6,  7,  8,  9,  11, 14, 16, 20, 25, 27, 29, 50, 51,
                                   52, 53, 54, 55, 56, 57, 58, 59, 60, 72};
    for (int i = 0; i < kBackCount; ++i) {
        if (!outside.count(i)) {
            loop.push_back("back" + std::to_string(i));
        }
    }
    std::vector<std::string> collLoop;
    for (int j = 0; j < kCollCount; ++j) {
        // The same split for the collision objects: these nine are named in steps 9, 14, 23, 27,
        // 30 and 31, the others fall to step 8.
        if (!std::set<int>{3, 7, 8, 10, 14, 15, 21, 22, 24}.count(j)) {
            collLoop.push_back("coll" + std::to_string(j));
        }
    }
    // The step numbers serve the failure messages only; the order of the rows is what is tested.
    // One object may account for several pictures: back11 comes once in step 21 and four more
    // times, for its copies, in step 22.
    const Steps steps = {
        {1, {"back"}},
        {2, Backs({50, 51, 52, 53, 54, 55})},
        {3, loop},
        {4, Backs({29})},
        {5, Repeat("back20", 12)},
        {6, Repeat("back72", 2)},
        {7, Backs({27})},
        {8, collLoop},
        {9, Colls({24})},
        {10, Backs({56})},
        {11, Backs({59})},
        {12, Backs({57})},
        {13, Backs({58})},
        {14, Colls({10})},
        {15, Backs({14})},
        {16, Backs({16})},
        {17, Backs({1})},
        {18, {"obj0", "obj2", "tear2", "obj11", "tear14", "Stone_effect"}},
        {19, Backs({5})},
        {20, Backs({6})},
        {21, Backs({7, 8, 9, 11})},
        {22, Repeat("back11", 4)},
        {23, Colls({21, 22, 14, 15})},
        {24, Backs({4})},
        {25, {"char0", "head0"}},
        {26, Backs({25})},
        {27, Colls({3})},
        {28, {"hole4", "hole11"}},
        {29, {"tear1", "obj1", "obj3", "obj4", "tear6", "obj6", "obj8"}},
        {30, Colls({7})},
        {31, Colls({8})},
        {32, {"tear5", "obj5", "obj9", "sun_effect", "obj12", "tear13", "obj13"}},
        {33, Backs({60})},
        {34, {"gameover1", "gameover2", "gameover3", "warning"}},
        {35, {"gameover4"}},
        {36, {"Not_page"}},
        {37, {"Inventory", "icon10", "icon14", "inventoryNum", "inven_full"}},
        {38, {"obj7"}},
        {39, {"smoke5"}},
        {40, {"next02", "front02", "front1_1", "front1_2", "help_p"}},
        {41, {"esc", "esc_resume", "esc_main", "esc_quit"}},
        {42, {"Cursor_Rock"}},
        {43, overlay},
        {44, boxes},
    };

    const std::vector<std::string> drawn = Names();
    // Runs on across the steps without resetting, so at the end it equals the number of pictures
    // matched.
    std::size_t at = 0;
    for (const auto& [step, names] : steps) {
        for (const std::string& name : names) {
            // Must stop the test before drawn[at] reads past the end, which an EXPECT would not
            // do.
            ASSERT_LT(at, drawn.size()) << "step " << step << ": " << name << " is missing at the end";
            ASSERT_EQ(drawn[at], name) << "picture " << at << ", in step " << step;
            ++at;
        }
    }
    // The loop looks only at as many pictures as it expects, so extra ones at the end are caught
    // here.
    EXPECT_EQ(at, drawn.size()) << "pictures after the last step";

    // Step 45: the number, after every picture.
    const std::vector<std::string>& calls = device_->calls();
    ASSERT_FALSE(calls.empty());
    // Both hold the last position found. With no text at all, text stays 0 and cannot be greater
    // than lastDraw, so the comparison below fails as it should.
    std::size_t lastDraw = 0, text = 0;
    for (std::size_t k = 0; k < calls.size(); ++k) {
        if (calls[k] == "Draw") {
            lastDraw = k;
        } else if (calls[k] == "Text") {
            text = k;
        }
    }
    EXPECT_GT(text, lastDraw);
    // Exactly one text makes the last "Text" call the only one, so no number can have been written
    // earlier, underneath a picture.
    ASSERT_EQ(device_->texts().size(), 1u);
    EXPECT_EQ(device_->texts()[0].text, "3");
}

}  // namespace
}  // namespace drawtest
