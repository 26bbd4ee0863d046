// The parts of the layer the game leans on beyond the frame: data paths,
// rectangles, the random generator, number formatting, exit-time order.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/crt.h"
#include "platform/paths.h"
#include "platform/win32.h"
#include "support/game_fixture.h"

using testing_support::GameTest;

namespace {

// The right and bottom sides lie outside the rectangle. For {10, 20, 30, 40} the point (29, 39) is
// the last one inside, while x 30 or y 40 is already out, so rectangles that share an edge never
// both claim a point.
TEST(Rectangles, PointInRectIncludesLeftAndTopOnly) {
    const RECT r{10, 20, 30, 40};
    struct Case {
        LONG x, y;
        BOOL inside;
    };
    for (Case c : {Case{10, 20, TRUE}, Case{29, 39, TRUE}, Case{30, 20, FALSE}, Case{10, 40, FALSE},
                   Case{9, 25, FALSE}, Case{15, 19, FALSE}}) {
        EXPECT_EQ(PtInRect(&r, POINT{c.x, c.y}), c.inside) << c.x << "," << c.y;
    }
    // With left equal to right, or right below left, no x is both at or past the left and short of
    // the right, so such a rectangle holds no point.
    const RECT empty{5, 5, 5, 10};
    EXPECT_FALSE(PtInRect(&empty, POINT{5, 6}));
    const RECT inverted{10, 10, 0, 0};
    EXPECT_FALSE(PtInRect(&inverted, POINT{5, 5}));
}

TEST(Rectangles, IntersectNeedsAnOverlapAndIsSymmetric) {
    struct Case {
        RECT a, b;
        BOOL touch;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, TRUE},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, FALSE},  // edges that only meet
        {{0, 0, 10, 10}, {2, 2, 3, 3}, TRUE},      // inside
        {{0, 0, 0, 0}, {0, 0, 10, 10}, FALSE},     // empty touches nothing
        {{0, 0, 10, 10}, {-5, -5, 1, 1}, TRUE},
        {{0, 0, 10, 10}, {20, 20, 30, 30}, FALSE},
    };
    for (const Case& c : cases) {
        RECT out{1, 1, 1, 1};
        // The answer must not depend on which rectangle comes first, so each pair is tried both
        // ways.
        EXPECT_EQ(IntersectRect(&out, &c.a, &c.b), c.touch);
        EXPECT_EQ(IntersectRect(&out, &c.b, &c.a), c.touch);
        if (!c.touch) {
            EXPECT_EQ(out.right - out.left, 0);
        }
    }
    // The overlap takes the larger left and top and the smaller right and bottom: max(0, 5) = 5,
    // max(0, 2) = 2, min(10, 20) = 10, min(10, 8) = 8.
    RECT out;
    const RECT a{0, 0, 10, 10}, b{5, 2, 20, 8};
    ASSERT_TRUE(IntersectRect(&out, &a, &b));
    EXPECT_EQ(out.left, 5);
    EXPECT_EQ(out.top, 2);
    EXPECT_EQ(out.right, 10);
    EXPECT_EQ(out.bottom, 8);
}

TEST(Random, SameSequenceAsTheGeneratorTheGameWasMadeWith) {
    crt::srand(1);
    // These are the first five values Microsoft's C runtime gives after srand(1).
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int e : expected) {
        EXPECT_EQ(crt::rand(), e);
    }
    crt::srand(12345);
    for (int i = 0; i < 1000; ++i) {
        const int r = crt::rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, crt::RAND_MAX_VALUE);
    }
}

TEST(Formatting, WsprintfFormatsSignedDecimal) {
    char text[128];
    // The return value counts the characters without the closing zero: '-', '4' and '2' make 3.
    EXPECT_EQ(wsprintfA(text, "%d", -42), 3);
    EXPECT_STREQ(text, "-42");
    wsprintfA(text, "%d", 2147483647);
    EXPECT_STREQ(text, "2147483647");
}

