/*
 * Tests KeyCodeMap, whose key codes LoadKeyCodesFrom fills from the KEYCODE section of a parsed
 * IniFile. SegmentForKey turns a key code into a segment name: "   " for the out-board key or a
 * switched-off segment, "STK" for the stuck key, and nullopt for command buttons and unknown
 * codes. Entries are compared in table index order, so the lower index wins a shared code.
 * CheckKeyCodes and KeyMapWarningMessage report maps with no segment key or with shared codes.
 */
#include "common/key_codes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/ini_file.h"
#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

// Builds a map straight from text, without a KEYCODE.ini file on disk.
KeyCodeMap MapOf(const std::string& content) {
  KeyCodeMap map;
  LoadKeyCodesFrom(map, IniFile::Parse(content));
  return map;
}

// What a board key scores: a key written under a segment's name in KEYCODE.ini gives that segment,
// the board buttons give a miss, the stuck signal or no dart at all, and switching a segment off
// by its index silences exactly that segment's key.
TEST(KeyCodes, EveryKeyScoresTheSegmentItIsWiredTo) {
  // The segment list runs T, D, S for 20 down to 1, then SBL and DBL: 62 names with codes 100 to
  // 161.
  std::vector<std::pair<std::string, int>> segments;
  int key = 100;
  for (int n = 20; n >= 1; --n)
    for (const char* ring : {"T", "D", "S"}) segments.emplace_back(ring + std::string(n < 10 ? "0" : "") + std::to_string(n), key++);
  segments.emplace_back("SBL", key++);
  segments.emplace_back("DBL", key++);
  std::string file = "[KEYCODE]\nOUT=90\nCHG=91\nGAM=92\nRST=93\nSTK=94\n";
  for (const auto& [name, code] : segments) file += name + "=" + std::to_string(code) + "\n";
  KeyCodeMap map = MapOf(file);

  for (const auto& [name, code] : segments) EXPECT_EQ(map.SegmentForKey(code), name);
  EXPECT_EQ(map.SegmentForKey(90), "   ");  // out-board: a dart that missed
  EXPECT_EQ(map.SegmentForKey(94), "STK");
  for (int command : {91, 92, 93}) EXPECT_EQ(map.SegmentForKey(command), std::nullopt) << command;
  EXPECT_TRUE(map.Is(91, kIdxCHG));
  EXPECT_TRUE(map.Is(93, kIdxRST));

  for (const auto& [name, code] : segments) {
    // Each segment is switched off in a copy of its own, so every check starts from a full map.
    KeyCodeMap off = map;
    off.iSegEnabled[static_cast<std::size_t>(IndexOfSegment(name))] = 0;
    // A switched-off segment reads as a miss, not as no dart, and every other segment keeps its
    // own name.
    EXPECT_EQ(off.SegmentForKey(code), "   ") << name;
    for (const auto& [other, otherCode] : segments) {
      if (other != name) {
        ASSERT_EQ(off.SegmentForKey(otherCode), other) << name << " off";
      }
    }
  }
}

// With no KEYCODE.ini in the fresh folder, loading overwrites the 99s. Every code before STK
// becomes 0 and STK gets 47, so Space and the other codes score nothing.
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

  // Index 0 is T20. Switching it off makes key 65 a miss rather than falling through to S05, which
  // shares the code.
  map.iSegEnabled[0] = 0;  // treble 20 switched off
  EXPECT_EQ(map.SegmentForKey(65), "   ");
  EXPECT_EQ(map.SegmentForKey(66), "D20");

  // STK is compared before OUT, so a code shared by both reads as the stuck key.
  KeyCodeMap stkFirst = MapOf("[KEYCODE]\nSTK=71\nOUT=71\n");
  EXPECT_EQ(stkFirst.SegmentForKey(71), "STK");
}

