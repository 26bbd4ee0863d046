// The files opened in a folder, whoever opened them and however: the
// kernel's notes (inotify). The load benchmarks learn so which sound files
// an Init decoded, and tests count how often a file is opened, with no hook
// in the game.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace testing_support {

class FileOpens {
public:
    enum class Depth { FolderOnly, WithSubfolders };
    // Watches folder (and, with subfolders, every folder under it as they
    // are now).
    FileOpens(const std::string& folder, Depth depth);
    ~FileOpens();
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    bool Watching() const { return fd_ >= 0; }
    // The files opened since the last call, in order, once for every open;
    // folders are not counted. Paths are the watched folder's joined with
    // the file's name.
    std::vector<std::string> Take();

private:
    int fd_ = -1;
    std::map<int, std::string> folders_;  // watch descriptor to path
};

// The files that end in extension (any case), each once, in the order first
// named.
std::vector<std::string> EachEndingIn(const std::vector<std::string>& files, const std::string& extension);

}  // namespace testing_support
