// The intro of the first title: its eleven timed phases on the one step
// timer, their pictures, the band wipe, the button fade, the tear sound latch
// and the keys that leave it.
#include <gtest/gtest.h>

#include <tuple>

#include "title_fixture.h"

namespace titletest {
namespace {

using NameList = std::vector<std::string>;
const NameList kFullMenu = {"TeamName", "MenuBar", "main_start", "main_help", "main_credits", "main_quit"};

struct IntroPhase {
    int phase;
    unsigned interval;
    int steps;    // steps taken in the phase, the one that leaves included
    NameList shown;  // the pictures of the phase's first frame
};

const IntroPhase kIntro[] = {
    {0, 4000, 1, {"School"}},
    {1, 100, 7, {"School", "Tovrel_1"}},
    {2, 1000, 1, {"Tovrel_7"}},
    {3, 100, 7, {"Kestrune", "Tovrel_7"}},
    {4, 2000, 1, {"Kestrune"}},
    {5, 100, 7, {"Kestrune", "QuillMoss_1"}},
    {6, 2000, 1, {"QuillMoss_7"}},
    {7, 100, 7, {"TeamName", "QuillMoss_7"}},
    {8, 1000, 1, {"TeamName"}},
    {9, 10, 41, {"TeamName"}},  // the band at width 0 draws nothing
    {10, 10, 85, kFullMenu},
};

class IntroTest : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        AddTitleImages();
        StartTitle();
        Frame();
    }
    // Everything a step of the intro can change.
    std::tuple<int, int, int, int, int> Counters() {
        CStage_Title* t = title();
        return {Phase(), t->tovrelFrame, t->quillMossFrame, t->menuBarWipeWidth, t->menuAlpha};
    }
};

TEST_F(IntroTest, RunsItsElevenPhasesWithTheirIntervalsAndStepCounts) {
    for (const IntroPhase& p : kIntro) {
        SCOPED_TRACE("phase " + std::to_string(p.phase));
        ASSERT_EQ(Mode(), TITLE_INTRO);
        ASSERT_EQ(Phase(), p.phase);
        EXPECT_EQ(Names(), p.shown);
        int steps = 0;
        while (Mode() == TITLE_INTRO && Phase() == p.phase && steps < 100) {
            const auto before = Counters();
            MissFrame(p.interval);
            ASSERT_EQ(Counters(), before) << "a step came after only " << p.interval << " ms";
            Frame(1);
            ASSERT_NE(Counters(), before) << "no step after " << p.interval + 1 << " ms";
            ++steps;
        }
        EXPECT_EQ(steps, p.steps);
    }
    EXPECT_EQ(Mode(), TITLE_MENU);
    EXPECT_EQ(Phase(), 0);
    EXPECT_EQ(title()->tovrelFrame, 0);
    EXPECT_EQ(title()->quillMossFrame, 0);
    EXPECT_EQ(title()->menuBarWipeWidth, 800);
    EXPECT_EQ(title()->menuAlpha, 252);
    // The one-frame gap: the end of phase 10 shows the book alone, the next
    // frame the whole menu.
    EXPECT_EQ(Names(), NameList{});
    Frame();
    EXPECT_EQ(Phase(), 1);
    EXPECT_EQ(Names(), kFullMenu);
    for (const Pic& pic : Pics()) {
        EXPECT_EQ(pic.alpha, 255) << pic.name;
    }
}

class IntroFromInitTest : public TitleTest {};

TEST_F(IntroFromInitTest, FirstStepComesMoreThan4000MsAfterInit) {
    StartTitle();
    device_->AdvanceTicks(3000);
    Frame();  // the first frame comes late
    Frame(1000);
    EXPECT_EQ(Phase(), 0);
    Frame(1);
    EXPECT_EQ(Phase(), 1);
}

TEST_F(IntroTest, LogoAnimationsRunForwardThenBack) {
    struct Run {
        int phase;
        const char* logo;
        std::vector<int> frames;  // the logo frame drawn after each step
    };
    const Run runs[] = {
        {1, "Tovrel_", {2, 3, 4, 5, 6, 7}},
        {3, "Tovrel_", {6, 5, 4, 3, 2, 1}},
        {5, "QuillMoss_", {2, 3, 4, 5, 6, 7}},
        {7, "QuillMoss_", {6, 5, 4, 3, 2, 1}},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.phase);
        ui()->titlePhase = run.phase;
        title()->tovrelFrame = run.phase == 3 ? 6 : 0;
        title()->quillMossFrame = run.phase == 7 ? 6 : 0;
        for (int frame : run.frames) {
            StepFrame(100);
            EXPECT_TRUE(Drawn(run.logo + std::to_string(frame)));
        }
        StepFrame(100);
        EXPECT_EQ(Phase(), run.phase + 1);
    }
}

