// The title's pictures: the three intro cards, the two seven-frame logo
// animations that build up over them and tear away, the menu band with its
// four buttons, the three help pages and the credits page.
#include <cmath>
#include <string>

#include "interface/ui_kit.h"
#include "paint/hero.h"
#include "paint/jobs.h"

namespace {

using namespace paint;
using ui::Lettering;


// School, Kestrune and TeamName stand at (227, 100); 346 wide centres them.
void School(const gen::Options& o) {
    Canvas c(346, 200);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("School");
    // A shield with an open book and a quill.
    WobblyPath(cr, {{135, 14}, {211, 14}, {211, 86}, {173, 122}, {135, 86}}, 1.2, rng);
    SoftShadow(cr, 3, 3, 0.25);
    PaintShape(cr, pal::skyDeep, 2.4, rng);
    WobblyPath(cr, {{146, 50}, {172, 42}, {199, 50}, {199, 82}, {172, 76}, {146, 82}}, 0.6, rng);
    PaintShape(cr, pal::cream, 1.6, rng);
    InkLine(cr, {172, 42}, {172, 76}, 1.2, rng);
    ui::DrawQuill(cr, 190, 42, 46, 0.6, rng);
    // The banner with the name.
    WobblyPath(cr, {{40, 134}, {306, 134}, {296, 151}, {306, 168}, {40, 168}, {50, 151}}, 1.0, rng);
    PaintShape(cr, pal::berry, 1.8, rng);
    HandText(cr, "Tovrel School", 173, 160, Lettering(24, pal::cream, true), rng, Align::kCentre);
    HandText(cr, "of picture-making", 173, 188, Lettering(14, pal::inkSoft), rng, Align::kCentre);
    SavePng(c, o, "Data\\image\\Title\\School.png");
}

void Kestrune(const gen::Options& o) {
    Canvas c(346, 200);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("Kestrune");
    // A kestrel hovering over a round sun wash.
    BlobPath(cr, 173, 70, 62, 58, 3, rng);
    Wash(cr, pal::sun, rng, 0.7);
    cairo_new_path(cr);
    WobblyPath(cr, {{110, 62}, {150, 52}, {173, 66}, {196, 52}, {236, 62}, {196, 70}, {180, 84}, {166, 84}, {150, 70}},
               1.0, rng);
    PaintShape(cr, pal::rust, 2.0, rng);
    BlobPath(cr, 173, 62, 7, 6, 0.3, rng, 10);
    PaintShape(cr, pal::earth, 1.4, rng);
    HandText(cr, "Kestrune Studio", 173, 162, Lettering(32, pal::ink, true), rng, Align::kCentre);
    HandText(cr, "presents", 173, 190, Lettering(16, pal::inkSoft), rng, Align::kCentre);
    SavePng(c, o, "Data\\image\\Title\\Kestrune.png");
}

// The menu heading (at most 180 tall): the game's name and its makers.
void TeamName(const gen::Options& o) {
    Canvas c(346, 175);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("TeamName");
    BlobPath(cr, 173, 82, 160, 44, 5, rng);
    Wash(cr, pal::leaf, rng, 0.35);
    cairo_new_path(cr);
    ui::DrawQuill(cr, 42, 70, 80, 0.5, rng);
    ui::DrawMossTuft(cr, 300, 104, 44, rng);
    TextStyle t = Lettering(50, pal::ink, true);
    t.size = FitSize(cr, "Quill & Moss", t, 300);
    HandText(cr, "Quill & Moss", 173, 100, t, rng, Align::kCentre);
    HandText(cr, "a picture book by the Moss & Ink team", 173, 150, Lettering(15, pal::inkSoft), rng,
             Align::kCentre);
    SavePng(c, o, "Data\\image\\Title\\TeamName.png");
}

// Tovrel_1..7 at (198, 42), over School: a card that is pasted in from the
// left, a seventh more in each frame, its torn edge moving along. Frame 7 is
// the whole card, which hides School below it.
void Tovrel(const gen::Options& o, int frame) {
    const double W = 404, H = 270;
    Canvas c(404, 270);
    cairo_t* cr = c.cr();
    Rng card = Rng::For("Tovrel.card");  // the same card in every frame
    Rng edge = Rng::For("Tovrel.edge", frame);
    // The card keeps its own torn outline, inside the picture; the part
    // pasted down so far ends in a rougher tear that moves right.
    const double shown = (W - 6) * frame / 7.0;
    cairo_save(cr);
    Rng outline = Rng::For("Tovrel.outline");
    TornRectPath(cr, 3, 3, W - 6, H - 6, 3.0, outline);
    cairo_clip(cr);
    if (frame < 7) {
        TornRectPath(cr, 0, 0, std::max(8.0, 3 + shown), H, 9.0, edge, kRight);
        cairo_clip(cr);
    }
    PaperFill(cr, 0, 0, W, H, pal::cream, card);
    // The emblem: an owl sitting on a book.
    WobblyRectPath(cr, 152, 150, 100, 26, 0.8, card, 4);
    PaintShape(cr, pal::skyDeep, 2.0, card);
    BlobPath(cr, 202, 110, 36, 44, 2, card);
    PaintShape(cr, pal::earth, 2.4, card);
    for (double ex : {188.0, 216.0}) {
        BlobPath(cr, ex, 98, 11, 11, 0.5, card, 12);
        PaintShape(cr, pal::cream, 1.8, card);
        BlobPath(cr, ex + 2, 99, 4, 4, 0.2, card, 8);
        SetColour(cr, pal::ink);
        cairo_fill(cr);
    }
    WobblyPath(cr, {{197, 110}, {207, 110}, {202, 120}}, 0.3, card);
    PaintShape(cr, pal::sun, 1.2, card);
    HandText(cr, "TOVREL", 202, 228, Lettering(44, pal::ink, true), card, Align::kCentre);
    HandText(cr, "school of picture-making", 202, 255, Lettering(14, pal::inkSoft), card, Align::kCentre);
    cairo_restore(cr);
    if (frame < 7) {
        // The loose flap of paper still curling at the torn edge.
        WobblyPath(cr, {{3 + shown, 22}, {shown + 21, 60}, {shown + 13, H - 40}, {3 + shown, H - 22}}, 2, edge);
        Wash(cr, Shade(pal::cream, 0.9), edge, 0.9);
        Ink(cr, 1.2, edge, pal::inkSoft);
    }
    Ink(cr, 0, edge);
    SavePng(c, o, "Data\\image\\Title\\Tovrel_" + std::to_string(frame) + ".png");
}

// QuillMoss_1..7 at (198, 42): the title card unrolls from the top while a
// quill writes the name; moss grows on the letters in the last frames.
void QuillMossLogo(const gen::Options& o, int frame) {
    const double W = 404, H = 270;
    Canvas c(404, 270);
    cairo_t* cr = c.cr();
    Rng card = Rng::For("QuillMoss.card");
    Rng loose = Rng::For("QuillMoss.loose", frame);
    const double t = frame / 7.0;
    const double shownH = std::max(30.0, (H - 6) * std::min(1.0, t * 1.4));
    cairo_save(cr);
    TornRectPath(cr, 3, 3, W - 6, shownH, 3.0, card);
    cairo_clip(cr);
    PaperFill(cr, 0, 0, W, H, pal::paper, card);
    BlobPath(cr, 202, 130, 180, 56, 6, card);
    Wash(cr, pal::sky, card, 0.35);
    cairo_new_path(cr);
    // The letters written so far.
    const std::string name = "Quill & Moss";
    TextStyle st = Lettering(64, pal::ink, true);
    st.size = FitSize(cr, name, st, 350);
    const double width = TextWidth(cr, name, st);
    const double written = width * std::min(1.0, t * 1.15);
    cairo_save(cr);
    cairo_rectangle(cr, 202 - width / 2, 40, written, 140);
    cairo_clip(cr);
    HandText(cr, name, 202, 150, st, card, Align::kCentre);
    cairo_restore(cr);
    HandText(cr, "a picture-book adventure", 202, 200, Lettering(18, pal::inkSoft), card, Align::kCentre);
    cairo_restore(cr);
    // The rolled lower edge of the card while it unrolls.
    if (shownH < H - 6) {
        WobblyRectPath(cr, 6, shownH - 6, W - 12, 16, 0.6, loose, 8);
        Wash(cr, Shade(pal::paper, 0.92), loose);
        Ink(cr, 1.2, loose, pal::inkSoft);
    }
    // Moss creeping over the letters from frame 5.
    if (frame >= 5) {
        Rng moss = Rng::For("QuillMoss.moss");
        const int tufts = frame == 5 ? 3 : (frame == 6 ? 5 : 7);
        const double xs[7] = {70, 330, 150, 250, 110, 290, 200};
        for (int i = 0; i < tufts; ++i) {
            ui::DrawMossTuft(cr, xs[i], i % 2 ? 160 : 96, 22 + (frame - 5) * 4, moss);
        }
    }
    // The quill, its nib at the end of the writing.
    const double nibX = 202 - width / 2 + written;
    if (frame < 7) {
        ui::DrawQuill(cr, std::min(nibX + 28, W - 42), 112 - 30 + loose.Jitter(4), 90, 0.75, loose);
    } else {
        ui::DrawQuill(cr, 360, 60, 80, 0.5, loose);
    }
    SavePng(c, o, "Data\\image\\Title\\QuillMoss_" + std::to_string(frame) + ".png");
}

// The band behind the buttons, at (0, 280); the buttons stand in x 300..500,
// rows 60..290. It is wiped in with {0, 0, w, 600}, which runs past the
// bottom, so the last rows stay transparent.
void MenuBar(const gen::Options& o) {
    Canvas c(800, 320);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("MenuBar");
    // The band runs off the page's right edge; everything on it stays on it.
    TornRectPath(cr, 24, 40, 776, 262, 6, rng, kTop | kBottom | kLeft);
    SoftShadow(cr, 0, 4, 0.25);
    cairo_path_t* band = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    PaperFill(cr, 24, 40, 776, 262, Mix(pal::paper, pal::leaf, 0.12), rng);
    cairo_restore(cr);
    Ink(cr, 1.0, rng, pal::inkSoft);
    cairo_save(cr);
    cairo_append_path(cr, band);
    cairo_clip(cr);
    cairo_path_destroy(band);
    // Hills along the bottom of the band.
    std::vector<Pt> hill;
    for (int x = 20; x <= 800; x += 70) {
        hill.push_back({static_cast<double>(x), 250 + 18 * std::sin(x * 0.013) + rng.Jitter(4)});
    }
    hill.push_back({800, 300});
    hill.push_back({24, 300});
    WobblyPath(cr, hill, 1.5, rng);
    Wash(cr, pal::moss, rng, 0.45);
    cairo_new_path(cr);
    // Left: the hero setting out; right: a tent under a tree.
    HeroPose walk;
    walk.legFront = 0.36;
    walk.legBack = -0.36;
    walk.armFront = 0.7;
    walk.armBack = -0.6;
    DrawHero(cr, 170, 262, 150, walk, rng);
    ui::DrawStone(cr, 250, 262, 20, 13, rng);
    ui::DrawMossTuft(cr, 90, 268, 40, rng);
    WobblyPath(cr, {{560, 270}, {620, 170}, {680, 270}}, 1.5, rng);
    PaintShape(cr, Mix(pal::rust, pal::sun, 0.3), 2.0, rng);
    WobblyPath(cr, {{610, 270}, {620, 200}, {630, 270}}, 0.8, rng);
    PaintShape(cr, pal::bark, 1.4, rng);
    InkLine(cr, {730, 275}, {735, 130}, 9, rng, pal::bark);
    BlobPath(cr, 735, 115, 50, 42, 5, rng);
    PaintShape(cr, pal::leaf, 2.0, rng);
    BlobPath(cr, 712, 130, 30, 26, 3, rng);
    PaintShape(cr, pal::moss, 1.6, rng);
    // A swag of ink vine along the top edge.
    for (int k = 0; k < 12; ++k) {
        ui::DrawLeaf(cr, 60 + k * 62, 56 + 6 * std::sin(k * 1.3), 16, k * 0.7, k % 2 ? pal::leaf : pal::moss, rng);
    }
    cairo_restore(cr);
    SavePng(c, o, "Data\\image\\Title\\MenuBar.png");
}

void Buttons(const gen::Options& o) {
    ui::WordButton(o, "Data\\image\\Title\\main_start.png", "Start", pal::leaf);
    ui::WordButton(o, "Data\\image\\Title\\main_help.png", "Help", pal::sky);
    ui::WordButton(o, "Data\\image\\Title\\main_credits.png", "Credits", pal::sun);
    ui::WordButton(o, "Data\\image\\Title\\main_quit.png", "Quit", pal::berry);
}

// A full page (800x600 at (0, 0)) for the help and credits screens. The
// book's edge covers x 0..29, so the page's paper starts there.
void PageBase(cairo_t* cr, Rng& rng, const std::string& heading, int number) {
    PaperFill(cr, 0, 0, 800, 600, pal::paper, rng);
    BlobPath(cr, 415, 62, 220, 36, 6, rng);
    Wash(cr, pal::sky, rng, 0.4);
    cairo_new_path(cr);
    HandText(cr, heading, 415, 78, Lettering(44, pal::ink, true), rng, Align::kCentre);
    if (number > 0) {
        HandText(cr, "page " + std::to_string(number) + " of 3  \u2014  click to turn the page", 415, 578,
                 Lettering(16, pal::inkSoft), rng, Align::kCentre);
    } else {
        HandText(cr, "click to close", 415, 578, Lettering(16, pal::inkSoft), rng, Align::kCentre);
    }
}

// One line of a help page: key caps on the left, the words after them.
void KeyLine(cairo_t* cr, double y, const std::vector<std::string>& keys, const std::string& words, Rng& rng) {
    double x = 90;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0) {
            HandText(cr, "or", x + 6, y + 25, Lettering(15, pal::inkSoft), rng);
            x += 30;
        }
        x += ui::DrawKeyCap(cr, x, y, keys[i], 34, rng) + 6;
    }
    // The words shrink to stay inside the page (the book's frame covers its edge).
    const double left = std::max(x + 16, 330.0);
    TextStyle style = Lettering(21);
    style.size = FitSize(cr, words, style, 760 - left);
    HandText(cr, words, left, y + 24, style, rng);
}

