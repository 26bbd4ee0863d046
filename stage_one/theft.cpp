#include "stage_one/theft.h"

#include "platform/crt.h"

namespace {
constexpr int kTheftSlots = 10;  // slots 10 to 14 are never taken
}  // namespace

int DrawStolenSlot(const BagSlot (&slots)[kBagSlots], const std::function<int()>& next) {
    int lowest = -1;
    for (int n = kTheftSlots - 1; n >= 0; --n) {
        if (slots[n].occupied) {
            lowest = n;
        }
    }
    if (lowest < 0) {
        return -1;
    }
    for (int draw = 0; draw < kTheftDraws; ++draw) {
        const int n = next() % kTheftSlots;
        if (n >= 0 && slots[n].occupied) {
            return n;
        }
    }
    return lowest;
}

void Theft(RuleScene& s) {
    CStage_One& stage = s.stage();
    if (!stage.theftDone) {
        BagSlot (&slots)[kBagSlots] = s.bag().slots;
        const int taken = DrawStolenSlot(slots, [] { return crt::rand(); });
        if (taken >= 0) {
            stage.stolenSlot = taken;
            // The slot keeps its item and the bag its count: walking back
            // over the theft only marks the slot occupied again.
            slots[taken].occupied = 0;
            stage.theftHead = 5;
        } else {
            stage.theftHead = 1;
        }
        stage.theftDone = 1;
        s.Stamp(STAMP_THEFT);
    }
    // Also after the theft: each touch after the walk cycle has reset the
    // head shows the theft's head again.
    if (stage.headVariant == 0) {
        stage.headVariant = stage.theftHead;
    }
}
