// Which interaction rules and which of the walk step's scripted sequences
// the two playthroughs set off, measured while the plans play (the same
// input, frame by frame, as the scripts: plans_test.cpp keeps them equal):
// a watcher on the rules records the first world step at which each rule
// fired, and a look at the stage after every frame records the modes the
// walker enters, the event stamps written, the one-shots started and the
// objects that events bring out. The table goes to docs/rules_seen.md
// (QM_UPDATE_DOCS=1 writes it anew); a rule that no playthrough fires must
// say why below, and one that says why must indeed stay unfired.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "stage_one/rule_scene.h"
#include "support/road_player.h"
#include "support/stage_fixture.h"

namespace {

using testing_support::LoadPlan;
using testing_support::RoadPlayer;

// Every rule of the rule engine, block by block, in the engine's order.
struct RuleRow {
    // AllRules picks rows by this number and does not carry over whatever it finds: blocks 1 to 6,
    // 12, 13 and 15 are taken from kBlockRules, while 7 to 11 and 14 are built from kPieces.
    int block;
    // This is the key that joins everything: a fired rule's TableName, the entries of kUnfired and
    // the first column lookup in Doc must spell it exactly alike, or the test reports the rule as
    // unfired or unknown.
    const char* name;
    const char* what;
};

// Position matters as well as content. Blocks 1 to 6 must come first, because AllRules stops its
// first pass at the first row above block 6, and the block 15 row must stay last, because AllRules
// takes it as the final element. A row of a new block needs a pass of its own there.
const RuleRow kBlockRules[] = {
    {1, "1.1", "stone on the barrel (coll 21): debris copy 1"},
    {1, "1.2", "stone on the haystack (coll 22): debris copy 2"},
    {1, "1.3", "stone on the crates (coll 23): debris copy 3"},
    {1, "1.4", "stone on the magpie (coll 14): magpie caught (back 56)"},
    {1, "1.5", "stone on the magpie flying off (coll 15): loot dropped (back 59)"},
    {1, "1.6", "stone on the hedgehog (coll 13): rolled into a ball (back 29)"},
    {1, "1.7", "stone on the pot (coll 10): pot shatters (back 31)"},
    {1, "1.8", "stone on the seed pod lying in the scene: split"},
    {1, "1.9", "stone on the seed pod placed: split"},
    {1, "1.10", "stone on the spreading bramble (coll 11): cut down (back 26)"},
    {1, "1.11", "stone on the bramble creature (coll 12): cut down (back 26)"},
    {1, "1.12", "stone on the cart (coll 9) with its wheel on: smashed (back 22)"},
    {1, "1.13", "stone on the swarm (coll 7): crushed (debris, back 11)"},
    {1, "1.14", "stone on the angry swarm (coll 8): crushed (debris, back 11)"},
    {1, "1.15", "stone on the goat (coll 0): its one-shot"},
    {1, "1.16", "stone on the tent (coll 24): its one-shot"},
    {1, "1.17", "stone on the balloon lying in the scene: popped"},
    {1, "1.18", "stone on the balloon placed: popped"},
    {1, "1.19", "stone on the scarecrow (coll 5): crushed, debris copy 0"},
    {1, "1.20", "stone on the bell rope (coll 4): the rope is gone"},
    {1, "1.21", "stone on the snail (coll 1) awake: crushed, empty shell (back 2)"},
    {1, "1.22", "stone on the hornets' nest (coll 2): split"},
    {1, "1.23", "stone on the walker: knocked over (HIT)"},
    {1, "1.24", "stone on the walker leaping the goat: falls (FALL)"},
    {1, "1.25", "stone on the rider on the snail: thrown off (HIT_ALT)"},
    {1, "1.26", "stone on the snail leaping: rider thrown off (HIT_ALT)"},
    {1, "1.27", "stone on the dismount: thrown off (HIT_ALT or HIT, resting snail back 3)"},
    {1, "1.28", "stone on the balloon flight: the balloon pops"},
    {2, "2.1 on its target", "the board (obj 11) in the boardwalk's gap (extra box 5): set"},
    {2, "2.1 used up", "the board anywhere else: floats away (back 30)"},
    {3, "3.1", "the hedgehog (coll 13) on the pot (coll 10): both gone (backs 31, 29)"},
    {3, "3.2", "the acorn (coll 19) lands on the hedgehog: caught, hedgehog rolls (back 29)"},
    {4, "4.1", "the apple (obj 5) on the pot: pot shatters (back 31)"},
    {4, "4.2", "the acorn lands on the apple: caught"},
    {5, "5.1", "the wheel (obj 12) on the barrel: debris copy 1"},
    {5, "5.2", "the wheel on the haystack: debris copy 2"},
    {5, "5.3", "the wheel on the crates: debris copy 3"},
    {5, "5.4", "the wheel on the walker: knocked over (HIT)"},
    {5, "5.5", "the wheel on the hedgehog: rolled into a ball (back 29)"},
    {5, "5.6", "the wheel on the magpie: caught (back 56)"},
    {5, "5.7", "the wheel on the magpie flying off: loot dropped (back 59)"},
    {5, "5.8", "the wheel on the scarecrow: crushed, debris copy 0"},
    {6, "6.1", "the walker at the unlit tent's camp fire (extra box 7): singed (FATAL16)"},
    {6, "6.2", "the walker under the placed sun sprite (obj 9): dazzled (FATAL15)"},
    {6, "6.3", "the placed sun sprite on the tent: the camp fire burns (tent one-shot)"},
    {6, "6.4", "the walker on the stone lying in the scene: knocked over (HIT)"},
    {6, "6.5", "the acorn on the walker's head: knocked over (HIT)"},
    {6, "6.6", "the magpie (coll 14) at the walker: the theft"},
    {6, "6.7", "the walker on the hedgehog: knocked over (HIT)"},
    {6, "6.8", "the walker at the bramble creature: gobbled (back 25)"},
    {6, "6.9", "the pot on the walker's head: knocked over (HIT)"},
    {6, "6.10", "the walker at the boardwalk's gap: falls through (FATAL13)"},
    {6, "6.11", "the walker in the swarm: knocked over (HIT)"},
    {6, "6.12", "the walker under the placed balloon: flies off (FLY)"},
    {6, "6.13", "the walker at the goat: leaps over it (PATH2)"},
    {6, "6.14", "the walker at the snail: climbs on (PATH3, awake) or over (PATH4)"},
    {6, "6.15", "the walker at the hornets' nest: stung (HIT)"},
    {6, "6.16", "the walker at the bell rope: pulls it (SCENE11)"},
    {12, "12.1", "the rider at the seed pod lying in the scene: split"},
    {12, "12.2", "the rider at the seed pod placed: split"},
    {12, "12.3", "the rider at the spreading bramble: cut down (back 26)"},
    {12, "12.4", "the rider at the bramble creature: cut down (back 26)"},
    {12, "12.5", "the rider at the hornets' nest: the snail leaps (PATH9)"},
    {12, "12.6", "the rider at the vine (coll 3): its one-shot"},
    {12, "12.7", "the rider at the vine swung: dismount (SCENE10)"},
    {13, "13.1", "the seed pod placed on the stump (coll 20): the frog's chain"},
    {13, "13.2", "the feather (obj 10) placed on the stump: the frog's chain"},
    {15, "15.1", "the turnip (obj 2) at the snail's nose: it wakes (coll 1 one-shot)"},
};

// Blocks 7 to 11 are one family of ten rows, one block per piece; 14 lodges
// the pieces.
struct PieceRow {
    // The bag object number, matched against the piece number the rule watcher is handed.
    int object;
    int block;
    int lodging;  // its row in block 14
    const char* name;
};
// Each row ties one bag object to its own block and its lodging row: object 6, for instance, is
// the leaf tile, whose falls are rules 10.1 to 10.10 and whose lodging is 14.4.
const PieceRow kPieces[] = {
    {1, 7, 1, "sun tile"}, {3, 8, 2, "wave tile"}, {4, 9, 3, "flower tile"}, {6, 10, 4, "leaf tile"}, {8, 11, 5, "moon tile"},
};
// The index plus one is the row number within a piece's block, so index 2 is 7.3, 8.3 and so on.
// Unfired sets its reasons by those same numbers (.3, .5, .6, .7, .9), so reordering these texts
// would put reasons beside the wrong rules.
const char* const kPieceRuleWhat[10] = {
    "on the tent: its one-shot",
    "on the scarecrow: crushed, debris copy 0",
    "on the seed pod lying in the scene: split",
    "on the seed pod placed: split",
    "on the spreading bramble: cut down",
    "on the bramble creature: cut down",
    "on the barrel: debris copy 1",
    "on the haystack: debris copy 2",
    "on the crates: debris copy 3",
    "on the walker: knocked over (HIT)",
};

// Unlike RuleRow this holds strings of its own, since the pieces' names and texts are put together
// at run time.
struct Row {
    int block;
    std::string name;
    std::string what;
};

// Flattens the tables into block order, 1 to 15, which is the order the page prints: 58 rows of
// blocks 1 to 6, 50 of the pieces, 9 of blocks 12 and 13, 5 lodgings and the last one, 123 in all.
std::vector<Row> AllRules() {
    std::vector<Row> rows;
    for (const RuleRow& r : kBlockRules) {
        if (r.block > 6) {
            break;
        }
        rows.push_back({r.block, r.name, r.what});
    }
    for (const PieceRow& p : kPieces) {
        for (int i = 0; i < 10; ++i) {
            rows.push_back({p.block, std::to_string(p.block) + "." + std::to_string(i + 1),
                            std::string("the ") + p.name + " " + kPieceRuleWhat[i]});
        }
    }
    for (const RuleRow& r : kBlockRules) {
        if (r.block == 12 || r.block == 13) {
            rows.push_back({r.block, r.name, r.what});
        }
    }
    for (const PieceRow& p : kPieces) {
        rows.push_back({14, "14." + std::to_string(p.lodging),
                        std::string("the ") + p.name + " lodges in its place on the picture board"});
    }
    // Block 15 has a single row, taken from the end of kBlockRules by position and not by its
    // number.
    rows.push_back({15, kBlockRules[std::size(kBlockRules) - 1].name, kBlockRules[std::size(kBlockRules) - 1].what});
    return rows;
}

// The name a fired rule goes by in the table: the pieces' rows by their
// block, the lodging by its row.
std::string TableName(const char* rule, int piece) {
    // The watcher reports a piece's rule under a name shared by all five pieces, and the piece
    // number tells them apart. With piece 6, "p.3" becomes "10.3" and "14" becomes "14.4".
    const std::string name = rule;
    for (const PieceRow& p : kPieces) {
        if (p.object != piece) {
            continue;
        }
        if (name.rfind("p.", 0) == 0) {
            // Dropping just the first letter keeps the dot, so the block number can be put
            // straight in front.
            return std::to_string(p.block) + name.substr(1);
        }
        if (name == "14") {
            return "14." + std::to_string(p.lodging);
        }
    }
    // Names that depend on no piece pass through unchanged. So does "p.3" with a piece number
    // missing from kPieces, and the test then fails it as a rule the table does not know.
    return name;
}

// Why a rule is fired by neither playthrough. "Not played" is a rule a
// player can set off on this road that neither plan does; "cannot" is one
// that this level's data keeps from ever happening, with the change that
// would let it. The steps are those of the solved road: the barrel is on
// screen to step 61, the crates 71 to 126, the seed pod lying in the scene
// and its bramble about 38 to 90, the cart with the wheel from 168, the tiles
// from 56 (sun), 106 (wave), 154 (flower), 169 (leaf) and 179 (moon).
const char* const kOneStone =
    "not played: the stone is thrown once (it can be torn back only at the step it was placed), and the plans "
    "throw it at the magpie (solve) and at the hornets' nest (retry)";
const char* const kOneWheel = "not played: the wheel is bowled once, at the magpie (retry); solve keeps it in the bag";
const char* const kTilesToTheBoard =
    "not played: both plans set every tile into its place on the picture board, never throw one";

// Builds the reasons from the general to the particular: a later assignment to the same rule
// replaces the earlier text, so the group loops have to run before the single entries. An entry
// here does two jobs, filling the last column of the page and telling the test that the rule must
// stay unfired.
std::map<std::string, std::string> Unfired() {
    std::map<std::string, std::string> why;
    // Rules 1.2, 1.4 and 1.22 are left out on purpose of the check: without a reason here, the
    // test demands that at least one plan fires them.
    for (const char* r : {"1.1", "1.3", "1.5", "1.6", "1.7", "1.8", "1.9", "1.10", "1.11", "1.12", "1.13", "1.14",
                          "1.15", "1.16", "1.17", "1.18", "1.19", "1.20", "1.21", "1.23", "1.24", "1.25", "1.26",
                          "1.27", "1.28"}) {
        why[r] = kOneStone;
    }
    // Replaces the plain text the loop above has just set for 1.5, keeping it as the opening of a
    // longer reason.
    why["1.5"] = std::string(kOneStone) +
                 "; the magpie flies off with its loot only when the songbird's swoop for an apple settled on the "
                 "floor ends while the magpie is on screen, which neither plan lets happen";
    why["1.28"] = std::string(kOneStone) + "; and neither plan lets the walker fly off under the balloon (6.12)";
    for (const char* r : {"5.2", "5.4", "5.5", "5.8"}) {
        why[r] = kOneWheel;
    }
    why["5.7"] = std::string(kOneWheel) + "; the magpie flying off comes only as told for 1.5";
    const char* const barrelGone =
        "cannot: the barrel has rolled off the screen (step 61) long before the cart brings the wheel (168); a "
        "barrel that lingers (a slower dx than 5) or a cart that comes sooner would let it";
    why["5.1"] = barrelGone;
    why["5.3"] =
        "cannot: the crates have scrolled off (step 126) before the cart brings the wheel (168); crates set further "
        "along the road than x 3000 would let it";
    why["2.1 used up"] = "not played: both plans lay the board straight into the boardwalk's gap";
    why["3.1"] = "not played: the chestnut's hedgehog goes under the owl's acorn (retry); the badger throws its pot "
                 "only in retry's walk into the pot, before the wheel is taken, with no hedgehog out";
    why["4.1"] = "not played: the apple catches the acorn (solve), and in solve the badger never throws its pot";
    why["6.2"] = "not played: the sun sprite is placed on the tent in both plans, never over the walker";
    why["6.7"] = "not played: the hedgehog is set in the air under the acorn (retry), never on the road";
    why["6.12"] = "not played: the balloon comes out with the scarecrow (step 247) and both plans leave it there";
    why["12.1"] =
        "cannot: the seed pod lying in the scene takes root or is torn out by step 76, and the ride on the snail "
        "begins at 119; a seed pod set past the snail (x over 3400 instead of 2600) would meet the rider";
    why["12.2"] = "not played: the seed pod is given to the frog (13.1) in both plans, never placed before the rider";
    why["12.3"] =
        "cannot: the bramble grows from the seed pod and gobbles the walker by step 90, long before the ride (119); "
        "a seed pod set past the snail (as for 12.1) would let the rider cut it";
    // Has to follow the assignment of 12.3: reading a missing key would insert an empty reason,
    // and the test counts any entry, even an empty one, as an excuse.
    why["12.4"] = why["12.3"];
    why["13.2"] =
        "cannot: the feather drops from the crow after the swarm is driven off (step 254), and the stump has "
        "scrolled off at 179; a slower stump, still on the road when the crow comes back, would take it";
    // The tiles: each acts only while it falls from where it was placed, from
    // the step after; the sun tile comes early enough for everything, the
    // later ones miss what has passed before they can be torn out.
    struct Late {
        int block;
        // The world step from which the tile can be torn out, compared below with the steps at
        // which its possible targets leave the road.
        int firstStep;
        const char* name;
    };
    for (const Late& t : {Late{7, 56, "sun"}, Late{8, 106, "wave"}, Late{9, 154, "flower"}, Late{10, 169, "leaf"},
                          Late{11, 179, "moon"}}) {
        // All ten rows first get the "not played" reason; the conditions below then overwrite the
        // rows whose target is gone before this tile appears.
        for (int i = 1; i <= 10; ++i) {
            why[std::to_string(t.block) + "." + std::to_string(i)] = kTilesToTheBoard;
        }
        const std::string from = std::string("cannot: the ") + t.name + " tile is first to be seen at step " +
                                 std::to_string(t.firstStep) + ", ";
        const std::string sooner = "; a wall with its tile set further back along the road would let it";
        // 90 is the last of the three departures handled here (barrel 61, seed pod 76, bramble
        // 90), so a tile first seen after it misses all three. The sun tile, at 56, comes before
        // each of them and keeps "not played"; the other four tiles get "cannot".
        if (t.firstStep > 90) {
            why[std::to_string(t.block) + ".7"] = from + "after the barrel has rolled off (61)" + sooner;
            why[std::to_string(t.block) + ".3"] = from + "after the seed pod has left the scene (76)" + sooner;
            why[std::to_string(t.block) + ".5"] = from + "after the bramble has gobbled the walker (90)" + sooner;
            why[std::to_string(t.block) + ".6"] = why[std::to_string(t.block) + ".5"];
        }
        // The crates stay until 126, so the wave tile (106) could still reach them and 8.9 remains
        // "not played", while the flower tile (154) is too late and 9.9 becomes "cannot", as do
        // 10.9 and 11.9.
        if (t.firstStep > 126) {
            why[std::to_string(t.block) + ".9"] = from + "after the crates have scrolled off (126)" + sooner;
        }
    }
    return why;
}

// Filled once, before any test runs, and then read by both Doc and the test, so that the page and
// the check cannot disagree about which rules are excused.
const std::map<std::string, std::string> kUnfired = Unfired();

// What one playthrough set off: the first world step of each.
struct Seen {
    std::map<std::string, int> rules;
    // Keyed by a kind and a text, such as "stamp: THEFT" or "one-shot: coll 03". Doc relies on the
    // kinds "mode:" and "stamp:" ending at the first space when it lists what was not seen.
    std::map<std::string, int> sequences;
    // Stays -1 until Play copies the player's result into it; the test insists on a value above 0
    // before it compares anything.
    int endStep = -1;
};

// Watch is handed nothing but the rule and the piece, so Play passes it the place to record in and
// the current step through these two globals. The pointer refers to a local of Play and is valid
// just while that playthrough runs.
Seen* g_seen = nullptr;
int g_step = 0;

void Watch(const char* rule, int piece) {
    // emplace leaves an existing entry alone, so a rule that fires on many frames keeps the step
    // of its first firing. g_seen is used without a test for null, which holds because Play sets
    // it before installing the watcher and clears it after removing the watcher.
    g_seen->rules.emplace(TableName(rule, piece), g_step);
}

// Indexed by the stage's mode number, so the order must follow the mode constants. A shifted entry
// would mislabel the page without failing to build.
const char* const kModeNames[] = {
    "walking again (WALK)", "knocked over (HIT)", "leap over the goat (PATH2)", "climb onto the snail (PATH3)",
    "climb over the snail (PATH4)", "ride the snail (WALK_ALT)", "fall (FALL)", "lying dazed (FALL_END)",
    "thrown off the snail (HIT_ALT)", "the snail leaps (PATH9)", "dismount (SCENE10)", "pull the bell rope (SCENE11)",
    "fly under the balloon (FLY)", "through the gap (FATAL13)", "caught by the bramble (FATAL14)",
    "dazzled by the sun sprite (FATAL15)", "singed by the camp fire (FATAL16)",
};

// Indexed by the stamp's number in eventStamp, so a new stamp needs its name at the same position.
const char* const kStampNames[] = {
    "MODE2_END", "MODE4_END", "MODE3_END", "FALL_START", "MODE9_END", "MODE10_END", "MODE11_END",
    "FLY_START", "FLY_HIT", "THEFT", "BACK57_END", "COLL1_CRUSHED", "COLL2_HIT", "BACK12_END",
    "BACK17_END", "OBJ5_SETTLED", "BACK4_END", "COLL7_CRUSHED", "COLL8_CRUSHED", "BACK16_WALK_END",
    "COLL7_GONE", "BACK22_END", "COLL11_TO_12", "COLL12_TAKEN", "BACK27_END", "BACK31_END",
    "BACK56_END", "BACK59_END", "COLL5_CRUSHED", "OBJ7_HIT", "OBJ2_FLOOR", "OBJ5_FLOOR", "OBJ13_HIT",
    "OBJ12_SLIDE", "BACK29_END", "WALK_ALT_BACK1", "WALK_ALT_BACK2", "WALK_BACK1", "WALK_BACK2",
    "BACK16_DROP", "RECYCLE0", "RECYCLE1", "RECYCLE2", "RECYCLE3", "RECYCLE4", "RECYCLE5", "OBJ11_SET",
};
// Catches a stamp added or removed without its name, but compares the count alone: two names
// swapped would still pass.
static_assert(std::size(kStampNames) == STAMP_COUNT, "a name for every stamp");

std::string ModeName(int mode) {
    // Looked up ahead of the table, which has no entry for this mode. Any other number outside the
    // table falls through to a plain "mode N", so an unfamiliar mode still shows up on the page.
    if (mode == MODE_HIDDEN) {
        return "hidden in the bramble (HIDDEN)";
    }
    return mode >= 0 && mode < static_cast<int>(std::size(kModeNames)) ? kModeNames[mode] : "mode " + std::to_string(mode);
}

// The scripted sequences of the walk step, as the stage shows them after a
// frame: what changed since the frame before.
class SequenceWatch {
public:
    // Compares the stage and the bag with the copies kept from the previous call, then renews the
    // copies. It sees just the state at the end of a frame: a mode entered and left again within
    // one frame leaves no trace. As with the rules, emplace keeps the first step of each sequence.
    void Look(const CStage_One& g, const CBag& b, int step, Seen& seen) {
        // The first call has nothing to compare with and merely takes the copies. Against the
        // zeroed members, the state the game starts in would be reported as changes.
        if (!first_) {
            if (g.mode != mode_) {
                seen.sequences.emplace("mode: " + ModeName(g.mode), step);
            }
            for (int i = 0; i < STAMP_COUNT; ++i) {
                // -1 stands for a stamp not yet written, so what counts is the change from -1 to a
                // step. Writing a new step over an old one is not a new sequence.
                if (stamps_[i] == -1 && g.eventStamp[i] != -1) {
                    seen.sequences.emplace(std::string("stamp: ") + kStampNames[i], step);
                }
            }
            for (int k = 0; k < kCollCount; ++k) {
                if (coll_[k] != COLL_PLAYING && g.collObj[k].state == COLL_PLAYING) {
                    seen.sequences.emplace("one-shot: coll " + Two(k), step);
                }
                // Tested separately from the one-shot above, since an object that goes from absent
                // straight to playing has done both and gets two entries in the same step.
                if (coll_[k] == COLL_ABSENT && g.collObj[k].state != COLL_ABSENT) {
                    seen.sequences.emplace("brought out: coll " + Two(k), step);
                }
            }
            for (int i = 0; i < kBackCount; ++i) {
                if (back_[i] == BACK_ABSENT && g.backObj[i].state != BACK_ABSENT) {
                    seen.sequences.emplace("brought out: back " + Two(i), step);
                }
                if (back_[i] != BACK_ANIMATING && g.backObj[i].state == BACK_ANIMATING) {
                    seen.sequences.emplace("animates: back " + Two(i), step);
                }
            }
            for (int n = 0; n < kBagObjects; ++n) {
                if (obj_[n] == BAG_OBJ_ABSENT && b.objects[n].state != BAG_OBJ_ABSENT) {
                    seen.sequences.emplace("brought out: obj " + Two(n), step);
                }
            }
        }
        first_ = false;
        // The copies are renewed after all comparisons and for every array in full; one left out
        // would be compared with an old frame and report its changes late or again.
        mode_ = g.mode;
        for (int i = 0; i < STAMP_COUNT; ++i) {
            stamps_[i] = g.eventStamp[i];
        }
        for (int k = 0; k < kCollCount; ++k) {
            coll_[k] = g.collObj[k].state;
        }
        for (int i = 0; i < kBackCount; ++i) {
            back_[i] = g.backObj[i].state;
        }
        for (int n = 0; n < kBagObjects; ++n) {
            obj_[n] = b.objects[n].state;
        }
    }

private:
    // Pads to two digits because the page sorts these labels as text: "coll 02" comes before "coll
    // 10", whereas a bare "2" would come after "10".
    static std::string Two(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

    bool first_ = true;
    int mode_ = 0;
    int stamps_[STAMP_COUNT] = {};
    int coll_[kCollCount] = {};
    int back_[kBackCount] = {};
    int obj_[kBagObjects] = {};
};

class RulesSeenTest : public testing_support::StageTest {
protected:
    // Plays one plan from a fresh game and returns what it set off. The caller must hand it a
    // newly set up fixture, and the recording globals are put back to null before it returns, so
    // that frames run later record nothing.
    Seen Play(const char* plan) {
        Seen seen;
        UseGeneratedData();
        // Swallows whatever starting the game prints, keeping it out of the test's output.
        testing::internal::CaptureStdout();
        StartGame();
        testing::internal::GetCapturedStdout();
        SequenceWatch watch;
        // Goes before the watcher is installed, since Watch writes through this pointer at once
        // when a rule fires.
        g_seen = &seen;
        g_step = ui()->worldStep;
        g_RuleWatcher = Watch;
        RoadPlayer player(*device_, [&](unsigned ms) {
            // The rules of a frame run before its step: they see the step the
            // frame began at.
            g_step = ui()->worldStep;
            Frame(ms);
            // The stage can be missing after a frame, and such frames are skipped. The step passed
            // on is read after the frame, unlike g_step: in a frame that moves the world from step
            // 100 to 101, a rule is noted at 100 and the mode it leads to at 101.
            if (CStage_One* g = stage()) {
                watch.Look(*g, *bag(), ui()->worldStep, seen);
            }
        });
        const auto run = player.Play(LoadPlan(std::string(QM_PLANS_DIR) + "/" + plan + ".plan"));
        // Taken out before g_seen is cleared, the reverse of the order in which they were set.
        g_RuleWatcher = nullptr;
        g_seen = nullptr;
        seen.endStep = run.endStep;
        return seen;
    }
};

// Gives an empty string for something not seen, which serves as the blank cell in the table and as
// the "did not fire" mark in Doc. A first step of 0 still yields "0" and counts as seen.
std::string At(const std::map<std::string, int>& seen, const std::string& name) {
    const auto it = seen.find(name);
    return it == seen.end() ? "" : std::to_string(it->second);
}

// Builds the whole page as one string for an exact comparison with the stored file. Everything it
// walks is a vector, a fixed table or a sorted container, so equal playthroughs give equal text
// down to the character.
std::string Doc(const Seen& solve, const Seen& retry) {
    std::ostringstream out;
    out << "# The rules and scripted sequences the playthroughs set off\n\n"
           "Measured by tests/playthrough/rules_seen_test.cpp while the plans of tests/playthrough/plans play (the "
           "same input, frame by frame, as the scripts); `QM_UPDATE_DOCS=1` writes this page anew. A number is the "
           "world step (the number at the foot of the page) at which the rule first fired or the sequence first "
           "began in that playthrough: walk to that step and it is on the screen. solve: `solve.plan`, the road "
           "solved; retry: `retry.plan`, each hazard lost, walked back over and got past, by another way where "
           "the road offers one; the walker's rules that fire only in retry are the hazards it walks into and loses "
           "to.\n\n"
           "## The rules, block by block\n\n"
           "| block | rule | what | solve | retry | why no playthrough fires it |\n"
           "|---|---|---|---|---|---|\n";
    int fired = 0, total = 0;
    for (const Row& r : AllRules()) {
        ++total;
        const std::string s = At(solve.rules, r.name), t = At(retry.rules, r.name);
        // Adds one at most, so a rule fired in both playthroughs is counted once.
        fired += !s.empty() || !t.empty();
        const auto why = kUnfired.find(r.name);
        out << "| " << r.block << " | " << r.name << " | " << r.what << " | " << s << " | " << t << " | "
            << (why == kUnfired.end() ? "" : why->second) << " |\n";
    }
    out << "\n" << fired << " of " << total << " rules fire in the two playthroughs.\n\n";
    out << "## The walk step's scripted sequences\n\n"
           "Modes the walker enters, event stamps written, one-shots started, objects that events bring out or "
           "set animating.\n\n"
           "| sequence | solve | retry |\n|---|---|---|\n";
    // The union of both playthroughs' labels, in sorted order, so a sequence seen in one of them
    // still gets a row, with a blank in the other column.
    std::set<std::string> names;
    for (const auto& [name, step] : solve.sequences) {
        names.insert(name);
    }
    for (const auto& [name, step] : retry.sequences) {
        names.insert(name);
    }
    for (const std::string& name : names) {
        out << "| " << name << " | " << At(solve.sequences, name) << " | " << At(retry.sequences, name) << " |\n";
    }
    // Gathers the names that could have been seen, in table order. Modes and stamps have complete
    // name tables to check against; the one-shots and the objects brought out are not part of this
    // list.
    std::vector<std::string> never;
    for (int m = 0; m < static_cast<int>(std::size(kModeNames)); ++m) {
        never.push_back("mode: " + ModeName(m));
    }
    never.push_back("mode: " + ModeName(MODE_HIDDEN));
    for (const char* stamp : kStampNames) {
        never.push_back(std::string("stamp: ") + stamp);
    }
    out << "\nNever seen in either playthrough:";
    const char* sep = " ";
    for (const std::string& name : never) {
        if (!names.count(name)) {
            // Cuts the kind off at the first space: "mode: fall (FALL)" is printed as "fall
            // (FALL)".
            out << sep << name.substr(name.find(' ') + 1);
            sep = ", ";
        }
    }
    out << ".\n";
    out << "\nThe ending starts at step " << solve.endStep << " (solve) and " << retry.endStep << " (retry).\n";
    return out.str();
}

// A file that cannot be opened reads as an empty string, so a missing page shows up as a failed
// comparison with the hint on how to write it.
std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(RulesSeenTest, EveryRuleFiresInAPlaythroughOrSaysWhyItCannot) {
    const Seen solve = Play("solve");
    // The second playthrough needs a fixture as new as the first one's. The framework calls SetUp
    // before this body and TearDown after it, so this pair in the middle keeps the calls balanced.
    TearDown();
    SetUp();
    const Seen retry = Play("retry");
    // A plan that did not reach the ending would leave many rules unfired, so the test stops here
    // instead of reporting each of them.
    ASSERT_GT(solve.endStep, 0);
    ASSERT_GT(retry.endStep, 0);
    for (const Row& r : AllRules()) {
        const bool fired = solve.rules.count(r.name) || retry.rules.count(r.name);
        const bool excused = kUnfired.count(r.name) > 0;
        // Exactly one of the two must hold. Fired with a reason means the reason is out of date;
        // neither means a rule went quiet without explanation. Whether the reason says "not
        // played" or "cannot" makes no difference to the check.
        EXPECT_NE(fired, excused) << r.name << (fired ? " fires, yet says why it cannot" : " fires in neither playthrough");
    }
    // The opposite direction: Doc walks the rows of AllRules, so a fired rule whose name is not
    // among them would vanish from the page unnoticed.
    for (const Seen* seen : {&solve, &retry}) {
        for (const auto& entry : seen->rules) {
            const std::string& name = entry.first;
            const std::vector<Row> all = AllRules();
            EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Row& r) { return r.name == name; }))
                << "a rule the table does not know: " << name;
        }
    }
    const std::string doc = Doc(solve, retry);
    const std::string path = std::string(QM_DOCS_DIR) + "/rules_seen.md";
    // The variable's presence is what counts, so even a value of 0 writes the page. The failed
    // expectations above do not end the test, so the page can be written while they are still
    // reported.
    if (std::getenv("QM_UPDATE_DOCS")) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read back below.
        std::ofstream(path) << doc;
    }
    EXPECT_EQ(Read(path), doc) << "the playthroughs or the rules changed: QM_UPDATE_DOCS=1 writes " << path;
}

}  // namespace