// Centred text that shrinks to stay inside the page.
void Line(cairo_t* cr, const std::string& words, double y, TextStyle style, Rng& rng) {
    style.size = FitSize(cr, words, style, 700);
    HandText(cr, words, 415, y, style, rng, Align::kCentre);
}

void Help1(const gen::Options& o) {
    Canvas c(800, 600);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("help1");
    PageBase(cr, rng, "Walking through the book", 1);
    Line(cr, "At first the book walks by itself. Press S or Space to walk by hand.", 130, Lettering(19, pal::inkSoft),
         rng);
    KeyLine(cr, 158, {"S", "Space"}, "walk by hand, or let the book walk on", rng);
    KeyLine(cr, 210, {"D", "\u2192"}, "one step forward", rng);
    KeyLine(cr, 262, {"A", "\u2190"}, "one step back: it undoes what happened", rng);
    KeyLine(cr, 314, {"W", "I"}, "open or close the bag", rng);
    KeyLine(cr, 366, {"Esc"}, "the menu: resume, main menu or quit", rng);
    // The hero striding over a row of little pages.
    HeroPose walk;
    walk.legFront = 0.4;
    walk.legBack = -0.4;
    walk.armFront = 0.8;
    walk.armBack = -0.7;
    for (int k = 0; k < 3; ++k) {
        WobblyRectPath(cr, 150 + k * 130, 430, 100, 64, 1.0, rng, 4);
        PaintShape(cr, pal::cream, 1.4, rng);
        HandText(cr, std::to_string(k + 1), 200 + k * 130, 472, Lettering(24, pal::inkSoft), rng, Align::kCentre);
    }
    InkLine(cr, {560, 462}, {620, 462}, 1.8, rng, pal::berry);
    InkLine(cr, {606, 452}, {620, 462}, 1.8, rng, pal::berry);
    InkLine(cr, {606, 472}, {620, 462}, 1.8, rng, pal::berry);
    DrawHero(cr, 690, 522, 92, walk, rng);
    Line(cr, "Every step turns a page, and the whole picture moves along.", 540, Lettering(18, pal::inkSoft), rng);
    SavePng(c, o, "Data\\image\\Title\\help1.png");
}

