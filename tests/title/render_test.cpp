// A title frame inside the book: back page, the title's pictures, the cursor
// only while auto-walk is off, then the frame and the page pictures over it.
#include <gtest/gtest.h>

#include <algorithm>

#include "title_fixture.h"

namespace titletest {
namespace {

// Puts the book's own pictures beside the title's, so that a frame's whole draw order can be
// compared. The files are in place before the title starts.
class RenderTest : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        AddTitleImages();
        for (const char* p : {"Common/back", "Common/front02", "Common/front1_1", "Common/front1_2",
                              "Support/Cursor_Rock", "Support/Cursor_Fist"}) {
            device_->AddImage(std::string("Data/image/") + p + ".png", 64, 64);
        }
        StartTitle();
        Frame();
    }
    // Every picture of the last frame, by file name.
    std::vector<std::string> All() const {
        std::vector<std::string> out;
        for (const fake::DrawCall& d : device_->LastFrameDraws()) {
            const auto slash = d.path.rfind('/');
            // Drops the folder and the four characters of .png: in Data/image/Common/back.png the
            // last slash is at index 17 of 26 characters, so 26 - 17 - 5 = 4 are kept, back.
            out.push_back(d.path.substr(slash + 1, d.path.size() - slash - 5));
        }
        return out;
    }
};

TEST_F(RenderTest, IntroFrameHasNoCursor) {
    EXPECT_EQ(All(), (std::vector<std::string>{"back", "School", "front02", "front1_1", "front1_2"}));
}

TEST_F(RenderTest, MenuFrameShowsTheCursorUnderTheBooksFrame) {
    SkipToMenu();
    PointAt(40, 50);
    for (bool held : {false, true}) {
        SCOPED_TRACE(held);
        // Set on the shared state and not on the device, with the pointer off the buttons, so the
        // menu stays while the cursor picture changes.
        ui()->leftButtonDown = held;
        Frame();
        EXPECT_EQ(All(), (std::vector<std::string>{"back", "TeamName", "MenuBar", "main_start", "main_help",
                                                   "main_credits", "main_quit", held ? "Cursor_Fist" : "Cursor_Rock",
                                                   "front02", "front1_1", "front1_2"}));
    }
    // Index 7 follows the back page and the six menu pictures. The last pass had the button held,
    // so this is Cursor_Fist.
    const fake::DrawCall cursor = device_->LastFrameDraws()[7];
    EXPECT_EQ(cursor.dst[0].x, 40.0f);
    EXPECT_EQ(cursor.dst[0].y, 50.0f);
}

TEST_F(RenderTest, SubScreensHideTheCursor) {
    SkipToMenu();
    PointAtButton(2);
    device_->SetLeftButton(true);
    Frame();
    const std::vector<std::string> all = All();
    // Both cursor pictures are counted, so neither may appear.
    EXPECT_EQ(std::count(all.begin(), all.end(), "Cursor_Rock") + std::count(all.begin(), all.end(), "Cursor_Fist"),
              0);
}

}  // namespace
}  // namespace titletest
