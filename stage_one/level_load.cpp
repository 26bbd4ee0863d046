// CStage_One::Init and what it reads: the seven lists, the head file and the
// 137 object data files, each through the checked reader; the frame arrays
// and the character's frame rectangles.
#include <cstring>

#include <utility>

#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/data_reader.h"
#include "stage_one/esc_menu.h"
#include "stage_one/frame_arrays.h"
#include "stage_one/frame_limits.h"
#include "stage_one/record_reader.h"

namespace {

// Takes the stage from nothing to ready to run, each step feeding the next. Start values come
// first, then the lists give the paths, the data files fill the records, and the records' frame
// counts and sizes decide how many frame rectangles are made and how they are cut. Layout works on
// the filled records, and the textures prefetched along the way are handed over last.
constexpr const char* kHeadDataPath = "Data\\Text\\Head_OBJ.txt";

// The records' data files: the fields each fills, in file order.
constexpr std::int32_t CharObj::*kCharFields[] = {&CharObj::x, &CharObj::y, &CharObj::frameW, &CharObj::frameH,
                                                  &CharObj::frameCount};
// The head's file gives no frame count, so it is read without a frame limit; its strip length is
// the constant kHeadFrames.
constexpr std::int32_t HeadObj::*kHeadFields[] = {&HeadObj::x, &HeadObj::y, &HeadObj::frameW, &HeadObj::frameH};
constexpr std::int32_t BackObj::*kBackFields[] = {&BackObj::x,  &BackObj::y,  &BackObj::w,
                                                  &BackObj::h,  &BackObj::dx, &BackObj::state};
// ReadStrip finds the frame count by searching this list, here at index 4, so the order must match
// the order of values in the file.
constexpr std::int32_t CollObj::*kCollFields[] = {&CollObj::x,      &CollObj::y,          &CollObj::frameW,
                                                  &CollObj::frameH, &CollObj::frameCount, &CollObj::dx};

}  // namespace

void CStage_One::SetStartValues() {
    // Leaves an empty string, since StepText draws up to the terminating zero.
    std::memset(stepText, 0, sizeof stepText);
    stolenSlot = 0;
    theftHead = 0;
    tentBurning = 0;
    mode = MODE_WALK;
    headVariant = 0;
    back1Frame = 0;
    char2Key = 0;
    fall7Count = 0;
    back12Frame = back13Frame = back6Frame = back14Frame = back16Frame = back17Frame = 0;
    back18Frame = back19Frame = back21Frame = back22Frame = back23Frame = 0;
    back24Key = 0;
    back25Frame = back27Frame = back29Frame = back30Frame = back31Frame = 0;
    back56Frame = back59Frame = back57Frame = back58Frame = 0;
    back73Frame = back74Frame = back75Frame = 0;
    back4Key = 0;
    obj9Key = 0;
    back19Key = 0;
    coll7Key = 0;
    back4Angle = 0.0f;
    coll10Angle = 0.0f;
    back16ScaleX = 2.0f;
    coll7Start = POINT{0, 0};
    // Each recycling chain starts with no wraps counted: a forward wrap adds one up to the chain's
    // limit, and a wrap back needs a count above zero.
    for (int i = 0; i < 6; ++i) {
        recycleCount[i] = 0;
        recycleDone[i] = 0;
    }
    obj12BounceKey = 0;
    obj12Land = POINT{0, 0};
    back90Frame = back91Frame = back91Count = 0;
    back94Frame = back93Frame = 0;
    back93Stamp = -1;
    obj13ChainPending = 0;
    obj10ChainPending = 0;
    back93Phase = 0;
    for (int k = 0; k < 4; ++k) {
        // RuleScene::Copy puts a copy on screen only from this state; from any other it just moves
        // it.
        back11CopyStates[k] = COPY_UNUSED;
        back11CopyX[k] = 0;
        back11CopyY[k] = 0;
    }
    // Minus one means no step recorded. UndoLimits compares stamps with a world step, so zero
    // would pass for a mark made at step 0.
    for (std::int32_t& stamp : eventStamp) {
        stamp = -1;
    }
    coll7Scale = 2.0f;
    coll7Angle = 0.0f;
    back29LimitY = 0;
    back29StartX = -500000;
    back23Phase = 0;
    fallHold = 0;
    coll1Variant = 0;
    scene11Done = 0;
    back16Walking = 0;
    obj11Set = 0;
    obj12SlidePhase = 0;
    back29Done = 0;
    theftDone = 0;
    path9Pending = 0;
    scene10Pending = 0;
    obj12Landed = 0;
    coll19Landed = 0;
    coll17Done = 0;
    endingStarted = 0;
    returnToTitle = 0;
    back27Done = 0;
    walkTick = GetTickCount();
    animTick = GetTickCount();
    fadeStep = 0;
    for (int i = 0; i < 3; ++i) {
        gameOverArmed[i] = 0;
    }
    for (int i = 0; i < 5; ++i) {
        supportShown[i] = 0;
    }
    // Each button holds a pointer to the stage member with its position, the same one the menu
    // drawing reads.
    for (const esc_menu::Button& button : esc_menu::kButtons) {
        this->*button.pos = button.normal;
    }
}

