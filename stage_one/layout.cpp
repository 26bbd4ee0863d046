// The hand-made layout of the level: drawn sizes, frame rectangles, start
// states, and the objects placed relative to others, so that moving one
// anchor in its data file moves everything placed from it. The placement
// tables are read row by row, in order: a row may anchor on an object that
// an earlier row has just placed.
#include "stage_one/CBag.h"
#include "stage_one/back_frames.h"
#include "stage_one/CStage_One.h"
#include "stage_one/frame_arrays.h"

namespace {

enum Kind { BACK, COLL, BAG, FIXED };

// Names an object by its table and index rather than by address, so the placement tables can be
// constexpr. With kind FIXED the index is not read.
struct Ref {
    Kind kind;
    int index;
};

// target := anchor + (dx, dy). With a FIXED anchor on an axis the offset is
// the coordinate itself.
struct Placement {
    // Must name a real object, not kFixed: PositionOf returns null pointers for FIXED, and
    // PlaceRows writes through the target's without a test.
    Ref target;
    // Each axis has its own anchor, so an object can follow another sideways while its height
    // stays put, as Back(51) to Back(55) do at y 489.
    Ref anchorX;
    int dx;
    Ref anchorY;
    int dy;
};

constexpr Ref Back(int i) { return Ref{BACK, i}; }
constexpr Ref Coll(int i) { return Ref{COLL, i}; }
constexpr Ref Bag(int i) { return Ref{BAG, i}; }
constexpr Ref kFixed{FIXED, 0};

constexpr Placement At(Ref target, Ref anchor, int dx, int dy) { return Placement{target, anchor, dx, anchor, dy}; }

// Row order matters wherever a target is used again as an anchor. Back(62) is set from Back(60)
// before Back(74) reads it, which puts Back(74) at 1077 + 136 = 1213 right of and 106 + 166 = 272
// below Back(60). The chain from Back(50) ends with Back(55) at 288 + 5 * 200 = 1288 right of
// Back(60). Back(60) itself is no row's target, so it must already have its position.
constexpr Placement kBackPlacements[] = {
    At(Back(5), Bag(1), -182, -168),
    At(Back(6), Bag(3), -100, -110),
    At(Back(7), Bag(4), -146, -150),
    At(Back(8), Bag(6), -39, -13),
    At(Back(9), Bag(8), -124, -156),
    At(Back(10), Coll(2), -198, -2),
    At(Back(20), Bag(11), 89, 0),
    At(Back(23), Coll(9), 116, -46),
    At(Back(61), Back(60), 350, 0),
    At(Back(62), Back(60), 1077, 106),
    At(Back(63), Back(60), 4226, -153),
    At(Back(64), Back(60), 2705, 9),
    At(Back(65), Back(60), 5668, 120),
    At(Back(66), Back(60), 7817, 14),
    At(Back(67), Back(60), 617, -46),
    At(Back(68), Back(60), 3633, 113),
    At(Back(69), Back(60), 1423, 72),
    At(Back(70), Back(60), 1722, 145),
    At(Back(71), Back(60), 2167, 49),
    At(Back(72), Back(60), 2517, 9),
    At(Back(74), Back(62), 136, 166),
    At(Back(75), Back(65), 360, 178),
    At(Back(73), Back(63), 12, 158),
    At(Back(50), Back(60), 288, 444),
    Placement{Back(51), Back(50), 200, kFixed, 489},
    Placement{Back(52), Back(51), 200, kFixed, 489},
    Placement{Back(53), Back(52), 200, kFixed, 489},
    Placement{Back(54), Back(53), 200, kFixed, 489},
    Placement{Back(55), Back(54), 200, kFixed, 489},
    At(Back(76), Back(60), 1412, 322),
    At(Back(77), Back(60), 1625, 227),
    At(Back(78), Back(60), 3365, 277),
    At(Back(79), Back(60), 3315, 30),
    At(Back(80), Back(60), 2014, 289),
    At(Back(81), Back(60), 5135, 56),
    At(Back(82), Back(60), 5288, 379),
    At(Back(83), Back(60), 7299, 454),
    At(Back(84), Back(60), 2203, 261),
    At(Back(85), Back(60), 5338, 30),
    At(Back(86), Back(60), 6356, 88),
    At(Back(87), Back(60), 3648, 194),
    At(Back(88), Back(60), 6380, 413),
    At(Back(89), Back(60), 3913, 322),
    Placement{Back(90), Back(60), 1800, kFixed, 332},
    At(Bag(14), Back(28), 25, -81),
    At(Back(32), Back(5), -455, 176),
    At(Back(33), Back(6), -1009, 184),
    At(Back(34), Back(6), -697, 274),
    At(Back(35), Back(6), -228, 219),
    At(Back(36), Back(6), 976, 7),
    At(Back(37), Back(7), -510, 89),
    At(Back(38), Back(7), 604, 30),
    At(Back(39), Back(8), -896, -92),
    At(Back(40), Back(8), 497, 120),
    At(Back(41), Back(9), -171, 254),
    At(Back(42), Back(9), 558, 108),
    At(Back(43), Coll(2), -582, 24),
    At(Back(44), Coll(2), -515, -21),
    At(Back(45), Coll(2), -364, 16),
    Placement{Back(46), kFixed, 18500, Coll(0), -61},
    At(Back(47), Coll(0), -510, 224),
    At(Back(48), Coll(0), -99, 250),
    At(Back(49), Coll(0), 405, 267),
};

// Anchors on Back(50), Back(63) and Back(90), which kBackPlacements sets, so LayoutBackObjs has to
// run before LayoutCollObjs. No row of kBackPlacements anchors on a target of this table, so that
// one order is enough.
constexpr Placement kCollPlacements[] = {
    At(Coll(14), Back(50), 3000, -100),
    Placement{Coll(22), Back(60), 6300, kFixed, 429},
    Placement{Coll(23), Back(60), 3000, kFixed, 322},
    At(Coll(18), Back(63), 203, 166),
    At(Coll(16), Back(63), -150, 396),
    At(Coll(20), Back(90), 13, 144),
    At(Coll(24), Back(60), 6601, 144),
    At(Back(15), Coll(6), -77, 46),
    At(Bag(2), Coll(0), 144, 92),
    At(Bag(12), Coll(9), 292, 198),
};

// Collision objects drawn from one horizontal strip; the others have two
// rows of three frames.
constexpr bool kCollOneStrip[kCollCount] = {
    false, false, false, false, false, true,  false, false, false, false, false, true,  false,
    false, false, true,  false, true,  true,  true,  false, false, true,  false, false,
};

// By index: 5, 7, 8, 10 to 13, 15, 17 and 19 start as COLL_ABSENT, the others as COLL_OFFSCREEN.
constexpr bool kCollAbsentAtStart[kCollCount] = {
    false, false, false, false, false, true,  false, true,  true,  false, true,  true,  true,
    true,  false, true,  false, true,  false, true,  false, false, false, false, false,
};

// Pointers into the live object, so the same lookup serves to read an anchor and to write a
// target.
struct Position {
    std::int32_t* x;
    std::int32_t* y;
};

Position PositionOf(CStage_One& stage, Ref ref) {
    switch (ref.kind) {
        case BACK:
            return Position{&stage.backObj[ref.index].x, &stage.backObj[ref.index].y};
        case COLL:
            return Position{&stage.collObj[ref.index].x, &stage.collObj[ref.index].y};
        // Bag objects belong to the CBag singleton, not to the stage, so laying out a stage also
        // moves them.
        case BAG: {
            BagObject& obj = CBag::GetInstance()->objects[ref.index];
            return Position{&obj.x, &obj.y};
        }
        // A fixed axis has no object behind it; PlaceRows checks the kind before it dereferences
        // an anchor.
        case FIXED:
            break;
    }
    return Position{nullptr, nullptr};
}

template <std::size_t N>
void PlaceRows(CStage_One& stage, const Placement (&rows)[N]) {
    for (const Placement& row : rows) {
        Position target = PositionOf(stage, row.target);
        // Coordinates are assigned from the anchor, not added to the target's old ones, so a
        // repeated layout with unmoved anchors gives the same result.
        std::int32_t x = row.anchorX.kind == FIXED ? row.dx : *PositionOf(stage, row.anchorX).x + row.dx;
        std::int32_t y = row.anchorY.kind == FIXED ? row.dy : *PositionOf(stage, row.anchorY).y + row.dy;
        *target.x = x;
        *target.y = y;
    }
}

}  // namespace

