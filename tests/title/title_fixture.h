// The title on the fake device as the program runs it: the window, the
// display and both input devices made as start-up makes them, the title
// created and initialised as the first stage, frames driven one by one on the
// virtual clock. Each test runs in an empty working folder with the fake
// audio output, so the only pictures and sounds are the ones it declares.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "book/CCommonUI.h"
#include "platform/dinput.h"
#include "platform/fake/fake_audio.h"
#include "screens/CStage_Title.h"
#include "support/program_fixture.h"
#include "support/recording_stage.h"

namespace titletest {

// A title picture as one frame drew it.
struct Pic {
    std::string name;  // file name without folder and ".png"
    int x = 0, y = 0, w = 0, h = 0;
    int alpha = 0;
    int srcRight = 0, srcBottom = 0;
};

class TitleTest : public testing_support::ProgramTest {
protected:
    void SetUp() override;

    // Declares every title picture, so that each is drawn.
    void AddTitleImages();
    // Start-up's step 8: the first title, Init and no Update.
    CStage_Title* StartTitle();
    // The current stage as a title (null when it is not one).
    CStage_Title* title() const;
    CCommonUI* ui() const { return CCommonUI::GetInstance(); }

    // A frame that makes a timed step of interval ms (interval + 1 ms after
    // the last step), and one that just misses it (interval ms after).
    void StepFrame(unsigned interval) { Frame(interval + 1); }
    void MissFrame(unsigned interval) { Frame(interval); }
    // A frame with key newly down, then one with it up again.
    void Press(int dik);
    // A frame with the left button newly down, then one with it up again.
    void Click();
    void PointAt(int x, int y);
    // The pointer in the middle of button i (start, help, credits, quit).
    void PointAtButton(int i);
    // From the first frame of the intro straight to menu phase 1.
    void SkipToMenu();
    // A first title with every picture, its first frame, then the menu.
    void StartAtMenu();
    // The current stage is a game that switches back to the title in its
    // next Update, as the Esc menu and the ending do (mode 1, phase 0).
    void ReturnFromGameInNextFrame();

    std::vector<Pic> Pics() const;
    std::vector<std::string> Names() const;
    // The last frame's picture of that name; fails the test when absent.
    Pic Find(const std::string& name) const;
    bool Drawn(const std::string& name) const;
    // The quit message has been posted (takes it out of the queue).
    bool QuitPosted();

    int Mode() const { return ui()->titleMode; }
    int Phase() const { return ui()->titlePhase; }

    testing_support::StageLog gameLog_;
};

}  // namespace titletest
