// SDL draws a message box's words through the environment's character type:
// under the C locale a text that is not ASCII is not drawn at all.
#include <gtest/gtest.h>

#include "platform/sdl/message_box.h"

namespace {

TEST(MessageBoxLocale, TheFirstLocaleVariableSetDecides) {
    struct Case {
        const char *all, *ctype, *lang;
        bool utf8;
    };
    for (const Case& c :
         {Case{nullptr, nullptr, nullptr, false}, Case{"", "", "", false}, Case{nullptr, nullptr, "C.UTF-8", true},
          Case{nullptr, nullptr, "ko_KR.utf8", true}, Case{nullptr, nullptr, "C", false},
          Case{nullptr, "en_US.UTF-8", "C", true}, Case{"C", "en_US.UTF-8", "C.UTF-8", false},
          Case{"ko_KR.EUC-KR", nullptr, nullptr, false}, Case{"", "de_DE.UTF-8", nullptr, true}}) {
        EXPECT_EQ(sdl::LocaleIsUtf8(c.all, c.ctype, c.lang), c.utf8)
            << (c.all ? c.all : "-") << " " << (c.ctype ? c.ctype : "-") << " " << (c.lang ? c.lang : "-");
    }
}

}  // namespace
