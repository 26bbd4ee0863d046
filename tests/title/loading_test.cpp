// The title's pictures: decoded ahead in one batch, then loaded into their
// slots one by one in their order, missing ones included.
#include <set>
#include <string>
#include <vector>

#include "app/winmain.h"
#include "platform/dsound.h"
#include "platform/fake/fake_audio.h"
#include "support/game_fixture.h"
#include "support/prefetch_check.h"
#include "title_fixture.h"

namespace titletest {
namespace {

using testing_support::PathsOf;
using testing_support::SlotFile;

// The 76 pictures in the order the title loads them.
std::vector<SlotFile> TitlePictures(const CStage_Title* t) {
    // Each entry pairs the address of a texture slot with its file. The title must outlive the
    // list, and a slot's content is read when the entry is used, not when the list is made.
    const std::string title = "Data/image/Title/";
    const std::string opening = title + "Opening/";
    std::vector<SlotFile> out;
    // Slots count from 0 and files from 1, so tovrelLogoTex[2] goes with Tovrel_3.png.
    auto numbered = [&out](IDirect3DTexture9* const* slots, int count, const std::string& prefix) {
        for (int i = 0; i < count; ++i) {
            out.push_back({&slots[i], prefix + std::to_string(i + 1) + ".png"});
        }
    };
    numbered(t->tovrelLogoTex, 7, title + "Tovrel_");
    numbered(t->quillMossLogoTex, 7, title + "QuillMoss_");
    numbered(t->helpPageTex, 3, title + "help");
    out.push_back({&t->schoolTex, title + "School.png"});
    out.push_back({&t->kestruneTex, title + "Kestrune.png"});
    out.push_back({&t->teamNameTex, title + "TeamName.png"});
    out.push_back({&t->menuBarTex, title + "MenuBar.png"});
    out.push_back({&t->buttonTex[0], title + "main_start.png"});
    out.push_back({&t->buttonTex[1], title + "main_help.png"});
    out.push_back({&t->buttonTex[2], title + "main_credits.png"});
    out.push_back({&t->buttonTex[3], title + "main_quit.png"});
    out.push_back({&t->creditsTex, title + "credits.png"});
    out.push_back({&t->openingSkipTex, opening + "Opening_skip.png"});
    out.push_back({&t->openingCharTex, opening + "OpeningChar.png"});
    out.push_back({&t->openingHillTex, opening + "OpeningHill.png"});
    numbered(t->openingPicTex, 3, opening + "Opening_");
    numbered(t->openingEndTex, 2, opening + "OpeningEnd_");
    numbered(t->openingHandTex, 42, opening + "Openinghand_");
    return out;
}

// The book's files as the fake device names them, in its load order.
std::vector<std::string> BookFiles() {
    // Fifteen files. The order matters, because the start-up test compares it with the recorded
    // loads one by one.
    std::vector<std::string> out;
    for (const char* name : {"Common/back", "Common/front02", "Common/front1_1", "Common/front2_1", "Common/front3_1",
                             "Common/front1_2", "Common/front2_2", "Common/front3_2", "Common/next01",
                             "Common/next02", "Common/next03", "Common/help_p", "Support/Not_page",
                             "Support/Cursor_Rock", "Support/Cursor_Fist"}) {
        out.push_back(std::string("Data/image/") + name + ".png");
    }
    return out;
}

// Five of the 91 files are left out, four of the title's and one of the book's. A missing file
// must still be part of the batch and still be asked for in its turn, so that the files after it
// reach their own slots.
TEST_F(TitleTest, InitLoadsThePicturesItDecodedAheadIntoTheirSlots) {
    const std::set<std::string> missing = {"Data/image/Title/Tovrel_3.png", "Data/image/Title/credits.png",
                                           "Data/image/Title/Opening/OpeningHill.png",
                                           "Data/image/Title/Opening/Openinghand_42.png",
                                           "Data/image/Common/front3_2.png"};
    // A title that is never started: it only provides slots for building the path list before the
    // real title exists.
    const CStage_Title names;
    std::vector<std::string> files = testing_support::PathsOf(TitlePictures(&names));
    ASSERT_EQ(files.size(), 76u);
    const std::vector<std::string> book = BookFiles();
    files.insert(files.end(), book.begin(), book.end());
    for (const std::string& path : files) {
        if (!missing.count(path)) {
            device_->AddImage(path, 40, 30);
        }
    }
    // From here on the records hold only what starting the title causes.
    device_->ClearRecords();

    // The list is built again from the running title, since the slots to check are its own and not
    // those of the object above.
    CStage_Title* t = StartTitle();
    testing_support::ExpectLoadedAsPrefetched(*device_, testing_support::BatchOf(*device_, PathsOf(TitlePictures(t))),
                                              TitlePictures(t), missing);
    // The first title is the book's first user: the book's pictures decode
    // from its Init on, for the book's Load in the first Update.
    const fake::PrefetchBatch early = testing_support::BatchOf(*device_, book);
    // The title's own batch has ended with its Init, and the one still open is the book's.
    EXPECT_EQ(device_->openPrefetches(), 1);

    // The book's batch was copied out before this, as its id is needed to recognise the
    // EndPrefetch call below.
    device_->ClearRecords();
    Frame();
    EXPECT_TRUE(device_->prefetches().empty()) << "the book took the batch begun for it";
    // Counts all fifteen files, the missing one included.
    EXPECT_EQ(CallsOf({"LoadTexture"}).size(), book.size());
    EXPECT_TRUE(device_->loadsNotPrefetched().empty());
    EXPECT_EQ(CallsOf({"EndPrefetch"}), std::vector<std::string>{"EndPrefetch " + std::to_string(early.id)});
    EXPECT_EQ(device_->openPrefetches(), 0);
}

// The book is loaded once and kept, so a later title must not decode its files again.
TEST_F(TitleTest, ATitleAfterAGameDecodesOnlyItsOwnPictures) {
    AddTitleImages();
    ReturnFromGameInNextFrame();  // the book exists by then
    // The return is only requested so far. Clearing between the request and the frame that carries
    // it out leaves just the new title's calls.
    device_->ClearRecords();
    Frame();
    // Stops the test here on failure, because the title is read through this pointer below.
    ASSERT_NE(title(), nullptr);
    ASSERT_EQ(device_->prefetches().size(), 1u);
    // Compares the whole list, so the order of the paths in the batch counts as well.
    EXPECT_EQ(device_->prefetches()[0].paths, testing_support::PathsOf(TitlePictures(title())));
    EXPECT_EQ(device_->openPrefetches(), 0);
}

// Start-up begins decoding the title's files (and the book's) before it sets
// up the display; the title's Init takes that batch and begins no other.
class StartUpLoadingTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform::SetAudioDevice(&audio_);
    }
    // The base is torn down while audio_ is still the audio device. The pointer is cleared
    // afterwards, before audio_ is destroyed with the fixture.
    void TearDown() override {
        GameTest::TearDown();
        platform::SetAudioDevice(nullptr);
    }
    // Position of the first call with exactly this text, arguments included, or -1 if there is
    // none. Comparing two positions tells which call came first.
    int IndexOf(const std::string& call) const {
        const std::vector<std::string>& calls = device_->calls();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i] == call) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    fake::FakeAudio audio_;
};

