// Pictures the game draws side by side, each copy overlapping the next, join
// without a seam: the ground ring's strips (200 apart, 232 wide on the
// screen, drawn in index order whichever stands to the left) and the
// boardwalk's twelve sections (89 apart, with one missing). Each is put
// together here as the stage draws it, at scale 2 without smoothing, and
// looked at along the joins.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "generated_level.h"

namespace {

using namespace generated_level;

constexpr int kScale = 2;
// Strip i of the ring is background object 50 + i.
constexpr int kFirstStrip = 50, kStrips = 6, kStripSpacing = 200;
constexpr int kBoardwalk = 20, kBoardSpacing = 89;
// Where the stage draws the boardwalk's sections from its x: no section at
// x + 890, the gap.
const std::vector<int> kSections = {0, 89, 178, 267, 356, 445, 534, 623, 712, 801, 979, 1068};
constexpr int kGapLeft = 890, kGapRight = 979;
// How far the brightness just right of a join may lie from that just left
// of it (0..255, see Jump): a drawing's own grain and pebbles stay well
// below it, a strip shaded light to dark from its left jumps by tens.
constexpr double kMostJump = 4.0;
constexpr int kWindow = 8;  // screen columns on each side of a join

double Luma(const Surface& s, int x, int y) {
    return 0.299 * s.at(x, y, 2) + 0.587 * s.at(x, y, 1) + 0.114 * s.at(x, y, 0);
}

std::unique_ptr<Surface> Load(const std::string& gamePath) {
    auto p = std::make_unique<Surface>(cairo_image_surface_create_from_png(FileOf(gamePath).c_str()));
    EXPECT_TRUE(p->ok()) << gamePath;
    return p;
}

struct Copy {
    const Surface* picture;
    int x;
    int columns;  // of the picture, from its left; all when 0
};

// The copies drawn in order at scale 2 and at alpha, each at its x, over an
// empty screen or over the page.
std::unique_ptr<Surface> Compose(int width, int height, const std::vector<Copy>& copies, bool page, double alpha) {
    auto out = std::make_unique<Surface>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_t* cr = cairo_create(out->get());
    if (page) {
        cairo_set_source_rgb(cr, 0.96, 0.92, 0.82);
        cairo_paint(cr);
    }
    for (const Copy& c : copies) {
        cairo_save(cr);
        cairo_translate(cr, c.x, 0);
        cairo_scale(cr, kScale, kScale);
        cairo_rectangle(cr, 0, 0, c.columns > 0 ? c.columns : c.picture->w(), c.picture->h());
        cairo_clip(cr);
        cairo_set_source_surface(cr, c.picture->get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    return out;
}

// The rows (of the screen, at scale 2) that the picture fills across its
// first `columns` columns: where a copy covers what lies under it.
std::vector<int> FilledRows(const Surface& p, int columns) {
    std::vector<int> rows;
    for (int y = 0; y < p.h(); ++y) {
        bool filled = true;
        for (int x = 0; x < columns && filled; ++x) {
            filled = p.alpha(x, y) >= 250;
        }
        if (filled) {
            rows.push_back(kScale * y);
            rows.push_back(kScale * y + 1);
        }
    }
    return rows;
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// How much brighter or darker the columns right of screen column x are than
// those left of it: row by row, the middle brightness of a few columns on
// each side, so that a pebble or a blade of grass by the join does not
// count; and of the rows' differences the middle one, so that a shading
// across the join counts however it runs down the rows.
double Jump(const Surface& s, int x, const std::vector<int>& rows) {
    std::vector<double> jumps;
    for (int y : rows) {
        std::vector<double> left, right;
        for (int k = 0; k < kWindow; ++k) {
            left.push_back(Luma(s, x - 1 - k, y));
            right.push_back(Luma(s, x + k, y));
        }
        jumps.push_back(Median(right) - Median(left));
    }
    return Median(jumps);
}

// --- the ground ring -----------------------------------------------------------------

TEST(Seams, GroundStripsJoinWhicheverLiesOnTop) {
    std::vector<std::unique_ptr<Surface>> strips;
    for (int i = 0; i < kStrips; ++i) {
        strips.push_back(Load(L().backImg[kFirstStrip + i]));
        ASSERT_TRUE(strips.back()->ok());
    }
    const int w = kScale * strips[0]->w(), h = kScale * strips[0]->h();
    ASSERT_GT(w, kStripSpacing + kWindow) << "strips that do not overlap leave a crack";
    const std::vector<int> rows = FilledRows(*strips[0], strips[0]->w());
    ASSERT_GT(rows.size(), 20u) << "the strip's path and grass";
    // Every strip follows every other somewhere round the ring; the one
    // drawn later covers the other's end, or the other's start covers it.
    for (int a = 0; a < kStrips; ++a) {
        for (int b = 0; b < kStrips; ++b) {
            for (const bool rightOnTop : {true, false}) {
                const Copy left{strips[a].get(), 0, 0}, right{strips[b].get(), kStripSpacing, 0};
                const auto screen = Compose(
                    kStripSpacing + w, h, rightOnTop ? std::vector<Copy>{left, right} : std::vector<Copy>{right, left},
                    true, 248 / 255.0);
                const int join = rightOnTop ? kStripSpacing : w;
                const double jump = Jump(*screen, join, rows);
                EXPECT_LE(std::fabs(jump), kMostJump)
                    << "strip " << kFirstStrip + b << " after " << kFirstStrip + a << ", "
                    << (rightOnTop ? "on top" : "under it") << ": the ground's brightness jumps by " << jump
                    << " at the join";
            }
        }
    }
}

// The part of a strip that the next one covers is the same in every strip,
// so the ground does not change at a join whichever one is drawn last.
TEST(Seams, GroundStripsOverlapWithTheSamePicture) {
    std::vector<std::unique_ptr<Surface>> strips;
    for (int i = 0; i < kStrips; ++i) {
        strips.push_back(Load(L().backImg[kFirstStrip + i]));
        ASSERT_TRUE(strips.back()->ok());
    }
    const int period = kStripSpacing / kScale, overlap = strips[0]->w() - period;
    ASSERT_GT(overlap, 0);
    for (int a = 0; a < kStrips; ++a) {
        for (int b = 0; b < kStrips; ++b) {
            int differ = 0;
            for (int y = 0; y < strips[a]->h(); ++y) {
                for (int x = 0; x < overlap; ++x) {
                    for (int c = 0; c < 4; ++c) {
                        differ += std::abs(strips[a]->at(period + x, y, c) - strips[b]->at(x, y, c)) > 2;
                    }
                }
            }
            EXPECT_EQ(differ, 0) << "the end of strip " << kFirstStrip + a << " and the start of strip "
                                 << kFirstStrip + b;
        }
    }
}

// --- the boardwalk -------------------------------------------------------------------

class Boardwalk : public testing::Test {
protected:
    void SetUp() override {
        section_ = Load(L().backImg[kBoardwalk]);
        ASSERT_TRUE(section_->ok());
        whole_ = Compose(Width(), kScale * section_->h(), Copies(0), false, 1.0);
        rows_ = FilledRows(*section_, kBoardSpacing / kScale);
        ASSERT_FALSE(rows_.empty()) << "the boardwalk's section fills no row across";
    }
    int Width() const { return kSections.back() + kScale * section_->w(); }
    int End() const { return kSections.back() + kBoardSpacing; }  // where the last section's own part ends
    std::vector<Copy> Copies(int columns) const {
        std::vector<Copy> copies;
        for (int d : kSections) {
            copies.push_back({section_.get(), d, columns});
        }
        return copies;
    }

    std::unique_ptr<Surface> section_, whole_;
    std::vector<int> rows_;
};

// From its first board to its last, gap included, the boardwalk covers the
// road on the rows it fills: no crack of page or road between sections.
TEST_F(Boardwalk, LeavesNoCrackBetweenItsSections) {
    for (int x = 0; x < End(); ++x) {
        int bare = 0;
        for (int y : rows_) {
            bare += whole_->alpha(x, y) < 250;
        }
        ASSERT_EQ(bare, 0) << "screen column x + " << x << " of the boardwalk lets the road show through";
    }
}

TEST_F(Boardwalk, JoinsItsSectionsWithoutASeam) {
    for (std::size_t k = 1; k < kSections.size(); ++k) {
        if (kSections[k] - kSections[k - 1] != kBoardSpacing) {
            continue;  // the gap
        }
        const double jump = Jump(*whole_, kSections[k], rows_);
        EXPECT_LE(std::fabs(jump), kMostJump)
            << "the boardwalk's brightness jumps by " << jump << " at x + " << kSections[k];
    }
}

// What a section draws to the right of its own part shows only where no
// section follows: the next one hides it wholly.
TEST_F(Boardwalk, ShowsWhatLiesBeyondASectionOnlyInTheGap) {
    const auto ownParts = Compose(Width(), kScale * section_->h(), Copies(kBoardSpacing / kScale + 1), false, 1.0);
    int shown = 0, firstX = -1;
    for (int x = 0; x < End(); ++x) {
        if (x >= kGapLeft && x < kGapRight) {
            continue;
        }
        for (int y = 0; y < whole_->h(); ++y) {
            for (int c = 0; c < 4; ++c) {
                if (whole_->at(x, y, c) != ownParts->at(x, y, c)) {
                    firstX = firstX < 0 ? x : firstX;
                    ++shown;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(shown, 0) << "pixels of the part beyond a section show between sections, first at x + " << firstX;
}

// Where the missing section leaves its gap, the stream shows under it.
TEST_F(Boardwalk, ShowsTheStreamInTheGap) {
    const int mid = (kGapLeft + kGapRight) / 2;
    int water = 0, looked = 0;
    for (int x = kGapLeft + 10; x < kGapRight - 10; ++x) {
        for (int y = whole_->h() / 2; y < whole_->h(); ++y) {
            ++looked;
            water += whole_->alpha(x, y) >= 250 && whole_->at(x, y, 0) > whole_->at(x, y, 2) + 20;  // bluer than red
        }
    }
    EXPECT_GT(water, looked * 3 / 4) << "the gap's lower half around x + " << mid << " is not water";
}

}  // namespace
