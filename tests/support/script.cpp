/*
 * Parses a script and plays it through WinMain on the fake device. ParseScript rejects bad text up
 * front, Phases cuts each action into timed stretches, and PlayScript steps through them from a
 * callback that runs as frames are presented. WinMain does not return until the program ends, so
 * the callback does the work meanwhile: it moves the clock, feeds input, checks probes and finally
 * asks the window to close.
 */
#include "support/script.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/winmain.h"

namespace testing_support {
namespace {

[[noreturn]] void Bad(int line, const std::string& what) {
    throw std::invalid_argument("script line " + std::to_string(line) + ": " + what);
}

// Reads into a long long and checks the range before narrowing, so a huge number is an error and
// not a wrapped int. From "12abc" it takes 12 and leaves the rest in the stream.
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
    // Points into the script given to Phases, which must stay put until the last phase has run.
    const ScriptAction* action = nullptr;
    std::function<void()> start;
    unsigned ms = 0;
    bool until = false;
    bool last = false;  // the action's last phase
};

// Nothing is played here: the start functions run later, from PlayScript's callback. They hold
// references to the device, the script's actions and the failures list, so all three must outlive
// the phases.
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
                // "press d x3" makes six phases of 150 and 100 ms in turn, 750 ms in all; only the
                // sixth is marked last.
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
            case ScriptAction::Until: {
                // Here ms is the longest time to wait, not the time it takes.
                add(a, a.ms, {});
                out.back().until = true;
                break;
            }
            case ScriptAction::Expect:
                // Takes no time of its own: the probe is read in the same frame in which the
                // action before it ended.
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
        if (out.size() > first) {
            out.back().last = true;
        }
    }
    return out;
}

}  // namespace

std::vector<ScriptAction> ParseScript(const std::string& text) {
    std::vector<ScriptAction> out;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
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
            if (!(in >> a.key) || !probes::ScriptKeys().count(a.key)) {
                Bad(number, "unknown key '" + a.key + "'");
            }
            a.dik = probes::ScriptKeys().at(a.key);
            std::string times;
            if (in >> times) {
                if (times.size() < 2 || times[0] != 'x') {
                    Bad(number, "expected xN after the key");
                }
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
        // Probe names are checked now, so that a misspelt one fails before the game starts.
        if ((a.kind == ScriptAction::Until || a.kind == ScriptAction::Expect) && !probes::KnownProbe(a.probe)) {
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
        // The first frame only starts phase 0; its time is not counted, as no phase was in effect
        // while it ran.
        if (!started) {
            started = true;
            if (!phases.empty() && phases[0].start) {
                phases[0].start();
            }
        } else {
            elapsed += kFrameMs;
        }
        // Loops because several phases can end in one frame, as expect and shot do with 0 ms. Time
        // left over is dropped when a phase ends, so a timed one lasts its ms rounded up to whole
        // frames.
        while (at < phases.size()) {
            Phase& p = phases[at];
            bool done = elapsed >= p.ms;
            if (p.until) {
                if (Probe(p.action->probe) == p.action->value) {
                    done = true;
                } else if (done) {
                    // Running out of time records a failure but leaves done set, so the script
                    // goes on with its next action.
                    run.failures.push_back("line " + std::to_string(p.action->line) + ": " + p.action->probe +
                                           " still " + Probe(p.action->probe) + " after " +
                                           std::to_string(p.ms) + " ms, expected " + p.action->value);
                }
            }
            if (!done) {
                break;
            }
            // Called once the action's full time has passed and before the next one starts, so the
            // handler sees this action's result undisturbed.
            if (p.last && onAction) {
                onAction(*p.action);
            }
            ++at;
            elapsed = 0;
            if (at < phases.size() && phases[at].start) {
                phases[at].start();
            }
        }
        // closing keeps the request to one, since frames may still be presented before the program
        // leaves its loop. An empty script gets here on the first frame.
        if (at >= phases.size() && !closing) {
            closing = true;
            device.QueueClose();
        }
    });
    run.exitCode = WinMain(nullptr, nullptr, nullptr, 0);
    // The callback refers to locals of this function, so it has to be taken off the device before
    // they go.
    device.OnPresent({});
    return run;
}

}  // namespace testing_support
