/*
 * Tests the free functions on HISCORE.ini in a temporary program folder: AddHighScore enters a
 * value under a game code, ReadHighScores returns a section's entries in rank order, and RankOf
 * gives the rank a value would take without writing. Zero-one codes share one section per start
 * score and bull mode, with the in and out rules kept in ETC. Rankings hold at most twenty
 * positions, equal values share the rank of the first of them, invalid values and codes are
 * refused, and odd names and malformed files are read as far as usable and written back as a clean
 * section while the rest of the file is kept. A last test checks the date texts of rankings and
 * records.
 */
#include "scorer/engine/records/high_scores.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/ini_file.h"
#include "scorer/engine/clock.h"
#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

using test::TempProgramFolder;

constexpr CalendarTime kNow{2026, 12, 13, 9, 5, 7};

using Ranking = std::vector<std::pair<int, std::string>>;  // value, name

Ranking ValuesAndNames(const std::vector<HighScoreEntry>& entries) {
  Ranking out;
  for (const HighScoreEntry& e : entries) out.emplace_back(e.value, e.name);
  return out;
}

std::vector<int> Ranks(const std::vector<HighScoreEntry>& entries) {
  std::vector<int> out;
  for (const HighScoreEntry& e : entries) out.push_back(e.rank);
  return out;
}

// Two-digit position number: 1 gives "01", 12 gives "12".
std::string Nn(std::size_t i) { return i < 10 ? "0" + std::to_string(i) : std::to_string(i); }

// A section body with positions 1.. holding the given values, named P01, P02, ...
std::string Section(std::string_view code, const std::vector<int>& values) {
  std::string text = "[" + std::string(code) + "]\r\n";
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string nn = Nn(i + 1);
    text += "SCORE_" + std::string(nn) + "= " + std::to_string(values[i]) + "\r\nPLAYER_" + nn + "= \"P" + nn +
            "\"\r\nDATE_" + nn + "= 2026/01/01-00:00:00\r\nRANK_" + nn + "= 1\r\nETC_" + nn + "= ---\r\n";
  }
  return text;
}

// The keys a clean section of n positions holds, in the order they are written.
std::vector<std::string> CleanKeys(std::size_t n) {
  std::vector<std::string> keys;
  for (std::size_t i = 1; i <= n; ++i) {
    for (const char* key : {"SCORE_", "PLAYER_", "DATE_", "RANK_", "ETC_"}) keys.push_back(key + Nn(i));
  }
  return keys;
}

// The ETC text comes from the last three letters of the code, here F, S and D, while the section
// name drops the in and out letters: 501_FSD is stored under 501_F__.
TEST(HighScores, FirstEntryWritesTheWholePositionInOrder) {
  TempProgramFolder home;
  ASSERT_TRUE(AddHighScore("501_FSD", 973, "ALICE", kNow));
  EXPECT_EQ(home.Read("HISCORE.ini"),
            "[501_F__]\r\n"
            "SCORE_01= 973\r\n"
            "PLAYER_01= \"ALICE\"\r\n"
            "DATE_01= 2026/12/13-09:05:07\r\n"
            "RANK_01= 1\r\n"
            "ETC_01= Bull[F]-In[S]-Out[D]\r\n");
}

TEST(HighScores, ZeroOneRulesShareOneRankingPerStartScoreAndBullMode) {
  TempProgramFolder home;
  ASSERT_TRUE(AddHighScore("501_FSD", 973, "ALICE", kNow));
  ASSERT_TRUE(AddHighScore("501_FDS", 980, "BOB", kNow));   // Double In, Fat Bull: same ranking
  ASSERT_TRUE(AddHighScore("501_SSS", 990, "CAROL", kNow)); // bull separate: its own
  std::vector<HighScoreEntry> fat = ReadHighScores("501_F__");
  ASSERT_EQ(fat.size(), 2u);
  EXPECT_EQ(fat[0], (HighScoreEntry{1, 980, "BOB", "2026/12/13-09:05:07", "Bull[F]-In[D]-Out[S]"}));
  EXPECT_EQ(fat[1].etc, "Bull[F]-In[S]-Out[D]");
  EXPECT_EQ(ValuesAndNames(ReadHighScores("501_S__")), (Ranking{{990, "CAROL"}}));
  // 501_FMM also maps to 501_F__, where 975 falls between BOB's 980 and ALICE's 973 and ranks 2.
  EXPECT_EQ(RankOf("501_FMM", 975), 2);

  ASSERT_TRUE(AddHighScore("CU__F__", 650, "DAVE", kNow));
  // A code outside the zero-one games gets "---" as its ETC text.
  EXPECT_EQ(ReadHighScores("CU__F__").at(0).etc, "---");
}

