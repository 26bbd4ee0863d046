// A game from its start to its release, and the next one: every game starts
// from the same values, data files edited between games count from the next
// one, and everything a game took is given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/stage_manager.h"
#include "stage_one/frame_arrays.h"
#include "support/stage_fixture.h"
#include "support/stage_snapshot.h"

namespace {

using testing_support::Differences;
using testing_support::LevelFiles;
using testing_support::Pairs;
using testing_support::Snapshot;
using testing_support::StageTest;
using testing_support::TakeSnapshot;

// Plays games one after another through the stage manager and compares what a later game starts
// with, loads and gives back with the first. NewGame starts a game, BackToTitle ends it by a
// change of stage, and Disturb in between alters values that the next start has to reset. The
// stage loads its pictures again for each game, while the bag is a single instance that lives on
// until exit, so each has its own expected counts. Live textures are counted on the fake device,
// frame arrays by frame_arrays::Live.
class LifecycleTest : public StageTest {
protected:
    // A new game, quietly (the stage writes its 17 character paths).
    CStage_One* NewGame() {
        testing::internal::CaptureStdout();
        CStage_One* game = StartGame();
        testing::internal::GetCapturedStdout();
        return game;
    }
    // Back to the title, as the Esc menu's main button does.
    void BackToTitle() { CStageManager::GetInstance()->ChangeStage(STAGE_TITLE); }

    // Counts the texture loads recorded by the device whose text contains pathPart. A folder name
    // therefore counts all its pictures, and a file name just the loads of that file.
    int Loads(const std::string& pathPart) const {
        int n = 0;
        for (const std::string& call : device_->calls()) {
            // Searching backwards from position 0 can match only at the very start, so other kinds
            // of call that mention the path are left out.
            if (call.rfind("LoadTexture ", 0) == 0 && call.find(pathPart) != std::string::npos) {
                ++n;
            }
        }
        return n;
    }