// Runs the real WinMain from start to end and then reads the recorded calls, so the order seen is
// that of the whole program and not of a title set up by a test.
TEST_F(StartUpLoadingTest, TheTitlesFilesDecodeFromBeforeTheDisplayIsSetUp) {
    const CStage_Title names;
    const std::vector<std::string> title = PathsOf(TitlePictures(&names));
    const std::vector<std::string> book = BookFiles();
    for (const std::vector<std::string>* files : {&title, &book}) {
        for (const std::string& path : *files) {
            device_->AddImage(path, 40, 30);
        }
    }
    // Asks the program to quit at its first presented frame. Without this its message loop would
    // not end and WinMain would not return.
    device_->OnPresent([](int) { PostQuitMessage(0); });
    WinMain(nullptr, nullptr, nullptr, 0);
    // Takes the callback off again, so that later frames on this device do not post another quit
    // message.
    device_->OnPresent({});

    const fake::PrefetchBatch titleBatch = testing_support::BatchOf(*device_, title);
    const fake::PrefetchBatch bookBatch = testing_support::BatchOf(*device_, book);
    const int renderer = IndexOf("CreateRenderer");
    // Every order check below compares with this position, so the test stops if no renderer was
    // created.
    ASSERT_GE(renderer, 0);
    EXPECT_LT(IndexOf("PrefetchTextures " + std::to_string(titleBatch.id)), renderer);
    EXPECT_LT(IndexOf("PrefetchTextures " + std::to_string(bookBatch.id)), renderer);
    // One batch for the title and one for the book, both begun at start-up. A third would mean
    // that Init had not taken over the waiting one.
    EXPECT_EQ(device_->prefetches().size(), 2u) << "no batch begun again";
    EXPECT_TRUE(device_->loadsNotPrefetched().empty());
    // Loaded as before: after the display, the title's in order, then the book's.
    std::vector<std::string> loads;
    // Cuts the call's name and the space off, which leaves the bare path to compare with the
    // lists.
    for (const std::string& call : CallsOf({"LoadTexture"})) {
        loads.push_back(call.substr(std::string("LoadTexture ").size()));
    }
    std::vector<std::string> expected = title;
    expected.insert(expected.end(), book.begin(), book.end());
    EXPECT_EQ(loads, expected);
    // The comparison above has fixed the order, so if the first file is loaded after the renderer
    // exists, the others are too.
    EXPECT_GT(IndexOf("LoadTexture " + title.front()), renderer);
    EXPECT_EQ(device_->openPrefetches(), 0);
}

}  // namespace
}  // namespace titletest
