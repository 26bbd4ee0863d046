// The walk step's collision-object section. Objects in the scene scroll by
// their dx (some cycling their frames, some moving against the scroll) or
// run a rule of their own; one-shots advance a frame per step while the world
// is held, and the step back rewinds them from the stamp their end recorded.
#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/walk_step.h"

namespace {

using walk_step::Cycle;
using walk_step::CycleDown;
using walk_step::CycleUp;
using walk_step::LastFrame;
using walk_step::PlayBack;
using walk_step::PlayOn;
using scroll_gates::GatesOff;
using scroll_gates::GatesOn;
using walk_step::Step;
using walk_step::Turn;
using walk_step::TurnAt;

// What an object in the scene does per step when the collision gate is open.
enum SceneMotion {
    SCROLL,               // x -= dx forward, x += dx back
    CYCLE,                // cycle up and scroll; back: cycle down and scroll back
    CYCLE_AGAINST,        // the same, moving against the scroll
    CYCLE_FROM_1_AGAINST, // against the scroll; frame 0 is left out once the cycle runs
    OWN_RULE,             // objects 10, 11, 17, 18 and 19
};

// How the end of collision object 24's one-shot catches up the objects that
// the loop passed while the world was held.
enum CatchUp {
    WITH_SCROLL,     // -dx forward, +dx back
    AGAINST_SCROLL,  // +dx forward, -dx back
    STAYS,
};

struct CollRow {
    SceneMotion motion;
    CatchUp catchUp;
};

constexpr CollRow kCollRows[kCollCount] = {
    {SCROLL, WITH_SCROLL},            // 0
    {SCROLL, WITH_SCROLL},            // 1
    {SCROLL, WITH_SCROLL},            // 2
    {SCROLL, WITH_SCROLL},            // 3
    {SCROLL, WITH_SCROLL},            // 4
    {SCROLL, WITH_SCROLL},            // 5
    {SCROLL, WITH_SCROLL},            // 6
    {CYCLE, STAYS},                   // 7
    {CYCLE_AGAINST, AGAINST_SCROLL},  // 8
    {CYCLE_AGAINST, AGAINST_SCROLL},  // 9
    {OWN_RULE, WITH_SCROLL},          // 10
    {OWN_RULE, STAYS},                // 11
    {CYCLE, STAYS},                   // 12
    {CYCLE, STAYS},                   // 13
    {CYCLE, WITH_SCROLL},             // 14
    {CYCLE_FROM_1_AGAINST, AGAINST_SCROLL},  // 15
    {CYCLE, WITH_SCROLL},             // 16
    {OWN_RULE, STAYS},                // 17
    {OWN_RULE, WITH_SCROLL},          // 18
    {OWN_RULE, STAYS},                // 19
    {SCROLL, WITH_SCROLL},            // 20
    {CYCLE_AGAINST, AGAINST_SCROLL},  // 21
    {CYCLE, WITH_SCROLL},             // 22
    {SCROLL, WITH_SCROLL},            // 23
    {SCROLL, WITH_SCROLL},            // 24
};

// ---- the objects with rules of their own (states 0, 1, 3, 4) --------------

void Coll10(Step& s) {
    CollObj& c10 = s.Coll(10);
    if (s.forward) {
        if (c10.frame < 7) {
            c10.frame += 1;
            s.stage.PoseColl10(c10.frame);
            return;
        }
        c10.state = COLL_GONE;
        TurnAt(s.stage.backObj[31], BACK_ABSENT, BACK_ONSCREEN, c10.x - 14, c10.y - 22);
        return;
    }
    if (c10.frame > 0) {
        c10.frame -= 1;
        s.stage.PoseColl10(c10.frame);
        return;
    }
    c10.state = s.Coll(9).frame != 0 ? COLL_GONE : COLL_ABSENT;
}

void Coll11(Step& s) {
    CollObj& c11 = s.Coll(11);
    if (s.forward) {
        if (PlayOn(c11)) {
            return;
        }
        if (TurnAt(s.Coll(12), COLL_ABSENT, COLL_ONSCREEN, c11.x - 20, c11.y + 32)) {
            s.stage.eventStamp[STAMP_COLL11_TO_12] = s.step;
            Turn(c11, COLL_ONSCREEN, COLL_GONE);
        }
        return;
    }
    if (PlayBack(c11)) {
        return;
    }
    if (!Turn(c11, COLL_ONSCREEN, COLL_ABSENT)) {
        return;
    }
    // Bag object 13 comes back: lying in the scene when it was never torn,
    // as a placed object when it was.
    BagObject& obj13 = s.bag.objects[13];
    if (!s.bag.obj13Taken) {
        TurnAt(obj13, BAG_OBJ_USED, BAG_OBJ_ONSCREEN, c11.x + 250, c11.y - 19);
    } else {
        TurnAt(obj13, BAG_OBJ_USED, BAG_OBJ_RESTORED, c11.x + 280, c11.y - 19);
    }
}

void Coll17(Step& s) {
    CollObj& c17 = s.Coll(17);
    CollObj& c18 = s.Coll(18);
    CollObj& c19 = s.Coll(19);
    if (s.forward) {
        if (PlayOn(c17)) {
            if (c17.frame == 1) {
                TurnAt(c19, COLL_ABSENT, COLL_ONSCREEN, c17.x + 16, c17.y + 119);
            }
        } else {
            c17.stamp = s.step;
            s.stage.coll17Done = 1;
            if (Turn(c17, COLL_ONSCREEN, COLL_GONE) && c18.state == COLL_GONE) {
                c18.frame = 0;
                walk_step::PutAt(c18, COLL_WAITING, c17.x, c17.y);
            }
        }
    } else {
        if (PlayBack(c17)) {
            if (c17.frame == 0) {
                Turn(c19, COLL_ONSCREEN, COLL_ABSENT);
            }
        } else {
            s.stage.coll17Done = 0;
            if (Turn(c17, COLL_ONSCREEN, COLL_ABSENT) && c18.state == COLL_GONE) {
                c18.frame = LastFrame(c18);
                walk_step::PutAt(c18, COLL_WAITING, c17.x, c17.y);
            }
        }
    }
    s.Scroll(c17);
}

void Coll18(Step& s) {
    CollObj& c18 = s.Coll(18);
    if (!s.forward) {
        CycleDown(c18);
    } else if (!s.stage.coll17Done && c18.x <= s.stage.charObj[0].x + 80) {
        // Within reach of the walker it gives way to collision object 17.
        if (Turn(c18, COLL_ONSCREEN, COLL_GONE)) {
            TurnAt(s.Coll(17), COLL_ABSENT, COLL_ONSCREEN, c18.x - 30, c18.y);
        }
    } else {
        CycleUp(c18);
    }
    s.Scroll(c18);
}

void Coll19(Step& s) {
    CollObj& c19 = s.Coll(19);
    std::uint8_t& landed = s.stage.coll19Landed;
    if (s.forward) {
        if (!landed) {
            c19.y += c19.dx;  // it falls by its dx
            if (c19.y > 530) {
                landed = 1;
            }
            return;
        }
        if (!PlayOn(c19)) {
            c19.stamp = s.step;
            c19.state = COLL_GONE;
        }
        c19.x -= c19.dx;
        return;
    }
    if (landed && PlayBack(c19)) {
        c19.x += c19.dx;
    } else {
        landed = 0;
        c19.y -= c19.dx;
    }
}

void SceneRule(Step& s, int k) {
    CollObj& obj = s.Coll(k);
    switch (kCollRows[k].motion) {
        case SCROLL:
            s.Scroll(obj);
            return;
        case CYCLE:
            Cycle(obj.frame, obj.frameCount, s.forward);
            s.Scroll(obj);
            return;
        case CYCLE_AGAINST:
            Cycle(obj.frame, obj.frameCount, s.forward);
            s.Scroll(obj, -1);
            return;
        case CYCLE_FROM_1_AGAINST:
            Cycle(obj.frame, obj.frameCount, s.forward, 1);
            s.Scroll(obj, -1);
            return;
        case OWN_RULE:
            break;
    }
    switch (k) {
        case 10:
            Coll10(s);
            return;
        case 11:
            Coll11(s);
            return;
        case 17:
            Coll17(s);
            return;
        case 18:
            Coll18(s);
            return;
        case 19:
            Coll19(s);
            return;
        default:
            return;
    }
}

// ---- one-shots (state PLAYING) ---------------------------------------------

// The end of collision object 24 comes last in the loop: every object, in any
// state, takes the move the held loop kept from it.
void CatchUpAll(Step& s) {
    for (int k = 0; k < kCollCount; ++k) {
        switch (kCollRows[k].catchUp) {
            case WITH_SCROLL:
                s.Scroll(s.Coll(k));
                break;
            case AGAINST_SCROLL:
                s.Scroll(s.Coll(k), -1);
                break;
            case STAYS:
                break;
        }
    }
}

// The start of a one-shot, rewound: the object stands in the scene again.
void BackToScene(CollObj& obj) {
    obj.state = COLL_ONSCREEN;
    obj.stamp = -1;
}

void OneShot0(Step& s) {
    CollObj& c0 = s.Coll(0);
    BagObject& obj2 = s.bag.objects[2];
    if (s.forward) {
        if (PlayOn(c0)) {
            GatesOff(s.ui);
            if (c0.frame == 1 && (obj2.state == BAG_OBJ_ONSCREEN || obj2.state == BAG_OBJ_OFFSCREEN)) {
                obj2.state = BAG_OBJ_USED;
            }
            return;
        }
        GatesOn(s.ui);
        c0.stamp = s.step;
        c0.state = COLL_DONE;
        s.Scroll(c0);
        return;
    }
    if (PlayBack(c0)) {
        GatesOff(s.ui);
        if (c0.frame == 0) {
            Turn(obj2, BAG_OBJ_USED, BAG_OBJ_ONSCREEN);
        }
        return;
    }
    GatesOn(s.ui);
    BackToScene(c0);
    s.Scroll(c0);
}

void OneShot1(Step& s) {
    CollObj& c1 = s.Coll(1);
    CollObj& c0 = s.Coll(0);
    BagObject& obj2 = s.bag.objects[2];
    if (s.forward) {
        const int was = c1.frame;
        if (PlayOn(c1)) {
            if (was == 1) {
                obj2.state = BAG_OBJ_USED;
            }
            GatesOff(s.ui);
            return;
        }
        GatesOn(s.ui);
        c1.stamp = s.step;
        c1.state = COLL_DONE;
        s.Scroll(c0);  // the loop has passed collision object 0
        s.Scroll(c1);
        return;
    }
    if (PlayBack(c1)) {
        GatesOff(s.ui);
        if (c1.frame == 1) {
            obj2.state = BAG_OBJ_PLACED;
        }
        return;
    }
    GatesOn(s.ui);
    s.stage.coll1Variant = 0;
    BackToScene(c1);
    s.Scroll(c0);
    s.Scroll(c1);
}

// Collision object 3's one-shot plays while the world walks on.
void OneShot3(Step& s) {
    CollObj& c3 = s.Coll(3);
    if (s.forward) {
        if (PlayOn(c3)) {
            return;
        }
        c3.stamp = s.step;
        c3.state = COLL_DONE;
        s.Scroll(c3);
        return;
    }
    if (PlayBack(c3)) {
        return;
    }
    BackToScene(c3);
    s.Scroll(c3);
}

// Collision object 5's one-shot counts up in both directions and is never
// rewound.
void OneShot5(Step& s) {
    CollObj& c5 = s.Coll(5);
    if (c5.frame < 4) {
        c5.frame += 1;
    } else {
        c5.state = COLL_DONE;
    }
    s.Scroll(c5);
}

void OneShot7(Step& s) {
    CollObj& c7 = s.Coll(7);
    std::int32_t& key = s.stage.coll7Key;
    if (s.forward) {
        if (key < 8) {
            key += 1;
            s.stage.PoseColl7(key);
            return;
        }
        c7.state = COLL_GONE;
        s.stage.eventStamp[STAMP_COLL7_GONE] = s.step;
        return;
    }
    if (key > 0) {
        key -= 1;
        s.stage.PoseColl7(key);
        if (key == 0) {
            c7.state = COLL_ONSCREEN;
        }
    }
}

void OneShot24(Step& s) {
    CollObj& c24 = s.Coll(24);
    if (s.forward) {
        if (PlayOn(c24)) {
            GatesOff(s.ui);
            return;
        }
        GatesOn(s.ui);
        c24.stamp = s.step;
        c24.state = COLL_DONE;
        CatchUpAll(s);
        return;
    }
    if (PlayBack(c24)) {
        GatesOff(s.ui);
        return;
    }
    GatesOn(s.ui);
    s.stage.tentBurning = 0;
    BackToScene(c24);
    CatchUpAll(s);
}

void OneShot(Step& s, int k) {
    switch (k) {
        case 0:
            OneShot0(s);
            return;
        case 1:
            OneShot1(s);
            return;
        case 3:
            OneShot3(s);
            return;
        case 5:
            OneShot5(s);
            return;
        case 7:
            OneShot7(s);
            return;
        case 24:
            OneShot24(s);
            return;
        default:
            return;
    }
}

// A finished one-shot that the step back reaches at the step of its end plays
// again from its last-but-one frame. The frame is taken down only above 0: a
// one-frame strip ends at frame 0 and must not be drawn from frame -1.
void RewindDone(Step& s, int k) {
    CollObj& obj = s.Coll(k);
    obj.state = COLL_PLAYING;
    if ((k == 0 || k == 1 || k == 3 || k == 24) && obj.frame > 0) {
        obj.frame -= 1;
    }
}

}  // namespace

