/*
 * Puts each kind of non-file on the real file system, gives the refusal text that goes with it,
 * and sets the process's alarm around a test that could block.
 */
#include "support/not_a_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

bool PutNotAFile(const std::filesystem::path& path, NotAFile kind) {
    std::error_code error;
    switch (kind) {
        case NotAFile::Fifo:
            return mkfifo(path.c_str(), 0600) == 0;
        case NotAFile::LinkToDevZero:
            std::filesystem::create_symlink("/dev/zero", path, error);
            return !error;
        case NotAFile::Folder:
            return std::filesystem::create_directory(path, error);
    }
    return false;
}

const char* WhatItIs(NotAFile kind) {
    switch (kind) {
        case NotAFile::Fifo:
            return "a FIFO, not a regular file";
        case NotAFile::LinkToDevZero:
            return "a character device, not a regular file";
        case NotAFile::Folder:
            return "a folder, not a regular file";
    }
    return "";
}

// A process has a single alarm, so a second Watchdog replaces the first one's deadline, and either
// destructor cancels it.
Watchdog::Watchdog(unsigned seconds) { alarm(seconds); }

Watchdog::~Watchdog() { alarm(0); }

}  // namespace testing_support
