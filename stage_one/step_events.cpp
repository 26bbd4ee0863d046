// The walk step's event blocks: the one-time events that tie objects of
// different kinds together, and their undo by the step back. In a step back a
// stamp equal to the world step matches an event of the current world step
// (a rule after the last step, or the forward step from here); a stamp one
// below matches an event of the forward step being undone.
#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/back_frames.h"
#include "stage_one/back_sequences.h"
#include "stage_one/recycle_chains.h"
#include "stage_one/walk_step.h"

namespace {

using scroll_gates::AllGatesOff;
using scroll_gates::AllGatesOn;
using walk_step::Cycle;
using walk_step::CycleDown;
using walk_step::CycleUp;
using walk_step::PutAt;
using walk_step::Step;
using walk_step::Turn;
using walk_step::TurnAt;

bool InWorld(const CollObj& obj) { return obj.state == COLL_OFFSCREEN || obj.state == COLL_ONSCREEN; }
bool InWorld(const BagObject& obj) { return obj.state == BAG_OBJ_OFFSCREEN || obj.state == BAG_OBJ_ONSCREEN; }

// A placed bag object 9 acts from the step after its placement.
bool Obj9Released(const Step& s) { return s.Obj(9).state == BAG_OBJ_PLACED && s.bag.anims[9].step < s.step; }

// Collision object 5 starts its one-shot once bag object 7 is in the bag
// (the same test in both directions).
void Coll5Plays(const Step& s) {
    CollObj& c5 = s.Coll(5);
    if (InWorld(c5) && s.Obj(7).state == BAG_OBJ_IN_BAG) {
        c5.state = COLL_PLAYING;
    }
}

// The ambient counters of background objects 13, 18 and 58, one frame on or
// back over their frames while they are on screen.
void Ambient(const Step& s) {
    struct Counter {
        int object;
        std::int32_t CStage_One::*frame;
    };
    static constexpr Counter kCounters[] = {
        {13, &CStage_One::back13Frame},
        {18, &CStage_One::back18Frame},
        {58, &CStage_One::back58Frame},
    };
    for (const Counter& c : kCounters) {
        if (s.Back(c.object).state == BACK_ONSCREEN) {
            Cycle(s.stage.*c.frame, back_frames::RunOf(c.object).frames, s.forward);
        }
    }
}

// Collision object 5 sways while bag object 7 hangs on it.
void Coll5Sways(const Step& s) {
    CollObj& c5 = s.Coll(5);
    if (s.Obj(7).state != BAG_OBJ_ONSCREEN || c5.state != COLL_ONSCREEN) {
        return;
    }
    Cycle(c5.frame, 2, s.forward);
}

// Bag object 12 gone from the scene leaves collision object 9 to collapse
// into background objects 21 and 24 (both directions).
void Coll9Collapses(const Step& s) {
    CollObj& c9 = s.Coll(9);
    if (InWorld(s.Obj(12)) || c9.state != COLL_ONSCREEN) {
        return;
    }
    c9.state = COLL_GONE;
    BackObj& b21 = s.Back(21);
    TurnAt(b21, BACK_ABSENT, BACK_ONSCREEN, c9.x + 22, c9.y - 79);
    if (Turn(s.Back(23), BACK_ONSCREEN, BACK_ABSENT)) {
        TurnAt(s.Back(24), BACK_ABSENT, BACK_ONSCREEN, b21.x + 91, b21.y + 59);
    }
}

// ---- the theft's undo ---------------------------------------------------

// A slot's item changes only with its occupied mark (a tear fills both, a
// placing empties both), so a slot that is not occupied but names an object
// still holds the item the theft left in it. Only then, and only while that
// object is still in the bag, is the slot given back: a slot the player
// filled and emptied again since the theft holds no item and stays free.
void UndoTheft(const Step& s) {
    CStage_One& st = s.stage;
    if (s.Stamp(STAMP_THEFT) != s.step) {
        return;
    }
    s.Stamp(STAMP_THEFT) = -1;
    st.theftDone = 0;
    if (st.theftHead != 5 || st.stolenSlot < 0 || st.stolenSlot >= kBagSlots) {
        return;
    }
    BagSlot& slot = s.bag.slots[st.stolenSlot];
    if (slot.occupied || slot.item < 0 || slot.item >= kBagObjects) {
        return;
    }
    if (s.Obj(slot.item).state == BAG_OBJ_IN_BAG) {
        slot.occupied = 1;
    }
}

// ---- the step back's undo of the rules' removals --------------------------

// Where a rule removed a collision object and left a copy of background
// object 11's picture in its place, the step back from the rule's step takes
// the copy away and brings the object back beside it.
struct CopyUndo {
    int coll;
    int copy;
    int dx, dy;   // the object's place from the copy
    int frames;   // the frames it cycles down over as it comes back; 0: it keeps its frame
};

constexpr CopyUndo kCopyUndos[] = {
    {21, 1, -74, -50, 3},
    {22, 2, 5, -26, 4},
    {23, 3, 8, -56, 0},
};

void UndoCopy(const Step& s, const CopyUndo& undo) {
    CStage_One& st = s.stage;
    CollObj& obj = s.Coll(undo.coll);
    if (obj.stamp != s.step) {
        return;
    }
    obj.stamp = -1;
    if (TurnAt(obj, COLL_GONE, COLL_ONSCREEN, st.back11CopyX[undo.copy] + undo.dx,
               st.back11CopyY[undo.copy] + undo.dy) &&
        undo.frames > 0) {
        CycleDown(obj.frame, undo.frames);
    }
    if (st.back11CopyStates[undo.copy] == COPY_ONSCREEN) {
        st.back11CopyStates[undo.copy] = COPY_UNUSED;
    }
}

// Collision objects 7 and 8 crushed by the stone come back where background
// object 11 was left in their place.
void UndoCrush(const Step& s, int stamp, int coll, int dx) {
    if (s.Stamp(stamp) != s.step) {
        return;
    }
    s.Stamp(stamp) = -1;
    BackObj& b11 = s.Back(11);
    TurnAt(s.Coll(coll), COLL_GONE, COLL_ONSCREEN, b11.x + dx, b11.y - 106);
    Turn(b11, BACK_ONSCREEN, BACK_ABSENT);
}

}  // namespace

