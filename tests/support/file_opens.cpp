/*
 * Turns the kernel's inotify events into a list of opened files. The constructor sets one watch
 * per folder and remembers which path each watch descriptor stands for; Take empties the event
 * queue and uses that map to rebuild full paths. If inotify cannot start, the descriptor stays
 * negative and Take returns an empty list. EachEndingIn works on any such list and needs no watch.
 */
#include "support/file_opens.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace testing_support {

FileOpens::FileOpens(const std::string& folder, Depth depth) {
    // Non-blocking, because Take reads until nothing is left: the last read must fail at once
    // instead of waiting for the next event.
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) {
        return;
    }
    std::vector<std::string> folders{folder};
    std::error_code ec;
    if (depth == Depth::WithSubfolders) {
        for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_directory(ec)) {
                folders.push_back(it->path().string());
            }
        }
    }
    for (const std::string& f : folders) {
        // The closes too: the kernel folds an open into the one before it
        // when nothing came between them.
        const int wd = inotify_add_watch(fd_, f.c_str(), IN_OPEN | IN_CLOSE);
        if (wd >= 0) {
            folders_[wd] = f;
        }
    }
}

FileOpens::~FileOpens() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

std::vector<std::string> FileOpens::Take() {
    std::vector<std::string> files;
    if (fd_ < 0) {
        return files;
    }
    // Events are read in place through a cast pointer, so the buffer needs their alignment.
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = read(fd_, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Records vary in length, the header plus len bytes of name. Advancing before the
            // filter lets continue go on to the next record.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            auto folder = folders_.find(event->wd);
            if (folder == folders_.end() || !(event->mask & IN_OPEN) || (event->mask & IN_ISDIR) ||
                event->len == 0) {
                continue;
            }
            std::string separator = folder->second.empty() || folder->second.back() == '/' ? "" : "/";
            files.push_back(folder->second + separator + event->name);
        }
    }
    return files;
}

std::vector<std::string> EachEndingIn(const std::vector<std::string>& files, const std::string& extension) {
    auto lower = [](std::string s) {
        for (char& c : s) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return s;
    };
    const std::string end = lower(extension);
    std::vector<std::string> out;
    for (const std::string& file : files) {
        const std::string name = lower(file);
        // The size test comes first because the subtraction would wrap for a name shorter than the
        // extension. Case is ignored for the ending only: a.WAV and a.wav both match .wav and both
        // stay in the list.
        const bool ends = name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
        if (ends && std::find(out.begin(), out.end(), file) == out.end()) {
            out.push_back(file);
        }
    }
    return out;
}

}  // namespace testing_support
