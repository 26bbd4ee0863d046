// The title's sounds: the menu music looping from the first Update of every
// title, each button's calls in their order, F2's silence, the shared tear
// sound once per tearing phase, and a title without a sound device.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/input.h"
#include "app/stage_manager.h"
#include "ogg_fixture.h"
#include "platform/dsound.h"
#include "sound/ogg_prefetch.h"
#include "support/recording_stage.h"
#include "title_fixture.h"

namespace titletest {
namespace {

// Works on real sound files and reads back what the fake audio device was told. Log gives the
// order of the calls, while Playing and Looping ask a sound's buffer for its state now.
class TitleSoundTest : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        std::filesystem::create_directories("Data/Sound");
        for (const char* name : {"tear", "page", "help", "click", "menu", "Opening"}) {
            // One channel, 8000 samples a second and 8000 samples make each sound one second long.
            // The files are written before a title exists, because its Init loads them.
            soundtest::WriteFile(std::string("Data/Sound/") + name + ".ogg", soundtest::EncodeTone(1, 8000, 8000));
        }
        AddTitleImages();
    }
    // Every play and stop so far, as "<sound> play", "<sound> loop" or
    // "<sound> stop", for the sounds that have played at least once (a voice
    // exists only from the first play on).
    std::vector<std::string> Log() {
        // Names are looked up when Log is called, not when the sound played, so calls of a title
        // that is already gone drop out. ClearRecords empties the list, and a later Log then shows
        // the newer calls alone.
        std::vector<std::string> out;
        for (const fake::AudioCall& c : audio_.calls()) {
            const std::string name = NameOf(c.voice);
            if (name.empty()) continue;
            if (c.kind == fake::AudioCall::Play) out.push_back(name + (c.looping ? " loop" : " play"));
            if (c.kind == fake::AudioCall::Stop) out.push_back(name + " stop");
        }
        return out;
    }
    std::string NameOf(platform::VoiceId voice) {
        // Voice 0 stands for a buffer that has not played yet. Without this check such a call
        // would match the first sound that is still unplayed.
        if (voice == 0) return "";
        CStage_Title* t = title();
        // The tear sound belongs to the shared UI and exists without a title. The other three are
        // members of the stage, so they are null when no title is running.
        const std::pair<const CSound*, const char*> sounds[] = {
            {&ui()->tearSound, "tear"},
            {t ? &t->clickSound : nullptr, "click"},
            {t ? &t->menuSound : nullptr, "menu"},
            {t ? &t->openingSound : nullptr, "opening"},
        };
        for (const auto& s : sounds) {
            if (s.first && s.first->buffer && s.first->buffer->voice() == voice) return s.second;
        }
        return "";
    }
    bool Playing(const CSound& sound) {
        DWORD status = 0;
        // A sound without a buffer, or one whose status cannot be read, counts as not playing.
        return sound.buffer && sound.buffer->GetStatus(&status) == DS_OK && (status & DSBSTATUS_PLAYING);
    }
    bool Looping(const CSound& sound) {
        DWORD status = 0;
        return sound.buffer && sound.buffer->GetStatus(&status) == DS_OK && (status & DSBSTATUS_LOOPING);
    }
};

TEST_F(TitleSoundTest, MenuMusicLoopsFromTheFirstUpdate) {
    StartTitle();
    EXPECT_FALSE(Playing(title()->menuSound)) << "Init plays nothing";
    Frame();
    EXPECT_TRUE(Playing(title()->menuSound));
    EXPECT_TRUE(Looping(title()->menuSound));
    // Five frames of 1000 run well past the end of the one-second file. The log still holds a
    // single call, so the loop flag carries the music on and no frame starts it again.
    for (int i = 0; i < 5; ++i) Frame(1000);
    EXPECT_EQ(Log(), std::vector<std::string>{"menu loop"}) << "started once";
}

// Decoded all at once, each sound still ends with its own file.
TEST_F(TitleSoundTest, EachSoundHoldsItsOwnFile) {
    // The three lengths differ so that mixed-up files would be noticed. At two bytes a sample they
    // give 1600, 8000 and 4800 bytes.
    const std::pair<const char*, int> frames[] = {{"click", 800}, {"menu", 4000}, {"Opening", 2400}};
    for (const auto& [name, count] : frames) {
        soundtest::WriteFile(std::string("Data/Sound/") + name + ".ogg", soundtest::EncodeTone(1, 8000, count));
    }
    CStage_Title* t = StartTitle();
    // Same order as the table above, since the loop pairs the two by index.
    const CSound* sounds[] = {&t->clickSound, &t->menuSound, &t->openingSound};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(sounds[i]->buffer, nullptr) << frames[i].first;
        EXPECT_EQ(sounds[i]->buffer->bytes(), static_cast<DWORD>(2 * frames[i].second)) << frames[i].first;
    }
    EXPECT_EQ(COggPrefetch::Open(), 0) << "the title's decoding ends with its Init";
}

