// Walking back rewinds the scene: from a new game on the generated level,
// with no bag action and the walker lifted out of the road's reach (so that
// no hazard of the road ends the walk: the rules' own tests cover what the
// walker touches), N walk steps forward and N back leave every position,
// state, frame counter, key and stamp that the step moves as it was, but for
// the few that the game leaves unrewound on purpose (listed below with the
// reason). A frame runs between the steps, as in the game: it keeps which
// objects are on screen, which the steps' events depend on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/stage_fixture.h"

namespace {

using Snapshot = std::map<std::string, double>;

// The text is the key under which a value is stored, for example At("coll", 5, "x") gives
// "coll[5].x". The names in kUnrewound are spelled the same way, so a change of format here must
// be made there too.
std::string At(const char* table, int i, const char* field) {
    return std::string(table) + "[" + std::to_string(i) + "]." + field;
}

// The scene is copied by value into a map from field name to number, every value widened to double
// so that counters, flags and angles can be compared alike. The loops have fixed bounds and the
// names are fixed, so two snapshots hold the same keys, which Differences relies on. A field that
// is not copied here is not compared: one newly moved by the walk step has to be added.
Snapshot Take(const CStage_One& g, const CBag& b, const CCommonUI& ui) {
    Snapshot s;
    for (int i = 0; i < kCharCount; ++i) {
        s[At("char", i, "x")] = g.charObj[i].x;
        s[At("char", i, "y")] = g.charObj[i].y;
        s[At("char", i, "frame")] = g.charObj[i].frame;
    }
    s["head.x"] = g.head.x;
    s["head.y"] = g.head.y;
    for (int i = 0; i < kBackCount; ++i) {
        s[At("back", i, "x")] = g.backObj[i].x;
        s[At("back", i, "y")] = g.backObj[i].y;
        s[At("back", i, "state")] = g.backObj[i].state;
    }
    for (int k = 0; k < kCollCount; ++k) {
        s[At("coll", k, "x")] = g.collObj[k].x;
        s[At("coll", k, "y")] = g.collObj[k].y;
        s[At("coll", k, "state")] = g.collObj[k].state;
        s[At("coll", k, "frame")] = g.collObj[k].frame;
        s[At("coll", k, "stamp")] = g.collObj[k].stamp;
    }
    // One index runs through the objects, their animations and the bag's slots, so kBagObjects has
    // to be within the bounds of all three arrays.
    for (int n = 0; n < kBagObjects; ++n) {
        s[At("obj", n, "x")] = b.objects[n].x;
        s[At("obj", n, "y")] = b.objects[n].y;
        s[At("obj", n, "state")] = b.objects[n].state;
        s[At("anim", n, "step")] = b.anims[n].step;
        s[At("slot", n, "item")] = b.slots[n].item;
        s[At("slot", n, "occupied")] = b.slots[n].occupied;
    }
    // The key carries the stamp's number, not its constant's name, which is why the exemption
    // table has to say "eventStamp[16]".
    for (int i = 0; i < STAMP_COUNT; ++i) {
        s["eventStamp[" + std::to_string(i) + "]"] = g.eventStamp[i];
    }
    for (int c = 0; c < 6; ++c) {
        s["recycleCount[" + std::to_string(c) + "]"] = g.recycleCount[c];
        s["recycleDone[" + std::to_string(c) + "]"] = g.recycleDone[c];
    }
    // Three parallel arrays are folded into one record per copy: "back11Copy[0].x" comes from
    // back11CopyX[0].
    for (int k = 0; k < 4; ++k) {
        s["back11Copy[" + std::to_string(k) + "].state"] = g.back11CopyStates[k];
        s["back11Copy[" + std::to_string(k) + "].x"] = g.back11CopyX[k];
        s["back11Copy[" + std::to_string(k) + "].y"] = g.back11CopyY[k];
    }
    for (int i = 0; i < 5; ++i) {
        s["pieceLodged[" + std::to_string(i) + "]"] = b.pieceLodged[i];
        s["pieceFixed[" + std::to_string(i) + "]"] = b.pieceFixed[i];
    }
    // Single values go in under hand-written names. Nothing but care ties a name to the member
    // beside it, and a failure is reported under the name.
    const std::pair<const char*, double> fields[] = {
        {"mode", g.mode},
        {"headVariant", g.headVariant},
        {"theftHead", g.theftHead},
        {"stolenSlot", g.stolenSlot},
        {"tentBurning", g.tentBurning},
        {"back1Frame", g.back1Frame},
        {"char2Key", g.char2Key},
        {"fall7Count", g.fall7Count},
        {"back12Frame", g.back12Frame},
        {"back13Frame", g.back13Frame},
        {"back6Frame", g.back6Frame},
        {"back14Frame", g.back14Frame},
        {"back16Frame", g.back16Frame},
        {"back17Frame", g.back17Frame},
        {"back18Frame", g.back18Frame},
        {"back19Frame", g.back19Frame},
        {"back21Frame", g.back21Frame},
        {"back22Frame", g.back22Frame},
        {"back23Frame", g.back23Frame},
        {"back24Key", g.back24Key},
        {"back25Frame", g.back25Frame},
        {"back27Frame", g.back27Frame},
        {"back29Frame", g.back29Frame},
        {"back30Frame", g.back30Frame},
        {"back31Frame", g.back31Frame},
        {"back56Frame", g.back56Frame},
        {"back59Frame", g.back59Frame},
        {"back57Frame", g.back57Frame},
        {"back58Frame", g.back58Frame},
        {"back73Frame", g.back73Frame},
        {"back74Frame", g.back74Frame},
        {"back75Frame", g.back75Frame},
        {"back4Key", g.back4Key},
        {"obj9Key", g.obj9Key},
        {"back19Key", g.back19Key},
        {"coll7Key", g.coll7Key},
        {"back4Angle", g.back4Angle},
        {"coll10Angle", g.coll10Angle},
        {"back16ScaleX", g.back16ScaleX},
        {"coll7Start.x", g.coll7Start.x},
        {"coll7Start.y", g.coll7Start.y},
        {"obj12BounceKey", g.obj12BounceKey},
        {"obj12Land.x", g.obj12Land.x},
        {"obj12Land.y", g.obj12Land.y},
        {"back90Frame", g.back90Frame},
        {"back91Frame", g.back91Frame},
        {"back91Count", g.back91Count},
        {"back94Frame", g.back94Frame},
        {"back93Frame", g.back93Frame},
        {"back93Stamp", g.back93Stamp},
        {"obj13ChainPending", g.obj13ChainPending},
        {"obj10ChainPending", g.obj10ChainPending},
        {"back93Phase", g.back93Phase},
        {"coll7Scale", g.coll7Scale},
        {"coll7Angle", g.coll7Angle},
        {"back29LimitY", g.back29LimitY},
        {"back29StartX", g.back29StartX},
        {"back23Phase", g.back23Phase},
        {"fallHold", g.fallHold},
        {"coll1Variant", g.coll1Variant},
        {"scene11Done", g.scene11Done},
        {"back16Walking", g.back16Walking},
        {"obj11Set", g.obj11Set},
        {"obj12SlidePhase", g.obj12SlidePhase},
        {"back29Done", g.back29Done},
        {"theftDone", g.theftDone},
        {"path9Pending", g.path9Pending},
        {"scene10Pending", g.scene10Pending},
        {"obj12Landed", g.obj12Landed},
        {"coll19Landed", g.coll19Landed},
        {"coll17Done", g.coll17Done},
        {"back27Done", g.back27Done},
        {"obj2Frame", b.obj2Frame},
        {"obj7Frame", b.obj7Frame},
        {"obj5Frame", b.obj5Frame},
        {"obj9Frame", b.obj9Frame},
        {"obj12Frame", b.obj12Frame},
        {"obj13Frame", b.obj13Frame},
        {"sunFrame", b.sunFrame},
        {"obj0Angle", b.obj0Angle},
        {"obj12Angle", b.obj12Angle},
        {"itemCount", b.itemCount},
        {"worldStep", ui.worldStep},
        {"gameStarted", ui.gameStarted},
        {"backScrollGate", ui.backScrollGate},
        {"bagScrollGate", ui.bagScrollGate},
        {"collScrollGate", ui.collScrollGate},
        {"placedMoveGate", ui.placedMoveGate},
    };
    // Assigning by name means that a name used twice would keep only the later value, so each has
    // to be unique in the whole snapshot.
    for (const auto& [name, value] : fields) {
        s[name] = value;
    }
    return s;
}

// Were the stamps renumbered, "eventStamp[16]" would quietly excuse some other event; this stops
// the build instead.
static_assert(STAMP_BACK4_END == 16, "named by its index below");

// What the game leaves unrewound on purpose, and why.
struct Unrewound {
    // Full snapshot keys, matched as whole strings; several fields may share one reason.
    std::vector<const char*> fields;
    // Differences only asks whether there is a reason; the text itself is for whoever reads the
    // table.
    const char* why;
};

// An exemption holds for every walk compared through Differences, whatever its length, and hides
// any change in that field, large or small. Entries are therefore kept to single fields: bag
// object 13 is excused for its x, while its y and state must still come back.
const Unrewound kUnrewound[] = {
    {{"gameStarted"}, "set by the first step of a game and kept for the rest of it"},
    {{"headVariant", "theftHead"}, "the theft's head stays; the walk cycle sets the head shown back to 0"},
    {{"back[19].x"},
     "its path's key 0 is a fixed pose: walked back to its start it leaves the path there, not where its wait had "
     "brought it, and waits off screen a few pixels from where it began"},
    {{"obj[9].x"},
     "its path's key 0 is its rest position: walked back it leaves the path there, not where the scroll had "
     "brought it, and lies off screen a few pixels from where it began"},
    {{"back[90].x"},
     "each of the pair 90 and 91 is placed from the other at their turns (+21 on; -51 and +9 back), offsets that "
     "do not cancel, so a turn walked back leaves background object 90 ten pixels off"},
    {{"back[91].x", "back[91].y"}, "hidden again by its turn walked back; its next turn places it anew"},
    {{"coll[5].x", "coll[5].y", "obj[7].x", "obj[7].y", "coll[7].x", "coll[7].y"},
     "placed by an event (background 4's path end, background 16's drop) and hidden again by its undo: absent, "
     "not drawn, and placed anew when the event comes again"},
    {{"coll[11].x", "coll[11].y", "coll[12].x", "coll[12].y"},
     "placed by the seed pod taking root and by the bramble growing, hidden again by their undo: absent, not drawn, "
     "and placed anew when the pod takes root again"},
    {{"obj[13].x"},
     "walked back over its taking root, the seed pod comes back 30 pixels left of where it sprouted (its undo places "
     "it 250 pixels right of the bramble, which had grown 280 pixels left of it) and scrolls on from there"},
    {{"coll[10].x", "coll[10].y", "back[31].x", "back[31].y"},
     "the badger's pot and its shards, placed by the throw and by the pot's end, hidden again by their undo: absent, "
     "not drawn, and placed anew when the badger throws again"},
    {{"coll[17].x", "coll[17].y", "coll[19].x", "coll[19].y"},
     "the owl dropping its acorn, and the acorn, placed by the owl's swoop and hidden again by its undo: absent, not "
     "drawn, and placed anew at the next swoop"},
    {{"coll[18].x", "coll[18].frame"},
     "the owl and the owl dropping its acorn are placed from each other at their turns (-30 on, where the other "
     "stands back), offsets that do not cancel, and the owl takes its turn back on its last wingbeat whichever it "
     "flew on, so the swoop walked back leaves the owl some pixels off and a wingbeat or two apart"},
    {{"coll[19].stamp"},
     "walked back over its landing the acorn waits again with its stamp kept; its next landing writes it anew"},
    {{"coll[5].frame"},
     "its sway counts on at the step it appears, on screen or not, but back only while it is on screen; it is "
     "absent again after the walk back"},
    {{"eventStamp[16]"},
     "the step back does not clear background 4's path end: the path ends at the same world step whenever it is "
     "walked again"},
};

// Looks through every entry for an exact match, so "coll[10].x" says nothing about "coll[10].y".
// Null means that the field has no excuse and must be restored.
const char* WhyUnrewound(const std::string& field) {
    for (const Unrewound& u : kUnrewound) {
        for (const char* name : u.fields) {
            if (field == name) {
                return u.why;
            }
        }
    }
    return nullptr;
}

// Shared ground for the rewind tests. NewGame comes first in each of them, since it sets the game
// that Walk, Now and FrameKeepsTheBand use; a test then takes a snapshot, walks and compares.
class Rewind : public testing_support::StageTest {
public:
    // High above the page: no box of the walker touches anything there.
    static constexpr int kLift = 5000;

