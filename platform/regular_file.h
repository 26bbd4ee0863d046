// Every file the game reads is opened here. Only a regular file is opened:
// a FIFO in place of a data file would hang the game for good, a link to a
// device such as /dev/zero would never end, and neither is ever a picture,
// a sound or a list. Nothing here blocks.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

// path (a file system path) for reading, if it names a regular file (through
// any links). Null otherwise, with why: the system's words for an error
// ("No such file or directory"), or what the path names instead ("a FIFO,
// not a regular file").
std::FILE* OpenRegularFile(const std::string& path, std::string& why);

}  // namespace platform
