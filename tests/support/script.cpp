/*
 * Reads a script into actions and plays them into WinMain, which runs on the calling thread.
 * Because WinMain returns only when the program ends, the script advances inside the device's
 * present callback, one step of kFrameMs each time. Phases first breaks each action into timed
 * stretches; PlayScript then moves through them, starting each one as the one before it ends.
 * Probe reads the game's state as text for expect and until, and failed checks are collected in
 * ScriptRun::failures, so the rest of the script still plays.
 */
#include "support/script.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "app/stage_manager.h"
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "platform/dinput.h"
#include "screens/CEnding.h"
#include "screens/CStage_Title.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"

namespace testing_support {
namespace {

// The key names a script may use; RoadPlayer writes "w", "d" and "a", so those must stay in the
// table.
const std::map<std::string, int>& Keys() {
    static const std::map<std::string, int> keys = {
        {"Return", DIK_RETURN}, {"Escape", DIK_ESCAPE}, {"space", DIK_SPACE}, {"s", DIK_S},
        {"d", DIK_D},           {"a", DIK_A},           {"w", DIK_W},         {"i", DIK_I},
        {"Right", DIK_RIGHT},   {"Left", DIK_LEFT},     {"F2", DIK_F2},
    };
    return keys;
}

[[noreturn]] void Bad(int line, const std::string& what) {
    throw std::invalid_argument("script line " + std::to_string(line) + ": " + what);
}

// Reads into a long long and checks the range before narrowing, so the cast to int cannot lose
// digits. A word that is no number fails in the same way.
int Number(std::istringstream& in, int line, const char* what) {
    long long v = 0;
    if (!(in >> v) || v < -100000 || v > 10000000) {
        Bad(line, std::string("expected ") + what);
    }
    return static_cast<int>(v);
}

// One stretch of frames of an action: what is set at its start, and how long
// it lasts (or, for an until, what ends it).
struct Phase {
    const ScriptAction* action = nullptr;
    std::function<void()> start;
    unsigned ms = 0;
    bool until = false;
    bool last = false;  // the action's last phase
};

// The phases keep pointers and references to the script's actions and to failures, so both must
// outlive the returned list and the script must not be resized meanwhile. "press d x3" becomes six
// phases, 750 ms in all.
std::vector<Phase> Phases(fake::FakeDevice& device, const std::vector<ScriptAction>& script,
                          std::vector<std::string>& failures) {
    std::vector<Phase> out;
    auto add = [&](const ScriptAction& a, unsigned ms, std::function<void()> start) {
        Phase p;
        p.action = &a;
        p.ms = ms;
        p.start = std::move(start);
        out.push_back(std::move(p));
    };
    for (const ScriptAction& a : script) {
        const std::size_t first = out.size();
        switch (a.kind) {
            case ScriptAction::Press:
                for (int i = 0; i < a.count; ++i) {
                    add(a, 150, [&device, &a] { device.SetKey(a.dik, true); });
                    add(a, 100, [&device, &a] { device.SetKey(a.dik, false); });
                }
                break;
            case ScriptAction::Click:
                add(a, 50, [&device, &a] { device.QueueMouseMove(a.x, a.y); });
                add(a, 150, [&device] { device.SetLeftButton(true); });
                add(a, 100, [&device] { device.SetLeftButton(false); });
                break;
            case ScriptAction::Move:
                add(a, 50, [&device, &a] { device.QueueMouseMove(a.x, a.y); });
                break;
            case ScriptAction::Wait:
                add(a, a.ms, {});
                break;
            // Here ms is a limit and not a length: the phase can end earlier, as soon as the probe
            // matches.
            case ScriptAction::Until: {
                add(a, a.ms, {});
                out.back().until = true;
                break;
            }
            case ScriptAction::Expect:
                // The check is the phase's start, so it runs at the moment the action before it
                // ends, and with 0 ms it takes no frame of its own.
                add(a, 0, [&a, &failures] {
                    const std::string got = Probe(a.probe);
                    if (got != a.value) {
                        failures.push_back("line " + std::to_string(a.line) + ": expected " + a.probe + " " +
                                           a.value + ", found " + got);
                    }
                });
                break;
            case ScriptAction::Shot:
                add(a, 0, {});
                break;
        }
        // Only the final phase is marked, so onAction is called once for an action, however many
        // phases it has. An action that added none leaves the previous action's mark alone.
        if (out.size() > first) {
            out.back().last = true;
        }
    }
    return out;
}

// N when probe is prefix followed by a number below count, else -1.
int Indexed(const std::string& probe, const std::string& prefix, int count) {
    // Takes one to three digits after the prefix, which keeps n at 999 or below. With "obj12" the
    // digits give 1, then 12; "obj" alone and "objx" give -1.
    if (probe.rfind(prefix, 0) != 0 || probe.size() == prefix.size() || probe.size() > prefix.size() + 3) {
        return -1;
    }
    int n = 0;
    for (std::size_t i = prefix.size(); i < probe.size(); ++i) {
        if (probe[i] < '0' || probe[i] > '9') {
            return -1;
        }
        n = n * 10 + (probe[i] - '0');
    }
    return n < count ? n : -1;
}

// The probes that need the first stage to be current; Probe answers "no-stage" for them at other
// times.
bool StageProbe(const std::string& probe) {
    return probe == "mode" || probe == "items" || Indexed(probe, "obj", kBagObjects) >= 0 ||
           Indexed(probe, "coll", kCollCount) >= 0 || Indexed(probe, "back", kBackCount) >= 0;
}

bool KnownProbe(const std::string& probe) {
    return probe == "stage" || probe == "step" || probe == "gameover" || probe == "autowalk" || probe == "menu" ||
           StageProbe(probe);
}

}  // namespace

std::vector<ScriptAction> ParseScript(const std::string& text) {
    std::vector<ScriptAction> out;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        // Without a '#', hash is npos and substr keeps the whole line.
        const std::size_t hash = raw.find('#');
        std::istringstream in(raw.substr(0, hash));
        std::string word;
        if (!(in >> word)) {
            continue;
        }
        ScriptAction a;
        a.line = number;
        if (word == "press") {
            a.kind = ScriptAction::Press;
            if (!(in >> a.key) || !Keys().count(a.key)) {
                Bad(number, "unknown key '" + a.key + "'");
            }
            a.dik = Keys().at(a.key);
            std::string times;
            if (in >> times) {
                if (times.size() < 2 || times[0] != 'x') {
                    Bad(number, "expected xN after the key");
                }
                // Drops the x, so "x12" is read as 12.
                std::istringstream n(times.substr(1));
                a.count = Number(n, number, "a count after x");
                if (a.count < 1) {
                    Bad(number, "a count of at least 1");
                }
            }
        } else if (word == "click" || word == "move") {
            a.kind = word == "click" ? ScriptAction::Click : ScriptAction::Move;
            a.x = Number(in, number, "x");
            a.y = Number(in, number, "y");
        } else if (word == "wait") {
            a.kind = ScriptAction::Wait;
            a.ms = static_cast<unsigned>(Number(in, number, "milliseconds"));
        } else if (word == "until") {
            a.kind = ScriptAction::Until;
            std::string within;
            if (!(in >> a.probe >> a.value >> within) || within != "within") {
                Bad(number, "expected: until PROBE VALUE within MS");
            }
            a.ms = static_cast<unsigned>(Number(in, number, "milliseconds"));
        } else if (word == "expect") {
            a.kind = ScriptAction::Expect;
            if (!(in >> a.probe >> a.value)) {
                Bad(number, "expected: expect PROBE VALUE");
            }
        } else if (word == "shot") {
            a.kind = ScriptAction::Shot;
            if (!(in >> a.name)) {
                Bad(number, "expected a name");
            }
        } else {
            Bad(number, "unknown action '" + word + "'");
        }
        std::string extra;
        if (in >> extra) {
            Bad(number, "unexpected '" + extra + "'");
        }
        // Checked while parsing, so a misspelt probe stops the script before the program starts
        // and does not show up as a failed expect.
        if ((a.kind == ScriptAction::Until || a.kind == ScriptAction::Expect) && !KnownProbe(a.probe)) {
            Bad(number, "unknown probe '" + a.probe + "'");
        }
        out.push_back(a);
    }
    return out;
}

