/*
 * Turns a written plan into play on the fake device and, alongside, into a script that repeats it.
 * ParsePlan makes actions in step order; Play carries out those due at the present world step,
 * then presses D and looks again. The moves run frames as they go and append their own lines to
 * script_, while plain waiting collects in waiting_ until the next line is written. Stage()
 * turning null, which a frame can bring about, ends the walk.
 */
#include "support/road_player.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/stage_manager.h"
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "platform/dinput.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"

namespace testing_support {

// Play opens its script with this, so a replay from the title arrives where Play began. It must
// stay readable to ParseScript: in "expect menu 1.1" the probe is menu and the value 1.1.
const char* const kIntoTheGame =
    "# The title: Enter to the menu, Start, and the opening skipped with Esc.\n"
    "wait 500\n"
    "press Return\n"
    "wait 1500\n"
    "expect menu 1.1\n"
    "shot menu\n"
    "click 400 365\n"
    "wait 1500\n"
    "press Escape\n"
    "wait 1000\n"
    "expect stage one\n"
    "# Walking by hand, and back to the first step wherever the walk had got to.\n"
    "press s\n"
    "press a x8\n"
    "expect step 0\n";

const char* const kBackToTheTitle =
    "# The cottage: the smoke, the ending, and the title's menu again.\n"
    "until stage ending within 5000\n"
    "until stage title within 30000\n"
    "wait 1000\n"
    "expect menu 1.1\n"
    "shot menu_again\n";

namespace {

[[noreturn]] void Bad(int line, const std::string& what) {
    throw std::invalid_argument("plan line " + std::to_string(line) + ": " + what);
}

// Null both when there is no stage and when the current one is of another kind. Ask again after
// running frames, since a frame may switch stages.
CStage_One* Stage() { return dynamic_cast<CStage_One*>(CStageManager::GetInstance()->currentStage); }

constexpr RECT kPanel{50, 50, 330, 250};
constexpr RECT kPageButton{240, 200, 325, 240};

// The right and bottom edges are outside: on kPanel x = 329 is in, x = 330 is not.
bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

}  // namespace

std::vector<PlanAction> ParsePlan(const std::string& text) {
    std::vector<PlanAction> out;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        PlanAction a;
        a.line = number;
        // The note is cut off before the words are read, so "12 tear 3 # the gate" gives step 12,
        // object 3 and the note "the gate". A note is kept only if its line also holds an action.
        if (std::size_t hash = raw.find('#'); hash != std::string::npos) {
            const std::size_t start = raw.find_first_not_of(" #", hash);
            a.note = start == std::string::npos ? "" : raw.substr(start);
            raw = raw.substr(0, hash);
        }
        std::istringstream in(raw);
        if (!(in >> a.step)) {
            if (raw.find_first_not_of(" \t") != std::string::npos) {
                Bad(number, "expected a world step");
            }
            continue;
        }
        if (!(in >> a.kind)) {
            Bad(number, "expected an action");
        }
        bool ok = true;
        if (a.kind == "tear") {
            ok = static_cast<bool>(in >> a.obj);
        } else if (a.kind == "place") {
            ok = static_cast<bool>(in >> a.obj >> a.x >> a.y);
        } else if (a.kind == "placeon") {
            ok = static_cast<bool>(in >> a.obj >> a.anchor >> a.index >> a.x >> a.y) &&
                 (a.anchor == "coll" || a.anchor == "back" || a.anchor == "bag");
        } else if (a.kind == "shot" || a.kind == "lose") {
            ok = static_cast<bool>(in >> a.anchor);
        } else {
            Bad(number, "unknown action '" + a.kind + "'");
        }
        std::string extra;
        if (!ok || (in >> extra)) {
            Bad(number, "cannot read '" + raw + "'");
        }
        // Tear and Place index the bag's objects with this number without checking it again.
        if ((a.kind == "tear" || a.kind == "place" || a.kind == "placeon") && (a.obj < 0 || a.obj >= kBagObjects)) {
            Bad(number, "no bag object " + std::to_string(a.obj));
        }
        // Play looks only at the next action in the list, so a smaller step after a larger one
        // would be acted on late. Equal steps are fine and run in the order written.
        if (!out.empty() && a.step < out.back().step) {
            Bad(number, "steps must come in order");
        }
        out.push_back(a);
    }
    return out;
}

std::vector<PlanAction> LoadPlan(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::invalid_argument("cannot read plan " + path);
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParsePlan(text.str());
}

void RoadPlayer::Line(const std::string& line) {
    Flush();
    script_ += line + "\n";
}

void RoadPlayer::Flush() {
    if (waiting_ > 0) {
        script_ += "wait " + std::to_string(waiting_) + "\n";
        waiting_ = 0;
    }
}

