// The script reader: every action it takes, and a clear refusal, naming the
// line, of what it cannot read.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/dinput.h"
#include "support/script.h"

namespace {

using testing_support::ParseScript;
using testing_support::ScriptAction;

// The text has nine lines and gives eight actions, since a comment line yields none but still
// counts in the line numbers. The checks index the result in script order.
TEST(ScriptRead, TakesEveryActionWithItsNumbers) {
    // The literals join into one string, so each needs its own \n; without it two script lines
    // would merge into one.
    const auto script = ParseScript(
        "# a comment line\n"
        "press d x3   # three presses\n"
        "press Escape\n"
        "click 400 365\n"
        "move -5 600\n"
        "wait 250\n"
        "until step 12 within 4000\n"
        "expect obj7 5\n"
        "shot first\n");
    // ASSERT ends the test on a wrong size, so the indexing below cannot run past the end.
    ASSERT_EQ(script.size(), 8u);
    EXPECT_EQ(script[0].kind, ScriptAction::Press);
    EXPECT_EQ(script[0].dik, DIK_D);
    EXPECT_EQ(script[0].count, 3);
    EXPECT_EQ(script[0].line, 2);
    EXPECT_EQ(script[1].dik, DIK_ESCAPE);
    // Without an xN the count is 1.
    EXPECT_EQ(script[1].count, 1);
    EXPECT_EQ(script[2].kind, ScriptAction::Click);
    EXPECT_EQ(script[2].x, 400);
    EXPECT_EQ(script[2].y, 365);
    EXPECT_EQ(script[3].kind, ScriptAction::Move);
    EXPECT_EQ(script[3].x, -5);
    EXPECT_EQ(script[4].ms, 250u);
    EXPECT_EQ(script[5].kind, ScriptAction::Until);
    EXPECT_EQ(script[5].probe, "step");
    // The value stays text; only the limit after "within" is read as a number, into the same ms
    // field that wait uses.
    EXPECT_EQ(script[5].value, "12");
    EXPECT_EQ(script[5].ms, 4000u);
    EXPECT_EQ(script[6].probe, "obj7");
    EXPECT_EQ(script[7].name, "first");
}

// The name becomes part of the test's name, so it may hold no spaces or punctuation. The last
// field is the message without its line prefix.
struct BadLine {
    const char* name;
    const char* text;
    const char* says;
};

class ScriptRefused : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptRefused, NamesTheLine) {
    try {
        ParseScript(std::string("wait 10\n") + GetParam().text + "\n");
        FAIL() << "read without complaint";
    } catch (const std::invalid_argument& e) {
        // The whole message is compared, so a change of wording in the reader has to be made in
        // the table below too.
        EXPECT_EQ(std::string(e.what()), std::string("script line 2: ") + GetParam().says);
    }
}

// Several rows sit just past what the reader takes: "3" lacks the x of "x3", and "obj15" is
// refused where "obj7" is read above.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptRefused,
    testing::Values(BadLine{"UnknownAction", "jump 3", "unknown action 'jump'"},
                    BadLine{"UnknownKey", "press q", "unknown key 'q'"},
                    BadLine{"BadCount", "press d 3", "expected xN after the key"},
                    BadLine{"ZeroCount", "press d x0", "a count of at least 1"},
                    BadLine{"ClickWithoutY", "click 10", "expected y"},
                    BadLine{"WaitWithWord", "wait soon", "expected milliseconds"},
                    BadLine{"UntilWithoutWithin", "until step 3", "expected: until PROBE VALUE within MS"},
                    BadLine{"UnknownProbe", "expect colour red", "unknown probe 'colour'"},
                    BadLine{"ProbeOutOfRange", "expect obj15 1", "unknown probe 'obj15'"},
                    BadLine{"TrailingWord", "move 1 2 3", "unexpected '3'"}),
    [](const testing::TestParamInfo<BadLine>& i) { return std::string(i.param.name); });

}  // namespace
