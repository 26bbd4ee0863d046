// The stage's and the bag's pictures: decoded ahead in one batch each, then
// loaded into their slots one by one in their order, missing ones included.
#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/prefetch_check.h"
#include "support/stage_fixture.h"

namespace {

using testing_support::LevelFiles;
using testing_support::PathsOf;
using testing_support::SlotFile;

// A game path as the fake device names it.
std::string Mapped(std::string path) {
    for (char& c : path) {
        c = c == '\\' ? '/' : c;
    }
    return path;
}

// The mapped paths a list file of the level files names, in its order.
std::vector<std::string> ListOf(const LevelFiles& files, const std::string& list) {
    std::vector<std::string> out;
    std::istringstream lines(files.Text(list));
    for (std::string line; std::getline(lines, line);) {
        // Blank lines are dropped so that they neither shift the later paths to other slots nor
        // upset the size check in AddList.
        if (!line.empty()) {
            out.push_back(Mapped(line));
        }
    }
    return out;
}

// N is deduced from the slot array itself, so a list file that no longer matches the array's
// length is noticed. What is stored is the address of each slot, not its texture, so the object
// owning the array must outlive the list.
template <int N>
void AddList(std::vector<SlotFile>& out, IDirect3DTexture9* const (&slots)[N], const std::vector<std::string>& paths) {
    // On a mismatch this returns from AddList alone and adds nothing; the caller goes on with a
    // shorter list.
    ASSERT_EQ(paths.size(), static_cast<std::size_t>(N));
    for (int i = 0; i < N; ++i) {
        out.push_back({&slots[i], paths[static_cast<std::size_t>(i)]});
    }
}

// The fixture builds the expected slot and file pairs by hand, in loading order, and the tests
// compare the device's records with them. A change to the order in which the stage or the bag
// loads has to be repeated in these helpers.
class StageLoadingTest : public testing_support::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        UseLevelFiles(files_);
    }

    // The stage's pictures in the order its Init loads them.
    std::vector<SlotFile> StagePictures(const CStage_One* s) const {
        std::vector<SlotFile> out;
        AddList(out, s->charTex, ListOf(files_, "Data\\Address\\One\\Char_Normal.txt"));
        AddList(out, s->headTex, ListOf(files_, "Data\\Address\\One\\Char_Head.txt"));
        AddList(out, s->backTex, ListOf(files_, "Data\\Address\\One\\Back_OBJ.txt"));
        AddList(out, s->collTex, ListOf(files_, "Data\\Address\\One\\Collision_OBJ.txt"));
        const std::string one = "Data/image/One/";
        const std::string support = "Data/image/Support/";
        out.push_back({&s->escMenuTex[0], one + "esc.png"});
        out.push_back({&s->escMenuTex[1], one + "esc_quit.png"});
        out.push_back({&s->escMenuTex[2], one + "esc_main.png"});
        out.push_back({&s->escMenuTex[3], one + "esc_resume.png"});
        out.push_back({&s->supportTex[0], support + "gameover1.png"});
        out.push_back({&s->supportTex[1], support + "gameover2.png"});
        out.push_back({&s->supportTex[2], support + "gameover3.png"});
        // The warning sits between the game-over pictures, so gameover4.png belongs to slot 4, not
        // slot 3.
        out.push_back({&s->supportTex[3], support + "warning.png"});
        out.push_back({&s->supportTex[4], support + "gameover4.png"});
        // File numbers start at 1 and slots at 0: smoke1.png goes to slot 0 and smoke8.png to slot
        // 7.
        for (int i = 0; i < 8; ++i) {
            out.push_back({&s->smokeTex[i], one + "Back_OBJ/smoke" + std::to_string(i + 1) + ".png"});
        }
        out.push_back({&s->tentBurnTex, one + "Back_OBJ/tent_burn.png"});
        return out;
    }

    // The bag's files in the order its Load loads them.
    std::vector<std::string> BagPaths() const {
        const std::vector<std::string> obj = ListOf(files_, "Data\\Address\\Bag\\Tear.txt");
        const std::vector<std::string> tearing = ListOf(files_, "Data\\Address\\Bag\\Tearing.txt");
        const std::vector<std::string> hole = ListOf(files_, "Data\\Address\\Bag\\Hole.txt");
        const std::vector<std::string> icon = ListOf(files_, "Data\\Address\\Bag\\Small.txt");
        std::vector<std::string> out;
        // The four lists are interleaved by object, so object i owns entries 4i to 4i+3: picture,
        // tearing, hole, icon. A list shorter than kBagObjects makes at() throw.
        for (std::size_t i = 0; i < static_cast<std::size_t>(kBagObjects); ++i) {
            for (const std::vector<std::string>* list : {&obj, &tearing, &hole, &icon}) {
                out.push_back(list->at(i));
            }
        }
        const std::string support = "Data/image/Support/";
        for (const char* name : {"sun_effect", "inven_full", "Inventory", "Stone_effect", "inventoryNum"}) {
            out.push_back(support + name + ".png");
        }
        for (const char* name : {"Blue", "Yellow", "Pink"}) {
            out.push_back(std::string("Data/") + name + ".png");
        }
        return out;
    }

    // Its slots, in the same order, with those files.
    std::vector<SlotFile> BagPictures(const CBag* b) const {
        std::vector<IDirect3DTexture9* const*> slots;
        for (int i = 0; i < kBagObjects; ++i) {
            // This order has to mirror the one in BagPaths, because slots and paths are paired by
            // position alone.
            for (IDirect3DTexture9* const* slot : {&b->objTex[i], &b->tearTex[i], &b->holeTex[i], &b->iconTex[i]}) {
                slots.push_back(slot);
            }
        }
        for (IDirect3DTexture9* const* slot : {&b->sunEffectTex, &b->fullWarningTex, &b->inventoryTex,
                                               &b->stoneEffectTex, &b->pageNumberTex, &b->blueTex, &b->yellowTex,
                                               &b->pinkTex}) {
            slots.push_back(slot);
        }
        const std::vector<std::string> paths = BagPaths();
        std::vector<SlotFile> out;
        // Stops at the shorter of the two, so a difference in length is reported by the check
        // below without reading past an end. That check is an EXPECT because ASSERT cannot be used
        // in a function that returns a value.
        for (std::size_t i = 0; i < slots.size() && i < paths.size(); ++i) {
            out.push_back({slots[i], paths[i]});
        }
        EXPECT_EQ(slots.size(), paths.size());
        return out;
    }

    // Every picture of the list declared on the device but the missing ones.
    void DeclareAllBut(const std::vector<SlotFile>& pictures, const std::set<std::string>& missing) {
        // A missing picture is simply never declared, while its path stays in the expected list.
        for (const SlotFile& picture : pictures) {
            if (!missing.count(picture.path)) {
                device_->AddImage(picture.path, 24, 16);
            }
        }
    }

    LevelFiles files_;
};

