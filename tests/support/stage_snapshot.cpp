#include "support/stage_snapshot.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <type_traits>

#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"

namespace testing_support {
namespace {

// Reads every value into a snapshot.
class Writer {
public:
    explicit Writer(Snapshot& out) : out_(out) {}

    template <typename T>
    void operator()(const std::string& name, const T& value) {
        out_[name] = static_cast<double>(value);
    }
    template <std::size_t N>
    void Text(const std::string& name, const char (&text)[N]) {
        out_[name] = std::atof(text);
    }
    void Rect(const std::string& name, const RECT& r) {
        (*this)(name + ".left", r.left);
        (*this)(name + ".top", r.top);
        (*this)(name + ".right", r.right);
        (*this)(name + ".bottom", r.bottom);
    }
    void Point(const std::string& name, const POINT& p) {
        (*this)(name + ".x", p.x);
        (*this)(name + ".y", p.y);
    }
    template <typename T, std::size_t N>
    void Array(const std::string& name, const T (&values)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            (*this)(name + "[" + std::to_string(i) + "]", values[i]);
        }
    }
    void Frames(const std::string& name, const RECT* frames, int count) {
        for (int j = 0; frames && j < count; ++j) {
            Rect(name + ".frames[" + std::to_string(j) + "]", frames[j]);
        }
    }

private:
    Snapshot& out_;
};

// Writes a value of its own into every value, none of them a start value:
// flags and small counters become 101 and up, other integers large negative
// numbers, floats fractions.
class Scribbler {
public:
    template <typename T>
    void operator()(const std::string&, T& value) {
        ++n_;
        if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(-321.25 - n_ % 7);
        } else if constexpr (sizeof(T) == 1) {
            value = static_cast<T>(101 + n_ % 100);
        } else if constexpr (sizeof(T) == 2) {
            value = static_cast<T>(-20000 - n_ % 10000);
        } else {
            value = static_cast<T>(-20000000 - n_);
        }
    }
    template <std::size_t N>
    void Text(const std::string&, char (&text)[N]) {
        std::snprintf(text, N, "%d", 977);
    }
    void Rect(const std::string& name, RECT& r) {
        (*this)(name, r.left);
        (*this)(name, r.top);
        (*this)(name, r.right);
        (*this)(name, r.bottom);
    }
    void Point(const std::string& name, POINT& p) {
        (*this)(name, p.x);
        (*this)(name, p.y);
    }
    template <typename T, std::size_t N>
    void Array(const std::string& name, T (&values)[N]) {
        for (T& value : values) {
            (*this)(name, value);
        }
    }
    void Frames(const std::string& name, RECT* frames, int count) {
        for (int j = 0; frames && j < count; ++j) {
            Rect(name, frames[j]);
        }
    }

private:
    long n_ = 0;
};

#define QM_FIELD(w, owner, field) w(#owner "." #field, owner.field)
#define QM_ARRAY(w, owner, field) w.Array(#owner "." #field, owner.field)

