// The scripted paths: one pose per key, one key per walk step. The walk step
// owns the keys (forward raises one, back lowers one), so walking back
// retraces a path exactly. A key outside its table poses nothing.
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/walk_step.h"

namespace {

struct Pose {
    int x, y;
};

// N is deduced from the table, so the bound follows when rows are added or removed. On the
// five-row kChar3Path, key 4 gives the last row while keys -1 and 5 give null, which the caller
// must test before reading.
template <typename T, int N>
const T* KeyOf(const T (&table)[N], int key) {
    return key >= 0 && key < N ? &table[key] : nullptr;
}

struct Char2Key {
    int frame;
    Pose at;
    // Background object 1 (the springboard beside collision object 0).
    enum Back1 { KEEP, HIDE, SHOW, PLACE } back1;
    // Used only by SHOW and PLACE; KEEP and HIDE return before it is read.
    int back1Frame;
};

// The board's actions mirror each other so the path works in both directions: going forward, key 2
// hides it and key 3 shows it; going back, key 9 hides it and key 8 shows it. The PLACE keys 4 to
// 7 between them never change its state, so they rely on a SHOW key having been posed first.
constexpr Char2Key kChar2Path[] = {
    {0, {79, 424}, Char2Key::KEEP, 0},   {1, {79, 448}, Char2Key::KEEP, 0},   {2, {87, 205}, Char2Key::HIDE, 0},
    {3, {138, 118}, Char2Key::SHOW, 0},  {4, {229, 157}, Char2Key::PLACE, 1}, {0, {264, 226}, Char2Key::PLACE, 2},
    {1, {264, 226}, Char2Key::PLACE, 2}, {2, {392, 134}, Char2Key::PLACE, 1}, {3, {490, 212}, Char2Key::SHOW, 0},
    {4, {520, 330}, Char2Key::HIDE, 0},
};

// Keys 3 and 4 are the same point, so the last step leaves the character where it stands.
constexpr Pose kChar3Path[] = {{126, 334}, {168, 237}, {200, 193}, {212, 203}, {212, 203}};
constexpr Pose kChar4Path[] = {{124, 339}, {168, 275}, {182, 309}, {124, 366}, {87, 364}};
constexpr Pose kChar9Path[] = {{75, 205}, {173, 148}, {294, 120}, {443, 140}, {531, 205}};

struct AngledPose {
    Pose at;
    float angle;
};

constexpr AngledPose kBack4Path[] = {
    {{200, 63}, 0.0f},  {{240, 63}, 0.2f},  {{280, 78}, 0.4f},  {{330, 93}, 0.5f},  {{380, 88}, 0.3f},
    {{440, 113}, 0.5f}, {{520, 148}, 0.3f}, {{580, 153}, 0.4f}, {{620, 160}, 0.2f}, {{680, 165}, 0.3f},
    {{730, 170}, 0.4f}, {{760, 175}, 0.3f}, {{800, 180}, 0.4f}, {{850, 185}, 0.0f},
};

constexpr Pose kBack19Path[] = {{-80, 143}, {44, 79},  {173, 37}, {311, 6},  {459, -23},
                                {602, 28},  {721, -14}, {760, 50}, {790, 80}};

// Offsets from background object 21.
constexpr Pose kBack24Path[] = {{91, 59}, {313, -88}, {529, -17}, {607, 181}};

struct ScaledPose {
    Pose at;  // key 0 stands where the path started
    float scale;
    float angle;
};

constexpr ScaledPose kColl7Path[] = {
    {{0, 0}, 2.0f, 0.0f},     {{150, 100}, 1.8f, 2.0f}, {{200, 100}, 1.6f, 3.0f},
    {{250, 200}, 1.4f, 4.0f}, {{200, 380}, 1.2f, 5.0f}, {{210, 150}, 1.0f, 6.0f},
    {{350, 250}, 0.8f, 7.0f}, {{300, 250}, 0.6f, 8.0f}, {{320, 300}, 0.4f, 9.0f},
};

constexpr AngledPose kColl10Path[] = {
    {{558, 74}, 0.0f},   {{445, 40}, 0.0f},   {{320, 110}, -0.2f}, {{240, 200}, -0.4f},
    {{195, 290}, -0.6f}, {{140, 390}, -0.7f}, {{120, 450}, -0.7f}, {{100, 550}, 0.0f},
};

constexpr Pose kObj9Path[] = {{730, 154}, {627, 45}, {500, -40}, {355, -80}, {275, 35},
                              {161, 124}, {85, 58},  {25, 100},  {-74, 164}, {-150, 164}};

// Offsets from the landing point: a bounce path of arcs.
constexpr Pose kObj12Path[] = {{0, 0},      {18, -88},   {52, -165},  {110, -223}, {197, -196}, {254, -142},
                               {291, -71},  {329, 0},    {373, -61},  {419, -111}, {479, -105}, {518, -54},
                               {559, 2},    {622, -34},  {681, -23},  {724, 2},    {769, -3}};

template <typename Obj>
void PutAt(Obj& obj, Pose at) {
    walk_step::PutAt(obj, at.x, at.y);
}

Pose PlaceOf(const Pose& key) { return key; }
Pose PlaceOf(const AngledPose& key) { return key.at; }

// The object put where the key of its path stands; the key, or null (and
// nothing done) for a key outside the path.
template <typename Obj, typename Key, int N>
const Key* PoseAt(Obj& obj, const Key (&path)[N], int key) {
    const Key* k = KeyOf(path, key);
    if (k) {
        PutAt(obj, PlaceOf(*k));
    }
    return k;
}

}  // namespace

