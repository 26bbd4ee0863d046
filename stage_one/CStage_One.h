// The playable stage: one long scene walked a step at a time, forward or back.
// The record below is the whole of the stage's state; every concern of the
// stage (loading and layout, the per-frame update and keys, the walk step by
// section, the keyframe paths, the hit boxes, the rules, the drawing) lives in
// a file of its own and works on these fields.
#pragma once

#include <cstdint>

#include "app/stage.h"
#include "app/texture_batch.h"
#include "platform/d3dx9.h"
#include "platform/win32.h"
#include "stage_one/data_reader.h"

// The character's modes; the CharObj with the mode's number is the one
// animated and drawn (17..19 do not exist, MODE_HIDDEN has no record).
enum CharMode {
    MODE_WALK = 0,
    MODE_HIT = 1,
    MODE_PATH2 = 2,
    MODE_PATH3 = 3,
    MODE_PATH4 = 4,
    MODE_WALK_ALT = 5,
    MODE_FALL = 6,
    MODE_FALL_END = 7,
    MODE_HIT_ALT = 8,
    MODE_PATH9 = 9,
    MODE_SCENE10 = 10,
    MODE_SCENE11 = 11,
    MODE_FLY = 12,
    MODE_FATAL13 = 13,
    MODE_FATAL14 = 14,
    MODE_FATAL15 = 15,
    MODE_FATAL16 = 16,
    MODE_HIDDEN = 20,
};

enum CollState {
    COLL_OFFSCREEN = 0,
    COLL_ONSCREEN = 1,
    COLL_PLAYING = 2,
    COLL_DONE = 3,
    COLL_DONE_OFFSCREEN = 4,
    COLL_GONE = 5,
    COLL_ABSENT = 6,
    COLL_WAITING = 7,
};

enum BackState {
    BACK_OFFSCREEN = 0,
    BACK_ONSCREEN = 1,
    BACK_ABSENT = 2,
    BACK_ANIMATING = 3,
    BACK_ARMED = 4,
    BACK_ALT_ONSCREEN = 5,
    BACK_ALT_OFFSCREEN = 6,
    BACK_DONE = 7,
};

enum Back11CopyState {
    COPY_OFFSCREEN = 0,
    COPY_ONSCREEN = 1,
    COPY_UNUSED = 2,
};

enum StepDirection {
    STEP_FORWARD = 0,
    STEP_BACK = 1,
};

// Motion kinds of a bag object placed back into the scene.
enum BagMotion {
    MOTION_SCROLL_FORWARD = 0,
    MOTION_SCROLL_BACK = 1,
    MOTION_FALL = 2,
    MOTION_RISE = 3,
    MOTION_DRIFT = 4,
    MOTION_DROP = 5,
    MOTION_BOUNCE = 6,
};

