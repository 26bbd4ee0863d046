// The bag's pictures, each operation at its own place in the stage's
// painter's order. They only read.
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/sprites.h"

namespace {

using sprites::Entry;
using sprites::Interface;
using sprites::World;

// The frame of an object with a picture strip as it lies in the scene (null:
// the whole picture).
const RECT* SceneFrame(const CBag& bag, int i) {
    switch (i) {
        case 2: return &Entry(bag.obj2FrameRects, bag.obj2Frame);
        case 5: return &Entry(bag.obj5FrameRects, bag.obj5Frame);
        case 7: return &Entry(bag.obj7FrameRects, bag.obj7Frame);
        case 9: return &Entry(bag.obj9FrameRects, bag.obj9Frame);
        case 12: return &Entry(bag.obj12FrameRects, bag.obj12Frame);
        case 13: return &Entry(bag.obj13FrameRects, bag.obj13Frame);
        default: return nullptr;
    }
}

// On the pointer every strip shows its first frame, but the balloon, which
// keeps whether it has popped.
const RECT* CarriedFrame(const CBag& bag, int i) {
    switch (i) {
        case 2: return &bag.obj2FrameRects[0];
        case 5: return &bag.obj5FrameRects[0];
        case 7: return &Entry(bag.obj7FrameRects, bag.obj7Frame);
        case 9: return &bag.obj9FrameRects[0];
        case 12: return &bag.obj12FrameRects[0];
        case 13: return &bag.obj13FrameRects[0];
        default: return nullptr;
    }
}

struct PlacedLook {
    const RECT* src;
    float rotation;
};

// Placed back: the stone and the wheel roll, the sun sprite rests on its
// second frame.
PlacedLook PlacedFrame(const CBag& bag, int i) {
    switch (i) {
        case 0: return {&bag.obj0FrameRect, bag.obj0Angle};
        case 2: return {&Entry(bag.obj2FrameRects, bag.obj2Frame), 0.0f};
        case 5: return {&Entry(bag.obj5FrameRects, bag.obj5Frame), 0.0f};
        case 7: return {&Entry(bag.obj7FrameRects, bag.obj7Frame), 0.0f};
        case 9: return {&bag.obj9FrameRects[1], 0.0f};
        case 12: return {&bag.obj12FrameRects[0], bag.obj12Angle};
        case 13: return {&Entry(bag.obj13FrameRects, bag.obj13Frame), 0.0f};
        default: return {nullptr, 0.0f};
    }
}

// The last frame of its tearing strip, where the object was placed.
void DrawTornPiece(const CBag& bag, int i) {
    const TearAnim& anim = bag.anims[i];
    if (const RECT* src = sprites::FrameOf(anim.frames, anim.frameCount, anim.frameCount - 1)) {
        World(bag.tearTex[i], src, anim.x, anim.y);
    }
}

// A placed object is seen from the step at which it was placed on, with its
// torn piece under it at exactly that step.
bool ShownFromItsStep(const CBag& bag, int i, int worldStep) {
    return bag.objects[i].state == BAG_OBJ_PLACED && worldStep >= bag.anims[i].step;
}

void DrawPlacedObject(const CBag& bag, int i, int worldStep, const PlacedLook& look) {
    if (worldStep == bag.anims[i].step) {
        DrawTornPiece(bag, i);
    }
    World(bag.objTex[i], look.src, bag.objects[i].x, bag.objects[i].y, look.rotation);
}

}  // namespace

void CBag::DrawObjects() {
    for (int i = 0; i < kBagObjects; ++i) {
        if (objects[i].state == BAG_OBJ_ONSCREEN) {
            World(objTex[i], SceneFrame(*this, i), objects[i].x, objects[i].y);
        }
        const TearAnim& anim = anims[i];
        if (anim.playing) {
            // One counter serves every running animation: held to this strip.
            if (const RECT* src = sprites::FrameOf(anim.frames, anim.frameCount, tearFrame)) {
                World(tearTex[i], src, anim.x, anim.y);
            }
        }
    }
    if (stoneHover) {
        World(stoneEffectTex, nullptr, objects[0].x - 15, objects[0].y - 15);
    }
}

