#include "common/codepage.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quiverly
