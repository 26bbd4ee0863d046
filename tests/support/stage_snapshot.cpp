/*
 * Flattens the live game state into a map from names to doubles, overwrites the same values with
 * marks, and lists how two such maps differ. One walk serves both reading and writing: Fields
 * calls the RecordFields overload of a record, which expands that record's field list into one
 * Visit call per field, and arrays of records lead back into Fields. The walk is a template over
 * its visitor, so Writer and Scribbler must offer the same set of methods. TakeSnapshot and
 * Scribble walk the stage, then the bag, then the gates of the CCommonUI singleton, which is state
 * shared with the running program.
 */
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
    // Keeps a reference, so the map must outlive the writer. A name that comes twice keeps only
    // its last value, which is why every path through the walk has to build a distinct name.
    explicit Writer(Snapshot& out) : out_(out) {}

    template <typename T>
    void operator()(const std::string& name, const T& value) {
        // A double holds every 32-bit integer and every float exactly, so the conversion makes no
        // two different values of those types equal.
        out_[name] = static_cast<double>(value);
    }
    template <std::size_t N>
    void Text(const std::string& name, const char (&text)[N]) {
        // Compares the number in the text, not its characters: "12" and "012" both read 12, and a
        // text without a leading number reads 0, the same as "0".
        out_[name] = std::atof(text);
    }
    // Makes four entries of one rectangle, such as stage.back4Src.left, so that a difference names
    // the edge that moved.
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
        // A null strip writes nothing at all. A strip present in only one of two snapshots
        // therefore shows up as names found on one side only, not as zeros.
        for (int j = 0; frames && j < count; ++j) {
            Rect(name + "[" + std::to_string(j) + "]", frames[j]);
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
        // Counted before use, so the first value visited is number 1, and each element of an array
        // gets a number of its own.
        ++n_;
        if constexpr (std::is_floating_point_v<T>) {
            // Runs from -321.25 to -327.25, all exact in a float. Value number 1 becomes -322.25,
            // and the pattern repeats every seven values.
            value = static_cast<T>(-321.25 - n_ % 7);
        } else if constexpr (sizeof(T) == 1) {
            // The remainder keeps the number between 101 and 200, so it stays nonzero when cast to
            // one byte, even where a signed type wraps it. A bool would become true.
            value = static_cast<T>(101 + n_ % 100);
        } else if constexpr (sizeof(T) == 2) {
            // Stays between -20000 and -29999, which a signed 16-bit integer can hold; without the
            // remainder a long walk would leave that range.
            value = static_cast<T>(-20000 - n_ % 10000);
        } else {
            // No remainder here, so each value of this size differs from all the others of one
            // walk.
            value = static_cast<T>(-20000000 - n_);
        }
    }
    template <std::size_t N>
    void Text(const std::string&, char (&text)[N]) {
        // Written as digits so that Writer::Text reads it back as 977. A buffer of fewer than four
        // characters gets only the digits that fit before the terminator.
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
        // Writes into the rectangles in place and leaves the pointer alone, so the record still
        // owns the same strip. The count must be the strip's real length, or the writes run past
        // its end.
        for (int j = 0; frames && j < count; ++j) {
            Rect(name, frames[j]);
        }
    }

private:
    // Starts at 0 in each new Scribbler, so what a field receives depends only on its place in the
    // order of visits.
    long n_ = 0;
};

// ---- how each kind of field is visited ---------------------------------------
// Every record below lists every one of its fields with its kind; the kinds
// that are not compared say why in their name.

