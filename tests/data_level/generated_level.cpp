/*
 * Turns game paths into real files, parses the lists and records in them, and works out which
 * rectangles are cut from each picture. Tokens() splits a file on whitespace, Pairs() groups the
 * tokens in twos and Values() keeps just the numbers. L() runs these readers once and shares the
 * result as a constant Level, in which a picture list and its records are matched by index.
 * LevelSheets() joins those records with the fixed frame tables. Bad input is recorded as a
 * GoogleTest failure, and reading goes on with whatever was obtained.
 */
#include "generated_level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace generated_level {

std::string FileOf(const std::string& gamePath) {
    std::string rel = gamePath;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    // The first four characters go without a check, so the path must start with "Data". The slash
    // after it stays and joins the rest to QM_DATA_DIR: "Data\image\x.png" adds "/image/x.png".
    return std::string(QM_DATA_DIR) + rel.substr(4);  // drop "Data"
}

std::vector<std::string> Tokens(const std::string& gamePath) {
    std::ifstream in(FileOf(gamePath));
    // An ASSERT cannot be used in a function that returns a value, so a missing file records a
    // failure and gives an empty vector.
    EXPECT_TRUE(in.good()) << gamePath;
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) {
        tokens.push_back(t);
    }
    return tokens;
}

std::vector<Pair> Pairs(const std::string& gamePath) {
    const std::vector<std::string> t = Tokens(gamePath);
    EXPECT_EQ(t.size() % 2, 0u) << gamePath;
    std::vector<Pair> pairs;
    // A lone token at the end is skipped: five tokens give two pairs, besides the failure recorded
    // above.
    for (size_t i = 0; i + 1 < t.size(); i += 2) {
        size_t used = 0;
        long long v = 0;
        try {
            v = std::stoll(t[i + 1], &used);
        } catch (...) {
            ADD_FAILURE() << gamePath << ": not an integer: " << t[i + 1];
        }
        // Catches text after the number: "12px" parses as 12 with two characters used out of four.
        // After an exception the count is still 0, so this fails too, and the pair is stored with
        // value 0 to keep later fields in place.
        EXPECT_EQ(used, t[i + 1].size()) << gamePath << ": " << t[i + 1];
        pairs.push_back({t[i], v});
    }
    return pairs;
}

std::vector<int> Values(const std::string& gamePath) {
    std::vector<int> v;
    for (const Pair& p : Pairs(gamePath)) {
        // The label is dropped, so the order of the pairs in the file alone decides which field a
        // number becomes.
        v.push_back(static_cast<int>(p.value));
    }
    return v;
}

Size PngSize(const std::string& gamePath) {
    std::ifstream in(FileOf(gamePath), std::ios::binary);
    // A PNG starts with an 8-byte signature, then the IHDR chunk's length and type, then width at
    // byte 16 and height at byte 20. These 24 bytes are enough, and a shorter file makes the read
    // fail.
    unsigned char b[24] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !std::equal(sig, sig + 8, b) || std::string(reinterpret_cast<char*>(b + 12), 4) != "IHDR") {
        ADD_FAILURE() << "not a PNG: " << gamePath;
        return {};
    }
    // PNG numbers are stored with the highest byte first: 00 00 03 20 is 3 * 256 + 32 = 800.
    auto be = [&](int at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
    return {be(16), be(20)};
}

bool Touch(const Rect& a, const Rect& c) {
    // The comparisons are strict, so rectangles that share only an edge do not touch: 0..10 and
    // 10..20 give 10 < 10. An empty rectangle touches nothing.
    return std::max(a.l, c.l) < std::min(a.r, c.r) && std::max(a.t, c.t) < std::min(a.b, c.b);
}

const Level& L() {
    // Built on the first call only, so a failure while reading is reported in the test that makes
    // that call.
    static const Level level = [] {
        Level l;
        l.charImg = Tokens("Data\\Address\\One\\Char_Normal.txt");
        l.headImg = Tokens("Data\\Address\\One\\Char_Head.txt");
        l.backImg = Tokens("Data\\Address\\One\\Back_OBJ.txt");
        l.collImg = Tokens("Data\\Address\\One\\Collision_OBJ.txt");
        l.charData = Tokens("Data\\Text\\One\\Char_OBJ.txt");
        l.backData = Tokens("Data\\Text\\One\\Back_OBJ.txt");
        l.collData = Tokens("Data\\Text\\One\\Coll_OBJ.txt");
        l.tearImg = Tokens("Data\\Address\\Bag\\Tear.txt");
        l.holeImg = Tokens("Data\\Address\\Bag\\Hole.txt");
        l.smallImg = Tokens("Data\\Address\\Bag\\Small.txt");
        l.tearingImg = Tokens("Data\\Address\\Bag\\Tearing.txt");
        l.tearData = Tokens("Data\\Text\\Bag\\Tear_OBJ.txt");
        l.tearingData = Tokens("Data\\Text\\Bag\\Tearing_OBJ.txt");
        // Record i comes from entry i of the data list, so the data lists must be read before
        // these loops, and their order must match the picture lists.
        for (const auto& p : l.charData) l.chr.push_back(Values(p));
        for (const auto& p : l.backData) l.back.push_back(Values(p));
        for (const auto& p : l.collData) l.coll.push_back(Values(p));
        for (const auto& p : l.tearData) l.obj.push_back(Values(p));
        for (const auto& p : l.tearingData) l.anim.push_back(Values(p));
        l.head = Values("Data\\Text\\Head_OBJ.txt");
        return l;
    }();
    return level;
}

