// Reading damaged logs: figures from what can be read, the rest counted as skipped lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/codepage.h"
#include "common/stats_schema.h"
#include "stats_tool/figures.h"
#include "stats_tool/stats_log.h"
#include "tests/support/temp_folder.h"

namespace quiverly::tally {
namespace {

// Builds one COUNT-UP line in the scorer's format for the given index, score and player. Only the
// identifying fields, the score and a Ton80 count of 1 are filled.
std::string Line(const std::string& index, int score, const std::string& player = "ALICE") {
  std::array<std::string, kStatsFieldCount> f;
  f[kFieldRecIndex] = index;
  f[kFieldGameKind] = "CU__F__";
  f[kFieldGameName] = "COUNT-UP";
  f[kFieldPlayerName] = player;
  f[kFieldScore] = std::to_string(score);
  f[kFieldTon80] = "1";
  return FormatStatsLine(f);
}

// Player ALICE over a date range that holds every record used here, with 20061215 passed as
// today's date.
const TallyQuery kQuery{"ALICE", 20000101, 20991231, false, 20061215};

TEST(TallyLog, DamagedLines) {
  const std::string good = Line("200601011000" "1", 300) + "\r\n";
  const std::string other = Line("200601011000" "2", 900, "BOB") + "\r\n";
  // The first 150 characters of a full line: a record cut short mid-line.
  const std::string torn = Line("200601021000" "1", 500).substr(0, 150);
  struct Case {
    const char* what;
    std::string log;
    int records, skipped;
  };
  // records counts only ALICE's lines that parse, and skipped counts lines that could not be
  // parsed. Blank lines, the header and other players' lines count as neither. A torn line running
  // straight into a good line makes one damaged line, so only one good record is left. Ending the
  // torn line with its own line break saves the second record. A non-numeric score still reads, as
  // 0, without a skip.
  const std::vector<Case> cases = {
      {"header only", BuildStatsHeader() + "\r\n", 0, 0},
      {"empty file", "", 0, 0},
      {"blank and CR-only lines", "\r\n\n   \r\n" + good, 1, 0},
      {"other players only", other + other, 0, 0},
      {"torn line at the end", good + torn, 1, 1},
      {"torn line glued to the next", good + torn + good, 1, 1},
      {"torn line then its own end", good + torn + "\r\n" + good, 2, 1},
      {"too few fields before the name", "20060101,CU__F__\r\n" + good, 1, 1},
      {"one field too many", Line("200601011000" "1", 300) + ", 7\r\n" + good, 1, 1},
      {"no date in REC_INDEX", Line("ABCD01011000" "1", 300) + "\r\n" + good, 1, 1},
      {"score not a number", Line("200601011000" "1", 0).replace(Line("200601011000" "1", 0).find(", 0, "), 5, ", x9, ") + "\r\n", 1, 0},
      {"NUL bytes and binary", std::string("\0\x01\xFF,\x81\r\n", 7) + good, 1, 1},
      {"last line without a line end", good + Line("200601031000" "1", 600), 2, 0},
      {"overlong line", std::string(200000, 'A') + "\r\n" + good, 1, 1},
      {"overlong line at the end", good + std::string(200000, ','), 1, 1},
  };
  for (const Case& c : cases) {
    const Tally t = TallyBytes(c.log, kQuery);
    EXPECT_EQ(t.playerRecords, c.records) << c.what;
    EXPECT_EQ(t.skippedLines, c.skipped) << c.what;
    // Whatever was read is what the figures use.
    const AwardFigures awards = ComputeAwards(t, 0, 0);
    // The first award total must equal the number of records read, whatever was skipped.
    EXPECT_EQ(awards.totals[0], c.records) << c.what;
  }
}

// The reader must give the same result however the bytes are split. The cases include single bytes
// and a piece larger than 65536 that straddles the 70000-byte junk line.
TEST(TallyLog, PiecesOfAnySizeReadTheSame) {
  std::string log = BuildStatsHeader() + "\r\n";
  for (int i = 0; i < 40; ++i) log += Line("2006010110" + std::to_string(10 + i) + "1", 100 + i * 7) + "\r\n";
  log += std::string(70000, 'x') + "\n" + Line("200601021000" "1", 999).substr(0, 99) + "\n";
  const Tally whole = TallyBytes(log, kQuery);
  for (std::size_t piece : {1u, 7u, 4096u, 65537u}) {
    TallyReader reader(kQuery);
    // substr clamps the last piece to whatever is left of the log.
    for (std::size_t at = 0; at < log.size(); at += piece) reader.Feed(std::string_view(log).substr(at, piece));
    const Tally t = reader.Finish();
    EXPECT_EQ(t.playerRecords, whole.playerRecords) << piece;
    EXPECT_EQ(t.skippedLines, whole.skippedLines) << piece;
    EXPECT_EQ(t.lines, whole.lines) << piece;
    EXPECT_EQ(ComputeFrame(t, 0, true, PeriodKind::kRange).texts, ComputeFrame(whole, 0, true, PeriodKind::kRange).texts);
  }
  EXPECT_EQ(whole.playerRecords, 40);
  // The two skipped lines are the 70000-byte junk line and the 99-character torn line after it.
  EXPECT_EQ(whole.skippedLines, 2);
}

TEST(TallyLog, MissingFile) {
  test::TempFolder folder;
  // A log that does not exist is flagged by logMissing rather than read as an empty tally.
  EXPECT_TRUE(TallyFile(folder.File("STATS.csv"), kQuery).logMissing);
  folder.Write("STATS.csv", Line("200601011000" "1", 300) + "\r\n");
  const Tally t = TallyFile(folder.File("STATS.csv"), kQuery);
  EXPECT_FALSE(t.logMissing);
  EXPECT_EQ(t.playerRecords, 1);
}

// FieldNumber reads a leading number and ignores trailing text. It gives 0 for empty or
// non-numeric text, accepts a sign, a leading point and an exponent, and caps large values at
// 9.0e15.
TEST(TallyLog, FieldNumbers) {
  const std::vector<std::pair<std::string, double>> cases = {
      {"60.25", 60.25}, {"0", 0}, {"-3.5", -3.5}, {"12#", 12}, {"", 0}, {"abc", 0}, {"1e2", 100},
      {"2.3", 2.3}, {"1234567890123456789", 9.0e15}, {"123456789012345678901234", 9.0e15}, {".5", 0.5}, {"+7", 7}};
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(FieldNumber(text), value) << text;
}

}  // namespace
}  // namespace quiverly::tally
