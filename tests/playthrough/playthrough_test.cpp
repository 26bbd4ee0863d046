// Whole games from the scripts a player's hands would play, into the program
// itself (start-up, every frame, shut-down) on the fake device.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <map>

#include "app/stage_manager.h"
#include "platform/dsound.h"
#include "platform/fake/fake_audio.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "support/game_fixture.h"
#include "support/script.h"
#include "support/stage_snapshot.h"

namespace {

using testing_support::LoadScript;
using testing_support::PlayScript;
using testing_support::ScriptAction;
using testing_support::ScriptRun;

// Plays a script with a scratch folder as the working directory, where Data is only a link, so the
// game's relative paths resolve there and anything it writes stays out of the source tree.
class PlaythroughTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform::SetAudioDevice(&audio_);
        // Read before anything can fail: a fatal failure below skips the test body but still runs
        // TearDown, which needs the old directory to go back to.
        oldDir_ = std::filesystem::current_path();
        // mkdtemp overwrites the six X in place, so the pattern is a writable string, and
        // afterwards it holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "qm_play_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::current_path(dir_);
        std::filesystem::create_directory_symlink(QM_DATA_DIR, dir_ / "Data");
    }
    void TearDown() override {
        // The base is torn down while the fake audio is still installed; the pointer is then
        // cleared before audio_ goes with the fixture.
        GameTest::TearDown();
        platform::SetAudioDevice(nullptr);
        // Leave the folder before it is deleted. remove_all takes away the Data link itself and
        // does not follow it into the generated data, and the error code keeps a failed cleanup
        // from throwing.
        std::filesystem::current_path(oldDir_);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    ScriptRun Play(const std::string& name, const std::function<void(const ScriptAction&)>& onAction = {}) {
        // The game's standard output is caught and dropped, and with it whatever onAction prints,
        // since the callback runs inside the capture.
        testing::internal::CaptureStdout();
        ScriptRun run = PlayScript(*device_, LoadScript(std::string(QM_SCRIPTS_DIR) + "/" + name), onAction);
        testing::internal::GetCapturedStdout();
        return run;
    }

    fake::FakeAudio audio_;
    std::filesystem::path oldDir_;
    std::filesystem::path dir_;
};

TEST_F(PlaythroughTest, ANewGameFromTheMenu) {
    std::vector<std::string> shots;
    ScriptRun run = Play("new_game.play", [&](const ScriptAction& a) {
        if (a.kind == ScriptAction::Shot) {
            // The stage is probed when the shot is taken, so one string ties the shot's name to
            // where the game was, as in "menu:title".
            shots.push_back(a.name + ":" + testing_support::Probe("stage"));
        }
    });
    EXPECT_EQ(run.failures, std::vector<std::string>{});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(shots, (std::vector<std::string>{"menu:title", "first_screen:one"}));
    // Textures are counted only after the exit has run, so one still alive then is a leak and not
    // simply in use.
    RunExit();
    EXPECT_EQ(device_->liveTextures(), 0);
}

// The whole road played from the title's Start to the ending and back to
// the title's menu, as the player's hands would play it.
TEST_F(PlaythroughTest, TheSolvedRoadFromTheTitleToTheEndingAndBackToTheMenu) {
    std::vector<std::string> stages;
    ScriptRun run = Play("solve.play", [&](const ScriptAction&) {
        const std::string now = testing_support::Probe("stage");
        // Only a change from the last entry is noted: title, title, one, one gives title, one. A
        // later return to the title is a new entry, which is how it comes to stand twice in the
        // expected list.
        if (stages.empty() || stages.back() != now) {
            stages.push_back(now);
        }
    });
    EXPECT_EQ(run.failures, std::vector<std::string>{});
    EXPECT_EQ(stages, (std::vector<std::string>{"title", "one", "ending", "title"}));
    EXPECT_EQ(testing_support::Probe("menu"), "1.1");
    EXPECT_EQ(run.exitCode, 0);
    RunExit();
    EXPECT_EQ(device_->liveTextures(), 0);
}

// The hazards of the retried road, in the order the road meets them, with
// the walker's mode when each has ended the game.
struct Hazard {
    const char* name;
    int mode;
};
// The names are also the endings of the script's shot names: before_stone, lost_stone and
// after_stone belong to the first row. Several hazards share MODE_HIT, so the mode alone does not
// tell them apart.
const Hazard kHazards[] = {
    {"stone", MODE_HIT},  {"seed_pod", MODE_FATAL14}, {"nest", MODE_HIT},  {"pot", MODE_HIT},
    {"acorn", MODE_HIT},  {"gap", MODE_FATAL13},      {"swarm", MODE_HIT}, {"tent", MODE_FATAL16},
};

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// "coll[12].x" -> table "coll", index 12, field "x"; false for a plain field.
bool Indexed(const std::string& name, std::string& table, int& index, std::string& field) {
    // For "coll[12].x" open is 4 and close is 7, so the index is the two characters from 5 and the
    // field starts at 9. A name that ends in its bracket, such as "stage.recycleCount[0]", has no
    // "]." and counts as plain. When false is returned the outputs are left as they were.
    const std::size_t open = name.find('['), close = name.find("].");
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return false;
    }
    table = name.substr(0, open);
    index = std::stoi(name.substr(open + 1, close - open - 1));
    field = name.substr(close + 2);
    return true;
}

