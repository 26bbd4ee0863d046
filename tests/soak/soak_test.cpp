// Games in a row through the whole program (WinMain) on the fake device with
// the virtual clock: the solved road from the title's menu to the ending and
// back, a game left through the Esc menu's main button after the opening's
// skip, and one after the whole opening. Between games, at the title's menu,
// the memory in use, the open files, the live textures and the frame arrays
// must stay where the first round of games left them.
//
// QM_SOAK_GAMES sets the number of games (20 by default):
//   QM_SOAK_GAMES=200 build/tests/soak/test_soak
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stage_one/frame_arrays.h"
#include "support/script.h"
#include "support/script_fixture.h"

// Under the address sanitizer, malloc's own figures say nothing; its
// allocator counts what is in use.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {

using testing_support::ScriptAction;

std::size_t AllocatedBytes() {
    if (__sanitizer_get_current_allocated_bytes) {
        return __sanitizer_get_current_allocated_bytes();
    }
    // Chunks of the heap and those mapped on their own. The thread cache
    // counts the chunks it keeps as in use: main turns it off.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int OpenFiles() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++n;
    }
    return n;
}

int Games() {
    const char* games = std::getenv("QM_SOAK_GAMES");
    return games && std::atoi(games) > 0 ? std::atoi(games) : 20;
}

// One game's worth of script, from the title's menu back to it.
struct Game {
    std::string name;
    std::vector<ScriptAction> actions;
};

struct Sample {
    std::size_t allocated = 0;
    long residentKb = 0;
    int openFiles = 0;
    int textures = 0;
    int frameArrays = 0;
};

using SoakTest = testing_support::ScriptTest;

TEST_F(SoakTest, GamesInARowLeaveMemoryFilesTexturesAndFrameArraysWhereTheyWere) {
    // The solved road's script: up to the title's menu, then a game from it.
    const std::vector<ScriptAction> solve =
        testing_support::LoadScript(std::string(QM_PLAY_SCRIPTS_DIR) + "/solve.play");
    std::size_t start = 0;
    while (start < solve.size() && solve[start].kind != ScriptAction::Click) {
        ++start;
    }
    ASSERT_LT(start, solve.size()) << "solve.play clicks Start somewhere";
    const std::vector<Game> kinds = {
        {"solved", {solve.begin() + static_cast<long>(start), solve.end()}},
        {"left_by_the_esc_menu",
         testing_support::LoadScript(std::string(QM_SCRIPTS_DIR) + "/left_by_the_esc_menu.play")},
        {"opening_watched", testing_support::LoadScript(std::string(QM_SCRIPTS_DIR) + "/opening_watched.play")},
    };

    const int games = Games();
    std::vector<ScriptAction> script(solve.begin(), solve.begin() + static_cast<long>(start));
    for (int g = 0; g < games; ++g) {
        const Game& game = kinds[static_cast<std::size_t>(g) % kinds.size()];
        script.insert(script.end(), game.actions.begin(), game.actions.end());
        ScriptAction end;
        end.kind = ScriptAction::Shot;
        end.name = "game " + std::to_string(g + 1) + " " + game.name;
        script.push_back(end);
    }

    std::vector<Sample> samples;
    std::vector<std::string> notAtTheMenu;
    testing::internal::CaptureStdout();
    const testing_support::ScriptRun run = testing_support::PlayScript(*device_, script, [&](const ScriptAction& a) {
        if (a.kind != ScriptAction::Shot || a.name.rfind("game ", 0) != 0) {
            return;
        }
        if (testing_support::Probe("stage") != "title" || testing_support::Probe("menu") != "1.1") {
            notAtTheMenu.push_back(a.name);
        }
        // What the fake devices record is the test's, not the game's.
        device_->ClearRecords();
        audio_.ClearRecords();
        samples.push_back(Sample{AllocatedBytes(), ResidentKb(), OpenFiles(), device_->liveTextures(),
                                 frame_arrays::Live()});
    });
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(run.failures, std::vector<std::string>{});
    EXPECT_EQ(notAtTheMenu, std::vector<std::string>{});
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(games));

    // The first round of each kind warms up what stays for the program's
    // life (the title's pictures, the bag, buffers grown to their size).
    const std::size_t warm = kinds.size();
    ASSERT_GT(samples.size(), warm);
    const Sample& base = samples[warm - 1];
    long long mostGrowth = 0;
    for (std::size_t i = warm; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        SCOPED_TRACE("after game " + std::to_string(i + 1));
        EXPECT_EQ(s.textures, base.textures);
        EXPECT_EQ(s.frameArrays, base.frameArrays);
        EXPECT_EQ(s.openFiles, base.openFiles);
        mostGrowth = std::max(mostGrowth, static_cast<long long>(s.allocated) - static_cast<long long>(base.allocated));
    }
    // The heap's own figure drifts by a few kilobytes as its free lists
    // settle (no object of the game's lives on: the sanitizer build counts
    // exactly, and checks for leaks at exit). Over 200 games a game that
    // kept 100 bytes fails this, over 20 one that kept 1 kB.
    constexpr long long kMostGrowth = 16 * 1024;
    EXPECT_LE(mostGrowth, kMostGrowth);
    const Sample& last = samples.back();
    std::printf("%d games in %u ms of virtual time (%d frames): in use %zu bytes after game %zu, %zu after the "
                "last, at most %lld more between; resident %ld kB then %ld kB; %d open files, %d textures, "
                "%d frame arrays at the menu\n",
                games, run.ms, run.frames, base.allocated, warm, last.allocated, mostGrowth, base.residentKb,
                last.residentKb, last.openFiles, last.textures, last.frameArrays);

    RunExit();
    EXPECT_EQ(device_->liveTextures(), 0);
    EXPECT_EQ(frame_arrays::Live(), 0);
}

}  // namespace

// The heap's thread cache keeps freed chunks that its figures count as in
// use, a drift of tens of kilobytes that would read as growth: the program
// runs with it off, and starts itself again so when it is not, so that it
// can be run as it is.
int main(int argc, char** argv) {
    const std::string off = "glibc.malloc.tcache_count=0";
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (!tunables || !std::strstr(tunables, off.c_str())) {
        const std::string value = tunables && *tunables ? std::string(tunables) + ":" + off : off;
        setenv("GLIBC_TUNABLES", value.c_str(), 1);
        execv("/proc/self/exe", argv);
        std::perror("test_soak: cannot start again with the heap's thread cache off");
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
