// The walk step's bag-object section and the motions of placed objects. An
// object lying in the scene scrolls with it (object 9 flies its path once it
// is near, 12 moves against the scroll, 13 brings collision object 11 out);
// an object the player placed falls to its floor line and slides or rolls from
// its placement step on, and every step back retraces the motion until it is
// home again.
#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/walk_step.h"

namespace {

using walk_step::TurnAt;

// What a placed object does per step.
enum PlacedRule {
    ROLL,      // falls, then rolls along the floor against the scroll (the stone)
    SLIDE,     // falls, then slides with the floor (a piece, once lodged, moves with the collision objects)
    TOGGLES,   // object 9: scrolls, toggling its two frames
    SCROLLS,   // object 11
    BOUNCE,    // object 12
    DROPS,     // object 13: drops, then is used up where it lands
    USED_UP,   // object 14: used up at once
};

// Indexed by the bag object's number, so the order of the entries decides which object gets which
// rule.
constexpr PlacedRule kPlacedRules[kBagObjects] = {
    ROLL, SLIDE, SLIDE, SLIDE, SLIDE, SLIDE, SLIDE, SLIDE, SLIDE, TOGGLES, SLIDE, SCROLLS, BOUNCE, DROPS, USED_UP,
};

// The angles are single precision; each sum is taken in double and stored
// back as single precision.
float Turned(float angle, float by) { return static_cast<float>(static_cast<double>(angle) + static_cast<double>(by)); }

// 0.5 is exact in binary, so turns forward and back cancel out; 0.7 is not, so the bounce's sums
// are rounded.
constexpr float kRollStep = 0.5f;
constexpr float kBounceStep = 0.7f;

// The members are references, so writes go to the bag itself. Home, the animation's position plus
// its offset, is where the way back stops.
struct Placed {
    BagObject& obj;
    TearAnim& anim;
    int homeX() const { return anim.x + anim.offX; }
    int homeY() const { return anim.y + anim.offY; }
    // The y that puts the object's lower edge at 570: a drawH of 70 gives 500.
    int floorLine() const { return 570 - obj.drawH; }
};

}  // namespace

