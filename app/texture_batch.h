// Pictures loaded as a batch. The files one Init loads are listed once, so
// that the files decoded ahead and the files loaded cannot differ.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/d3dx9.h"

// Files decoded ahead (off the game's thread, where the device can) for
// the loads to come; what no load took is dropped when it goes.
class CTexturePrefetch {
public:
    CTexturePrefetch() = default;
    CTexturePrefetch(const char* const* paths, int count);
    explicit CTexturePrefetch(const std::vector<std::string>& paths);
    ~CTexturePrefetch();
    CTexturePrefetch(CTexturePrefetch&& other) noexcept;
    CTexturePrefetch& operator=(CTexturePrefetch&& other) noexcept;
    CTexturePrefetch(const CTexturePrefetch&) = delete;
    CTexturePrefetch& operator=(const CTexturePrefetch&) = delete;

    // Drops it now.
    void End();

private:
    DWORD batch_ = 0;
};

// The slots and files of one Init. Prefetch starts the decoding of every
// listed file whose slot is still empty; Load then loads each into its slot
// in the listed order by the texture-slot rule, exactly as the same
// CDisplay::LoadTexture calls one after the other would, and ends the
// prefetch.
class CTextureBatch {
public:
    void Add(IDirect3DTexture9*& slot, const char* path);
    // A picture the Data folder may leave out on purpose: where its file is
    // not there it is neither decoded nor loaded (the slot stays empty, as a
    // failed load leaves it), so its absence says nothing.
    void AddIfPresent(IDirect3DTexture9*& slot, const char* path);
    // prefix + n + ".png" into slots[n - first] for n = first..first +
    // count - 1, the numbers without leading zeros.
    void AddNumbered(IDirect3DTexture9** slots, int count, const char* prefix, int first = 1);

    void Prefetch();
    // The files of the empty slots, as Prefetch names them.
    std::vector<std::string> Paths() const;
    // Takes a prefetch of these files begun earlier instead.
    void Prefetch(CTexturePrefetch&& begun);
    // Loads the next count pictures not loaded yet (fewer when fewer are left).
    void LoadNext(int count);
    // Loads the rest and ends the prefetch.
    void Load();

private:
    struct Picture {
        IDirect3DTexture9** slot;
        std::string path;
        bool optional = false;
    };
    // Whether the picture is loaded at all.
    static bool Wanted(const Picture& picture);
    std::vector<Picture> pictures_;
    std::size_t loaded_ = 0;
    CTexturePrefetch prefetch_;
};
