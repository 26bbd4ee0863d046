// What can stand where the game expects a file and is none: the game must
// refuse each at once, never block on it or read it without end.
#pragma once

#include <filesystem>

namespace testing_support {

enum class NotAFile { Fifo, LinkToDevZero, Folder };

// Puts one at path (whose folder exists); false when it cannot.
bool PutNotAFile(const std::filesystem::path& path, NotAFile kind);

// The game's words for it: "a FIFO, not a regular file", ...
const char* WhatItIs(NotAFile kind);

// Ends the test program (SIGALRM) if it outlives seconds: a test of what
// could block fails instead of hanging until the harness gives up.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

}  // namespace testing_support