// Indices of CStage_One::eventStamp: the world step at which each one-time
// event happened, -1 while it has not. Each entry says what sets it and what
// undoes it. "Rule n.m" is an interaction rule (rules_*.cpp), which stamps
// the world step of its frame, so the step back from that same world step
// undoes it; a walk step's section stamps the world step it started from, so
// the step back from the next world step undoes it. B1, B2 and B3 are the
// step back's event blocks (step_events.cpp).
enum EventStamp {
    // The leap's end (character section); a step back from the next step in
    // the walk re-enters the leap, the leap rewound to key 0 clears it.
    STAMP_MODE2_END = 0,
    // The climb over the snail's end; the same, from the walk.
    STAMP_MODE4_END = 1,
    // The climb onto the snail's end; the same, from the ride.
    STAMP_MODE3_END = 2,
    // Rule 1.24, the stone knocking the leaper down; the fall is rewound
    // while it lies below the world step and returns to the leap at it.
    // Never cleared.
    STAMP_FALL_START = 3,
    // The snail's leap's end; the same as the leap's, from the ride (and from
    // the throw off the snail at its frame 0).
    STAMP_MODE9_END = 4,
    // The dismount's end; the same, from the walk (and from the hit at its
    // frame 0).
    STAMP_MODE10_END = 5,
    // The bell rope's pull ended (character section); cleared when the pull
    // is rewound to frame 0. Never tested.
    STAMP_MODE11_END = 6,
    // Rule 6.12, the flight under the balloon; its step back, from that world
    // step or the next, lands the walker and clears it.
    STAMP_FLY_START = 7,
    // Rule 1.28, the stone hitting the flier; the step back from that world
    // step releases the world and clears it.
    STAMP_FLY_HIT = 8,
    // Rule 6.6, the magpie's theft; B3 gives the slot back and clears it.
    STAMP_THEFT = 9,
    // Background 57's sequence ended (background section); the forward tail
    // releases the world at it, B1 plays it back and clears it.
    STAMP_BACK57_END = 10,
    // Rule 1.21, the stone crushing the snail; B3.
    STAMP_COLL1_CRUSHED = 11,
    // Rule 1.22, the stone splitting the nest; B3.
    STAMP_COLL2_HIT = 12,
    // Background 12's sequence (the apple tree shaking) ended; the forward
    // tail releases the world, B1 plays the rope's scene back and keeps it,
    // background 12's own step back clears it once rewound.
    STAMP_BACK12_END = 13,
    // Background 17's sequence (the hedgehog) ended; as background 57's.
    STAMP_BACK17_END = 14,
    // Bag object 5 settled on the floor (bag section); the forward tail
    // sends background 17 or 57 for it, B1 takes them back and clears it.
    STAMP_OBJ5_SETTLED = 15,
    // The swallow's path ended (background section); B2 brings the swallow
    // back from that same world step. Never cleared.
    STAMP_BACK4_END = 16,
    // Rule 1.13, the stone crushing the swarm; B3.
    STAMP_COLL7_CRUSHED = 17,
    // Rule 1.14, the stone crushing the angry swarm; B3.
    STAMP_COLL8_CRUSHED = 18,
    // Each step of the crow's walk back (background section), whose last
    // drops the feather; B1 undoes that last step (the crow armed again, the
    // feather taken back) and clears it.
    STAMP_BACK16_WALK_END = 19,
    // The swarm's path ended (collision section); B1 plays it again from
    // that same world step and clears it.
    STAMP_COLL7_GONE = 20,
    // The smashed cart's sequence ended (background section); B3.
    STAMP_BACK22_END = 21,
    // The brambles grew into the bramble creature (collision section); B3.
    STAMP_COLL11_TO_12 = 22,
    // Rule 6.8, the bramble creature snatching the walker; B3.
    STAMP_COLL12_TAKEN = 23,
    // The dandelion clock's sequence ended (background section); B3.
    STAMP_BACK27_END = 24,
    // The pot's shattering ended (background section); B3.
    STAMP_BACK31_END = 25,
    // The caught magpie armed (background section, once); B3.
    STAMP_BACK56_END = 26,
    // The magpie dropping its loot armed; B3.
    STAMP_BACK59_END = 27,
    // Rules 1.19, 5.8 and p.2, the scarecrow crushed into copy 0; B3.
    STAMP_COLL5_CRUSHED = 28,
    // Rules 1.17 and 1.18, the stone popping the balloon; B3.
    STAMP_OBJ7_HIT = 29,
    // Bag object 2's floor frames (bag section), counted down and cleared
    // by its own step back.
    STAMP_OBJ2_FLOOR = 30,
    // Bag object 5's floor frames; the same.
    STAMP_OBJ5_FLOOR = 31,
    // Rules 1.8, 1.9, 12.1, 12.2, p.3 and p.4, the seed pod hit; B3.
    STAMP_OBJ13_HIT = 32,
    // Bag object 12's bounce ended and its slide began (bag section); its
    // own step back clears it.
    STAMP_OBJ12_SLIDE = 33,
    // The hedgehog's roll ended (background section); B3, or its own step
    // back once it is back where it appeared.
    STAMP_BACK29_END = 34,
    // The ride's drifts back toward x 75 (character section); they bound the
    // drifts' undo and are never cleared.
    STAMP_WALK_ALT_BACK1 = 35,
    STAMP_WALK_ALT_BACK2 = 36,
    // The walk's drifts; the same.
    STAMP_WALK_BACK1 = 37,
    STAMP_WALK_BACK2 = 38,
    // The crow dropping the swarm (background section); B1.
    STAMP_BACK16_DROP = 39,
    // Recycling chain 0..5 reached its limit (background section); the back
    // tail undoes it from that same world step.
    STAMP_RECYCLE0 = 40,
    STAMP_RECYCLE1 = 41,
    STAMP_RECYCLE2 = 42,
    STAMP_RECYCLE3 = 43,
    STAMP_RECYCLE4 = 44,
    STAMP_RECYCLE5 = 45,
    // Rule 2.1, the board set in the boardwalk's gap; B3.
    STAMP_OBJ11_SET = 46,
    STAMP_COUNT = 47,
};

constexpr int kCharCount = 17;
constexpr int kHeadPictures = 6;
constexpr int kHeadFrames = 5;
constexpr int kBackCount = 95;
constexpr int kCollCount = 25;
constexpr int kBackFrameRects = 115;
using level_data::kPathChars;

// One character animation: a horizontal strip of frames.
struct CharObj {
    std::int32_t x = 0, y = 0;
    std::int32_t frameW = 0, frameH = 0;
    std::int32_t frameCount = 0;
    std::int32_t frame = 0;
    std::int32_t drawW = 0, drawH = 0;
    RECT* frames = nullptr;  // frameCount rectangles, owned
};

