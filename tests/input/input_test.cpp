// Polled keys and button, and the interval test.
#include <gtest/gtest.h>

#include "app/input.h"
#include "app/interval.h"
#include "support/game_fixture.h"

using fake::Fail;
using platform::InputUnit;
using testing_support::GameTest;

namespace {

// Tests call CreateKeyboard or CreateMouse themselves, after arming a failure where they need one,
// or call neither to see absent devices. Both helpers fill the singletons' own pointers, which is
// where TearDown finds what it has to release.
class InputTest : public GameTest {
protected:
    // ASSERT_EQ returns from this helper only, not from the calling test, so OnCreate's result
    // goes into a field for the test to check.
    void CreateKeyboard() {
        InputKeyboard* k = InputKeyboard::GetInstance();
        ASSERT_EQ(DirectInput8Create(nullptr, DIRECTINPUT_VERSION, IID_IDirectInput8A,
                                     reinterpret_cast<void**>(&k->directInput), nullptr),
                  DI_OK);
        keyboardCreated = k->OnCreate(window);
    }
    void CreateMouse() {
        InputMouse* m = InputMouse::GetInstance();
        // The count starts afresh so that the creation just below takes the keyboard's turn. That
        // interface is released at once, and the mouse keeps the second one.
        platform::ResetDirectInputCount();
        DirectInput8Create(nullptr, DIRECTINPUT_VERSION, IID_IDirectInput8A, reinterpret_cast<void**>(&m->directInput),
                           nullptr);  // the keyboard's
        m->directInput->Release();
        ASSERT_EQ(DirectInput8Create(nullptr, DIRECTINPUT_VERSION, IID_IDirectInput8A,
                                     reinterpret_cast<void**>(&m->directInput), nullptr),
                  DI_OK);
        mouseCreated = m->OnCreate(window);
    }
    // Devices are released before the interfaces that made them, and both before the base class
    // tears down. Null pointers are skipped, since a test may create one unit or none.
    void TearDown() override {
        for (IDirectInputDevice8A* d : {InputKeyboard::GetInstance()->device, InputMouse::GetInstance()->device}) {
            if (d) {
                d->Release();
            }
        }
        for (IDirectInput8A* d : {InputKeyboard::GetInstance()->directInput, InputMouse::GetInstance()->directInput}) {
            if (d) {
                d->Release();
            }
        }
        GameTest::TearDown();
    }
    HWND window = reinterpret_cast<HWND>(1);
    // -1 is neither 0 nor 1, the results the tests expect, so a helper that stopped before
    // OnCreate shows up as a failure.
    int keyboardCreated = -1;
    int mouseCreated = -1;
};

TEST_F(InputTest, KeyTransitionsFollowThePreviousPollOfThatKey) {
    CreateKeyboard();
    ASSERT_EQ(keyboardCreated, 1);
    InputKeyboard* k = InputKeyboard::GetInstance();
    struct Step {
        bool down;
        int expected;
    };
    // Held since before the first poll, polled twice in one frame, released.
    device_->SetKey(DIK_SPACE, true);
    // No frame runs between these steps, so the polls alone move the previous state on. The
    // release gives KEY_UP once; the next poll with the key still up gives KEY_NONE.
    for (Step s : {Step{true, KEY_DOWN}, Step{true, KEY_HOLD}, Step{true, KEY_HOLD}, Step{false, KEY_UP},
                   Step{false, KEY_NONE}, Step{true, KEY_DOWN}}) {
        device_->SetKey(DIK_SPACE, s.down);
        EXPECT_EQ(k->CheckKey(DIK_SPACE), s.expected);
    }
    // Other keys keep their own previous state.
    device_->SetKey(DIK_D, true);
    EXPECT_EQ(k->CheckKey(DIK_D), KEY_DOWN);
    // The loop ended with the space bar down, so this poll is a hold; polling D in between did not
    // disturb that.
    EXPECT_EQ(k->CheckKey(DIK_SPACE), KEY_HOLD);
}

TEST_F(InputTest, FailedReadKeepsTheLastState) {
    CreateKeyboard();
    InputKeyboard* k = InputKeyboard::GetInstance();
    device_->SetKey(DIK_ESCAPE, true);
    EXPECT_EQ(k->CheckKey(DIK_ESCAPE), KEY_DOWN);
    // The release happens while reads fail, so the poll still works with the key down, and down
    // after down is KEY_HOLD. Once reads succeed again, the release is found against that kept
    // state and arrives late as KEY_UP instead of being lost.
    device_->SetFailure(Fail::DeviceStateRead);
    device_->SetKey(DIK_ESCAPE, false);
    EXPECT_EQ(k->CheckKey(DIK_ESCAPE), KEY_HOLD);
    device_->SetFailure(Fail::DeviceStateRead, false);
    EXPECT_EQ(k->CheckKey(DIK_ESCAPE), KEY_UP);
}

struct SetUpFailure {
    const char* name;
    Fail fail;
    bool deviceKept;  // the keyboard keeps a device that was created
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a parameter would be printed as raw bytes.
void PrintTo(const SetUpFailure& f, std::ostream* os) { *os << f.name; }

class KeyboardSetUpFailure : public InputTest, public ::testing::WithParamInterface<SetUpFailure> {};

TEST_P(KeyboardSetUpFailure, KeyboardReportsNothing) {
    // Must come before CreateKeyboard, because the step that is to fail runs inside it.
    device_->SetInputFailure(GetParam().fail, InputUnit::Keyboard);
    CreateKeyboard();
    EXPECT_EQ(keyboardCreated, 0);
    EXPECT_EQ(InputKeyboard::GetInstance()->device != nullptr, GetParam().deviceKept);
    // The key is held down, so KEY_NONE is due to the failed set-up and not to an idle key, even
    // where a device pointer was kept.
    device_->SetKey(DIK_RETURN, true);
    EXPECT_EQ(InputKeyboard::GetInstance()->CheckKey(DIK_RETURN), KEY_NONE);
}

INSTANTIATE_TEST_SUITE_P(Steps, KeyboardSetUpFailure,
                         ::testing::Values(SetUpFailure{"CreateDevice", Fail::InputDevice, false},
                                           SetUpFailure{"CooperativeLevel", Fail::CooperativeLevel, true},
                                           SetUpFailure{"DataFormat", Fail::DataFormat, true},
                                           SetUpFailure{"Acquire", Fail::Acquire, true}),
                         [](const ::testing::TestParamInfo<SetUpFailure>& i) { return std::string(i.param.name); });

class MouseSetUpFailure : public InputTest, public ::testing::WithParamInterface<SetUpFailure> {};

TEST_P(MouseSetUpFailure, MouseReportsNothing) {
    device_->SetInputFailure(GetParam().fail, InputUnit::Mouse);
    CreateMouse();
    EXPECT_EQ(mouseCreated, 0);
    // A null pointer is expected for three of the steps; after a failed Acquire the device stays,
    // yet the button must still read as KEY_NONE.
    EXPECT_EQ(InputMouse::GetInstance()->device != nullptr, GetParam().deviceKept);
    device_->SetLeftButton(true);
    EXPECT_EQ(InputMouse::GetInstance()->CheckLeftButton(), KEY_NONE);
}

// Unlike the keyboard, the mouse lets go of a device it could not set up.
INSTANTIATE_TEST_SUITE_P(Steps, MouseSetUpFailure,
                         ::testing::Values(SetUpFailure{"CreateDevice", Fail::InputDevice, false},
                                           SetUpFailure{"DataFormat", Fail::DataFormat, false},
                                           SetUpFailure{"CooperativeLevel", Fail::CooperativeLevel, false},
                                           SetUpFailure{"Acquire", Fail::Acquire, true}),
                         [](const ::testing::TestParamInfo<SetUpFailure>& i) { return std::string(i.param.name); });

TEST_F(InputTest, LeftButtonHasOnePreviousStateForEveryCaller) {
    CreateMouse();
    ASSERT_EQ(mouseCreated, 1);
    InputMouse* m = InputMouse::GetInstance();
    device_->SetLeftButton(true);
    EXPECT_EQ(m->CheckLeftButton(), KEY_DOWN);  // the first handler takes the click
    // The poll before used up the transition: a second handler asking about the same click gets
    // KEY_HOLD, so the order of the callers decides who sees it.
    EXPECT_EQ(m->CheckLeftButton(), KEY_HOLD);
    device_->SetLeftButton(false);
    EXPECT_EQ(m->CheckLeftButton(), KEY_UP);
    EXPECT_EQ(m->CheckLeftButton(), KEY_NONE);
}

TEST_F(InputTest, AbsentDevicesReportNone) {
    device_->SetKey(DIK_A, true);
    device_->SetLeftButton(true);
    EXPECT_EQ(InputKeyboard::GetInstance()->CheckKey(DIK_A), KEY_NONE);
    EXPECT_EQ(InputMouse::GetInstance()->CheckLeftButton(), KEY_NONE);
    // CheckKey has to answer without attempting a read when there is no device.
    EXPECT_EQ(device_->keyboardReads(), 0);
}

// ---- CheckInterval ------------------------------------------------------

TEST_F(InputTest, IntervalIsStrictlyMoreThan) {
    struct Case {
        DWORD stored, now, interval;
        int expected;
    };
    // The elapsed time is now minus stored in unsigned 32-bit arithmetic, so it survives the wrap:
    // 5 - 0xFFFFFFF0 gives 21. In the last row the same sum gives 4294967275, far more than 100.
    const Case cases[] = {
        {1000, 1000, 0, 0},         // no time passed
        {1000, 1001, 0, 1},         // one ms later
        {1000, 1010, 10, 0},        // exactly the interval is not enough
        {1000, 1011, 10, 1},        //
        {0xFFFFFFF0u, 5, 20, 1},    // across the wrap: 21 ms
        {0xFFFFFFF0u, 5, 21, 0},    // 21 is not more than 21
        {0xFFFFFFF0u, 6, 21, 1},    // 22 ms
        {5, 0xFFFFFFF0u, 100, 1},   // "before" the stored tick is a long time
    };
    for (const Case& c : cases) {
        device_->SetTicks(c.now);
        // CheckInterval writes to its first argument, so each case works on a copy and c.stored
        // stays available for the comparison below.
        DWORD stored = c.stored;
        EXPECT_EQ(CheckInterval(stored, c.interval), c.expected) << c.stored << " " << c.now << " " << c.interval;
        // The stored tick moves to the current one only when the interval has passed; a refused
        // test must leave it alone, or frequent polling would keep pushing the moment away.
        EXPECT_EQ(stored, c.expected ? c.now : c.stored);
    }
}

TEST_F(InputTest, IntervalRestartsFromTheTestNotFromTheInterval) {
    DWORD stored = 0;
    device_->SetTicks(250);  // late by 150
    EXPECT_EQ(CheckInterval(stored, 100), 1);
    device_->SetTicks(300);
    // The stored tick is now 250, so only 50 ms have passed. Had it advanced by the interval to
    // 100, the difference would be 200 and this would pass. At 351 the difference is 101, just
    // over the limit.
    EXPECT_EQ(CheckInterval(stored, 100), 0);  // lateness not carried over
    device_->SetTicks(351);
    EXPECT_EQ(CheckInterval(stored, 100), 1);
}

}  // namespace
