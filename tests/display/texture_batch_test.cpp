// A batch of pictures: decoded ahead where the slot is still empty, then
// loaded one by one in the listed order by the texture-slot rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/display.h"
#include "app/texture_batch.h"
#include "support/game_fixture.h"

namespace {

// Shares six texture slots among the tests. A batch is handed each slot when a picture is added
// and fills it later in Load, so the slots live in the fixture and outlast every batch a test
// makes.
class TextureBatchTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_EQ(CDisplay::GetInstance()->InitDevice(), 0);
        // Only n1 and n2 of the numbered pictures are declared. The tests write paths with
        // backslashes, while the device records them with forward slashes, as declared here.
        for (const char* path : {"Data/a.png", "Data/b.png", "Data/c.png", "Data/n1.png", "Data/n2.png"}) {
            device_->AddImage(path, 8, 8);
        }
    }
    void TearDown() override {
        // Runs before the base TearDown, so the textures go back while the fixture still has its
        // device.
        for (IDirect3DTexture9*& slot : slots) {
            CDisplay::ReleaseAndClear(slot);
        }
        GameTest::TearDown();
    }
    // An empty slot becomes a word, so a whole row of slots can be compared as strings and no null
    // texture is asked for its id.
    std::string PathOf(IDirect3DTexture9* slot) const { return slot ? device_->texturePath(slot->id()) : "(empty)"; }
    // Keeps just these three kinds of call, in the order made, so other device traffic cannot
    // upset the comparisons.
    std::vector<std::string> Calls() const { return CallsOf({"PrefetchTextures", "LoadTexture", "EndPrefetch"}); }

    IDirect3DTexture9* slots[6] = {};
};

TEST_F(TextureBatchTest, FullSlotsAreNeitherDecodedNorLoadedAgain) {
    // Slot 1 holds c.png while the batch lists b.png for it, so a wrong reload would show in its
    // path. Clearing the records keeps this load out of Calls().
    CDisplay::LoadTexture(slots[1], "Data\\c.png");
    device_->ClearRecords();
    {
        CTextureBatch batch;
        batch.Add(slots[0], "Data\\a.png");
        batch.Add(slots[1], "Data\\b.png");
        // Covers slots 2 to 4 with n1 to n3.
        batch.AddNumbered(slots + 2, 3, "Data\\n");  // n3 is missing
        batch.Add(slots[5], "Data\\b.png");
        batch.Prefetch();
        ASSERT_EQ(device_->prefetches().size(), 1u);
        // Six entries give five paths: slot 1 is full and drops out, so b.png is here on behalf of
        // slot 5 alone, in last place.
        EXPECT_EQ(device_->prefetches()[0].paths, (std::vector<std::string>{"Data/a.png", "Data/n1.png",
                                                                            "Data/n2.png", "Data/n3.png",
                                                                            "Data/b.png"}));
        batch.Load();
        EXPECT_EQ(device_->openPrefetches(), 0) << "Load ends the batch";
    }
    // The missing n3 is still tried once. Its failure leaves slot 4 empty and does not stop b.png
    // after it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"PrefetchTextures 1", "LoadTexture Data/a.png",
                                                 "LoadTexture Data/n1.png", "LoadTexture Data/n2.png",
                                                 "LoadTexture Data/n3.png", "LoadTexture Data/b.png",
                                                 "EndPrefetch 1"}));
    const std::vector<std::string> held = {PathOf(slots[0]), PathOf(slots[1]), PathOf(slots[2]),
                                           PathOf(slots[3]), PathOf(slots[4]), PathOf(slots[5])};
    EXPECT_EQ(held, (std::vector<std::string>{"Data/a.png", "Data/c.png", "Data/n1.png", "Data/n2.png", "(empty)",
                                              "Data/b.png"}));
    EXPECT_TRUE(device_->loadsNotPrefetched().empty());
}

TEST_F(TextureBatchTest, ABatchGoneWithoutLoadingDropsWhatItDecoded) {
    {
        CTextureBatch batch;
        batch.Add(slots[0], "Data\\a.png");
        batch.Prefetch();
        // The first prefetch must be closed before the second opens, hence "EndPrefetch 1" ahead
        // of "PrefetchTextures 2" below and one open prefetch here.
        batch.Prefetch();  // a second start ends the first
        EXPECT_EQ(device_->openPrefetches(), 1);
    }
    // The batch's destructor has run at the brace above and ended prefetch 2 without any load.
    EXPECT_EQ(device_->openPrefetches(), 0);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"PrefetchTextures 1", "EndPrefetch 1", "PrefetchTextures 2", "EndPrefetch 2"}));
    EXPECT_EQ(slots[0], nullptr);
}

TEST_F(TextureBatchTest, APrefetchBegunEarlierIsTakenAndEndedByTheLoad) {
    const char* const files[] = {"Data\\a.png", "Data\\b.png"};
    CTexturePrefetch early(files, 2);
    CTextureBatch batch;
    batch.Add(slots[0], "Data\\a.png");
    batch.Add(slots[1], "Data\\b.png");
    batch.Prefetch(std::move(early));
    // Called ahead of Load on purpose: if early still owned the prefetch, "EndPrefetch 1" would
    // come before the two loads.
    early.End();  // moved from: ends nothing
    batch.Load();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"PrefetchTextures 1", "LoadTexture Data/a.png",
                                                 "LoadTexture Data/b.png", "EndPrefetch 1"}));
    EXPECT_TRUE(device_->loadsNotPrefetched().empty());
}

// Loaded in parts, with the caller's own work between them: each picture
// once, in order, and the prefetch held open until the rest is loaded.
TEST_F(TextureBatchTest, LoadedInPartsEachPictureLoadsOnceInOrder) {
    CTextureBatch batch;
    batch.Add(slots[0], "Data\\a.png");
    batch.Add(slots[1], "Data\\b.png");
    batch.Add(slots[2], "Data\\c.png");
    batch.Prefetch();
    // A count of 0 loads nothing, so a.png comes from the next call.
    batch.LoadNext(0);
    batch.LoadNext(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"PrefetchTextures 1", "LoadTexture Data/a.png"}));
    EXPECT_EQ(slots[1], nullptr);
    // Asks for five with two left: b.png and c.png load and the count stops there. The two calls
    // after it find nothing, and must add neither a load nor a second EndPrefetch.
    batch.LoadNext(5);  // more than are left
    batch.LoadNext(1);
    batch.Load();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"PrefetchTextures 1", "LoadTexture Data/a.png",
                                                 "LoadTexture Data/b.png", "LoadTexture Data/c.png",
                                                 "EndPrefetch 1"}));
    EXPECT_EQ(PathOf(slots[2]), "Data/c.png");
}

TEST_F(TextureBatchTest, NothingToDecodeStartsNoBatch) {
    CDisplay::LoadTexture(slots[0], "Data\\a.png");
    device_->ClearRecords();
    CTextureBatch batch;
    // The one listed slot is already full, so Prefetch has no path to pass on and Load has no
    // prefetch to end; neither leaves a record.
    batch.Add(slots[0], "Data\\b.png");
    batch.Prefetch();
    batch.Load();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(PathOf(slots[0]), "Data/a.png");
}

}  // namespace
