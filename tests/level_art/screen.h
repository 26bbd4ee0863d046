// The screen one frame of the fake device shows: its draws painted in order
// from the working folder's pictures, each source rectangle stretched onto
// its quad without smoothing and at its alpha, as the real device draws them
// (the text and the cleared colour left out).
#pragma once

#include <cairo.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/fake/fake_device.h"

namespace level_art {

class Screen {
public:
    static constexpr int kW = 800, kH = 600;

    Screen() : s_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH)) {}
    ~Screen() {
        cairo_surface_destroy(s_);
        for (auto& [path, picture] : pictures_) {
            cairo_surface_destroy(picture);
        }
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The screen of a frame with these draws (the pictures are read once).
    void Paint(const std::vector<fake::DrawCall>& draws) {
        cairo_t* cr = cairo_create(s_);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const fake::DrawCall& d : draws) {
            cairo_surface_t* picture = Picture(d.path);
            const double sw = d.src.right - d.src.left, sh = d.src.bottom - d.src.top;
            if (!picture || sw <= 0 || sh <= 0) {
                continue;
            }
            // Texel (u, v) of the source lands at dst[0] + u * across + v * down.
            cairo_matrix_t m;
            cairo_matrix_init(&m, (d.dst[1].x - d.dst[0].x) / sw, (d.dst[1].y - d.dst[0].y) / sw,
                              (d.dst[3].x - d.dst[0].x) / sh, (d.dst[3].y - d.dst[0].y) / sh, d.dst[0].x, d.dst[0].y);
            cairo_save(cr);
            cairo_transform(cr, &m);
            cairo_translate(cr, -d.src.left, -d.src.top);
            cairo_rectangle(cr, d.src.left, d.src.top, sw, sh);
            cairo_clip(cr);
            cairo_set_source_surface(cr, picture, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
            cairo_paint_with_alpha(cr, d.alpha / 255.0);
            cairo_restore(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(s_);
    }

    // Channel 0 blue, 1 green, 2 red of the pixel (premultiplied; the back
    // page makes the whole book opaque).
    int at(int x, int y, int channel) const {
        return cairo_image_surface_get_data(s_)[y * cairo_image_surface_get_stride(s_) + x * 4 + channel];
    }
    bool Write(const std::string& file) const {
        return cairo_surface_write_to_png(s_, file.c_str()) == CAIRO_STATUS_SUCCESS;
    }

private:
    cairo_surface_t* Picture(const std::string& path) {
        if (path.empty()) {
            return nullptr;
        }
        cairo_surface_t*& p = pictures_[path];
        if (!p) {
            std::string file = path;
            std::replace(file.begin(), file.end(), '\\', '/');
            p = cairo_image_surface_create_from_png(file.c_str());
        }
        return cairo_surface_status(p) == CAIRO_STATUS_SUCCESS ? p : nullptr;
    }

    cairo_surface_t* s_;
    std::map<std::string, cairo_surface_t*> pictures_;
};

}  // namespace level_art
