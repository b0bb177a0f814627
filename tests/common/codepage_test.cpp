#include "common/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <random>

namespace quiverly {
namespace {

// "ゲーム" and "～" in CP932 and UTF-8; the long vowel mark's second byte is '[' and the wave's
// has no single-byte meaning, so both are easy to get wrong.
constexpr std::string_view kGameSjis = "\x83\x51\x81\x5B\x83\x80";
constexpr std::string_view kGameUtf8 = "\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0";

TEST(Codepage, Cp932RoundTrip) {
  EXPECT_EQ(Cp932ToUtf8(kGameSjis), kGameUtf8);
  EXPECT_EQ(Utf8ToCp932(kGameUtf8), kGameSjis);
  EXPECT_EQ(Utf8ToCp932("\xEF\xBD\x9E"), "\x81\x60");  // full-width tilde of the round dialogs
  EXPECT_EQ(Utf8ToCp932("abc"), "abc");
}

TEST(Codepage, UnconvertibleCharactersAreReplacedNotDropped) {
  EXPECT_EQ(Utf8ToCp932("a\xF0\x9F\x8E\xAF" "b"), "a?b");  // an emoji has no CP932 form
  EXPECT_EQ(Cp932ToUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(Cp932ToUtf8("a\x83"), "a\xEF\xBF\xBD");  // a lead byte at the very end
}

TEST(Codepage, DecodingTellsTheEncoding) {
  TextEncoding e{};
  EXPECT_EQ(DecodeFileText(kGameSjis, &e), kGameUtf8);
  EXPECT_EQ(e, TextEncoding::kCp932);
  EXPECT_EQ(DecodeFileText(kGameUtf8, &e), kGameUtf8);
  EXPECT_EQ(e, TextEncoding::kUtf8);
  EXPECT_EQ(DecodeFileText("\xEF\xBB\xBFk=v", &e), "k=v");
  EXPECT_EQ(e, TextEncoding::kUtf8);
  // Plain ASCII is taken as the code page, so that Japanese written later goes out as CP932.
  DecodeFileText("k=v", &e);
  EXPECT_EQ(e, TextEncoding::kCp932);
}

TEST(Codepage, CharacterWidths) {
  EXPECT_EQ(Cp932CharWidth("A"), 1);
  EXPECT_EQ(Cp932CharWidth("\xEF\xBD\xB1"), 1);  // half-width katakana
  EXPECT_EQ(Cp932CharWidth("\xE5\xA4\xAA"), 2);
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));  // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // surrogate
}

// The whole text through iconv in one go, each failing character replaced by "?" and skipped:
// what Utf8ToCp932 must produce, whichever parts of the text it hands to the converter.
std::string WholeTextToCp932(std::string_view in) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  std::string out;
  std::size_t pos = 0;
  while (pos < in.size()) {
    char* src = const_cast<char*>(in.data() + pos);
    std::size_t srcLeft = in.size() - pos;
    char buffer[256];
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    pos = in.size() - srcLeft;
    if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
      out += '?';
      pos += Utf8CharLength(in.substr(pos));
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

TEST(Codepage, EncodingMatchesAWholeTextConversion) {
  // Pieces that mix ASCII with Japanese, unmappable and broken sequences, so that random texts
  // cut sequences short at every kind of neighbour.
  const std::string_view pieces[] = {
      "a", "HISCORE", "\\", "~", "\r\n", std::string_view("\0", 1), "\x7F", kGameUtf8, "\xEF\xBD\x9E",
      "\xEF\xBD\xB1", "\xC2\xA7", "\xC3\xA9", "\xF0\x9F\x8E\xAF", "\xE3\x82", "\xE3", "\x82", "\xC0\xAF",
      "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "\xFE\xFE", "\xE2\x82\xAC", "\xE2\x84\xA2"};
  std::mt19937 random(7);
  for (int n = 0; n < 3000; ++n) {
    std::string text;
    const int count = static_cast<int>(random() % 40);
    for (int i = 0; i < count; ++i) {
      if (random() % 4 == 0) text += static_cast<char>(random() % 256);  // any byte at all
      else text += pieces[random() % std::size(pieces)];
    }
    ASSERT_EQ(Utf8ToCp932(text), WholeTextToCp932(text)) << ::testing::PrintToString(text);
  }
  // Every single byte, and a long text of a rankings file with a Japanese name in it.
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp932(one), WholeTextToCp932(one)) << b;
  }
  std::string file;
  for (int i = 0; i < 2000; ++i) file += "PLAYER_01= \"" + std::string(i % 50 == 0 ? kGameUtf8 : "PLAYER") + "\"\r\n";
  EXPECT_EQ(Utf8ToCp932(file), WholeTextToCp932(file));
}

}  // namespace
}  // namespace quiverly
