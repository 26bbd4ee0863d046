// Rectangles compared edge by edge, with both printed when they differ.
#pragma once

#include <gtest/gtest.h>

#include "platform/win32.h"

namespace testing_support {

// Returns a gtest result and not a bool, so EXPECT_TRUE(IsRect(got, want)) can print the text
// built below. The measured rectangle goes first: {0, 0, 5, 5} against {0, 0, 5, 6} reads "{0, 0,
// 5, 5} instead of {0, 0, 5, 6}".
inline ::testing::AssertionResult IsRect(const RECT& got, const RECT& want) {
    if (got.left == want.left && got.top == want.top && got.right == want.right && got.bottom == want.bottom) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "{" << got.left << ", " << got.top << ", " << got.right << ", "
                                         << got.bottom << "} instead of {" << want.left << ", " << want.top << ", "
                                         << want.right << ", " << want.bottom << "}";
}

}  // namespace testing_support
