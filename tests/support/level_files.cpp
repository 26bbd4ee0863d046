/*
 * Builds the text of a level in memory and writes it to disk on request. The constructor fills a
 * map from game path to file text: list files name one path per line, and data files hold label
 * and number pairs made by Pairs. A test may then alter entries, and Write turns each game path
 * into a real one under the given root. Changes made after Write reach the disk only through
 * another Write.
 */
#include "support/level_files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/paths.h"

namespace testing_support {
namespace {

std::string Numbered(const std::string& prefix, int i, const std::string& suffix) {
    return prefix + std::to_string(i) + suffix;
}

// Numbers run from 0 to count - 1 and each line ends in a newline, the last one too; a count of 0
// gives an empty text.
std::string List(const std::string& prefix, int count, const std::string& suffix) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += Numbered(prefix, i, suffix) + "\n";
    }
    return text;
}

// Frame counts every rule of the stage accepts.
int CharFrames(int i) {
    switch (i) {
        case 0:
        case 2:
            return 5;
        case 7:
        case 12:
            return 2;
        default:
            return 3;
    }
}

// As in the real level, the background objects that events bring out start
// absent: in the world their own sequences would run from the first step
// (background 25's, for one, ends in a fatal mode).
int BackState(int i) {
    // A background missing from this list starts off screen instead, so adding an event-driven
    // object means adding its number here.
    for (int absent : {1, 2, 3, 11, 12, 13, 14, 17, 18, 21, 22, 24, 25, 26, 27, 29, 30, 31, 56, 57, 58, 59, 91, 92, 93,
                       94}) {
        if (i == absent) {
            return 2;  // BACK_ABSENT
        }
    }
    return 0;  // BACK_OFFSCREEN
}

}  // namespace

std::string Pairs(const std::vector<long long>& values) {
    static const char* const kLabels[] = {"x", "y", "w", "h", "v5", "v6"};
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The first six values have labels of their own; from the seventh on each is called extra,
        // which lets a test write a file with too many values.
        text += std::string(i < 6 ? kLabels[i] : "extra") + " " + std::to_string(values[i]) + "\n";
    }
    return text;
}

std::string LevelFiles::CharData(int i) { return Numbered("Data\\Text\\One\\Char\\char", i, ".txt"); }
std::string LevelFiles::BackData(int i) { return Numbered("Data\\Text\\One\\Back\\back", i, ".txt"); }
std::string LevelFiles::CollData(int i) { return Numbered("Data\\Text\\One\\Coll\\coll", i, ".txt"); }
std::string LevelFiles::BagObjectData(int i) { return Numbered("Data\\Text\\Bag\\Obj\\obj", i, ".txt"); }
std::string LevelFiles::BagAnimData(int i) { return Numbered("Data\\Text\\Bag\\Anim\\anim", i, ".txt"); }

// The counts 17, 6, 95, 25 and 15 appear both in the lists and in the loops that make the data
// files, so a list and its loop must change together.
LevelFiles::LevelFiles() {
    files_["Data\\Address\\One\\Char_Normal.txt"] = List("Data\\image\\One\\char", 17, ".png");
    files_["Data\\Address\\One\\Char_Head.txt"] = List("Data\\image\\One\\head", 6, ".png");
    files_["Data\\Address\\One\\Back_OBJ.txt"] = List("Data\\image\\One\\Back_OBJ\\back", 95, ".png");
    files_["Data\\Address\\One\\Collision_OBJ.txt"] = List("Data\\image\\One\\coll", 25, ".png");
    files_["Data\\Text\\One\\Char_OBJ.txt"] = List("Data\\Text\\One\\Char\\char", 17, ".txt");
    files_["Data\\Text\\One\\Back_OBJ.txt"] = List("Data\\Text\\One\\Back\\back", 95, ".txt");
    files_["Data\\Text\\One\\Coll_OBJ.txt"] = List("Data\\Text\\One\\Coll\\coll", 25, ".txt");
    for (int i = 0; i < 17; ++i) {
        files_[CharData(i)] = Pairs({75, 450, 64, 60, CharFrames(i)});
    }
    files_[HeadData()] = Pairs({109, 395, 32, 32});
    for (int i = 0; i < 95; ++i) {
        // Background 25, for example, gets x 2500, y 325, size 40 by 30, then 20 and the state 2.
        files_[BackData(i)] = Pairs({100 * i, 300 + i, 40, 30, 20, BackState(i)});
    }
    for (int k = 0; k < 25; ++k) {
        files_[CollData(k)] = Pairs({1000 + 100 * k, 200 + k, 30, 30, 5, 20});
    }

    files_["Data\\Address\\Bag\\Tear.txt"] = List("Data\\image\\Bag\\Tear\\obj", 15, ".png");
    files_["Data\\Address\\Bag\\Hole.txt"] = List("Data\\image\\Bag\\Hole\\hole", 15, ".png");
    files_["Data\\Address\\Bag\\Small.txt"] = List("Data\\image\\Bag\\Small\\icon", 15, ".png");
    files_["Data\\Address\\Bag\\Tearing.txt"] = List("Data\\image\\Bag\\Tearing\\tear", 15, ".png");
    files_["Data\\Text\\Bag\\Tear_OBJ.txt"] = List("Data\\Text\\Bag\\Obj\\obj", 15, ".txt");
    files_["Data\\Text\\Bag\\Tearing_OBJ.txt"] = List("Data\\Text\\Bag\\Anim\\anim", 15, ".txt");
    for (int i = 0; i < 15; ++i) {
        // Object 14, the last, stands at x 1900, y 414.
        files_[BagObjectData(i)] = Pairs({500 + 100 * i, 400 + i, 40, 40, 20});
        files_[BagAnimData(i)] = Pairs({20, 20, 50, 50, 6});
    }
}

void LevelFiles::SetValue(const std::string& gamePath, int number, long long value) {
    // A path that is not in the map makes at throw, so a mistyped name fails the test instead of
    // creating a new file.
    std::istringstream in(files_.at(gamePath));
    std::vector<long long> values;
    std::string label;
    long long v = 0;
    // Reads pairs until one does not parse; labels are discarded, and Pairs writes the standard
    // ones back by position.
    while (in >> label >> v) {
        values.push_back(v);
    }
    if (number < 1 || number > static_cast<int>(values.size())) {
        throw std::out_of_range("no value " + std::to_string(number) + " in " + gamePath);
    }
    // Values are counted from 1, so number 6 of a background file is its state, at index 5.
    values[static_cast<std::size_t>(number - 1)] = value;
    files_[gamePath] = Pairs(values);
}

void LevelFiles::Write(const std::filesystem::path& root) const {
    for (const auto& [gamePath, text] : files_) {
        std::filesystem::path path = root / platform::MapDataPath(gamePath);
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps the newlines exactly as they are in the map.
        std::ofstream(path, std::ios::binary) << text;
    }
}

}  // namespace testing_support