// Every value, in one order for reading and writing; a strip's frames are
// visited before its frame count.
template <typename Visitor, typename Stage>
void StageValues(Visitor& w, Stage& stage) {
    w.Text("stage.stepText", stage.stepText);
    QM_FIELD(w, stage, stolenSlot);
    QM_FIELD(w, stage, theftHead);
    QM_FIELD(w, stage, tentBurning);
    QM_FIELD(w, stage, mode);
    QM_FIELD(w, stage, headVariant);
    QM_FIELD(w, stage, back1Frame);
    QM_FIELD(w, stage, char2Key);
    QM_FIELD(w, stage, fall7Count);
    QM_FIELD(w, stage, back12Frame);
    QM_FIELD(w, stage, back13Frame);
    QM_FIELD(w, stage, back6Frame);
    QM_FIELD(w, stage, back14Frame);
    QM_FIELD(w, stage, back16Frame);
    QM_FIELD(w, stage, back17Frame);
    QM_FIELD(w, stage, back18Frame);
    QM_FIELD(w, stage, back19Frame);
    QM_FIELD(w, stage, back21Frame);
    QM_FIELD(w, stage, back22Frame);
    QM_FIELD(w, stage, back23Frame);
    QM_FIELD(w, stage, back24Key);
    QM_FIELD(w, stage, back25Frame);
    QM_FIELD(w, stage, back27Frame);
    QM_FIELD(w, stage, back29Frame);
    QM_FIELD(w, stage, back30Frame);
    QM_FIELD(w, stage, back31Frame);
    QM_FIELD(w, stage, back56Frame);
    QM_FIELD(w, stage, back59Frame);
    QM_FIELD(w, stage, back57Frame);
    QM_FIELD(w, stage, back58Frame);
    QM_FIELD(w, stage, back73Frame);
    QM_FIELD(w, stage, back74Frame);
    QM_FIELD(w, stage, back75Frame);
    QM_FIELD(w, stage, back4Key);
    QM_FIELD(w, stage, obj9Key);
    QM_FIELD(w, stage, back19Key);
    QM_FIELD(w, stage, coll7Key);
    QM_FIELD(w, stage, back4Angle);
    QM_FIELD(w, stage, coll10Angle);
    QM_FIELD(w, stage, back16ScaleX);
    w.Point("stage.coll7Start", stage.coll7Start);
    QM_ARRAY(w, stage, recycleCount);
    QM_FIELD(w, stage, obj12BounceKey);
    w.Point("stage.obj12Land", stage.obj12Land);
    QM_FIELD(w, stage, back90Frame);
    QM_FIELD(w, stage, back91Frame);
    QM_FIELD(w, stage, back91Count);
    QM_FIELD(w, stage, back94Frame);
    QM_FIELD(w, stage, back93Frame);
    QM_FIELD(w, stage, back93Stamp);
    QM_FIELD(w, stage, obj13ChainPending);
    QM_FIELD(w, stage, obj10ChainPending);
    QM_FIELD(w, stage, back93Phase);
    QM_ARRAY(w, stage, back11CopyStates);
    QM_ARRAY(w, stage, back11CopyX);
    QM_ARRAY(w, stage, back11CopyY);
    QM_ARRAY(w, stage, eventStamp);
    QM_FIELD(w, stage, coll7Scale);
    QM_FIELD(w, stage, coll7Angle);
    QM_FIELD(w, stage, back29LimitY);
    QM_FIELD(w, stage, back29StartX);
    QM_FIELD(w, stage, back23Phase);
    QM_FIELD(w, stage, fallHold);
    QM_FIELD(w, stage, coll1Variant);
    QM_FIELD(w, stage, scene11Done);
    QM_FIELD(w, stage, back16Walking);
    QM_FIELD(w, stage, obj11Set);
    QM_FIELD(w, stage, obj12SlidePhase);
    QM_FIELD(w, stage, back29Done);
    QM_ARRAY(w, stage, recycleDone);
    QM_FIELD(w, stage, theftDone);
    QM_FIELD(w, stage, path9Pending);
    QM_FIELD(w, stage, scene10Pending);
    QM_FIELD(w, stage, obj12Landed);
    QM_FIELD(w, stage, coll19Landed);
    QM_FIELD(w, stage, coll17Done);
    QM_FIELD(w, stage, endingStarted);
    QM_FIELD(w, stage, returnToTitle);
    QM_FIELD(w, stage, back27Done);
    QM_FIELD(w, stage, fadeStep);
    QM_ARRAY(w, stage, gameOverArmed);
    QM_ARRAY(w, stage, supportShown);
    for (int i = 0; i < kCharCount; ++i) {
        auto& c = stage.charObj[i];
        const std::string n = "char[" + std::to_string(i) + "]";
        w.Frames(n, c.frames, c.frameCount);
        w(n + ".x", c.x);
        w(n + ".y", c.y);
        w(n + ".frameW", c.frameW);
        w(n + ".frameH", c.frameH);
        w(n + ".frameCount", c.frameCount);
        w(n + ".frame", c.frame);
        w(n + ".drawW", c.drawW);
        w(n + ".drawH", c.drawH);
    }
    for (int i = 0; i < 3; ++i) {
        w.Rect("stage.charHitBox[" + std::to_string(i) + "]", stage.charHitBox[i]);
    }
    w("head.x", stage.head.x);
    w("head.y", stage.head.y);
    w("head.drawW", stage.head.drawW);
    w("head.drawH", stage.head.drawH);
    w.Frames("head", stage.head.frames, kHeadFrames);
    for (int i = 0; i < kBackCount; ++i) {
        auto& b = stage.backObj[i];
        const std::string n = "back[" + std::to_string(i) + "]";
        w(n + ".x", b.x);
        w(n + ".y", b.y);
        w(n + ".w", b.w);
        w(n + ".h", b.h);
        w(n + ".dx", b.dx);
        w(n + ".state", b.state);
        w(n + ".drawW", b.drawW);
        w(n + ".drawH", b.drawH);
    }
    w.Rect("stage.back4Src", stage.back4Src);
    for (int e = 0; e < kBackFrameRects; ++e) {
        w.Rect("stage.backFrameRects[" + std::to_string(e) + "]", stage.backFrameRects[e]);
    }
    for (int k = 0; k < kCollCount; ++k) {
        auto& c = stage.collObj[k];
        const std::string n = "coll[" + std::to_string(k) + "]";
        w.Frames(n, c.frames, c.frameCount);
        w(n + ".x", c.x);
        w(n + ".y", c.y);
        w(n + ".frameW", c.frameW);
        w(n + ".frameH", c.frameH);
        w(n + ".frameCount", c.frameCount);
        w(n + ".dx", c.dx);
        w(n + ".drawW", c.drawW);
        w(n + ".drawH", c.drawH);
        w(n + ".state", c.state);
        w(n + ".stamp", c.stamp);
        w(n + ".frame", c.frame);
        w.Rect(n + ".hitBox", c.hitBox);
    }
    for (int i = 0; i < 8; ++i) {
        w.Rect("stage.extraHitBox[" + std::to_string(i) + "]", stage.extraHitBox[i]);
    }
    w.Point("stage.quitPos", stage.quitPos);
    w.Point("stage.mainPos", stage.mainPos);
    w.Point("stage.resumePos", stage.resumePos);
}