// A title made after a game opens at the menu and never runs the intro, so the music must not
// depend on the intro to start.
TEST_F(TitleSoundTest, MenuMusicStartsAgainInATitleMadeAfterAGame) {
    ReturnFromGameInNextFrame();
    Frame();
    ASSERT_NE(title(), nullptr);
    EXPECT_TRUE(Looping(title()->menuSound));
}

struct ButtonCalls {
    int button;
    std::vector<std::string> calls;  // after the menu music's start
};
void PrintTo(const ButtonCalls& b, std::ostream* os) { *os << "button " << b.button; }

class ButtonSoundTest : public TitleSoundTest, public ::testing::WithParamInterface<ButtonCalls> {};

// The records are not cleared after the start, so the expected list begins with the music's own
// call and the button's calls follow it.
TEST_P(ButtonSoundTest, ActionCallsInTheirOrder) {
    StartTitle();
    Frame();
    SkipToMenu();
    PointAtButton(GetParam().button);
    device_->SetLeftButton(true);
    Frame();
    std::vector<std::string> want = {"menu loop"};
    want.insert(want.end(), GetParam().calls.begin(), GetParam().calls.end());
    EXPECT_EQ(Log(), want);
    // Button 0 is the one that leaves for the opening and stops the music. The other three screens
    // keep it playing.
    EXPECT_EQ(Playing(title()->menuSound), GetParam().button != 0);
}

INSTANTIATE_TEST_SUITE_P(FourButtons, ButtonSoundTest,
                         ::testing::Values(ButtonCalls{0, {"click play", "menu stop", "opening play"}},
                                           ButtonCalls{1, {"click play"}}, ButtonCalls{2, {"click play"}},
                                           ButtonCalls{3, {"click play"}}));

// F2 enters the same phase as the start button, but without the click and the opening sound.
// Stopping the music is all the two have in common here.
TEST_F(TitleSoundTest, F2StopsTheMusicAndPlaysNothing) {
    StartTitle();
    Frame();
    device_->SetKey(DIK_F2, true);
    Frame();
    EXPECT_EQ(Log(), (std::vector<std::string>{"menu loop", "menu stop"}));
    EXPECT_FALSE(Playing(title()->menuSound));
    EXPECT_FALSE(Playing(title()->openingSound));
}

// In phases 3, 7 and 9 a latch lets the tear play in the first of the four frames and holds it
// back in the rest. The phase after each one calls stop in every frame, hence two stops for two
// frames, and clears the latch so that the next tearing phase can play again.
TEST_F(TitleSoundTest, TearPlaysOnceInATearingPhaseAndStopsInTheNext) {
    StartTitle();
    Frame();
    for (int phase : {3, 7, 9}) {
        SCOPED_TRACE(phase);
        // Drops the calls of the phases before, so each round is judged by itself.
        audio_.ClearRecords();
        ui()->titlePhase = phase;
        for (int i = 0; i < 4; ++i) Frame();
        EXPECT_EQ(Log(), std::vector<std::string>{"tear play"});
        EXPECT_TRUE(Playing(ui()->tearSound));
        ui()->titlePhase = phase + 1;
        Frame();
        Frame();
        EXPECT_EQ(Log(), (std::vector<std::string>{"tear play", "tear stop", "tear stop"}));
        EXPECT_FALSE(Playing(ui()->tearSound));
    }
}

// Neither the skip nor the menu stops the tear. It ends by itself, and 1100 is enough to pass the
// end of its 1000.
TEST_F(TitleSoundTest, ATearPlayingWhenTheIntroIsSkippedPlaysOn) {
    StartTitle();
    Frame();
    ui()->titlePhase = 3;
    Frame();
    Press(DIK_ESCAPE);
    Frame();
    EXPECT_EQ(Phase(), 1);
    EXPECT_TRUE(Playing(ui()->tearSound));
    Frame(1100);  // the one-second tear has ended
    EXPECT_FALSE(Playing(ui()->tearSound));
}

TEST_F(TitleSoundTest, HelpClicksTearAndTheNextWaitingPageStopsIt) {
    StartTitle();
    Frame();
    SkipToMenu();
    PointAtButton(1);
    device_->SetLeftButton(true);
    Frame();
    device_->SetLeftButton(false);
    while (title()->helpPageState == 0) StepFrame(10);
    Frame();
    audio_.ClearRecords();
    Click();
    EXPECT_EQ(Log(), std::vector<std::string>{"tear play"});
    while (title()->helpPageState == 2) StepFrame(10);
    // One more frame is needed because the waiting state does the stopping in its own update. The
    // frame that ends the wipe does not do it yet.
    Frame();
    EXPECT_FALSE(Playing(ui()->tearSound));
}

