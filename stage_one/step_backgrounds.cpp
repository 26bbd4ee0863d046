// The walk step's background section: the objects in the world scroll by
// their dx (the recycling chains first), some with a rule of their own;
// animating sequences and armed objects act whatever the gates.
#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/back_frames.h"
#include "stage_one/back_sequences.h"
#include "stage_one/recycle_chains.h"
#include "stage_one/walk_step.h"

namespace {

using walk_step::Cycle;
using walk_step::CycleDown;
using walk_step::CycleUp;
using walk_step::Step;
using walk_step::Turn;
using walk_step::TurnAt;

// ---- objects in the world (OFFSCREEN, ONSCREEN) with rules of their own ----

void Back4(const Step& s) {
    // Forward, x moves by dx until it reaches 200 and stays there while the key runs up to 13, one
    // pose a step; the step after that makes the swap. Back, the poses are undone before x moves
    // again, so the key is tested first.
    BackObj& b4 = s.Back(4);
    std::int32_t& key = s.stage.back4Key;
    if (!s.forward) {
        if (key > 0) {
            key -= 1;
            s.stage.PoseBack4(key);
        } else if (b4.x <= 200) {
            b4.x -= b4.dx;
        }
        return;
    }
    if (b4.x < 200) {
        b4.x += b4.dx;
    } else if (key < 13) {
        key += 1;
        s.stage.PoseBack4(key);
    } else {
        // Bag object 7 takes its place from collision object 5, so c5 has to be placed first: with
        // b4.x at 200, c5 goes to (800, 395) and object 7 to (882, 448).
        s.Stamp(STAMP_BACK4_END) = s.step;
        Turn(b4, BACK_ONSCREEN, BACK_ABSENT);
        CollObj& c5 = s.Coll(5);
        TurnAt(c5, COLL_ABSENT, COLL_ONSCREEN, b4.x + 600, 395);
        TurnAt(s.Obj(7), BAG_OBJ_ABSENT, BAG_OBJ_ONSCREEN, c5.x + 82, c5.y + 53);
    }
}

void Back6(const Step& s) {
    BackObj& b6 = s.Back(6);
    if (s.forward && s.Obj(3).state == BAG_OBJ_IN_BAG && s.stage.back6Frame < 3) {
        s.stage.back6Frame += 1;  // never counted down
    }
    s.Scroll(b6);
}

// Both forward frames write their step into collision object 6's stamp, and the way back reads it
// to know which steps to undo. Frame 2 is held until collision object 7 is on screen.
void Back14(const Step& s) {
    BackObj& b14 = s.Back(14);
    std::int32_t& frame = s.stage.back14Frame;
    CollObj& c6 = s.Coll(6);
    if (s.forward) {
        if (frame < 2) {
            frame += 1;
            c6.stamp = s.step;
        } else if (s.Coll(7).state == COLL_ONSCREEN) {
            CollObj& c7 = s.Coll(7);
            c7.state = COLL_PLAYING;
            s.stage.coll7Start = POINT{c7.x, c7.y};
        }
    } else if (c6.stamp >= s.step - 1) {
        // Frames counted at steps 10 and 11 leave stamp 11: a step back at 12 gives frame 1, at 11
        // frame 0, and at 10 removes the object. At 15 the stamp is too old and the object only
        // scrolls.
        if (frame > 0) {
            frame -= 1;
        } else if (Turn(b14, BACK_ONSCREEN, BACK_ABSENT)) {
            c6.state = COLL_ONSCREEN;
            for (int piece : kPieces) {
                s.Obj(piece).state = BAG_OBJ_PLACED;
            }
            c6.stamp = -1;
        }
    }
    s.Scroll(b14);
}

// Until back16Walking is set, the frames count up forward and the object gives way to collision
// object 7. Once it is set, the same counter runs the other way, down forward and up backward, and
// the walk ends as bag object 10.
void Back16(const Step& s) {
    BackObj& b16 = s.Back(16);
    std::int32_t& frame = s.stage.back16Frame;
    std::uint8_t& walking = s.stage.back16Walking;
    if (!walking) {
        if (s.forward && b16.x <= 620) {
            if (frame < 2) {
                frame += 1;
            } else {
                s.Stamp(STAMP_BACK16_DROP) = s.step;
                TurnAt(s.Coll(7), COLL_ABSENT, COLL_ONSCREEN, b16.x - 16, b16.y);
                Turn(b16, BACK_ONSCREEN, BACK_ABSENT);
            }
        } else if (!s.forward && frame > 0) {
            frame -= 1;
        }
        s.Scroll(b16);
        return;
    }
    // A float holds 2 and -2 exactly, so the comparison is reliable. At any other scale the object
    // neither animates nor scrolls.
    const float scale = s.stage.back16ScaleX;
    if (scale != 2.0f && scale != -2.0f) {
        return;
    }
    const bool mirrored = scale == -2.0f;  // it walks the other way
    if (s.forward) {
        s.Stamp(STAMP_BACK16_WALK_END) = s.step;
        if (frame > 0) {
            frame -= 1;
        } else {
            // A mirrored picture lies to the left of its x, so its width comes off first: with x
            // 500 and drawW 100 object 10 lands at 408, unmirrored at 508.
            TurnAt(s.Obj(10), BAG_OBJ_ABSENT, BAG_OBJ_ONSCREEN, mirrored ? b16.x - b16.drawW + 8 : b16.x + 8,
                   b16.y + 194);
            b16.state = BACK_ABSENT;
        }
    } else if (frame < 2) {
        frame += 1;
    } else {
        walking = 0;
        if (Turn(b16, BACK_ONSCREEN, BACK_ABSENT)) {
            if (mirrored) {
                CollObj& c8 = s.Coll(8);
                TurnAt(c8, COLL_GONE, COLL_ONSCREEN, b16.x - c8.drawW - 9, b16.y);
            } else {
                TurnAt(s.Coll(7), COLL_GONE, COLL_ONSCREEN, b16.x + 46, b16.y);
            }
        }
    }
    s.Scroll(b16, mirrored ? -1 : 1);
}

// Forward, the eight poses start once x is above -110; back, they are undone once x is below 810.
// A step that sets a pose does not add dx; outside the limits, or with the poses used up, x moves
// by dx alone.
void Back19(const Step& s) {
    BackObj& b19 = s.Back(19);
    std::int32_t& key = s.stage.back19Key;
    if (s.forward) {
        if (b19.x > -110 && key < 8) {
            key += 1;
            s.stage.PoseBack19(key);
        } else {
            b19.x += b19.dx;
        }
    } else if (b19.x < 810 && key > 0) {
        key -= 1;
        s.stage.PoseBack19(key);
    } else {
        b19.x -= b19.dx;
    }
}

// The forward step after frame 2 changes the state to ALT. StepBackgrounds then only scrolls the
// object and no longer comes here, so the frames are not counted back from that state.
void Back22(const Step& s) {
    BackObj& b22 = s.Back(22);
    std::int32_t& frame = s.stage.back22Frame;
    if (!s.forward) {
        if (frame > 0) {
            frame -= 1;
        }
    } else if (frame < 2) {
        frame += 1;
    } else {
        b22.state = BACK_ALT_ONSCREEN;
        s.Stamp(STAMP_BACK22_END) = s.step;
    }
    s.Scroll(b22);
}

// One counter serves three phases: 0 cycles frames 0 to 2, 1 runs on to frame 7, 2 cycles 0 to 2
// again. A change of phase must therefore leave the counter inside the range of the next phase.
void Back23(const Step& s) {
    BackObj& b23 = s.Back(23);
    std::int32_t& frame = s.stage.back23Frame;
    std::int32_t& phase = s.stage.back23Phase;
    if (s.forward) {
        switch (phase) {
            case 0:
                // Driving; it starts throwing when the cycle reaches frame
                // 2 past x 200.
                if (!CycleUp(frame, 3) && frame == 2 && b23.x > 200) {
                    phase = 1;
                }
                break;
            case 1:
                if (frame < 7) {
                    frame += 1;
                } else {
                    // Five forward steps take the frame from 2 to 7 and the sixth arrives here.
                    // The cycle goes on from collision object 9's current frame, not from 0.
                    phase = 2;
                    frame = s.Coll(9).frame;
                    s.Coll(10).stamp = s.step;
                }
                break;
            case 2:
                CycleUp(frame, 3);
                break;
            default:
                break;
        }
    } else if (phase == 1) {
        if (frame > 0) {
            frame -= 1;
        } else {
            frame = 2;
            phase = 0;
        }
    } else if (phase == 0 || phase == 2) {
        // Phase 2 is cycled down but not left: a step back does not return to phase 1 from here.
        CycleDown(frame, 3);
    }
    s.Scroll(b23, -1);
}

// The key rises to 3 whichever way the walk goes. Forward, such a step only poses; back, it poses
// and scrolls. From key 3 on only the scroll is left.
void Back24(const Step& s) {
    BackObj& b24 = s.Back(24);
    std::int32_t& key = s.stage.back24Key;
    if (key < 3) {
        key += 1;  // in both directions
        s.stage.PoseBack24(key);
        if (s.forward) {
            return;
        }
    }
    s.Scroll(b24);
}

void Back25(const Step& s) {
    BackObj& b25 = s.Back(25);
    std::int32_t& frame = s.stage.back25Frame;
    if (!s.forward) {
        if (frame > 0) {
            frame -= 1;
        } else {
            b25.state = BACK_ABSENT;
        }
    } else if (frame < 4) {
        frame += 1;
    } else {
        // Repeats on every forward step while it lies off screen.
        Turn(b25, BACK_ONSCREEN, BACK_DONE);
        s.stage.mode = MODE_FATAL14;
        // charObj is indexed by the mode. The character is put 20 right of and 30 below the
        // object's position before this step's scroll.
        walk_step::PutAt(s.stage.charObj[MODE_FATAL14], b25.x + 20, b25.y + 30);
    }
    s.Scroll(b25);
}

void Back27(const Step& s) {
    BackObj& b27 = s.Back(27);
    std::int32_t& frame = s.stage.back27Frame;
    std::uint8_t& done = s.stage.back27Done;
    if (!done) {
        if (s.forward) {
            if (frame < 4) {
                frame += 1;
            } else {
                done = 1;
                s.Stamp(STAMP_BACK27_END) = s.step;
            }
        } else if (frame > 0) {
            frame -= 1;
        } else if (Turn(b27, BACK_ONSCREEN, BACK_ABSENT)) {
            // This reverses the offset StepBagObjects uses when object 13 lands: an object at
            // (400, 500) arms this one at (366, 202), and from there the way back gives (400, 500)
            // again.
            TurnAt(s.Obj(13), BAG_OBJ_USED, BAG_OBJ_PLACED, b27.x + 34, b27.y + 298);
        }
    }
    // It drifts 5 pixels left and rises by its dx on every step.
    b27.x += s.forward ? -5 : 5;
    b27.y += s.forward ? -b27.dx : b27.dx;
}

// The object falls on a slant, 30 left and 30 down a step, until y reaches 480, then goes left on
// the level. back29StartX keeps the x where the level part began, with -500000 for not reached;
// the way back needs it to know when to start climbing.
void Back29(const Step& s) {
    BackObj& b29 = s.Back(29);
    CStage_One& st = s.stage;
    std::int32_t& frame = st.back29Frame;
    if (s.forward) {
        if (b29.y < 480) {
            if (!st.back29Done) {
                if (frame < 2) {
                    frame += 1;
                } else {
                    st.back29Done = 1;
                    s.Stamp(STAMP_BACK29_END) = s.step;
                }
            }
            b29.y += 30;
        } else {
            // From (600, 400) three steps lead to (510, 490). The next one keeps 510 as the start
            // and moves to 480. Back, 480 is below 510, so x returns to 510 first, and only then
            // is the slant climbed.
            if (st.back29StartX == -500000) {
                st.back29StartX = b29.x;
            }
            if (frame == 2) {
                frame = 3;
            }
        }
        b29.x -= 30;
        return;
    }
    if (b29.x < st.back29StartX) {
        b29.x += 30;
        return;
    }
    if (frame == 3) {
        frame = 2;
    }
    if (b29.y > st.back29LimitY) {
        if (frame > 0 && !st.back29Done) {
            frame -= 1;
        }
        b29.x += 30;
        b29.y -= 30;
        return;
    }
    // Back at the height it appeared at.
    s.Stamp(STAMP_BACK29_END) = -1;
    // The unset values let the next fall record its own start. The 60 pixels are added before
    // collision object 13 is placed, so its x counts from the shifted position.
    st.back29StartX = -500000;
    st.back29LimitY = 0;
    b29.x += 60;
    b29.state = BACK_ABSENT;
    TurnAt(s.Coll(13), COLL_GONE, COLL_ONSCREEN, b29.x + 29, b29.y - 4);
}

void Back31(const Step& s) {
    BackObj& b31 = s.Back(31);
    std::int32_t& frame = s.stage.back31Frame;
    if (s.forward) {
        if (frame < 4) {
            frame += 1;
        } else {
            s.Stamp(STAMP_BACK31_END) = s.step;
            b31.state = BACK_DONE;
        }
    } else if (frame > 0) {
        frame -= 1;
    } else {
        b31.state = BACK_ABSENT;
        // Collision object 10 comes back one frame before the one it ended on.
        CollObj& c10 = s.Coll(10);
        // The frame is lowered only if collision object 10 did come back. Frame 3 returns as 2;
        // frame 0 has none before it, so the object goes absent instead.
        if (TurnAt(c10, COLL_GONE, COLL_ONSCREEN, b31.x + 14, b31.y + 22)) {
            if (c10.frame > 0) {
                c10.frame -= 1;
                s.stage.PoseColl10(c10.frame);
            } else {
                c10.state = COLL_ABSENT;
            }
        }
    }
    s.Scroll(b31);
}

// Background objects 56 and 59: frames 0 to 2, then armed; the step back at
// frame 0 brings collision object 14 (15) back.
void Back56Or59(const Step& s, int i) {
    BackObj& b = s.Back(i);
    const bool is56 = i == 56;
    std::int32_t& frame = is56 ? s.stage.back56Frame : s.stage.back59Frame;
    std::int32_t& stamp = s.Stamp(is56 ? STAMP_BACK56_END : STAMP_BACK59_END);
    if (s.forward) {
        if (frame < 2) {
            frame += 1;
        } else {
            b.state = BACK_ARMED;
            // A stamp that already holds a step is left alone, so the first arming counts. Once
            // armed, the object is moved by its SCROLLS row and no longer comes here.
            if (stamp == -1) {
                stamp = s.step;
            }
        }
    } else if (frame > 0) {
        frame -= 1;
    } else {
        b.state = BACK_ABSENT;
        if (is56) {
            TurnAt(s.Coll(14), COLL_GONE, COLL_ONSCREEN, b.x + 21, b.y - 4);
        } else {
            CollObj& c15 = s.Coll(15);
            if (TurnAt(c15, COLL_GONE, COLL_ONSCREEN, b.x + 92, b.y - 4)) {
                CycleDown(c15.frame, c15.frameCount, 1);
            }
        }
    }
    s.Scroll(b);
}

// A frame counter that cycles over the object's frames with the steps.
void Cycles(const Step& s, int i, std::int32_t& frame) {
    Cycle(frame, back_frames::RunOf(i).frames, s.forward);
    s.Scroll(s.Back(i));
}

// Background objects 90 and 91 take turns: 90 plays its frames and hands
// over to 91 (armed), which walks five steps and hands back.
void Back90(const Step& s) {
    // Object 91 follows 90 directly in StepBackgrounds' loop, so once armed here it is shown and
    // scrolled in this same step, as 90 is. The frame is left at 0 after a forward handover and at
    // 2 after a backward one, ready for that direction.
    BackObj& b90 = s.Back(90);
    BackObj& b91 = s.Back(91);
    CStage_One& st = s.stage;
    if (s.forward) {
        if (st.back90Frame < 2) {
            st.back90Frame += 1;
        } else {
            st.back90Frame = 0;
            b90.state = BACK_DONE;
            if (TurnAt(b91, BACK_ABSENT, BACK_ARMED, b90.x + 21, b90.y - 2)) {
                back_sequences::Back91Starts(st, false);
            }
        }
    } else if (st.back90Frame > 0) {
        st.back90Frame -= 1;
    } else {
        st.back90Frame = 2;
        b90.state = BACK_DONE;
        if (TurnAt(b91, BACK_ABSENT, BACK_ARMED, b90.x + 21, b90.y - 2)) {
            back_sequences::Back91Starts(st, true);
        }
    }
    s.Scroll(b90);
}

void Back91(const Step& s) {
    BackObj& b90 = s.Back(90);
    BackObj& b91 = s.Back(91);
    CStage_One& st = s.stage;
    if (!back_sequences::Back91Hops(st, s.forward)) {
        // The hop is over: the frog sits again where it lands, or where it
        // set off from.
        b91.state = BACK_ABSENT;
        // The 2 pixels taken off y at the handover are put back. The loop has already passed
        // object 90 in this step, so it takes no scroll now and first moves on the next one.
        if (TurnAt(b90, BACK_DONE, BACK_ONSCREEN, b91.x + (s.forward ? -51 : 9), b91.y + 2)) {
            st.back90Frame = s.forward ? 0 : 2;
        }
    }
    s.Scroll(b91);
}

// The handlers also do the moving, and nothing is scrolled after the switch: a new case without
// its own scroll would stand still while the scene moves.
void InWorld(const Step& s, int i) {
    CStage_One& st = s.stage;
    switch (i) {
        case 4:
            return Back4(s);
        case 6:
            return Back6(s);
        case 14:
            return Back14(s);
        case 16:
            return Back16(s);
        case 19:
            return Back19(s);
        case 21:
            if (st.back21Frame < 3) {
                st.back21Frame += 1;  // in both directions
            }
            return s.Scroll(s.Back(21));
        case 22:
            return Back22(s);
        case 23:
            return Back23(s);
        case 24:
            return Back24(s);
        case 25:
            return Back25(s);
        case 27:
            return Back27(s);
        case 29:
            return Back29(s);
        case 30:
            return Cycles(s, 30, st.back30Frame);
        case 31:
            return Back31(s);
        case 56:
        case 59:
            return Back56Or59(s, i);
        case 58:
            // Against the scroll; the forward tail runs its frames.
            return s.Scroll(s.Back(58), -1);
        case 73:
            return Cycles(s, 73, st.back73Frame);
        case 74:
            return Cycles(s, 74, st.back74Frame);
        case 75:
            return Cycles(s, 75, st.back75Frame);
        case 90:
            return Back90(s);
        case 91:
            return Back91(s);
        default:
            return s.Scroll(s.Back(i));
    }
}

// ---- armed objects ------------------------------------------------------

enum ArmedMove {
    STAYS,
    SHOWS,             // := ONSCREEN
    SHOWS_AND_SCROLLS, // := ONSCREEN, then the scroll
    SCROLLS,           // the scroll; it stays armed
    ANIMATES,          // := ANIMATING
    HOLDS_AND_ANIMATES // all gates off, := ANIMATING
};

struct ArmedRow {
    int object;
    ArmedMove forward, back;
};

// An object without a row stays armed and unmoved.
constexpr ArmedRow kArmedRows[] = {
    {12, HOLDS_AND_ANIMATES, HOLDS_AND_ANIMATES},
    {16, SHOWS, SHOWS},
    {17, STAYS, HOLDS_AND_ANIMATES},
    {57, STAYS, HOLDS_AND_ANIMATES},
    {25, STAYS, SHOWS},
    {27, SHOWS, STAYS},
    {56, SCROLLS, SCROLLS},
    {59, SCROLLS, SCROLLS},
    {90, SHOWS_AND_SCROLLS, STAYS},
    {91, SHOWS_AND_SCROLLS, SHOWS_AND_SCROLLS},
    {93, ANIMATES, STAYS},
    {94, ANIMATES, STAYS},
};

void Armed(const Step& s, int i) {
    for (const ArmedRow& row : kArmedRows) {
        if (row.object != i) {
            continue;
        }
        BackObj& b = s.Back(i);
        switch (s.forward ? row.forward : row.back) {
            case STAYS:
                return;
            case SHOWS:
                b.state = BACK_ONSCREEN;
                return;
            case SHOWS_AND_SCROLLS:
                b.state = BACK_ONSCREEN;
                s.Scroll(b);
                return;
            case SCROLLS:
                s.Scroll(b);
                return;
            case ANIMATES:
                b.state = BACK_ANIMATING;
                return;
            case HOLDS_AND_ANIMATES:
                // The loop reads the gate again for each object, so those with a higher index no
                // longer scroll in this step, while those with a lower one have already had their
                // turn.
                scroll_gates::AllGatesOff(s.ui);
                b.state = BACK_ANIMATING;
                return;
        }
    }
}

}  // namespace

void CStage_One::StepBackgrounds(int direction) {
    if (direction != STEP_FORWARD && direction != STEP_BACK) {
        return;
    }
    const Step s = walk_step::StepOf(*this, direction == STEP_FORWARD);
    // The ascending order matters: an object armed by a handler with a lower index is acted on in
    // this same step, one armed by a higher index waits for the next.
    for (int i = 0; i < kBackCount; ++i) {
        BackObj& b = backObj[i];
        switch (b.state) {
            case BACK_OFFSCREEN:
            case BACK_ONSCREEN:
                if (s.ui.backScrollGate == 1) {
                    recycle_chains::Visit(*this, i, s.forward, s.step);
                    InWorld(s, i);
                }
                break;
            case BACK_ANIMATING:
                // Animating must not depend on the gates, since Armed closes them just before it
                // starts some of these sequences.
                back_sequences::Animate(s, i);
                break;
            case BACK_ARMED:
                Armed(s, i);
                break;
            case BACK_ALT_ONSCREEN:
            case BACK_ALT_OFFSCREEN:
                if (i == 22 || i == 92) {
                    s.Scroll(b);
                }
                break;
            default:  // ABSENT, DONE
                break;
        }
    }
}