template <typename Visitor, typename Bag>
void BagValues(Visitor& w, Bag& bag) {
    QM_FIELD(w, bag, panelOpen);
    QM_FIELD(w, bag, stoneHover);
    QM_FIELD(w, bag, addPending);
    QM_FIELD(w, bag, mouseOverPanel);
    QM_FIELD(w, bag, obj13Taken);
    QM_FIELD(w, bag, fullWarning);
    QM_FIELD(w, bag, inventoryPage);
    QM_ARRAY(w, bag, pieceLodged);
    QM_ARRAY(w, bag, pieceFixed);
    QM_FIELD(w, bag, addItem);
    QM_FIELD(w, bag, addSlot);
    QM_FIELD(w, bag, carriedSlot);
    QM_FIELD(w, bag, itemCount);
    QM_FIELD(w, bag, tearFrame);
    QM_FIELD(w, bag, obj2Frame);
    QM_FIELD(w, bag, obj7Frame);
    QM_FIELD(w, bag, obj5Frame);
    QM_FIELD(w, bag, obj9Frame);
    QM_FIELD(w, bag, obj12Frame);
    QM_FIELD(w, bag, obj13Frame);
    QM_FIELD(w, bag, sunFrame);
    QM_FIELD(w, bag, obj0Angle);
    QM_FIELD(w, bag, obj12Angle);
    w.Rect("bag.rulerRect", bag.rulerRect);
    for (int i = 0; i < kBagObjects; ++i) {
        const std::string n = "obj[" + std::to_string(i) + "]";
        auto& o = bag.objects[i];
        w(n + ".x", o.x);
        w(n + ".y", o.y);
        w(n + ".w", o.w);
        w(n + ".h", o.h);
        w(n + ".dx", o.dx);
        w(n + ".drawW", o.drawW);
        w(n + ".drawH", o.drawH);
        w(n + ".state", o.state);
        const std::string a = "anim[" + std::to_string(i) + "]";
        auto& t = bag.anims[i];
        w.Frames(a, t.frames, t.frameCount);
        w(a + ".x", t.x);
        w(a + ".y", t.y);
        w(a + ".frameW", t.frameW);
        w(a + ".frameH", t.frameH);
        w(a + ".frameCount", t.frameCount);
        w(a + ".playing", t.playing);
        w(a + ".offX", t.offX);
        w(a + ".offY", t.offY);
        w(a + ".step", t.step);
        const std::string m = "mark[" + std::to_string(i) + "]";
        w(m + ".x", bag.marks[i].x);
        w(m + ".y", bag.marks[i].y);
        w(m + ".step", bag.marks[i].step);
    }
    for (int s = 0; s < kBagSlots; ++s) {
        const std::string n = "slot[" + std::to_string(s) + "]";
        auto& slot = bag.slots[s];
        w(n + ".x", slot.x);
        w(n + ".y", slot.y);
        w(n + ".homeX", slot.homeX);
        w(n + ".homeY", slot.homeY);
        w(n + ".item", slot.item);
        w(n + ".occupied", slot.occupied);
    }
    auto frames = [&w](const std::string& name, auto* rects, int count) { w.Frames(name, rects, count); };
    frames("bag.obj2", bag.obj2FrameRects, 4);
    frames("bag.obj7", bag.obj7FrameRects, 2);
    frames("bag.obj5", bag.obj5FrameRects, 3);
    frames("bag.obj9", bag.obj9FrameRects, 2);
    frames("bag.obj12", bag.obj12FrameRects, 3);
    frames("bag.obj13", bag.obj13FrameRects, 2);
    w.Rect("bag.obj0FrameRect", bag.obj0FrameRect);
    frames("bag.pageNumber", bag.pageNumberRects, 3);
    frames("bag.sunFrame", bag.sunFrameRects, 3);
}