// The waiting page stops the tear sound and clears its latch, also on the
// first page of a visit: the last click of the visit before left it set.
struct PagesScreen {
    const char* name;
    int button;
    // A pointer to the state field lets one test body drive both screens, as the two count their
    // states alike: even while wiping, odd while waiting for a click.
    int CStage_Title::*state;
};
void PrintTo(const PagesScreen& s, std::ostream* os) { *os << s.name; }

class FirstClickTearTest : public TitleSoundTest, public ::testing::WithParamInterface<PagesScreen> {};

TEST_P(FirstClickTearTest, TearsOnTheFirstClickOfEveryVisit) {
    const PagesScreen& screen = GetParam();
    StartTitle();
    Frame();
    SkipToMenu();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        PointAtButton(screen.button);
        // The button is polled only at certain times, so its previous state can be left over from
        // the last visit. This frame records it as up, and the press below is then a new one.
        Frame();  // the button is seen up before it goes down
        device_->SetLeftButton(true);
        Frame();
        device_->SetLeftButton(false);
        ASSERT_NE(Phase(), 1);
        // Opening a page takes 41 frames for help, 0 to 800 by 20, and 31 for the credits, 0 to
        // 600, so 100 is ample and merely stops a page that never arrives.
        for (int i = 0; title()->*screen.state == 0 && i < 100; ++i) StepFrame(10);
        ASSERT_EQ(title()->*screen.state, 1);
        // The first frame in the waiting state sees the button up and clears the tear latch. On
        // the second visit the latch is still 1 from the visit before, and without this frame the
        // click would make no sound.
        Frame();
        audio_.ClearRecords();
        Click();
        const std::vector<std::string> log = Log();
        EXPECT_EQ(std::count(log.begin(), log.end(), "tear play"), 1);
        // The rest of the visit, a click on every waiting page.
        for (int frames = 0; Phase() != 1 && frames < 1000; ++frames) {
            const int state = title()->*screen.state;
            // Help waits in states 1, 3 and 5, the credits in state 1. In the even states a click
            // would go unseen, so time is moved on instead.
            if (state % 2 == 1) {
                Click();
            } else {
                StepFrame(10);
            }
        }
        ASSERT_EQ(Phase(), 1);
        // Nothing in the menu clears the latch, so the second visit begins with it set, which is
        // the case this test is about.
        EXPECT_EQ(ui()->tearSoundStarted, 1) << "the visit's last tear still plays";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstClickTearTest,
                         ::testing::Values(PagesScreen{"help", 1, &CStage_Title::helpPageState},
                                           PagesScreen{"credits", 2, &CStage_Title::creditsState}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleSoundTest, ReleaseReleasesEverySoundAndPicture) {
    StartTitle();
    Frame();
    const int pictures = device_->liveTextures();
    EXPECT_EQ(device_->textureLoads(), 76) << "the book has no pictures here";
    CStage_Title* t = title();
    t->Release();
    // The count is compared with the one before the release, so the title has to give back exactly
    // the 76 textures it loaded.
    EXPECT_EQ(device_->liveTextures(), pictures - 76);
    EXPECT_EQ(t->clickSound.buffer, nullptr);
    EXPECT_EQ(t->menuSound.directSound, nullptr);
    EXPECT_EQ(t->openingSound.buffer, nullptr);
    // A slot that is not null therefore does not mean a live texture once Release has run.
    EXPECT_NE(t->schoolTex, nullptr) << "the slots keep their values";
    // The test released the stage itself, so it also deletes it and clears the manager's pointer.
    // Otherwise the manager would be left with a dangling stage.
    delete t;
    CStageManager::GetInstance()->currentStage = nullptr;
}

class NoSoundDeviceTest : public TitleTest {};

TEST_F(NoSoundDeviceTest, OneBoxForTheWholeTitleAndTheTitleRuns) {
    // The failure has to be set before the title is made, because creating its sounds is what
    // reports the error.
    audio_.SetFailure(fake::AudioFail::Output);
    AddTitleImages();
    StartTitle();
    Frame();
    // The shared UI has a sound of its own, so it is fetched before the boxes are counted. Its
    // failure must not add a second one.
    ui();
    ASSERT_EQ(device_->messageBoxes().size(), 1u);
    EXPECT_EQ(device_->messageBoxes()[0].text, "DirectSound 생성실패[CSound::OnCreate()]");
    EXPECT_EQ(device_->messageBoxes()[0].caption, "ERROR");
    EXPECT_TRUE(device_->messageBoxes()[0].error);
    Frame();
    SkipToMenu();
    PointAtButton(2);
    device_->SetLeftButton(true);
    Frame();
    EXPECT_EQ(Phase(), 4) << "the click went on, mute";
    // Playing the click on a missing device must not bring up the message again.
    EXPECT_EQ(device_->messageBoxes().size(), 1u);
}

}  // namespace
}  // namespace titletest