template <typename W, typename T, typename R>
void VisitValue(W& w, const std::string& name, T& value, R&) {
    // The record parameter is there so that every kind can be called in the same form by QM_VISIT;
    // only VisitFrames uses it.
    w(name, value);
}
// C becomes const char for a snapshot and char for a scribble, so the one template serves both
// visitors.
template <typename W, typename C, std::size_t N, typename R>
void VisitText(W& w, const std::string& name, C (&text)[N], R&) {
    w.Text(name, text);
}
template <typename W, typename T, std::size_t N, typename R>
void VisitArray(W& w, const std::string& name, T (&values)[N], R&) {
    w.Array(name, values);
}
template <typename W, typename P, typename R>
void VisitPoint(W& w, const std::string& name, P& point, R&) {
    w.Point(name, point);
}
template <typename W, typename Q, typename R>
void VisitRect(W& w, const std::string& name, Q& rect, R&) {
    w.Rect(name, rect);
}
template <typename W, typename Q, std::size_t N, typename R>
void VisitRects(W& w, const std::string& name, Q (&rects)[N], R&) {
    for (std::size_t i = 0; i < N; ++i) {
        w.Rect(name + "[" + std::to_string(i) + "]", rects[i]);
    }
}
// An owned strip of the record's frameCount rectangles. Listed before the
// count, so that the scribbler still finds the strip's own length.
template <typename W, typename F, typename R>
void VisitFrames(W& w, const std::string& name, F& frames, R& record) {
    w.Frames(name, frames, record.frameCount);
}
// Not compared: a texture slot, a path table, a timer that takes the tick
// count, or a rectangle computed every frame before it is used.
#define QM_NOT_COMPARED(Kind)                                  \
    template <typename W, typename T, typename R>              \
    void Visit##Kind(W&, const std::string&, T&, R&) {}
// The empty body keeps the field out of both walks: it never enters the map, and Scribble leaves
// its contents as they are. The field still has to be listed, since the binding counts it.
QM_NOT_COMPARED(Picture)
QM_NOT_COMPARED(Path)
QM_NOT_COMPARED(Tick)
QM_NOT_COMPARED(EachFrame)
#undef QM_NOT_COMPARED

template <typename W, typename R>
void Fields(W& w, const std::string& prefix, R& record);

// The names start from the label alone, without the prefix of the owning record. The labels
// therefore have to differ across the stage and the bag, or entries of one would overwrite those
// of the other.
template <typename W, typename T, std::size_t N>
void Records(W& w, const std::string& label, T (&records)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        Fields(w, label + "[" + std::to_string(i) + "].", records[i]);
    }
}
// The arrays of object records, each under the short name the tests use.
#define QM_RECORDS(Kind, label)                                     \
    template <typename W, typename T, typename R>                   \
    void Visit##Kind(W& w, const std::string&, T& records, R&) {    \
        Records(w, label, records);                                 \
    }
// T is deduced as the whole array, and Records takes its length from that. The field's own name is
// dropped: x of charObj[0] is stored as char[0].x.
QM_RECORDS(Chars, "char")
QM_RECORDS(Backs, "back")
QM_RECORDS(Colls, "coll")
QM_RECORDS(Objects, "obj")
QM_RECORDS(Anims, "anim")
QM_RECORDS(Marks, "mark")
QM_RECORDS(Slots, "slot")
#undef QM_RECORDS

template <typename W, typename T, typename R>
void VisitHead(W& w, const std::string&, T& head, R&) {
    Fields(w, "head.", head);
}

// ---- every field of every record ----------------------------------------------
// A record's list names each of its fields once, with its kind. The same list
// binds the record (a structured binding of exactly its fields, by these
// names), so a field added to a record and not to its list fails this file's
// build, and so does a name listed twice.

