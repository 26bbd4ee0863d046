// The bag's life: created and loaded on first use, reset for every new game
// (its 30 data files read again, new tearing frames), released at exit.
#include <cstdio>

#include "app/display.h"
#include "app/single_instance.h"
#include "app/texture_batch.h"
#include "stage_one/CBag.h"
#include "stage_one/data_reader.h"
#include "stage_one/frame_arrays.h"
#include "stage_one/record_reader.h"

namespace {

CBag* g_bag = nullptr;

// The records' data files: the fields each fills, in file order.
constexpr std::int32_t BagObject::*kObjectFields[] = {&BagObject::x, &BagObject::y, &BagObject::w, &BagObject::h,
                                                      &BagObject::dx};
constexpr std::int32_t TearAnim::*kTearFields[] = {&TearAnim::x, &TearAnim::y, &TearAnim::frameW, &TearAnim::frameH,
                                                   &TearAnim::frameCount};

}  // namespace

// The load happens on the first call alone; later calls return the same bag as play has left it. A
// new game goes through Reset, which keeps the pictures.
CBag* CBag::GetInstance() {
    if (!g_bag) {
        // Its destruction registered before it loads, so that a bag whose data
        // ends the program half-loaded still gives back what it took.
        single_instance::OnFirstUse(g_bag, [] { return new CBag(); })->Load();
    }
    return g_bag;
}

CBag::~CBag() { Release(); }

void CBag::Load() {
    for (int i = 0; i < kBagObjects; ++i) {
        // Cleared before the lists are read, because a list that cannot be used ends the program,
        // and Release may then run over a bag that holds no picture yet.
        objTex[i] = tearTex[i] = holeTex[i] = iconTex[i] = nullptr;
    }
    sunEffectTex = fullWarningTex = inventoryTex = stoneEffectTex = pageNumberTex = nullptr;
    blueTex = yellowTex = pinkTex = nullptr;

    // Entry i of each list belongs to object i, so the six lists must keep the same order. A list
    // with fewer than kBagObjects paths ends the program.
    level_data::ReadList("Data\\Address\\Bag\\Tear.txt", objTexPath, kBagObjects);
    level_data::ReadList("Data\\Address\\Bag\\Hole.txt", holeTexPath, kBagObjects);
    level_data::ReadList("Data\\Address\\Bag\\Small.txt", iconTexPath, kBagObjects);
    level_data::ReadList("Data\\Address\\Bag\\Tearing.txt", tearTexPath, kBagObjects);
    level_data::ReadList("Data\\Text\\Bag\\Tear_OBJ.txt", objDataPath, kBagObjects);
    level_data::ReadList("Data\\Text\\Bag\\Tearing_OBJ.txt", animDataPath, kBagObjects);

    // Every picture listed once, in load order, and decoded ahead on the
    // device's workers from here on.
    CTextureBatch pictures;
    for (int i = 0; i < kBagObjects; ++i) {
        pictures.Add(objTex[i], objTexPath[i]);
        pictures.Add(tearTex[i], tearTexPath[i]);
        pictures.Add(holeTex[i], holeTexPath[i]);
        pictures.Add(iconTex[i], iconTexPath[i]);
    }
    pictures.Add(sunEffectTex, "Data\\image\\Support\\sun_effect.png");
    pictures.Add(fullWarningTex, "Data\\image\\Support\\inven_full.png");
    pictures.Add(inventoryTex, "Data\\image\\Support\\Inventory.png");
    pictures.Add(stoneEffectTex, "Data\\image\\Support\\Stone_effect.png");
    pictures.Add(pageNumberTex, "Data\\image\\Support\\inventoryNum.png");
    // The hit-box overlay's colours, which the Data folder leaves out on
    // purpose (drawn, they would cover every frame).
    pictures.AddIfPresent(blueTex, "Data\\Blue.png");
    pictures.AddIfPresent(yellowTex, "Data\\Yellow.png");
    pictures.AddIfPresent(pinkTex, "Data\\Pink.png");
    pictures.Prefetch();

    // Reads the object data while the pictures are being decoded. It needs the path tables filled
    // above but touches no texture, so it can run before the pictures are in place.
    Reset();

    pictures.Load();
}

