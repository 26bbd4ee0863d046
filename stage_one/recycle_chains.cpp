// The recycling chains. A forward wrap moves an object that has left the
// left edge ahead of the scroll, a wrap back moves one that has left the
// right edge back behind it; each chain counts its wraps up to its limit and
// then marks itself done (with a stamp the step back clears).
#include "stage_one/recycle_chains.h"

#include "stage_one/visible_band.h"
#include "stage_one/walk_step.h"

namespace recycle_chains {
namespace {

struct Offset {
    int dx, dy;
};

struct Chain {
    int first, last;  // its members, background objects first..last
    int limit;        // wraps forward, at most
    // Chains 1 to 5: the target of a wrap, an offset from background
    // object 60, by the count the wrap reaches (forward: 1, 2; back: 0, 1).
    Offset forward[2];
    Offset back[2];
};

constexpr int kAnchor = 60;
constexpr int kRing = 0;  // chain 0: each member is placed from its neighbours

// Where a strip of the ring goes when it wraps, from the neighbour it follows
// as that neighbour stands at that moment of the step. Forward, background 50
// follows 55 before 55's own scroll and every other strip follows the one
// before it after that one's scroll; back, 55 follows 50 after 50's scroll and
// every other strip the one after it before that one's. The wrapped strip
// then scrolls by its own dx too, so with the ground at 30 a step every wrap
// leaves the strips 200 apart, as the layout lays them, and a wrap back
// undoes a wrap forward.
constexpr int kRingForwardAfterLast = 200;     // background 50: 55's x + 200
constexpr int kRingForwardAfterPrevious = 230;  // 51 to 55: the one before's x + 230
constexpr int kRingBackBeforeFirst = 230;      // background 55: 50's x - 230
constexpr int kRingBackBeforeNext = 200;       // 50 to 54: the one after's x - 200

constexpr Chain kChains[6] = {
    {50, 55, 35, {}, {}},
    {67, 67, 1, {{7428, -16}}, {{617, -46}}},
    {69, 69, 1, {{3290, 86}}, {{1423, 72}}},
    {68, 68, 1, {{6341, 125}}, {{3633, 113}}},
    {70, 70, 1, {{4884, 158}}, {{1722, 145}}},
    {71, 71, 2, {{5332, 65}, {7050, 69}}, {{2167, 49}, {5332, 65}}},
};

// The target of chain c for the count n it reaches, or none when the count
// lies outside the chain's table.
const Offset* Target(const Offset (&targets)[2], int n) { return n >= 0 && n < 2 ? &targets[n] : nullptr; }

void WrapTo(CStage_One& stage, BackObj& obj, const Offset* target, int compensate) {
    if (!target) {
        return;
    }
    const BackObj& anchor = stage.backObj[kAnchor];
    walk_step::PutAt(obj, anchor.x + target->dx + compensate, anchor.y + target->dy);
}

void Forward(CStage_One& stage, int c, int i, int step) {
    const Chain& chain = kChains[c];
    std::int32_t& count = stage.recycleCount[c];
    BackObj& obj = stage.backObj[i];
    if (count >= chain.limit) {
        stage.eventStamp[STAMP_RECYCLE0 + c] = step;
        stage.recycleDone[c] = 1;
        return;
    }
    if (i < chain.first || i > chain.last || !visible_band::PastLeftEnd(obj.x, obj.drawW)) {
        return;
    }
    count += 1;
    if (c == kRing) {
        obj.x = i == chain.first ? stage.backObj[chain.last].x + kRingForwardAfterLast
                                 : stage.backObj[i - 1].x + kRingForwardAfterPrevious;
        return;
    }
    // Its own scroll in this step then leaves it exactly at the target.
    WrapTo(stage, obj, Target(chain.forward, count - 1), obj.dx);
}

void Back(CStage_One& stage, int c, int i) {
    const Chain& chain = kChains[c];
    std::int32_t& count = stage.recycleCount[c];
    BackObj& obj = stage.backObj[i];
    if (count <= 0 || i < chain.first || i > chain.last || !visible_band::PastRightEnd(obj.x)) {
        return;
    }
    count -= 1;
    if (c == kRing) {
        obj.x = i == chain.last ? stage.backObj[chain.first].x - kRingBackBeforeFirst
                                : stage.backObj[i + 1].x - kRingBackBeforeNext;
        return;
    }
    WrapTo(stage, obj, Target(chain.back, count), -obj.dx);
}

}  // namespace

void Visit(CStage_One& stage, int i, bool forward, int step) {
    for (int c = 0; c < 6; ++c) {
        if (stage.recycleDone[c]) {
            continue;
        }
        if (forward) {
            Forward(stage, c, i, step);
        } else {
            Back(stage, c, i);
        }
    }
}

void UndoLimits(CStage_One& stage, int step) {
    for (int c = 0; c < 6; ++c) {
        std::int32_t& stamp = stage.eventStamp[STAMP_RECYCLE0 + c];
        if (stamp == step) {
            stamp = -1;
            if (stage.recycleDone[c] == 1) {
                stage.recycleDone[c] = 0;
            }
        }
    }
}

}  // namespace recycle_chains