// Runs whole 10 ms frames, so 25 ms takes three. Press and Click pass inScript false because their
// own script lines already stand for that time; a wait as well would count it twice.
void RoadPlayer::Frames(unsigned ms, bool inScript) {
    for (unsigned t = 0; t < ms && Stage(); t += 10) {
        frame_(10);
    }
    if (inScript) {
        waiting_ += ms;
    }
}

// The 150 ms down and 100 ms up match a press in script.cpp; change both together, or a replay
// drifts from the play.
void RoadPlayer::Press(int dik, const char* key) {
    Flush();
    device_.SetKey(dik, true);
    Frames(150, false);
    device_.SetKey(dik, false);
    Frames(100, false);
    // A run of the same key reads as one line: press d x12.
    const std::string one = std::string("press ") + key;
    // Finds where the last line starts by looking for the newline before its own closing one. With
    // only one line rfind gives npos, and npos + 1 wraps to 0.
    const std::size_t start = script_.size() < 2 ? 0 : script_.rfind('\n', script_.size() - 2) + 1;
    const std::string last = script_.substr(start, script_.size() - start - 1);
    if (last == one) {
        script_.resize(start);
        script_ += one + " x2\n";
    } else if (last.rfind(one + " x", 0) == 0) {
        // Skips " x" to reach the count: "press d x12" gives 12 and is rewritten as "press d x13".
        const int n = std::stoi(last.substr(one.size() + 2));
        script_.resize(start);
        script_ += one + " x" + std::to_string(n + 1) + "\n";
    } else {
        script_ += one + "\n";
    }
}

