// The game's state by name, for the scripts that play whole games: the fake
// device's player reads it between frames (tests/support/script.cpp), and the
// real program writes it out as it changes when the tests ask for it, so that
// the scripts driving it under an X server (tests/e2e_*) can wait for what
// they need.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace probes {

// The keys the scripts press, by the X key names xdotool takes, with their
// DirectInput codes.
const std::map<std::string, int>& ScriptKeys();

// Probes: stage (title, one, ending, none), step, gameover, autowalk, menu
// (the title's mode and phase as "mode.phase"), opening / help / credits
// (the state of that part of the title, "no-title" elsewhere), turn (the
// page turn's direction, 0 when none runs), mode, items (objects in the bag),
// objN / collN / backN (that object's state), and the input as the frame
// reads it: active (1 while the game window has the focus), key.KEY (1 while
// down, KEY a name of ScriptKeys), button (the left button, 1 while down) and
// pointer ("x,y").
bool KnownProbe(const std::string& probe);
// What a probe reads now ("" for an unknown probe, "no-stage" for a stage
// probe outside the playable stage).
std::string Probe(const std::string& probe);
// Every known probe, objN, collN and backN once for each object.
const std::vector<std::string>& ProbeNames();

// "probe NAME VALUE" lines on out, after each frame, for every probe whose
// value that frame changed (every probe after the first frame), flushed at
// once. From the environment only while QM_E2E_PROBES is set: the real
// program's tests set it, nothing else does.
class ProbeLines {
public:
    static ProbeLines FromEnvironment(std::FILE* out = stdout);
    explicit ProbeLines(std::FILE* out) : out_(out) {}

    void AfterFrame();

private:
    std::FILE* out_;
    std::map<std::string, std::string> last_;
};

}  // namespace probes