void Help2(const gen::Options& o) {
    Canvas c(800, 600);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("help2");
    PageBase(cr, rng, "Tearing things out", 2);
    Line(cr, "While you walk by hand, things can be torn out of the picture.", 130, Lettering(19, pal::inkSoft), rng);
    // 1: click on a stone, 2: it goes into the bag, 3: click its icon, 4: click the page.
    // Each caption takes two lines inside its panel, well clear of its edges.
    const char* steps[4][2] = {{"click a thing", "in the picture"},
                               {"it is torn out", "into the bag"},
                               {"open the bag", "and click its icon"},
                               {"click the picture", "to put it there"}};
    for (int k = 0; k < 4; ++k) {
        const double x = 70 + k * 180;
        WobblyRectPath(cr, x, 165, 160, 185, 1.2, rng, 8);
        PaintShape(cr, k % 2 ? Mix(pal::cream, pal::sky, 0.2) : pal::cream, 1.6, rng);
        HandText(cr, std::to_string(k + 1), x + 16, 198, Lettering(24, pal::berry, true), rng);
        switch (k) {
            case 0:
                ui::DrawStone(cr, x + 80, 270, 36, 26, rng);
                break;
            case 1:
                TornRectPath(cr, x + 40, 230, 80, 60, 5, rng);
                SetColour(cr, Shade(pal::paper, 0.8));
                cairo_fill(cr);
                ui::DrawStone(cr, x + 110, 220, 18, 13, rng);
                InkLine(cr, {x + 90, 250}, {x + 120, 232}, 1.6, rng, pal::berry);
                break;
            case 2:
                for (int s = 0; s < 3; ++s) {
                    WobblyRectPath(cr, x + 14 + s * 46, 230, 40, 40, 0.6, rng, 4);
                    PaintShape(cr, Mix(pal::paper, pal::sky, 0.3), 1.2, rng);
                }
                ui::DrawStone(cr, x + 34, 250, 12, 9, rng);
                break;
            default:
                ui::DrawStone(cr, x + 80, 280, 26, 18, rng);
                InkLine(cr, {x + 80, 220}, {x + 80, 250}, 1.8, rng, pal::berry);
                InkLine(cr, {x + 72, 242}, {x + 80, 252}, 1.8, rng, pal::berry);
                InkLine(cr, {x + 88, 242}, {x + 80, 252}, 1.8, rng, pal::berry);
                break;
        }
        for (int line = 0; line < 2; ++line) {
            TextStyle st = Lettering(16);
            st.size = FitSize(cr, steps[k][line], st, 160 - 2 * 14);
            HandText(cr, steps[k][line], x + 80, 313 + line * 19, st, rng, Align::kCentre);
        }
    }
    KeyLine(cr, 370, {"W", "I"}, "open or close the bag", rng);
    Line(cr, "Things in the picture react to what you put where: try things out!", 448, Lettering(19), rng);
    Line(cr, "The bag holds five things on a page; click the page number for the next.", 480, Lettering(18), rng);
    Line(cr, "(Walking on by itself, the book lets nothing be torn.)", 520, Lettering(16, pal::inkSoft), rng);
    SavePng(c, o, "Data\\image\\Title\\help2.png");
}

