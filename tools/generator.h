// The data generator is a set of independent modules (interface pictures,
// sounds, the level, ...). Each registers itself with a static Register
// object; main runs them all, in name order, into one Data folder.
#pragma once

#include <string>

namespace gen {

struct Options {
    std::string root;           // the Data folder being written (forward slashes)
    bool debugOverlay = false;  // also write the opaque debug-overlay colours
};

using Generator = void (*)(const Options&);

struct Register {
    Register(const char* name, Generator fn);
};

// Thrown by a module that cannot write its files.
struct Failure {
    std::string what;
};

}  // namespace gen