    // The override has to call the base's set-up itself. The level data is chosen here, before
    // NewGame starts a game on it.
    void SetUp() override {
        StageTest::SetUp();
        UseGeneratedData();
    }

    // Returns void because gtest's ASSERT macros need that of a helper that uses them.
    void NewGame() {
        // What the game prints while starting is captured and dropped, which keeps it out of the
        // test's output. The matching Get call ends the capture, and has to come before another
        // one can begin.
        testing::internal::CaptureStdout();
        game_ = StartGame();
        testing::internal::GetCapturedStdout();
        ASSERT_NE(game_, nullptr);
        ui()->autoWalk = 0;  // only the steps the test takes
        // y grows downward, so subtracting lifts. The head has its own position and is raised by
        // the same amount to stay with the body. Both are moved before the first snapshot, so the
        // lift is part of the start and of the end alike.
        game_->charObj[MODE_WALK].y -= kLift;
        game_->head.y -= kLift;
        // A frame before the first step settles which objects are on screen. It also makes the
        // start snapshot follow a frame, as the one taken after a walk does.
        Frame();
    }

    // Which objects are on screen is the stage's frame's to keep (the visible
    // band); the steps' events depend on it.
    bool FrameKeepsTheBand() const { return game_->backObj[60].state == BACK_ONSCREEN; }