// Puts everything but the textures and the path tables back to the start of a game. The order
// matters: the data gives the frame counts and sizes, the arrays are made from the counts, and the
// last two calls fill in what is derived from them.
void CBag::Reset() {
    obj0Angle = 0.0f;
    obj12Angle = 0.0f;
    rulerRect = RECT{0, 0, 800, 3};
    // itemCount has to agree with the occupied slots, which are emptied below: at kBagSlots the
    // bag refuses to tear anything more.
    addItem = addSlot = carriedSlot = itemCount = tearFrame = 0;
    obj2Frame = obj7Frame = obj5Frame = obj9Frame = obj13Frame = sunFrame = 0;
    // Unlike the other strips, object 12 lies in the scene on its second frame; its first is shown
    // when it is carried or placed.
    obj12Frame = 1;
    panelOpen = stoneHover = addPending = mouseOverPanel = obj13Taken = fullWarning = 0;
    for (int p = 0; p < kPieceCount; ++p) {
        pieceLodged[p] = 0;
        pieceFixed[p] = 0;
    }
    inventoryPage = 0;

    for (int i = 0; i < kBagSlots; ++i) {
        BagSlot& slot = slots[i];
        // Each page holds three slots above and two below, and the pages share the same places
        // since one shows at a time. Slot 7 has k = 2 and stands at (240, 60); slot 8 has k = 3
        // and stands at (50, 155).
        int k = i % 5;
        slot.homeX = k < 3 ? 50 + 95 * k : 50 + 95 * (k - 3);
        slot.homeY = k < 3 ? 60 : 155;
        slot.x = slot.homeX;
        slot.y = slot.homeY;
        slot.item = -1;
        slot.occupied = 0;
    }
    for (TearMark& mark : marks) {
        // Step -1 means no hole yet: DrawHoles shows a mark only at the world step stored in it.
        mark = TearMark{0, 0, -1};
    }

    // Read again because play overwrites these values: a torn object is parked at minus its drawn
    // size, and its strip's x and y turn from an offset into a place.
    LoadObjects(objects, objDataPath);
    LoadTearAnims(anims, animDataPath);

    for (TearAnim& anim : anims) {
        // The array of the game before is given back first, as the new one is sized by the frame
        // count just read.
        frame_arrays::Free(anim.frames);
        anim.frames = frame_arrays::New(anim.frameCount);
    }

    InitObjects();
    BuildTearFrames();
}

void CBag::LoadObjects(BagObject (&objs)[kBagObjects], const char (&paths)[kBagObjects][kPathChars]) {
    for (int i = 0; i < kBagObjects; ++i) {
        level_data::ReadRecord<kObjectFields>(paths[i], objs[i]);
    }
}

void CBag::LoadTearAnims(TearAnim (&animations)[kBagObjects], const char (&paths)[kBagObjects][kPathChars]) {
    for (int i = 0; i < kBagObjects; ++i) {
        level_data::ReadStrip<kTearFields>(paths[i], animations[i], level_data::kTearFrameLimit);
    }
}

void CBag::InitObjects() {
    for (int i = 0; i < kBagObjects; ++i) {
        BagObject& obj = objects[i];
        // Update has no case for an absent object, so 5, 7 and 10 stay out of the scene until
        // other code changes their state. The rest start off screen, and Update brings in those
        // within the visible band.
        obj.state = (i == 5 || i == 7 || i == 10) ? BAG_OBJ_ABSENT : BAG_OBJ_OFFSCREEN;
        // Objects are drawn at twice their file size, so hit boxes and centring use drawW and
        // drawH. The frame rectangles below cut from the picture itself and take the plain w and
        // h.
        obj.drawW = 2 * obj.w;
        obj.drawH = 2 * obj.h;
    }
    obj0FrameRect = frame_arrays::FrameOfStrip(0, objects[0].w, objects[0].h);
    frame_arrays::Strip(obj9FrameRects, objects[9].w, objects[9].h);
    frame_arrays::Strip(obj7FrameRects, objects[7].w, objects[7].h);
    frame_arrays::Strip(obj13FrameRects, objects[13].w, objects[13].h);
    frame_arrays::Strip(obj5FrameRects, objects[5].w, objects[5].h);
    frame_arrays::Strip(obj12FrameRects, objects[12].w, objects[12].h);
    frame_arrays::Strip(obj2FrameRects, objects[2].w, objects[2].h);
    frame_arrays::Strip(pageNumberRects, 50, 25);
    frame_arrays::Strip(sunFrameRects, 138, 124);
}

void CBag::BuildTearFrames() {
    for (TearAnim& anim : anims) {
        frame_arrays::Strip(anim.frames, anim.frameCount, anim.frameW, anim.frameH);
        anim.playing = 0;
        // The first tear overwrites x and y, but placing the object needs the offset again. With
        // offset (20, 10), an object torn at (400, 200) plays its strip at (380, 190); placed at
        // (300, 150), its torn piece lies at (280, 140).
        anim.offX = anim.x;
        anim.offY = anim.y;
        anim.step = -1;
    }
}

void CBag::Release() {
    for (int i = 0; i < kBagObjects; ++i) {
        CDisplay::ReleaseAndClear(objTex[i]);
        CDisplay::ReleaseAndClear(tearTex[i]);
        frame_arrays::Free(anims[i].frames);
        CDisplay::ReleaseAndClear(holeTex[i]);
        CDisplay::ReleaseAndClear(iconTex[i]);
    }
    CDisplay::ReleaseAndClear(inventoryTex);
    CDisplay::ReleaseAndClear(sunEffectTex);
    CDisplay::ReleaseAndClear(stoneEffectTex);
    CDisplay::ReleaseAndClear(fullWarningTex);
    CDisplay::ReleaseAndClear(pageNumberTex);
    CDisplay::ReleaseAndClear(blueTex);
    CDisplay::ReleaseAndClear(yellowTex);
    CDisplay::ReleaseAndClear(pinkTex);
}
