// The pictures one Init loads, listed once, so that the files decoded ahead
// and the files loaded cannot differ. Prefetch starts the decoding of every
// listed file whose slot is still empty (off the game's thread, where the
// device can); Load then loads each into its slot in the listed order by the
// texture-slot rule, exactly as the same CDisplay::LoadTexture calls one
// after the other would, and ends the batch. What was decoded and not taken
// is dropped then, or when the batch goes without Load.
#pragma once

#include <string>
#include <vector>

#include "platform/d3dx9.h"

class CTextureBatch {
public:
    CTextureBatch() = default;
    ~CTextureBatch();
    CTextureBatch(const CTextureBatch&) = delete;
    CTextureBatch& operator=(const CTextureBatch&) = delete;

    void Add(IDirect3DTexture9*& slot, const char* path);
    // prefix + n + ".png" into slots[n - 1] for n = 1..count, the numbers
    // without leading zeros.
    void AddNumbered(IDirect3DTexture9** slots, int count, const char* prefix);

    void Prefetch();
    void Load();

private:
    void End();

    struct Picture {
        IDirect3DTexture9** slot;
        std::string path;
    };
    std::vector<Picture> pictures_;
    DWORD prefetch_ = 0;
};