int BackFrames(int i) {
    // Each entry is an object's index and its frame count. The order is free because the whole
    // table is searched.
    static const std::pair<int, int> animated[] = {{1, 3},   {12, 5}, {13, 3}, {6, 4},  {14, 3}, {16, 3},
                                                   {17, 5},  {18, 3}, {19, 2}, {21, 4}, {22, 3}, {23, 8},
                                                   {24, 4},  {25, 5}, {27, 5}, {29, 4}, {30, 8}, {31, 5},
                                                   {56, 3},  {59, 3}, {57, 5}, {58, 4}, {73, 2}, {74, 3},
                                                   {75, 2},  {90, 3}, {91, 3}, {93, 5}, {94, 5}};
    for (const auto& [obj, n] : animated) {
        if (obj == i) return n;
    }
    return 1;
}

bool CollIsStrip(int k) { return k == 5 || k == 11 || k == 15 || k == 17 || k == 18 || k == 19 || k == 22; }

int BagFrames(int i) {
    switch (i) {
        case 2: return 4;
        case 5: case 12: return 3;
        case 7: case 9: case 13: return 2;
        default: return 1;
    }
}

namespace {

std::vector<Rect> Strip(int fw, int fh, int n) {
    std::vector<Rect> frames;
    for (int j = 0; j < n; ++j) {
        // Right and bottom edges are exclusive: with a width of 40, frame 1 spans 40 to 80 and
        // does not touch frame 0.
        frames.push_back({j * fw, 0, (j + 1) * fw, fh});
    }
    return frames;
}

std::vector<Rect> Whole(const std::string& picture) {
    const Size s = PngSize(picture);
    return {{0, 0, s.w, s.h}};
}

}  // namespace

std::vector<Sheet> LevelSheets() {
    const Level& l = L();
    std::vector<Sheet> sheets;
    for (size_t m = 0; m < l.chr.size(); ++m) {
        const std::vector<int>& c = l.chr[m];
        sheets.push_back({l.charImg[m], "character " + std::to_string(m), Strip(c[W], c[H], c[kCharFrames])});
    }
    for (size_t v = 0; v < l.headImg.size(); ++v) {
        sheets.push_back({l.headImg[v], "head " + std::to_string(v), Strip(l.head[W], l.head[H], 5)});
    }
    for (size_t i = 0; i < l.back.size(); ++i) {
        const int n = BackFrames(static_cast<int>(i));
        const std::vector<int>& b = l.back[i];
        sheets.push_back({l.backImg[i], "background " + std::to_string(i),
                          n == 1 ? Whole(l.backImg[i]) : Strip(b[W], b[H], n)});
    }
    for (size_t k = 0; k < l.coll.size(); ++k) {
        const std::vector<int>& c = l.coll[k];
        const int fw = c[W], fh = c[H];
        std::vector<Rect> frames;
        for (int j = 0; j < c[kCollFrames]; ++j) {
            // For a sheet in two rows, frame 4 of size 100 by 80 becomes left 100, top 80, right
            // 200, bottom 160. CollSheetNeed() in the tests assumes the same layout.
            frames.push_back(CollIsStrip(static_cast<int>(k)) || j < 3
                                 ? Rect{j * fw, 0, (j + 1) * fw, fh}
                                 : Rect{(j - 3) * fw, fh, (j - 2) * fw, 2 * fh});
        }
        sheets.push_back({l.collImg[k], "collision " + std::to_string(k), frames});
        if (k == 24) {
            sheets.push_back({"Data\\image\\One\\Back_OBJ\\tent_burn.png", "the burning tent", frames});
        }
    }
    for (size_t i = 0; i < l.obj.size(); ++i) {
        const std::vector<int>& o = l.obj[i];
        const std::vector<int>& a = l.anim[i];
        const std::string n = std::to_string(i);
        sheets.push_back({l.tearImg[i], "bag object " + n, Strip(o[W], o[H], BagFrames(static_cast<int>(i)))});
        sheets.push_back({l.tearingImg[i], "tearing strip " + n, Strip(a[W], a[H], a[kAnimFrames])});
        sheets.push_back({l.holeImg[i], "hole " + n, Whole(l.holeImg[i])});
        sheets.push_back({l.smallImg[i], "icon " + n, Whole(l.smallImg[i])});
    }
    return sheets;
}

}  // namespace generated_level