// Values that the game leaves unrewound on purpose, by name, and why (the
// same as tests/world_step/rewind_property_test.cpp finds for a walk with
// nothing in the way, and what a game over adds).
struct Unrewound {
    std::vector<const char*> names;
    const char* why;
};

// Names are matched whole, and an entry excuses its value at every hazard, not only at the one its
// reason speaks of. A name added here therefore loosens the check for the whole road.
const Unrewound kUnrewound[] = {
    {{"stage.gameOverArmed[0]", "stage.gameOverArmed[1]", "stage.gameOverArmed[2]"},
     "the game-over pictures stay armed for the rest of the game; each one shows only while its own hazard is "
     "there again at a game over"},
    {{"stage.stolenSlot", "stage.theftHead", "stage.headVariant"},
     "the theft walked back gives the slot back but keeps the slot it drew and the head it showed"},
    {{"back[19].x", "back[19].y", "stage.back19Key", "stage.back19Frame"},
     "the butterfly does not walk back pose for pose: a step forward takes its path on while it is right of -110, "
     "a step back takes it back while it is left of 810, and each scrolls it otherwise, so walked back it can "
     "stand at another key of its path, its wings at that key's beat"},
    {{"obj[9].x"}, "the sun sprite's path ends at its rest position, not where the scroll had brought it"},
    {{"back[90].x", "back[91].x", "stage.back90Frame"},
     "the frog and its hop are placed from each other at their turns by offsets that do not cancel, and the "
     "frog's blink comes back at another frame"},
    {{"stage.back91Frame", "stage.back91Count"},
     "the frog's hop counters; the hop is hidden again both times and its next turn starts them anew"},
    {{"stage.back13Frame"}, "the songbird in the shaken apple tree, hidden again both times"},
    {{"obj[13].x"},
     "the seed pod walked back over its taking root comes back a little left of where it sprouted, and is torn "
     "out at once"},
    {{"coll[18].x", "coll[18].hitBox.left", "coll[18].hitBox.right", "coll[18].frame"},
     "the owl and the owl dropping its acorn are placed from each other at their turns by offsets that do not "
     "cancel, and the owl takes its turn back on its last wingbeat whichever it flew on"},
    {{"stage.eventStamp[37]"},
     "the walk's drift back to its place after the leap stamps every step of it, and no step back clears the "
     "stamp: walked back into the drift, it holds the drift's last step"},
    {{"stage.back29StartX"},
     "the rolled hedgehog keeps the x its slide began at until it is walked back up to where it appeared; the "
     "slide begins at that x whenever it comes again"},
    {{"coll[5].frame"}, "the scarecrow's sway counts on at the step it appears, on screen or not, but back only on it"},
    {{"stage.eventStamp[16]"},
     "the swallow's path end is not cleared by the step back: the path ends at the same step whenever it is "
     "walked again"},
    {{"stage.recycleCount[0]", "stage.recycleCount[5]", "back[54].x", "back[54].state", "back[71].x", "back[71].y"},
     "a recycled piece of scenery is moved on once it has left the left edge, and moved back when a step back "
     "finds it past the right edge: walked back to the step at which it was moved on, it can stand at its other "
     "place, off screen either way, with the count one apart, until the next step forward"},
};

const char* Listed(const std::string& name) {
    for (const Unrewound& u : kUnrewound) {
        for (const char* n : u.names) {
            if (name == n) {
                return u.why;
            }
        }
    }
    return nullptr;
}

// Not a pixel of it on the screen.
bool OffTheScreen(const testing_support::Snapshot& s, const std::string& object) {
    const double x = s.at(object + ".x");
    // The right edge of the picture is exclusive: at x -50 a width of 50 ends at 0 and shows
    // nothing, while at x -49 one column still shows.
    return x + s.at(object + ".drawW") <= 0 || x >= 800;
}