TEST(HighScores, EqualValuesShareTheRankOfTheFirst) {
  TempProgramFolder home;
  home.Write("HISCORE.ini", Section("SCR_SN_", {900, 850, 850, 800}));
  // The file says rank 1 throughout, but ranks are recomputed: both 850s share rank 2 and 800
  // takes its position number, 4.
  EXPECT_EQ(Ranks(ReadHighScores("SCR_SN_")), (std::vector<int>{1, 2, 2, 4}));
  EXPECT_EQ(RankOf("SCR_SN_", 850), 2);
  // 860 beats 850 but not 900, so it would take rank 2; 150 beats nothing and comes fifth after
  // the four entries.
  EXPECT_EQ(RankOf("SCR_SN_", 860), 2);
  EXPECT_EQ(RankOf("SCR_SN_", 800), 4);
  EXPECT_EQ(RankOf("SCR_SN_", 150), 5);

  // A new equal value goes after the old ones.
  ASSERT_TRUE(AddHighScore("SCR_SN_", 850, "NEW", kNow));
  std::vector<HighScoreEntry> after = ReadHighScores("SCR_SN_");
  EXPECT_EQ(ValuesAndNames(after), (Ranking{{900, "P01"}, {850, "P02"}, {850, "P03"}, {850, "NEW"}, {800, "P04"}}));
  // NEW ties at 850 and goes after P02 and P03, sharing their rank 2, so 800 moves to position and
  // rank 5.
  EXPECT_EQ(Ranks(after), (std::vector<int>{1, 2, 2, 2, 5}));
}

TEST(HighScores, FullRankingKeepsTwentyAndSharesTheLastRank) {
  TempProgramFolder home;
  std::vector<int> values;
  for (int i = 0; i < 20; ++i) values.push_back(1000 - 10 * i);  // 1000 .. 810
  home.Write("HISCORE.ini", Section("CU__F__", values));

  // 810 ties the twentieth and so ranks 20; 809 beats nothing within the twenty and gets 0.
  EXPECT_EQ(RankOf("CU__F__", 810), 20);  // shared with the 20th, though the entry will not show
  EXPECT_EQ(RankOf("CU__F__", 809), 0);
  EXPECT_EQ(RankOf("CU__F__", 815), 20);

  // LATE ties the twentieth and is placed after it, twenty-first, so it drops off and P20 stays
  // last.
  ASSERT_TRUE(AddHighScore("CU__F__", 810, "LATE", kNow));
  std::vector<HighScoreEntry> after = ReadHighScores("CU__F__");
  ASSERT_EQ(after.size(), 20u);
  EXPECT_EQ(after.back().name, "P20");

  // 815 beats 810, takes position 20 and pushes P20 out.
  ASSERT_TRUE(AddHighScore("CU__F__", 815, "MID", kNow));
  after = ReadHighScores("CU__F__");
  ASSERT_EQ(after.size(), 20u);
  EXPECT_EQ(after.back().name, "MID");
  EXPECT_EQ(after.back().rank, 20);
  EXPECT_EQ(CleanKeys(20), IniFile::Load(home.File("HISCORE.ini")).Keys("CU__F__"));
}