void CStage_One::StepBagObjects(int direction) {
    if (direction != STEP_FORWARD && direction != STEP_BACK) {
        return;
    }
    const bool forward = direction == STEP_FORWARD;
    CCommonUI* ui = CCommonUI::GetInstance();
    CBag* bag = CBag::GetInstance();
    const int step = ui->worldStep;
    const int scrollOn = forward ? MOTION_SCROLL_FORWARD : MOTION_SCROLL_BACK;
    const int scrollAgainst = forward ? MOTION_SCROLL_BACK : MOTION_SCROLL_FORWARD;

    for (int k = 0; k < kBagObjects; ++k) {
        BagObject& obj = bag->objects[k];
        switch (obj.state) {
            case BAG_OBJ_OFFSCREEN:
            case BAG_OBJ_ONSCREEN:
            case BAG_OBJ_ABSENT:
            case BAG_OBJ_USED:
                // Absent and used objects are moved too, so their x keeps pace with the scene
                // while they are not shown.
                if (ui->bagScrollGate == 0) {
                    break;
                }
                if (k == 9) {
                    // The path has nine poses, one a step, and a posed step does not scroll.
                    // Forward it starts below x 760, back it is undone above x -180; otherwise the
                    // object scrolls like the others.
                    if (forward && obj.x < 760 && obj9Key < 9) {
                        obj9Key += 1;
                        PoseBagObject9(obj9Key);
                    } else if (!forward && obj.x > -180 && obj9Key > 0) {
                        obj9Key -= 1;
                        PoseBagObject9(obj9Key);
                    } else {
                        MoveBagObject(scrollOn, k, 0);
                    }
                } else if (k == 12) {
                    // Its wheel turns over frames 1 and 2.
                    walk_step::Cycle(bag->obj12Frame, 3, forward, 1);
                    MoveBagObject(scrollAgainst, k, 0);
                } else {
                    // Passing below x 710 swaps the object for collision object 11: from (700,
                    // 300) it appears at (420, 319). This comes before the scroll, so the offsets
                    // count from the unmoved position.
                    if (k == 13 && forward && obj.x < 710 && bag->obj13Frame == 0 && obj.state == BAG_OBJ_ONSCREEN) {
                        obj.state = BAG_OBJ_USED;
                        TurnAt(collObj[11], COLL_ABSENT, COLL_ONSCREEN, obj.x - 280, obj.y + 19);
                    }
                    MoveBagObject(scrollOn, k, 0);
                }
                break;
            case BAG_OBJ_PLACED:
            case BAG_OBJ_PLACED_OFFSCREEN: {
                Placed placed{obj, bag->anims[k]};
                PlacedRule rule = kPlacedRules[k];
                if (rule == USED_UP) {
                    // Whatever the gates; its return is an event of the step back.
                    if (forward && step >= placed.anim.step) {
                        obj.state = BAG_OBJ_USED;
                        TurnAt(collObj[13], COLL_ABSENT, COLL_ONSCREEN, obj.x, obj.y);
                    }
                    break;
                }
                // A lodged piece obeys collScrollGate instead of placedMoveGate and neither falls
                // nor slides, so this test has to come before the gate below.
                if (IsPiece(k) && bag->pieceFixed[PieceEntry(k)]) {
                    if (ui->collScrollGate == 1) {
                        obj.x += forward ? -obj.dx : obj.dx;
                    }
                    break;
                }
                if (ui->placedMoveGate != 1) {
                    break;
                }
                // For falling and rising, the third argument picks the floor motion: 0 adds dx
                // going forward, 1 takes it off. Both must get the same value, or the way back
                // would look for home on the wrong side.
                const int fallOrRise = forward ? MOTION_FALL : MOTION_RISE;
                switch (rule) {
                    case ROLL:
                        MoveBagObject(fallOrRise, k, 0);
                        break;
                    case SLIDE:
                        MoveBagObject(fallOrRise, k, 1);
                        break;
                    case TOGGLES:
                        obj.x += forward ? -obj.dx : obj.dx;
                        walk_step::Cycle(bag->obj9Frame, 2, forward);
                        break;
                    case SCROLLS:
                        MoveBagObject(scrollOn, k, 0);
                        break;
                    case BOUNCE:
                        // Here, as with MOTION_DROP, the third argument is the direction: 0
                        // forward, 1 back.
                        MoveBagObject(MOTION_BOUNCE, k, forward ? 0 : 1);
                        break;
                    case DROPS:
                        if (!forward) {
                            // With frame 0 the object only fell, so it goes straight up; with
                            // another frame it also slid, and MOTION_RISE takes the slide back
                            // first.
                            MoveBagObject(bag->obj13Frame == 0 ? MOTION_DROP : MOTION_RISE, k, 1);
                        } else if (step >= placed.anim.step) {
                            if (obj.y < placed.floorLine()) {
                                MoveBagObject(MOTION_DROP, k, 0);
                            } else if (bag->obj13Frame != 0) {
                                MoveBagObject(MOTION_FALL, k, 1);
                            } else {
                                obj.state = BAG_OBJ_USED;
                                // The height it was placed at decides what appears: home y 300
                                // arms background object 27, home y 400 brings collision object
                                // 11. obj.y is the landing height by now and cannot tell them
                                // apart.
                                if (placed.homeY() < 350) {
                                    TurnAt(backObj[27], BACK_ABSENT, BACK_ARMED, obj.x - 34, obj.y - 298);
                                } else {
                                    TurnAt(collObj[11], COLL_ABSENT, COLL_ONSCREEN, obj.x - 280, obj.y + 19);
                                }
                            }
                        }
                        break;
                    case USED_UP:
                        break;
                }
                break;
            }
            case BAG_OBJ_RESTORED:
                // The first step back only restores the state; the motion is taken back from the
                // step after it.
                if (!forward) {
                    obj.state = BAG_OBJ_PLACED;
                }
                break;
            default:  // carried or in the bag
                break;
        }
    }
}