    // Every step is followed by its own frame, so the events of the next step see an up-to-date
    // band. Zero steps leave the scene alone.
    void Walk(int direction, int steps) {
        for (int i = 0; i < steps; ++i) {
            game_->StepWorld(direction);
            Frame();
            // Checked after each step, so that a walk that goes too far stops there and names the
            // world step, instead of ending in a long list of changed fields.
            ASSERT_EQ(game_->endingStarted, 0) << "the walk reached the cottage at world step " << ui()->worldStep;
        }
    }

    // The result is a copy, so a snapshot taken before a walk keeps its values while the game
    // moves on.
    Snapshot Now() const { return Take(*game_, *bag(), *ui()); }

    // The fields that differ from before, but for the listed ones.
    static std::vector<std::string> Differences(const Snapshot& before, const Snapshot& after) {
        std::vector<std::string> out;
        for (const auto& [field, value] : before) {
            // Throws if the key is absent, which cannot happen between two snapshots made by Take.
            const double now = after.at(field);
            // The comparison is exact, with no tolerance, for angles and scales too. The message
            // prints six decimals, so a very small drift can show the same number on both sides of
            // the arrow.
            if (now != value && !WhyUnrewound(field)) {
                out.push_back(field + ": " + std::to_string(value) + " -> " + std::to_string(now));
            }
        }
        return out;
    }