// The head drawn over the walking body, with the body's frame number.
struct HeadObj {
    std::int32_t x = 0, y = 0;
    std::int32_t frameW = 0, frameH = 0;
    std::int32_t drawW = 0, drawH = 0;
    RECT frames[kHeadFrames] = {};
};

struct BackObj {
    std::int32_t x = 0, y = 0;
    std::int32_t w = 0, h = 0;
    std::int32_t dx = 0;
    std::int32_t state = BACK_OFFSCREEN;
    std::int32_t drawW = 0, drawH = 0;
};

struct CollObj {
    std::int32_t x = 0, y = 0;
    std::int32_t frameW = 0, frameH = 0;
    std::int32_t frameCount = 0;
    std::int32_t dx = 0;
    std::int32_t drawW = 0, drawH = 0;
    std::int32_t state = COLL_OFFSCREEN;
    std::int32_t stamp = -1;
    std::int32_t frame = 0;
    RECT hitBox = {};
    RECT* frames = nullptr;  // frameCount rectangles, owned
};

// The whole of the stage's state, field by field. A record of
// its own so that the tests' snapshot can bind every field by name: a field
// added here fails their build until the snapshot names it.
struct StageOneRecord {
    char stepText[128] = {};
    std::int32_t stolenSlot = 0;
    std::int32_t theftHead = 0;
    std::uint8_t tentBurning = 0;
    std::int32_t mode = MODE_WALK;
    std::int32_t headVariant = 0;
    std::int32_t back1Frame = 0;
    std::int32_t char2Key = 0;
    std::int32_t fall7Count = 0;
    std::int32_t back12Frame = 0;
    std::int32_t back13Frame = 0;
    std::int32_t back6Frame = 0;
    std::int32_t back14Frame = 0;
    std::int32_t back16Frame = 0;
    std::int32_t back17Frame = 0;
    std::int32_t back18Frame = 0;
    std::int32_t back19Frame = 0;
    std::int32_t back21Frame = 0;
    std::int32_t back22Frame = 0;
    std::int32_t back23Frame = 0;
    std::int32_t back24Key = 0;
    std::int32_t back25Frame = 0;
    std::int32_t back27Frame = 0;
    std::int32_t back29Frame = 0;
    std::int32_t back30Frame = 0;
    std::int32_t back31Frame = 0;
    std::int32_t back56Frame = 0;
    std::int32_t back59Frame = 0;
    std::int32_t back57Frame = 0;
    std::int32_t back58Frame = 0;
    std::int32_t back73Frame = 0;
    std::int32_t back74Frame = 0;
    std::int32_t back75Frame = 0;
    std::int32_t back4Key = 0;
    std::int32_t obj9Key = 0;
    std::int32_t back19Key = 0;
    std::int32_t coll7Key = 0;
    float back4Angle = 0.0f;
    float coll10Angle = 0.0f;
    float back16ScaleX = 0.0f;
    POINT coll7Start = {};
    std::int32_t recycleCount[6] = {};
    std::int32_t obj12BounceKey = 0;
    POINT obj12Land = {};
    std::int32_t back90Frame = 0;
    std::int32_t back91Frame = 0;
    std::int32_t back91Count = 0;
    std::int32_t back94Frame = 0;
    std::int32_t back93Frame = 0;
    // The end of the frog's chain (the background 93/94 sequence); B1 holds
    // the world in the step back from the next world step, B3 plays the end
    // back and clears it.
    std::int32_t back93Stamp = 0;
    std::uint8_t obj13ChainPending = 0;
    std::uint8_t obj10ChainPending = 0;
    std::uint8_t back93Phase = 0;
    std::int16_t back11CopyStates[4] = {};
    std::int32_t back11CopyX[4] = {};
    std::int32_t back11CopyY[4] = {};
    std::int32_t eventStamp[STAMP_COUNT] = {};
    float coll7Scale = 0.0f;
    float coll7Angle = 0.0f;
    std::int32_t back29LimitY = 0;
    std::int32_t back29StartX = 0;
    std::int32_t back23Phase = 0;
    std::int32_t fallHold = 0;
    std::uint8_t coll1Variant = 0;
    std::uint8_t scene11Done = 0;
    std::uint8_t back16Walking = 0;
    std::uint8_t obj11Set = 0;
    std::uint8_t obj12SlidePhase = 0;
    std::uint8_t back29Done = 0;
    std::uint8_t recycleDone[6] = {};
    std::uint8_t theftDone = 0;
    std::uint8_t path9Pending = 0;
    std::uint8_t scene10Pending = 0;
    std::uint8_t obj12Landed = 0;
    std::uint8_t coll19Landed = 0;
    std::uint8_t coll17Done = 0;
    std::uint8_t endingStarted = 0;
    std::uint8_t returnToTitle = 0;
    std::uint8_t back27Done = 0;
    DWORD walkTick = 0;
    DWORD animTick = 0;
    IDirect3DTexture9* smokeTex[8] = {};
    std::int16_t fadeStep = 0;
    IDirect3DTexture9* supportTex[5] = {};
    std::uint8_t gameOverArmed[3] = {};
    std::uint8_t supportShown[5] = {};
    IDirect3DTexture9* charTex[kCharCount] = {};
    char charTexPath[kCharCount][kPathChars] = {};
    IDirect3DTexture9* headTex[kHeadPictures] = {};
    char headTexPath[kHeadPictures][kPathChars] = {};
    IDirect3DTexture9* backTex[kBackCount] = {};
    char backTexPath[kBackCount][kPathChars] = {};
    IDirect3DTexture9* collTex[kCollCount] = {};
    char collTexPath[kCollCount][kPathChars] = {};
    char charDataPath[kCharCount][kPathChars] = {};
    char backDataPath[kBackCount][kPathChars] = {};
    char collDataPath[kCollCount][kPathChars] = {};
    CharObj charObj[kCharCount] = {};
    RECT charHitBox[3] = {};
    HeadObj head = {};
    BackObj backObj[kBackCount] = {};
    RECT back4Src = {};
    RECT backFrameRects[kBackFrameRects] = {};
    CollObj collObj[kCollCount] = {};
    RECT extraHitBox[8] = {};
    IDirect3DTexture9* escMenuTex[4] = {};
    IDirect3DTexture9* tentBurnTex = nullptr;
    POINT quitPos = {};
    POINT mainPos = {};
    POINT resumePos = {};
    RECT quitRect = {};
    RECT mainRect = {};
    RECT resumeRect = {};
};

