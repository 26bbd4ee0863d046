// The walk step's event blocks: the one-time events that tie objects of
// different kinds together, and their undo by the step back. In a step back a
// stamp equal to the world step matches an event of the current world step
// (a rule after the last step, or the forward step from here); a stamp one
// below matches an event of the forward step being undone. The step back's
// two long blocks are tables of rows in their order: the stamp a row tests,
// when it was recorded, whether it is cleared, and what is undone; one small
// engine runs them.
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

// ---- the step back's rows ---------------------------------------------------

// The stamp a row of a step back's block tests: an entry of
// CStage_One::eventStamp, a collision object's own stamp, or the background
// 93/94 sequence's stamp; none for a row that always runs.
struct StampOf {
    enum Kind { NONE, EVENT, COLL, BACK93 } kind;
    int index;
};

constexpr StampOf kAlways{StampOf::NONE, 0};
constexpr StampOf Event(int stamp) { return StampOf{StampOf::EVENT, stamp}; }
constexpr StampOf CollStamp(int k) { return StampOf{StampOf::COLL, k}; }
constexpr StampOf kBack93Stamp{StampOf::BACK93, 0};

// Against which world step the stamp is tested: recorded at this one (by a
// rule after the last step, or by the forward step from here), or by the
// forward step that this step back undoes.
enum Recorded { AT_THIS_STEP = 0, BY_THE_STEP_UNDONE = 1 };

// Whether the row clears its stamp when it matches (before its undo runs).
enum Clears { CLEARS, KEEPS };

// One item of a block: when its stamp matches, the stamp is cleared (or
// kept) and the undo runs; a row without a stamp runs its undo every time.
struct UndoRow {
    StampOf stamp;
    Recorded recorded;
    Clears clears;
    void (*undo)(const Step&);
};

constexpr UndoRow Always(void (*undo)(const Step&)) { return UndoRow{kAlways, AT_THIS_STEP, KEEPS, undo}; }

std::int32_t& StampField(const Step& s, const StampOf& stamp) {
    switch (stamp.kind) {
        case StampOf::COLL:
            return s.Coll(stamp.index).stamp;
        case StampOf::BACK93:
            return s.stage.back93Stamp;
        case StampOf::EVENT:
        case StampOf::NONE:
            break;
    }
    return s.Stamp(stamp.index);
}

// The rows in order; each sees what the ones before it did.
template <std::size_t N>
void RunRows(const Step& s, const UndoRow (&rows)[N]) {
    for (const UndoRow& row : rows) {
        if (row.stamp.kind != StampOf::NONE) {
            std::int32_t& stamp = StampField(s, row.stamp);
            if (stamp != s.step - row.recorded) {
                continue;
            }
            if (row.clears == CLEARS) {
                stamp = -1;
            }
        }
        row.undo(s);
    }
}

// ---- what the rows undo ----------------------------------------------------

void HoldScene(const Step& s) { scroll_gates::GatesOff(s.ui); }
void HoldAll(const Step& s) { AllGatesOff(s.ui); }
void ReleaseAll(const Step& s) { AllGatesOn(s.ui); }

// Background object 12's end: the scene with the rope plays back. The stamp
// stays; background 12's own step back clears it.
void Back12EndUndone(const Step& s) {
    AllGatesOff(s.ui);
    s.stage.mode = MODE_SCENE11;
    Turn(s.Back(12), BACK_ABSENT, BACK_ARMED);
    Turn(s.Back(13), BACK_ONSCREEN, BACK_ABSENT);
    Turn(s.Obj(5), BAG_OBJ_ONSCREEN, BAG_OBJ_ABSENT);
}

void Back17EndUndone(const Step& s) {
    AllGatesOff(s.ui);
    if (Turn(s.Back(17), BACK_ABSENT, BACK_ARMED)) {
        Turn(s.Back(18), BACK_ONSCREEN, BACK_ABSENT);
        CollObj& c8 = s.Coll(8);
        if (Turn(c8, COLL_ONSCREEN, COLL_ABSENT)) {
            s.stage.back16ScaleX = 2.0f;
            TurnAt(s.Coll(7), COLL_GONE, COLL_ONSCREEN, c8.x - 100, c8.y);
        }
    }
}

void Back57EndUndone(const Step& s) {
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
}

void Obj5SettledUndone(const Step& s) {
    AllGatesOn(s.ui);
    if (!Turn(s.Back(17), BACK_ANIMATING, BACK_ABSENT)) {
        Turn(s.Back(57), BACK_ANIMATING, BACK_ABSENT);
    }
}