template <typename Visitor, typename Shared>
void SharedValues(Visitor& w, Shared& ui) {
    QM_FIELD(w, ui, worldStep);
    QM_FIELD(w, ui, gameStarted);
    QM_FIELD(w, ui, gameOver);
    QM_FIELD(w, ui, autoWalk);
    QM_FIELD(w, ui, escMenuOpen);
    QM_FIELD(w, ui, tearAnimRunning);
    QM_FIELD(w, ui, bagScrollGate);
    QM_FIELD(w, ui, backScrollGate);
    QM_FIELD(w, ui, collScrollGate);
    QM_FIELD(w, ui, placedMoveGate);
}

#undef QM_FIELD
#undef QM_ARRAY

}  // namespace

Snapshot TakeSnapshot(const CStage_One& stage, const CBag& bag) {
    Snapshot out;
    Writer w(out);
    StageValues(w, stage);
    BagValues(w, bag);
    SharedValues(w, *CCommonUI::GetInstance());
    return out;
}

void Scribble(CStage_One& stage, CBag& bag) {
    Scribbler w;
    StageValues(w, stage);
    BagValues(w, bag);
    SharedValues(w, *CCommonUI::GetInstance());
}

std::vector<std::string> Differences(const Snapshot& before, const Snapshot& after, std::size_t limit) {
    std::vector<std::string> out;
    auto add = [&](const std::string& line) {
        if (out.size() < limit) {
            out.push_back(line);
        }
    };
    for (const auto& [name, value] : before) {
        auto it = after.find(name);
        if (it == after.end()) {
            add(name + ": only before");
        } else if (it->second != value) {
            std::ostringstream line;
            line << name << ": " << value << " -> " << it->second;
            add(line.str());
        }
    }
    for (const auto& [name, value] : after) {
        if (!before.count(name)) {
            add(name + ": only after");
        }
    }
    return out;
}

}  // namespace testing_support
