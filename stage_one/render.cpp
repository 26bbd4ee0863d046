// The stage's picture: one fixed painter's list, back to front, into the
// frame's one sprite batch. Render only reads: whatever moves was moved by
// the walk step, the rules or Update. It allocates nothing.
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

// The background loop's objects that are not drawn whole while on screen.
constexpr BackDraw kLoopRows[] = {
    {12, kOnScreen | kAnimating | kArmed, &CStage_One::back12Frame},
    {13, kOnScreen, &CStage_One::back13Frame},
    {17, kOnScreen | kAnimating | kArmed, &CStage_One::back17Frame},
    {18, kOnScreen, &CStage_One::back18Frame},
    {19, kOnScreen, &CStage_One::back19Frame},
    {21, kOnScreen, &CStage_One::back21Frame},
    {22, kOnScreen | kAltOnScreen, &CStage_One::back22Frame},
    {23, kOnScreen, &CStage_One::back23Frame},
    {24, kOnScreen, &CStage_One::back24Key},
    {30, kOnScreen, &CStage_One::back30Frame},
    {31, kOnScreen, &CStage_One::back31Frame},
    {73, kOnScreen, &CStage_One::back73Frame},
    {74, kOnScreen, &CStage_One::back74Frame},
    {75, kOnScreen, &CStage_One::back75Frame},
    {90, kOnScreen, &CStage_One::back90Frame},
    {91, kOnScreen | kAnimating, &CStage_One::back91Frame},
    {92, kAnimating | kAltOnScreen, nullptr},
    {93, kAnimating, &CStage_One::back93Frame},
    {94, kAnimating, &CStage_One::back94Frame},
};

// The objects that have a place of their own further down the list.
constexpr bool DrawnOutsideTheLoop(int i) {
    return i == 1 || (i >= 4 && i <= 9) || i == 11 || i == 14 || i == 16 || i == 20 || i == 25 || i == 27 ||
           i == 29 || (i >= 50 && i <= 60) || i == 72;
}

BackDraw LoopRow(int object) {
    for (const BackDraw& row : kLoopRows) {
        if (row.object == object) {
            return row;
        }
    }
    return BackDraw{object, kOnScreen, nullptr};
}

constexpr BackDraw kBack29{29, kOnScreen, &CStage_One::back29Frame};
constexpr BackDraw kBack27{27, kOnScreen | kArmed, &CStage_One::back27Frame};
constexpr BackDraw kBack56{56, kOnScreen | kArmed, &CStage_One::back56Frame};
constexpr BackDraw kBack59{59, kOnScreen | kArmed, &CStage_One::back59Frame};
constexpr BackDraw kBack57{57, kOnScreen | kAnimating | kArmed, &CStage_One::back57Frame};
constexpr BackDraw kBack58{58, kOnScreen, &CStage_One::back58Frame};
constexpr BackDraw kBack14{14, kOnScreen, &CStage_One::back14Frame};
constexpr BackDraw kBack16{16, kOnScreen, &CStage_One::back16Frame};
constexpr BackDraw kBack1{1, kOnScreen, &CStage_One::back1Frame};
constexpr BackDraw kBack25{25, kOnScreen, &CStage_One::back25Frame};
constexpr BackDraw kBack6{6, kOnScreen, &CStage_One::back6Frame};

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
    explicit Painter(const CStage_One& stage) : s_(stage) {}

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

    void Back(const BackDraw& row, float scaleX = sprites::kWorldScale) const {
        const BackObj& obj = s_.backObj[row.object];
        if (!In(obj.state, row.states)) {
            return;
        }
        const RECT* src = row.counter ? BackFrame(row.object, s_.*row.counter) : nullptr;
        CDisplay::GetInstance()->DrawSprite(s_.backTex[row.object], src, obj.x, obj.y, scaleX,
                                            sprites::kWorldScale, 0.0f, 255);
    }

    // Drawn whole while on screen.
    void BackWhole(int object, int alpha = 255) const {
        const BackObj& obj = s_.backObj[object];
        if (obj.state == BACK_ONSCREEN) {
            CDisplay::GetInstance()->DrawSprite(s_.backTex[object], nullptr, obj.x, obj.y, sprites::kWorldScale,
                                                sprites::kWorldScale, 0.0f, alpha);
        }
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
        const CharObj& singed = s_.charObj[MODE_FATAL16];
        if (walk_step::AtLastFrame(singed)) {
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
    const CStage_One& s_;
};

}  // namespace