TEST(HighScores, ValuesAndCodesThatAreNoResultsAreNeverStored) {
  TempProgramFolder home;
  struct Case {
    const char* code;
    int value;
  } cases[] = {{"CU__F__", 0}, {"CU__F__", -5}, {"CU__F__", 40000}, {"", 500}, {"   ", 500}, {"CU]\r\n[X", 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.value));
    EXPECT_EQ(RankOf(c.code, c.value), 0);
    EXPECT_FALSE(AddHighScore(c.code, c.value, "X", kNow));
  }
  // No refused entry creates the file.
  EXPECT_FALSE(std::filesystem::exists(home.File("HISCORE.ini")));
}

TEST(HighScores, BadFilesReadWhatIsUsableAndAreWrittenBackClean) {
  std::string twentyFive = "[CCU_S__]\r\n";
  for (std::size_t i = 1; i <= 25; ++i) {
    twentyFive += "SCORE_" + Nn(i) + "=" + std::to_string(100 + i) + "\r\nPLAYER_" + Nn(i) + "=\"N" + std::to_string(i) + "\"\r\n";
  }
  Ranking topTwenty;
  for (int i = 25; i > 5; --i) topTwenty.emplace_back(100 + i, "N" + std::to_string(i));

  // Reading takes the first of duplicate keys and the first of sections differing only in case,
  // orders by value with ties in file order, skips values that are no whole results in range yet
  // reads " 700.4 " as 700, and keeps the top twenty of twenty-five.
  struct Case {
    const char* what;
    std::string section;
    Ranking expected;
  } cases[] = {
      {"missing positions",
       "[CCU_S__]\r\nSCORE_01=900\r\nPLAYER_01=\"A\"\r\nSCORE_03=700\r\nPLAYER_03=\"C\"\r\n"
       "SCORE_07=500\r\nPLAYER_07=\"G\"\r\n",
       {{900, "A"}, {700, "C"}, {500, "G"}}},
      {"values that are no results",
       "[CCU_S__]\r\nSCORE_01=-50\r\nSCORE_02=99999\r\nSCORE_03=abc\r\nSCORE_04=0\r\nSCORE_05=800\r\n"
       "PLAYER_05=\"E\"\r\nSCORE_06=1e30\r\nSCORE_07= 700.4 \r\nPLAYER_07=\"F\"\r\nSCORE_X=990\r\n",
       {{800, "E"}, {700, "F"}}},
      {"unsorted, equal values in file order, stale ranks",
       "[CCU_S__]\r\nSCORE_05=300\r\nPLAYER_05=\"E\"\r\nRANK_05=1\r\nSCORE_01=200\r\nPLAYER_01=\"A\"\r\n"
       "SCORE_02=300\r\nPLAYER_02=\"B\"\r\n",
       {{300, "E"}, {300, "B"}, {200, "A"}}},
      {"duplicate keys and a duplicate section",
       "[CCU_S__]\r\nSCORE_01=900\r\nPLAYER_01=\"FIRST\"\r\nSCORE_01=100\r\nPLAYER_01=\"SECOND\"\r\n"
       "SCORE_02=800\r\nPLAYER_02=\"B\"\r\n[ccu_s__]\r\nSCORE_01=999\r\n",
       {{900, "FIRST"}, {800, "B"}}},
      {"twenty-five positions", twentyFive, topTwenty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramFolder home;
    // Each case sits after a comment and between two other sections, so the test also sees that
    // the text around the rewritten section survives.
    home.Write("HISCORE.ini", "; kept\r\n[EE__S__]\r\nSCORE_01= 150\r\n\r\n" + c.section + "\r\n[HLF_S__]\r\nSCORE_01= 160\r\n");
    EXPECT_EQ(ValuesAndNames(ReadHighScores("CCU_S__")), c.expected);

    // AddHighScore returns true for value 1 even when twenty positions are full and it does not
    // enter, as in the twenty-five case, and the section is still rewritten with clean keys.
    ASSERT_TRUE(AddHighScore("CCU_S__", 1, "LAST", kNow));
    Ranking expected = c.expected;
    if (expected.size() < 20) expected.emplace_back(1, "LAST");
    EXPECT_EQ(ValuesAndNames(ReadHighScores("CCU_S__")), expected);

    const std::string written = home.Read("HISCORE.ini");
    IniFile ini = IniFile::Parse(written);
    EXPECT_EQ(ini.Keys("CCU_S__"), CleanKeys(expected.size()));
    // The lower-case duplicate section is gone after the rewrite.
    EXPECT_EQ(written.find("[ccu_s__]"), std::string::npos);
    // rfind at 0 tests that the written text starts with the untouched comment and first section,
    // followed by the rewritten section in its old place.
    EXPECT_EQ(written.rfind("; kept\r\n[EE__S__]\r\nSCORE_01= 150\r\n\r\n[CCU_S__]\r\n", 0), 0u);
    EXPECT_EQ(ini.Get("HLF_S__", "SCORE_01"), "160");
  }
}

TEST(HighScores, OddNamesAreReadSafelyAndWrittenBackClean) {
  TempProgramFolder home;
  const std::string longName(300, 'N');
  home.Write("HISCORE.ini",
             "[CU__S__]\r\n"
             "SCORE_01=500\r\nPLAYER_01=\"a\"b\"\r\n"              // quote inside the quotes
             "SCORE_02=490\r\nPLAYER_02=\"X,Y\"\r\n"               // comma
             "SCORE_03=480\r\nPLAYER_03=\"\x83\x5E\x83\x8D\x83\x45\"\r\n"  // タロウ in CP932
             "SCORE_04=470\r\nPLAYER_04=\"\xFFZ\"\r\n"             // a byte CP932 does not have
             "SCORE_05=460\r\nPLAYER_05=\"" + longName + "\"\r\n"
             "SCORE_06=450\r\nPLAYER_06=\"A\tB\"\r\n"
             "SCORE_07=440\r\n");                                   // no name at all
  std::vector<HighScoreEntry> read = ReadHighScores("CU__S__");
  ASSERT_EQ(read.size(), 7u);
  // A quote inside the quotes is dropped, a tab likewise, and a long name is cut to 254
  // characters.
  EXPECT_EQ(read[0].name, "ab");
  EXPECT_EQ(read[1].name, "X,Y");
  EXPECT_EQ(read[2].name, "タロウ");
  // An undecodable byte reads as U+FFFD; written back it becomes "?", so no 0xFF byte remains in
  // the file.
  EXPECT_EQ(read[3].name, "\uFFFDZ");
  EXPECT_EQ(read[4].name, std::string(254, 'N'));
  EXPECT_EQ(read[5].name, "AB");
  EXPECT_EQ(read[6].name, "");

  // A name can never break out of its line, whatever the caller hands in.
  ASSERT_TRUE(AddHighScore("CU__S__", 300, "EVIL\"\r\n[CU__S__]\r\nSCORE_01= 9999", kNow));
  const std::string written = home.Read("HISCORE.ini");
  EXPECT_EQ(written.find("\xFF"), std::string::npos);
  EXPECT_NE(written.find("PLAYER_03= \"\x83\x5E\x83\x8D\x83\x45\""), std::string::npos);  // still CP932
  // Quotes and line breaks are stripped from a new name, so the header and key it carries stay
  // inside the one PLAYER_08 value and the section keeps exactly eight positions.
  EXPECT_NE(written.find("PLAYER_08= \"EVIL[CU__S__]SCORE_01= 9999\"\r\n"), std::string::npos);
  EXPECT_EQ(IniFile::Parse(written).Keys("CU__S__"), CleanKeys(8));
  std::vector<HighScoreEntry> after = ReadHighScores("CU__S__");
  ASSERT_EQ(after.size(), 8u);
  EXPECT_EQ(after[3].name, "?Z");
  EXPECT_EQ(after[4].name, std::string(254, 'N'));
  EXPECT_EQ(after[7].name, "EVIL[CU__S__]SCORE_01= 9999");
}

// The section text written directly is byte for byte what the key and value pairs give, in
// either encoding of the file, for odd texts and for lists that stop early or run long.
TEST(HighScores, SectionTextIsWhatThePairsWrite) {
  const auto entry = [](int value, std::string name, std::string date = "2026/01/01-00:00:00",
                        std::string etc = "---") { return HighScoreEntry{1, value, std::move(name), std::move(date), std::move(etc)}; };
  std::vector<HighScoreEntry> many;
  for (int i = 0; i < 23; ++i) many.push_back(entry(900 - i, "P" + std::to_string(i)));
  // AssignRanks sets the ranks of the twenty-three entries; the list runs past twenty so both
  // writers must stop at the same place.
  AssignRanks(many);
  const std::vector<std::pair<const char*, std::vector<HighScoreEntry>>> cases = {
      {"none", {}},
      {"plain", {entry(500, "ANN"), entry(400, "BOB", "2026/12/13-09:05:07", "Bull[F]-In[S]-Out[D]")}},
      {"texts to clean and to encode",
       {entry(500, "タロウ"), entry(450, "a\"b\r\n[X]"), entry(440, std::string(300, 'N')), entry(430, "\tZ", " d\x7F", "é")}},
      {"a value that is no result ends the list", {entry(500, "A"), entry(0, "B"), entry(300, "C")}},
      {"more than twenty", many},
  };
  for (const auto& [what, entries] : cases)
    for (TextEncoding encoding : {TextEncoding::kCp932, TextEncoding::kUtf8}) {
      SCOPED_TRACE(what);
      // Both file encodings are compared, so the direct writer must clean and encode names exactly
      // as the pair writer does.
      EXPECT_EQ(HighScoreSectionText(entries, encoding), IniSections::EntryLines(HighScoreSectionLines(entries), encoding));
    }
}

TEST(HighScores, MissingOrUnreadableFile) {
  TempProgramFolder home;
  EXPECT_TRUE(ReadHighScores("CU__F__").empty());
  // Without a file every valid value ranks 1.
  EXPECT_EQ(RankOf("CU__F__", 300), 1);

  // Something that cannot be read as a file is left alone, not replaced.
  std::filesystem::create_directory(home.File("HISCORE.ini"));
  EXPECT_TRUE(ReadHighScores("CU__F__").empty());
  EXPECT_FALSE(AddHighScore("CU__F__", 300, "A", kNow));
  EXPECT_TRUE(std::filesystem::is_directory(home.File("HISCORE.ini")));
}

}  // namespace
}  // namespace quiverly

