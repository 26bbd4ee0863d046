// Contact sheets of a generated Data folder: every PNG as a labelled tile on
// a checkerboard (so transparency shows), one sheet per folder and page, plus
// a few screens put together the way the game layers them.
//
//   qm_contact DATA_FOLDER OUT_FOLDER [FILTER]
//
// FILTER keeps only pictures whose path contains it.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Thirty tiles fill a sheet, which is then 1320 pixels wide and, with the 30 for the title, 980
// high.
constexpr int kTileW = 220, kTileH = 190, kColumns = 6, kRows = 5;

// The clip cuts the squares off at the area's edge: a width of 212 takes 22 columns, the last
// showing 2 pixels. The restore at the end lifts the clip again, or all later drawing would be
// confined to this tile.
void Checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 10 < h; ++j) {
        for (int i = 0; i * 10 < w; ++i) {
            const double v = ((i + j) % 2) ? 0.78 : 0.92;
            // Tints the two greys slightly blue. The cap at 1 takes effect only if a grey is
            // raised above about 0.98.
            cairo_set_source_rgb(cr, v, v * 0.98, v * 1.02 > 1 ? 1 : v * 1.02);
            cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Draws one page. A picture that can't be loaded still gets its checkered tile and its label, so
// it stands out as an empty tile.
void Sheet(const std::string& title, const std::vector<fs::path>& files, const fs::path& root,
           const fs::path& out) {
    // Rounds up, so that a partly filled row gets its space: 7 pictures take (7 + 5) / 6 = 2 rows,
    // and the sheet is 410 pixels high.
    const int rows = (static_cast<int>(files.size()) + kColumns - 1) / kColumns;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kTileW, rows * kTileH + 30);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.32);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 16);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, 8, 21);
    cairo_show_text(cr, title.c_str());
    for (std::size_t k = 0; k < files.size(); ++k) {
        // The integer division gives the row: picture 7 stands in column 1 of row 1, at (220,
        // 220).
        const double tx = (k % kColumns) * kTileW, ty = 30 + (k / kColumns) * kTileH;
        // Leaves 4 pixels at the sides and the top, and room below for the label, whose baseline
        // is 10 pixels above the tile's lower edge.
        Checker(cr, tx + 4, ty + 4, kTileW - 8, kTileH - 30);
        cairo_surface_t* pic = cairo_image_surface_create_from_png(files[k].c_str());
        const int w = cairo_image_surface_get_width(pic), h = cairo_image_surface_get_height(pic);
        if (cairo_surface_status(pic) == CAIRO_STATUS_SUCCESS && w > 0 && h > 0) {
            // Shrinks to fit but never enlarges. A picture of 424x160 in the area of 212x160 gets
            // the smaller of 0.5 and 1, and is drawn as 212x80.
            const double scale = std::min(1.0, std::min((kTileW - 8.0) / w, (kTileH - 30.0) / h));
            cairo_save(cr);
            // Centres the scaled picture in the checkered area; the one above starts 40 pixels
            // below its top. The translation comes before the scaling so that it counts in sheet
            // pixels.
            cairo_translate(cr, tx + 4 + (kTileW - 8 - w * scale) / 2, ty + 4 + (kTileH - 30 - h * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, pic, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(pic);
        // The size shown is the picture's own, not the size it is drawn at.
        const std::string label = files[k].filename().string() + "  " + std::to_string(w) + "x" + std::to_string(h);
        cairo_set_font_size(cr, 11);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, tx + 6, ty + kTileH - 10);
        cairo_show_text(cr, label.c_str());
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, out.c_str());
    cairo_surface_destroy(s);
    std::printf("%s (%zu pictures)\n", out.c_str(), files.size());
    (void)root;
}

// Draws the pictures at their game positions and scales into one 800x600 screen.
struct Layer {
    // Relative to the data folder.
    std::string file;
    double x, y, scale;
};

// Layers are painted in list order, each over the ones before it. One that can't be loaded is
// skipped, and the rest of the screen is still written.
void Screen(const fs::path& data, const std::string& name, const std::vector<Layer>& layers, const fs::path& out) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    for (const Layer& l : layers) {
        cairo_surface_t* pic = cairo_image_surface_create_from_png((data / l.file).c_str());
        if (cairo_surface_status(pic) == CAIRO_STATUS_SUCCESS) {
            cairo_save(cr);
            cairo_translate(cr, l.x, l.y);
            cairo_scale(cr, l.scale, l.scale);
            cairo_set_source_surface(cr, pic, 0, 0);
            // The filter belongs to the source pattern, which cairo_set_source_surface has just
            // created, so it has to be set after that call and for each layer anew.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(pic);
    }
    cairo_destroy(cr);
    const fs::path file = out / ("screen_" + name + ".png");
    cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
    std::printf("%s\n", file.c_str());
}

void Screens(const fs::path& data, const fs::path& out) {
    // The layers that lie over a screen's own pictures.
    const std::vector<Layer> book = {{"image/Common/front02.png", 0, 0, 1},
                                     {"image/Common/front1_1.png", 0, 0, 1},
                                     {"image/Common/front1_2.png", 29, 0, 1}};
    // Puts the back page beneath the given layers and the book on top, so the book can cover parts
    // of them. The calls below all keep the book.
    auto with = [&](std::vector<Layer> inner, bool withBook = true) {
        std::vector<Layer> all = {{"image/Common/back.png", 29, 0, 1}};
        all.insert(all.end(), inner.begin(), inner.end());
        if (withBook) {
            all.insert(all.end(), book.begin(), book.end());
        }
        return all;
    };
    // Eleven layers in all: the back page, these seven and the three of the book. The cursor comes
    // last of the seven so that it lies over the menu entries.
    Screen(data, "menu",
           with({{"image/Title/TeamName.png", 227, 100, 1},
                 {"image/Title/MenuBar.png", 0, 280, 1},
                 {"image/Title/main_start.png", 300, 340, 1},
                 {"image/Title/main_help.png", 302, 402, 1},
                 {"image/Title/main_credits.png", 300, 460, 1},
                 {"image/Title/main_quit.png", 300, 520, 1},
                 {"image/Support/Cursor_Rock.png", 380, 420, 1}}),
           out);
    Screen(data, "intro_school", with({{"image/Title/School.png", 227, 100, 1},
                                       {"image/Title/Tovrel_4.png", 198, 42, 1}}),
           out);
    Screen(data, "intro_kestrune", with({{"image/Title/Kestrune.png", 227, 100, 1},
                                         {"image/Title/QuillMoss_7.png", 198, 42, 1}}),
           out);
    Screen(data, "stage_panel",
           with({{"image/Support/Inventory.png", 40, 40, 1},
                 {"image/Support/inventoryNum.png", 240, 200, 1},
                 {"image/Support/Not_page.png", 230, 115, 1},
                 {"image/Common/next02.png", 0, 0, 1},
                 {"image/Common/help_p.png", 25, 23, 1}}),
           out);
    Screen(data, "stage_gameover", with({{"image/Support/gameover1.png", 100, 185, 1},
                                         {"image/Support/Not_page.png", 230, 115, 1}}),
           out);
    Screen(data, "stage_esc",
           with({{"image/One/esc.png", 106, 85, 1},
                 {"image/One/esc_resume.png", 306, 280, 1},
                 {"image/One/esc_main.png", 308, 342, 1},
                 {"image/One/esc_quit.png", 306, 400, 1}}),
           out);
    Screen(data, "help1", with({{"image/Title/help1.png", 0, 0, 1}}), out);
    Screen(data, "help2", with({{"image/Title/help2.png", 0, 0, 1}}), out);
    Screen(data, "credits", with({{"image/Title/credits.png", 0, 0, 1}}), out);
    // A scale of 2 doubles the picture but not its position: the skip picture still starts at
    // (733, 550).
    Screen(data, "opening_hand", with({{"image/Title/Opening/Openinghand_12.png", 0, 230, 2},
                                       {"image/Title/Opening/Opening_skip.png", 733, 550, 2}}),
           out);
    Screen(data, "opening_char", with({{"image/Title/Opening/Openinghand_41.png", 320, 100, 2},
                                       {"image/Title/Opening/OpeningChar.png", 90, 345, 1},
                                       {"image/Title/Opening/OpeningHill.png", 400, 0, 2},
                                       {"image/Title/Opening/Opening_skip.png", 733, 550, 2}}),
           out);
    Screen(data, "ending_room", with({{"image/Ending/room.png", 20, 0, 2},
                                      {"image/Ending/char12.png", 64, 356, 2},
                                      {"image/Ending/hand5.png", 0, 0, 2}}),
           out);
    Screen(data, "ending_stone", with({{"image/Ending/room.png", 20, 0, 2},
                                       {"image/Ending/char15.png", 64, 356, 2},
                                       {"image/Bag/Tear/stone.png", 88, 78, 2},
                                       {"image/Ending/end2.png", 300, 0, 2}}),
           out);
}

}  // namespace

