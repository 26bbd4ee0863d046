// Scripts of what a player does, played into the whole program (WinMain) on
// the fake device with the virtual clock, one frame every kFrameMs. The same
// script files are played into the real program under Xvfb by
// tests/e2e_playthrough/play.sh, which holds each press at least as long and
// until a frame of the game has seen it.
//
// One action a line; '#' starts a comment:
//   press KEY [xN]       a key held 150 ms, then 100 ms up (N times)
//   click X Y            the pointer to (X, Y) for 50 ms, the left button held
//                        150 ms, then 100 ms up
//   move X Y             the pointer to (X, Y), then 50 ms
//   wait MS              MS milliseconds of frames
//   until PROBE VALUE within MS
//                        frames until PROBE reads VALUE; fails after MS
//   expect PROBE VALUE   fails unless PROBE reads VALUE now
//   shot NAME            a screenshot in the real program; nothing here
// Keys and probes: app/probes.h (ScriptKeys, KnownProbe).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/probes.h"
#include "platform/fake/fake_device.h"

namespace testing_support {

constexpr unsigned kFrameMs = 10;

struct ScriptAction {
    enum Kind { Press, Click, Move, Wait, Until, Expect, Shot };
    Kind kind = Wait;
    int line = 0;
    std::string key;    // Press
    int dik = 0;        // Press
    int count = 1;      // Press
    int x = 0, y = 0;   // Click, Move
    unsigned ms = 0;    // Wait, Until
    std::string probe;  // Until, Expect
    std::string value;  // Until, Expect
    std::string name;   // Shot
};

// The actions of a script's text; throws std::invalid_argument naming the
// line for anything it cannot read.
std::vector<ScriptAction> ParseScript(const std::string& text);
std::vector<ScriptAction> LoadScript(const std::string& path);

using probes::Probe;

struct ScriptRun {
    int exitCode = -1;
    int frames = 0;
    unsigned ms = 0;                    // virtual time the script took
    std::vector<std::string> failures;  // "line N: ..." for each expect or until that failed
};

// Runs WinMain on device, plays the script, then closes the window. After
// each action, onAction (if given) sees it, with the program still running.
ScriptRun PlayScript(fake::FakeDevice& device, const std::vector<ScriptAction>& script,
                     const std::function<void(const ScriptAction&)>& onAction = {});

}  // namespace testing_support
