/*
 * Points standard output and error at /dev/null for the object's lifetime, then back through the
 * copies in kept_. Flushing before each switch sends buffered text where it was meant to go.
 */
#include "quiet.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>

namespace bench {

Quiet::Quiet() {
    std::fflush(stdout);
    std::fflush(stderr);
    const int sink = open("/dev/null", O_WRONLY);
    // With kept_ still at -1 the destructor restores nothing.
    if (sink < 0) {
        return;
    }
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        kept_[fd - 1] = dup(fd);
        if (kept_[fd - 1] >= 0) {
            dup2(sink, fd);
        }
    }
    close(sink);
}

Quiet::~Quiet() {
    std::fflush(stdout);
    std::fflush(stderr);
    for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (kept_[fd - 1] >= 0) {
            dup2(kept_[fd - 1], fd);
            close(kept_[fd - 1]);
        }
    }
}

}  // namespace bench
