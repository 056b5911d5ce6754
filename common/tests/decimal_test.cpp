// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/decimal.h"

#include <gtest/gtest.h>
#include <climits>

namespace {

// Checks the conversions between text and int at their edges. The table feeds one parameterised
// test: leading blanks and a sign are accepted, reading stops at the first character that is no
// digit, and a text without leading digits gives 0. The formatting test covers zero, a negative
// number and the lowest int.
struct Case {
  const char* text;
  int expected;
};

class ParseDecimalTest : public testing::TestWithParam<Case> {};

TEST_P(ParseDecimalTest, ReadsLikeAtoiAndClampsOutOfRange) {
  EXPECT_EQ(common::ParseDecimal(GetParam().text), GetParam().expected) << GetParam().text;
}

// 2147483648 is one above INT_MAX and must come back as INT_MAX, not wrapped round to a negative
// number.
INSTANTIATE_TEST_SUITE_P(Table, ParseDecimalTest,
                         testing::Values(Case{"", 0}, Case{"3", 3}, Case{"  42", 42}, Case{"\t\n-17", -17},
                                         Case{"+8", 8}, Case{"12abc", 12}, Case{"abc", 0}, Case{"- 5", 0},
                                         Case{"--5", 0}, Case{"007", 7}, Case{"2147483647", INT_MAX},
                                         Case{"-2147483648", INT_MIN}, Case{"2147483648", INT_MAX},
                                         Case{"-2147483649", INT_MIN}, Case{"99999999999999999999999999", INT_MAX},
                                         Case{"-99999999999999999999999999", INT_MIN}, Case{"1 2", 1}));

TEST(FormatDecimalTest, WritesPercentDForm) {
  EXPECT_EQ(common::FormatDecimal(0), "0");
  EXPECT_EQ(common::FormatDecimal(-40), "-40");
  EXPECT_EQ(common::FormatDecimal(INT_MIN), "-2147483648");
}

}  // namespace
