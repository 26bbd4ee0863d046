// One frame, stage switches and the exit-time destruction order.
#include <gtest/gtest.h>

#include "app/display.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "platform/crt.h"
#include "support/game_fixture.h"
#include "support/recording_stage.h"

using testing_support::GameTest;
using testing_support::RecordingStage;
using testing_support::StageLog;

namespace {

// MakeRecordingStage receives only a type, so it finds the running test's log through this
// pointer, which is set in SetUp and cleared in TearDown.
StageLog* g_log = nullptr;

// Stages made by ChangeStage are named by their type.
CStage* MakeRecordingStage(int type) {
    // Indexed by stage type, so the order must follow the stage constants. Types outside 0 to 2
    // give null, which the unknown-type test relies on.
    static const char* names[] = {"title", "one", "ending"};
    if (type < 0 || type > 2) {
        return nullptr;
    }
    return new RecordingStage(names[type], g_log);
}

class FrameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        g_log = &log;
        CStageManager::factory = &MakeRecordingStage;
        ASSERT_EQ(CDisplay::GetInstance()->InitDevice(), 0);
    }
    // The pointer is cleared after the base teardown, so a stage made during that teardown would
    // still get a log.
    void TearDown() override {
        GameTest::TearDown();
        g_log = nullptr;
    }
    // Sets currentStage directly instead of calling ChangeStage, so the log starts without Init or
    // Update entries. The manager then owns the stage, and a stage already installed would not be
    // released.
    RecordingStage* Install(const char* name) {
        auto* stage = new RecordingStage(name, &log);
        CStageManager::GetInstance()->currentStage = stage;
        return stage;
    }
    StageLog log;
};

TEST_F(FrameTest, FrameCallsTheStageInsideTheSpriteBatch) {
    RecordingStage* stage = Install("a");
    std::vector<std::string> seenAtStage;
    // Notes the device's latest call at the moment Update runs. BeginBatch there proves that the
    // stage is called after the batch opens and before it ends.
    stage->onUpdate = [&](RecordingStage&) { seenAtStage.push_back(device_->calls().back()); };
    // Drops the calls made during set-up, so the exact comparison below covers this one frame.
    device_->ClearRecords();

    RenderFrame();

    EXPECT_EQ(device_->calls(),
              (std::vector<std::string>{"Clear", "BeginScene", "BeginBatch", "EndBatch", "EndScene", "Present"}));
    EXPECT_EQ(seenAtStage, (std::vector<std::string>{"BeginBatch"}));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"a.Update", "a.Render"}));
    // The camera is set every frame.
    const D3DMATRIX& view = CDisplay::GetInstance()->device->transform(D3DTS_VIEW);
    // Direct3D uses row vectors, so m[3][2] is the z translation: a camera at z = -5 looking along
    // +z gives 5.
    EXPECT_FLOAT_EQ(view.m[3][2], 5.0f);
}

TEST_F(FrameTest, SwitchInsideUpdateIsRenderedInTheSameFrame) {
    RecordingStage* stage = Install("a");
    // ChangeStage destroys the stage whose Update is still running, so the hook must not touch
    // that stage afterwards.
    stage->onUpdate = [](RecordingStage&) { CStageManager::GetInstance()->ChangeStage(STAGE_ENDING); };

    RenderFrame();

    // The single ending.Update comes from ChangeStage itself, which runs Init and Update on the
    // new stage. The frame then goes on to render whichever stage is current.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"a.Update", "a.Release", "a.~", "ending.Init", "ending.Update",
                                                     "ending.Render"}));
    EXPECT_EQ(CStageManager::GetInstance()->stageType, STAGE_ENDING);
    EXPECT_EQ(CStageManager::GetInstance()->currentStage->hWnd, CStageManager::GetInstance()->hWnd);
}

TEST_F(FrameTest, UnknownStageTypeLeavesNoStageAndFramesOnlyClear) {
    Install("a");
    // The factory returns null for 7, yet the old stage is still released and deleted, and the
    // type is stored as given.
    CStageManager::GetInstance()->ChangeStage(7);
    EXPECT_EQ(CStageManager::GetInstance()->currentStage, nullptr);
    EXPECT_EQ(CStageManager::GetInstance()->stageType, 7);
    device_->ClearRecords();

    RenderFrame();

    // Without a stage the frame still makes its full sequence of device calls; only the stage's
    // Update and Render drop out.
    EXPECT_EQ(device_->calls(),
              (std::vector<std::string>{"Clear", "BeginScene", "BeginBatch", "EndBatch", "EndScene", "Present"}));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"a.Release", "a.~"}));
}

TEST_F(FrameTest, ChangeStageHandsTheWindowOver) {
    // An arbitrary handle value that is only compared, to show that the manager's window reaches
    // the new stage.
    CStageManager::GetInstance()->hWnd = reinterpret_cast<HWND>(0x1234);
    CStageManager::GetInstance()->ChangeStage(STAGE_ONE);
    ASSERT_NE(CStageManager::GetInstance()->currentStage, nullptr);
    EXPECT_EQ(CStageManager::GetInstance()->currentStage->hWnd, reinterpret_cast<HWND>(0x1234));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"one.Init", "one.Update"}));
}

TEST_F(FrameTest, ExitDestroysSingletonsInReverseOrderOfCreation) {
    // Display first (SetUp), then stage manager, then the book object.
    device_->AddImage("Data/image/Common/back.png", 771, 600);
    // The order of these two lines matters: the stage manager must exist before the book object
    // for the expected destruction order to hold.
    Install("a");
    CCommonUI::GetInstance();
    EXPECT_EQ(device_->liveTextures(), 1);
    // Cleared just before the exit, so the list below holds only what destruction does.
    device_->ClearRecords();

    RunExit();

    // Book textures first, then the stage's storage, the display last.
    EXPECT_EQ(device_->calls(),
              (std::vector<std::string>{"ReleaseTexture Data/image/Common/back.png", "ReleaseRenderer"}));
    EXPECT_EQ(log.entries, (std::vector<std::string>{"a.~"}));  // freed, not Released again
    EXPECT_EQ(platform::LiveD3DObjects(), 0);
    EXPECT_EQ(device_->liveTextures(), 0);
}

}  // namespace