// Background object 16's walk, walked back: it is armed again one step along.
void Back16WalkUndone(const Step& s) {
    BackObj& b16 = s.Back(16);
    if (s.Stamp(STAMP_BACK16_WALK_END) != s.step - 1 || b16.state != BACK_ABSENT) {
        return;
    }
    s.Stamp(STAMP_BACK16_WALK_END) = -1;
    b16.state = BACK_ARMED;
    if (s.stage.back16ScaleX == 2.0f) {
        b16.x += b16.dx;
    } else if (s.stage.back16ScaleX == -2.0f) {
        b16.x -= b16.dx;
    }
    Turn(s.Obj(10), BAG_OBJ_ONSCREEN, BAG_OBJ_ABSENT);
}

void Back16DropUndone(const Step& s) {
    CollObj& c7 = s.Coll(7);
    Turn(c7, COLL_ONSCREEN, COLL_ABSENT);
    TurnAt(s.Back(16), BACK_ABSENT, BACK_ARMED, c7.x + 16, c7.y);
}

// The stone's removal of collision object 9 (the cart smashed).
void Coll9Undone(const Step& s) {
    BackObj& b22 = s.Back(22);
    if (Turn(b22, BACK_ONSCREEN, BACK_ABSENT)) {
        if (TurnAt(s.Coll(9), COLL_GONE, COLL_ONSCREEN, b22.x + 24, b22.y + 5)) {
            Turn(s.Back(23), BACK_ABSENT, BACK_ONSCREEN);
        }
        TurnAt(s.Obj(12), BAG_OBJ_USED, BAG_OBJ_ONSCREEN, b22.x + 308, b22.y + 199);
    }
}

// Collision objects 11 and 12 cut down into background object 26: the step
// back from the cut takes it away again, for the one whose stamp matches.
bool Back26TakenAway(const Step& s, int k) {
    BackObj& b26 = s.Back(26);
    CollObj& c = s.Coll(k);
    if (c.stamp != s.step || b26.state != BACK_ONSCREEN) {
        return false;
    }
    b26.state = BACK_ABSENT;
    c.stamp = -1;
    return true;
}

// The chain of collision objects 17 to 19, walked back.
void Coll17Undone(const Step& s) {
    CollObj& c17 = s.Coll(17);
    CollObj& c18 = s.Coll(18);
    if (c17.stamp == s.step - 1 && c18.state == COLL_ONSCREEN) {
        c18.state = COLL_GONE;
        c17.stamp = -1;
        TurnAt(c17, COLL_GONE, COLL_WAITING, c18.x, c18.y);
    }
}

// The end of background objects 93 and 94 plays back.
void Back93EndUndone(const Step& s) {
    CollObj& c20 = s.Coll(20);
    Turn(c20, COLL_DONE, COLL_PLAYING);
    BackObj& b92 = s.Back(92);
    if (Turn(b92, BACK_ALT_ONSCREEN, BACK_ANIMATING)) {
        b92.x -= b92.dx;
    }
    for (const back_sequences::FrogChain& chain : back_sequences::kFrogChains) {
        TurnAt(s.Back(chain.ending), BACK_DONE, BACK_ANIMATING, c20.x + chain.endingDx, c20.y + chain.endingDy);
    }
}

