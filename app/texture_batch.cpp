/*
 * Collects texture slots with their file names, has the files decoded ahead, and then loads them
 * in the listed order. A CTexturePrefetch owns one batch handle, with 0 for none, and ends it when
 * destroyed or replaced. A batch keeps a position in its list, so loading can be spread over
 * several calls.
 */
#include "app/texture_batch.h"

#include <utility>

#include "app/display.h"
#include "platform/win32.h"

CTexturePrefetch::CTexturePrefetch(const char* const* paths, int count)
    : batch_(BeginTexturePrefetch(paths, count)) {}

CTexturePrefetch::CTexturePrefetch(const std::vector<std::string>& paths) {
    std::vector<const char*> names;
    for (const std::string& path : paths) {
        // These pointers borrow from the strings in paths, which must stay unchanged until the
        // call below returns.
        names.push_back(path.c_str());
    }
    batch_ = BeginTexturePrefetch(names.data(), static_cast<int>(names.size()));
}

CTexturePrefetch::~CTexturePrefetch() { End(); }

// Leaves 0 in the source, so a handle has one owner and is not ended twice.
CTexturePrefetch::CTexturePrefetch(CTexturePrefetch&& other) noexcept : batch_(std::exchange(other.batch_, 0)) {}

CTexturePrefetch& CTexturePrefetch::operator=(CTexturePrefetch&& other) noexcept {
    if (this != &other) {
        End();
        batch_ = std::exchange(other.batch_, 0);
    }
    return *this;
}

void CTexturePrefetch::End() {
    EndTexturePrefetch(batch_);
    batch_ = 0;
}

// Keeps the slot's address, so the slot must stay in place until loading is done; the path is
// copied.
void CTextureBatch::Add(IDirect3DTexture9*& slot, const char* path) { pictures_.push_back(Picture{&slot, path}); }

void CTextureBatch::AddIfPresent(IDirect3DTexture9*& slot, const char* path) {
    pictures_.push_back(Picture{&slot, path, true});
}

bool CTextureBatch::Wanted(const Picture& picture) {
    return !picture.optional || GetFileAttributesA(picture.path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void CTextureBatch::AddNumbered(IDirect3DTexture9** slots, int count, const char* prefix, int first) {
    for (int i = 0; i < count; ++i) {
        const std::string path = std::string(prefix) + std::to_string(first + i) + ".png";
        Add(slots[i], path.c_str());
    }
}

std::vector<std::string> CTextureBatch::Paths() const {
    std::vector<std::string> paths;
    for (const Picture& picture : pictures_) {
        if (!*picture.slot && Wanted(picture)) {  // a full slot is not loaded again
            paths.push_back(picture.path);
        }
    }
    return paths;
}

void CTextureBatch::Prefetch() {
    // Ends the old batch before the new one begins; the assignment alone would end it afterwards.
    prefetch_.End();
    prefetch_ = CTexturePrefetch(Paths());
}

void CTextureBatch::Prefetch(CTexturePrefetch&& begun) { prefetch_ = std::move(begun); }

void CTextureBatch::LoadNext(int count) {
    // Pictures skipped as not wanted or already loaded still use up the count.
    for (; count > 0 && loaded_ < pictures_.size(); --count, ++loaded_) {
        const Picture& picture = pictures_[loaded_];
        if (Wanted(picture)) {
            CDisplay::LoadTexture(*picture.slot, picture.path.c_str());
        }
    }
}

void CTextureBatch::Load() {
    LoadNext(static_cast<int>(pictures_.size() - loaded_));
    prefetch_.End();
}
