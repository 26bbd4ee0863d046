// The bag: the 15 objects that can be torn out of the scene, their tearing
// animations and the holes they leave, and the inventory of 15 slots on three
// pages. Created when the first game starts and kept for the rest of the run:
// its pictures load once, its state and data files are read again for every
// new game.
#pragma once

#include <cstdint>
#include <iterator>

#include "platform/d3dx9.h"
#include "platform/win32.h"
#include "stage_one/data_reader.h"

enum BagObjState {
    BAG_OBJ_OFFSCREEN = 0,
    BAG_OBJ_ONSCREEN = 1,
    BAG_OBJ_CARRIED = 2,
    BAG_OBJ_PLACED = 3,
    BAG_OBJ_PLACED_OFFSCREEN = 4,
    BAG_OBJ_IN_BAG = 5,
    BAG_OBJ_ABSENT = 6,
    BAG_OBJ_USED = 7,
    BAG_OBJ_RESTORED = 10,
};

constexpr int kBagObjects = 15;
constexpr int kBagSlots = 15;
using level_data::kPathChars;

// The five pieces (the painted tiles), in the order of their entries in
// CBag::pieceLodged and CBag::pieceFixed.
constexpr int kPieces[] = {1, 3, 4, 6, 8};
constexpr int kPieceCount = static_cast<int>(std::size(kPieces));

// A bag object's entry among the pieces, -1 for any other object.
constexpr int PieceEntry(int object) {
    for (int p = 0; p < kPieceCount; ++p) {
        if (kPieces[p] == object) {
            return p;
        }
    }
    return -1;
}

constexpr bool IsPiece(int object) { return PieceEntry(object) >= 0; }

// The hot spots, in the order of CBag::hotSpots: the stone's striking area,
// the five pieces' lodging points and the area of object 7 that starts the
// flight, each relative to its object's top-left corner. The bag's update
// places them, the rules test them and the debug overlay shows them.
struct HotSpot {
    int object;
    RECT at;
};
constexpr HotSpot kHotSpots[] = {
    {0, {72, 77, 209, 195}}, {1, {54, 40, 59, 45}},    {3, {62, 77, 67, 82}}, {4, {61, 81, 66, 86}},
    {6, {109, 90, 114, 95}}, {8, {111, 95, 116, 100}}, {7, {80, 0, 110, 30}},
};
constexpr int kHotSpotCount = static_cast<int>(std::size(kHotSpots));

// A bag object's entry in CBag::hotSpots, -1 when it has none.
constexpr int HotSpotOf(int object) {
    for (int h = 0; h < kHotSpotCount; ++h) {
        if (kHotSpots[h].object == object) {
            return h;
        }
    }
    return -1;
}

struct BagObject {
    std::int32_t x = 0, y = 0;
    std::int32_t w = 0, h = 0;
    std::int32_t dx = 0;
    std::int32_t drawW = 0, drawH = 0;
    std::int32_t state = BAG_OBJ_OFFSCREEN;
    RECT hitRect = {};
};

struct TearAnim {
    std::int32_t x = 0, y = 0;
    std::int32_t frameW = 0, frameH = 0;
    std::int32_t frameCount = 0;
    std::uint8_t playing = 0;
    std::int32_t offX = 0, offY = 0;
    std::int32_t step = -1;
    RECT* frames = nullptr;  // frameCount rectangles, owned
};

struct TearMark {
    std::int32_t x = 0, y = 0;
    std::int32_t step = -1;
};

struct BagSlot {
    std::int32_t x = 0, y = 0;
    std::int32_t homeX = 0, homeY = 0;
    std::int32_t item = -1;
    std::uint8_t occupied = 0;
    RECT hitRect = {};
};

class CBag {
public:
    // The one bag, loaded on first use.
    static CBag* GetInstance();
    // At exit: gives back the bag's textures and frame arrays.
    ~CBag();

