// The stage's picture: one fixed painter's list, back to front, into the
// frame's one sprite batch. The list is the table kPaintersList, a row a
// step; the background and collision loops leave out exactly the objects
// that have a step of their own in it. Render only reads: whatever moves was
// moved by the walk step, the rules or Update. It allocates nothing.
#include <array>

#include "app/display.h"
#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "stage_one/CStage_One.h"
#include "stage_one/back_frames.h"
#include "stage_one/esc_menu.h"
#include "stage_one/sprites.h"
#include "stage_one/walk_step.h"

namespace {

using sprites::World;

constexpr unsigned Bit(int state) { return 1u << state; }

constexpr unsigned kOnScreen = Bit(BACK_ONSCREEN);
constexpr unsigned kAnimating = Bit(BACK_ANIMATING);
constexpr unsigned kArmed = Bit(BACK_ARMED);
constexpr unsigned kAltOnScreen = Bit(BACK_ALT_ONSCREEN);

bool In(int state, unsigned states) { return state >= 0 && state < 32 && ((states >> state) & 1u) != 0; }

// A background object, the states in which it is drawn and the counter that
// picks its frame in its run of backFrameRects (none: drawn whole).
struct BackDraw {
    int object;
    unsigned states;
    std::int32_t CStage_One::*counter;
};

// Every background object that is not drawn whole while on screen, where
// the loop or a step of its own draws it.
constexpr BackDraw kBackDraws[] = {
    {1, kOnScreen, &CStage_One::back1Frame},
    {6, kOnScreen, &CStage_One::back6Frame},
    {12, kOnScreen | kAnimating | kArmed, &CStage_One::back12Frame},
    {13, kOnScreen, &CStage_One::back13Frame},
    {14, kOnScreen, &CStage_One::back14Frame},
    {16, kOnScreen, &CStage_One::back16Frame},
    {17, kOnScreen | kAnimating | kArmed, &CStage_One::back17Frame},
    {18, kOnScreen, &CStage_One::back18Frame},
    {19, kOnScreen, &CStage_One::back19Frame},
    {21, kOnScreen, &CStage_One::back21Frame},
    {22, kOnScreen | kAltOnScreen, &CStage_One::back22Frame},
    {23, kOnScreen, &CStage_One::back23Frame},
    {24, kOnScreen, &CStage_One::back24Key},
    {25, kOnScreen, &CStage_One::back25Frame},
    {27, kOnScreen | kArmed, &CStage_One::back27Frame},
    {29, kOnScreen, &CStage_One::back29Frame},
    {30, kOnScreen, &CStage_One::back30Frame},
    {31, kOnScreen, &CStage_One::back31Frame},
    {56, kOnScreen | kArmed, &CStage_One::back56Frame},
    {57, kOnScreen | kAnimating | kArmed, &CStage_One::back57Frame},
    {58, kOnScreen, &CStage_One::back58Frame},
    {59, kOnScreen | kArmed, &CStage_One::back59Frame},
    {73, kOnScreen, &CStage_One::back73Frame},
    {74, kOnScreen, &CStage_One::back74Frame},
    {75, kOnScreen, &CStage_One::back75Frame},
    {90, kOnScreen, &CStage_One::back90Frame},
    {91, kOnScreen | kAnimating, &CStage_One::back91Frame},
    {92, kAnimating | kAltOnScreen, nullptr},
    {93, kAnimating, &CStage_One::back93Frame},
    {94, kAnimating, &CStage_One::back94Frame},
};

constexpr BackDraw BackDrawOf(int object) {
    for (const BackDraw& row : kBackDraws) {
        if (row.object == object) {
            return row;
        }
    }
    return BackDraw{object, kOnScreen, nullptr};
}

// Where the twelve boards of background 20 stand from its x; the gap at
// x + 890 is the missing board's place.
constexpr int kBack20Copies[] = {0, 89, 178, 267, 356, 445, 534, 623, 712, 801, 979, 1068};

// The smoke fade's picture for fade steps 1 to 8.
struct SmokeDraw {
    int x, y;
};
constexpr SmokeDraw kSmoke[8] = {{420, 326}, {400, 278}, {348, 266}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}};

