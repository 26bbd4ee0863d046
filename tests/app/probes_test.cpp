// The probes the script players read, and the lines the real program writes
// of them for its tests, driven through WinMain on the fake device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/input.h"
#include "app/probes.h"
#include "app/winmain.h"
#include "book/CCommonUI.h"
#include "platform/dinput.h"
#include "support/game_fixture.h"

using probes::KnownProbe;
using probes::Probe;
using probes::ProbeLines;
using probes::ProbeNames;
using testing_support::GameTest;

namespace {

// What a ProbeLines has written so far, line by line.
class Sink {
public:
    // The temporary file is open for update, so a ProbeLines writes through the same handle, and
    // the same file position, that Lines reads with. Closing it also removes it.
    Sink() : file_(std::tmpfile()) {}
    ~Sink() { std::fclose(file_); }
    std::FILE* file() { return file_; }
    // Reads the whole file from its start, so each result holds the earlier lines too. The seek to
    // the end has to follow the reading: the next write then appends, and C asks for a
    // repositioning between reading a stream and writing to it.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        std::rewind(file_);
        char line[256];
        while (std::fgets(line, sizeof line, file_)) {
            // Drops the newline, so a line must end in one and fit, with it, in the 255 characters
            // fgets takes at a time.
            out.emplace_back(line, std::char_traits<char>::length(line) - 1);
        }
        std::fseek(file_, 0, SEEK_END);
        return out;
    }

private:
    std::FILE* file_;
};

class ProbesTest : public GameTest {
protected:
    // Runs the program, calling each with the frame count after each frame,
    // until the window is closed after frames frames.
    void RunFrames(int frames, const std::function<void(int)>& each) {
        // each runs before the close is queued, so it sees the last frame as well.
        device_->OnPresent([this, frames, each](int n) {
            each(n);
            if (n == frames) {
                device_->QueueClose();
            }
        });
        ASSERT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
    }
};

TEST(ProbeNamesTest, KnownProbesAndNotOthers) {
    struct Case {
        const char* probe;
        bool known;
    };
    // The numbered probes are tried on both sides of their upper end: obj14 is known and obj15 is
    // not. "steps" shows that a known name with more behind it does not match.
    const Case cases[] = {
        {"stage", true},      {"step", true},     {"menu", true},     {"turn", true},    {"button", true},
        {"pointer", true},    {"active", true},   {"opening", true}, {"help", true}, {"credits", true},   {"key.d", true},    {"key.Return", true}, {"key.q", false}, {"key.", false},
        {"obj14", true},      {"obj15", false},   {"coll24", true},   {"coll25", false}, {"back94", true},
        {"back95", false},    {"obj", false},     {"objx", false},    {"steps", false},  {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KnownProbe(c.probe), c.known) << c.probe;
    }
    for (const std::string& name : ProbeNames()) {
        EXPECT_TRUE(KnownProbe(name)) << name;
    }
}

TEST_F(ProbesTest, LinesNameEveryProbeAfterTheFirstFrameThenOnlyWhatChanged) {
    Sink sink;
    ProbeLines lines(sink.file());
    std::vector<std::vector<std::string>> written;
    std::vector<std::string> first;
    RunFrames(4, [&](int n) {
        // The lines are written before this hook changes anything, so what frame 2 sets below can
        // first show in the third frame's lines.
        lines.AfterFrame();
        written.push_back(sink.Lines());
        if (n == 1) {
            for (const std::string& name : ProbeNames()) {
                first.push_back("probe " + name + " " + Probe(name));
            }
        }
        if (n == 2) {
            device_->SetKey(DIK_D, true);
            device_->QueueMouseMove(123, 45);
            CCommonUI::GetInstance()->worldStep = 7;
        }
    });

    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[0], first);
    EXPECT_EQ(written[1], first) << "nothing changed in the second frame";
    // The third frame brought the pointer with its messages.
    std::vector<std::string> added(written[2].begin() + std::min(written[2].size(), first.size()), written[2].end());
    // Sorted because the test fixes which three lines are added, not their order.
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added, (std::vector<std::string>{"probe key.d 1", "probe pointer 123,45", "probe step 7"}));
    // The key is still held here: a value that stays the same is not written again.
    EXPECT_EQ(written[3], written[2]);
}

TEST_F(ProbesTest, ReadingAKeyLeavesItsPressToThePolls) {
    RunFrames(1, [&](int) {
        device_->SetKey(DIK_D, true);
        // The probe has to be read before CheckKey: KEY_DOWN afterwards shows that the reading did
        // not use up the new press.
        EXPECT_EQ(Probe("key.d"), "1");
        EXPECT_EQ(Probe("key.a"), "0");
        EXPECT_EQ(InputKeyboard::GetInstance()->CheckKey(DIK_D), KEY_DOWN);
    });
}

TEST_F(ProbesTest, ButtonIsTheWindowsButtonMessagesAndPointerTheMouseMoves) {
    std::vector<std::string> seen;
    RunFrames(3, [&](int n) {
        // Noted before the events are queued, so frame 1 gives "0 0,0" and frame 2 the press at
        // 300,400. Frame 3 gets no new event and keeps both values.
        seen.push_back(Probe("button") + " " + Probe("pointer"));
        if (n == 1) {
            device_->QueueMouseMove(300, 400);
            platform::DeviceEvent press;
            press.type = platform::DeviceEvent::LeftButtonDown;
            press.x = 300;
            press.y = 400;
            device_->QueueEvent(press);
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"0 0,0", "1 300,400", "1 300,400"}));
}

TEST_F(ProbesTest, TheEnvironmentAsksForTheLines) {
    Sink sink;
    unsetenv("QM_E2E_PROBES");
    ProbeLines unasked = ProbeLines::FromEnvironment(sink.file());
    setenv("QM_E2E_PROBES", "1", 1);
    ProbeLines asked = ProbeLines::FromEnvironment(sink.file());
    // The variable is gone before the first frame, yet asked still writes: the choice is made in
    // FromEnvironment.
    unsetenv("QM_E2E_PROBES");
    RunFrames(1, [&](int) {
        // Both write to one sink, so unasked goes first, while an empty file still proves that it
        // wrote nothing.
        unasked.AfterFrame();
        EXPECT_TRUE(sink.Lines().empty());
        asked.AfterFrame();
        EXPECT_EQ(sink.Lines().size(), ProbeNames().size());
    });
}

}  // namespace
