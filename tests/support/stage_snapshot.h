// Every value of the stage's and the bag's state by name (positions, states,
// frames, keys, counters, stamps, flags, gates, the world step), without the
// pictures, the path tables, the timers and the rectangles every frame
// computes afresh: for comparing one moment of a game with another and naming
// what differs. Every field of the stage's record, the bag and their object
// records is listed in stage_snapshot.cpp, compared or not; a field added to
// one of them fails the build until it is listed.
#pragma once

#include <map>
#include <string>
#include <vector>

class CStage_One;
class CBag;

namespace testing_support {

using Snapshot = std::map<std::string, double>;

Snapshot TakeSnapshot(const CStage_One& stage, const CBag& bag);

// Writes a value of its own, none of them a start value, into every value
// TakeSnapshot reads: what a game could leave behind for the next one.
void Scribble(CStage_One& stage, CBag& bag);

// "name: before -> after" for each value that differs (and each one only in
// one of them), at most limit lines.
std::vector<std::string> Differences(const Snapshot& before, const Snapshot& after, std::size_t limit = 40);

}  // namespace testing_support
