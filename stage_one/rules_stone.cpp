// Block 1: the stone, placed and released, against the scene's targets and
// the character. It hits scene objects with its hot spot (Hot 0) and the
// character, and a few targets, with its hit rectangle (Obj 0). Every
// character rule tests the mode and changes it to one no later rule tests,
// so at most one of them fires in a frame.
#include "stage_one/rule_blocks.h"
#include "stage_one/walk_step.h"

namespace {

// Rule 1.26: where the thrown-off rider lands, by the leap's frame.
struct Offset {
    int dx, dy;
};
// Indexed by Char 9's frame, 0 to 4; the bound tested in StoneHitsPath9 must match the number of
// entries. At frame 1 with the leap at (300, 200), the rider is put at (296, 210).
constexpr Offset kPath9Throw[] = {{-22, 76}, {-4, 10}, {-24, 0}, {0, 0}, {0, 34}};

void StoneHitsPath9(RuleScene& s) {
    s.AllGatesOff();
    const CharObj& leap = s.Char(9);
    // Outside frames 0 to 4 there is no offset to read, so Char 8 keeps its position, yet the mode
    // still changes below. Start would not do here, since it sets a position every time.
    if (leap.frame >= 0 && leap.frame < 5) {
        walk_step::PutAt(s.Char(8), leap.x + kPath9Throw[leap.frame].dx, leap.y + kPath9Throw[leap.frame].dy);
    }
    s.stage().mode = MODE_HIT_ALT;
}

// Rule 1.27: what the stone does to the dismount, by its frame.
struct Scene10Hit {
    // The mode the hit leads to. The offset that follows is added to Char 10's position at the
    // moment of the hit.
    int mode;
    Offset at;
    bool showsBack3;
};
// Indexed by Char 10's frame. The first two frames lead to MODE_HIT_ALT, the last three to
// MODE_HIT with background object 3 left behind. At frame 2 with the dismount at (100, 50), the
// hit starts at (242, 150) and object 3 appears at (106, 222).
constexpr Scene10Hit kScene10Hits[] = {
    {MODE_HIT_ALT, {-36, 38}, false}, {MODE_HIT_ALT, {-14, 38}, false}, {MODE_HIT, {142, 100}, true},
    {MODE_HIT, {234, 134}, true},     {MODE_HIT, {274, 158}, true},
};

void StoneHitsScene10(RuleScene& s) {
    s.AllGatesOff();
    const CharObj& dismount = s.Char(10);
    // Unlike StoneHitsPath9, a frame outside the table leaves the mode alone, so the rule is
    // tested again in the next frame; only the gates have been switched off by then.
    if (dismount.frame < 0 || dismount.frame >= 5) {
        return;
    }
    const Scene10Hit& hit = kScene10Hits[dismount.frame];
    s.Start(hit.mode, dismount.x + hit.at.dx, dismount.y + hit.at.dy);
    if (hit.showsBack3) {
        s.BackShown(3, dismount.x + 6, dismount.y + 172);
    }
}

// The guard holds in each frame while the stone lies placed and released, so what stops a row from
// repeating is that its effects undo its own condition: 1.13 takes collision object 7 from
// COLL_ONSCREEN to COLL_GONE, 1.22 moves a frame from 0 to 1. A new row needs the same. Several
// rows can fire in one frame, since the guard is not read again.
const Rule<> kStoneRules[] = {
    {"1.1", [](const RuleScene& s) { return s.CollIs(21, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.Hot(0), s.CollBox(21)); },
     [](RuleScene& s) { s.Coll21ToCopy1(); }},
    {"1.2", [](const RuleScene& s) { return s.CollIs(22, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.Hot(0), s.CollBox(22)); },
     [](RuleScene& s) { s.Coll22ToCopy2(); }},
    {"1.3", [](const RuleScene& s) { return s.CollIs(23, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.Hot(0), s.CollBox(23)); },
     [](RuleScene& s) { s.Coll23ToCopy3(); }},
    {"1.4", [](const RuleScene& s) { return s.CollIs(14, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.Hot(0), s.CollBox(14)); },
     [](RuleScene& s) { s.Coll14ToBack56(); }},
    {"1.5", [](const RuleScene& s) { return s.CollIs(15, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.Hot(0), s.CollBox(15)); },
     [](RuleScene& s) { s.Coll15ToBack59(); }},
    {"1.6", [](const RuleScene& s) { return s.CollIs(13, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.Hot(0), s.CollBox(13)); },
     [](RuleScene& s) { s.Coll13ToBack29(); }},
    {"1.7", [](const RuleScene& s) { return s.CollIs(10, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.Hot(0), s.CollBox(10)); },
     [](RuleScene& s) { s.Coll10ToBack31(); }},
    {"1.8", [](const RuleScene& s) { return s.ObjIs(13, BAG_OBJ_ONSCREEN) && s.bag().obj13Frame == 0; },
     [](const RuleScene& s) { return Touches(s.ObjRect(13), s.Hot(0)); },
     [](RuleScene& s) { s.Obj13Hit(); }},
    {"1.9", [](const RuleScene& s) { return s.PlacedAndReleased(13) && s.bag().obj13Frame == 0; },
     [](const RuleScene& s) { return Touches(s.ObjRect(13), s.Hot(0)); },
     [](RuleScene& s) { s.Obj13Hit(); }},
    {"1.10", [](const RuleScene& s) { return s.CollIs(11, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(11), s.ObjRect(0)); },
     [](RuleScene& s) { s.Coll11ToBack26(); }},
    {"1.11", [](const RuleScene& s) { return s.CollIs(12, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(12), s.ObjRect(0)); },
     [](RuleScene& s) { s.Coll12ToBack26(); }},
    {"1.12", [](const RuleScene& s) { return s.CollIs(9, COLL_ONSCREEN) && s.ObjIs(12, BAG_OBJ_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(9), s.Hot(0)); },
     [](RuleScene& s) {
         // A reference, still good after CollTo, which writes only the state: the position read
         // for background object 22 is the one collision object 9 had when hit. From (500, 300) it
         // gives (476, 295).
         const CollObj& c = s.Coll(9);
         s.CollTo(9, COLL_GONE);
         // The rule needs object 12 still on screen, so once the player has it in the bag the
         // stone no longer affects collision object 9 here. As BAG_OBJ_USED it cannot pass the
         // guard of block 5 either.
         s.Obj(12).state = BAG_OBJ_USED;
         s.CollStamp(9);
         s.BackShown(22, c.x - 24, c.y - 5);
         // Only an object on screen is taken away; one in another state keeps it.
         if (s.BackIs(23, BACK_ONSCREEN)) {
             s.Back(23).state = BACK_ABSENT;
         }
     }},
    {"1.13", [](const RuleScene& s) { return s.CollIs(7, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(7), s.Hot(0)); },
     [](RuleScene& s) {
         // 1.13 and 1.14 share background object 11. If both fire in one frame, 1.14 runs second
         // and its position stays. Collision object 7 at (200, 100) gives (274, 206).
         walk_step::PutAt(s.Back(11), BACK_ONSCREEN, s.Coll(7).x + 74, s.Coll(7).y + 106);
         // 6.11 wants this object on screen and runs later in the frame, so a crushed object 7 can
         // no longer hit the character.
         s.CollTo(7, COLL_GONE);
         s.Stamp(STAMP_COLL7_CRUSHED);
     }},
    {"1.14", [](const RuleScene& s) { return s.CollIs(8, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(8), s.Hot(0)); },
     [](RuleScene& s) {
         walk_step::PutAt(s.Back(11), BACK_ONSCREEN, s.Coll(8).x + 50, s.Coll(8).y + 106);
         s.CollTo(8, COLL_GONE);
         s.Stamp(STAMP_COLL8_CRUSHED);
     }},
    {"1.15", [](const RuleScene& s) { return s.CollIs(0, COLL_ONSCREEN) && s.Coll(0).frame == 0; },
     [](const RuleScene& s) { return Touches(s.CollBox(0), s.Hot(0)); },
     [](RuleScene& s) { s.OneShot(0); }},
    {"1.16",
     [](const RuleScene& s) { return s.CollIs(24, COLL_ONSCREEN) && s.Coll(24).frame == 0 && s.stage().tentBurning == 0; },
     [](const RuleScene& s) { return Touches(s.CollBox(24), s.Hot(0)); },
     [](RuleScene& s) { s.OneShot(24); }},
    {"1.17", [](const RuleScene& s) { return s.ObjIs(7, BAG_OBJ_ONSCREEN) && s.bag().obj7Frame == 0; },
     [](const RuleScene& s) { return Touches(s.ObjRect(7), s.Hot(0)); },
     [](RuleScene& s) { s.Obj7Hit(); }},
    {"1.18", [](const RuleScene& s) { return s.PlacedAndReleased(7) && s.bag().obj7Frame == 0; },
     [](const RuleScene& s) { return Touches(s.ObjRect(7), s.Hot(0)); },
     [](RuleScene& s) { s.Obj7Hit(); }},
    {"1.19", [](const RuleScene& s) { return s.CollIsAny(5, {COLL_ONSCREEN, COLL_PLAYING, COLL_DONE}); },
     [](const RuleScene& s) { return Touches(s.CollBox(5), s.Hot(0)); },
     [](RuleScene& s) { s.Coll5ToCopy0(); }},
    {"1.20", [](const RuleScene& s) { return s.CollIs(4, COLL_ONSCREEN); },
     [](const RuleScene& s) { return Touches(s.CollBox(4), s.ObjRect(0)); },
     [](RuleScene& s) {
         // The state goes to COLL_ABSENT here, not COLL_GONE as in the rules above. Either way
         // 6.16, which wants COLL_ONSCREEN, cannot start its scene in this frame.
         s.CollTo(4, COLL_ABSENT);
         s.CollStamp(4);
     }},
    {"1.21", [](const RuleScene& s) { return s.CollIsAny(1, {COLL_ONSCREEN, COLL_PLAYING, COLL_DONE}); },
     [](const RuleScene& s) { return Touches(s.CollBox(1), s.Hot(0)); },
     [](RuleScene& s) {
         s.Stamp(STAMP_COLL1_CRUSHED);
         // From here on neither 6.14 nor 15.1 can use collision object 1, as both test for other
         // states. Its position is untouched, so background object 2 takes exactly its place.
         s.CollTo(1, COLL_GONE);
         walk_step::PutAt(s.Back(2), BACK_ONSCREEN, s.Coll(1).x, s.Coll(1).y);
     }},
    {"1.22", [](const RuleScene& s) { return s.CollIs(2, COLL_ONSCREEN) && s.Coll(2).frame == 0; },
     [](const RuleScene& s) { return Touches(s.CollBox(2), s.Hot(0)); },
     [](RuleScene& s) {
         s.Stamp(STAMP_COLL2_HIT);
         // The object stays on screen; the frame alone ends this rule and also 6.15, which wants
         // frame 0. A stone that lands in time thus spares the character.
         s.Coll(2).frame = 1;
     }},
    {"1.23", [](const RuleScene& s) { return s.ModeIs(MODE_WALK); },
     [](const RuleScene& s) { return Touches(s.Box(0), s.ObjRect(0)) || Touches(s.Box(1), s.ObjRect(0)); },
     [](RuleScene& s) {
         // With the mode off MODE_WALK, block 6 is skipped for the rest of this frame: the stone's
         // hit comes before whatever lies on the road.
         s.AllGatesOff();
         s.Hit();
     }},
    {"1.24", [](const RuleScene& s) { return s.ModeIs(MODE_PATH2); },
     [](const RuleScene& s) { return Touches(s.Box(0), s.ObjRect(0)); },
     [](RuleScene& s) {
         s.AllGatesOff();
         // The fall begins from where Char 2 stands on its path: (310, 240) gives (304, 224).
         s.Start(MODE_FALL, s.Char(2).x - 6, s.Char(2).y - 16);
         s.Stamp(STAMP_FALL_START);
     }},
    {"1.25", [](const RuleScene& s) { return s.ModeIs(MODE_WALK_ALT); },
     [](const RuleScene& s) { return Touches(s.ObjRect(0), s.Box(0)) || Touches(s.ObjRect(0), s.Box(2)); },
     [](RuleScene& s) {
         s.AllGatesOff();
         s.Start(MODE_HIT_ALT, s.Char(5).x - 8, s.Char(5).y + 37);
     }},
    {"1.26", [](const RuleScene& s) { return s.ModeIs(MODE_PATH9); },
     [](const RuleScene& s) {
         // An empty rectangle touches nothing, so a box with no area in the current frame simply
         // drops out of the test.
         return Touches(s.ObjRect(0), s.Box(0)) || Touches(s.ObjRect(0), s.Box(1)) ||
                Touches(s.ObjRect(0), s.Box(2));
     },
     StoneHitsPath9},
    {"1.27", [](const RuleScene& s) { return s.ModeIs(MODE_SCENE10); },
     [](const RuleScene& s) {
         return Touches(s.ObjRect(0), s.Box(0)) || Touches(s.ObjRect(0), s.Box(1)) ||
                Touches(s.ObjRect(0), s.Box(2));
     },
     StoneHitsScene10},
    {"1.28", [](const RuleScene& s) { return s.ModeIs(MODE_FLY) && s.Char(12).frame == 0; },
     [](const RuleScene& s) { return Touches(s.ObjRect(0), s.Box(0)) || Touches(s.ObjRect(0), s.Box(1)); },
     [](RuleScene& s) {
         // The mode stays MODE_FLY. Moving Char 12 from frame 0 to 1 is what keeps the rule, and
         // with it the stamp, from repeating.
         s.AllGatesOff();
         s.Stamp(STAMP_FLY_HIT);
         s.Char(12).frame = 1;
     }},
};

}  // namespace

// The stone placed at step 12 is ignored for all frames of that step and acts from step 13. As the
// first block, it changes the scene before the others look at it.
void StoneRules(RuleScene& s) { RunBlock(s, s.PlacedAndReleased(0), kStoneRules); }