void RoadPlayer::Click(int x, int y) {
    Flush();
    g_MouseX = x;
    g_MouseY = y;
    Frames(50, false);
    device_.SetLeftButton(true);
    Frames(150, false);
    device_.SetLeftButton(false);
    Frames(100, false);
    script_ += "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

void RoadPlayer::Tear(const PlanAction& a, RoadRun& run) {
    CBag* bag = CBag::GetInstance();
    // The part of the object's rectangle that is on the screen: the pointer
    // cannot leave the window.
    RECT r = bag->objects[a.obj].hitRect;
    r.left = std::max<LONG>(r.left, 2);
    r.top = std::max<LONG>(r.top, 2);
    r.right = std::min<LONG>(r.right, 798);
    r.bottom = std::min<LONG>(r.bottom, 598);
    const int state = bag->objects[a.obj].state;
    // An object wholly off the screen comes out of the clamping inverted, such as left 810 and
    // right 798. One from 780 to 900 is cut to 780 to 798 and clicked at x = 789.
    if (r.right <= r.left || r.bottom <= r.top || (state != BAG_OBJ_ONSCREEN && state != BAG_OBJ_PLACED)) {
        run.problems.push_back("line " + std::to_string(a.line) + ": bag object " + std::to_string(a.obj) +
                               " is not to be seen at step " + std::to_string(CCommonUI::GetInstance()->worldStep));
        return;
    }
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    if (bag->panelOpen && Inside(kPanel, x, y)) {
        Press(DIK_W, "w");  // the open panel keeps what lies behind it out of reach
    }
    Click(x, y);
    // The tearing strip takes six frames; a busy machine's real program can
    // draw as few as six a second, and a step taken before the strip ends is
    // refused.
    Frames(1000);
    if (bag->objects[a.obj].state != BAG_OBJ_IN_BAG) {
        run.problems.push_back("line " + std::to_string(a.line) + ": bag object " + std::to_string(a.obj) +
                               " did not go into the bag");
    }
}

void RoadPlayer::Place(const PlanAction& a, int x, int y, RoadRun& run) {
    CBag* bag = CBag::GetInstance();
    int slot = -1;
    for (int s = 0; s < kBagSlots; ++s) {
        if (bag->slots[s].occupied && bag->slots[s].item == a.obj && bag->objects[a.obj].state == BAG_OBJ_IN_BAG) {
            slot = s;
        }
    }
    if (slot < 0 || x < 0 || x >= 800 || y < 0 || y >= 600) {
        run.problems.push_back("line " + std::to_string(a.line) + ": bag object " + std::to_string(a.obj) +
                               (slot < 0 ? " is not in the bag" : " would go off the screen at (" + std::to_string(x) +
                                                                      ", " + std::to_string(y) + ")"));
        return;
    }
    if (!bag->panelOpen) {
        Press(DIK_W, "w");
    }
    // Three pages: more clicks than that mean the button does not turn them.
    for (int turns = 0; bag->inventoryPage != slot / 5; ++turns) {
        // Slots are five to a page, so slot 12 is on page 2.
        if (turns == 3) {
            run.problems.push_back("line " + std::to_string(a.line) + ": the bag's pages do not turn to slot " +
                                   std::to_string(slot));
            return;
        }
        Click((kPageButton.left + kPageButton.right) / 2, (kPageButton.top + kPageButton.bottom) / 2);
    }
    // The first click takes the object from its slot, which needs the panel open on the right
    // page; the second puts it down.
    Click(bag->slots[slot].homeX + 42, bag->slots[slot].homeY + 42);
    Click(x, y);
    if (bag->objects[a.obj].state != BAG_OBJ_PLACED && bag->objects[a.obj].state != BAG_OBJ_PLACED_OFFSCREEN &&
        bag->objects[a.obj].state != BAG_OBJ_USED) {
        run.problems.push_back("line " + std::to_string(a.line) + ": bag object " + std::to_string(a.obj) +
                               " was not placed");
    }
}

// Walks on with D for at most 80 presses, then back with A to the step it started from. The expect
// lines put the same outcome into the script, so a replay checks the game over and the recovery
// for itself.
void RoadPlayer::Lose(const PlanAction& a, RoadRun& run) {
    CCommonUI* ui = CCommonUI::GetInstance();
    const int from = ui->worldStep;
    Line("shot before_" + a.anchor);
    for (int presses = 0; presses < 80 && Stage() && !ui->gameOver; ++presses) {
        Press(DIK_D, "d");
    }
    Frames(300);
    if (!ui->gameOver) {
        run.problems.push_back("line " + std::to_string(a.line) + ": the walk on did not end in a game over");
        return;
    }
    Line("expect gameover 1");
    Line("shot lost_" + a.anchor);
    while (Stage() && ui->worldStep > from) {
        Press(DIK_A, "a");
    }
    Frames(300);
    Line("expect gameover 0");
    Line("expect step " + std::to_string(from));
    Line("shot after_" + a.anchor);
}

RoadRun RoadPlayer::Play(const std::vector<PlanAction>& plan, int maxSteps) {
    RoadRun run;
    CCommonUI* ui = CCommonUI::GetInstance();
    script_ = kIntoTheGame;
    waiting_ = 0;
    // Sent to the device directly, not through Press: kIntoTheGame already holds this "press s",
    // and a replay would otherwise press it twice.
    if (ui->autoWalk) {
        device_.SetKey(DIK_S, true);
        Frames(150, false);
        device_.SetKey(DIK_S, false);
        Frames(100, false);
    }
    std::size_t next = 0;
    while (CStage_One* stage = Stage()) {
        const int step = ui->worldStep;
        // Due means at or past its step, so an action for step 10 still runs if the world is
        // already at 12. next moves on before the action runs, so one that fails is reported but
        // not retried.
        while (next < plan.size() && plan[next].step <= step && Stage()) {
            const PlanAction& a = plan[next++];
            if (!a.note.empty()) {
                Line("# " + a.note);
            }
            if (a.kind == "tear") {
                Tear(a, run);
            } else if (a.kind == "place") {
                Place(a, a.x, a.y, run);
            } else if (a.kind == "placeon") {
                // With the anchor object at (400, 300) and offsets 20 and -10, Place gets (420,
                // 290).
                POINT at{};
                if (a.anchor == "coll") {
                    at = POINT{stage->collObj[a.index].x, stage->collObj[a.index].y};
                } else if (a.anchor == "back") {
                    at = POINT{stage->backObj[a.index].x, stage->backObj[a.index].y};
                } else {
                    at = POINT{CBag::GetInstance()->objects[a.index].x, CBag::GetInstance()->objects[a.index].y};
                }
                Place(a, at.x + a.x, at.y + a.y, run);
            } else if (a.kind == "shot") {
                Line("shot " + a.anchor);
            } else if (a.kind == "lose") {
                Lose(a, run);
            }
        }
        if (!Stage()) {
            break;
        }
        if (ui->gameOver) {
            run.lostAt = ui->worldStep;
            run.lostMode = Stage()->mode;
            for (int i = 0; i < 3; ++i) {
                // Pictures 0 and 2 armed give 1 + 4 = 5.
                run.lostArmed |= Stage()->gameOverArmed[i] ? 1 << i : 0;
            }
            break;
        }
        // Checked after the actions, so those due at maxSteps itself are still played.
        if (step >= maxSteps) {
            break;
        }
        Press(DIK_D, "d");
    }
    if (!Stage() && run.lostAt < 0) {
        run.endStep = ui->worldStep;
        // The ending is appended without Line, so a pending wait has to be written first.
        Flush();
        script_ += kBackToTheTitle;
    }
    Flush();
    run.script = script_;
    return run;
}

}  // namespace testing_support