class Painter {
public:
    // The draw operations of the bag and of the hit-box overlay only read,
    // like everything else here.
    Painter(CStage_One& stage, CCommonUI& ui, CBag& bag) : s_(stage), ui_(ui), bag_(bag) {}

    const CStage_One& stage() const { return s_; }
    CCommonUI& ui() const { return ui_; }
    CBag& bag() const { return bag_; }
    void HitBoxes() const { s_.DrawHitBoxes(); }

    // Frame counter of an animated object, held inside its own run: the
    // world step keeps it there, a short or edited strip must not read the
    // next object's frames.
    const RECT* BackFrame(int object, int counter) const {
        const back_frames::FrameRun run = back_frames::RunOf(object);
        if (run.base < 0) {
            return nullptr;
        }
        return &s_.backFrameRects[run.base + std::clamp(counter, 0, run.frames - 1)];
    }

    // A background object as its row draws it.
    void Back(int object, float scaleX = sprites::kWorldScale, int alpha = 255) const {
        const BackDraw row = BackDrawOf(object);
        const BackObj& obj = s_.backObj[object];
        if (!In(obj.state, row.states)) {
            return;
        }
        const RECT* src = row.counter ? BackFrame(object, s_.*row.counter) : nullptr;
        CDisplay::GetInstance()->DrawSprite(s_.backTex[object], src, obj.x, obj.y, scaleX, sprites::kWorldScale,
                                            0.0f, alpha);
    }

    static bool Visible(const CollObj& obj) {
        return obj.state == COLL_ONSCREEN || obj.state == COLL_PLAYING || obj.state == COLL_DONE;
    }

    // A visible collision object with its frame rectangle.
    void Coll(int j, float rotation = 0.0f) const { CollWith(j, s_.collTex[j], rotation, sprites::kWorldScale); }

    void CollWith(int j, IDirect3DTexture9* texture, float rotation, float scale) const {
        const CollObj& obj = s_.collObj[j];
        if (!Visible(obj)) {
            return;
        }
        if (const RECT* src = sprites::FrameOf(obj.frames, obj.frameCount, obj.frame)) {
            CDisplay::GetInstance()->DrawSprite(texture, src, obj.x, obj.y, scale, scale, rotation, 255);
        }
    }

    void Character() const {
        const int m = s_.mode;
        if (m < 0 || m >= kCharCount) {
            return;  // MODE_HIDDEN has no animation, and nothing else lies outside 0..16
        }
        const CharObj& body = s_.charObj[m];
        const RECT* src = sprites::FrameOf(body.frames, body.frameCount, m == MODE_FALL ? 2 : body.frame);
        if (!src) {
            return;
        }
        World(s_.charTex[m], src, body.x, body.y);
        if (m == MODE_WALK) {
            // The head bobs with the body: its frame has the body's number.
            const int frame = static_cast<int>(src - body.frames);
            World(sprites::Entry(s_.headTex, s_.headVariant), &sprites::Entry(s_.head.frames, frame), s_.head.x,
                  s_.head.y);
        }
    }

    void SupportPictures() const {
        for (int i = 0; i < 4; ++i) {
            if (s_.supportShown[i]) {
                sprites::Interface(s_.supportTex[i], nullptr, 100, 185);
            }
        }
        if (walk_step::AtLastFrame(s_.charObj[MODE_FATAL16])) {
            sprites::Interface(s_.supportTex[4], nullptr, 100, 185);
        }
    }

    void Smoke() const {
        if (s_.fadeStep >= 1 && s_.fadeStep <= 8) {
            const SmokeDraw& at = kSmoke[s_.fadeStep - 1];
            World(s_.smokeTex[s_.fadeStep - 1], nullptr, at.x, at.y);
        }
    }

    void EscMenu() const {
        if (!ui_.escMenuOpen) {
            return;
        }
        sprites::Interface(s_.escMenuTex[esc_menu::kPanelPicture], nullptr, esc_menu::kPanelAt.x, esc_menu::kPanelAt.y);
        for (const esc_menu::Button& button : esc_menu::kButtons) {
            const POINT& at = s_.*button.pos;
            sprites::Interface(s_.escMenuTex[button.picture], nullptr, at.x, at.y);
        }
    }