    // The values of a game as it starts (the snapshot leaves out the two
    // timers, which take the tick count at Init).
    Snapshot Start() const { return TakeSnapshot(*stage(), *bag()); }
};

// Plays a little of a game so that the next one has something to undo.
void Disturb(CStage_One& s, CBag& b) {
    s.mode = MODE_FLY;
    s.backObj[3].x = -999;
    s.collObj[4].state = COLL_GONE;
    s.collObj[4].frame = 1;
    s.eventStamp[STAMP_THEFT] = 12;
    s.back11CopyStates[2] = COPY_ONSCREEN;
    s.back16ScaleX = -2.0f;
    // The bag is not replaced between games, so these values stay until the next start resets
    // them. Object 6, slot 0 and the item count change together, so that the bag holds one item in
    // all three places.
    b.objects[6].x = 7;
    b.objects[6].state = BAG_OBJ_IN_BAG;
    b.slots[0].item = 6;
    b.slots[0].occupied = 1;
    b.itemCount = 1;
    b.inventoryPage = 2;
    b.panelOpen = 1;
    b.marks[6].step = 4;
    b.anims[6].step = 3;
    b.obj12Frame = 2;
    // Kept in the shared UI instance, outside both stage and bag, so it too would carry over into
    // the next game.
    CCommonUI::GetInstance()->worldStep = 12;
}

TEST_F(LifecycleTest, ASecondGameStartsFromExactlyTheValuesOfTheFirst) {
    UseGeneratedData();
    NewGame();
    // Must be taken before Disturb, while the game has its start values.
    const Snapshot first = Start();
    Disturb(*stage(), *bag());
    BackToTitle();
    NewGame();
    const Snapshot second = Start();
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the entries that differ.
    EXPECT_EQ(Differences(first, second), std::vector<std::string>{});
}

// Every value of the stage, the bag and the shared state left behind as no
// game starts it (a tearing strip playing, the full-bag warning up, the sun
// mid-cycle, every flag set, every counter and position elsewhere): the next
// game still starts from exactly the values of the first.
TEST_F(LifecycleTest, NothingAGameLeavesBehindReachesTheNext) {
    UseGeneratedData();
    NewGame();
    const Snapshot first = Start();
    testing_support::Scribble(*stage(), *bag());
    ASSERT_NE(bag()->anims[3].playing, 0);
    ASSERT_NE(bag()->fullWarning, 0);
    ASSERT_NE(bag()->sunFrame, 0);
    ASSERT_NE(ui()->tearAnimRunning, 0);
    BackToTitle();
    NewGame();
    EXPECT_EQ(Differences(first, Start(), 100), std::vector<std::string>{});
}

// A data file that ends the program in the bag's first load: the exit still
// gives that bag back, so that a later first use loads a bag whole.
TEST_F(LifecycleTest, ABagWhoseFirstLoadEndsTheProgramIsStillGivenBack) {
    LevelFiles broken;
    broken.Remove(LevelFiles::BagAnimData(14));
    UseLevelFiles(broken);
    testing::internal::CaptureStderr();
    EXPECT_THROW(CBag::GetInstance(), fake::ExitRequested);
    testing::internal::GetCapturedStderr();
    RunExit();
    UseLevelFiles();
    const CBag* again = CBag::GetInstance();
    EXPECT_EQ(again->anims[14].frameCount, 6);
    EXPECT_NE(again->anims[14].frames, nullptr);
}

TEST_F(LifecycleTest, TheBagStartsEveryGameEmptyAndClosed) {
    UseGeneratedData();
    NewGame();
    Disturb(*stage(), *bag());
    BackToTitle();
    NewGame();
    EXPECT_EQ(bag()->itemCount, 0);
    EXPECT_EQ(bag()->panelOpen, 0);
    EXPECT_EQ(bag()->inventoryPage, 0);
    // The start value is 1, so Disturb's 2 must be set back to 1 and not simply cleared.
    EXPECT_EQ(bag()->obj12Frame, 1);
    for (int i = 0; i < kBagObjects; ++i) {
        EXPECT_EQ(bag()->marks[i].step, -1) << "no hole drawn: " << i;
        EXPECT_EQ(bag()->anims[i].step, -1) << i;
        EXPECT_EQ(bag()->slots[i].occupied, 0) << i;
    }
}

TEST_F(LifecycleTest, TearingFramesDoNotGrowFromGameToGame) {
    UseLevelFiles();
    NewGame();
    const int oneGame = frame_arrays::Live();
    // One frame array for each character animation, each collision object and each of the bag's
    // tearing strips.
    EXPECT_EQ(oneGame, kCharCount + kCollCount + kBagObjects);
    for (int game = 0; game < 3; ++game) {
        BackToTitle();
        // On the title screen the bag still holds its strips. If the next start built them again
        // without giving back the old ones, the count after NewGame would grow by kBagObjects each
        // round.
        EXPECT_EQ(frame_arrays::Live(), kBagObjects) << "the stage gave its arrays back";
        NewGame();
        EXPECT_EQ(frame_arrays::Live(), oneGame);
    }
    for (const TearAnim& anim : bag()->anims) {
        // The right edge of the last frame shows that the surviving arrays match their own count
        // and width: five frames of 50 must end at 250.
        EXPECT_EQ(anim.frames[anim.frameCount - 1].right, anim.frameW * anim.frameCount);
    }
}

TEST_F(LifecycleTest, DataFilesEditedBetweenGamesCountFromTheNextGame) {
    LevelFiles files;
    UseLevelFiles(files);
    NewGame();
    // Copied as plain numbers now, because the same bag objects are laid out again in the next
    // game.
    const POINT placed2{bag()->objects[2].x, bag()->objects[2].y};
    const POINT placed12{bag()->objects[12].x, bag()->objects[12].y};
    const POINT placed14{bag()->objects[14].x, bag()->objects[14].y};
    BackToTitle();

    files.Set(LevelFiles::BagObjectData(3), Pairs({111, 222, 33, 44, 5}));
    // These three are placed by the layout, so the positions written here must not show up. Only
    // their sizes may come from the file.
    for (int i : {2, 12, 14}) {
        files.Set(LevelFiles::BagObjectData(i), Pairs({-777, -888, 50, 60, 5}));
    }
    files.Set(LevelFiles::BagAnimData(3), Pairs({7, 8, 9, 10, 4}));
    files.Set(LevelFiles::BackData(11), Pairs({1234, 321, 40, 30, 20, 0}));
    files.Set(LevelFiles::CollData(3), Pairs({4321, 123, 30, 30, 5, 20}));
    // The edits have to be handed over before NewGame, which reads the files.
    UseLevelFiles(files);
    NewGame();

    EXPECT_EQ(bag()->objects[3].x, 111);
    EXPECT_EQ(bag()->objects[3].y, 222);
    // Twice the file's width of 33.
    EXPECT_EQ(bag()->objects[3].drawW, 66);
    EXPECT_EQ(bag()->anims[3].frameCount, 4);
    EXPECT_EQ(bag()->anims[3].offX, 7);
    EXPECT_EQ(stage()->collObj[3].x, 4321);
    EXPECT_EQ(stage()->backObj[11].x, 1234);
    EXPECT_EQ(stage()->backObj[11].y, 321);
    EXPECT_EQ(bag()->objects[2].x, placed2.x) << "the layout wins over the file";
    EXPECT_EQ(bag()->objects[2].y, placed2.y);
    EXPECT_EQ(bag()->objects[12].x, placed12.x);
    EXPECT_EQ(bag()->objects[12].y, placed12.y);
    EXPECT_EQ(bag()->objects[14].x, placed14.x);
    EXPECT_EQ(bag()->objects[14].y, placed14.y);
    EXPECT_EQ(bag()->objects[14].drawW, 100) << "but its size is the file's";
}

TEST_F(LifecycleTest, ReleaseGivesBackEveryTextureAndFrameArrayOnce) {
    UseGeneratedData();
    // Both instances are created before counting, so that what they hold until exit is part of the
    // starting count. Otherwise it would look like something the stage failed to release.
    CCommonUI::GetInstance();
    CBag::GetInstance();
    const int beforeGame = device_->liveTextures();
    const int arraysBefore = frame_arrays::Live();
    NewGame();
    // Strictly more than the three lists together, because the stage loads further pictures, such
    // as those of the Esc menu.
    EXPECT_GT(device_->liveTextures(), beforeGame + kCharCount + kBackCount + kCollCount);
    stage()->Release();
    EXPECT_EQ(device_->liveTextures(), beforeGame);
    EXPECT_EQ(frame_arrays::Live(), arraysBefore);
    for (const CharObj& anim : stage()->charObj) {
        // A cleared pointer is what lets the second Release below pass over arrays already given
        // back.
        EXPECT_EQ(anim.frames, nullptr);
    }
    stage()->Release();  // the shut-down's Release after a switch's: nothing is given back twice
    EXPECT_EQ(device_->liveTextures(), beforeGame);
    EXPECT_EQ(frame_arrays::Live(), arraysBefore);
    // The pointer is saved first because the next line takes it from the manager. The manager must
    // no longer point at the stage when RunExit runs, as the stage is deleted by then.
    CStage_One* game = stage();
    CStageManager::GetInstance()->currentStage = nullptr;
    delete game;

    RunExit();
    EXPECT_EQ(device_->liveTextures(), 0) << "the bag and the book gave theirs back at exit";
    EXPECT_EQ(frame_arrays::Live(), 0);
}

TEST_F(LifecycleTest, TheBagsPicturesLoadOncePerRunAndTheStagesOncePerGame) {
    UseGeneratedData();
    NewGame();
    BackToTitle();
    NewGame();
    BackToTitle();
    NewGame();
    // The count covers three games. A bag that loaded again for each would reach 12 * kBagObjects,
    // whereas the stage's own pictures below do come to one load per game.
    EXPECT_EQ(Loads("/Bag/"), 4 * kBagObjects) << "object, strip, hole and icon, once each";
    EXPECT_EQ(Loads("inven_full.png"), 1);
    EXPECT_EQ(Loads("esc_resume.png"), 3);
    EXPECT_EQ(Loads("tent_burn.png"), 3);
}

TEST_F(LifecycleTest, LoadingWritesTheSeventeenCharacterPathsInOrder) {
    UseGeneratedData();
    testing::internal::CaptureStdout();
    StartGame();
    const std::string out = testing::internal::GetCapturedStdout();
    std::string expected;
    for (int i = 0; i < kCharCount; ++i) {
        expected += std::string(stage()->charTexPath[i]) + "\n";
    }
    // The whole output is compared, so a path out of order, a repeated one or any extra line
    // fails.
    EXPECT_EQ(out, expected);
}

}  // namespace