    // Null until NewGame has run; the fixture does not delete it.
    CStage_One* game_ = nullptr;
};

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "  " + line + "\n";
    }
    return text;
}

class RewindOverN : public Rewind, public ::testing::WithParamInterface<int> {};

// With N = 3 the snapshots lie before the first step and after the sixth. The world step is one of
// the compared fields, so a walk that ended at another step would fail as well.
TEST_P(RewindOverN, NStepsForwardAndNBackRestoreTheScene) {
    NewGame();
    // Tested before the walk, so that a stage whose frame does not keep the band fails for that
    // reason and not through its consequences.
    ASSERT_TRUE(FrameKeepsTheBand()) << "the stage's frame keeps the visible band";
    const Snapshot start = Now();
    Walk(STEP_FORWARD, GetParam());
    Walk(STEP_BACK, GetParam());
    const std::vector<std::string> diff = Differences(start, Now());
    EXPECT_TRUE(diff.empty()) << diff.size() << " fields differ after " << GetParam() << " steps there and back:\n"
                              << Lines(diff);
}

// The road to the cottage is a little over 240 steps of scrolling long; the
// ending starts there.
INSTANTIATE_TEST_SUITE_P(Steps, RewindOverN,
                         ::testing::Values(1, 2, 3, 5, 8, 13, 21, 34, 47, 55, 89, 120, 144, 180, 200, 221, 240));

class RewindZigzag : public Rewind, public ::testing::WithParamInterface<std::vector<int>> {};

// Legs walked forward, back, forward, ... that end at world step 0.
TEST_P(RewindZigzag, BackAndForthEndingAtTheStartRestoresTheScene) {
    NewGame();
    ASSERT_TRUE(FrameKeepsTheBand()) << "the stage's frame keeps the visible band";
    const Snapshot start = Now();
    int direction = STEP_FORWARD;
    for (int leg : GetParam()) {
        Walk(direction, leg);
        // The direction turns after each leg, so legs at even places in the list, counting from 0,
        // go forward and the others back.
        direction = direction == STEP_FORWARD ? STEP_BACK : STEP_FORWARD;
    }
    // A list of legs that does not add up to zero is caught here, before its differences are taken
    // for a fault in the rewinding.
    ASSERT_EQ(ui()->worldStep, 0);
    const std::vector<std::string> diff = Differences(start, Now());
    EXPECT_TRUE(diff.empty()) << diff.size() << " fields differ:\n" << Lines(diff);
}