#define QM_STAGE_ONE(FIRST, F)                                                                              \
    FIRST(Text, stepText) F(Value, stolenSlot) F(Value, theftHead) F(Value, tentBurning) F(Value, mode)      \
    F(Value, headVariant) F(Value, back1Frame) F(Value, char2Key) F(Value, fall7Count) F(Value, back12Frame) \
    F(Value, back13Frame) F(Value, back6Frame) F(Value, back14Frame) F(Value, back16Frame)                   \
    F(Value, back17Frame) F(Value, back18Frame) F(Value, back19Frame) F(Value, back21Frame)                  \
    F(Value, back22Frame) F(Value, back23Frame) F(Value, back24Key) F(Value, back25Frame)                    \
    F(Value, back27Frame) F(Value, back29Frame) F(Value, back30Frame) F(Value, back31Frame)                  \
    F(Value, back56Frame) F(Value, back59Frame) F(Value, back57Frame) F(Value, back58Frame)                  \
    F(Value, back73Frame) F(Value, back74Frame) F(Value, back75Frame) F(Value, back4Key) F(Value, obj9Key)   \
    F(Value, back19Key) F(Value, coll7Key) F(Value, back4Angle) F(Value, coll10Angle) F(Value, back16ScaleX) \
    F(Point, coll7Start) F(Array, recycleCount) F(Value, obj12BounceKey) F(Point, obj12Land)                 \
    F(Value, back90Frame) F(Value, back91Frame) F(Value, back91Count) F(Value, back94Frame)                  \
    F(Value, back93Frame) F(Value, back93Stamp) F(Value, obj13ChainPending) F(Value, obj10ChainPending)      \
    F(Value, back93Phase) F(Array, back11CopyStates) F(Array, back11CopyX) F(Array, back11CopyY)             \
    F(Array, eventStamp) F(Value, coll7Scale) F(Value, coll7Angle) F(Value, back29LimitY)                    \
    F(Value, back29StartX) F(Value, back23Phase) F(Value, fallHold) F(Value, coll1Variant)                   \
    F(Value, scene11Done) F(Value, back16Walking) F(Value, obj11Set) F(Value, obj12SlidePhase)               \
    F(Value, back29Done) F(Array, recycleDone) F(Value, theftDone) F(Value, path9Pending)                    \
    F(Value, scene10Pending) F(Value, obj12Landed) F(Value, coll19Landed) F(Value, coll17Done)               \
    F(Value, endingStarted) F(Value, returnToTitle) F(Value, back27Done) F(Tick, walkTick) F(Tick, animTick) \
    F(Picture, smokeTex) F(Value, fadeStep) F(Picture, supportTex) F(Array, gameOverArmed)                   \
    F(Array, supportShown) F(Picture, charTex) F(Path, charTexPath) F(Picture, headTex)                      \
    F(Path, headTexPath) F(Picture, backTex) F(Path, backTexPath) F(Picture, collTex) F(Path, collTexPath)   \
    F(Path, charDataPath) F(Path, backDataPath) F(Path, collDataPath) F(Chars, charObj)                      \
    F(Rects, charHitBox) F(Head, head) F(Backs, backObj) F(Rect, back4Src) F(Rects, backFrameRects)          \
    F(Colls, collObj) F(Rects, extraHitBox) F(Picture, escMenuTex) F(Picture, tentBurnTex)                   \
    F(Point, quitPos) F(Point, mainPos) F(Point, resumePos) F(Rect, quitRect) F(Rect, mainRect)             \
    F(Rect, resumeRect)

// Keep frames ahead of frameCount here and in the other lists that have a strip. If the count of a
// strip of four were scribbled first, it would be a large negative number and the loop in Frames
// would touch none of the four.
#define QM_CHAR_OBJ(FIRST, F)                                                                                \
    FIRST(Frames, frames) F(Value, x) F(Value, y) F(Value, frameW) F(Value, frameH) F(Value, frameCount)     \
    F(Value, frame) F(Value, drawW) F(Value, drawH)

#define QM_HEAD_OBJ(FIRST, F)                                                                                \
    FIRST(Value, x) F(Value, y) F(Value, frameW) F(Value, frameH) F(Value, drawW) F(Value, drawH)            \
    F(Rects, frames)

// A field here is called w, like the visitor parameter elsewhere. This is why RecordFields gives
// its own parameters the qm_ prefix: a binding may not reuse a parameter's name.
#define QM_BACK_OBJ(FIRST, F)                                                                                \
    FIRST(Value, x) F(Value, y) F(Value, w) F(Value, h) F(Value, dx) F(Value, state) F(Value, drawW)         \
    F(Value, drawH)

#define QM_COLL_OBJ(FIRST, F)                                                                                \
    FIRST(Frames, frames) F(Value, x) F(Value, y) F(Value, frameW) F(Value, frameH) F(Value, frameCount)     \
    F(Value, dx) F(Value, drawW) F(Value, drawH) F(Value, state) F(Value, stamp) F(Value, frame)             \
    F(Rect, hitBox)