void CBag::DrawHoles() {
    const int worldStep = CCommonUI::GetInstance()->worldStep;
    for (int i = 0; i < kBagObjects; ++i) {
        if (marks[i].step == worldStep) {
            World(holeTex[i], nullptr, marks[i].x, marks[i].y);
        }
    }
}

void CBag::DrawPlacedBack() {
    const int worldStep = CCommonUI::GetInstance()->worldStep;
    for (int k : kPieces) {
        if (ShownFromItsStep(*this, k, worldStep)) {
            DrawPlacedObject(*this, k, worldStep, PlacedLook{nullptr, 0.0f});
        }
    }
}

void CBag::DrawPlaced() {
    const int worldStep = CCommonUI::GetInstance()->worldStep;
    for (int i = 0; i < kBagObjects; ++i) {
        if (IsPiece(i) || i == 13 || !ShownFromItsStep(*this, i, worldStep)) {
            continue;
        }
        DrawPlacedObject(*this, i, worldStep, PlacedFrame(*this, i));
        if (i == 9) {
            World(sunEffectTex, &Entry(sunFrameRects, sunFrame), objects[9].x - 60, objects[9].y - 40);
        }
    }
    // The seed pod is also drawn when the step back brought it back.
    const int state13 = objects[13].state;
    if ((state13 == BAG_OBJ_PLACED || state13 == BAG_OBJ_RESTORED) && worldStep >= anims[13].step) {
        DrawPlacedObject(*this, 13, worldStep, PlacedFrame(*this, 13));
    }
}

void CBag::DrawInventory() {
    if (panelOpen) {
        const int page = std::clamp<int>(inventoryPage, 0, 2);
        Interface(inventoryTex, nullptr, 40, 40);
        for (int s = 5 * page; s < 5 * page + 5; ++s) {
            const BagSlot& slot = slots[s];
            // A slot taken by an object still tearing or on the pointer shows nothing.
            if (slot.occupied && slot.item >= 0 && slot.item < kBagObjects &&
                objects[slot.item].state == BAG_OBJ_IN_BAG) {
                Interface(iconTex[slot.item], nullptr, slot.x, slot.y);
            }
        }
        // The page number is the page button.
        Interface(pageNumberTex, &pageNumberRects[page], pageButtonRect.left, pageButtonRect.top);
    }
    if (fullWarning) {
        Interface(fullWarningTex, nullptr, 230, 115);
    }
}

void CBag::DrawCarried() {
    for (int i = 0; i < kBagObjects; ++i) {
        const BagObject& obj = objects[i];
        if (obj.state == BAG_OBJ_CARRIED) {
            // Centred on the pointer, where a click will place it.
            World(objTex[i], CarriedFrame(*this, i), g_MouseX - obj.drawW / 2, g_MouseY - obj.drawH / 2);
        }
    }
}

void CBag::DrawDebug() {
    for (int i = 0; i < kBagObjects; ++i) {
        if (objects[i].state == BAG_OBJ_ONSCREEN || objects[i].state == BAG_OBJ_PLACED) {
            sprites::Area(yellowTex, objects[i].hitRect);
            if (const int spot = HotSpotOf(i); spot >= 0) {
                sprites::Area(yellowTex, hotSpots[spot]);
            }
        }
    }
    for (int k : kPieces) {
        const TearAnim& anim = anims[k];
        if (const RECT* src = sprites::FrameOf(anim.frames, anim.frameCount, anim.frameCount - 1)) {
            World(pinkTex, src, anim.x, anim.y);
        }
    }
    for (int k = 0; k < 12; ++k) {
        Interface(blueTex, &rulerRect, 0, 350 + 10 * k);
    }
}