void CStage_One::MoveBagObject(int kind, int k, int side) {
    if (k < 0 || k >= kBagObjects) {
        return;
    }
    CBag* bag = CBag::GetInstance();
    const int step = CCommonUI::GetInstance()->worldStep;
    Placed p{bag->objects[k], bag->anims[k]};
    BagObject& obj = p.obj;

    switch (kind) {
        case MOTION_SCROLL_FORWARD:
            obj.x -= obj.dx;
            return;
        case MOTION_SCROLL_BACK:
            obj.x += obj.dx;
            return;

        case MOTION_FALL:
            if (step < p.anim.step) {
                return;
            }
            // Fall and floor motion do not share a step. With home at 430 and the line at 500, y
            // passes 450, 470, 490 and 510, and the fifth step is the first to move sideways.
            if (obj.y < p.floorLine()) {
                obj.y += 20;  // the last fall may end up to 19 pixels below the line
                return;
            }
            if (side == 0) {
                obj.x += obj.dx;
                if (k == 0 && obj.state == BAG_OBJ_PLACED) {
                    bag->obj0Angle = Turned(bag->obj0Angle, kRollStep);
                }
            } else if (side == 1) {
                obj.x -= obj.dx;
                // Object 2 counts floor frames only if its animation's y is under 400, object 5
                // from any height. The stamp is rewritten with each frame and ends at the last
                // one, which MOTION_RISE looks for.
                if (k == 2 && p.anim.y < 400 && bag->obj2Frame < 3) {
                    bag->obj2Frame += 1;
                    eventStamp[STAMP_OBJ2_FLOOR] = step;
                } else if (k == 5) {
                    if (bag->obj5Frame < 2) {
                        bag->obj5Frame += 1;
                        eventStamp[STAMP_OBJ5_FLOOR] = step;
                    } else if (eventStamp[STAMP_OBJ5_SETTLED] == -1) {
                        eventStamp[STAMP_OBJ5_SETTLED] = step;
                    }
                }
            }
            return;

        case MOTION_RISE:
            if (side == 1) {
                // The floor frames come back one per step over the steps that
                // counted them.
                if (k == 2 || k == 5) {
                    std::int32_t& frame = k == 2 ? bag->obj2Frame : bag->obj5Frame;
                    std::int32_t& stamp = eventStamp[k == 2 ? STAMP_OBJ2_FLOOR : STAMP_OBJ5_FLOOR];
                    // Frames counted at steps 20 and 21 leave stamp 21: a step back at 22 gives
                    // frame 1, at 21 frame 0, and at 20 clears the stamp.
                    if (stamp >= step - 1) {
                        if (frame > 0) {
                            frame -= 1;
                        } else {
                            stamp = -1;
                        }
                    }
                }
                // The motion is undone in reverse order, sideways first and then up. At home
                // neither test holds, so further steps back change nothing and the placement step
                // need not be checked.
                if (p.homeX() > obj.x) {
                    obj.x += obj.dx;
                } else if (p.homeY() < obj.y) {
                    obj.y -= 20;
                }
            } else if (side == 0) {
                if (p.homeX() < obj.x) {
                    obj.x -= obj.dx;
                    if (k == 0 && obj.state == BAG_OBJ_PLACED) {
                        bag->obj0Angle = Turned(bag->obj0Angle, -kRollStep);
                    }
                } else if (p.homeY() < obj.y) {
                    obj.y -= 20;
                }
            }
            return;

        case MOTION_DROP:
            if (side == 0) {
                if (step >= p.anim.step && obj.y < p.floorLine()) {
                    obj.y += 20;
                }
            } else if (side == 1) {
                if (p.homeY() < obj.y) {
                    obj.y -= 20;
                }
            }
            return;

        case MOTION_BOUNCE: {
            BagObject& obj12 = bag->objects[12];
            const bool spins = k == 12 && obj12.state == BAG_OBJ_PLACED;
            if (side == 0) {
                if (step < p.anim.step) {
                    return;
                }
                if (!obj12Landed) {
                    if (obj.y < p.floorLine()) {
                        obj.y += 20;
                        return;
                    }
                    // Landing takes a step of its own, with pose 1 and one turn. obj12Landed then
                    // keeps later steps out of the fall, so the landing point is not overwritten
                    // even if a pose puts the object above the floor line.
                    obj12Land = POINT{obj12.x, obj12.y};
                    obj12BounceKey += 1;
                    PoseBagObject12(obj12BounceKey);
                    bag->obj12Angle = Turned(bag->obj12Angle, kBounceStep);
                    obj12Landed = 1;
                    return;
                }
                if (spins) {
                    bag->obj12Angle = Turned(bag->obj12Angle, kBounceStep);
                }
                // Landing sets key 1, fifteen more steps reach 16, and the next one starts the
                // slide and stamps itself. The key stays at 16 during the slide, ready to be
                // counted down on the way back.
                if (obj12SlidePhase) {
                    obj.x += 30;
                } else if (obj12BounceKey < 16) {
                    obj12BounceKey += 1;
                    PoseBagObject12(obj12BounceKey);
                } else {
                    obj12SlidePhase = 1;
                    obj.x += 30;
                    eventStamp[STAMP_OBJ12_SLIDE] = step;
                }
            } else if (side == 1) {
                if (p.homeX() < obj.x) {
                    if (spins) {
                        bag->obj12Angle = Turned(bag->obj12Angle, -kBounceStep);
                    }
                    if (obj12SlidePhase) {
                        obj.x -= 30;
                        // After a slide over steps 40 to 42, the steps back at 43, 42 and 41 take
                        // off the 90 pixels. At 41 the stamp equals step - 1, so the slide ends
                        // and the poses are undone next.
                        if (eventStamp[STAMP_OBJ12_SLIDE] == step - 1) {
                            obj12SlidePhase = 0;
                            eventStamp[STAMP_OBJ12_SLIDE] = -1;
                        }
                    } else if (obj12BounceKey > 0) {
                        obj12BounceKey -= 1;
                        PoseBagObject12(obj12BounceKey);
                        if (obj12BounceKey == 0 && obj12Landed) {
                            // Without this reset, a forward step after going back this far would
                            // carry on the bounce instead of falling and landing anew.
                            obj12Landed = 0;
                        }
                    }
                } else if (p.homeY() < obj.y) {
                    // The fall forward does not turn the object, so this only removes what the
                    // bounce has left of the angle, and stops once it is no longer above 0.
                    if (bag->obj12Angle > 0.0f) {
                        bag->obj12Angle = Turned(bag->obj12Angle, -kBounceStep);
                    }
                    obj.y -= 20;
                }
            }
            return;
        }

        default:  // MOTION_DRIFT and unknown kinds: no motion of the walk step
            return;
    }
}