void Help3(const gen::Options& o) {
    Canvas c(800, 600);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("help3");
    PageBase(cr, rng, "When things go wrong", 3);
    Line(cr, "The road has its dangers. When the walker comes to grief, the page says so.", 132,
         Lettering(19, pal::inkSoft), rng);
    KeyLine(cr, 158, {"A", "\u2190"}, "step back, a page at a time", rng);
    Line(cr, "Every step back undoes what happened on it, so nothing is lost:", 228, Lettering(20), rng);
    Line(cr, "step back before the danger, and try another way.", 254, Lettering(20), rng);
    // Keep what you tear out: the hero's satchel, a stone and a leaf peeping out.
    cairo_new_path(cr);
    cairo_arc(cr, 112, 300, 22, kPi * 1.1, kPi * 1.9);
    Ink(cr, 2.4, rng, pal::bark);  // the strap
    ui::DrawStone(cr, 102, 296, 10, 7, rng);
    ui::DrawLeaf(cr, 124, 292, 16, -0.8, pal::leaf, rng);
    WobblyRectPath(cr, 88, 298, 48, 32, 0.8, rng, 5);
    PaintShape(cr, pal::earth, 1.8, rng);
    WobblyPath(cr, {{88, 300}, {136, 300}, {134, 314}, {90, 314}}, 0.6, rng);  // the flap
    PaintShape(cr, Shade(pal::earth, 0.85), 1.4, rng);
    HandText(cr, "Keep what you tear out: a thing torn early on", 190, 306, Lettering(20), rng);
    HandText(cr, "may be just what is needed much further along.", 190, 332, Lettering(20), rng);
    // The warning note's sign.
    WobblyPath(cr, {{112, 362}, {140, 414}, {84, 414}}, 1.2, rng);
    PaintShape(cr, pal::sun, 2.0, rng);
    HandText(cr, "!", 112, 410, Lettering(34, pal::ink, true), rng, Align::kCentre);
    HandText(cr, "When this sign shows, something sneaky is coming", 190, 384, Lettering(20), rng);
    HandText(cr, "for your bag: see what you can do about it first.", 190, 410, Lettering(20), rng);
    // The help tab at the book's edge.
    WobblyRectPath(cr, 97, 436, 30, 84, 0.6, rng, 6);
    PaintShape(cr, pal::berry, 1.2, rng);
    HandText(cr, "?", 112, 464, Lettering(22, pal::cream, true), rng, Align::kCentre);
    InkLine(cr, {136, 478}, {176, 478}, 1.8, rng, pal::berry);
    HandText(cr, "While you walk by hand, click the red tab at the", 190, 462, Lettering(20), rng);
    HandText(cr, "book's left edge to unroll a help sheet;", 190, 488, Lettering(20), rng);
    HandText(cr, "click the sheet to roll it up again.", 190, 514, Lettering(20), rng);
    Line(cr, "Walk to the end of the road to finish the story.", 552, Lettering(20, pal::mossDark, true), rng);
    ui::DrawQuill(cr, 738, 538, 60, 0.6, rng);
    SavePng(c, o, "Data\\image\\Title\\help3.png");
}