class CStage_One : public CStage, public StageOneRecord {
public:
    // Every field starts at zero (the computed ones stay so until first
    // written); Init gives the rest their start values.
    CStage_One() = default;

    void Init() override;
    void Update() override;
    void Render() override;
    void Release() override;
    // Does no work: Release has given everything back.
    ~CStage_One() override = default;

    // ---- loading and layout -------------------------------------------
    // The record's start values (both timers from the current tick count).
    void SetStartValues();
    // The decoding of every picture LoadTextures loads, begun as soon as the
    // picture lists are read.
    CTexturePrefetch PrefetchTextures();
    void LoadTextures(CTexturePrefetch&& decoding);

    // ---- per frame ----------------------------------------------------
    void HandleKeys();
    void LayoutEscMenu();
    void UpdateHitBoxes();
    void DrawHitBoxes();
    void ResolveInteractions();

    // ---- the walk step --------------------------------------------------
    // STEP_FORWARD or STEP_BACK; any other direction does nothing.
    void StepWorld(int direction);
    void StepCharacter(int direction);
    void StepCollisions(int direction);
    void StepBagObjects(int direction);
    void StepBackgrounds(int direction);
    void StepBack11Copies(int direction);
    void StepEnd(int direction);
    void EventsForwardPreCollision();   // F1
    void EventsForwardPostCollision();  // F2
    void EventsForwardTail();           // F3
    void EventsBackPreCollision();      // B1
    void EventsBackPostCollision();     // B2
    void EventsBackTail();              // B3
    void MoveBagObject(int kind, int k, int side);

    // ---- keyframe paths ---------------------------------------------------
    // Each poses its object at one key of its path; a key outside the path
    // poses nothing.
    void PoseChar2(int key);
    void PoseChar3(int key);
    void PoseChar4(int key);
    void PoseChar9(int key);
    void PoseBack4(int key);
    void PoseBack19(int key);
    void PoseBack24(int key);
    void PoseColl7(int key);
    void PoseColl10(int key);
    void PoseBagObject9(int key);
    void PoseBagObject12(int key);
};

// The level's readers and builders, used only by CStage_One::Init.
void LoadCharObjs(CharObj (&records)[kCharCount], const char (&paths)[kCharCount][kPathChars]);
void LoadHeadObj(HeadObj& head);
void LoadBackObjs(BackObj (&records)[kBackCount], const char (&paths)[kBackCount][kPathChars]);
void LoadCollObjs(CollObj (&records)[kCollCount], const char (&paths)[kCollCount][kPathChars]);
void BuildCharFrames(CharObj (&records)[kCharCount]);
void BuildHeadFrames(HeadObj& head);
void LayoutBackObjs(CStage_One& stage);
void LayoutCollObjs(CStage_One& stage);
