/*
 * Collects the names of files opened under a folder from the kernel's inotify queue. The
 * constructor sets one watch per folder and remembers which path each watch descriptor stands for;
 * Take drains the queue and joins path and name. Opens gather between calls, so a Take just before
 * the work of interest discards what came earlier.
 */
#include "file_opens.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace bench {

FileOpens::FileOpens(const std::string& root) {
    // Non-blocking, so that the read in Take returns at once when the queue is empty instead of
    // waiting for the next open.
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) {
        return;
    }
    std::vector<std::string> folders{root};
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec)) {
            folders.push_back(it->path().string());
        }
    }
    // An inotify watch does not reach into subfolders, so each folder gets its own.
    for (const std::string& folder : folders) {
        const int wd = inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
        if (wd >= 0) {
            folders_[wd] = folder;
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
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = read(fd_, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Events vary in length, as the name follows the fixed part, so the step is taken
            // here, before any continue can skip it.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            auto folder = folders_.find(event->wd);
            // A note with no name concerns the watched folder itself, and an unknown descriptor
            // has no path to join.
            if (folder == folders_.end() || (event->mask & IN_ISDIR) || event->len == 0) {
                continue;
            }
            const std::string path = folder->second + "/" + event->name;
            if (std::find(files.begin(), files.end(), path) == files.end()) {
                files.push_back(path);
            }
        }
    }
    return files;
}

std::vector<std::string> WithExtension(const std::vector<std::string>& files, const std::string& extension) {
    auto lower = [](std::string s) {
        for (char& c : s) {
            // tolower is undefined for negative values other than EOF, which a plain char may
            // hold, hence the cast.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return s;
    };
    const std::string end = lower(extension);
    std::vector<std::string> out;
    for (const std::string& file : files) {
        const std::string name = lower(file);
        if (name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0) {
            out.push_back(file);
        }
    }
    return out;
}

}  // namespace bench
