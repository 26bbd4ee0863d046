// The ending's timed sequence: 67 steps of more than 200 ms through its
// twelve phases, the page ticks of 34 of them, the close sound once, the
// last picture's fade, and the return to the title's menu; no input counts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/stage_manager.h"
#include "platform/dinput.h"
#include "screens/CStage_Title.h"
#include "ending_fixture.h"

namespace endingtest {
namespace {

// Shares the fixture's book, fake clock and fake devices; each test starts the ending afresh and
// drives it by whole frames of chosen length. The usual frame is 201 ms, the shortest whole number
// of milliseconds that makes a step.
class SequenceTest : public EndingTest {
protected:
    // Null while another stage, such as the ending, is current, so a non-null result proves that
    // the switch has happened.
    CStage_Title* title() const { return dynamic_cast<CStage_Title*>(CStageManager::GetInstance()->currentStage); }
};

TEST_F(SequenceTest, TheFirstUpdateInsideTheSwitchMakesNoStep) {
    CEnding* e = StartEnding();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->phase, 0);
    EXPECT_EQ(e->smokeFrame, 0);
    EXPECT_EQ(e->endAlpha, 255);
    // The step timer counts from the switch itself, so the first step needs more than 200 ms from
    // here: at 200 nothing moves, at 201 the first step comes.
    EXPECT_EQ(e->stepTick, GetTickCount());
    EXPECT_EQ(PagePlays(), 0);
    Frame(200);
    EXPECT_EQ(e->smokeFrame, 0) << "200 ms is not more than 200";
    Frame(1);
    EXPECT_EQ(e->smokeFrame, 1);
}

TEST_F(SequenceTest, SixtySevenStepsThroughTwelvePhasesWith34PageTicks) {
    StartEnding();
    // Both values differ from those expected at the end, so the checks below can pass only if the
    // run itself sets them.
    ui()->titleMode = TITLE_INTRO;
    ui()->titlePhase = 4;
    const std::vector<int> phases = RunToTheTitle();
    ASSERT_EQ(phases.size(), 67u);
    std::map<int, int> stepsIn;
    for (int phase : phases) {
        ++stepsIn[phase];
    }
    // Each step is counted under the phase it started from, so the step that leaves a phase
    // belongs to that phase. The sum is 7 + 2 + 19 + 4 + 3 + 6 * 1 + 26 = 67.
    EXPECT_EQ(stepsIn, (std::map<int, int>{{0, 7}, {1, 2}, {2, 19}, {3, 4}, {4, 3}, {5, 1}, {6, 1}, {7, 1}, {8, 1},
                                           {9, 1}, {10, 1}, {11, 26}}));
    // 67 steps less the 7 of phases 3 and 4 (the hand) and the 26 of phase 11 (the fade) leave 34.
    EXPECT_EQ(PagePlays(), 34) << "smoke, room and stone steps; the hand and the fade turn no page";
    EXPECT_EQ(ClosePlays(), 1);
    ASSERT_NE(title(), nullptr);
    EXPECT_EQ(ui()->titleMode, TITLE_MENU);
    EXPECT_EQ(ui()->titlePhase, 1) << "phase 0, which the new title's first Update turned into 1";
}

// The new title starts at its menu, and the menu shows at full strength in
// the frame of the switch.
TEST_F(SequenceTest, TheTitleShowsItsMenuInTheFrameOfTheSwitch) {
    DeclarePictures();
    const char* const menu[] = {"TeamName", "MenuBar", "main_start", "main_help", "main_credits", "main_quit"};
    for (const char* name : menu) {
        device_->AddImage(std::string("Data/image/Title/") + name + ".png", 10, 10);
    }
    StartEnding();
    RunToTheTitle();
    ASSERT_NE(title(), nullptr);
    std::vector<std::string> shown;
    for (const Pic& p : Pics()) {
        // True only for names that begin with "Title/"; rfind from position 0 looks nowhere
        // further in.
        if (p.name.rfind("Title/", 0) == 0) {
            shown.push_back(p.name + " " + std::to_string(p.alpha));
        }
    }
    std::vector<std::string> expected;
    for (const char* name : menu) {
        expected.push_back(std::string("Title/") + name + " 255");
    }
    // Comparing whole vectors checks the drawing order too, and that no other title picture is
    // drawn.
    EXPECT_EQ(shown, expected);
}

// The book's update runs in every frame, not only in the frames that make a
// step: a page turn started by a step goes on between the steps.
TEST_F(SequenceTest, ThePageTurnsOnBetweenTheSteps) {
    CEnding* e = StartEnding();
    Frame(201);
    ASSERT_EQ(e->smokeFrame, 1);
    ASSERT_EQ(ui()->pageTurnDir, TURN_FORWARD);
    const int page = ui()->bookPage;
    std::vector<int> frames = {ui()->pageTurnFrame};
    for (int f = 0; f < 3; ++f) {
        // Three frames of 51 ms make 153 ms, too short for a second step, so only the book's own
        // update can move the turn.
        Frame(51);
        frames.push_back(ui()->pageTurnFrame);
    }
    EXPECT_EQ(e->smokeFrame, 1) << "no step in these frames";
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(ui()->pageTurnDir, TURN_NONE);
    // The page was read while the turn was still running; it changes when the turn ends, and page
    // 2 is followed by page 0.
    EXPECT_EQ(ui()->bookPage, (page + 1) % 3);
}

// The page and close sounds play once each time, never looped.
TEST_F(SequenceTest, ThePageAndCloseSoundsAreNeverLooped) {
    StartEnding();
    RunToTheTitle(1000);
    ASSERT_NE(ui()->pageSound.buffer, nullptr);
    const platform::VoiceId page = ui()->pageSound.buffer->voice();
    int pagePlays = 0, closePlays = 0;
    for (const fake::AudioCall& call : audio_.calls()) {
        if (call.kind != fake::AudioCall::Play || (call.voice != page && call.voice != closeVoice_)) {
            continue;
        }
        (call.voice == page ? pagePlays : closePlays) += 1;
        EXPECT_FALSE(call.looping) << (call.voice == page ? "the page sound" : "the close sound");
    }
    EXPECT_EQ(pagePlays, 34);
    EXPECT_EQ(closePlays, 1);
}

TEST_F(SequenceTest, TheRoomPausesBlinksAnimatesAndHolds) {
    CEnding* e = StartEnding();
    while (e->phase < 2) {
        Frame(201);
    }
    std::vector<int> frames;
    while (e->phase == 2) {
        Frame(201);
        frames.push_back(e->charFrame);
    }
    // Taken after each step, one entry for each of the phase's 19 steps: a short blink to frame 1
    // and back, the run from 1 to 10, then 10 held for four more steps.
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10}));
    EXPECT_EQ(e->holdCount, 3);
    std::vector<int> hands, chars;
    while (e->phase == 3 || e->phase == 4) {
        Frame(201);
        hands.push_back(e->handFrame);
        chars.push_back(e->charFrame);
    }
    // Phase 3 gives the first four entries and phase 4 the last three; the closing step of each
    // repeats the hand's frame.
    EXPECT_EQ(hands, (std::vector<int>{1, 2, 3, 3, 4, 5, 5}));
    EXPECT_EQ(chars, (std::vector<int>{10, 10, 10, 10, 11, 12, 12}));
}