    void StepText() const {
        CDisplay* display = CDisplay::GetInstance();
        if (!display->font) {
            return;
        }
        // The last picture leaves its scale and turn in the batch; the number
        // stands in plain back-buffer pixels.
        if (display->sprite) {
            D3DXMATRIX identity;
            D3DXMatrixIdentity(&identity);
            display->sprite->SetTransform(&identity);
        }
        RECT rect{50, 565, 150, 665};
        display->font->DrawTextA(display->sprite, s_.stepText, -1, &rect, DT_WORDBREAK, D3DCOLOR_ARGB(255, 0, 0, 0));
    }

private:
    CStage_One& s_;
    CCommonUI& ui_;
    CBag& bag_;
};

// ---- the painter's list -------------------------------------------------------

// What a step of the list draws: a background or a collision object at a
// place of its own (which the loops then leave out), or something else.
enum Layer { OTHER, BACK, COLL };

struct PaintStep {
    Layer layer;
    int object;
    void (*draw)(const Painter&, int object);
};

void BackLoop(const Painter& p, int);
void CollLoop(const Painter& p, int);

void AsItsRow(const Painter& p, int i) { p.Back(i); }
void Ground(const Painter& p, int i) { p.Back(i, sprites::kWorldScale, 248); }
void Mirrorable(const Painter& p, int i) { p.Back(i, p.stage().back16ScaleX); }
void Plain(const Painter& p, int j) { p.Coll(j); }
// Turned with the pot on its path.
void Turned(const Painter& p, int j) { p.Coll(j, p.stage().coll10Angle); }

// Twelve boards in a row; the gap is the missing board's place.
void Boardwalk(const Painter& p, int i) {
    const BackObj& boards = p.stage().backObj[i];
    if (boards.state == BACK_ONSCREEN) {
        for (int d : kBack20Copies) {
            World(p.stage().backTex[i], nullptr, boards.x + d, boards.y);
        }
    }
}

// The long cloud bank, then its mirror image ending 805 pixels on.
void CloudBank(const Painter& p, int i) {
    const BackObj& bank = p.stage().backObj[i];
    if (bank.state == BACK_ONSCREEN) {
        World(p.stage().backTex[i], nullptr, bank.x, bank.y);
        CDisplay::GetInstance()->DrawSprite(p.stage().backTex[i], nullptr, bank.x + 805, bank.y,
                                            -sprites::kWorldScale, sprites::kWorldScale, 0.0f, 255);
    }
}

// The burning tent is cut with the tent's own frame.
void Tent(const Painter& p, int j) {
    const CStage_One& s = p.stage();
    p.CollWith(j, s.tentBurning ? s.tentBurnTex : s.collTex[j], s.coll10Angle, sprites::kWorldScale);
}

// Its counter is a step of its path, not a picture frame.
void Pot(const Painter& p, int j) {
    const CStage_One& s = p.stage();
    if (Painter::Visible(s.collObj[j])) {
        World(s.collTex[j], nullptr, s.collObj[j].x, s.collObj[j].y, s.coll10Angle);
    }
}

void Back11Copies(const Painter& p, int) {
    const CStage_One& s = p.stage();
    for (int k = 0; k < 4; ++k) {
        if (s.back11CopyStates[k] == COPY_ONSCREEN) {
            World(s.backTex[11], nullptr, s.back11CopyX[k], s.back11CopyY[k]);
        }
    }
}

void Swallow(const Painter& p, int i) {
    const CStage_One& s = p.stage();
    if (s.backObj[i].state == BACK_ONSCREEN) {
        World(s.backTex[i], &s.back4Src, s.backObj[i].x, s.backObj[i].y, s.back4Angle);
    }
}

void Swarm(const Painter& p, int j) { p.CollWith(j, p.stage().collTex[j], p.stage().coll7Angle, p.stage().coll7Scale); }

void NotPage(const Painter& p, int) {
    const CCommonUI& ui = p.ui();
    if (ui.gameStarted == 1 && (ui.worldStep == 0 || ui.gameOver != 0)) {
        sprites::Interface(ui.notPageTex, nullptr, 230, 115);
    }
}

void Book(const Painter& p, int) {
    CCommonUI& ui = p.ui();
    ui.DrawPageTurn();
    ui.DrawFrame();
    ui.DrawPageLeft();
    ui.DrawPageRight();
    ui.DrawHelpPanel();
}

