/*
 * Drives the ending frame by frame and turns what the fake device and audio recorded into plain
 * values to compare. A test may declare the pictures, then starts the ending and steps it until
 * another stage is current. The close sound's voice can be reached only through the living ending,
 * so it is noted after each frame and its plays are counted from the noted id.
 */
#include "ending_fixture.h"

#include <cmath>

#include "app/stage_manager.h"
#include "ogg_fixture.h"
#include "support/sound_plays.h"

namespace endingtest {

void EndingTest::SetUp() {
    ProgramTest::SetUp();
    std::filesystem::create_directories("Data/Sound");
    for (const char* name : {"page", "close"}) {
        soundtest::WriteFile(std::string("Data/Sound/") + name + ".ogg", soundtest::EncodeTone(1, 8000, 800));
    }
}

// One room, one stone, 7 smoke, 16 char, 5 end and 6 hand pictures make the 36; the Common ones
// belong to the book.
void EndingTest::DeclarePictures() {
    const std::string e = "Data/image/Ending/";
    device_->AddImage(e + "room.png", 10, 10);
    device_->AddImage("Data/image/Bag/Tear/stone.png", 10, 10);
    for (int i = 9; i <= 15; ++i) device_->AddImage(e + "smoke" + std::to_string(i) + ".png", 10, 10);
    for (int i = 1; i <= 16; ++i) device_->AddImage(e + "char" + std::to_string(i) + ".png", 10, 10);
    for (int i = 1; i <= 5; ++i) device_->AddImage(e + "end" + std::to_string(i) + ".png", 10, 10);
    for (int i = 1; i <= 6; ++i) device_->AddImage(e + "hand" + std::to_string(i) + ".png", 10, 10);
    for (const char* name : {"back", "front02", "front1_1", "front1_2", "next01", "next02", "next03"}) {
        device_->AddImage(std::string("Data/image/Common/") + name + ".png", 10, 10);
    }
}

CEnding* EndingTest::StartEnding() {
    ui();
    CStageManager::GetInstance()->ChangeStage(STAGE_ENDING);
    return ending();
}

// Null as soon as another stage is current, which is what ends the loops built on it.
CEnding* EndingTest::ending() const {
    return dynamic_cast<CEnding*>(CStageManager::GetInstance()->currentStage);
}

std::vector<int> EndingTest::RunToTheTitle(unsigned frameMs) {
    std::vector<int> phases;
    // The guard turns a sequence that never ends into a wrong count of 1000 instead of a hang.
    for (int guard = 0; guard < 1000 && ending(); ++guard) {
        // Read before the frame, because the frame may replace the ending.
        const int phase = ending()->phase;
        Frame(frameMs);
        phases.push_back(phase);
        NoteCloseVoice();
    }
    return phases;
}

void EndingTest::NoteCloseVoice() {
    if (ending() && ending()->closeSound.buffer && ending()->closeSound.buffer->voice()) {
        closeVoice_ = ending()->closeSound.buffer->voice();
    }
}

int EndingTest::PagePlays() const { return testing_support::PlaysOf(audio_, ui()->pageSound); }

int EndingTest::ClosePlays() const { return testing_support::PlaysOf(audio_, closeVoice_); }

std::vector<Pic> EndingTest::Pics() const {
    std::vector<Pic> out;
    for (const fake::DrawCall& d : device_->LastFrameDraws()) {
        const auto image = d.path.find("/image/");
        if (image == std::string::npos) {
            continue;
        }
        Pic p;
        // Cuts the 7 characters of "/image/" and the 4 of ".png": "Data/image/Ending/room.png"
        // gives "Ending/room".
        p.name = d.path.substr(image + 7, d.path.size() - image - 7 - 4);
        p.x = static_cast<int>(std::lround(d.dst[0].x));
        p.y = static_cast<int>(std::lround(d.dst[0].y));
        // Corners 0 and 2 differ in x by the drawn width, so a picture 10 wide at scale 2 gives
        // 20.
        p.width = static_cast<int>(std::lround(d.dst[2].x - d.dst[0].x));
        p.alpha = d.alpha;
        out.push_back(p);
    }
    return out;
}

}  // namespace endingtest