// Why a value of the scene walked back over a lost hazard may differ from the
// scene before it; nullptr for one that must be as it was.
const char* WhyUnrewound(const std::string& name, const testing_support::Snapshot& before,
                         const testing_support::Snapshot& after) {
    // Both snapshots must hold the same state out of the list. COLL_ABSENT before and COLL_GONE
    // after does not count, though both are listed.
    auto bothIn = [&](const std::string& key, std::initializer_list<int> states) {
        for (int s : states) {
            if (before.at(key) == s && after.at(key) == s) {
                return true;
            }
        }
        return false;
    };
    std::string table, field;
    int i = 0;
    if (Indexed(name, table, i, field)) {
        const std::string state = table + "[" + std::to_string(i) + "].state";
        // The table is tested before bothIn in each term, so a state is looked up only for the
        // three tables that are known to have one.
        const bool absent = field != "state" && ((table == "coll" && bothIn(state, {COLL_ABSENT, COLL_GONE})) ||
                                                 (table == "back" && bothIn(state, {BACK_ABSENT})) ||
                                                 (table == "obj" && bothIn(state, {BAG_OBJ_ABSENT})));
        if (absent) {
            return "absent both times, not drawn, and placed anew when the event that brings it comes again";
        }
        const auto onOrOff = [](double v) { return v == BACK_ONSCREEN || v == BACK_OFFSCREEN; };
        // Here the two states may differ, one on and one off the screen, but the position must put
        // the object outside the picture in both snapshots. A visible object that changed its
        // state is still reported.
        if (table == "back" && field == "state" && onOrOff(before.at(state)) && onOrOff(after.at(state)) &&
            OffTheScreen(before, table + "[" + std::to_string(i) + "]") &&
            OffTheScreen(after, table + "[" + std::to_string(i) + "]")) {
            return "entirely off the screen at the edge of the visible band: on or off it by the way it came there";
        }
        // A box has to match only when its object is in the same one of these three states both
        // times. If the state itself changed, the box is passed over here, but the state's own
        // difference is still reported.
        if (table == "coll" && StartsWith(field, "hitBox") && !bothIn(state, {COLL_ONSCREEN, COLL_PLAYING, COLL_DONE})) {
            return "a hit box is worked out each frame only while its object is on screen; off it, it keeps the "
                   "last one, and the rules test it only on screen";
        }
        // The index into char is a mode number. If either snapshot was taken in that mode, its
        // animation's place has to match.
        if (table == "char" && (field == "x" || field == "y") && before.at("stage.mode") != i &&
            after.at("stage.mode") != i) {
            return "a mode's own animation is placed where the mode starts, and is not drawn in another mode";
        }
    }
    if (StartsWith(name, "stage.extraHitBox")) {
        return "the extra boxes are worked out only while the objects they belong to are on screen";
    }
    // The general rules come first and the list of single names last; a name found in neither
    // gives nullptr and so fails the test.
    return Listed(name);
}

std::string Unexplained(const testing_support::Snapshot& before, const testing_support::Snapshot& after) {
    std::string out;
    for (const std::string& line : testing_support::Differences(before, after, 1000)) {
        // A difference line starts with the value's name, up to the colon; that name is what the
        // rules are asked about.
        if (!WhyUnrewound(line.substr(0, line.find(':')), before, after)) {
            out += "  " + line + "\n";
        }
    }
    // An empty text means all differences have a reason. The caller compares it with "", so a
    // failure prints the offending lines themselves.
    return out;
}

// The road lost at each hazard, walked back over, and then got past: the
// scene walked back to is the scene that was there before the loss, and the
// game still goes on to the ending and the title's menu.
TEST_F(PlaythroughTest, EachHazardLostAndWalkedBackOverLeavesTheSceneAsItWas) {
    std::map<std::string, testing_support::Snapshot> shots;
    std::map<std::string, std::string> lostIn;
    std::vector<std::string> stages;
    ScriptRun run = Play("retry.play", [&](const ScriptAction& a) {
        // The stage is noted before the return below, so the title and the ending are counted
        // though no snapshot is taken in them.
        const std::string now = testing_support::Probe("stage");
        if (stages.empty() || stages.back() != now) {
            stages.push_back(now);
        }
        // The cast gives null in any other stage, whose shots are passed over because there is no
        // road scene to compare.
        auto* stage = dynamic_cast<CStage_One*>(CStageManager::GetInstance()->currentStage);
        if (a.kind != ScriptAction::Shot || !stage) {
            return;
        }
        shots[a.name] = testing_support::TakeSnapshot(*stage, *CBag::GetInstance());
        if (StartsWith(a.name, "lost_")) {
            // "lost_" is five characters, so "lost_stone" is filed under "stone", the name used in
            // kHazards.
            lostIn[a.name.substr(5)] = testing_support::Probe("mode");
        }
    });
    EXPECT_EQ(run.failures, std::vector<std::string>{});
    for (const Hazard& h : kHazards) {
        SCOPED_TRACE(h.name);
        const std::string before = std::string("before_") + h.name, after = std::string("after_") + h.name;
        // Checked before the maps are indexed: operator[] would make two empty snapshots for a
        // missing pair, with no differences to find. Being an ASSERT, it ends the whole test, not
        // just this hazard.
        ASSERT_TRUE(shots.count(before) && shots.count(after)) << "the script does not lose at " << h.name;
        // If the script took no lost_ shot for this hazard, the lookup yields an empty string,
        // which equals no mode number, so that fails here too.
        EXPECT_EQ(lostIn[h.name], std::to_string(h.mode)) << "lost to something else";
        EXPECT_EQ(Unexplained(shots[before], shots[after]), "") << "walked back over, the scene is not as it was";
    }
    EXPECT_EQ(stages, (std::vector<std::string>{"title", "one", "ending", "title"}));
    EXPECT_EQ(testing_support::Probe("menu"), "1.1");
    EXPECT_EQ(run.exitCode, 0);
    RunExit();
    EXPECT_EQ(device_->liveTextures(), 0);
}

}  // namespace