TEST_F(SequenceTest, TheCloseSoundStartsOneStepIntoTheFadeAndThePictureFadesTo30) {
    DeclarePictures();
    CEnding* e = StartEnding();
    while (e->phase < 11) {
        Frame(201);
    }
    NoteCloseVoice();
    EXPECT_EQ(ClosePlays(), 0) << "not with the step that entered the phase";
    std::vector<int> alphas;
    while (ending()) {
        // Read before the frame advances, so the first alpha is the one drawn by the step that
        // entered phase 11.
        for (const Pic& p : Pics()) {
            if (p.name == "Ending/end5") {
                alphas.push_back(p.alpha);
            }
        }
        Frame(201);
        NoteCloseVoice();
        // One alpha has been noted only during the first pass, so this looks just after the first
        // step of the fade.
        if (alphas.size() == 1) {
            EXPECT_EQ(ClosePlays(), 1);
        }
    }
    std::vector<int> expected;
    // 255, 246, ... 39, 30 makes 26 values, one for each step of phase 11.
    for (int alpha = 255; alpha >= 30; alpha -= 9) {
        expected.push_back(alpha);
    }
    EXPECT_EQ(alphas, expected);
    EXPECT_EQ(ClosePlays(), 1);
    for (const Pic& p : Pics()) {
        EXPECT_NE(p.name, "Ending/end5") << "the title's menu replaces it in the frame of the switch";
    }
}