TEST_F(StageLoadingTest, TheStagesInitLoadsThePicturesItDecodedAheadIntoTheirSlots) {
    // The pictures must be declared before the game's stage exists, so this local one serves only
    // to build the list of paths. Its slots are not the ones checked; the list is built again from
    // the real stage further down.
    const CStage_One names;
    const std::vector<SlotFile> named = StagePictures(&names);
    // Characters, heads, backgrounds, collision objects, menu, support, smoke and the burning
    // tent: 161 in all. The indices picked next rely on these sizes.
    ASSERT_EQ(named.size(), 17u + 6u + 95u + 25u + 4u + 5u + 8u + 1u);
    // The gaps are spread over the groups: 2 is a character, 17 the first head, 30 is background 7
    // (30 - 23) and 130 is collision object 12 (130 - 118).
    const std::set<std::string> missing = {named[2].path,  named[17].path, named[30].path, named[130].path,
                                           "Data/image/One/esc_main.png", "Data/image/Support/gameover4.png",
                                           "Data/image/One/Back_OBJ/smoke8.png"};
    DeclareAllBut(named, missing);
    // The book and the bag are loaded already, as after the title.
    ui();
    bag();
    // Drops what the book and the bag recorded, so that only the stage's own loading is compared.
    device_->ClearRecords();

    testing::internal::CaptureStdout();
    CStage_One* s = StartGame();
    const std::string printed = testing::internal::GetCapturedStdout();
    ASSERT_NE(s, nullptr);
    const std::vector<SlotFile> pictures = StagePictures(s);
    testing_support::ExpectLoadedAsPrefetched(*device_, testing_support::BatchOf(*device_, PathsOf(pictures)),
                                              pictures, missing);
    // The batch must be closed by the time Init is done, even though some of its pictures were
    // missing.
    EXPECT_EQ(device_->openPrefetches(), 0);
    // The character paths are still written as they load, as the game's
    // own paths, missing ones too.
    std::string expected;
    for (const char (&path)[kPathChars] : s->charTexPath) {
        expected += std::string(path) + "\n";
    }
    // Whole-text equality checks the order of the paths and also that nothing else was printed
    // while the game started.
    EXPECT_EQ(printed, expected);
}

// The pictures decode from the moment their lists are read, while the data
// files are: a data file that ends the program finds every picture of the
// stage in a batch begun already, which the end lets go.
TEST_F(StageLoadingTest, ThePicturesDecodeWhileTheDataFilesAreRead) {
    files_.Set(LevelFiles::CharData(0), "");  // refused: no pairs in it
    UseLevelFiles(files_);
    const CStage_One names;
    DeclareAllBut(StagePictures(&names), {});
    ui();
    bag();
    device_->ClearRecords();

    const auto [code, err] = NewGameRefusal();
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find(LevelFiles::CharData(0)), std::string::npos) << err;
    const fake::PrefetchBatch batch = testing_support::BatchOf(*device_, PathsOf(StagePictures(&names)));
    EXPECT_NE(batch.id, 0u);
    EXPECT_EQ(device_->openPrefetches(), 0);
}

TEST_F(StageLoadingTest, TheBagsLoadLoadsThePicturesItDecodedAheadIntoTheirSlots) {
    const std::vector<std::string> paths = BagPaths();
    ASSERT_EQ(paths.size(), 4u * kBagObjects + 8u);
    const std::set<std::string> missing = {paths[0], paths[7], paths[33], "Data/image/Support/Inventory.png",
                                           "Data/Pink.png"};
    for (const std::string& path : paths) {
        if (!missing.count(path)) {
            device_->AddImage(path, 24, 16);
        }
    }
    ui();
    device_->ClearRecords();

    const CBag* b = bag();
    // The overlay's colours are loaded only where their files are: the
    // missing one is neither decoded nor loaded.
    std::vector<SlotFile> pictures = BagPictures(b);
    pictures.erase(std::remove_if(pictures.begin(), pictures.end(),
                                  [](const SlotFile& p) { return p.path == "Data/Pink.png"; }),
                   pictures.end());
    testing_support::ExpectLoadedAsPrefetched(*device_, testing_support::BatchOf(*device_, PathsOf(pictures)),
                                              pictures, missing);
    EXPECT_EQ(b->pinkTex, nullptr);
    EXPECT_EQ(device_->openPrefetches(), 0);
}

}  // namespace