// The bag is bound directly, so its data members must be accessible from here. Static members are
// not part of a structured binding and do not belong in the list.
#define QM_BAG(FIRST, F)                                                                                     \
    FIRST(Picture, blueTex) F(Picture, yellowTex) F(Picture, pinkTex) F(Value, panelOpen)                    \
    F(Value, stoneHover) F(Value, addPending) F(Value, mouseOverPanel) F(Value, obj13Taken)                  \
    F(Value, fullWarning) F(Value, inventoryPage) F(Array, pieceLodged) F(Array, pieceFixed)                 \
    F(Value, addItem) F(Value, addSlot) F(Value, carriedSlot) F(Value, itemCount) F(Value, tearFrame)        \
    F(Value, obj2Frame) F(Value, obj7Frame) F(Value, obj5Frame) F(Value, obj9Frame) F(Value, obj12Frame)    \
    F(Value, obj13Frame) F(Value, sunFrame) F(Value, obj0Angle) F(Value, obj12Angle) F(Tick, tearTick)      \
    F(Tick, fullWarningTick) F(EachFrame, panelRect) F(EachFrame, pageButtonRect) F(Picture, objTex)        \
    F(Path, objTexPath) F(Picture, tearTex) F(Path, tearTexPath) F(Picture, holeTex) F(Path, holeTexPath)  \
    F(Picture, iconTex) F(Path, iconTexPath) F(Picture, fullWarningTex) F(Picture, inventoryTex)            \
    F(Picture, stoneEffectTex) F(Picture, pageNumberTex) F(Picture, sunEffectTex) F(Rects, pageNumberRects) \
    F(Rects, sunFrameRects) F(Path, objDataPath) F(Path, animDataPath) F(Rect, rulerRect)                  \
    F(Objects, objects) F(Rects, obj2FrameRects) F(Rects, obj7FrameRects) F(Rects, obj5FrameRects)          \
    F(Rects, obj9FrameRects) F(Rects, obj12FrameRects) F(Rects, obj13FrameRects) F(Rect, obj0FrameRect)     \
    F(EachFrame, hotSpots) F(Anims, anims) F(Marks, marks) F(Slots, slots)

#define QM_BAG_OBJECT(FIRST, F)                                                                              \
    FIRST(Value, x) F(Value, y) F(Value, w) F(Value, h) F(Value, dx) F(Value, drawW) F(Value, drawH)         \
    F(Value, state) F(EachFrame, hitRect)

#define QM_TEAR_ANIM(FIRST, F)                                                                               \
    FIRST(Frames, frames) F(Value, x) F(Value, y) F(Value, frameW) F(Value, frameH) F(Value, frameCount)     \
    F(Value, playing) F(Value, offX) F(Value, offY) F(Value, step)

#define QM_TEAR_MARK(FIRST, F) FIRST(Value, x) F(Value, y) F(Value, step)

#define QM_BAG_SLOT(FIRST, F)                                                                                \
    FIRST(Value, x) F(Value, y) F(Value, homeX) F(Value, homeY) F(Value, item) F(Value, occupied)            \
    F(EachFrame, hitRect)

// A binding needs commas between its names but none before the first, hence the separate FIRST.
// FIRST(Value, x) F(Value, y) becomes x , y.
#define QM_BIND_FIRST(kind, field) field
#define QM_BIND(kind, field) , field
// F(Value, x) with the prefix "head." calls VisitValue with the name "head.x" and qm_record.x.
// Fields are reached by name and not through the binding, so a list may be in another order than
// the declaration.
#define QM_VISIT(kind, field) Visit##kind(qm_visitor, qm_prefix + #field, qm_record.field, qm_record);

// The visit of one record type: the binding that checks its list, then every
// field of the list.
#define QM_RECORD(Type, LIST)                                                          \
    template <typename W>                                                              \
    void RecordFields(W& qm_visitor, const std::string& qm_prefix, Type& qm_record) { \
        [[maybe_unused]] auto& [LIST(QM_BIND_FIRST, QM_BIND)] = qm_record;            \
        LIST(QM_VISIT, QM_VISIT)                                                       \
    }