// Wherever two entries share a code, the one of the lower index is the key's segment; the
// buttons after the segments and a code wider than 16 bits never read as a segment.
TEST(KeyCodes, SharedCodesResolveByIndexAcrossTheWholeTable) {
  KeyCodeMap distinct;
  // Codes 1000 + index make every entry distinct before one pair is made to share.
  for (int i = 0; i < kKeyCodeCount; ++i) distinct.iKeyCode[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(1000 + i);
  for (int first = 0; first <= kIdxSBL; ++first) {
    // Each segment is paired with the next index, with those 7 and 8 further on, and with SBL, CH2
    // and STK. The lower index must win in every pairing.
    for (int second : {first + 1, first + 7, first + 8, kIdxSBL, kIdxCH2, kIdxSTK}) {
      if (second <= first || second >= kKeyCodeCount) continue;
      KeyCodeMap map = distinct;
      map.iKeyCode[static_cast<std::size_t>(second)] = map.iKeyCode[static_cast<std::size_t>(first)];
      EXPECT_EQ(map.SegmentForKey(1000 + first), KeyName(first)) << first << " shared with " << second;
    }
    // Codes differ from a stored code by exactly 65536. They would match on the low 16 bits alone,
    // yet must not match.
    EXPECT_EQ(distinct.SegmentForKey(1000 + first + 65536), std::nullopt) << first;
    EXPECT_EQ(distinct.SegmentForKey(1000 + first - 65536), std::nullopt) << first;
  }
  for (int button : {kIdxCHG, kIdxCH2, kIdxGAM, kIdxPLY, kIdxRST})
    EXPECT_EQ(distinct.SegmentForKey(1000 + button), std::nullopt) << KeyName(button);
  EXPECT_EQ(distinct.SegmentForKey(1000 + kIdxSTK), "STK");
}

// Values are read by their leading number. "-" gives 0, a number beyond 16 bits gives 0, and an
// STK of 0 falls back to 47.
TEST(KeyCodes, ValuesFollowTheNumberRules) {
  KeyCodeMap map = MapOf("[KEYCODE]\nT20= 48\nD20=12abc\nS20=-\nT19=999999\nD19=65.5\nSTK=0\n");
  EXPECT_EQ(map.iKeyCode[0], 48);
  EXPECT_EQ(map.iKeyCode[1], 12);
  EXPECT_EQ(map.iKeyCode[2], 0);
  EXPECT_EQ(map.iKeyCode[3], 0);   // beyond 16 bits: not a key
  EXPECT_EQ(map.iKeyCode[4], 66);  // halves round to even
  EXPECT_EQ(map.iKeyCode[kIdxSTK], 47);
}

// The shipped KEYCODE.ini from QUIVERLY_DATA_DIR must give every entry a distinct positive code
// other than Space, with the '0' key on T20.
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

// noSegment is set when no segment has a nonzero code. Each shared finding holds the code and the
// names sharing it, with Space named "START(Space)", and findings are ordered by code: 47 before
// 65.
TEST(KeyCodes, CheckFindsMapsThatCannotPlay) {
  std::ifstream in(std::filesystem::path(QUIVERLY_DATA_DIR) / "KEYCODE.ini", std::ios::binary);
  const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(shipped.empty());
  struct Case {
    const char* what;
    std::string content;
    bool noSegment;
    std::vector<KeyMapFindings::Shared> shared;
  };
  const std::vector<Case> cases = {
      {"the shipped map", shipped, false, {}},
      {"garbage", "[KEYCODE]\nT20=abc\nnonsense\n", true, {}},
      {"every code 0", "[KEYCODE]\nT20=0\nD20=0\nDBL=0\nCHG=13\n", true, {}},
      {"a segment on START's Enter", "[KEYCODE]\nT20=13\nCHG=13\n", false, {{13, {"T20", "CHG"}}}},
      {"a segment on Space", "[KEYCODE]\nS05=32\n", false, {{32, {"START(Space)", "S05"}}}},
      {"two segments and the stuck key", "[KEYCODE]\nT01=65\nS01=65\nDBL=47\n", false,
       {{47, {"DBL", "STK"}}, {65, {"T01", "S01"}}}},
  };
  for (const Case& c : cases) {
    const KeyMapFindings f = CheckKeyCodes(MapOf(c.content));
    EXPECT_EQ(f.noSegment, c.noSegment) << c.what;
    EXPECT_EQ(f.shared, c.shared) << c.what;
    EXPECT_EQ(f.Any(), c.noSegment || !c.shared.empty()) << c.what;
  }
}

// The message names the sharing keys and the file to edit. It mentions the missing segment only
// when that finding is set.
TEST(KeyCodes, WarningNamesTheKeys) {
  const std::string text = KeyMapWarningMessage(CheckKeyCodes(MapOf("[KEYCODE]\nT20=13\nCHG=13\n")));
  EXPECT_NE(text.find("T20, CHG share key code 13"), std::string::npos) << text;
  EXPECT_NE(text.find("KEYCODE.ini"), std::string::npos);
  EXPECT_EQ(text.find("No segment"), std::string::npos);
  EXPECT_NE(KeyMapWarningMessage(CheckKeyCodes(MapOf(""))).find("No segment has a key code"), std::string::npos);
}

}  // namespace
}  // namespace quiverly
