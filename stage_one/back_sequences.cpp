// The animating sequences run whatever the gates. The forward end of each is
// stamped; the step back turns the sequence round at the stamp (through the
// event blocks) and rewinds it frame by frame.
#include "stage_one/back_sequences.h"

#include "stage_one/back_frames.h"

namespace back_sequences {
namespace {

// Object 91's count runs from 0 to this. Five hops through its 3 frames go 1, 2, 0, 1, 2, so the
// last hop lands on the last frame, which is also where Back91Starts puts a chain entered from its
// end; a new value here has to keep the two in agreement.
constexpr int kHopSteps = 5;

using scroll_gates::AllGatesOff;
using walk_step::Step;
using walk_step::Turn;
using walk_step::TurnAt;

// Background objects 12, 17 and 57: four frames with the world held, then an
// end that brings other objects out.
struct HeldSequence {
    int object;
    // Points at the row's own counter in the stage, 0 to 4, so that Held can serve all the rows.
    std::int32_t CStage_One::*frame;
    int stamp;
};

constexpr HeldSequence kHeld[] = {
    {12, &CStage_One::back12Frame, STAMP_BACK12_END},
    {17, &CStage_One::back17Frame, STAMP_BACK17_END},
    {57, &CStage_One::back57Frame, STAMP_BACK57_END},
};

// Object 12 gives way to 13, and bag object 5 appears if it was still absent. With object 12 at
// (200, 100), bag object 5 lands at (350, 272) and object 13 at (272, 100).
void End12(const Step& s) {
    BackObj& b12 = s.Back(12);
    TurnAt(s.Obj(5), BAG_OBJ_ABSENT, BAG_OBJ_ONSCREEN, b12.x + 150, b12.y + 172);
    b12.state = BACK_ABSENT;
    TurnAt(s.Back(13), BACK_ABSENT, BACK_ONSCREEN, b12.x + 72, b12.y);
    s.stage.mode = MODE_WALK;
    walk_step::CycleUp(s.stage.charObj[MODE_WALK]);
}

void End17(const Step& s) {
    BackObj& b17 = s.Back(17);
    b17.state = BACK_ABSENT;
    if (TurnAt(s.Back(18), BACK_ABSENT, BACK_ONSCREEN, b17.x, b17.y)) {
        walk_step::CycleDown(s.stage.back18Frame, back_frames::RunOf(18).frames);
    }
    // Collision object 8 takes over only from a 7 that is on screen; a 7 in any other state leaves
    // both as they are.
    CollObj& c7 = s.Coll(7);
    if (Turn(c7, COLL_ONSCREEN, COLL_GONE)) {
        TurnAt(s.Coll(8), COLL_ABSENT, COLL_ONSCREEN, c7.x + 100, c7.y);
    }
}

void End57(const Step& s) {
    BackObj& b57 = s.Back(57);
    b57.state = BACK_ABSENT;
    if (TurnAt(s.Back(58), BACK_ABSENT, BACK_ONSCREEN, b57.x + 60, b57.y - 35)) {
        walk_step::CycleDown(s.stage.back58Frame, back_frames::RunOf(58).frames);
    }
    CollObj& c14 = s.Coll(14);
    if (Turn(c14, COLL_ONSCREEN, COLL_GONE)) {
        TurnAt(s.Coll(15), COLL_ABSENT, COLL_ONSCREEN, c14.x, c14.y);
    }
}

// Forward, four steps raise the frame from 0 to 4 and the fifth stamps the world step and runs the
// end. Back, four steps lower it to 0; further steps back change nothing.
void Held(const Step& s, const HeldSequence& seq) {
    std::int32_t& frame = s.stage.*seq.frame;
    if (s.forward) {
        if (frame < 4) {
            AllGatesOff(s.ui);
            frame += 1;
            return;
        }
        s.Stamp(seq.stamp) = s.step;
        switch (seq.object) {
            case 12:
                return End12(s);
            case 17:
                return End17(s);
            // Any row other than 12 and 17 ends here, so a new row in kHeld needs a case of its
            // own.
            default:
                return End57(s);
        }
    }
    if (frame > 0) {
        AllGatesOff(s.ui);
        frame -= 1;
        if (frame == 0) {
            // Cleared only at frame 0, so a partly rewound sequence keeps its stamp.
            s.Stamp(seq.stamp) = -1;
            if (seq.object == 12) {
                s.stage.scene11Done = 0;
            }
        }
    }
}

// A frog chain at work: the object is used up, background object 91 hops
// five steps, then background object 92 and the chain's ending come out.
void ChainForward(const Step& s, const FrogChain& part) {
    CStage_One& st = s.stage;
    BackObj& b91 = s.Back(91);
    CollObj& c20 = s.Coll(20);
    BagObject& obj = s.Obj(part.bagObject);
    AllGatesOff(s.ui);
    // Succeeds on the chain's first step only, as the object is USED afterwards; ChainBack gives
    // the same dx back when the count returns to 0.
    if (Turn(obj, BAG_OBJ_PLACED, BAG_OBJ_USED)) {
        b91.x -= b91.dx;
        c20.x -= c20.dx;
    }
    if (Back91Hops(st, true)) {
        return;
    }
    // Reached on the sixth step, with the count left at 5 for the way back. The pending flag stays
    // 1, since Chain would otherwise skip ChainBack.
    b91.state = BACK_DONE;
    TurnAt(s.Back(92), BACK_ABSENT, BACK_ANIMATING, b91.x - 4, b91.y + 3);
    TurnAt(s.Back(part.ending), BACK_ABSENT, BACK_ARMED, c20.x + part.endingDx, c20.y + part.endingDy);
}

// Five steps undo the hops, the fifth also putting the bag object back in the scene; the sixth
// finds the count at 0, clears the pending flag and hands over to object 90 at its last frame.
void ChainBack(const Step& s, const FrogChain& part) {
    CStage_One& st = s.stage;
    BackObj& b91 = s.Back(91);
    CollObj& c20 = s.Coll(20);
    if (Back91Hops(st, false)) {
        BagObject& obj = s.Obj(part.bagObject);
        if (st.back91Count == 0 && obj.state == BAG_OBJ_USED) {
            const TearAnim& anim = s.bag.anims[part.bagObject];
            b91.x += b91.dx;
            walk_step::PutAt(obj, BAG_OBJ_PLACED, anim.x + anim.offX, anim.y + anim.offY);
            c20.state = COLL_ONSCREEN;
            c20.x += c20.dx;
        }
        return;
    }
    st.*part.pending = 0;
    b91.state = BACK_ABSENT;
    BackObj& b90 = s.Back(90);
    if (TurnAt(b90, BACK_DONE, BACK_ONSCREEN, b91.x + 9, b91.y + 2)) {
        st.back90Frame = 2;
        c20.state = COLL_ONSCREEN;
        c20.x += c20.dx;
    }
}

// The chains share object 91's frame and count, so a walk step makes one hop only while a single
// pending flag is set.
void Chain(const Step& s) {
    for (const FrogChain& part : kFrogChains) {
        if (s.stage.*part.pending == 1) {
            s.forward ? ChainForward(s, part) : ChainBack(s, part);
        }
    }
}

// Background objects 93 and 94: their frames run up to 4 and down again
// (the shared phase), and their end releases the world.
void Ending(const Step& s, int i) {
    CStage_One& st = s.stage;
    BackObj& b = s.Back(i);
    std::int32_t& frame = i == 93 ? st.back93Frame : st.back94Frame;
    std::uint8_t& phase = st.back93Phase;
    if (s.forward) {
        if (phase == 0) {
            if (frame < 4) {
                frame += 1;
            } else {
                frame -= 1;
                phase = 1;
            }
        } else if (phase == 1) {
            if (frame > 0) {
                frame -= 1;
            } else {
                scroll_gates::AllGatesOn(s.ui);
                b.state = BACK_DONE;
                s.Back(92).state = BACK_ALT_ONSCREEN;
                s.Coll(20).state = COLL_DONE;
                st.back93Stamp = s.step;
            }
        }
        return;
    }
    if (phase == 0) {
        if (frame > 0) {
            frame -= 1;
        } else {
            b.state = BACK_ABSENT;
            BackObj& b92 = s.Back(92);
            b92.state = BACK_ABSENT;
            // Exact inverse of the offset in ChainForward: 91 at (400, 300) put 92 at (396, 303),
            // which gives (400, 300) again.
            TurnAt(s.Back(91), BACK_DONE, BACK_ANIMATING, b92.x + 4, b92.y - 3);
        }
    } else if (phase == 1) {
        if (frame < 4) {
            frame += 1;
        } else {
            phase = 0;
            frame -= 1;
        }
    }
}

}  // namespace

// Returns false, changing nothing, once the count is at its limit in the given direction; the
// chains take that as the sign to move on.
bool Back91Hops(CStage_One& stage, bool forward) {
    if (forward ? stage.back91Count >= kHopSteps : stage.back91Count <= 0) {
        return false;
    }
    walk_step::Cycle(stage.back91Frame, back_frames::RunOf(91).frames, forward);
    stage.back91Count += forward ? 1 : -1;
    return true;
}

void Back91Starts(CStage_One& stage, bool fromTheEnd) {
    stage.back91Frame = fromTheEnd ? back_frames::RunOf(91).frames - 1 : 0;
    stage.back91Count = fromTheEnd ? kHopSteps : 0;
}

// Objects without a sequence here pass through unchanged.
void Animate(const Step& s, int i) {
    for (const HeldSequence& seq : kHeld) {
        if (seq.object == i) {
            return Held(s, seq);
        }
    }
    if (i == 91) {
        Chain(s);
    } else if (i == 93 || i == 94) {
        Ending(s, i);
    }
}

}  // namespace back_sequences