void CStage_One::Render() {
    CCommonUI* ui = CCommonUI::GetInstance();
    CBag* bag = CBag::GetInstance();
    const Painter paint(*this);

    ui->DrawBack();
    for (int i = 50; i <= 55; ++i) {
        paint.BackWhole(i, 248);
    }
    for (int i = 0; i < kBackCount; ++i) {
        if (!DrawnOutsideTheLoop(i)) {
            paint.Back(LoopRow(i));
        }
    }
    paint.Back(kBack29);
    if (backObj[20].state == BACK_ONSCREEN) {
        for (int d : kBack20Copies) {
            World(backTex[20], nullptr, backObj[20].x + d, backObj[20].y);
        }
    }
    if (backObj[72].state == BACK_ONSCREEN) {
        World(backTex[72], nullptr, backObj[72].x, backObj[72].y);
        CDisplay::GetInstance()->DrawSprite(backTex[72], nullptr, backObj[72].x + 805, backObj[72].y,
                                            -sprites::kWorldScale, sprites::kWorldScale, 0.0f, 255);
    }
    paint.Back(kBack27);
    for (int j = 0; j < kCollCount; ++j) {
        if (j != 3 && j != 7 && j != 8 && j != 10 && j != 14 && j != 15 && j != 21 && j != 22 && j != 24) {
            paint.Coll(j);
        }
    }
    // The burning tent is cut with the tent's own frame.
    paint.CollWith(24, tentBurning ? tentBurnTex : collTex[24], coll10Angle, sprites::kWorldScale);
    paint.Back(kBack56);
    paint.Back(kBack59);
    paint.Back(kBack57);
    paint.Back(kBack58);
    if (Painter::Visible(collObj[10])) {
        // Its counter is a step of its path, not a picture frame.
        World(collTex[10], nullptr, collObj[10].x, collObj[10].y, coll10Angle);
    }
    paint.Back(kBack14);
    paint.Back(kBack16, back16ScaleX);
    paint.Back(kBack1);
    bag->DrawObjects();
    paint.BackWhole(5);
    paint.Back(kBack6);
    for (int i : {7, 8, 9, 11}) {
        paint.BackWhole(i);
    }
    for (int k = 0; k < 4; ++k) {
        if (back11CopyStates[k] == COPY_ONSCREEN) {
            World(backTex[11], nullptr, back11CopyX[k], back11CopyY[k]);
        }
    }
    for (int j : {21, 22, 14, 15}) {
        paint.Coll(j, coll10Angle);
    }
    if (backObj[4].state == BACK_ONSCREEN) {
        World(backTex[4], &back4Src, backObj[4].x, backObj[4].y, back4Angle);
    }
    paint.Character();
    paint.Back(kBack25);
    paint.Coll(3);
    bag->DrawHoles();
    bag->DrawPlacedBack();
    paint.CollWith(7, collTex[7], coll7Angle, coll7Scale);
    paint.Coll(8);
    bag->DrawPlaced();
    paint.BackWhole(60);
    paint.SupportPictures();
    if (ui->gameStarted == 1 && (ui->worldStep == 0 || ui->gameOver != 0)) {
        sprites::Interface(ui->notPageTex, nullptr, 230, 115);
    }
    bag->DrawInventory();
    bag->DrawCarried();
    paint.Smoke();
    ui->DrawPageTurn();
    ui->DrawFrame();
    ui->DrawPageLeft();
    ui->DrawPageRight();
    ui->DrawHelpPanel();
    if (ui->escMenuOpen) {
        paint.EscMenu();
    }
    ui->DrawCursor();
    bag->DrawDebug();
    DrawHitBoxes();
    paint.StepText();
}