void Credits(const gen::Options& o) {
    Canvas c(800, 600);
    cairo_t* cr = c.cr();
    Rng rng = Rng::For("credits");
    PageBase(cr, rng, "Credits", 0);
    struct Role {
        const char* what;
        const char* who;
    };
    const Role roles[] = {{"story and pictures", "the Moss & Ink team"},
                          {"code", "Tovrel School students"},
                          {"music and sounds", "synthesised, note by note"},
                          {"lettering", "DejaVu fonts"},
                          {"presented by", "Kestrune Studio"}};
    double y = 170;
    for (const Role& r : roles) {
        HandText(cr, r.what, 400, y, Lettering(18, pal::inkSoft), rng, Align::kRight);
        HandText(cr, r.who, 430, y, Lettering(22, pal::ink, true), rng);
        y += 56;
    }
    ui::DrawMossTuft(cr, 140, 500, 60, rng);
    ui::DrawQuill(cr, 680, 470, 120, 0.5, rng);
    HandText(cr, "Thank you for reading!", 415, 520, Lettering(26, pal::berry, true), rng, Align::kCentre);
    SavePng(c, o, "Data\\image\\Title\\credits.png");
}

void Generate(const gen::Options& o) {
    std::vector<Job> jobs = {[&] { School(o); }, [&] { Kestrune(o); }, [&] { TeamName(o); }, [&] { MenuBar(o); },
                             [&] { Buttons(o); }, [&] { Help1(o); },   [&] { Help2(o); },    [&] { Help3(o); },
                             [&] { Credits(o); }};
    for (int f = 1; f <= 7; ++f) {
        jobs.push_back([&o, f] { Tovrel(o, f); });
        jobs.push_back([&o, f] { QuillMossLogo(o, f); });
    }
    RunJobs(jobs);
}

gen::Register reg("title", Generate);

}  // namespace