constexpr PaintStep kPaintersList[] = {
    {OTHER, -1, [](const Painter& p, int) { p.ui().DrawBack(); }},
    {BACK, 50, Ground},
    {BACK, 51, Ground},
    {BACK, 52, Ground},
    {BACK, 53, Ground},
    {BACK, 54, Ground},
    {BACK, 55, Ground},
    {OTHER, -1, BackLoop},
    {BACK, 29, AsItsRow},
    {BACK, 20, Boardwalk},
    {BACK, 72, CloudBank},
    {BACK, 27, AsItsRow},
    {OTHER, -1, CollLoop},
    {COLL, 24, Tent},
    {BACK, 56, AsItsRow},
    {BACK, 59, AsItsRow},
    {BACK, 57, AsItsRow},
    {BACK, 58, AsItsRow},
    {COLL, 10, Pot},
    {BACK, 14, AsItsRow},
    {BACK, 16, Mirrorable},
    {BACK, 1, AsItsRow},
    {OTHER, -1, [](const Painter& p, int) { p.bag().DrawObjects(); }},
    {BACK, 5, AsItsRow},
    {BACK, 6, AsItsRow},
    {BACK, 7, AsItsRow},
    {BACK, 8, AsItsRow},
    {BACK, 9, AsItsRow},
    {BACK, 11, AsItsRow},
    {OTHER, -1, Back11Copies},
    {COLL, 21, Turned},
    {COLL, 22, Turned},
    {COLL, 14, Turned},
    {COLL, 15, Turned},
    {BACK, 4, Swallow},
    {OTHER, -1, [](const Painter& p, int) { p.Character(); }},
    {BACK, 25, AsItsRow},
    {COLL, 3, Plain},
    {OTHER, -1, [](const Painter& p, int) { p.bag().DrawHoles(); }},
    {OTHER, -1, [](const Painter& p, int) { p.bag().DrawPlacedBack(); }},
    {COLL, 7, Swarm},
    {COLL, 8, Plain},
    {OTHER, -1, [](const Painter& p, int) { p.bag().DrawPlaced(); }},
    {BACK, 60, AsItsRow},
    {OTHER, -1, [](const Painter& p, int) { p.SupportPictures(); }},
    {OTHER, -1, NotPage},
    {OTHER, -1, [](const Painter& p, int) { p.bag().DrawInventory(); }},
    {OTHER, -1, [](const Painter& p, int) { p.bag().DrawCarried(); }},
    {OTHER, -1, [](const Painter& p, int) { p.Smoke(); }},
    {OTHER, -1, Book},
    {OTHER, -1, [](const Painter& p, int) { p.EscMenu(); }},
    {OTHER, -1, [](const Painter& p, int) { p.ui().DrawCursor(); }},
    {OTHER, -1, [](const Painter& p, int) { p.bag().DrawDebug(); }},
    {OTHER, -1, [](const Painter& p, int) { p.HitBoxes(); }},
    {OTHER, -1, [](const Painter& p, int) { p.StepText(); }},
};

// Whether the object of a layer has a step of its own in the list, for each
// object: what the loops leave out.
template <int N>
constexpr std::array<bool, N> OwnSteps(Layer layer) {
    std::array<bool, N> own{};
    for (const PaintStep& step : kPaintersList) {
        if (step.layer == layer) {
            own[static_cast<std::size_t>(step.object)] = true;
        }
    }
    return own;
}

constexpr std::array<bool, kBackCount> kBackOwnStep = OwnSteps<kBackCount>(BACK);
constexpr std::array<bool, kCollCount> kCollOwnStep = OwnSteps<kCollCount>(COLL);

void BackLoop(const Painter& p, int) {
    for (int i = 0; i < kBackCount; ++i) {
        if (!kBackOwnStep[static_cast<std::size_t>(i)]) {
            p.Back(i);
        }
    }
}

void CollLoop(const Painter& p, int) {
    for (int j = 0; j < kCollCount; ++j) {
        if (!kCollOwnStep[static_cast<std::size_t>(j)]) {
            p.Coll(j);
        }
    }
}

}  // namespace

void CStage_One::Render() {
    const Painter paint(*this, *CCommonUI::GetInstance(), *CBag::GetInstance());
    for (const PaintStep& step : kPaintersList) {
        step.draw(paint, step.object);
    }
}
