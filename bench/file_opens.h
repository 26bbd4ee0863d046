// The files opened under a folder, whoever opened them and however: the
// kernel's notes (inotify) of every folder in it. The load pairs learn so
// which sound files an Init decoded, with no hook in the game.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bench {

class FileOpens {
public:
    // Watches root and every folder under it, as they are now.
    explicit FileOpens(const std::string& root);
    ~FileOpens();
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    bool Watching() const { return fd_ >= 0; }
    // The files opened since the last call, each once, in the order first
    // opened; folders are not counted.
    std::vector<std::string> Take();

private:
    int fd_ = -1;
    std::map<int, std::string> folders_;  // watch descriptor to path
};

// The paths of files that end in extension (any case).
std::vector<std::string> WithExtension(const std::vector<std::string>& files, const std::string& extension);

}  // namespace bench