// Collects the pictures by folder, sorts each folder, cuts it into pages for Sheet and finally
// draws the composed screens. Missing arguments end the run with 2 before anything is written.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER OUT_FOLDER [FILTER]\n", argv[0]);
        return 2;
    }
    const fs::path data = argv[1], out = argv[2];
    const std::string filter = argc > 3 ? argv[3] : "";
    // Has to come before the first sheet, since cairo does not create folders when it writes a
    // PNG.
    fs::create_directories(out);
    std::map<std::string, std::vector<fs::path>> byFolder;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        // The extension is compared by case, so .PNG is passed over. The filter looks at the whole
        // path, including the data folder as it was given.
        if (entry.is_regular_file() && entry.path().extension() == ".png" &&
            entry.path().string().find(filter) != std::string::npos) {
            // Pictures lying directly in the data folder are grouped under ".".
            byFolder[fs::relative(entry.path().parent_path(), data).string()].push_back(entry.path());
        }
    }
    for (auto& [folder, files] : byFolder) {
        // Natural order, so that frame 2 comes before frame 10.
        std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
            // A shorter name comes first, and names of equal length go by the alphabet: frame2.png
            // before frame10.png, but also b.png before ab.png.
            const std::string x = a.filename().string(), y = b.filename().string();
            return x.size() != y.size() ? x.size() < y.size() : x < y;
        });
        // Without the slashes the folder becomes part of a file name and all sheets land side by
        // side: image/Title/Opening gives image_Title_Opening.
        std::string name = folder;
        std::replace(name.begin(), name.end(), '/', '_');
        const std::size_t perSheet = kColumns * kRows;
        // With 65 pictures, start is 0, 30 and 60, and the pages hold 30, 30 and 5; the minimum
        // below keeps the last page from reaching past the end.
        for (std::size_t start = 0, page = 1; start < files.size(); start += perSheet, ++page) {
            std::vector<fs::path> part(files.begin() + start,
                                       files.begin() + std::min(files.size(), start + perSheet));
            Sheet(folder + " (" + std::to_string(page) + ")", part, data,
                  out / ("sheet_" + name + "_" + std::to_string(page) + ".png"));
        }
    }
    // The screens open their pictures by fixed paths whatever the filter keeps, so a filtered run
    // leaves them out.
    if (filter.empty()) {
        Screens(data, out);
    }
    return 0;
}
