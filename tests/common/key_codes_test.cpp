#include "common/key_codes.h"

#include <gtest/gtest.h>

#include <set>

#include "common/ini_file.h"
#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

KeyCodeMap MapOf(const std::string& content) {
  KeyCodeMap map;
  LoadKeyCodesFrom(map, IniFile::Parse(content));
  return map;
}

TEST(KeyCodes, IndexOrderAndNames) {
  EXPECT_EQ(KeyName(0), "T20");
  EXPECT_EQ(KeyName(1), "D20");
  EXPECT_EQ(KeyName(2), "S20");
  EXPECT_EQ(KeyName(3), "T19");
  EXPECT_EQ(KeyName(57), "T01");
  EXPECT_EQ(KeyName(59), "S01");
  EXPECT_EQ(KeyName(kIdxDBL), "DBL");
  EXPECT_EQ(KeyName(kIdxRST), "RST");
  EXPECT_EQ(KeyName(kIdxSTK), "STK");
  for (int i = 0; i <= kIdxSBL; ++i) EXPECT_EQ(IndexOfSegment(KeyName(i)), i);
  EXPECT_EQ(SegmentCodeOfIndex(kIdxOUT), "   ");
  EXPECT_EQ(SegmentCodeOfIndex(kIdxCHG), std::nullopt);
  EXPECT_EQ(IndexOfSegment("   "), -1);
}

TEST(KeyCodes, MissingFileLeavesOnlyTheStuckKey) {
  test::TempProgramFolder home;
  KeyCodeMap map;
  map.iKeyCode.fill(99);
  LoadKeyCodes(map);
  for (int i = 0; i < kIdxSTK; ++i) EXPECT_EQ(map.iKeyCode[static_cast<std::size_t>(i)], 0) << KeyName(i);
  EXPECT_EQ(map.iKeyCode[kIdxSTK], 47);
  EXPECT_EQ(map.SegmentForKey(kSpaceKey), std::nullopt);
  EXPECT_EQ(map.SegmentForKey(47), "STK");
}

TEST(KeyCodes, ComparisonOrderAndDisabledSegments) {
  // T20 and S05 share 65, DBL and STK share 70.
  KeyCodeMap map = MapOf("[KEYCODE]\nT20=65\nS05=65\nD20=66\nDBL=70\nSTK=70\nOUT=71\n");
  EXPECT_EQ(map.SegmentForKey(65), "T20");
  EXPECT_EQ(map.SegmentForKey(66), "D20");
  EXPECT_EQ(map.SegmentForKey(70), "DBL");  // DBL is compared before STK
  EXPECT_EQ(map.SegmentForKey(71), "   ");
  EXPECT_EQ(map.SegmentForKey(99), std::nullopt);

  map.iSegEnabled[0] = 0;  // treble 20 switched off
  EXPECT_EQ(map.SegmentForKey(65), "   ");
  EXPECT_EQ(map.SegmentForKey(66), "D20");

  KeyCodeMap stkFirst = MapOf("[KEYCODE]\nSTK=71\nOUT=71\n");
  EXPECT_EQ(stkFirst.SegmentForKey(71), "STK");
}

TEST(KeyCodes, ValuesFollowTheNumberRules) {
  KeyCodeMap map = MapOf("[KEYCODE]\nT20= 48\nD20=12abc\nS20=-\nT19=999999\nD19=65.5\nSTK=0\n");
  EXPECT_EQ(map.iKeyCode[0], 48);
  EXPECT_EQ(map.iKeyCode[1], 12);
  EXPECT_EQ(map.iKeyCode[2], 0);
  EXPECT_EQ(map.iKeyCode[3], 0);   // beyond 16 bits: not a key
  EXPECT_EQ(map.iKeyCode[4], 66);  // halves round to even
  EXPECT_EQ(map.iKeyCode[kIdxSTK], 47);
}

TEST(KeyCodes, DefaultMapIsComplete) {
  KeyCodeMap map;
  LoadKeyCodesFrom(map, IniFile::Load(std::filesystem::path(QUIVERLY_DATA_DIR) / "KEYCODE.ini"));
  std::set<int> seen;
  for (int i = 0; i < kKeyCodeCount; ++i) {
    const int code = map.iKeyCode[static_cast<std::size_t>(i)];
    EXPECT_GT(code, 0) << KeyName(i);
    EXPECT_NE(code, kSpaceKey) << KeyName(i);
    EXPECT_TRUE(seen.insert(code).second) << KeyName(i) << " shares its key";
  }
  EXPECT_EQ(map.SegmentForKey('0'), "T20");
}

}  // namespace
}  // namespace quiverly
