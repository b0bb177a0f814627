#include "common/text_format.h"

#include <gtest/gtest.h>

namespace quiverly {
namespace {

TEST(FixWidth, PadsAndCutsInCodePageBytes) {
  EXPECT_EQ(FixWidth("CU__F__", 7), "CU__F__");
  EXPECT_EQ(FixWidth("AB", 5), "AB   ");
  EXPECT_EQ(FixWidth("ABCDEFGHIJKLMNOP", 14), "ABCDEFGHIJKLMN");
  EXPECT_EQ(FixWidth("", 3), "   ");
  // "太郎" is four bytes: a width of 3 would split the second character, which becomes a blank.
  EXPECT_EQ(FixWidth("\xE5\xA4\xAA\xE9\x83\x8E", 3), "\xE5\xA4\xAA ");
  EXPECT_EQ(FixWidth("\xE5\xA4\xAA\xE9\x83\x8E", 6), "\xE5\xA4\xAA\xE9\x83\x8E  ");
  EXPECT_EQ(FixWidth("\xEF\xBD\xB1\xEF\xBD\xB1", 2), "\xEF\xBD\xB1\xEF\xBD\xB1");  // half-width kana are one byte
  // A fourteen-byte name that ends inside a Japanese character after the cut ends in a blank.
  EXPECT_EQ(Cp932Width(FixWidth("PLAYERNAME1\xE5\xA4\xAA\xE9\x83\x8E", 14)), 14);
  EXPECT_EQ(FixWidth("PLAYERNAME1\xE5\xA4\xAA\xE9\x83\x8E", 14), "PLAYERNAME1\xE5\xA4\xAA ");
}

TEST(FormatFixed, Examples) {
  struct Case {
    double v;
    int w, dec;
    bool round, zeroPad;
    const char* text;
  } cases[] = {
      {45.67, 3, 1, false, false, " 45.6"},
      {45.67, 3, 2, true, false, " 45.67"},
      {2.345, 1, 3, true, false, "2.345"},
      // Fractions computed by subtracting doubles go wrong on these.
      {33.75, 2, 1, true, false, "33.8"},
      {65.125, 2, 2, true, false, "65.13"},
      {0.29, 1, 2, false, false, "0.29"},
      {1.005, 1, 2, false, false, "1.00"},
      {7, 3, 0, false, false, "  7"},
      {7, 3, 0, false, true, "007"},
      {-5.25, 4, 1, true, false, "  -5.3"},
      {-5.25, 4, 1, true, true, "-005.3"},
      {123.4, 2, 1, false, false, "23.4"},  // only the last w characters of the integer part
      {2.04, 1, 2, false, false, "2.04"},
      {100, 3, 1, true, false, "100.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(c.v, c.w, c.dec, c.round, c.zeroPad), c.text) << c.v << " w" << c.w << " d" << c.dec;
  }
}

TEST(FormatPercent, RoundsAndGuardsTheEmptyCase) {
  EXPECT_EQ(FormatPercent(1, 2, 3, 1), " 33.3%");
  EXPECT_EQ(FormatPercent(2, 1, 3, 1), " 66.7%");
  EXPECT_EQ(FormatPercent(5, 0, 3, 1), "100.0%");
  EXPECT_EQ(FormatPercent(0, 0, 3, 1), "---");
}

}  // namespace
}  // namespace quiverly