// ---- forward ------------------------------------------------------------

void CStage_One::EventsForwardPreCollision() {
    const Step s = walk_step::StepOf(*this, true);
    // A placed bag object 9, from the step after its placement, removes
    // collision object 7 or 8; background object 16 comes back walking from
    // that side.
    CollObj& c7 = s.Coll(7);
    BackObj& b16 = s.Back(16);
    if (c7.state == COLL_ONSCREEN && Obj9Released(s)) {
        c7.state = COLL_GONE;
        if (TurnAt(b16, BACK_ABSENT, BACK_ARMED, c7.x - 46, c7.y)) {
            back16Walking = 1;
        }
    }
    CollObj& c8 = s.Coll(8);
    if (c8.state == COLL_ONSCREEN && Obj9Released(s)) {
        c8.state = COLL_GONE;
        if (b16.state == BACK_ABSENT) {
            back16ScaleX = -2.0f;
            PutAt(b16, BACK_ARMED, c8.x + c8.drawW + 9, c8.y);
            back16Walking = 1;
        }
    }
}

void CStage_One::EventsForwardPostCollision() { Coll5Plays(walk_step::StepOf(*this, true)); }

void CStage_One::EventsForwardTail() {
    const Step s = walk_step::StepOf(*this, true);
    CBag& bag = s.bag;

    if (back25Frame == 3 && mode == MODE_WALK) {
        mode = MODE_HIDDEN;
    }
    if (back23Frame == 7) {
        TurnAt(s.Coll(10), COLL_ABSENT, COLL_ONSCREEN, 558, 74);
    }

    // Bag object 5 settled in this step's bag section: background object 17
    // (or 57) comes for it.
    if (s.Stamp(STAMP_OBJ5_SETTLED) == s.step) {
        BagObject& obj5 = s.Obj(5);
        const bool settled = bag.obj5Frame == 2;
        if (s.Coll(7).state == COLL_ONSCREEN) {
            BackObj& b17 = s.Back(17);
            if (settled && b17.state == BACK_ABSENT && back17Frame == 0 && s.Coll(7).x > obj5.x + 200) {
                AllGatesOff(s.ui);
                PutAt(b17, BACK_ANIMATING, obj5.x + 94, obj5.y - 6);
            }
        } else {
            BackObj& b57 = s.Back(57);
            CollObj& c14 = s.Coll(14);
            if (settled && c14.state == COLL_ONSCREEN && b57.state == BACK_ABSENT && back57Frame == 0 &&
                c14.x > obj5.x + 200) {
                AllGatesOff(s.ui);
                PutAt(b57, BACK_ANIMATING, obj5.x + 45, obj5.y - 138);
            }
        }
    }

    // The background sequences that ended in this step release the world.
    for (int stamp : {STAMP_BACK12_END, STAMP_BACK17_END, STAMP_BACK57_END}) {
        if (s.Stamp(stamp) == s.step) {
            AllGatesOn(s.ui);
        }
    }

    Ambient(s);
    Coll5Sways(s);

    // All five pieces lodged on collision object 6: background object 14
    // takes its place.
    bool allLodged = true;
    for (std::uint8_t lodged : bag.pieceLodged) {
        allLodged = allLodged && lodged;
    }
    BackObj& b14 = s.Back(14);
    if (b14.state == BACK_ABSENT && allLodged) {
        CollObj& c6 = s.Coll(6);
        c6.x += c6.dx;
        c6.stamp = s.step;
        if (Turn(c6, COLL_ONSCREEN, COLL_GONE)) {
            TurnAt(b14, BACK_ABSENT, BACK_ONSCREEN, c6.x - 8, c6.y - 16);
        }
        for (int piece : kPieces) {
            Turn(s.Obj(piece), BAG_OBJ_PLACED, BAG_OBJ_USED);
        }
    }

    Coll9Collapses(s);
}