std::vector<ScriptAction> LoadScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::invalid_argument("cannot read script " + path);
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseScript(text.str());
}

// Everything comes back as text so it can be compared directly with the word in the script:
// numbers and states in decimal, the menu as "1.1" for mode 1 and phase 1.
std::string Probe(const std::string& probe) {
    CStage* current = CStageManager::GetInstance()->currentStage;
    auto* stage = dynamic_cast<CStage_One*>(current);
    if (probe == "stage") {
        if (stage) {
            return "one";
        }
        if (dynamic_cast<CStage_Title*>(current)) {
            return "title";
        }
        if (dynamic_cast<CEnding*>(current)) {
            return "ending";
        }
        return "none";
    }
    CCommonUI* ui = CCommonUI::GetInstance();
    if (probe == "step") {
        return std::to_string(ui->worldStep);
    }
    if (probe == "gameover") {
        return std::to_string(ui->gameOver);
    }
    if (probe == "autowalk") {
        return std::to_string(ui->autoWalk);
    }
    if (probe == "menu") {
        return std::to_string(ui->titleMode) + "." + std::to_string(ui->titlePhase);
    }
    if (!StageProbe(probe)) {
        return "";
    }
    // A text that no number can equal, so an until on such a probe keeps waiting through other
    // stages, and stage is not used while null.
    if (!stage) {
        return "no-stage";
    }
    CBag* bag = CBag::GetInstance();
    if (probe == "mode") {
        return std::to_string(stage->mode);
    }
    if (probe == "items") {
        return std::to_string(bag->itemCount);
    }
    if (int i = Indexed(probe, "obj", kBagObjects); i >= 0) {
        return std::to_string(bag->objects[i].state);
    }
    if (int k = Indexed(probe, "coll", kCollCount); k >= 0) {
        return std::to_string(stage->collObj[k].state);
    }
    // StageProbe has let the name through and the other forms are ruled out above, so only a valid
    // back index is left.
    int b = Indexed(probe, "back", kBackCount);
    return std::to_string(stage->backObj[b].state);
}

