// A complete, small set of the level's and the bag's lists and data files,
// held in memory so that a test can change any file before writing them out.
// No pictures: every picture slot stays empty unless the test declares the
// picture on the fake device.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

class LevelFiles {
public:
    // The default set: every list and data file the stage and the bag read,
    // with values every reader accepts. Positions differ from object to
    // object: background i at (100i, 300 + i), collision object k at
    // (1000 + 100k, 200 + k), bag object i at (500 + 100i, 400 + i).
    LevelFiles();

    // The game's own path ("Data\\Text\\One\\...") of list or data file i.
    static std::string CharData(int i);
    static std::string BackData(int i);
    static std::string CollData(int i);
    static std::string BagObjectData(int i);
    static std::string BagAnimData(int i);
    static std::string HeadData() { return "Data\\Text\\Head_OBJ.txt"; }

    // Replaces a file's whole text, or one of its pairs (value number 1..K).
    void Set(const std::string& gamePath, const std::string& text) { files_[gamePath] = text; }
    void SetValue(const std::string& gamePath, int number, long long value);
    void Remove(const std::string& gamePath) { files_.erase(gamePath); }
    const std::string& Text(const std::string& gamePath) const { return files_.at(gamePath); }

    // Writes every file under root (the test's working folder).
    void Write(const std::filesystem::path& root) const;

private:
    std::map<std::string, std::string> files_;
};

// A data file's text from values, one "label value" pair per line.
std::string Pairs(const std::vector<long long>& values);

}  // namespace testing_support
