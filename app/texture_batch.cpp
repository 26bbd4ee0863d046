#include "app/texture_batch.h"

#include "app/display.h"

CTextureBatch::~CTextureBatch() { End(); }

void CTextureBatch::Add(IDirect3DTexture9*& slot, const char* path) { pictures_.push_back(Picture{&slot, path}); }

void CTextureBatch::AddNumbered(IDirect3DTexture9** slots, int count, const char* prefix) {
    for (int i = 0; i < count; ++i) {
        const std::string path = std::string(prefix) + std::to_string(i + 1) + ".png";
        Add(slots[i], path.c_str());
    }
}

void CTextureBatch::Prefetch() {
    End();
    std::vector<const char*> paths;
    for (const Picture& picture : pictures_) {
        if (!*picture.slot) {  // a full slot is not loaded again
            paths.push_back(picture.path.c_str());
        }
    }
    prefetch_ = BeginTexturePrefetch(paths.data(), static_cast<int>(paths.size()));
}

void CTextureBatch::Load() {
    for (const Picture& picture : pictures_) {
        CDisplay::LoadTexture(*picture.slot, picture.path.c_str());
    }
    End();
}

void CTextureBatch::End() {
    EndTexturePrefetch(prefetch_);
    prefetch_ = 0;
}
