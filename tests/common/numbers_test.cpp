/*
 * Tests the number helpers used when reading settings. LeadingNumber reads the number that starts
 * a text, RoundHalfEven, IntFloor and FixTrunc round in three ways, and SettingInt turns a read
 * number into an int within bounds.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace quiverly {
namespace {

// Leading blanks are skipped and reading stops at the first character that cannot continue the
// number. An exponent without digits is ignored, and results are clamped to plus or minus 9.0e15.
TEST(Numbers, LeadingNumberOfText) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0}, {"-", 0}, {"abc", 0}, {"12abc", 12}, {" 1500", 1500}, {"\t7", 7}, {"-40", -40},
      {"+3", 3}, {"0.05", 0.05}, {".5", 0.5}, {"1.5.2", 1.5}, {"2e3", 2000}, {"2e", 2}, {"1 2", 1},
      {"99999999999999999999999", 9.0e15}, {"1e999", 9.0e15}, {"-1e999", -9.0e15},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

// For -2.5, half-even gives -2, the floor gives -3 and truncation toward zero gives -2.
TEST(Numbers, RoundingHelpers) {
  struct Case {
    double v;
    std::int64_t even, intFloor, fix;
  } cases[] = {
      {2.5, 2, 2, 2}, {3.5, 4, 3, 3}, {-2.5, -2, -3, -2}, {-0.5, 0, -1, 0}, {1.49, 1, 1, 1}, {-1.7, -2, -2, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.v), c.even) << c.v;
    EXPECT_EQ(IntFloor(c.v), c.intFloor) << c.v;
    EXPECT_EQ(FixTrunc(c.v), c.fix) << c.v;
  }
}

TEST(Numbers, SettingIntKeepsReadNumbersWithinTheirBounds) {
  struct Case {
    double v;
    int low, high, fallback, want;
  } cases[] = {
      {7, 1, 15, 0, 7},        {15.4, 1, 15, 0, 15},    {15.5, 1, 15, 0, 0},   {0.5, 1, 15, 0, 0},
      {-1e12, 4, 30, 0, 0},    {1e300, 4, 30, 0, 0},    {9.0e15, 0, 5, 0, 0},  {-3, 0, 5, 0, 0},
      {2.5, 0, 5, 0, 2},       {-2147483648.0, INT32_MIN, INT32_MAX, 0, INT32_MIN},
      {2147483648.0, INT32_MIN, INT32_MAX, 0, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0, 5, 1, 1},
      {std::numeric_limits<double>::infinity(), 0, 5, 1, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(SettingInt(c.v, c.low, c.high, c.fallback), c.want) << c.v;
}

}  // namespace
}  // namespace quiverly
