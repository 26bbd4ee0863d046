// The full-screen set-up looks for an 800x600 mode of 32-bit colour, checks
// the device, and fails without a fallback.
#include <gtest/gtest.h>

#include "app/display.h"
#include "app/winmain.h"
#include "support/game_fixture.h"

using fake::Fail;
using platform::DisplayMode;
using testing_support::GameTest;

namespace {

class FullScreenTest : public GameTest {};

TEST_F(FullScreenTest, TakesTheFirst800x600ModeWhateverItsRate) {
    // The first entry has the wrong size and the second is not of 32-bit colour, so the 72 Hz mode
    // is the first that fits. The 60 Hz one after it shows that a lower rate is not preferred.
    device_->SetDisplayModes({{1024, 768, 60, true}, {800, 600, 75, false}, {800, 600, 72, true},
                              {800, 600, 60, true}});
    ASSERT_EQ(CDisplay::GetInstance()->InitDevice(), 0);
    const D3DPRESENT_PARAMETERS& p = CDisplay::GetInstance()->presentParams;
    EXPECT_EQ(p.Windowed, FALSE);
    EXPECT_EQ(p.BackBufferFormat, D3DFMT_X8R8G8B8);
    EXPECT_EQ(p.FullScreen_RefreshRateInHz, 0u);  // the adapter's default, not the mode's
    EXPECT_TRUE(device_->rendererFullscreen());
    EXPECT_EQ(device_->rendererMode().width, 800);
    EXPECT_NE(CDisplay::GetInstance()->sprite, nullptr);
}

// One way for InitDevice to fail. The field fail is used only where injected is true; the cases
// that fail by their mode list alone fill it with a value that is not read.
struct Failure {
    const char* name;
    std::vector<DisplayMode> modes;
    Fail fail;
    bool injected;
    const char* says;  // CDisplay::failure, for the start-up's line
};

// GoogleTest finds this by its name and prints the case's name in place of the struct's raw bytes.
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class FullScreenFailure : public FullScreenTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(FullScreenFailure, FailsWithoutFallingBack) {
    device_->SetDisplayModes(GetParam().modes);
    if (GetParam().injected) {
        device_->SetFailure(GetParam().fail);
    }
    // A failed set-up must leave three traces together: the error code, no sprite, and a text
    // saying which step failed.
    EXPECT_EQ(CDisplay::GetInstance()->InitDevice(), E_FAIL);
    EXPECT_EQ(CDisplay::GetInstance()->sprite, nullptr);
    ASSERT_NE(CDisplay::GetInstance()->failure, nullptr);
    EXPECT_STREQ(CDisplay::GetInstance()->failure, GetParam().says);
}

// One mode that passes the search, so that an injected failure is met at its own step and not
// hidden by a missing mode.
const std::vector<DisplayMode> kGood = {{800, 600, 60, true}};
// Shared by the three cases that find no mode: an empty list, wrong sizes, and the right size
// without 32-bit colour.
constexpr const char* kNoMode = "no 800x600 display mode of 32-bit colour";

INSTANTIATE_TEST_SUITE_P(
    Cases, FullScreenFailure,
    ::testing::Values(
        Failure{"NoModes", {}, Fail::DisplayModes, false, kNoMode},
        Failure{"No800x600", {{1024, 768, 60, true}, {640, 480, 60, true}}, Fail::DisplayModes, false, kNoMode},
        Failure{"No800x600Of32Bits", {{800, 600, 60, false}}, Fail::DisplayModes, false, kNoMode},
        Failure{"NoDirect3D", kGood, Fail::Direct3D, true, "no Direct3D object"},
        Failure{"DeviceType", kGood, Fail::CheckDeviceType, true,
                "the hardware device cannot show 800x600 in 32-bit colour full screen"},
        Failure{"DepthFormat", kGood, Fail::CheckDepthFormat, true, "no 16-bit depth buffer with 32-bit colour"},
        Failure{"Caps", kGood, Fail::DeviceCaps, true, "the device's capabilities could not be read"},
        Failure{"Device", kGood, Fail::Device, true, "no Direct3D device"},
        Failure{"SpriteBatch", kGood, Fail::SpriteBatch, true, "no sprite batch"}),
    [](const ::testing::TestParamInfo<Failure>& i) { return std::string(i.param.name); });

// The program's one line names the missing mode, and only the machine's
// words of a call that failed: none failed here.
TEST_F(FullScreenTest, StartUpWithoutTheModeSaysSoInOneLine) {
    device_->SetDisplayModes({{1024, 768, 60, true}});
    // Set as a trap: no device call fails in this run, so these words must not reach the error
    // output.
    device_->SetFailureText("words of no failed call");
    ::testing::internal::CaptureStderr();
    // Runs the real entry point. The capture has to surround it, since the line is written to
    // stderr before it returns.
    const int code = WinMain(nullptr, nullptr, nullptr, 0);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, kExitNoDisplay);
    // Compared whole, so an extra line or the trap's words added to it would fail the test.
    EXPECT_EQ(err, "QuillMoss: the display could not be set up: no 800x600 display mode of 32-bit colour\n");
    EXPECT_FALSE(device_->windowVisible());
}

TEST_F(FullScreenTest, MissingFontDoesNotFail) {
    device_->SetDisplayModes(kGood);
    device_->SetFailure(Fail::Font);
    EXPECT_EQ(CDisplay::GetInstance()->InitDevice(), 0);
    // The font is optional: InitDevice succeeds and leaves it null, so success alone does not
    // promise a font. The sprite differs, as its failure ends the set-up.
    EXPECT_EQ(CDisplay::GetInstance()->font, nullptr);
}

}  // namespace