TEST(AtExit, RunsInReverseOrderOfRegistrationOnce) {
    std::string order;
    crt::atexit([&] { order += "a"; });
    crt::atexit([&] { order += "b"; });
    crt::atexit([&] {
        order += "c";
        // When c runs, a and b are still waiting. Adding d makes it the newest, so it goes before
        // b and a, which gives "cdba".
        crt::atexit([&] { order += "d"; });  // registered while exiting: runs next
    });
    crt::RunAtExit();
    EXPECT_EQ(order, "cdba");
    // A callback is dropped once it has run, so a second call adds nothing to the string.
    crt::RunAtExit();
    EXPECT_EQ(order, "cdba");
}

// ---- data paths on a case-sensitive file system --------------------------

class DataPaths : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/qm_paths_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root = tmpl;
        // The old folder is read before chdir, as TearDown needs it to find the way back.
        ASSERT_EQ(::getcwd(oldCwd, sizeof(oldCwd)), oldCwd);
        ASSERT_EQ(::chdir(root.c_str()), 0);
        ::mkdir("Data", 0755);
        ::mkdir("Data/image", 0755);
        ::mkdir("Data/image/Common", 0755);
        std::ofstream("Data/image/Common/back.png") << "x";
        std::ofstream("Data/Sound.txt") << "sound";
    }
    void TearDown() override {
        // The process leaves the folder before it is deleted, or it would be left standing in a
        // directory that no longer exists.
        ASSERT_EQ(::chdir(oldCwd), 0);
        std::system(("rm -rf " + root).c_str());
    }
    std::string root;
    char oldCwd[4096];
};

TEST_F(DataPaths, BackslashesBecomeSlashesAndCaseIsForgiven) {
    struct Case {
        const char* game;
        const char* found;
    };
    // Each part of the path is matched without regard to case. A part that is not on the disk
    // keeps the spelling asked for, behind the parts that were found, so a missing file still
    // gives a usable path.
    for (Case c : {Case{"Data\\image\\Common\\back.png", "Data/image/Common/back.png"},
                   Case{"Data\\Image\\common\\BACK.png", "Data/image/Common/back.png"},
                   Case{"data\\sound.TXT", "Data/Sound.txt"},
                   Case{"Data\\image\\Common\\none.png", "Data/image/Common/none.png"},
                   Case{"Data\\Nothing\\back.png", "Data/Nothing/back.png"}}) {
        EXPECT_EQ(platform::ResolveDataPath(c.game), c.found) << c.game;
    }
    // crt::fopen finds its file by the same forgiving match, and gives null for one that is
    // missing.
    std::FILE* f = crt::fopen("DATA\\SOUND.TXT", "r");
    ASSERT_NE(f, nullptr);
    char word[16] = {};
    EXPECT_EQ(std::fscanf(f, "%15s", word), 1);
    EXPECT_STREQ(word, "sound");
    std::fclose(f);
    EXPECT_EQ(crt::fopen("Data\\missing.txt", "r"), nullptr);
}

// ---- the message queue ------------------------------------------------------

class MessageQueue : public GameTest {};

TEST_F(MessageQueue, QuitComesOnlyAfterWaitingMessages) {
    WNDCLASSEXA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "c";
    RegisterClassExA(&wc);
    ASSERT_NE(CreateWindowExA(0, "c", "c", 0, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr), nullptr);
    // The quit is posted before the mouse moves, yet must come out after them.
    PostQuitMessage(0);
    device_->QueueMouseMove(1, 2);
    device_->QueueMouseMove(3, 4);
    MSG msg{};
    std::vector<UINT> seen;
    // PeekMessage returns true for WM_QUIT as well, unlike GetMessage, so the loop has to look for
    // it and break.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        seen.push_back(msg.message);
        if (msg.message == WM_QUIT) {
            break;
        }
    }
    EXPECT_EQ(seen, (std::vector<UINT>{WM_MOUSEMOVE, WM_MOUSEMOVE, WM_QUIT}));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));  // quit is taken once
}

}  // namespace