// A slot's item changes only with its occupied mark (a tear fills both, a
// placing empties both), so a slot that is not occupied but names an object
// still holds the item the theft left in it. Only then, and only while that
// object is still in the bag, is the slot given back: a slot the player
// filled and emptied again since the theft holds no item and stays free.
void TheftUndone(const Step& s) {
    CStage_One& st = s.stage;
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

// Bag objects 14 and 11 placed at the step being undone go back to where
// they were placed.
void Obj14PlacingUndone(const Step& s) {
    CollObj& c13 = s.Coll(13);
    if (s.bag.anims[14].step == s.step - 1 && c13.state == COLL_ONSCREEN) {
        CycleDown(c13);
        c13.state = COLL_ABSENT;
        TurnAt(s.Obj(14), BAG_OBJ_USED, BAG_OBJ_PLACED, c13.x - 60, c13.y);
    }
}

void Obj11PlacingUndone(const Step& s) {
    BackObj& b30 = s.Back(30);
    if (s.bag.anims[11].step == s.step - 1 && b30.state == BACK_ONSCREEN) {
        // Cancels the frame the background section took off it in this step.
        CycleUp(s.stage.back30Frame, back_frames::RunOf(30).frames);
        b30.state = BACK_ABSENT;
        TurnAt(s.Obj(11), BAG_OBJ_USED, BAG_OBJ_PLACED, b30.x + 27, b30.y + 8);
    }
}

// The bramble snatching the walker, rewound to before the snatch.
void WalkerBackFromHiding(const Step& s) {
    CStage_One& st = s.stage;
    if (s.Back(25).state == BACK_ONSCREEN && st.back25Frame == 2 && st.mode == MODE_HIDDEN) {
        st.mode = MODE_WALK;
        CycleDown(st.charObj[MODE_WALK]);
    }
}

// Where a rule removed a collision object and left a copy of background
// object 11's picture in its place, the step back from the rule's step takes
// the copy away and brings the object back beside it.
struct FromCopy {
    int coll;
    int copy;
    int dx, dy;  // the object's place from the copy
    int frames;  // the frames it cycles down over as it comes back; 0: it keeps its frame
};

void BackFromCopy(const Step& s, const FromCopy& undo) {
    CStage_One& st = s.stage;
    CollObj& obj = s.Coll(undo.coll);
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
void BackFromStraw(const Step& s, int coll, int dx) {
    BackObj& b11 = s.Back(11);
    TurnAt(s.Coll(coll), COLL_GONE, COLL_ONSCREEN, b11.x + dx, b11.y - 106);
    Turn(b11, BACK_ONSCREEN, BACK_ABSENT);
}

// ---- the blocks ---------------------------------------------------------------

// B1, before the collision section.
constexpr UndoRow kBackPreCollision[] = {
    // The held one-shots are rewound from their end with the world held.
    {CollStamp(0), AT_THIS_STEP, KEEPS, HoldScene},
    {CollStamp(1), AT_THIS_STEP, KEEPS, HoldScene},
    {CollStamp(24), AT_THIS_STEP, KEEPS, HoldScene},
    {kBack93Stamp, BY_THE_STEP_UNDONE, KEEPS, HoldAll},
    {CollStamp(20), BY_THE_STEP_UNDONE, CLEARS, ReleaseAll},
    {Event(STAMP_BACK12_END), BY_THE_STEP_UNDONE, KEEPS, Back12EndUndone},
    {Event(STAMP_BACK17_END), BY_THE_STEP_UNDONE, CLEARS, Back17EndUndone},
    {Event(STAMP_BACK57_END), BY_THE_STEP_UNDONE, CLEARS, Back57EndUndone},
    {Event(STAMP_OBJ5_SETTLED), BY_THE_STEP_UNDONE, CLEARS, Obj5SettledUndone},
    Always(Coll5Plays),
    Always(Back16WalkUndone),
    {Event(STAMP_BACK16_DROP), BY_THE_STEP_UNDONE, CLEARS, Back16DropUndone},
    {Event(STAMP_COLL7_GONE), AT_THIS_STEP, CLEARS, [](const Step& s) { Turn(s.Coll(7), COLL_GONE, COLL_PLAYING); }},
    {CollStamp(9), AT_THIS_STEP, CLEARS, Coll9Undone},
    Always([](const Step& s) {
        if (Back26TakenAway(s, 11)) {
            Turn(s.Coll(11), COLL_GONE, COLL_ONSCREEN);
        }
    }),
    Always([](const Step& s) {
        if (Back26TakenAway(s, 12)) {
            TurnAt(s.Coll(12), COLL_GONE, COLL_ONSCREEN, s.Back(26).x, s.Back(26).y + 38);
        }
    }),
    Always(Coll17Undone),
    {CollStamp(19), BY_THE_STEP_UNDONE, KEEPS, [](const Step& s) { Turn(s.Coll(19), COLL_GONE, COLL_WAITING); }},
};

// B3, the back tail.
constexpr UndoRow kBackTail[] = {
    {kBack93Stamp, BY_THE_STEP_UNDONE, CLEARS, Back93EndUndone},
    {Event(STAMP_BACK56_END), BY_THE_STEP_UNDONE, CLEARS,
     [](const Step& s) { Turn(s.Back(56), BACK_ARMED, BACK_ONSCREEN); }},
    {Event(STAMP_BACK59_END), BY_THE_STEP_UNDONE, CLEARS,
     [](const Step& s) { Turn(s.Back(59), BACK_ARMED, BACK_ONSCREEN); }},
    {Event(STAMP_THEFT), AT_THIS_STEP, CLEARS, TheftUndone},
    Always([](const Step& s) { recycle_chains::UndoLimits(s.stage, s.step); }),
    {Event(STAMP_BACK29_END), BY_THE_STEP_UNDONE, CLEARS, [](const Step& s) { s.stage.back29Done = 0; }},
    {Event(STAMP_BACK31_END), BY_THE_STEP_UNDONE, CLEARS,
     [](const Step& s) {
         BackObj& b31 = s.Back(31);
         if (Turn(b31, BACK_DONE, BACK_ONSCREEN)) {
             b31.x += b31.dx;
         }
     }},
    Always(Obj14PlacingUndone),
    Always(Obj11PlacingUndone),
    {Event(STAMP_BACK27_END), BY_THE_STEP_UNDONE, CLEARS, [](const Step& s) { s.stage.back27Done = 0; }},
    Always(WalkerBackFromHiding),
    {Event(STAMP_COLL12_TAKEN), AT_THIS_STEP, CLEARS,
     [](const Step& s) {
         CollObj& c12 = s.Coll(12);
         const BackObj& b25 = s.Back(25);
         if (TurnAt(c12, COLL_GONE, COLL_ONSCREEN, b25.x + 26, b25.y + 208)) {
             CycleDown(c12);
         }
     }},
    {Event(STAMP_COLL11_TO_12), BY_THE_STEP_UNDONE, CLEARS,
     [](const Step& s) {
         CollObj& c12 = s.Coll(12);
         if (Turn(c12, COLL_ONSCREEN, COLL_ABSENT)) {
             TurnAt(s.Coll(11), COLL_GONE, COLL_ONSCREEN, c12.x + 20, c12.y - 32);
         }
     }},
    {CollStamp(10), BY_THE_STEP_UNDONE, CLEARS,
     [](const Step& s) {
         if (s.stage.back23Phase == 2) {
             s.stage.back23Phase = 1;
         }
         s.stage.back23Frame = 7;
     }},
    {Event(STAMP_BACK22_END), BY_THE_STEP_UNDONE, CLEARS,
     [](const Step& s) { Turn(s.Back(22), BACK_ALT_ONSCREEN, BACK_ONSCREEN); }},
    // The rules' events at this world step.
    {Event(STAMP_COLL1_CRUSHED), AT_THIS_STEP, CLEARS,
     [](const Step& s) {
         s.Coll(1).state = s.stage.coll1Variant ? COLL_DONE : COLL_ONSCREEN;
         s.Back(2).state = BACK_ABSENT;
     }},
    {Event(STAMP_COLL2_HIT), AT_THIS_STEP, CLEARS, [](const Step& s) { s.Coll(2).frame = 0; }},
    {CollStamp(4), AT_THIS_STEP, CLEARS, [](const Step& s) { s.Coll(4).state = COLL_ONSCREEN; }},
    {Event(STAMP_OBJ7_HIT), AT_THIS_STEP, CLEARS,
     [](const Step& s) {
         if (s.bag.obj7Frame == 1) {
             s.bag.obj7Frame = 0;
         }
     }},
    {Event(STAMP_OBJ13_HIT), AT_THIS_STEP, CLEARS, [](const Step& s) { s.bag.obj13Frame = 0; }},
    {Event(STAMP_COLL5_CRUSHED), AT_THIS_STEP, CLEARS, [](const Step& s) { BackFromCopy(s, {5, 0, 0, -6, 0}); }},
    {Event(STAMP_COLL7_CRUSHED), AT_THIS_STEP, CLEARS, [](const Step& s) { BackFromStraw(s, 7, -74); }},
    {CollStamp(21), AT_THIS_STEP, CLEARS, [](const Step& s) { BackFromCopy(s, {21, 1, -74, -50, 3}); }},
    {CollStamp(22), AT_THIS_STEP, CLEARS, [](const Step& s) { BackFromCopy(s, {22, 2, 5, -26, 4}); }},
    {CollStamp(23), AT_THIS_STEP, CLEARS, [](const Step& s) { BackFromCopy(s, {23, 3, 8, -56, 0}); }},
    {Event(STAMP_COLL8_CRUSHED), AT_THIS_STEP, CLEARS, [](const Step& s) { BackFromStraw(s, 8, -110); }},
    Always(Ambient),
    {Event(STAMP_OBJ11_SET), AT_THIS_STEP, CLEARS, [](const Step& s) { s.stage.obj11Set = 0; }},
    Always(Coll5Sways),
    Always(Coll9Collapses),
};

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

void CStage_One::EventsBackPreCollision() { RunRows(walk_step::StepOf(*this, false), kBackPreCollision); }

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

void CStage_One::EventsBackTail() { RunRows(walk_step::StepOf(*this, false), kBackTail); }
