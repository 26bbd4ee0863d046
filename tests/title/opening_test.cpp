// The opening cut-scene: its 51 steps and their pictures, and the new game at
// its end (shared state reset, then the switch, then nothing of the title).
#include <gtest/gtest.h>

#include "app/input.h"
#include "app/stage_manager.h"
#include "stage_one/CStage_One.h"
#include "support/recording_stage.h"
#include "title_fixture.h"

namespace titletest {
namespace {

using testing_support::RecordingStage;
using testing_support::StageLog;

// The part of a drawn picture that the opening is checked on: name, position and size. Alpha and
// source rectangle are left out of the comparison.
struct Placed {
    std::string name;
    int x, y, w, h;
};

// What each state shows for opening frame f.
std::vector<Placed> Expected(int state, int f) {
    // Picture names count from 1 and frames from 0, so frame 0 is Openinghand_1 and frame 41, the
    // last of state 5, is Openinghand_42.
    const std::string hand = "Openinghand_" + std::to_string(f + 1);
    const Placed skip{"Opening_skip", 733, 550, 60, 40};
    // The lists are compared in order with what was drawn, so the sequence matters: the skip
    // picture comes last and lies over the others. States 1 and 6 fill the whole 800 by 600 screen
    // and have no skip picture.
    switch (state) {
        case 1:
            return {{"Opening_" + std::to_string(f + 1), 0, 0, 800, 600}};
        case 2:
            return {skip};
        case 3:
            return {{hand, 0, 230, 480, 370}, skip};
        case 4:
            return {{hand, 320, 100, 480, 370}, {"OpeningChar", 90, 345, 120, 200}, skip};
        case 5:
            return {{hand, 320, 100, 480, 370},
                    {"OpeningChar", 90, 345, 120, 200},
                    {"OpeningHill", 400, 0, 400, 600},
                    skip};
        case 6:
            return {{"OpeningEnd_" + std::to_string(f + 1), 0, 0, 800, 600}};
        default:
            return {};
    }
}

class OpeningTest : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        StartAtMenu();
    }
    // The button is let go right after the click frame, so the frames that follow do not run with
    // it held.
    void ClickStart() {
        PointAtButton(0);
        device_->SetLeftButton(true);
        Frame();
        device_->SetLeftButton(false);
    }
    std::vector<Placed> Shown() const {
        std::vector<Placed> out;
        for (const Pic& p : Pics()) out.push_back({p.name, p.x, p.y, p.w, p.h});
        return out;
    }
};

// This operator and PrintTo stay in the namespace of Placed, where the vector comparison and the
// gtest messages find them by argument-dependent lookup.
bool operator==(const Placed& a, const Placed& b) {
    return a.name == b.name && a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
void PrintTo(const Placed& p, std::ostream* os) {
    *os << p.name << "@(" << p.x << "," << p.y << ") " << p.w << "x" << p.h;
}

// The 51 steps are 1 in state 0, 3 in state 1, 1 in state 2, 24 in state 3, 18 in state 4 and 2
// each in states 5 and 6. The last of them switches the stage.
TEST_F(OpeningTest, RunsFiftyOneStepsOfItsPicturesIntoANewGame) {
    ClickStart();
    ASSERT_EQ(Phase(), 2);
    ASSERT_EQ(title()->openingState, 0);
    EXPECT_EQ(Names().size(), 6u) << "the menu picture";
    EXPECT_EQ(Find("main_start").x, 302);

    int steps = 0;
    // title() turns null once another stage has taken over, which ends the loop. The bound of 100
    // keeps a stuck opening from hanging the test.
    while (title() && steps < 100) {
        const int state = title()->openingState;
        const int frame = title()->openingFrame;
        // This frame must not advance anything: the state and frame noted before it still have to
        // hold, so the change seen below belongs to StepFrame alone.
        MissFrame(240);
        ASSERT_EQ(title()->openingState, state);
        ASSERT_EQ(title()->openingFrame, frame);
        StepFrame(240);
        ++steps;
        // The 51st step has already replaced the title, so there is no opening left to compare
        // after it.
        if (title()) {
            SCOPED_TRACE("step " + std::to_string(steps));
            EXPECT_EQ(Shown(), Expected(title()->openingState, title()->openingFrame));
        }
    }
    EXPECT_EQ(steps, 51);
    EXPECT_NE(dynamic_cast<CStage_One*>(CStageManager::GetInstance()->currentStage), nullptr);
    EXPECT_EQ(CStageManager::GetInstance()->stageType, STAGE_ONE);
    EXPECT_TRUE(Pics().empty());
}

// Each pair is noted before its step, so the list ends with the one from which the new game
// starts. Frames 23 and 40 appear twice: a change from state 3 to 4 or from 4 to 5 keeps the frame
// number, and the hand picture with it.
TEST_F(OpeningTest, StatesAndFramesComeInTheirOrder) {
    ClickStart();
    std::vector<std::pair<int, int>> seen;
    while (title()) {
        seen.emplace_back(title()->openingState, title()->openingFrame);
        StepFrame(240);
    }
    std::vector<std::pair<int, int>> want = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 0}};
    for (int f = 0; f <= 23; ++f) want.emplace_back(3, f);
    for (int f = 23; f <= 40; ++f) want.emplace_back(4, f);
    want.insert(want.end(), {{5, 40}, {5, 41}, {6, 0}, {6, 1}});
    EXPECT_EQ(seen, want);
}

