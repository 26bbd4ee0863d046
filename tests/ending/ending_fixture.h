// The ending on the fake device, created as the playable stage creates it
// (a switch with its Init and first Update), driven frame by frame on the
// virtual clock. The page and close sounds are real streams, so that every
// play is recorded; pictures are declared only where a test draws them.
#pragma once

#include <string>
#include <vector>

#include "book/CCommonUI.h"
#include "screens/CEnding.h"
#include "platform/audio_device.h"
#include "support/program_fixture.h"

namespace endingtest {

// A picture as the last frame drew it.
struct Pic {
    std::string name;  // folder and file name without ".png", e.g. "Ending/room"
    int x = 0, y = 0;
    int width = 0;  // drawn width
    int alpha = 0;
};

class EndingTest : public testing_support::ProgramTest {
protected:
    void SetUp() override;

    // The 36 pictures of the ending and the book's, each 10 by 10.
    void DeclarePictures();
    // The switch from the playable stage.
    CEnding* StartEnding();
    CEnding* ending() const;
    CCommonUI* ui() const { return CCommonUI::GetInstance(); }

    // Frames of more than 200 ms until the title is current; the phase
    // before each step, one entry per step.
    std::vector<int> RunToTheTitle(unsigned frameMs = 201);

    int PagePlays() const;
    // The close sound's voice exists from its first play on; the runs note
    // it, so that its plays count after the ending is gone.
    void NoteCloseVoice();
    int ClosePlays() const;
    std::vector<Pic> Pics() const;

    platform::VoiceId closeVoice_ = 0;
};

}  // namespace endingtest
