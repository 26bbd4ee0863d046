/*
 * Turns a game path into one that can be opened on a case-sensitive file system. ResolveDataPath
 * first maps the backslashes and returns that path at once if it exists. Otherwise it rebuilds the
 * path from left to right, checking each named component against the disk and searching a folder's
 * entries only where the exact name is missing.
 */
#include "platform/paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <vector>

namespace platform {
namespace {

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of folder whose name equals name ignoring case, if any.
bool FindIgnoringCase(const std::string& folder, const std::string& name, std::string& found) {
    // The prefix is empty for the first component of a relative path, so the working folder is
    // listed.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) {
        return false;
    }
    bool ok = false;
    while (dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            ok = true;
            break;
        }
    }
    ::closedir(dir);
    return ok;
}

}  // namespace

std::string MapDataPath(const std::string& gamePath) {
    std::string out = gamePath;
    for (char& c : out) {
        if (c == '\\') {
            c = '/';
        }
    }
    return out;
}

std::string ResolveDataPath(const std::string& gamePath) {
    const std::string mapped = MapDataPath(gamePath);
    if (mapped.empty() || Exists(mapped)) {
        return mapped;
    }
    std::vector<std::string> parts;
    std::string part;
    for (char c : mapped) {
        if (c == '/') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);

    std::string resolved;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        if (i == 0 && p.empty()) {
            resolved = "/";  // absolute path
            continue;
        }
        if (p.empty() || p == "." || p == "..") {
            resolved += p;
        } else {
            // An exact match wins over an entry that differs in case. With data/image/Back.png on
            // disk, "Data\image\back.png" grows as "data/", "data/image/", "data/image/Back.png".
            const std::string exact = resolved + p;
            std::string found;
            if (Exists(exact)) {
                resolved = exact;
            } else if (FindIgnoringCase(resolved, p, found)) {
                resolved += found;
            } else {
                return mapped;
            }
        }
        // No second slash is added after a root or an empty component, so "a//b" comes out as
        // "a/b", while a trailing slash is kept.
        if (i + 1 < parts.size() && (resolved.empty() || resolved.back() != '/')) {
            resolved += '/';
        }
    }
    return resolved;
}

}  // namespace platform
