#include "common/text_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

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
      // Halves of ratios that have no exact binary form round up.
      {1101.0 / 40, 3, 2, true, false, " 27.53"},
      {38.25, 3, 1, true, false, " 38.3"},
      {301.0 / 8, 3, 2, true, false, " 37.63"},
      {33.75, 3, 1, true, false, " 33.8"},
      {65.125, 3, 2, true, false, " 65.13"},
      {301.0 / 13, 3, 2, true, false, " 23.15"},
      {0.29, 1, 2, false, false, "0.29"},
      {9.995, 2, 2, true, false, "10.00"},  // the carry reaches the integer part
      {0.5, 1, 0, true, false, "1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(c.v, c.w, c.dec, c.round, c.zeroPad), c.text) << c.v << " w" << c.w << " d" << c.dec;
  }
}

// Half-up rounding or truncation of the exact ratio num / den to `decimals` places, as text.
std::string ExactRatio(std::int64_t num, std::int64_t den, int decimals, bool round) {
  std::int64_t scale = 1;
  for (int d = 0; d < decimals; ++d) scale *= 10;
  const std::int64_t scaled = round ? (2 * num * scale + den) / (2 * den) : num * scale / den;
  if (decimals == 0) return std::to_string(scaled);
  std::string fraction = std::to_string(scaled % scale);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
  return std::to_string(scaled / scale) + "." + fraction;
}

TEST(FormatFixed, RatiosOfIntegersRoundAsTheExactRatio) {
  std::mt19937_64 random(20261213);
  for (int i = 0; i < 200000; ++i) {
    const auto num = static_cast<std::int64_t>(random() % 200000);
    const auto den = static_cast<std::int64_t>(1 + random() % 2000);
    const int decimals = static_cast<int>(random() % 4);
    const bool round = random() % 2 == 0;
    ASSERT_EQ(TrimBlanks(FormatFixed(static_cast<double>(num) / static_cast<double>(den), 7, decimals, round, false)),
              ExactRatio(num, den, decimals, round))
        << num << " / " << den << " to " << decimals << (round ? " rounded" : " truncated");
  }
  for (int i = 0; i < 20000; ++i) {
    const auto hit = static_cast<std::int64_t>(random() % 5000);
    const auto lost = static_cast<std::int64_t>(random() % 5000);
    if (hit + lost == 0) continue;
    ASSERT_EQ(TrimBlanks(FormatPercent(static_cast<double>(hit), static_cast<double>(lost), 3, 1)),
              ExactRatio(hit * 100, hit + lost, 1, true) + "%")
        << hit << " of " << hit + lost;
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