// Needs w and h of the background objects, and the positions of the anchors no row sets, to be
// filled in beforehand.
void LayoutBackObjs(CStage_One& stage) {
    for (int i = 0; i < kBackCount; ++i) {
        BackObj& obj = stage.backObj[i];
        // Drawn at twice the picture's size, except object 20 at 30 times and object 72 at 8
        // times.
        int scale = i == 20 ? 30 : i == 72 ? 8 : 2;
        obj.drawW = scale * obj.w;
        obj.drawH = scale * obj.h;
    }
    for (const back_frames::FrameRun& run : back_frames::kRuns) {
        const BackObj& obj = stage.backObj[run.object];
        // Runs share one array, each starting at its own base. Frames are cut at the undoubled
        // size: with w 100 and h 50, the run's frame 2 is {200, 0, 300, 50}.
        frame_arrays::Strip(&stage.backFrameRects[run.base], run.frames, obj.w, obj.h);
    }
    stage.back4Src = RECT{0, 0, stage.backObj[4].w, stage.backObj[4].h};
    PlaceRows(stage, kBackPlacements);
}

void LayoutCollObjs(CStage_One& stage) {
    for (int k = 0; k < kCollCount; ++k) {
        CollObj& obj = stage.collObj[k];
        // obj.frames must already hold frameCount rectangles; they are only filled in here.
        for (int j = 0; j < obj.frameCount; ++j) {
            if (kCollOneStrip[k] || j < 3) {
                obj.frames[j] = frame_arrays::FrameOfStrip(j, obj.frameW, obj.frameH);
            } else {
                // The second row of three.
                obj.frames[j] = frame_arrays::FrameOfStrip(j - 3, obj.frameW, obj.frameH);
                // Column first, then one row down: frame 4 of a 100 by 80 object is cut as {100,
                // 0, 200, 80} and becomes {100, 80, 200, 160}.
                obj.frames[j].top += obj.frameH;
                obj.frames[j].bottom += obj.frameH;
            }
        }
        obj.state = kCollAbsentAtStart[k] ? COLL_ABSENT : COLL_OFFSCREEN;
        // Only the drawn size is doubled; the frame rectangles above stay in picture pixels. Hit
        // boxes that span the whole object take their right and bottom edges from these two.
        obj.drawW = 2 * obj.frameW;
        obj.drawH = 2 * obj.frameH;
        obj.stamp = -1;
        obj.frame = 0;
    }
    PlaceRows(stage, kCollPlacements);
}
