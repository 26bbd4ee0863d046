// The words every section of the walk step is written in: the frame cycles,
// the state changes a -> b and the positions (the scroll gates have a header
// of their own, scroll_gates.h, which the rules and the keys share).
#pragma once

#include <cstdint>

#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/scroll_gates.h"

namespace walk_step {

// One section's run: the stage, the shared state and the bag, the world step
// the walk step started from, and its direction.
struct Step {
    CStage_One& stage;
    CCommonUI& ui;
    CBag& bag;
    int step;
    bool forward;

    BackObj& Back(int i) const { return stage.backObj[i]; }
    CollObj& Coll(int k) const { return stage.collObj[k]; }
    BagObject& Obj(int n) const { return bag.objects[n]; }
    std::int32_t& Stamp(int index) const { return stage.eventStamp[index]; }

    // The scene's scroll: x -= dx forward, x += dx back; sense -1 moves
    // against it.
    template <typename T>
    void Scroll(T& obj, int sense = 1) const {
        obj.x += forward ? -sense * obj.dx : sense * obj.dx;
    }
};

inline Step StepOf(CStage_One& stage, bool forward) {
    CCommonUI* ui = CCommonUI::GetInstance();
    return Step{stage, *ui, *CBag::GetInstance(), ui->worldStep, forward};
}

// cycle up / down over frames first..count - 1: up from the last frame goes
// round to first, down from first to the last. Both say whether the frame
// went round. A strip's own frames are 0..frameCount - 1; a counter that
// cycles over fewer names its count (toggling between 0 and 1 is the cycle
// of two).
inline bool CycleUp(std::int32_t& frame, int count, int first = 0) {
    if (frame < count - 1) {
        ++frame;
        return false;
    }
    frame = first;
    return true;
}

inline bool CycleDown(std::int32_t& frame, int count, int first = 0) {
    if (frame > first) {
        --frame;
        return false;
    }
    frame = count - 1;
    return true;
}

// The same over an animation's or an object's own strip.
template <typename Strip>
bool CycleUp(Strip& strip) {
    return CycleUp(strip.frame, strip.frameCount);
}

template <typename Strip>
bool CycleDown(Strip& strip) {
    return CycleDown(strip.frame, strip.frameCount);
}

// A strip's last frame, and whether it shows it.
template <typename Strip>
int LastFrame(const Strip& strip) {
    return strip.frameCount - 1;
}

template <typename Strip>
bool AtLastFrame(const Strip& strip) {
    return strip.frame == LastFrame(strip);
}

// A one-shot or scripted animation played on by one frame: false, with
// nothing done, on its last frame. Played back: false at frame 0.
template <typename Strip>
bool PlayOn(Strip& strip) {
    if (strip.frame >= LastFrame(strip)) {
        return false;
    }
    ++strip.frame;
    return true;
}

template <typename Strip>
bool PlayBack(Strip& strip) {
    if (strip.frame <= 0) {
        return false;
    }
    --strip.frame;
    return true;
}

// Up forward, down back.
inline bool Cycle(std::int32_t& frame, int count, bool forward, int first = 0) {
    return forward ? CycleUp(frame, count, first) : CycleDown(frame, count, first);
}

// := (x, y): an object put at a position, whatever its state.
template <typename Obj>
void PutAt(Obj& obj, std::int32_t x, std::int32_t y) {
    obj.x = x;
    obj.y = y;
}

template <typename Obj>
void PutAt(Obj& obj, POINT at) {
    PutAt(obj, at.x, at.y);
}

// := state at (x, y), whatever the state was.
template <typename Obj>
void PutAt(Obj& obj, int state, std::int32_t x, std::int32_t y) {
    obj.state = state;
    PutAt(obj, x, y);
}

// a -> b: the state becomes to only when it is from; true when it changed.
template <typename Obj>
bool Turn(Obj& obj, int from, int to) {
    if (obj.state != from) {
        return false;
    }
    obj.state = to;
    return true;
}

// a -> b at (x, y): the position is set together with the state change, and
// only when the state changes.
template <typename Obj>
bool TurnAt(Obj& obj, int from, int to, std::int32_t x, std::int32_t y) {
    if (!Turn(obj, from, to)) {
        return false;
    }
    PutAt(obj, x, y);
    return true;
}

}  // namespace walk_step