    // Once per run: reads the lists, resets the bag, then loads the pictures.
    void Load();
    // For a new game: sets the start values, reads the 30 data files again
    // and builds new tearing frames.
    void Reset();
    void LoadObjects(BagObject (&objs)[kBagObjects], const char (&paths)[kBagObjects][kPathChars]);
    void LoadTearAnims(TearAnim (&anims)[kBagObjects], const char (&paths)[kBagObjects][kPathChars]);
    void InitObjects();
    void BuildTearFrames();
    void Release();

    // Per frame, while the stage's Esc menu is closed.
    void UpdateRects();
    void Update();
    // An object on the pointer goes back into the bag (at every walk step
    // and when the Esc menu opens).
    void ReturnCarried();

    // The bag's drawing, each at its place in the stage's painter's list;
    // none of them changes the bag.
    void DrawObjects();
    void DrawHoles();
    void DrawPlacedBack();
    void DrawPlaced();
    void DrawInventory();
    void DrawCarried();
    void DrawDebug();

    IDirect3DTexture9* blueTex = nullptr;
    IDirect3DTexture9* yellowTex = nullptr;
    IDirect3DTexture9* pinkTex = nullptr;
    std::uint8_t panelOpen = 0;
    std::uint8_t stoneHover = 0;
    std::uint8_t addPending = 0;
    std::uint8_t mouseOverPanel = 0;
    std::uint8_t obj13Taken = 0;
    std::uint8_t fullWarning = 0;
    std::int16_t inventoryPage = 0;
    std::uint8_t pieceLodged[kPieceCount] = {};
    std::uint8_t pieceFixed[kPieceCount] = {};
    std::int32_t addItem = 0;
    std::int32_t addSlot = 0;
    std::int32_t carriedSlot = 0;
    std::int32_t itemCount = 0;
    std::int32_t tearFrame = 0;
    std::int32_t obj2Frame = 0;
    std::int32_t obj7Frame = 0;
    std::int32_t obj5Frame = 0;
    std::int32_t obj9Frame = 0;
    std::int32_t obj12Frame = 1;
    std::int32_t obj13Frame = 0;
    std::int32_t sunFrame = 0;
    float obj0Angle = 0.0f;
    float obj12Angle = 0.0f;
    DWORD tearTick = 0;
    DWORD fullWarningTick = 0;
    RECT panelRect = {};
    RECT pageButtonRect = {};

    IDirect3DTexture9* objTex[kBagObjects] = {};
    char objTexPath[kBagObjects][kPathChars] = {};
    IDirect3DTexture9* tearTex[kBagObjects] = {};
    char tearTexPath[kBagObjects][kPathChars] = {};
    IDirect3DTexture9* holeTex[kBagObjects] = {};
    char holeTexPath[kBagObjects][kPathChars] = {};
    IDirect3DTexture9* iconTex[kBagObjects] = {};
    char iconTexPath[kBagObjects][kPathChars] = {};
    IDirect3DTexture9* fullWarningTex = nullptr;
    IDirect3DTexture9* inventoryTex = nullptr;
    IDirect3DTexture9* stoneEffectTex = nullptr;
    IDirect3DTexture9* pageNumberTex = nullptr;
    IDirect3DTexture9* sunEffectTex = nullptr;
    RECT pageNumberRects[3] = {};
    RECT sunFrameRects[3] = {};
    char objDataPath[kBagObjects][kPathChars] = {};
    char animDataPath[kBagObjects][kPathChars] = {};
    RECT rulerRect = {};

    BagObject objects[kBagObjects] = {};
    RECT obj2FrameRects[4] = {};
    RECT obj7FrameRects[2] = {};
    RECT obj5FrameRects[3] = {};
    RECT obj9FrameRects[2] = {};
    RECT obj12FrameRects[3] = {};
    RECT obj13FrameRects[2] = {};
    RECT obj0FrameRect = {};
    RECT hotSpots[kHotSpotCount] = {};
    TearAnim anims[kBagObjects] = {};
    TearMark marks[kBagObjects] = {};
    BagSlot slots[kBagSlots] = {};

private:
    CBag() = default;
};