// ---- back ---------------------------------------------------------------

void CStage_One::EventsBackPreCollision() {
    const Step s = walk_step::StepOf(*this, false);
    const int step = s.step;

    // The held one-shots are rewound from their end with the world held.
    for (int k : {0, 1, 24}) {
        if (s.Coll(k).stamp == step) {
            scroll_gates::GatesOff(s.ui);
        }
    }
    if (back93Stamp == step - 1) {
        AllGatesOff(s.ui);
    }
    CollObj& c20 = s.Coll(20);
    if (c20.stamp == step - 1) {
        c20.stamp = -1;
        AllGatesOn(s.ui);
    }

    // Background object 12's end: the scene with the rope plays back.
    if (s.Stamp(STAMP_BACK12_END) == step - 1) {
        AllGatesOff(s.ui);
        mode = MODE_SCENE11;
        Turn(s.Back(12), BACK_ABSENT, BACK_ARMED);
        Turn(s.Back(13), BACK_ONSCREEN, BACK_ABSENT);
        Turn(s.Obj(5), BAG_OBJ_ONSCREEN, BAG_OBJ_ABSENT);
    }
    if (s.Stamp(STAMP_BACK17_END) == step - 1) {
        AllGatesOff(s.ui);
        if (Turn(s.Back(17), BACK_ABSENT, BACK_ARMED)) {
            Turn(s.Back(18), BACK_ONSCREEN, BACK_ABSENT);
            CollObj& c8 = s.Coll(8);
            if (Turn(c8, COLL_ONSCREEN, COLL_ABSENT)) {
                back16ScaleX = 2.0f;
                TurnAt(s.Coll(7), COLL_GONE, COLL_ONSCREEN, c8.x - 100, c8.y);
            }
        }
        s.Stamp(STAMP_BACK17_END) = -1;
    }
    if (s.Stamp(STAMP_BACK57_END) == step - 1) {
        AllGatesOff(s.ui);
        BackObj& b58 = s.Back(58);
        if (Turn(b58, BACK_ONSCREEN, BACK_ABSENT)) {
            TurnAt(s.Back(57), BACK_ABSENT, BACK_ARMED, b58.x - 60, b58.y + 35);
            CollObj& c15 = s.Coll(15);
            if (c15.state == COLL_ONSCREEN) {
                c15.frame = 0;
                c15.state = COLL_ABSENT;
                TurnAt(s.Coll(14), COLL_GONE, COLL_ONSCREEN, c15.x, c15.y);
            }
        }
        s.Stamp(STAMP_BACK57_END) = -1;
    }
    if (s.Stamp(STAMP_OBJ5_SETTLED) == step - 1) {
        AllGatesOn(s.ui);
        if (!Turn(s.Back(17), BACK_ANIMATING, BACK_ABSENT)) {
            Turn(s.Back(57), BACK_ANIMATING, BACK_ABSENT);
        }
        s.Stamp(STAMP_OBJ5_SETTLED) = -1;
    }

    Coll5Plays(s);

    // Background object 16's walk and drop, walked back.
    BackObj& b16 = s.Back(16);
    if (s.Stamp(STAMP_BACK16_WALK_END) == step - 1 && b16.state == BACK_ABSENT) {
        s.Stamp(STAMP_BACK16_WALK_END) = -1;
        b16.state = BACK_ARMED;
        if (back16ScaleX == 2.0f) {
            b16.x += b16.dx;
        } else if (back16ScaleX == -2.0f) {
            b16.x -= b16.dx;
        }
        Turn(s.Obj(10), BAG_OBJ_ONSCREEN, BAG_OBJ_ABSENT);
    }
    if (s.Stamp(STAMP_BACK16_DROP) == step - 1) {
        CollObj& c7 = s.Coll(7);
        Turn(c7, COLL_ONSCREEN, COLL_ABSENT);
        TurnAt(b16, BACK_ABSENT, BACK_ARMED, c7.x + 16, c7.y);
        s.Stamp(STAMP_BACK16_DROP) = -1;
    }
    if (s.Stamp(STAMP_COLL7_GONE) == step) {
        Turn(s.Coll(7), COLL_GONE, COLL_PLAYING);
        s.Stamp(STAMP_COLL7_GONE) = -1;
    }

    // The rules' removals of collision objects 9, 11 and 12.
    CollObj& c9 = s.Coll(9);
    if (c9.stamp == step) {
        BackObj& b22 = s.Back(22);
        if (Turn(b22, BACK_ONSCREEN, BACK_ABSENT)) {
            if (TurnAt(c9, COLL_GONE, COLL_ONSCREEN, b22.x + 24, b22.y + 5)) {
                Turn(s.Back(23), BACK_ABSENT, BACK_ONSCREEN);
            }
            TurnAt(s.Obj(12), BAG_OBJ_USED, BAG_OBJ_ONSCREEN, b22.x + 308, b22.y + 199);
        }
        c9.stamp = -1;
    }
    BackObj& b26 = s.Back(26);
    CollObj& c11 = s.Coll(11);
    if (c11.stamp == step && b26.state == BACK_ONSCREEN) {
        b26.state = BACK_ABSENT;
        c11.stamp = -1;
        Turn(c11, COLL_GONE, COLL_ONSCREEN);
    }
    CollObj& c12 = s.Coll(12);
    if (c12.stamp == step && b26.state == BACK_ONSCREEN) {
        b26.state = BACK_ABSENT;
        c12.stamp = -1;
        TurnAt(c12, COLL_GONE, COLL_ONSCREEN, b26.x, b26.y + 38);
    }

    // The chain of collision objects 17 to 19, walked back.
    CollObj& c17 = s.Coll(17);
    CollObj& c18 = s.Coll(18);
    if (c17.stamp == step - 1 && c18.state == COLL_ONSCREEN) {
        c18.state = COLL_GONE;
        c17.stamp = -1;
        TurnAt(c17, COLL_GONE, COLL_WAITING, c18.x, c18.y);
    }
    CollObj& c19 = s.Coll(19);
    if (c19.stamp == step - 1) {
        Turn(c19, COLL_GONE, COLL_WAITING);
    }
}