// Everything the callback touches lives in this function, and WinMain has to return before the
// results are complete.
ScriptRun PlayScript(fake::FakeDevice& device, const std::vector<ScriptAction>& script,
                     const std::function<void(const ScriptAction&)>& onAction) {
    ScriptRun run;
    std::vector<Phase> phases = Phases(device, script, run.failures);
    std::size_t at = 0;
    unsigned elapsed = 0;
    bool started = false;
    bool closing = false;
    device.OnPresent([&](int frames) {
        run.frames = frames;
        device.AdvanceTicks(kFrameMs);
        run.ms += kFrameMs;
        // The first present only starts phase 0, with elapsed still 0. A key pressed there is held
        // until the sixteenth present, when elapsed reaches 150.
        if (!started) {
            started = true;
            if (!phases.empty() && phases[0].start) {
                phases[0].start();
            }
        } else {
            elapsed += kFrameMs;
        }
        // A loop and not a single test, so phases of 0 ms, such as several expects in a row, all
        // finish within one frame.
        while (at < phases.size()) {
            Phase& p = phases[at];
            bool done = elapsed >= p.ms;
            if (p.until) {
                // The probe is looked at before the time limit counts, so a match on the very last
                // frame still passes. On a timeout the failure is noted and the script moves on.
                if (Probe(p.action->probe) == p.action->value) {
                    done = true;
                } else if (done) {
                    run.failures.push_back("line " + std::to_string(p.action->line) + ": " + p.action->probe +
                                           " still " + Probe(p.action->probe) + " after " +
                                           std::to_string(p.ms) + " ms, expected " + p.action->value);
                }
            }
            if (!done) {
                break;
            }
            // Called before the next phase starts, so the callback sees the game as this action
            // left it.
            if (p.last && onAction) {
                onAction(*p.action);
            }
            ++at;
            elapsed = 0;
            if (at < phases.size() && phases[at].start) {
                phases[at].start();
            }
        }
        // More frames may be presented before WinMain returns, so closing keeps the close from
        // being queued twice. An empty script closes at the first present.
        if (at >= phases.size() && !closing) {
            closing = true;
            device.QueueClose();
        }
    });
    run.exitCode = WinMain(nullptr, nullptr, nullptr, 0);
    // The callback refers to locals of this function, so it is removed before they go out of
    // scope.
    device.OnPresent({});
    return run;
}

}  // namespace testing_support
