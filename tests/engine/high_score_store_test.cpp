/*
 * Checks HighScoreStore, which holds HISCORE.ini as a document, against the free functions RankOf
 * and AddHighScore applied to an IniFile parsed from the same text. Refresh reads the file, RankOf
 * and Add work on the document, and TakeChanges hands out the bytes to write once; the caller
 * writes them itself and reports through Saved whether that worked. After Saved(false) a Refresh
 * returns to the file and drops unsaved entries, and after Saved(true) or an outside rewrite the
 * file on disk is what the store reads.
 */
#include "scorer/engine/records/high_score_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/ini_file.h"
#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

using test::TempProgramFolder;

struct Entry {
  std::string code;
  int value;
  std::string name;
};

// A fixed time, so the DATE_ values written by store and reference are the same text.
constexpr CalendarTime kNow{2026, 12, 13, 9, 5, 7};

// Builds twenty positions valued base - 1 down to base - 20, e.g. base 1000 gives 999 to 980,
// ranked 1 to 20.
std::string FullSection(std::string_view header, int base) {
  std::string text = std::string(header) + "\r\n";
  for (int i = 1; i <= 20; ++i) {
    const std::string nn = (i < 10 ? "0" : "") + std::to_string(i);
    text += "SCORE_" + nn + "= " + std::to_string(base - i) + "\r\nPLAYER_" + nn + "= \"P" + nn + "\"\r\nDATE_" + nn +
            "= 2026/01/01-00:00:00\r\nRANK_" + nn + "= " + std::to_string(i) + "\r\nETC_" + nn + "= ---\r\n";
  }
  return text;
}

// The file a match end writes must not depend on the store: entering the players one by one into
// the document, each rewriting its section, gives the very bytes the store gives at once.
TEST(HighScoreStore, AMatchWritesTheBytesOfEnteringItsPlayersOneByOne) {
  struct Case {
    const char* what;
    std::string file;  // "" : no file
    std::vector<Entry> entries;
  };
  const std::vector<Case> cases = {
      {"no file, four players in one ranking", "",
       {{"CU__S__", 700, "ANN"}, {"CU__S__", 650, "BEN"}, {"CU__S__", 700, "CID"}, {"CU__S__", 10, "DOT"}}},
      {"a full ranking: some enter, the last falls off",
       FullSection("[CU__S__]", 1000) + "\r\n[EE__F__]\r\nSCORE_01= 150\r\n",
       {{"CU__S__", 995, "ANN"}, {"CU__S__", 981, "BEN"}, {"CU__S__", 990, "CID"}}},
      {"two rankings in turn, one of them new, file without a last line end",
       "; kept comment\r\n[501_F__]\r\nSCORE_01= 900\r\nPLAYER_01= \"OLD\"",
       {{"501_FSD", 950, "ANN"}, {"701_SSS", 800, "BEN"}, {"501_FDD", 920, "CID"}}},
      {"odd spellings: lower-case section, repeated section, stray lines, names to clean",
       "[cu__s__]\nscore_03=500\nPLAYER_03=\"X\"\njunk line\n[OTHER]\nA=1\n[CU__S__]\nSCORE_01=999\n",
       {{"CU__S__", 600, "A\"B\r\nC"}, {"CU__S__", 400, std::string(300, 'N')}}},
      {"a UTF-8 file keeps its encoding", "[CU__S__]\r\nSCORE_01= 900\r\nPLAYER_01= \"山田\"\r\n",
       {{"CU__S__", 950, "佐藤"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempProgramFolder home;
    if (!c.file.empty()) home.Write("HISCORE.ini", c.file);
    HighScoreStore store;
    ASSERT_TRUE(store.Refresh());
    IniFile reference = IniFile::Parse(c.file);
    for (const Entry& e : c.entries) {
      // Rank 0 means the value does not enter; only entries that rank are added, to both sides in
      // the same order, so the two documents stay comparable.
      const int rank = store.RankOf(e.code, e.value);
      EXPECT_EQ(rank, RankOf(reference, e.code, e.value)) << e.name;
      if (rank > 0) {
        ASSERT_TRUE(store.Add(e.code, e.value, e.name, kNow));
        AddHighScore(reference, e.code, e.value, e.name, kNow);
      }
    }
    const std::optional<std::string> bytes = store.TakeChanges();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, reference.Serialize());
    EXPECT_FALSE(store.TakeChanges().has_value()) << "the changes are handed out once";
  }
}

TEST(HighScoreStore, FollowsTheFileAndForgetsWhatWasNotSaved) {
  TempProgramFolder home;
  home.Write("HISCORE.ini", "[CU__S__]\r\nSCORE_01= 500\r\nPLAYER_01= \"OLD\"\r\n");
  HighScoreStore store;
  ASSERT_TRUE(store.Refresh());
  ASSERT_EQ(store.Section("CU__S__").size(), 1u);

  // Entered but not saved: the file stays what counts.
  ASSERT_TRUE(store.Add("CU__S__", 600, "LOST", kNow));
  // The bytes are taken and then reported as not written, so the following Refresh must fall back
  // to the file.
  ASSERT_TRUE(store.TakeChanges().has_value());
  store.Saved(false);
  store.Refresh();
  ASSERT_EQ(store.Section("CU__S__").size(), 1u);
  EXPECT_EQ(store.Section("CU__S__")[0].name, "OLD");

  // Saved: the document is the file, and RankOf sees the new entry.
  ASSERT_TRUE(store.Add("CU__S__", 600, "NEW", kNow));
  // The store writes nothing itself; the test writes the handed-out bytes before reporting
  // success.
  ASSERT_TRUE(WriteFileAtomically(home.File("HISCORE.ini"), *store.TakeChanges()));
  store.Saved(true);
  store.Refresh();
  EXPECT_EQ(store.Section("CU__S__")[0].name, "NEW");
  // With NEW at 600 and OLD at 500, 550 falls between them and ranks 2.
  EXPECT_EQ(store.RankOf("CU__S__", 550), 2);

  // Another program replaces the file: the next Refresh reads it.
  ASSERT_TRUE(WriteFileAtomically(home.File("HISCORE.ini"), "[CU__S__]\r\nSCORE_01= 700\r\nPLAYER_01= \"EDIT\"\r\n"));
  store.Refresh();
  ASSERT_EQ(store.Section("CU__S__").size(), 1u);
  EXPECT_EQ(store.Section("CU__S__")[0].name, "EDIT");

}

}  // namespace
}  // namespace quiverly
