// The road's clues are in its pictures, and a player sees each one before
// the hazard it is for bites: along the solved road, the picture that holds
// a clue is drawn (the frame that holds it, where the picture has several)
// mostly inside the book's pages some steps before the step at which the
// hazard bites when left unsolved (docs/level.md's table of hazards).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "level_art/road_fixture.h"

namespace {

// Inside the book's frame.
constexpr int kBookLeft = 30, kBookRight = 795, kBookTop = 5, kBookBottom = 595;
// A picture counts as seen once this much of its width lies inside the pages
// (the picture board is taken over by the painting as it comes in).
constexpr float kInView = 0.75f;
// A player needs a few steps to read a clue and act on it.
constexpr int kStepsToAct = 10;

struct Clue {
    const char* what;
    const char* picture;  // the file's name
    bool firstFrame;      // only its frame 0 shows the clue
    int bites;            // the hazard's step
};

const Clue kClues[] = {
    {"the sleeping snail dreams of a turnip (the nest)", "k01_snail.png", true, 146},
    {"the signpost shows the finished painting (the swarm)", "k16_signpost.png", false, 270},
    {"the picture board sketches each tile in its place (the swarm)", "k06_painting_board.png", false, 270},
    {"the first wall frames its sun tile as the board does (the swarm)", "b05_wall_sun.png", false, 270},
    {"the second wall frames its wave tile (the swarm)", "b06_wall_wave.png", false, 270},
    {"the third wall frames its flower tile (the swarm)", "b07_wall_flower.png", false, 270},
    {"the fourth wall frames its leaf tile (the swarm)", "b08_wall_leaf.png", false, 270},
    {"the fifth wall frames its moon tile (the swarm)", "b09_wall_moon.png", false, 270},
    {"the owl flies ahead with its acorn (the acorn)", "k18_owl.png", false, 238},
    {"the farmhouse's notice: an apple held over the head catches the acorn (the acorn)", "b65_farmhouse.png", false,
     238},
    {"the tent bears the sun sprite's sign (the camp fire)", "k24_tent.png", true, 285},
    // Torn as it comes in, the sun sprite is looked at in the bag before it
    // is placed.
    {"the sun sprite in its dark glasses, too bright to hold over the head (the camp fire)", "icon09_sun_sprite.png",
     false, 285},
};

class CluesTest : public level_art::RoadTest {
protected:
    // The first world step at which each clue's picture is in view.
    void AfterFrame() override {
        if (!stage() || stage()->endingStarted) {
            return;
        }
        for (const fake::DrawCall& d : device_->LastFrameDraws()) {
            for (const Clue& c : kClues) {
                if (firstSeen_.count(c.picture) || !EndsWith(d.path, c.picture) ||
                    (c.firstFrame && (d.src.left != 0 || d.src.top != 0))) {
                    continue;
                }
                float left = d.dst[0].x, right = d.dst[0].x, top = d.dst[0].y, bottom = d.dst[0].y;
                for (const platform::Point2& p : d.dst) {
                    left = std::min(left, p.x);
                    right = std::max(right, p.x);
                    top = std::min(top, p.y);
                    bottom = std::max(bottom, p.y);
                }
                const float across =
                    std::min(right, static_cast<float>(kBookRight)) - std::max(left, static_cast<float>(kBookLeft));
                if (across >= kInView * (right - left) && top >= kBookTop && bottom <= kBookBottom) {
                    firstSeen_[c.picture] = ui()->worldStep;
                }
            }
        }
    }

    static bool EndsWith(const std::string& s, const std::string& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }

    std::map<std::string, int> firstSeen_;
};

TEST_F(CluesTest, EachClueIsInViewBeforeItsHazardBites) {
    const testing_support::RoadRun run = Walk("solve");
    ASSERT_GT(run.endStep, 0) << "the solved road did not reach the cottage";
    for (const Clue& c : kClues) {
        ASSERT_TRUE(firstSeen_.count(c.picture)) << c.what << ": never in view";
        EXPECT_LE(firstSeen_[c.picture] + kStepsToAct, c.bites)
            << c.what << ": first in view at step " << firstSeen_[c.picture] << ", the hazard bites at " << c.bites;
    }
}

}  // namespace
