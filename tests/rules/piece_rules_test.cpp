// Blocks 7 to 11 (the five pieces acting once released) and block 14 (the
// pieces lodging in their targets at their placing step).
#include "rules_fixture.h"

namespace rules_test {

namespace {

// Each piece's object, lodged-flag entry, the y its tearing record must stay
// under and how far left of the object that record must stand.
struct PieceCase {
    int object;
    int entry;
    int animYLimit;
    int animBehindX;
};
constexpr PieceCase kPieces[] = {{1, 0, 440, 29}, {3, 1, 405, 44}, {4, 2, 405, 26}, {6, 3, 410, 32}, {8, 4, 390, 28}};

constexpr RECT kPieceHit = {280, 280, 360, 360};
constexpr RECT kOnPiece = {330, 330, 400, 400};
constexpr RECT kBesidePiece = {360, 280, 420, 360};

// The piece placed at the step before at (300, 300), its tearing record
// just above its y limit and exactly its distance behind.
void PiecePlaced(Scene& s, const PieceCase& p) {
    s.Placed(p.object, kEarlier, kPieceHit);
    s.ObjAt(p.object, 300, 300);
    s.AnimAt(p.object, 300 - p.animBehindX, p.animYLimit - 1);
}

std::function<void(Scene&)> PieceOn(const PieceCase& p, int coll, int state = COLL_ONSCREEN) {
    return [=](Scene& s) {
        PiecePlaced(s, p);
        s.Coll(coll, state, kOnPiece, kTargetX, kTargetY);
    };
}

// What keeps a piece's whole block from running.
std::vector<Spoiler> GuardSpoilers(const PieceCase& p) {
    const int o = p.object;
    return {
        {"its record one pixel further left", [=](Scene& s) { s.AnimAt(o, 300 - p.animBehindX - 1, 0); }},
        {"its record one pixel further right", [=](Scene& s) { s.AnimAt(o, 300 - p.animBehindX + 1, 0); }},
        {"its record at the y limit", [=](Scene& s) { s.AnimAt(o, 300 - p.animBehindX, p.animYLimit); }},
        {"lodged", [=](Scene& s) { s.bag().pieceLodged[p.entry] = 1; }},
        PlacedThisStep(o),
        {"lying in the scene", [=](Scene& s) { s.ObjState(o, BAG_OBJ_ONSCREEN); }},
    };
}

}  // namespace

std::vector<RuleRow> PieceRows() {
    const PieceCase& one = kPieces[0];
    std::vector<RuleRow> rows = {
        {"p.1", "piece1", PieceOn(one, 24), GatesOff() + Changes{{"coll[24].state", COLL_PLAYING}},
         {CollFrameIs(24, 1), {"the tent burning", [](Scene& s) { s.stage().tentBurning = 1; }},
          CollBoxAt(24, kBesidePiece, "edge to edge"), CollIn(24, COLL_PLAYING)}},
        {"p.2", "piece1", PieceOn(one, 5, COLL_DONE), Coll5Crushed(),
         {CollIn(5, COLL_DONE_OFFSCREEN), CollBoxAt(5, kBesidePiece, "edge to edge")}},
        {"p.2", "piece1Onscreen", PieceOn(one, 5, COLL_ONSCREEN), Coll5Crushed(), {CollIn(5, COLL_OFFSCREEN)}},
        {"p.2", "piece1Playing", PieceOn(one, 5, COLL_PLAYING), Coll5Crushed(), {CollIn(5, COLL_GONE)}},
        {"p.3", "piece1",
         [=](Scene& s) {
             PiecePlaced(s, one);
             s.Lying(13, kOnPiece);
         },
         {{"bag.obj13Frame", 1}, {StampKey(STAMP_OBJ13_HIT), kStep}},
         {{"object 13 hit", [](Scene& s) { s.bag().obj13Frame = 1; }},
          {"object 13 edge to edge", [](Scene& s) { s.ObjHit(13, kBesidePiece); }},
          {"object 13 off screen", [](Scene& s) { s.ObjState(13, BAG_OBJ_OFFSCREEN); }}}},
        {"p.4", "piece1",
         [=](Scene& s) {
             PiecePlaced(s, one);
             s.Placed(13, kEarlier, kOnPiece);
         },
         {{"bag.obj13Frame", 1}, {StampKey(STAMP_OBJ13_HIT), kStep}},
         {PlacedThisStep(13), {"object 13 hit", [](Scene& s) { s.bag().obj13Frame = 1; }},
          {"object 13 edge to edge", [](Scene& s) { s.ObjHit(13, kBesidePiece); }}}},
        {"p.5", "piece1",
         [=](Scene& s) {
             PieceOn(one, 11)(s);
             s.Back(26, BACK_ABSENT);
         },
         {{"coll[11].state", COLL_GONE},
          {"coll[11].stamp", kStep},
          {"back[26].state", BACK_ONSCREEN},
          {"back[26].x", 330},
          {"back[26].y", 330}},
         {CollIn(11, COLL_DONE), CollBoxAt(11, kBesidePiece, "edge to edge")}},
        {"p.6", "piece1",
         [=](Scene& s) {
             PieceOn(one, 12)(s);
             s.Back(26, BACK_ABSENT);
         },
         Coll12ToBack26(),
         {CollBoxAt(12, kBesidePiece, "edge to edge"), CollIn(12, COLL_DONE)}},
        {"p.7", "piece1", PieceOn(one, 21), Coll21Crushed(), GuardSpoilers(one)},
        {"p.7", "piece1Target", PieceOn(one, 21), Coll21Crushed(),
         {CollBoxAt(21, kBesidePiece, "edge to edge"), CollIn(21, COLL_DONE)}},
        {"p.8", "piece1", PieceOn(one, 22), Coll22Crushed(),
         {CollIn(22, COLL_PLAYING), CollBoxAt(22, kBesidePiece, "edge to edge")}},
        {"p.9", "piece1", PieceOn(one, 23), Coll23Crushed(),
         {CollIn(23, COLL_ABSENT), CollBoxAt(23, kBesidePiece, "edge to edge")}},
        {"p.10", "piece1",
         [=](Scene& s) {
             PiecePlaced(s, one);
             s.Box(1, kOnPiece);
         },
         AllGatesOff() + HitFromWalk(),
         {{"mode MODE_WALK_ALT", [](Scene& s) { s.Mode(MODE_WALK_ALT); }},
          {"only box 2 touching", [](Scene& s) {
               s.Box(1, RECT{});
               s.Box(2, kOnPiece);
           }}}},
        {"p.10", "piece1Box0",
         [=](Scene& s) {
             PiecePlaced(s, one);
             s.Box(0, kOnPiece);
         },
         AllGatesOff() + HitFromWalk(),
         {{"box 0 edge to edge", [](Scene& s) { s.Box(0, kBesidePiece); }}}},
    };
    // Each of the other pieces' blocks, with its own constants.
    for (const PieceCase& p : kPieces) {
        if (p.object != 1) {
            rows.push_back({"p.7", "piece" + std::to_string(p.object), PieceOn(p, 21), Coll21Crushed(), GuardSpoilers(p)});
        }
    }
    return rows;
}

namespace {

constexpr RECT kTarget = {500, 500, 520, 520};
constexpr RECT kOnTarget = {515, 515, 520, 520};

// The piece placed at this step with its hot spot on its target (Coll 6's own box
// for piece 1, extra box 1 to 4 for the others); collision object 6 on screen.
void OnTarget(Scene& s, const PieceCase& p) {
    s.Coll(6, COLL_ONSCREEN, p.object == 1 ? kTarget : RECT{});
    if (p.object != 1) {
        s.Extra(p.entry, kTarget);
    }
    s.Placed(p.object, kStep, RECT{});
    s.Hot(p.object, kOnTarget);
}

RuleRow Lodges(const PieceCase& p) {
    const int o = p.object;
    // Another piece's target: piece 3's for piece 1, piece 1's for the others.
    const Spoiler wrongTarget =
        o == 1 ? Spoiler{"its hot spot on piece 3's target",
                         [](Scene& s) {
                             s.CollBox(6, RECT{});
                             s.Extra(1, kTarget);
                         }}
               : Spoiler{"its hot spot on piece 1's target", [=](Scene& s) {
                             s.Extra(p.entry, RECT{});
                             s.CollBox(6, kTarget);
                         }};
    std::vector<Spoiler> spoilers = {
        {"placed at the step before", [=](Scene& s) { s.AnimStep(o, kEarlier); }},
        CollIn(6, COLL_DONE),
        wrongTarget,
        {"its hit rectangle on the target, not its hot spot",
         [=](Scene& s) {
             s.Hot(o, R(0, 0, 5, 5));
             s.ObjHit(o, kTarget);
         }},
    };
    if (o != 3) {
        spoilers.push_back({"used", [=](Scene& s) { s.ObjState(o, BAG_OBJ_USED); }});
    }
    return {"14",
            "piece" + std::to_string(o),
            [=](Scene& s) { OnTarget(s, p); },
            {{"bag.pieceLodged[" + std::to_string(p.entry) + "]", 1}, {"bag.pieceFixed[" + std::to_string(p.entry) + "]", 1}},
            spoilers};
}

}  // namespace

std::vector<RuleRow> LodgingRows() {
    std::vector<RuleRow> rows;
    for (const PieceCase& p : kPieces) {
        rows.push_back(Lodges(p));
    }
    // Piece 3 lodges also while used.
    rows.push_back({"14", "piece3Used",
                    [](Scene& s) {
                        OnTarget(s, kPieces[1]);
                        s.ObjState(3, BAG_OBJ_USED);
                    },
                    {{"bag.pieceLodged[1]", 1}, {"bag.pieceFixed[1]", 1}},
                    {{"placed at the step before", [](Scene& s) { s.AnimStep(3, kEarlier); }}}});
    // A lodged piece back in the bag has left its target; in any other state
    // it stays lodged.
    rows.push_back({"14", "backInTheBag",
                    [](Scene& s) {
                        s.bag().pieceLodged[3] = s.bag().pieceFixed[3] = 1;
                        s.ObjState(6, BAG_OBJ_IN_BAG);
                    },
                    {{"bag.pieceLodged[3]", 0}, {"bag.pieceFixed[3]", 0}},
                    {{"placed off screen", [](Scene& s) { s.ObjState(6, BAG_OBJ_PLACED_OFFSCREEN); }},
                     {"carried", [](Scene& s) { s.ObjState(6, BAG_OBJ_CARRIED); }}}});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Blocks7To11, RuleTable, testing::ValuesIn(PieceRows()), RowName);
INSTANTIATE_TEST_SUITE_P(Block14, RuleTable, testing::ValuesIn(LodgingRows()), RowName);

namespace {

using Pieces = RulesTest;

// Rule p.5 shows background object 26 first, at collision object 11's box;
// p.6 then finds it shown and leaves it there.
TEST_F(Pieces, P5ShowsBack26BeforeP6) {
    PieceOn(kPieces[0], 11)(scene());
    scene().Coll(12, COLL_ONSCREEN, kOnPiece, 700, 100);
    scene().Back(26, BACK_ABSENT);
    const Snapshot before = Snap();
    Resolve();
    ExpectChanges(before, Colls11And12ToBack26At(330, 330));
}

// Lodged in the frame of its placing, the piece's flag is set before it is
// released, so it never acts.
TEST_F(Pieces, LodgedAtOnceNeverActs) {
    const PieceCase& one = kPieces[0];
    OnTarget(scene(), one);
    scene().ObjHit(1, kPieceHit);
    scene().ObjAt(1, 300, 300);
    scene().AnimAt(1, 300 - one.animBehindX, 0);
    scene().Coll(21, COLL_ONSCREEN, kOnPiece, kTargetX, kTargetY);
    scene().Box(0, kOnPiece);
    const Snapshot placing = Snap();
    Resolve();
    ExpectChanges(placing, {{"bag.pieceLodged[0]", 1}, {"bag.pieceFixed[0]", 1}});

    for (int step = kStep + 1; step <= kStep + 3; ++step) {
        ui()->worldStep = step;
        const Snapshot later = Snap();
        Resolve();
        ExpectChanges(later, {});
    }
}

}  // namespace
}  // namespace rules_test
