// The frame loop allocates nothing once it runs: the message pump, Update
// and Render of the title's menu, and of the stage with the bag's panel
// open, an object carried and a page turning. Counted frame by frame over
// a whole program played from a script on the fake device, with the
// device's records off (they are the test's, not the game's).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "book/CCommonUI.h"
#include "stage_one/CBag.h"
#include "support/script.h"
#include "support/script_fixture.h"

namespace {

using testing_support::ScriptAction;

// Notes the allocations of each frame (from one Present to the next) while
// a window is open. The notes go into room made beforehand.
class CountingDevice : public fake::FakeDevice {
public:
    void Open(const std::string& name) {
        SetRecording(false);
        windowName = name;
        frames.clear();
        frames.reserve(4096);
        last_ = allocations::Count();
        counting_ = true;
    }
    void Close() {
        counting_ = false;
        SetRecording(true);
    }
    void Present() override {
        if (counting_) {
            const long now = allocations::Count();
            if (frames.size() < frames.capacity()) {
                frames.push_back(now - last_);
            }
            last_ = allocations::Count();
        }
        FakeDevice::Present();
    }

    std::string windowName;
    std::vector<long> frames;  // allocations of each frame of the window

private:
    bool counting_ = false;
    long last_ = 0;
};

class FrameAllocationTest : public testing_support::ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        counting_ = new CountingDevice();
        device_.reset(counting_);
        platform::SetDevice(counting_);
    }

    // Every frame of the window but its first allocates nothing.
    void ExpectNoAllocationsAfterTheFirstFrame(const std::vector<long>& frames, const std::string& window) {
        ASSERT_GT(frames.size(), 20u) << window;
        std::string allocating;
        int count = 0;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            if (frames[i] != 0 && ++count <= 5) {
                allocating += " frame " + std::to_string(i) + ": " + std::to_string(frames[i]) + ";";
            }
        }
        EXPECT_EQ(count, 0) << window << ", " << frames.size() << " frames, allocating:" << allocating;
    }

    CountingDevice* counting_ = nullptr;
};

// Kept where the compiler cannot see them go unused (it may drop an
// allocation that is freed unseen).
void* volatile g_seen = nullptr;

TEST(AllocationCounter, CountsEveryKindOfAllocation) {
    struct Kind {
        const char* name;
        void* (*make)();
        void (*free)(void*);
    };
    const Kind kinds[] = {
        {"new", [] { return static_cast<void*>(new int(1)); }, [](void* p) { delete static_cast<int*>(p); }},
        {"new[]", [] { return static_cast<void*>(new int[8]); }, [](void* p) { delete[] static_cast<int*>(p); }},
        {"a vector", [] { return static_cast<void*>(new std::vector<int>(100)); },
         [](void* p) { delete static_cast<std::vector<int>*>(p); }},
    };
    for (const Kind& kind : kinds) {
        const long before = allocations::Count();
        g_seen = kind.make();
        EXPECT_GT(allocations::Count(), before) << kind.name;
        kind.free(g_seen);
    }
}

// The lines of a script that end in "# count NAME", by line number.
std::map<int, std::string> CountedWaits(const std::string& script) {
    std::map<int, std::string> out;
    std::istringstream lines(script);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::size_t mark = line.find("# count ");
        if (mark != std::string::npos) {
            out[number] = line.substr(mark + 8);
        }
    }
    return out;
}

// Carrying an object closes the bag's panel, so the two are counted apart;
// a page turns through each stage window.
TEST_F(FrameAllocationTest, TheMenuAndABusyStageAllocateNothingPerFrame) {
    const std::string script = R"(wait 500
press Return
wait 1500
expect menu 1.1
wait 1000 # count menu
click 400 365
wait 1500
press Escape
wait 1000
expect stage one
press s
press a x12
expect step 0
press d x2
click 731 470
wait 500
expect items 1
press w
move 92 102
wait 1000 # count panel open
click 92 102
move 500 300
wait 1000 # count carrying
)";
    const std::map<int, std::string> counted = CountedWaits(script);
    ASSERT_EQ(counted.size(), 3u);
    const std::vector<ScriptAction> actions = testing_support::ParseScript(script);
    std::map<std::string, std::vector<long>> windows;
    bool panelOpen = false, carried = false;

    testing::internal::CaptureStdout();
    testing_support::ScriptRun run = testing_support::PlayScript(*counting_, actions, [&](const ScriptAction& a) {
        const ScriptAction* next = &a + 1;
        if (next < actions.data() + actions.size() && counted.count(next->line)) {
            // The window starts as the next action does.
            if (counted.at(next->line) != "menu") {
                CCommonUI* ui = CCommonUI::GetInstance();
                ui->pageTurnDir = TURN_FORWARD;
                ui->pageTurnFrame = 1;
            }
            counting_->Open(counted.at(next->line));
        }
        if (counted.count(a.line)) {
            CBag* bag = CBag::GetInstance();
            if (counted.at(a.line) == "panel open") {
                panelOpen = bag->panelOpen != 0;
            }
            if (counted.at(a.line) == "carrying") {
                for (const BagObject& obj : bag->objects) {
                    carried = carried || obj.state == BAG_OBJ_CARRIED;
                }
            }
            counting_->Close();
            windows[counted.at(a.line)] = counting_->frames;
        }
    });
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(run.failures, std::vector<std::string>{});
    EXPECT_TRUE(panelOpen) << "the panel stayed open through its window";
    EXPECT_TRUE(carried) << "the object stayed carried through its window";
    ASSERT_EQ(windows.size(), 3u);
    for (const auto& [name, frames] : windows) {
        ExpectNoAllocationsAfterTheFirstFrame(frames, name);
    }
}

}  // namespace
