// The walk step's character section: what each mode does in each direction.
// The scripted modes share one shape: a forward step advances one frame or
// key while the world is held, and the forward step that finds the animation
// complete ends the mode (a new mode, a stamp of the world step, positions,
// the world released); a step back undoes one frame or key, re-enters the
// mode at its end when the end stamp matches, and at frame or key 0 returns
// to the mode the rule started it from.
#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/scroll_gates.h"
#include "stage_one/walk_step.h"

namespace {

using scroll_gates::AllGatesOff;
using scroll_gates::AllGatesOn;
using scroll_gates::GatesOff;
using scroll_gates::GatesOn;
using walk_step::AtLastFrame;
using walk_step::CycleDown;
using walk_step::CycleUp;
using walk_step::LastFrame;
using walk_step::PlayBack;
using walk_step::PlayOn;
using walk_step::PutAt;

// The walker stands here when the leap or the flight is rewound to its start.
constexpr POINT kWalkerHome = {75, 450};
constexpr POINT kHeadHome = {109, 395};
// Where the leap over the goat lands.
constexpr POINT kLeapEnd = {555, 450};
constexpr POINT kLeapEndHead = {589, 395};
constexpr int kLeapLastKey = 9;
// After the leap and the dismount the walker drifts back toward x 75, 20
// pixels a step; after the climb and the snail's leap the rider does.
constexpr int kDriftHomeX = 75;
constexpr int kDrift = 20;
constexpr int kFallFloor = 530;
constexpr int kFallPerStep = 20;
constexpr int kFallEndCount = 3;  // the third toggle lying dazed is a game over
constexpr int kFlyDx = 9;
constexpr int kFlyDy = -12;

// One character section of one step, seen from the world step before it.
class CharacterSection {
public:
    explicit CharacterSection(CStage_One& stage)
        : s_(stage),
          ui_(*CCommonUI::GetInstance()),
          step_(ui_.worldStep),
          anim_(stage.charObj),
          walker_(stage.charObj[MODE_WALK]),
          rider_(stage.charObj[MODE_WALK_ALT]),
          stamp_(stage.eventStamp) {}

    void Forward();
    void Back();

private:
    void WalkDrift();
    void WalkDriftUndo();
    void AltDrift();
    void AltDriftUndo();
    void WalkerAt(POINT body, POINT headAt) {
        PutAt(walker_, body);
        PutAt(s_.head, headAt);
    }
    void HideSnail() { walk_step::Turn(s_.backObj[3], BACK_ONSCREEN, BACK_ABSENT); }

