// What the player does with the bag: tearing, the inventory, carrying and
// placing.
#include <iterator>

#include "app/input.h"
#include "app/interval.h"
#include "app/stage_manager.h"
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/visible_band.h"
#include "stage_one/walk_step.h"

namespace {

using walk_step::PutAt;


constexpr int kSlotsPerPage = 5;
constexpr int kPages = 3;
constexpr int kSlotSize = 85;
constexpr int kHoverOffset = 2;  // a hovered icon stands this far right and down
constexpr DWORD kTearFrameMs = 50;
constexpr DWORD kFullWarningMs = 500;
constexpr RECT kPanelRect = {50, 50, 330, 250};
constexpr RECT kPageButtonRect = {240, 200, 325, 240};

bool PointerIn(const RECT& rect) { return PtInRect(&rect, POINT{g_MouseX, g_MouseY}) != 0; }

bool InBand(const BagObject& obj) { return visible_band::Entered(obj.x, obj.drawW); }
bool BeyondBand(const BagObject& obj) { return visible_band::Left(obj.x, obj.drawW); }

// One poll of the left button; a press counts only in the game's own window.
bool Clicked() { return FreshClick(CStageManager::GetInstance()->hWnd); }

// The poll of a tear test, with the pointer on the object: no click stops the
// tear sound; a click on a full bag shows the warning and changes nothing
// else; any other click plays the tear sound and answers true.
bool TearClicked(CCommonUI* ui, CBag* bag) {
    if (!Clicked()) {
        ui->StopTearSound();
        return false;
    }
    if (bag->itemCount >= kBagSlots) {
        bag->fullWarningTick = GetTickCount();
        bag->fullWarning = 1;
        return false;
    }
    ui->TearSoundOnce();
    return true;
}

// Nothing can be torn while the game walks by itself, in a game over, or
// through the open panel.
bool TearingAllowed(const CCommonUI* ui, const CBag* bag) {
    return ui->autoWalk == 0 && ui->gameOver == 0 && bag->mouseOverPanel == 0;
}

}  // namespace

void CBag::ReturnCarried() {
    for (BagObject& obj : objects) {
        walk_step::Turn(obj, BAG_OBJ_CARRIED, BAG_OBJ_IN_BAG);
    }
}

void CBag::UpdateRects() {
    const int divisor = CCommonUI::GetInstance()->hitMarginDivisor;
    for (int i = 0; i < kBagObjects; ++i) {
        BagObject& obj = objects[i];
        if (obj.state != BAG_OBJ_ONSCREEN && obj.state != BAG_OBJ_PLACED) {
            continue;
        }
        const int q = obj.drawW / divisor;
        const int r = obj.drawH / divisor;
        obj.hitRect = RECT{obj.x + q, obj.y + r, obj.x + obj.drawW - q, obj.y + obj.drawH - r};
        if (const int h = HotSpotOf(i); h >= 0) {
            const RECT& at = kHotSpots[h].at;
            hotSpots[h] = RECT{obj.x + at.left, obj.y + at.top, obj.x + at.right, obj.y + at.bottom};
        }
    }

    if (panelOpen) {
        const int first = kSlotsPerPage * inventoryPage;
        for (int s = first; s < first + kSlotsPerPage; ++s) {
            BagSlot& slot = slots[s];
            // From the slot's home, not from where its hovered icon is drawn:
            // a pointer within the hover offset of the left or top edge would
            // otherwise move the rectangle off itself, and the icon would jump
            // between its two places from frame to frame.
            if (slot.occupied) {
                slot.hitRect = RECT{slot.homeX, slot.homeY, slot.homeX + kSlotSize, slot.homeY + kSlotSize};
            }
        }
        pageButtonRect = kPageButtonRect;
        panelRect = kPanelRect;
    }
}

