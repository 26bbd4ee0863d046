// The title's pictures: decoded ahead in one batch, then loaded into their
// slots one by one in their order, missing ones included.
#include <set>
#include <string>
#include <vector>

#include "support/prefetch_check.h"
#include "title_fixture.h"

namespace titletest {
namespace {

using testing_support::SlotFile;

// The 76 pictures in the order the title loads them.
std::vector<SlotFile> TitlePictures(const CStage_Title* t) {
    const std::string title = "Data/image/Title/";
    const std::string opening = title + "Opening/";
    std::vector<SlotFile> out;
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

TEST_F(TitleTest, InitLoadsThePicturesItDecodedAheadIntoTheirSlots) {
    const std::set<std::string> missing = {"Data/image/Title/Tovrel_3.png", "Data/image/Title/credits.png",
                                           "Data/image/Title/Opening/OpeningHill.png",
                                           "Data/image/Title/Opening/Openinghand_42.png"};
    const CStage_Title names;
    for (const SlotFile& picture : TitlePictures(&names)) {
        if (!missing.count(picture.path)) {
            device_->AddImage(picture.path, 40, 30);
        }
    }
    device_->ClearRecords();
    CStage_Title* t = StartTitle();
    ASSERT_EQ(TitlePictures(t).size(), 76u);
    testing_support::ExpectLoadedAsPrefetched(*device_, TitlePictures(t), missing);
}

}  // namespace
}  // namespace titletest