void CStage_One::EventsBackPostCollision() {
    const Step s = walk_step::StepOf(*this, false);
    // Background object 4's path ended at this world step (the stamp stays:
    // the path ends at the same step again).
    if (s.Stamp(STAMP_BACK4_END) != s.step) {
        return;
    }
    Turn(s.Back(4), BACK_ABSENT, BACK_ONSCREEN);
    CollObj& c5 = s.Coll(5);
    if (InWorld(c5)) {
        c5.state = COLL_ABSENT;
    }
    BagObject& obj7 = s.Obj(7);
    if (InWorld(obj7)) {
        obj7.state = BAG_OBJ_ABSENT;
    }
}

void CStage_One::EventsBackTail() {
    const Step s = walk_step::StepOf(*this, false);
    const int step = s.step;
    CBag& bag = s.bag;
    CollObj& c20 = s.Coll(20);

    // The end of background objects 93 and 94 plays back.
    if (back93Stamp == step - 1) {
        back93Stamp = -1;
        Turn(c20, COLL_DONE, COLL_PLAYING);
        BackObj& b92 = s.Back(92);
        if (Turn(b92, BACK_ALT_ONSCREEN, BACK_ANIMATING)) {
            b92.x -= b92.dx;
        }
        for (const back_sequences::FrogChain& chain : back_sequences::kFrogChains) {
            TurnAt(s.Back(chain.ending), BACK_DONE, BACK_ANIMATING, c20.x + chain.endingDx, c20.y + chain.endingDy);
        }
    }
    for (auto [stamp, object] : {std::pair{STAMP_BACK56_END, 56}, std::pair{STAMP_BACK59_END, 59}}) {
        if (s.Stamp(stamp) == step - 1) {
            s.Stamp(stamp) = -1;
            Turn(s.Back(object), BACK_ARMED, BACK_ONSCREEN);
        }
    }

    UndoTheft(s);
    recycle_chains::UndoLimits(*this, step);

    if (s.Stamp(STAMP_BACK29_END) == step - 1) {
        s.Stamp(STAMP_BACK29_END) = -1;
        back29Done = 0;
    }
    if (s.Stamp(STAMP_BACK31_END) == step - 1) {
        s.Stamp(STAMP_BACK31_END) = -1;
        BackObj& b31 = s.Back(31);
        if (Turn(b31, BACK_DONE, BACK_ONSCREEN)) {
            b31.x += b31.dx;
        }
    }

    // Bag objects 14 and 11 placed at the step being undone go back to
    // where they were placed.
    CollObj& c13 = s.Coll(13);
    if (bag.anims[14].step == step - 1 && c13.state == COLL_ONSCREEN) {
        CycleDown(c13);
        c13.state = COLL_ABSENT;
        TurnAt(s.Obj(14), BAG_OBJ_USED, BAG_OBJ_PLACED, c13.x - 60, c13.y);
    }
    BackObj& b30 = s.Back(30);
    if (bag.anims[11].step == step - 1 && b30.state == BACK_ONSCREEN) {
        // Cancels the frame the background section took off it in this step.
        CycleUp(back30Frame, back_frames::RunOf(30).frames);
        b30.state = BACK_ABSENT;
        TurnAt(s.Obj(11), BAG_OBJ_USED, BAG_OBJ_PLACED, b30.x + 27, b30.y + 8);
    }

    if (s.Stamp(STAMP_BACK27_END) == step - 1) {
        back27Done = 0;
        s.Stamp(STAMP_BACK27_END) = -1;
    }
    BackObj& b25 = s.Back(25);
    if (b25.state == BACK_ONSCREEN && back25Frame == 2 && mode == MODE_HIDDEN) {
        mode = MODE_WALK;
        CycleDown(charObj[MODE_WALK]);
    }
    CollObj& c12 = s.Coll(12);
    if (s.Stamp(STAMP_COLL12_TAKEN) == step) {
        s.Stamp(STAMP_COLL12_TAKEN) = -1;
        if (TurnAt(c12, COLL_GONE, COLL_ONSCREEN, b25.x + 26, b25.y + 208)) {
            CycleDown(c12);
        }
    }
    if (s.Stamp(STAMP_COLL11_TO_12) == step - 1) {
        if (Turn(c12, COLL_ONSCREEN, COLL_ABSENT)) {
            TurnAt(s.Coll(11), COLL_GONE, COLL_ONSCREEN, c12.x + 20, c12.y - 32);
        }
        s.Stamp(STAMP_COLL11_TO_12) = -1;
    }
    CollObj& c10 = s.Coll(10);
    if (c10.stamp == step - 1) {
        if (back23Phase == 2) {
            back23Phase = 1;
        }
        back23Frame = 7;
        c10.stamp = -1;
    }
    if (s.Stamp(STAMP_BACK22_END) == step - 1) {
        Turn(s.Back(22), BACK_ALT_ONSCREEN, BACK_ONSCREEN);
        s.Stamp(STAMP_BACK22_END) = -1;
    }

    // The rules' events at this world step.
    if (s.Stamp(STAMP_COLL1_CRUSHED) == step) {
        s.Coll(1).state = coll1Variant ? COLL_DONE : COLL_ONSCREEN;
        s.Back(2).state = BACK_ABSENT;
        s.Stamp(STAMP_COLL1_CRUSHED) = -1;
    }
    if (s.Stamp(STAMP_COLL2_HIT) == step) {
        s.Coll(2).frame = 0;
        s.Stamp(STAMP_COLL2_HIT) = -1;
    }
    CollObj& c4 = s.Coll(4);
    if (c4.stamp == step) {
        c4.state = COLL_ONSCREEN;
        c4.stamp = -1;
    }
    if (s.Stamp(STAMP_OBJ7_HIT) == step) {
        if (bag.obj7Frame == 1) {
            bag.obj7Frame = 0;
        }
        s.Stamp(STAMP_OBJ7_HIT) = -1;
    }
    if (s.Stamp(STAMP_OBJ13_HIT) == step) {
        bag.obj13Frame = 0;
        s.Stamp(STAMP_OBJ13_HIT) = -1;
    }
    if (s.Stamp(STAMP_COLL5_CRUSHED) == step) {
        TurnAt(s.Coll(5), COLL_GONE, COLL_ONSCREEN, back11CopyX[0], back11CopyY[0] - 6);
        if (back11CopyStates[0] == COPY_ONSCREEN) {
            back11CopyStates[0] = COPY_UNUSED;
        }
        s.Stamp(STAMP_COLL5_CRUSHED) = -1;
    }
    UndoCrush(s, STAMP_COLL7_CRUSHED, 7, -74);
    for (const CopyUndo& undo : kCopyUndos) {
        UndoCopy(s, undo);
    }
    UndoCrush(s, STAMP_COLL8_CRUSHED, 8, -110);

    Ambient(s);
    if (s.Stamp(STAMP_OBJ11_SET) == step) {
        obj11Set = 0;
        s.Stamp(STAMP_OBJ11_SET) = -1;
    }
    Coll5Sways(s);
    Coll9Collapses(s);
}