void CStage_One::StepCollisions(int direction) {
    if (direction != STEP_FORWARD && direction != STEP_BACK) {
        return;
    }
    Step s = walk_step::StepOf(*this, direction == STEP_FORWARD);
    CCommonUI* ui = &s.ui;
    for (int k = 0; k < kCollCount; ++k) {
        CollObj& obj = collObj[k];
        switch (obj.state) {
            case COLL_OFFSCREEN:
            case COLL_ONSCREEN:
            case COLL_DONE_OFFSCREEN:
                if (ui->collScrollGate == 1) {
                    SceneRule(s, k);
                }
                break;
            case COLL_DONE:
                if (s.forward) {
                    if (ui->collScrollGate == 1) {
                        SceneRule(s, k);
                    }
                } else if (obj.stamp < s.step) {
                    if (ui->collScrollGate == 1) {
                        s.Scroll(obj);
                    }
                } else {
                    RewindDone(s, k);
                }
                break;
            case COLL_PLAYING:
                OneShot(s, k);
                break;
            case COLL_ABSENT:
                s.Scroll(obj);
                break;
            case COLL_WAITING:
                if (k == 18 || (!s.forward && (k == 17 || k == 19))) {
                    obj.state = COLL_ONSCREEN;
                    s.Scroll(obj);
                }
                break;
            default:  // COLL_GONE: out of the world
                break;
        }
    }
}