void CBag::Update() {
    CCommonUI* ui = CCommonUI::GetInstance();

    for (int i = 0; i < kBagObjects; ++i) {
        BagObject& obj = objects[i];
        TearAnim& anim = anims[i];
        switch (obj.state) {
            case BAG_OBJ_OFFSCREEN:
                if (InBand(obj)) {
                    obj.state = BAG_OBJ_ONSCREEN;
                }
                break;
            case BAG_OBJ_ONSCREEN: {
                if (BeyondBand(obj)) {
                    obj.state = BAG_OBJ_OFFSCREEN;
                }
                // Objects 7 and 13 come loose only in their first frame. An
                // object whose own strip still plays is already on its way
                // into the bag: a walk step back can bring it, parked, into
                // view, and a second tear would give it a second slot.
                const bool frameAllows = (i != 7 || obj7Frame == 0) && (i != 13 || obj13Frame == 0);
                if (TearingAllowed(ui, this) && frameAllows && !anim.playing && PointerIn(obj.hitRect) &&
                    TearClicked(ui, this)) {
                    if (i == 13) {
                        obj13Taken = 1;
                    }
                    // Until the first tear the animation's x and y hold the
                    // strip's offset from the object; from now on its place.
                    PutAt(anim, obj.x - anim.x, obj.y - anim.y);
                    // Parked off screen, still in the band, until the strip ends.
                    PutAt(obj, -obj.drawW, -obj.drawH);
                    anim.playing = 1;
                    addItem = i;
                    addPending = 1;
                    ui->tearAnimRunning = 1;
                    tearTick = GetTickCount();
                }
                break;
            }
            case BAG_OBJ_CARRIED:
                panelOpen = 0;
                if (Clicked()) {
                    anim.step = ui->worldStep;
                    PutAt(obj, g_MouseX - obj.drawW / 2, g_MouseY - obj.drawH / 2);
                    PutAt(anim, obj.x - anim.offX, obj.y - anim.offY);
                    slots[carriedSlot].occupied = 0;
                    slots[carriedSlot].item = -1;
                    obj.state = BAG_OBJ_PLACED;
                    itemCount -= 1;
                }
                break;
            case BAG_OBJ_PLACED:
                if (BeyondBand(obj)) {
                    obj.state = BAG_OBJ_PLACED_OFFSCREEN;
                }
                // A placed object goes straight back into the bag, without a
                // strip or a hole, but only at the step it was placed.
                if (anim.step == ui->worldStep && TearingAllowed(ui, this) && PointerIn(obj.hitRect) &&
                    TearClicked(ui, this)) {
                    obj.state = BAG_OBJ_IN_BAG;
                    addPending = 1;
                    addItem = i;
                }
                break;
            case BAG_OBJ_PLACED_OFFSCREEN:
                if (InBand(obj)) {
                    obj.state = BAG_OBJ_PLACED;
                }
                break;
            default:
                break;
        }

        // One frame counter and one tick serve every strip that plays; the
        // lower index takes the step when two are due together.
        if (anim.playing && CheckInterval(tearTick, kTearFrameMs)) {
            if (tearFrame < anim.frameCount - 1) {
                tearFrame += 1;
            } else {
                marks[i] = TearMark{anim.x, anim.y, ui->worldStep};
                tearFrame = 0;
                obj.state = BAG_OBJ_IN_BAG;
                ui->tearAnimRunning = 0;
                anim.playing = 0;
            }
        }
    }

    if (panelOpen) {
        const int first = kSlotsPerPage * inventoryPage;
        for (int s = first; s < first + kSlotsPerPage; ++s) {
            BagSlot& slot = slots[s];
            // A slot can be marked occupied again without its object: walking
            // back over a theft of the slot that an object was carried out of,
            // and then placed from. Such a slot holds nothing to take out.
            if (!slot.occupied || slot.item < 0 || slot.item >= kBagObjects) {
                continue;
            }
            // A slot gives out only what the panel shows in it: an object
            // whose tearing strip still plays has its slot already, but taken
            // out and placed before the strip ends it would land in the bag
            // with no slot holding it.
            if (objects[slot.item].state != BAG_OBJ_IN_BAG) {
                continue;
            }
            if (PointerIn(slot.hitRect)) {
                PutAt(slot, slot.homeX + kHoverOffset, slot.homeY + kHoverOffset);
                if (Clicked()) {
                    panelOpen = 0;
                    objects[slot.item].state = BAG_OBJ_CARRIED;
                    carriedSlot = s;
                }
            } else {
                PutAt(slot, slot.homeX, slot.homeY);
            }
        }
        mouseOverPanel = PointerIn(panelRect) ? 1 : 0;
        if (PointerIn(pageButtonRect) && Clicked()) {
            inventoryPage = static_cast<std::int16_t>((inventoryPage + 1) % kPages);
        }
    } else {
        inventoryPage = 0;
        mouseOverPanel = 0;
    }

    // The torn object takes the lowest free slot in the frame of the click.
    // With every slot taken (which the count should prevent) nothing changes.
    if (addPending) {
        for (int s = 0; s < kBagSlots; ++s) {
            if (!slots[s].occupied) {
                addSlot = s;
                slots[s].item = addItem;
                slots[s].occupied = 1;
                itemCount += 1;
                break;
            }
        }
        addPending = 0;
    }

    if (objects[0].state == BAG_OBJ_ONSCREEN) {
        stoneHover = ui->autoWalk == 0 && ui->gameOver == 0 && PointerIn(objects[0].hitRect) ? 1 : 0;
    }

    if (CheckInterval(fullWarningTick, kFullWarningMs)) {
        fullWarning = 0;
    }
}
