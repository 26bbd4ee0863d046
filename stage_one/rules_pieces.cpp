// Blocks 7 to 11 and 14: the five pieces (bag objects 1, 3, 4, 6 and 8). A
// piece placed back into the scene acts like a small stone from the step
// after its placing, as long as it is not lodged and lies where its motion
// leaves it; placed onto its own target on collision object 6 it lodges there
// instead, but only before the next walk step.
#include "stage_one/rule_blocks.h"

namespace {

// What the rules ask of each piece, in the order of kPieces.
struct PieceRow {
    // Acting: its tearing-animation record's y is less than animYLimit, and
    // its x exactly animBehindX less than the object's.
    int animYLimit;
    int animBehindX;
    // Lodging: also from BAG_OBJ_USED, and the target its hot spot must touch.
    bool lodgesWhenUsed;
    const RECT& (*target)(const RuleScene&);
};

const PieceRow kPieceRows[kPieceCount] = {
    {440, 29, false, [](const RuleScene& s) -> const RECT& { return s.CollBox(6); }},  // 1
    {405, 44, true, [](const RuleScene& s) -> const RECT& { return s.Extra(1); }},     // 3
    {405, 26, false, [](const RuleScene& s) -> const RECT& { return s.Extra(2); }},    // 4
    {410, 32, false, [](const RuleScene& s) -> const RECT& { return s.Extra(3); }},    // 6
    {390, 28, false, [](const RuleScene& s) -> const RECT& { return s.Extra(4); }},    // 8
};

// A piece as its blocks see it: the bag object, its entry among the pieces
// (CBag::pieceLodged, CBag::pieceFixed) and its row.
struct Piece {
    int object;
    int entry;
    const PieceRow& row;
};

Piece PieceAt(int entry) { return Piece{kPieces[entry], entry, kPieceRows[entry]}; }

// P: the piece's hit rectangle.
const RECT& P(const RuleScene& s, const Piece& p) { return s.ObjRect(p.object); }

const Rule<Piece> kPieceRules[] = {
    {"p.1",
     [](const RuleScene& s, const Piece&) {
         return s.CollIs(24, COLL_ONSCREEN) && s.Coll(24).frame == 0 && s.stage().tentBurning == 0;
     },
     [](const RuleScene& s, const Piece& p) { return Touches(s.CollBox(24), P(s, p)); },
     [](RuleScene& s, const Piece&) { s.OneShot(24); }},
    {"p.2",
     [](const RuleScene& s, const Piece&) { return s.CollIsAny(5, {COLL_ONSCREEN, COLL_PLAYING, COLL_DONE}); },
     [](const RuleScene& s, const Piece& p) { return Touches(s.CollBox(5), P(s, p)); },
     [](RuleScene& s, const Piece&) { s.Coll5ToCopy0(); }},
    {"p.3",
     [](const RuleScene& s, const Piece&) { return s.ObjIs(13, BAG_OBJ_ONSCREEN) && s.bag().obj13Frame == 0; },
     [](const RuleScene& s, const Piece& p) { return Touches(s.ObjRect(13), P(s, p)); },
     [](RuleScene& s, const Piece&) { s.Obj13Hit(); }},
    {"p.4",
     [](const RuleScene& s, const Piece&) { return s.PlacedAndReleased(13) && s.bag().obj13Frame == 0; },
     [](const RuleScene& s, const Piece& p) { return Touches(s.ObjRect(13), P(s, p)); },
     [](RuleScene& s, const Piece&) { s.Obj13Hit(); }},
    {"p.5", [](const RuleScene& s, const Piece&) { return s.CollIs(11, COLL_ONSCREEN); },
     [](const RuleScene& s, const Piece& p) { return Touches(s.CollBox(11), P(s, p)); },
     [](RuleScene& s, const Piece&) { s.Coll11ToBack26(); }},
    {"p.6", [](const RuleScene& s, const Piece&) { return s.CollIs(12, COLL_ONSCREEN); },
     [](const RuleScene& s, const Piece& p) { return Touches(s.CollBox(12), P(s, p)); },
     [](RuleScene& s, const Piece&) { s.Coll12ToBack26(); }},
    {"p.7", [](const RuleScene& s, const Piece&) { return s.CollIs(21, COLL_ONSCREEN); },
     [](const RuleScene& s, const Piece& p) { return Touches(P(s, p), s.CollBox(21)); },
     [](RuleScene& s, const Piece&) { s.Coll21ToCopy1(); }},
    {"p.8", [](const RuleScene& s, const Piece&) { return s.CollIs(22, COLL_ONSCREEN); },
     [](const RuleScene& s, const Piece& p) { return Touches(P(s, p), s.CollBox(22)); },
     [](RuleScene& s, const Piece&) { s.Coll22ToCopy2(); }},
    {"p.9", [](const RuleScene& s, const Piece&) { return s.CollIs(23, COLL_ONSCREEN); },
     [](const RuleScene& s, const Piece& p) { return Touches(P(s, p), s.CollBox(23)); },
     [](RuleScene& s, const Piece&) { s.Coll23ToCopy3(); }},
    // Tested again in each piece's block: at most one piece starts MODE_HIT.
    {"p.10", [](const RuleScene& s, const Piece&) { return s.ModeIs(MODE_WALK); },
     [](const RuleScene& s, const Piece& p) {
         return Touches(s.Box(1), P(s, p)) || Touches(s.Box(0), P(s, p));
     },
     [](RuleScene& s, const Piece&) {
         s.AllGatesOff();
         s.Hit();
     }},
};

bool PieceActs(const RuleScene& s, const Piece& p) {
    const TearAnim& anim = s.Anim(p.object);
    return s.bag().pieceLodged[p.entry] == 0 && s.PlacedAndReleased(p.object) && anim.y < p.row.animYLimit &&
           anim.x == s.Obj(p.object).x - p.row.animBehindX;
}

}  // namespace

void PieceRules(RuleScene& s) {
    for (int entry = 0; entry < kPieceCount; ++entry) {
        const Piece piece = PieceAt(entry);
        RunBlock(s, PieceActs(s, piece), kPieceRules, piece);
    }
}

void LodgePieces(RuleScene& s) {
    CBag& bag = s.bag();
    for (int entry = 0; entry < kPieceCount; ++entry) {
        const Piece p = PieceAt(entry);
        const bool canLodge =
            s.ObjIs(p.object, BAG_OBJ_PLACED) || (p.row.lodgesWhenUsed && s.ObjIs(p.object, BAG_OBJ_USED));
        if (canLodge) {
            if (s.PlacedThisStep(p.object) && s.CollIs(6, COLL_ONSCREEN) &&
                Touches(p.row.target(s), s.Hot(p.object))) {
                bag.pieceLodged[p.entry] = 1;
                bag.pieceFixed[p.entry] = 1;
                RuleFired("14", p.object);
            }
        } else if (s.ObjIs(p.object, BAG_OBJ_IN_BAG)) {
            // Back in the bag: it has left its target.
            bag.pieceLodged[p.entry] = 0;
            bag.pieceFixed[p.entry] = 0;
        }
    }
}