// Each type is listed twice: the const form takes the records TakeSnapshot reads, the other those
// Scribble writes. A new record type needs both.
QM_RECORD(StageOneRecord, QM_STAGE_ONE)
QM_RECORD(const StageOneRecord, QM_STAGE_ONE)
QM_RECORD(CharObj, QM_CHAR_OBJ)
QM_RECORD(const CharObj, QM_CHAR_OBJ)
QM_RECORD(HeadObj, QM_HEAD_OBJ)
QM_RECORD(const HeadObj, QM_HEAD_OBJ)
QM_RECORD(BackObj, QM_BACK_OBJ)
QM_RECORD(const BackObj, QM_BACK_OBJ)
QM_RECORD(CollObj, QM_COLL_OBJ)
QM_RECORD(const CollObj, QM_COLL_OBJ)
QM_RECORD(CBag, QM_BAG)
QM_RECORD(const CBag, QM_BAG)
QM_RECORD(BagObject, QM_BAG_OBJECT)
QM_RECORD(const BagObject, QM_BAG_OBJECT)
QM_RECORD(TearAnim, QM_TEAR_ANIM)
QM_RECORD(const TearAnim, QM_TEAR_ANIM)
QM_RECORD(TearMark, QM_TEAR_MARK)
QM_RECORD(const TearMark, QM_TEAR_MARK)
QM_RECORD(BagSlot, QM_BAG_SLOT)
QM_RECORD(const BagSlot, QM_BAG_SLOT)

#undef QM_RECORD
#undef QM_VISIT
#undef QM_BIND
#undef QM_BIND_FIRST

template <typename W, typename R>
void Fields(W& w, const std::string& prefix, R& record) {
    RecordFields(w, prefix, record);
}

// Builds the name from the argument's spelling, so ui.worldStep comes from the parameter being
// called ui; renaming the parameter renames the entries.
#define QM_FIELD(w, owner, field) w(#owner "." #field, owner.field)

// The shared object is not bound like a record, so the build does not check this list: a gate
// added there is compared only once it is added here.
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

}  // namespace

Snapshot TakeSnapshot(const CStage_One& stage, const CBag& bag) {
    Snapshot out;
    Writer w(out);
    // The cast selects the part of the stage that QM_STAGE_ONE lists; members CStage_One declares
    // itself are not read.
    Fields(w, "stage.", static_cast<const StageOneRecord&>(stage));
    Fields(w, "bag.", bag);
    SharedValues(w, *CCommonUI::GetInstance());
    return out;
}

// Visits in the same order as TakeSnapshot, with one counter running on through all three walks.
// It also changes the CCommonUI singleton, so the effect reaches beyond the two arguments and
// lasts after the call.
void Scribble(CStage_One& stage, CBag& bag) {
    Scribbler w;
    Fields(w, "stage.", static_cast<StageOneRecord&>(stage));
    Fields(w, "bag.", bag);
    SharedValues(w, *CCommonUI::GetInstance());
}

std::vector<std::string> Differences(const Snapshot& before, const Snapshot& after, std::size_t limit) {
    std::vector<std::string> out;
    // Drops lines once the limit is reached while the loops run on. A result of exactly limit
    // lines may thus stand for more differences, and a limit of 0 gives an empty result whatever
    // differs.
    auto add = [&](const std::string& line) {
        if (out.size() < limit) {
            out.push_back(line);
        }
    };
    // The map is sorted by the text of the names, so back[10] is reported before back[2].
    for (const auto& [name, value] : before) {
        auto it = after.find(name);
        if (it == after.end()) {
            // Compared exactly, with no tolerance: a float that moved by its smallest step counts
            // as different.
            add(name + ": only before");
        } else if (it->second != value) {
            std::ostringstream line;
            line << name << ": " << value << " -> " << it->second;
            add(line.str());
        }
    }
    // Looks only for names the first loop could not meet, so no name is reported twice. These
    // lines come last and are the first that the limit cuts off.
    for (const auto& [name, value] : after) {
        if (!before.count(name)) {
            add(name + ": only after");
        }
    }
    return out;
}

}  // namespace testing_support
