// What the data-file fuzz targets share: the input written to a file the
// game's own fopen can open, and a run of a reader that may end the program,
// with what it said on stderr.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace fuzzing {

// An anonymous in-memory file, rewritten for every input; path() opens it.
class MemoryFile {
public:
    MemoryFile();
    void Write(const std::uint8_t* data, std::size_t size);
    const std::string& path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

struct Outcome {
    bool refused = false;  // the program was ended (crt::exit)
    int code = 0;          // its exit code
    std::string err;       // everything written to stderr meanwhile
};

// Runs read with stderr caught and a fake device that turns crt::exit into
// fake::ExitRequested. Sanitizer reports still reach the real stderr.
Outcome Run(const std::function<void()>& read);

// The reader's refusal as the game promises it: exit code 1 and one line
// "QuillMoss: <path>: <what>" (any path when path is empty). Aborts otherwise.
void ExpectOneLineRefusal(const Outcome& outcome, const std::string& path);

}  // namespace fuzzing