void CStage_One::PoseChar2(int key) {
    const Char2Key* k = KeyOf(kChar2Path, key);
    if (!k) {
        return;
    }
    CharObj& anim = charObj[2];
    anim.frame = k->frame;
    PutAt(anim, k->at);
    BackObj& board = backObj[1];
    switch (k->back1) {
        case Char2Key::KEEP:
            return;
        case Char2Key::HIDE:
            walk_step::Turn(board, BACK_ONSCREEN, BACK_ABSENT);
            return;
        case Char2Key::SHOW:
            walk_step::Turn(board, BACK_ABSENT, BACK_ONSCREEN);
            break;
        case Char2Key::PLACE:
            break;
    }
    back1Frame = k->back1Frame;
    PutAt(board, Pose{collObj[0].x + 104, collObj[0].y + 126});
}

void CStage_One::PoseChar3(int key) { PoseAt(charObj[3], kChar3Path, key); }

void CStage_One::PoseChar4(int key) { PoseAt(charObj[4], kChar4Path, key); }

void CStage_One::PoseChar9(int key) { PoseAt(charObj[9], kChar9Path, key); }

void CStage_One::PoseBack4(int key) {
    if (const AngledPose* k = PoseAt(backObj[4], kBack4Path, key)) {
        back4Angle = k->angle;
    }
}

void CStage_One::PoseBack19(int key) {
    if (PoseAt(backObj[19], kBack19Path, key)) {
        back19Frame = key % 2;
    }
}

void CStage_One::PoseBack24(int key) {
    if (const Pose* off = KeyOf(kBack24Path, key)) {
        PutAt(backObj[24], Pose{backObj[21].x + off->x, backObj[21].y + off->y});
    }
}

void CStage_One::PoseColl7(int key) {
    const ScaledPose* k = KeyOf(kColl7Path, key);
    if (!k) {
        return;
    }
    Pose at = key == 0 ? Pose{coll7Start.x, coll7Start.y} : k->at;
    PutAt(collObj[7], at);
    coll7Scale = k->scale;
    coll7Angle = k->angle;
}

void CStage_One::PoseColl10(int key) {
    if (const AngledPose* k = PoseAt(collObj[10], kColl10Path, key)) {
        coll10Angle = k->angle;
    }
}

// Checked like every other path, although both callers keep the key in range:
// a key outside the table would read past it.
void CStage_One::PoseBagObject9(int key) {
    CBag* bag = CBag::GetInstance();
    if (PoseAt(bag->objects[9], kObj9Path, key)) {
        bag->obj9Frame = key % 2;
    }
}

void CStage_One::PoseBagObject12(int key) {
    if (const Pose* off = KeyOf(kObj12Path, key)) {
        PutAt(CBag::GetInstance()->objects[12], Pose{obj12Land.x + off->x, obj12Land.y + off->y});
    }
}
