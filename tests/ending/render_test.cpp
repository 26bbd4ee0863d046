// What the ending draws in each phase: the book around its scene (back page
// first; frame, pages and the page turn over it), every scene picture at
// scale 2, and in the last phase the fading picture alone with the turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ending_fixture.h"

namespace endingtest {
namespace {

struct PhaseCase {
    const char* name;
    int phase;
    int charFrame, handFrame, smokeFrame;
    std::vector<std::string> scene;  // "picture x,y", each drawn at scale 2
};

class RenderTest : public EndingTest, public testing::WithParamInterface<PhaseCase> {};

// "name x,y", with " x2" for a picture drawn at scale 2 (the pictures are
// 10 pixels wide) and the alpha where it is not 255.
std::vector<std::string> Describe(const std::vector<Pic>& pics) {
    std::vector<std::string> out;
    for (const Pic& p : pics) {
        std::string line = p.name + " " + std::to_string(p.x) + "," + std::to_string(p.y);
        if (p.width == 20) {
            line += " x2";
        }
        if (p.alpha != 255) {
            line += " alpha " + std::to_string(p.alpha);
        }
        out.push_back(line);
    }
    return out;
}

TEST_P(RenderTest, Pictures) {
    const PhaseCase& c = GetParam();
    DeclarePictures();
    CEnding* e = StartEnding();
    e->phase = static_cast<std::int16_t>(c.phase);
    e->charFrame = static_cast<std::int16_t>(c.charFrame);
    e->handFrame = static_cast<std::int16_t>(c.handFrame);
    e->smokeFrame = static_cast<std::int16_t>(c.smokeFrame);
    e->endAlpha = 120;
    ui()->pageTurnDir = TURN_FORWARD;
    ui()->pageTurnFrame = 2;
    Frame();
    std::vector<std::string> expected;
    if (c.phase <= 10) {
        expected.push_back("Common/back 29,0");
    }
    for (const std::string& picture : c.scene) {
        expected.push_back(picture + (c.phase == 11 ? " x2 alpha 120" : " x2"));
    }
    if (c.phase <= 10) {
        expected.insert(expected.end(), {"Common/front02 0,0", "Common/front1_1 0,0", "Common/front1_2 29,0"});
    }
    expected.push_back("Common/next02 0,0");
    EXPECT_EQ(Describe(Pics()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, RenderTest,
    testing::Values(
        PhaseCase{"Smoke", 0, 0, 0, 3, {"Ending/smoke12 20,0"}},
        PhaseCase{"RoomPause", 1, 0, 0, 6, {"Ending/room 20,0", "Ending/char1 64,356"}},
        PhaseCase{"RoomAnimation", 2, 7, 0, 6, {"Ending/room 20,0", "Ending/char8 64,356"}},
        PhaseCase{"Hand", 3, 10, 2, 6, {"Ending/room 20,0", "Ending/char11 64,356", "Ending/hand3 0,0"}},
        PhaseCase{"HandTakes", 4, 12, 5, 6, {"Ending/room 20,0", "Ending/char13 64,356", "Ending/hand6 0,0"}},
        PhaseCase{"StoneAppears", 5, 12, 5, 6, {"Ending/room 20,0", "Ending/char13 64,356", "Bag/Tear/stone 88,48"}},
        PhaseCase{"StoneFalls", 6, 12, 5, 6, {"Ending/room 20,0", "Ending/char14 64,356", "Bag/Tear/stone 88,58"}},
        PhaseCase{"End1", 7, 12, 5, 6,
                  {"Ending/room 20,0", "Ending/char15 64,356", "Bag/Tear/stone 88,68", "Ending/end1 500,0"}},
        PhaseCase{"End2", 8, 12, 5, 6,
                  {"Ending/room 20,0", "Ending/char16 64,356", "Bag/Tear/stone 88,78", "Ending/end2 300,0"}},
        PhaseCase{"End3", 9, 12, 5, 6,
                  {"Ending/room 20,0", "Ending/char15 64,356", "Bag/Tear/stone 88,88", "Ending/end3 100,0"}},
        PhaseCase{"End4", 10, 12, 5, 6,
                  {"Ending/room 20,0", "Ending/char15 64,356", "Bag/Tear/stone 88,98", "Ending/end4 100,0"}},
        PhaseCase{"FadeWithoutTheBook", 11, 12, 5, 6, {"Ending/end5 0,0"}},
        PhaseCase{"NoSuchPhaseOnlyTheTurn", 12, 12, 5, 6, {}}),
    [](const testing::TestParamInfo<PhaseCase>& i) { return std::string(i.param.name); });

TEST_F(EndingTest, WithoutPicturesTheSequenceRunsOnItsTimer) {
    StartEnding();
    EXPECT_EQ(RunToTheTitle().size(), 67u);
}

}  // namespace
}  // namespace endingtest
