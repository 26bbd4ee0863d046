// A picture of the working folder's Data, read for its alpha the way the
// level's tests judge what the game draws on the road.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32.h"

namespace level_art {

// The screen row where the road's ground meets the foot of the page.
constexpr int kGroundY = 570;
// A pixel counts as drawn from this alpha on (soft shadows stay below it).
constexpr int kOpaque = 128;

class Picture {
public:
    explicit Picture(std::string gamePath) {
        std::replace(gamePath.begin(), gamePath.end(), '\\', '/');
        s_ = cairo_image_surface_create_from_png(gamePath.c_str());
    }
    ~Picture() { cairo_surface_destroy(s_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
    int height() const { return cairo_image_surface_get_height(s_); }

    // The lowest row of the frame that holds a drawn pixel, -1 for none.
    int LowestDrawnRow(const RECT& f) const {
        for (int y = f.bottom - 1; y >= f.top; --y) {
            for (int x = f.left; x < f.right; ++x) {
                if (Drawn(x, y)) {
                    return y;
                }
            }
        }
        return -1;
    }

    // The runs of drawn pixels along row y, as [first, last + 1) columns.
    std::vector<std::pair<int, int>> DrawnRuns(int y) const {
        std::vector<std::pair<int, int>> runs;
        const int w = cairo_image_surface_get_width(s_);
        for (int x = 0; x < w; ++x) {
            if (!Drawn(x, y)) {
                continue;
            }
            if (runs.empty() || runs.back().second < x) {
                runs.emplace_back(x, x + 1);
            } else {
                runs.back().second = x + 1;
            }
        }
        return runs;
    }

private:
    bool Drawn(int x, int y) const {
        const unsigned char* d = cairo_image_surface_get_data(s_);
        const int stride = cairo_image_surface_get_stride(s_);
        return d[y * stride + x * 4 + 3] >= kOpaque;  // ARGB32, little-endian
    }

    cairo_surface_t* s_;
};

}  // namespace level_art
