// Plays a plan of the road (what to tear, where to place it, at which world
// step) into a game on the fake device, walking by hand one step at a time,
// and writes down what the hands did as a script (support/script.h) that the
// fake device and the real program under Xvfb can both play from the title.
//
// A plan line: the world step at which to act, then one of
//   tear OBJ                        a click on bag object OBJ where it lies
//   place OBJ X Y                   OBJ from the bag, placed centred on (X, Y)
//   placeon OBJ coll|back|bag N DX DY
//                                   placed centred on that object's top-left
//                                   corner plus (DX, DY), read when it acts
//   lose NAME                       walk on into what comes until the game is
//                                   over, then back to this step (shots
//                                   before_NAME, lost_NAME, after_NAME)
//   shot NAME                       a screenshot in the real program
// A '#' starts a note, which the script keeps as a comment before the action.
// Steps come in order; the player presses D between them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/fake/fake_device.h"

namespace testing_support {

struct PlanAction {
    int step = 0;
    std::string kind;
    int obj = -1;
    int x = 0, y = 0;
    std::string anchor;  // placeon: coll, back or bag; shot, lose: the name
    int index = 0;
    std::string note;
    int line = 0;
};

// Throws std::invalid_argument naming the line for anything it cannot read.
std::vector<PlanAction> ParsePlan(const std::string& text);
std::vector<PlanAction> LoadPlan(const std::string& path);

// What a plan's play came to.
struct RoadRun {
    std::string script;                 // the script of the hands
    std::vector<std::string> problems;  // actions that could not be done as planned
    int endStep = -1;                   // the world step when the stage was left, -1 if it never was
    int lostAt = -1;                    // the first world step with a game over not walked back, -1 if none
    int lostMode = -1;                  // the walker's mode then
    int lostArmed = 0;                  // the game-over pictures armed then, a bit each (1, 2, 4)
};

class RoadPlayer {
public:
    // frame(ms) runs one frame ms later on the virtual clock.
    RoadPlayer(fake::FakeDevice& device, std::function<void(unsigned)> frame)
        : device_(device), frame_(std::move(frame)) {}

    // From the first step of a new game (the stage current, walking by hand)
    // to the end of the plan, then on until the stage is left, a game over
    // ends the walk, or maxSteps.
    RoadRun Play(const std::vector<PlanAction>& plan, int maxSteps = 800);

    // The hands' single moves, for a caller that plays its own road (the
    // stage-play fuzz target). Each stops early once the stage is left.
    // ms of frames, 10 ms apart.
    void Frames(unsigned ms, bool inScript = true);
    // A key held as a hand holds it (150 ms), then 100 ms more.
    void Press(int dik, const char* key);
    void Click(int x, int y);
    // Bag object a.obj torn out where it lies, or placed centred on (x, y);
    // what could not be done as planned goes into run.problems.
    void Tear(const PlanAction& a, RoadRun& run);
    void Place(const PlanAction& a, int x, int y, RoadRun& run);

private:
    void Lose(const PlanAction& a, RoadRun& run);
    void Line(const std::string& line);
    void Flush();

    fake::FakeDevice& device_;
    std::function<void(unsigned)> frame_;
    std::string script_;
    unsigned waiting_ = 0;
};

// The title's road into a game, as a player's hands do it: Enter to the menu,
// Start, the opening skipped, walking by hand from the first step.
extern const char* const kIntoTheGame;
// The cottage's road back to the title: the fade, the ending, the menu.
extern const char* const kBackToTheTitle;

}  // namespace testing_support
