// The playable stage: one long scene walked a step at a time, forward or back.
// The record below is the whole of the stage's state; every concern of the
// stage (loading and layout, the per-frame update and keys, the walk step by
// section, the keyframe paths, the hit boxes, the rules, the drawing) lives in
// a file of its own and works on these fields.
#pragma once

#include <cstdint>

#include "app/stage.h"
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
// event happened, -1 while it has not.
enum EventStamp {
    STAMP_MODE2_END = 0,
    STAMP_MODE4_END = 1,
    STAMP_MODE3_END = 2,
    STAMP_FALL_START = 3,
    STAMP_MODE9_END = 4,
    STAMP_MODE10_END = 5,
    STAMP_MODE11_END = 6,
    STAMP_FLY_START = 7,
    STAMP_FLY_HIT = 8,
    STAMP_THEFT = 9,
    STAMP_BACK57_END = 10,
    STAMP_COLL1_CRUSHED = 11,
    STAMP_COLL2_HIT = 12,
    STAMP_BACK12_END = 13,
    STAMP_BACK17_END = 14,
    STAMP_OBJ5_SETTLED = 15,
    STAMP_BACK4_END = 16,
    STAMP_COLL7_CRUSHED = 17,
    STAMP_COLL8_CRUSHED = 18,
    STAMP_BACK16_WALK_END = 19,
    STAMP_COLL7_GONE = 20,
    STAMP_BACK22_END = 21,
    STAMP_COLL11_TO_12 = 22,
    STAMP_COLL12_TAKEN = 23,
    STAMP_BACK27_END = 24,
    STAMP_BACK31_END = 25,
    STAMP_BACK56_END = 26,
    STAMP_BACK59_END = 27,
    STAMP_COLL5_CRUSHED = 28,
    STAMP_OBJ7_HIT = 29,
    STAMP_OBJ2_FLOOR = 30,
    STAMP_OBJ5_FLOOR = 31,
    STAMP_OBJ13_HIT = 32,
    STAMP_OBJ12_SLIDE = 33,
    STAMP_BACK29_END = 34,
    STAMP_WALK_ALT_BACK1 = 35,
    STAMP_WALK_ALT_BACK2 = 36,
    STAMP_WALK_BACK1 = 37,
    STAMP_WALK_BACK2 = 38,
    STAMP_BACK16_DROP = 39,
    STAMP_RECYCLE0 = 40,
    STAMP_RECYCLE1 = 41,
    STAMP_RECYCLE2 = 42,
    STAMP_RECYCLE3 = 43,
    STAMP_RECYCLE4 = 44,
    STAMP_RECYCLE5 = 45,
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
    void LoadTextures();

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
