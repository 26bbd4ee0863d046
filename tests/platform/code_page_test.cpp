// The -A message box takes its words in the ANSI code page (949): shown as
// they are, the Korean words read as garbage.
#include <gtest/gtest.h>

#include <string>

#include "platform/code_page.h"
#include "platform/win32.h"
#include "support/game_fixture.h"

namespace {

struct AnsiCase {
    const char* name;
    const char* ansi;
    std::string utf8;
};

class AnsiToUtf8Test : public testing::TestWithParam<AnsiCase> {};

TEST_P(AnsiToUtf8Test, ConvertsFromCodePage949) { EXPECT_EQ(platform::AnsiToUtf8(GetParam().ansi), GetParam().utf8); }

INSTANTIATE_TEST_SUITE_P(
    Texts, AnsiToUtf8Test,
    testing::Values(AnsiCase{"Ascii", "ERROR [x](y)", "ERROR [x](y)"}, AnsiCase{"Empty", "", ""},
                    AnsiCase{"CreateFailed", "DirectSound \xbb\xfd\xbc\xba\xbd\xc7\xc6\xd0[CSound::OnCreate()]",
                             "DirectSound 생성실패[CSound::OnCreate()]"},
                    AnsiCase{"NotInited",
                             "\xc3\xca\xb1\xe2\xc8\xad\xb0\xa1 \xb5\xc7\xbe\xee\xc0\xd6\xc1\xf6\xbe\xca\xc0\xbd",
                             "초기화가 되어있지않음"},
                    // A lead byte with no second byte of the code page, and one cut by the end.
                    AnsiCase{"NoCharacter", "a\xff" "b", "a\xef\xbf\xbd" "b"},
                    AnsiCase{"CutByTheEnd", "a\xbb", "a\xef\xbf\xbd"}),
    [](const testing::TestParamInfo<AnsiCase>& i) { return std::string(i.param.name); });

TEST(AnsiToUtf8, NoTextIsEmpty) { EXPECT_EQ(platform::AnsiToUtf8(nullptr), ""); }

using MessageBoxTest = testing_support::GameTest;

TEST_F(MessageBoxTest, TheDeviceShowsTheWordsInUtf8) {
    EXPECT_EQ(MessageBoxA(nullptr, "DirectSound \xbb\xfd\xbc\xba\xbd\xc7\xc6\xd0[CSound::OnCreate()]", "ERROR",
                          MB_ICONERROR | MB_OK),
              1);  // IDOK
    ASSERT_EQ(device_->messageBoxes().size(), 1u);
    EXPECT_EQ(device_->messageBoxes()[0].text, "DirectSound 생성실패[CSound::OnCreate()]");
    EXPECT_EQ(device_->messageBoxes()[0].caption, "ERROR");
    EXPECT_TRUE(device_->messageBoxes()[0].error);
}

}  // namespace