// Time spent in the menu counts towards the first step, since the click does not restart the wait.
// After 5000 in the menu the 240 has long passed, and the next frame steps.
TEST_F(OpeningTest, FirstStepComesAtOnceAfterALongStayInTheMenu) {
    Frame(5000);
    ClickStart();
    Frame();
    EXPECT_EQ(title()->openingState, 1);
}

// MakeStage is installed as a plain function and its lambda captures nothing, so the log and the
// device reach them through these globals, which NewGameTest sets and clears.
StageLog* g_log = nullptr;
// The shared state as the new stage finds it in its own Update, taken there because a look after
// the frame could not tell what was reset before the switch.
struct Seen {
    int worldStep, autoWalk, gameOver, tearLatch, pageTurnDir, titleMode, titlePhase;
    int liveTextures;
    int keyboardReads;
};
Seen g_seen;
fake::FakeDevice* g_device = nullptr;

CStage* MakeStage(int type) {
    // Other stage types still come from the real factory. Only the new game is replaced by a
    // recording stage.
    if (type != STAGE_ONE) return CStageManager::CreateStage(type);
    auto* stage = new RecordingStage("one", g_log);
    stage->onUpdate = [](RecordingStage&) {
        CCommonUI* ui = CCommonUI::GetInstance();
        g_seen = Seen{ui->worldStep, ui->autoWalk,   ui->gameOver,
                      ui->tearSoundStarted, ui->pageTurnDir, ui->titleMode,
                      ui->titlePhase, g_device->liveTextures(), g_device->keyboardReads()};
    };
    return stage;
}

// One way into the opening. Skipping and F2 both arrive at state 6 frame 0, from where two steps
// are left, one for each closing picture.
struct Road {
    const char* name;
    int steps;  // from the way in to the switch
};
void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

class NewGameTest : public OpeningTest, public ::testing::WithParamInterface<Road> {
protected:
    void SetUp() override {
        OpeningTest::SetUp();
        g_log = &log;
        g_device = device_.get();
        CStageManager::factory = &MakeStage;
    }
    // The pointers are cleared after the base has torn down, so a stage that is made or updated
    // until then would still find them set.
    void TearDown() override {
        OpeningTest::TearDown();
        g_log = nullptr;
        g_device = nullptr;
    }
    StageLog log;
};

TEST_P(NewGameTest, ResetsTheSharedStateThenSwitchesAndTouchesNothingAfter) {
    const std::string road = GetParam().name;
    if (road == "F2") {
        // F2 is an intro key: back to a fresh intro.
        ui()->titleMode = TITLE_INTRO;
        ui()->titlePhase = 0;
        device_->SetKey(DIK_F2, true);
        Frame();
        device_->SetKey(DIK_F2, false);
    } else {
        ClickStart();
        if (road == "skip") {
            StepFrame(240);
            StepFrame(240);
            StepFrame(240);
            // Four steps lead from state 0 through the three frames of state 1 to state 2, the
            // first state in which Esc skips.
            StepFrame(240);  // state 2
            Press(DIK_ESCAPE);
        }
    }
    ASSERT_EQ(Phase(), 2);
    // Each value differs from the one expected after the reset, so a field that the reset forgets
    // shows up in g_seen.
    ui()->worldStep = 33;
    ui()->gameOver = 1;
    ui()->tearSoundStarted = 1;
    ui()->pageTurnDir = TURN_FORWARD;
    // Esc is down in the frame of the switch: the title's keys must not run.
    int steps = 0;
    while (title() && steps < 100) {
        // Esc goes down just for the step that leaves state 6 frame 1. Any earlier it would be a
        // skip, and the step count would change.
        device_->SetKey(DIK_ESCAPE, title()->openingState == 6 && title()->openingFrame == 1);
        StepFrame(240);
        ++steps;
    }
    // The new stage noted the same counter during its Update. Equal numbers mean that the title
    // did not go on to read the keyboard in the rest of that frame.
    const int readsAfter = device_->keyboardReads();

    EXPECT_EQ(steps, GetParam().steps);
    EXPECT_EQ(g_seen.worldStep, 0);
    EXPECT_EQ(g_seen.autoWalk, 1);
    EXPECT_EQ(g_seen.gameOver, 0);
    EXPECT_EQ(g_seen.tearLatch, 0);
    EXPECT_EQ(g_seen.pageTurnDir, TURN_NONE);
    EXPECT_EQ(g_seen.titleMode, TITLE_MENU) << "kept by the reset";
    EXPECT_EQ(g_seen.titlePhase, 2);
    EXPECT_EQ(g_seen.liveTextures, 0) << "the title was released before the new stage ran";
    EXPECT_EQ(readsAfter, g_seen.keyboardReads) << "no key polled after the switch";
    // The new stage gets its Init, Update and Render within the frame of the switch, once each.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"one.Init", "one.Update", "one.Render"}));
}

INSTANTIATE_TEST_SUITE_P(Roads, NewGameTest,
                         ::testing::Values(Road{"start", 51}, Road{"skip", 2}, Road{"F2", 2}),
                         [](const ::testing::TestParamInfo<Road>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace titletest
