/*
 * Gives fuzz targets an input file held in memory, a guarded run of a reader, and a check of how
 * it refused. Run swaps descriptor 2 for a memory file, calls the reader, and returns the exit
 * code and captured text in an Outcome. ExpectOneLineRefusal then judges that Outcome and aborts
 * on a mismatch, by which time stderr is the real one again.
 */
#include "fuzz_support.h"

#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/device.h"
#include "platform/fake/fake_device.h"

namespace fuzzing {
namespace {

[[noreturn]] void Finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "finding: %s\n%s\n", what, detail.c_str());
    std::abort();
}

// stderr goes to an in-memory file for the length of one run, so that a
// refusal's line can be checked and the log stays readable.
class CaughtStderr {
public:
    CaughtStderr() {
        // Duplicated once, on the first run, while descriptor 2 is still the real stderr; later
        // runs reuse it.
        static const int kReal = [] {
            const int fd = dup(2);
            // Reports of the sanitizers keep going where the run's log goes.
            __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd)));
            return fd;
        }();
        real_ = kReal;
        static const int kCaught = memfd_create("stderr", 0);
        caught_ = kCaught;
        // Text buffered before the run must reach the real stderr, not the capture.
        std::fflush(stderr);
        // Truncating does not move the file offset, so without the seek the next run's text would
        // follow a gap of zero bytes.
        if (caught_ < 0 || ftruncate(caught_, 0) != 0 || lseek(caught_, 0, SEEK_SET) != 0 || dup2(caught_, 2) < 0) {
            std::abort();
        }
    }
    ~CaughtStderr() {
        std::fflush(stderr);
        dup2(real_, 2);
    }
    std::string Text() const {
        std::fflush(stderr);
        std::string text;
        char chunk[4096];
        ssize_t got = 0;
        off_t at = 0;
        // pread leaves the offset shared with descriptor 2 alone, so later writes still append.
        while ((got = pread(caught_, chunk, sizeof chunk, at)) > 0) {
            text.append(chunk, static_cast<std::size_t>(got));
            at += got;
        }
        return text;
    }

private:
    int real_ = -1;
    int caught_ = -1;
};

}  // namespace

MemoryFile::MemoryFile() {
    fd_ = memfd_create("input", 0);
    if (fd_ < 0) {
        std::abort();
    }
    // Opening this path gives a reader its own offset, starting at 0.
    path_ = "/proc/self/fd/" + std::to_string(fd_);
}

void MemoryFile::Write(const std::uint8_t* data, std::size_t size) {
    // Emptied first so that a 4-byte input after a 10-byte one keeps no old tail; an empty input
    // skips the write.
    if (ftruncate(fd_, 0) != 0 || (size && pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size))) {
        std::abort();
    }
}

Outcome Run(const std::function<void()>& read) {
    Outcome outcome;
    CaughtStderr caught;
    try {
        read();
    } catch (const fake::ExitRequested& e) {
        outcome.refused = true;
        outcome.code = e.code;
    }
    // Read while caught is still alive; its destructor then restores stderr, also when another
    // exception passes through.
    outcome.err = caught.Text();
    return outcome;
}

void ExpectOneLineRefusal(const Outcome& outcome, const std::string& path) {
    // A run that was not refused keeps code 0 and so fails here too.
    if (outcome.code != 1) {
        Finding("a refusal whose exit code is not 1", outcome.err);
    }
    const std::string head = "QuillMoss: " + path + (path.empty() ? "" : ": ");
    const std::size_t newline = outcome.err.find('\n');
    // For path "a.txt" the head is 18 characters; with "bad" after it the newline sits at 21 and
    // the size is 22, which passes. With no newline, npos + 1 wraps to 0 and cannot equal the size
    // of a text that has the head.
    if (outcome.err.rfind(head, 0) != 0 || newline + 1 != outcome.err.size() || newline <= head.size()) {
        Finding("a refusal that is not one line naming its file", outcome.err);
    }
}

}  // namespace fuzzing