    CStage_One& s_;
    CCommonUI& ui_;
    const int step_;
    CharObj* anim_;
    CharObj& walker_;
    CharObj& rider_;
    std::int32_t* stamp_;
};

void CharacterSection::WalkDrift() {
    if (anim_[MODE_SCENE10].frame == 0 && AtLastFrame(anim_[MODE_PATH2]) && walker_.x > kDriftHomeX) {
        walker_.x -= kDrift;
        s_.head.x -= kDrift;
        stamp_[STAMP_WALK_BACK1] = step_;
    }
    if (s_.back12Frame == 0 && AtLastFrame(anim_[MODE_SCENE10]) && walker_.x > kDriftHomeX) {
        walker_.x -= kDrift;
        s_.head.x -= kDrift;
        stamp_[STAMP_WALK_BACK2] = step_;
    }
}

// Each step back no more than one above the last drift step, and not below
// the path's end, moves the walker back; neither stamp is cleared.
void CharacterSection::WalkDriftUndo() {
    if (anim_[MODE_SCENE10].frame == 0 && AtLastFrame(anim_[MODE_PATH2]) && stamp_[STAMP_WALK_BACK1] >= step_ - 1 &&
        stamp_[STAMP_MODE2_END] <= step_) {
        walker_.x += kDrift;
        s_.head.x += kDrift;
    }
    if (s_.back12Frame == 0 && AtLastFrame(anim_[MODE_SCENE10]) && stamp_[STAMP_WALK_BACK2] >= step_ - 1 &&
        stamp_[STAMP_MODE10_END] <= step_) {
        walker_.x += kDrift;
        s_.head.x += kDrift;
    }
}

void CharacterSection::AltDrift() {
    if (anim_[MODE_PATH9].frame == 0 && AtLastFrame(anim_[MODE_PATH3]) && rider_.x > kDriftHomeX) {
        rider_.x -= kDrift;
        stamp_[STAMP_WALK_ALT_BACK1] = step_;
    }
    if (AtLastFrame(anim_[MODE_PATH9]) && rider_.x > kDriftHomeX) {
        rider_.x -= kDrift;
        stamp_[STAMP_WALK_ALT_BACK2] = step_;
    }
}

void CharacterSection::AltDriftUndo() {
    if (anim_[MODE_PATH9].frame == 0 && AtLastFrame(anim_[MODE_PATH3]) && stamp_[STAMP_WALK_ALT_BACK1] >= step_ - 1 &&
        stamp_[STAMP_MODE3_END] <= step_ && rider_.x < 155) {
        rider_.x += kDrift;
    }
    if (AtLastFrame(anim_[MODE_PATH9]) && stamp_[STAMP_WALK_ALT_BACK2] >= step_ - 1 &&
        stamp_[STAMP_MODE9_END] <= step_ && rider_.x < 531) {
        rider_.x += kDrift;
    }
}

void CharacterSection::Forward() {
    std::int32_t& mode = s_.mode;
    switch (mode) {
        case MODE_WALK:
            if (CycleUp(walker_)) {
                s_.headVariant = 0;
            }
            WalkDrift();
            break;
        case MODE_HIT:
            if (PlayOn(anim_[MODE_HIT])) {  // its last frame is a game over
                AllGatesOff(ui_);
            }
            break;
        case MODE_PATH2:
            if (s_.char2Key < kLeapLastKey) {
                GatesOff(ui_);
                s_.PoseChar2(++s_.char2Key);
            } else {
                mode = MODE_WALK;
                stamp_[STAMP_MODE2_END] = step_;
                CycleUp(walker_);
                WalkerAt(kLeapEnd, kLeapEndHead);
                // Before the collision section: the scene scrolls in this step.
                GatesOn(ui_);
            }
            break;
        case MODE_PATH3: {
            CharObj& climb = anim_[MODE_PATH3];
            if (PlayOn(climb)) {
                AllGatesOff(ui_);
                s_.PoseChar3(climb.frame);
            } else {
                s_.collObj[1].state = COLL_GONE;
                mode = MODE_WALK_ALT;
                stamp_[STAMP_MODE3_END] = step_;
                CycleUp(rider_);
                AllGatesOn(ui_);
            }
            break;
        }
        case MODE_PATH4: {
            CharObj& climb = anim_[MODE_PATH4];
            if (PlayOn(climb)) {
                AllGatesOff(ui_);
                s_.PoseChar4(climb.frame);
            } else {
                mode = MODE_WALK;
                stamp_[STAMP_MODE4_END] = step_;
                CycleUp(walker_);
                AllGatesOn(ui_);
            }
            break;
        }
        case MODE_WALK_ALT:
            CycleUp(rider_);
            AltDrift();
            break;
        case MODE_FALL: {
            CharObj& faller = anim_[MODE_FALL];
            if (faller.y < kFallFloor - faller.drawH) {
                AllGatesOff(ui_);
                faller.y += kFallPerStep;
            } else {
                mode = MODE_FALL_END;
                PutAt(anim_[MODE_FALL_END], faller.x + 38, faller.y + 106);
            }
            break;
        }
        case MODE_FALL_END:
            if (s_.fall7Count < kFallEndCount) {
                AllGatesOff(ui_);
                CycleUp(anim_[MODE_FALL_END].frame, 2);  // lying dazed toggles two frames
                ++s_.fall7Count;
            }
            break;
        case MODE_HIT_ALT:
            // The rule that started it has already held the world.
            PlayOn(anim_[MODE_HIT_ALT]);
            break;
        case MODE_PATH9: {
            CharObj& leap = anim_[MODE_PATH9];
            if (PlayOn(leap)) {
                GatesOff(ui_);
                s_.PoseChar9(leap.frame);
            } else {
                s_.path9Pending = 0;
                mode = MODE_WALK_ALT;
                stamp_[STAMP_MODE9_END] = step_;
                CycleUp(rider_);
                PutAt(rider_, leap.x - 1, leap.y + 27);
                GatesOn(ui_);
            }
            break;
        }
        case MODE_SCENE10: {
            CharObj& dismount = anim_[MODE_SCENE10];
            if (PlayOn(dismount)) {
                GatesOff(ui_);
            } else {
                s_.scene10Pending = 0;
                mode = MODE_WALK;
                s_.backObj[3].state = BACK_ONSCREEN;
                stamp_[STAMP_MODE10_END] = step_;
                CycleUp(walker_);
                PutAt(s_.backObj[3], dismount.x + 7, dismount.y + 169);
                WalkerAt(POINT{dismount.x + 265, dismount.y + 214}, POINT{dismount.x + 299, dismount.y + 159});
                GatesOn(ui_);
            }
            break;
        }
        case MODE_SCENE11: {
            // Once done, the world stays held: background 12's sequence ends
            // the scene and the forward tail releases it.
            CharObj& pull = anim_[MODE_SCENE11];
            if (s_.scene11Done) {
                break;
            }
            CollObj& rope = s_.collObj[4];
            if (!PlayOn(pull)) {
                stamp_[STAMP_MODE11_END] = step_;
                s_.scene11Done = 1;
                break;
            }
            AllGatesOff(ui_);
            if (pull.frame == 3) {
                rope.frame = 1;
            } else if (pull.frame == 4) {
                PutAt(s_.backObj[12], rope.x + 90, rope.y - 196);
                s_.backObj[12].state = BACK_ARMED;
            }
            break;
        }
        case MODE_FLY:
            anim_[MODE_FLY].x += kFlyDx;
            anim_[MODE_FLY].y += kFlyDy;
            break;
        case MODE_FATAL13:
        case MODE_FATAL14:
        case MODE_FATAL15:
        case MODE_FATAL16:
            if (PlayOn(anim_[mode])) {
                AllGatesOff(ui_);
            }
            break;
        default:
            break;  // MODE_HIDDEN: neither drawn nor moved
    }
}

void CharacterSection::Back() {
    std::int32_t& mode = s_.mode;
    switch (mode) {
        case MODE_WALK:
            if (CycleDown(walker_)) {
                s_.headVariant = 0;
            }
            // Modes re-entered here keep the frame or key they ended at.
            if (stamp_[STAMP_MODE2_END] == step_ - 1) {
                mode = MODE_PATH2;
            }
            if (stamp_[STAMP_MODE4_END] == step_ - 1) {
                mode = MODE_PATH4;
            }
            if (stamp_[STAMP_MODE10_END] == step_ - 1) {
                s_.scene10Pending = 1;
                mode = MODE_SCENE10;
                s_.backObj[3].state = BACK_ABSENT;
            }
            WalkDriftUndo();
            break;
        case MODE_HIT: {
            if (PlayBack(anim_[MODE_HIT])) {
                AllGatesOff(ui_);
                break;
            }
            CharObj& dismount = anim_[MODE_SCENE10];
            if (stamp_[STAMP_MODE10_END] == step_ - 1) {
                AllGatesOn(ui_);
                HideSnail();
                dismount.frame = LastFrame(dismount);
                mode = MODE_SCENE10;
            } else if (s_.scene10Pending && dismount.frame >= 2) {
                ui_.placedMoveGate = 1;
                HideSnail();
                CycleDown(dismount);
                mode = MODE_SCENE10;
            } else {
                AllGatesOn(ui_);
                CycleDown(walker_);
                mode = MODE_WALK;
            }
            WalkDriftUndo();
            break;
        }
        case MODE_PATH2:
            if (s_.char2Key > 0) {
                GatesOff(ui_);
                s_.PoseChar2(--s_.char2Key);
            } else {
                mode = MODE_WALK;
                stamp_[STAMP_MODE2_END] = -1;
                CycleDown(walker_);
                WalkerAt(kWalkerHome, kHeadHome);
                GatesOn(ui_);
            }
            break;
        case MODE_PATH3: {
            CharObj& climb = anim_[MODE_PATH3];
            if (PlayBack(climb)) {
                AllGatesOff(ui_);
                s_.PoseChar3(climb.frame);
            } else {
                WalkerAt(POINT{climb.x - 51, climb.y + 116}, POINT{climb.x - 16, climb.y + 60});
                mode = MODE_WALK;
                stamp_[STAMP_MODE3_END] = -1;
                CycleDown(walker_);
                AllGatesOn(ui_);
            }
            break;
        }
        case MODE_PATH4: {
            CharObj& climb = anim_[MODE_PATH4];
            if (PlayBack(climb)) {
                AllGatesOff(ui_);
                s_.PoseChar4(climb.frame);
            } else {
                mode = MODE_WALK;
                stamp_[STAMP_MODE4_END] = -1;
                CycleDown(walker_);
                AllGatesOn(ui_);
            }
            break;
        }
        case MODE_WALK_ALT:
            CycleDown(rider_);
            if (stamp_[STAMP_MODE3_END] == step_ - 1) {
                CollObj& snail = s_.collObj[1];
                snail.state = COLL_DONE;
                PutAt(snail, 143, 304);
                mode = MODE_PATH3;
            }
            if (stamp_[STAMP_MODE9_END] == step_ - 1) {
                s_.path9Pending = 1;
                mode = MODE_PATH9;
                s_.PoseChar9(anim_[MODE_PATH9].frame);
            }
            AltDriftUndo();
            break;
        case MODE_FALL:
            if (stamp_[STAMP_FALL_START] < step_) {
                AllGatesOff(ui_);
                anim_[MODE_FALL].y -= kFallPerStep;
            } else {
                // Back on the leap one key before the stone knocked the walker
                // off; from key 0 that is -1, which poses nothing and ends the
                // leap at the next step back.
                s_.PoseChar2(--s_.char2Key);
                ui_.placedMoveGate = 1;
                mode = MODE_PATH2;
            }
            break;
        case MODE_FALL_END:
            CycleDown(anim_[MODE_FALL_END].frame, 2);
            if (s_.fall7Count > 0) {
                AllGatesOff(ui_);
                --s_.fall7Count;
            } else {
                mode = MODE_FALL;
            }
            break;
        case MODE_HIT_ALT: {
            CharObj& leap = anim_[MODE_PATH9];
            CharObj& dismount = anim_[MODE_SCENE10];
            if (PlayBack(anim_[MODE_HIT_ALT])) {
                AllGatesOff(ui_);  // still thrown off
            } else if (stamp_[STAMP_MODE9_END] == step_ - 1) {
                AllGatesOn(ui_);
                s_.PoseChar9(leap.frame);
                mode = MODE_PATH9;
            } else if (s_.scene10Pending && dismount.frame <= 1) {
                ui_.placedMoveGate = 1;
                CycleDown(dismount);
                mode = MODE_SCENE10;
            } else if (s_.path9Pending) {
                ui_.placedMoveGate = 1;
                CycleDown(leap);
                s_.PoseChar9(leap.frame);
                mode = MODE_PATH9;
            } else {
                AllGatesOn(ui_);
                CycleDown(rider_);
                mode = MODE_WALK_ALT;
            }
            AltDriftUndo();  // on every step back, thrown off or not
            break;
        }
        case MODE_PATH9: {
            CharObj& leap = anim_[MODE_PATH9];
            if (PlayBack(leap)) {
                GatesOff(ui_);
                s_.PoseChar9(leap.frame);
            } else {
                s_.path9Pending = 0;
                mode = MODE_WALK_ALT;
                stamp_[STAMP_MODE9_END] = -1;
                CycleDown(rider_);
                PutAt(rider_, leap.x, leap.y + 27);
                GatesOn(ui_);
            }
            break;
        }
        case MODE_SCENE10: {
            // The dismount only changes its frame: it never moves.
            CharObj& dismount = anim_[MODE_SCENE10];
            if (PlayBack(dismount)) {
                GatesOff(ui_);
            } else {
                s_.scene10Pending = 0;
                mode = MODE_WALK_ALT;
                stamp_[STAMP_MODE10_END] = -1;
                CycleDown(rider_);
                PutAt(rider_, dismount.x, dismount.y - 4);
                GatesOn(ui_);
            }
            break;
        }
        case MODE_SCENE11: {
            // Background 12's step back clears the flag once its own
            // sequence is fully rewound.
            if (s_.scene11Done) {
                break;
            }
            CharObj& pull = anim_[MODE_SCENE11];
            const int was = pull.frame;
            if (PlayBack(pull)) {
                AllGatesOff(ui_);
                if (was == 4) {
                    s_.backObj[12].state = BACK_ABSENT;
                } else if (was == 3) {
                    s_.collObj[4].frame = 0;
                }
            } else {
                mode = MODE_WALK;
                stamp_[STAMP_MODE11_END] = -1;
                CycleDown(walker_);
                AllGatesOn(ui_);
            }
            break;
        }
        case MODE_FLY: {
            CharObj& flier = anim_[MODE_FLY];
            if (stamp_[STAMP_FLY_START] >= step_ - 1) {
                stamp_[STAMP_FLY_START] = -1;
                mode = MODE_WALK;
                WalkerAt(kWalkerHome, kHeadHome);
                CBag::GetInstance()->objects[7].state = BAG_OBJ_PLACED;
                CycleDown(walker_);
            } else {
                flier.x -= kFlyDx;
                flier.y -= kFlyDy;
            }
            if (stamp_[STAMP_FLY_HIT] == step_) {
                AllGatesOn(ui_);
                stamp_[STAMP_FLY_HIT] = -1;
                if (flier.frame == 1) {
                    flier.frame = 0;
                }
            }
            break;
        }
        case MODE_FATAL13:
        case MODE_FATAL15:
        case MODE_FATAL16:
            if (PlayBack(anim_[mode])) {
                AllGatesOff(ui_);
            } else {
                CycleDown(walker_);
                AllGatesOn(ui_);
                mode = MODE_WALK;
            }
            break;
        case MODE_FATAL14: {
            // Caught by the bramble: at its start the walker is hidden again
            // while the bramble's own sequence replays.
            CharObj& caught = anim_[MODE_FATAL14];
            if (PlayBack(caught)) {
                AllGatesOff(ui_);
                break;
            }
            AllGatesOn(ui_);
            BackObj& bramble = s_.backObj[25];
            if (walk_step::TurnAt(bramble, BACK_DONE, BACK_ARMED, caught.x - 20, caught.y - 30)) {
                mode = MODE_HIDDEN;
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

void CStage_One::StepCharacter(int direction) {
    CharacterSection section(*this);
    if (direction == STEP_FORWARD) {
        section.Forward();
    } else if (direction == STEP_BACK) {
        section.Back();
    }
}