namespace quiverly {
namespace {

// The date texts of the rankings and of the records: zero-padded fields, and out-of-range parts
// written as the C formatter writes them (wider, or with their sign).
TEST(DateTexts, ArePaddedAndKeepOddPartsWhole) {
  // The year 999 is padded to four digits; 12026 keeps all five digits in the ranking text but
  // shows as 2026 in the record and index texts; a month of -1 keeps its sign in a two-character
  // field.
  const struct {
    CalendarTime t;
    const char* ranking;
    const char* record;  // LocalDateTime::DateTimeText of the same time
    const char* index;   // LocalDateTime::IndexText
  } cases[] = {
      {{2026, 1, 2, 3, 4, 5}, "2026/01/02-03:04:05", "2026/01/02 03:04:05", "202601020304"},
      {{999, 12, 31, 23, 59, 59}, "0999/12/31-23:59:59", "0999/12/31 23:59:59", "099912312359"},
      {{12026, 1, 1, 0, 0, 0}, "12026/01/01-00:00:00", "2026/01/01 00:00:00", "202601010000"},
      {{2026, -1, 1, 0, 0, 7}, "2026/-1/01-00:00:07", "2026/-1/01 00:00:07", "2026-1010000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RankingDateText(c.t), c.ranking);
    const LocalDateTime local{c.t.year, c.t.month, c.t.day, c.t.hour, c.t.minute, c.t.second};
    EXPECT_EQ(local.DateTimeText(), c.record);
    EXPECT_EQ(local.IndexText(), c.index);
    // TimeText is the last eight characters of the record text, e.g. "03:04:05".
    EXPECT_EQ(local.TimeText(), std::string(c.record).substr(std::string(c.record).size() - 8));
  }
}

}  // namespace
}  // namespace quiverly