// The ground ring's strips that show on the screen, left to right.
std::vector<int> GroundOnScreen(const CStage_One& g) {
    std::vector<int> xs;
    for (int i = 50; i <= 55; ++i) {
        const BackObj& strip = g.backObj[i];
        // A strip counts if any part of it lies between 0 and 800: one that starts at 800, or
        // whose right edge is exactly 0, is left out.
        if (strip.x < 800 && strip.x + strip.drawW > 0) {
            xs.push_back(strip.x);
        }
    }
    // In a ring the order of the indices need not be the order on screen. Sorting gives BareGround
    // the ascending list it needs, and lets two pictures compare equal by place alone, whichever
    // strip fills it.
    std::sort(xs.begin(), xs.end());
    return xs;
}

// The screen's width (0 to 800) that the strips on it leave bare.
int BareGround(const CStage_One& g, const std::vector<int>& xs) {
    int covered = 0;  // the screen is covered from 0 up to here
    int bare = 0;
    for (int x : xs) {
        // Adds the gap between the ground so far and this strip. If the ground reaches 400 and the
        // next strip starts at 410, 10 pixels are bare; a strip starting at or before 400 adds
        // nothing.
        bare += std::max(0, std::min(x, 800) - covered);
        // The maximum keeps the covered edge from moving back where strips overlap. The width of
        // object 50 stands for every strip, so the ring's strips are taken to be equally wide.
        covered = std::max(covered, x + g.backObj[50].drawW);
    }
    // The rest of the screen to the right is bare too; with no strips at all the result is the
    // full 800.
    return bare + std::max(0, 800 - covered);
}

// The road's ground lies across the screen from the first step to the
// cottage, and walked to and fro over any stretch it comes back strip for
// strip where it was at each world step.
TEST_F(Rewind, TheGroundLiesAcrossTheRoadAndComesBackStripForStrip) {
    constexpr int kRoad = 240;  // steps of scrolling, to just before the cottage
    NewGame();
    std::vector<std::vector<int>> ground;
    // Records 241 pictures, the first before any step, so that ground[s] is the picture at world
    // step s. The last round only records, and the walk stays at step 240.
    for (int step = 0; step <= kRoad; ++step) {
        ground.push_back(GroundOnScreen(*game_));
        EXPECT_EQ(BareGround(*game_, ground.back()), 0) << "world step " << step << ": the ground is broken";
        if (step < kRoad) {
            Walk(STEP_FORWARD, 1);
        }
    }
    int direction = STEP_BACK;
    // Starting from 240, the legs turn at world steps 40, 160, 80, 230, 170 and 240 and end at 0,
    // so stretches of the road are crossed repeatedly in both directions.
    for (int leg : {200, 120, 80, 150, 60, 70, 240}) {
        for (int i = 0; i < leg; ++i) {
            Walk(direction, 1);
            // Guards the lookup below, whose last valid index is kRoad.
            ASSERT_LE(ui()->worldStep, kRoad);
            EXPECT_EQ(GroundOnScreen(*game_), ground[static_cast<std::size_t>(ui()->worldStep)])
                << "world step " << ui()->worldStep;
        }
        direction = direction == STEP_FORWARD ? STEP_BACK : STEP_FORWARD;
    }
    EXPECT_EQ(ui()->worldStep, 0);
}

// Forward and back legs must balance, and no turn may pass the end of the road. 10, 4, 20, 26 goes
// through world steps 10, 6, 26 and 0; 200, 150, 190, 240 goes through 200, 50, 240 and 0, the
// farthest of these walks.
INSTANTIATE_TEST_SUITE_P(Legs, RewindZigzag,
                         ::testing::Values(std::vector<int>{10, 4, 20, 26}, std::vector<int>{50, 49, 1, 2},
                                           std::vector<int>{100, 30, 60, 130},
                                           std::vector<int>{7, 3, 7, 3, 7, 3, 7, 3, 7, 3, 7, 27},
                                           std::vector<int>{200, 150, 190, 240}));

}  // namespace
