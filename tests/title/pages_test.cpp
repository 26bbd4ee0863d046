// The help pages and the credits: their wipes frame by frame, clicks only
// while a page waits, and the frame of a click.
#include <gtest/gtest.h>

#include "app/input.h"
#include "title_fixture.h"

namespace titletest {
namespace {

const std::vector<std::string> kMenuPicture = {"TeamName",  "MenuBar",      "main_start",
                                               "main_help", "main_credits", "main_quit"};

// 0, 20, ..., to (inclusive), or down from `from` to 0.
std::vector<int> Up(int to) {
    std::vector<int> v;
    for (int w = 0; w <= to; w += 20) v.push_back(w);
    return v;
}
std::vector<int> Down(int from) {
    std::vector<int> v;
    for (int w = from; w >= 0; w -= 20) v.push_back(w);
    return v;
}

class PagesTest : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        StartAtMenu();
    }
    // Opens button i's screen with a click; the button stays down.
    void Open(int i) {
        PointAtButton(i);
        device_->SetLeftButton(true);
        Frame();
        device_->SetLeftButton(false);
    }
    // How much of the page the last frame showed (0: none of it).
    int Shown(const std::string& page, bool height = false) {
        if (!Drawn(page)) return 0;
        const Pic p = Find(page);
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 0);
        return height ? p.srcBottom : p.srcRight;
    }
    // Step frames while state() stays at state, recording what each showed.
    template <typename State>
    std::vector<int> Wipe(State state, int now, const std::string& page, bool height = false) {
        std::vector<int> shown;
        while (state() == now && shown.size() < 100) {
            StepFrame(10);
            shown.push_back(Shown(page, height));
        }
        return shown;
    }
    // The names drawn after the menu picture, which every frame begins with.
    std::vector<std::string> OverMenu() {
        std::vector<std::string> names = Names();
        EXPECT_GE(names.size(), 6u);
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6), kMenuPicture);
        return std::vector<std::string>(names.begin() + 6, names.end());
    }
};

TEST_F(PagesTest, HelpWipesEachPageFrameByFrame) {
    auto state = [&] { return title()->helpPageState; };
    Open(1);
    ASSERT_EQ(Phase(), 3);
    EXPECT_EQ(OverMenu(), std::vector<std::string>{}) << "the click frame shows page 1 at width 0";

    EXPECT_EQ(Wipe(state, 0, "help1"), Up(800));
    EXPECT_EQ(state(), 1);
    Frame();
    EXPECT_EQ(OverMenu(), std::vector<std::string>{"help1"});
    EXPECT_EQ(Shown("help1"), 800);

    device_->SetLeftButton(true);  // page 1 goes
    Frame();
    device_->SetLeftButton(false);
    ASSERT_EQ(state(), 2);
    EXPECT_EQ(OverMenu(), (std::vector<std::string>{"help2", "help1"}));
    EXPECT_EQ(Shown("help1"), 800);
    EXPECT_EQ(ui()->tearSoundStarted, 1);
    EXPECT_EQ(Wipe(state, 2, "help1"), Down(800));
    EXPECT_EQ(OverMenu(), std::vector<std::string>{"help2"});

    Frame();
    EXPECT_EQ(ui()->tearSoundStarted, 0) << "the waiting state stops the tear";
    device_->SetLeftButton(true);  // page 2 goes
    Frame();
    device_->SetLeftButton(false);
    ASSERT_EQ(state(), 4);
    // Built from width 0 before the click: page 3 without page 2, which comes
    // back whole in the next frame and is wiped off.
    EXPECT_EQ(OverMenu(), std::vector<std::string>{"help3"});
    EXPECT_EQ(Wipe(state, 4, "help2"), Down(800));
    EXPECT_EQ(OverMenu(), std::vector<std::string>{"help3"});

    Frame();
    device_->SetLeftButton(true);  // page 3 goes
    Frame();
    device_->SetLeftButton(false);
    ASSERT_EQ(state(), 6);
    EXPECT_EQ(OverMenu(), std::vector<std::string>{}) << "the menu picture alone";
    EXPECT_EQ(Wipe(state, 6, "help3"), Down(800));
    EXPECT_EQ(Phase(), 1);
    EXPECT_EQ(title()->helpWipeWidth, 0);
    EXPECT_EQ(ui()->tearSoundStarted, 1) << "the last tear plays on";
}

TEST_F(PagesTest, CreditsWipeDownAndBackUp) {
    auto state = [&] { return title()->creditsState; };
    Open(2);
    ASSERT_EQ(Phase(), 4);
    EXPECT_EQ(Wipe(state, 0, "credits", true), Up(600));
    Frame();
    EXPECT_EQ(Shown("credits"), 800);
    EXPECT_EQ(Shown("credits", true), 600);
    device_->SetLeftButton(true);
    Frame();
    device_->SetLeftButton(false);
    ASSERT_EQ(state(), 2);
    EXPECT_EQ(Shown("credits", true), 600);
    EXPECT_EQ(Wipe(state, 2, "credits", true), Down(600));
    EXPECT_EQ(Phase(), 1);
    EXPECT_EQ(OverMenu(), std::vector<std::string>{});
}

struct Waiting {
    const char* name;
    int button;
    int wipingState;
};
void PrintTo(const Waiting& w, std::ostream* os) { *os << w.name; }

class ClickWhileWipingTest : public PagesTest, public ::testing::WithParamInterface<Waiting> {};

TEST_P(ClickWhileWipingTest, IsNotSeenAndAHeldButtonDoesNotTurnThePage) {
    const Waiting& w = GetParam();
    auto state = [&] { return w.button == 1 ? title()->helpPageState : title()->creditsState; };
    Open(w.button);
    StepFrame(10);
    StepFrame(10);
    // A whole click inside the wipe: the button is not even polled.
    device_->SetLeftButton(true);
    StepFrame(10);
    device_->SetLeftButton(false);
    StepFrame(10);
    EXPECT_EQ(g_PrevLeftButton, 1) << "still the state of the menu click";
    // Pressed during the wipe and held into the waiting state.
    device_->SetLeftButton(true);
    while (state() == w.wipingState) StepFrame(10);
    const int waiting = state();
    for (int i = 0; i < 5; ++i) StepFrame(10);
    EXPECT_EQ(state(), waiting);
    // A new press anywhere, only while the window is active.
    device_->SetLeftButton(false);
    Frame();
    PointAt(5, 5);
    device_->SetFocus(false);
    Click();
    EXPECT_EQ(state(), waiting);
    device_->SetFocus(true);
    Click();
    EXPECT_EQ(state(), waiting + 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, ClickWhileWipingTest,
                         ::testing::Values(Waiting{"help", 1, 0}, Waiting{"credits", 2, 0}));

TEST_F(PagesTest, EachVisitStartsFromAnEmptyPage) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Frame();
        Open(2);
        EXPECT_EQ(Shown("credits", true), 0);
        while (title()->creditsState == 0) StepFrame(10);
        Frame();
        Click();
        while (Phase() == 4) StepFrame(10);
        EXPECT_EQ(title()->creditsWipeHeight, 0);
        EXPECT_EQ(ui()->autoWalk, 1);
        Frame();
        EXPECT_EQ(ui()->autoWalk, 0) << "the cursor is back with the menu";
    }
}

}  // namespace
}  // namespace titletest