void CStage_One::Init() {
    SetStartValues();

    level_data::ReadList("Data\\Address\\One\\Char_Normal.txt", charTexPath, kCharCount);
    level_data::ReadList("Data\\Address\\One\\Char_Head.txt", headTexPath, kHeadPictures);
    level_data::ReadList("Data\\Address\\One\\Back_OBJ.txt", backTexPath, kBackCount);
    level_data::ReadList("Data\\Address\\One\\Collision_OBJ.txt", collTexPath, kCollCount);
    // The pictures decode while the data files are read and laid out.
    CTexturePrefetch decoding = PrefetchTextures();
    level_data::ReadList("Data\\Text\\One\\Char_OBJ.txt", charDataPath, kCharCount);
    level_data::ReadList("Data\\Text\\One\\Back_OBJ.txt", backDataPath, kBackCount);
    level_data::ReadList("Data\\Text\\One\\Coll_OBJ.txt", collDataPath, kCollCount);

    LoadCharObjs(charObj, charDataPath);
    LoadHeadObj(head);
    LoadBackObjs(backObj, backDataPath);
    LoadCollObjs(collObj, collDataPath);

    // The counts come from the files, so the arrays can be made only after loading, and they must
    // exist before BuildCharFrames cuts rectangles into them.
    for (CharObj& anim : charObj) {
        anim.frames = frame_arrays::New(anim.frameCount);
    }
    for (CollObj& obj : collObj) {
        obj.frames = frame_arrays::New(obj.frameCount);
    }

    BuildCharFrames(charObj);
    BuildHeadFrames(head);
    LayoutBackObjs(*this);
    LayoutCollObjs(*this);

    LoadTextures(std::move(decoding));
}

void LoadCharObjs(CharObj (&records)[kCharCount], const char (&paths)[kCharCount][kPathChars]) {
    for (int i = 0; i < kCharCount; ++i) {
        // One index picks path, record and limit, so the order of the list matters: its fourth
        // path fills record 3 and is held to limit 3.
        level_data::ReadStrip<kCharFields>(paths[i], records[i], level_data::LimitFor(level_data::kCharFrameLimits, i));
    }
}

void LoadHeadObj(HeadObj& head) { level_data::ReadRecord<kHeadFields>(kHeadDataPath, head); }

void LoadBackObjs(BackObj (&records)[kBackCount], const char (&paths)[kBackCount][kPathChars]) {
    for (int i = 0; i < kBackCount; ++i) {
        level_data::ReadRecord<kBackFields>(paths[i], records[i]);
    }
}

void LoadCollObjs(CollObj (&records)[kCollCount], const char (&paths)[kCollCount][kPathChars]) {
    for (int i = 0; i < kCollCount; ++i) {
        level_data::ReadStrip<kCollFields>(paths[i], records[i], level_data::LimitFor(level_data::kCollFrameLimits, i));
    }
}

void BuildCharFrames(CharObj (&records)[kCharCount]) {
    for (CharObj& r : records) {
        frame_arrays::Strip(r.frames, r.frameCount, r.frameW, r.frameH);
        // The drawn size is twice the picture's: a frame of 40 by 60 gives 80 by 120.
        r.drawW = 2 * r.frameW;
        r.drawH = 2 * r.frameH;
        r.frame = 0;
    }
}

void BuildHeadFrames(HeadObj& head) {
    // When drawn, the head takes the walking body's frame number, so the two strips must keep
    // step.
    frame_arrays::Strip(head.frames, kHeadFrames, head.frameW, head.frameH);
    head.drawW = 2 * head.frameW;
    head.drawH = 2 * head.frameH;
}