TEST_F(IntroTest, PicturesSitWhereTheyBelong) {
    struct Place {
        int phase;
        const char* name;
        int x, y;
    };
    const Place places[] = {
        {0, "School", 227, 100},   {1, "Tovrel_1", 198, 42},     {4, "Kestrune", 227, 100},
        {6, "QuillMoss_1", 198, 42}, {8, "TeamName", 227, 100}, {10, "MenuBar", 0, 280},
        {10, "main_start", 300, 340}, {10, "main_help", 300, 400}, {10, "main_credits", 300, 460},
        {10, "main_quit", 300, 520},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        ui()->titlePhase = p.phase;
        MissFrame(0);
        const Pic pic = Find(p.name);
        EXPECT_EQ(pic.x, p.x);
        EXPECT_EQ(pic.y, p.y);
    }
}

TEST_F(IntroTest, BandWipeDrawsTheWidthItHadBeforeTheFramesStep) {
    ui()->titlePhase = 9;
    // Width 0 draws nothing; every other width shows that many columns.
    auto drawnWidth = [&] {
        if (!Drawn("MenuBar")) {
            return 0;
        }
        const Pic band = Find("MenuBar");
        EXPECT_EQ(band.w, band.srcRight);
        EXPECT_EQ(band.srcBottom, 600);
        return band.srcRight;
    };
    for (int width = 0; width <= 800; width += 20) {
        SCOPED_TRACE(width);
        ASSERT_EQ(title()->menuBarWipeWidth, width);
        MissFrame(10);
        EXPECT_EQ(drawnWidth(), width);
        StepFrame(10);
        if (Phase() == 9) {
            EXPECT_EQ(drawnWidth(), width);
            EXPECT_EQ(title()->menuBarWipeWidth, width + 20);
        }
    }
    EXPECT_EQ(Phase(), 10);
    EXPECT_EQ(Find("MenuBar").w, 800);  // whole
}

TEST_F(IntroTest, ButtonsFadeInStepsOfThree) {
    ui()->titlePhase = 10;
    MissFrame(0);
    std::vector<int> alphas;
    while (Mode() == TITLE_INTRO) {
        for (const char* b : {"main_start", "main_help", "main_credits", "main_quit"}) {
            EXPECT_EQ(Find(b).alpha, title()->menuAlpha);
        }
        EXPECT_EQ(Find("TeamName").alpha, 255);
        EXPECT_EQ(Find("MenuBar").alpha, 255);
        alphas.push_back(Find("main_start").alpha);
        StepFrame(10);
    }
    ASSERT_EQ(alphas.size(), 85u);
    for (std::size_t i = 0; i < alphas.size(); ++i) {
        EXPECT_EQ(alphas[i], static_cast<int>(3 * i));
    }
    EXPECT_EQ(ui()->pageTurnDir, TURN_NONE);
}

// The end of the button fade stops a page turn that runs, and only the end.
TEST_F(IntroTest, TheFadesEndStopsAPageTurn) {
    ui()->titlePhase = 10;
    ui()->pageTurnDir = TURN_FORWARD;
    for (int i = 0; i < 200 && Mode() == TITLE_INTRO; ++i) {
        EXPECT_EQ(ui()->pageTurnDir, TURN_FORWARD) << "step " << i;
        StepFrame(10);
    }
    ASSERT_EQ(Mode(), TITLE_MENU);
    EXPECT_EQ(ui()->pageTurnDir, TURN_NONE);
}

// The tear sound's latch: set in the phase that tears (once), cleared on
// every frame of the phase after it.
TEST_F(IntroTest, TearOnceInTearingPhasesAndStopTearInTheNext) {
    const int tearing[] = {3, 7, 9};
    for (int phase : tearing) {
        SCOPED_TRACE(phase);
        ui()->titlePhase = phase;
        ui()->tearSoundStarted = 0;
        MissFrame(0);
        EXPECT_EQ(ui()->tearSoundStarted, 1);
        ui()->titlePhase = phase + 1;
        MissFrame(0);
        EXPECT_EQ(ui()->tearSoundStarted, 0);
        ui()->tearSoundStarted = 1;
        MissFrame(0);
        EXPECT_EQ(ui()->tearSoundStarted, 0) << "stopped in every frame of the phase";
    }
}

}  // namespace
}  // namespace titletest