TEST_F(SequenceTest, WithFramesSlowerThanTheStepsEachFrameMakesOneStep) {
    StartEnding();
    // A timer that caught up on lost time would fit four steps into 1000 ms, and the run would
    // take fewer frames.
    EXPECT_EQ(RunToTheTitle(1000).size(), 67u);
}

TEST_F(SequenceTest, APageTickDuringARunningTurnOnlyPlaysTheSound) {
    StartEnding();
    Frame(201);
    ASSERT_EQ(PagePlays(), 1);
    // Replaces the forward turn begun by the first step with a backward one, so a restart by the
    // second step would show in the direction.
    ui()->pageTurnDir = TURN_BACK;
    ui()->pageTurnFrame = 3;
    Frame(201);
    EXPECT_EQ(PagePlays(), 2);
    EXPECT_EQ(ui()->pageTurnDir, TURN_BACK) << "not restarted forward";
}

TEST_F(SequenceTest, TheBookTurnsInTheUpdateThatSwitchesToTheTitle) {
    CEnding* e = StartEnding();
    // Stops with the last alpha, 30, reached, so the next step is the one that switches stages.
    while (e->phase < 11 || e->endAlpha > 30) {
        Frame(201);
    }
    ui()->pageTurnDir = TURN_FORWARD;
    ui()->pageTurnFrame = 0;
    Frame(201);
    ASSERT_NE(title(), nullptr);
    EXPECT_EQ(ui()->pageTurnFrame, 1);
}

TEST_F(SequenceTest, KeysAndClicksHaveNoEffect) {
    CEnding* e = StartEnding();
    for (int key : {DIK_ESCAPE, DIK_RETURN, DIK_SPACE, DIK_D, DIK_A, DIK_F2}) {
        device_->SetKey(key, true);
    }
    device_->SetLeftButton(true);
    // Four frames make 200 ms, not yet enough; the fifth, at 250 ms, makes the only step. That
    // leaves 66 of the 67 for the run below, with the keys and the button still held down.
    for (int i = 0; i < 5; ++i) {
        Frame(50);
    }
    EXPECT_EQ(e->phase, 0);
    EXPECT_EQ(e->smokeFrame, 1) << "only the timer moves it";
    EXPECT_EQ(RunToTheTitle().size(), 66u);
}

TEST_F(SequenceTest, ItsReleaseGivesBackEveryPictureAndTheSound) {
    DeclarePictures();
    StartEnding();
    RunToTheTitle(1000);
    int released = 0;
    for (const std::string& call : device_->calls()) {
        if (call.rfind("ReleaseTexture ", 0) == 0 &&
            (call.find("/Ending/") != std::string::npos || call.find("/Tear/stone") != std::string::npos)) {
            ++released;
        }
    }
    // Counts release calls, not distinct pictures, so a picture released twice would fail this as
    // surely as one left out.
    EXPECT_EQ(released, 36);
    EXPECT_EQ(ClosePlays(), 1);
    // The sound objects are checked gone at the exit.
}

}  // namespace
}  // namespace endingtest
