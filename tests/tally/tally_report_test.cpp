// The statistics tool's figures, checked through its report on small logs written in the
// scorer's own line format.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/codepage.h"
#include "common/stats_schema.h"
#include "stats_tool/figures.h"
#include "stats_tool/report.h"
#include "stats_tool/stats_log.h"

namespace quiverly::tally {
namespace {

constexpr const char* kWin = "\xE2\x97\x8B";   // ○
constexpr const char* kLose = "\xC3\x97";      // ×

// One record: the fields a test cares about, the rest as the scorer leaves them.
struct Rec {
  std::string index;  // YYYYMMDDhhnn + player digit
  std::string kind;
  std::string player = "ALICE";
  // Field index to text, written over the defaults that Line fills in.
  std::map<int, std::string> set;

  // Fills the identifying fields and sets every field from kFieldScore through kFieldMarkAvg100 to
  // "0". It then applies set, so a field given by a test always wins.
  std::string Line() const {
    std::array<std::string, kStatsFieldCount> f;
    f[kFieldRecIndex] = index;
    f[kFieldGameKind] = kind;
    f[kFieldGameName] = "GAME " + kind;
    f[kFieldPlayerName] = player;
    f[kFieldPlayerNum] = "1";
    f[kFieldPlayerMax] = "1";
    for (int i = kFieldScore; i <= kFieldMarkAvg100; ++i) f[static_cast<std::size_t>(i)] = "0";
    for (const auto& [k, v] : set) f[static_cast<std::size_t>(k)] = v;
    return FormatStatsLine(f);
  }
};

// Zero-one record: ppr goes into kFieldScoreAvg80 and ppr / 3 into kFieldScoreAvg100, so 60 gives
// 60 and 20.
Rec ZeroOne(const std::string& index, double ppr, const std::string& kind = "501_FSS") {
  return {index, kind, "ALICE", {{kFieldScoreAvg80, std::to_string(ppr)}, {kFieldScoreAvg100, std::to_string(ppr / 3)}}};
}
// Cricket record: mpr goes into kFieldMarkAvg80 and mpd into kFieldMarkAvg100.
Rec Cricket(const std::string& index, double mpr, double mpd = 0) {
  return {index, "SCR_SN_", "ALICE", {{kFieldMarkAvg80, std::to_string(mpr)}, {kFieldMarkAvg100, std::to_string(mpd)}}};
}
Rec CountUp(const std::string& index, int score) { return {index, "CU__F__", "ALICE", {{kFieldScore, std::to_string(score)}}}; }

// Header plus one CRLF-ended line per record, encoded in code page 932 as the scorer writes it.
std::string Log(const std::vector<Rec>& recs) {
  std::string text = BuildStatsHeader() + "\r\n";
  for (const Rec& r : recs) text += r.Line() + "\r\n";
  return EncodeFileText(text, TextEncoding::kCp932);
}

// The report as CSV rows, by section.
using Rows = std::vector<std::vector<std::string>>;
// Puts the player first, adds CSV output and a fixed date of 20061215, then builds the report from
// the tallied log. Each CSV row is split on commas and filed under its first cell, with rows named
// "section" dropped.
std::map<std::string, Rows> Report(const std::string& log, std::vector<std::string> args) {
  args.insert(args.begin(), "ALICE");
  args.insert(args.end(), {"--format", "csv", "--date", "20061215"});
  std::string error;
  const auto options = ParseReportArgs(args, &error);
  EXPECT_TRUE(options) << error;
  const std::string csv = BuildReport(*options, TallyBytes(log, QueryFor(*options)), "STATS.csv");
  std::map<std::string, Rows> sections;
  std::istringstream in(csv);
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::stringstream cells_in(line);
    std::string cell;
    while (std::getline(cells_in, cell, ',')) cells.push_back(cell);
    // getline yields no cell after a final comma, so an empty last cell is added back.
    if (!line.empty() && line.back() == ',') cells.push_back("");
    if (cells.empty() || cells[0] == "section") continue;
    const std::string name = cells[0];
    cells.erase(cells.begin());
    sections[name].push_back(cells);
  }
  return sections;
}

// Returns the first row that begins with the cells of key, or an empty vector when no row does.
std::vector<std::string> Find(const Rows& rows, std::vector<std::string> key) {
  for (const auto& row : rows)
    if (std::equal(key.begin(), key.end(), row.begin())) return row;
  return {};
}

// The value cell of one item in the REPORT section; at throws when the section or item is missing.
std::string Info(const std::map<std::string, Rows>& r, const std::string& item) { return Find(r.at("REPORT"), {item}).at(1); }

TEST(TallyReport, RatingOfTwentyFiveZeroOneAndFiveCricketGames) {
  std::vector<Rec> recs;
  for (int i = 0; i < 25; ++i) recs.push_back(ZeroOne("2006010110" + std::to_string(10 + i) + "1", 60));
  for (int i = 0; i < 5; ++i) recs.push_back(Cricket("2006020110" + std::to_string(10 + i) + "1", 2.3, 0.7));
  // Thirty records: twenty-five zero-one games at 60 and five cricket games at 2.3 marks. The
  // minute differs each time, so every record index is distinct. The counts in the TOTAL row are
  // 30 games, 25 zero-one and 5 cricket.
  const auto r = Report(Log(recs), {});
  EXPECT_EQ(Find(r.at("RATING"), {"TOTAL"}),
            (std::vector<std::string>{"TOTAL", "6.17", "6.00/5.00", "7.00/6.00", "B", "30", "25", "5", "no"}));
  // Single-player games belong to no versus group.
  EXPECT_EQ(Find(r.at("RATING"), {"VS 2P"}),
            (std::vector<std::string>{"VS 2P", "----", "----", "----", "--", "0", "0", "0", "yes"}));
  // 100 %: zero-one (20 - 10) / 2 + 1 = 6, cricket marks per dart × 3 = 2.1: (2.1 - 1) × 4 + 1 = 5.4.
  const auto full = Report(Log(recs), {"--stats", "100"});
  EXPECT_EQ(Find(full.at("RATING"), {"TOTAL"}).at(2), "6.00");
  EXPECT_EQ(Find(full.at("RATING"), {"TOTAL"}).at(3), "5.40");
  // Column 2 of the cricket row carries the 100 % figure to three decimals.
  EXPECT_EQ(Find(full.at("GAMES"), {"CRICKET"}).at(2), "2.100");
}

// Nine games give a provisional rating and a tenth clears the flag. A zero-one average of 80 rates
// 10.00, which is flight A.
TEST(TallyReport, NineGamesGiveAProvisionalRating) {
  std::vector<Rec> recs;
  for (int i = 0; i < 9; ++i) recs.push_back(ZeroOne("2006010110" + std::to_string(10 + i) + "1", 80));
  const Tally tally = TallyBytes(Log(recs), {"ALICE", 20000101, 20991231, false, 20061215});
  const RatingFigures r = ComputeRating(tally, kGroupTotal, true);
  EXPECT_EQ(r.ratingText, "10.00");
  EXPECT_EQ(r.flight, "A");
  EXPECT_TRUE(r.provisional);
  EXPECT_EQ(r.flightTip, "LIVE式(10戦以内のため暫定値)");
  EXPECT_EQ(r.ratingTip, "LIVE式：直近9ゲーム(01,CRICKET)から算出");
  // The tenth game's index ends in minute 99, so it stays distinct from the other nine.
  recs.push_back(ZeroOne("200601011099" "1", 80));
  EXPECT_FALSE(ComputeRating(TallyBytes(Log(recs), {"ALICE", 20000101, 20991231, false, 20061215}), kGroupTotal, true).provisional);
}

// Each flight starts at its lower bound: below 1 is --, 1 is C, 4 CC, 6 B, 8 BB, 10 A, 13 AA and
// 19 AA+.
TEST(TallyReport, Flights) {
  const std::vector<std::pair<double, std::string>> cases = {
      {0.99, "--"}, {1, "C"}, {3.99, "C"}, {4, "CC"}, {5.99, "CC"}, {6, "B"}, {8, "BB"},
      {9.99, "BB"}, {10, "A"}, {12.99, "A"}, {13, "AA"}, {18.99, "AA"}, {19, "AA+"}};
  for (const auto& [r, flight] : cases) EXPECT_EQ(FlightOf(r), flight) << r;
  // A rating a hair below 4 shows as 4.00, and its flight goes with what is shown.
  const Tally t = TallyBytes(Log({ZeroOne("200601011000" "1", 49.998)}), {"ALICE", 20000101, 20991231, false, 20061215});
  const RatingFigures r = ComputeRating(t, kGroupTotal, true);
  EXPECT_EQ(r.ratingText, "4.00");
  EXPECT_EQ(r.flight, "CC");
}

TEST(TallyReport, ModeBandsAndMedian) {
  struct Case {
    std::vector<int> scores;
    std::vector<std::string> figures;  // mean, max, min, median, mode
  };
  // Scores fall into bands of ten, and the mode is the lowest value of a band holding two or more
  // scores. For example, 510 and 519 give 510, while 5 and 7 share band 0, which never counts. The
  // median is the upper middle of the sorted scores: for 401, 455, 510 and 519 it is 510. No
  // scores give zeros and "----".
  const std::vector<Case> cases = {
      {{400, 405, 520}, {"441.67", "520", "400", "405", "400"}},
      {{400, 520}, {"460.00", "520", "400", "520", "----"}},  // the upper middle value; no band twice
      {{5, 7}, {"6.00", "7", "5", "7", "----"}},              // band 0 is never a mode
      {{519, 401, 455, 510}, {"471.25", "519", "401", "510", "510"}},
      {{}, {"0.00", "0", "0", "0", "----"}},
  };
  for (const Case& c : cases) {
    std::vector<Rec> recs;
    for (std::size_t i = 0; i < c.scores.size(); ++i) recs.push_back(CountUp("2006010110" + std::to_string(10 + i) + "1", c.scores[i]));
    const auto r = Report(Log(recs), {});
    std::vector<std::string> expected = {"COUNTUP", std::to_string(c.scores.size())};
    expected.insert(expected.end(), c.figures.begin(), c.figures.end());
    EXPECT_EQ(Find(r.at("GAMES"), {"COUNTUP"}), expected);
  }
  // Cricket bands are tenths of a mark: 2.30 and 2.35 share band 2.3, which 2.3 itself must join.
  const auto r = Report(Log({Cricket("200601011010" "1", 2.3), Cricket("200601011011" "1", 2.35), Cricket("200601011012" "1", 2.9)}), {});
  // Column 6 of the cricket row is the mode.
  EXPECT_EQ(Find(r.at("GAMES"), {"CRICKET"}).at(6), "2.30");
}

TEST(TallyReport, LatestThirtyOfFortyFive) {
  std::vector<Rec> recs;
  // Dates need not be in order: the latest are the last in the file.
  for (int i = 0; i < 45; ++i)
    recs.push_back(CountUp("2005" + std::to_string(100 + (i * 5) % 12 + 1).substr(1) + "0110" + std::to_string(10 + i) + "1",
                           (i + 1) * 10));
  // --latest keeps records 16 to 45, with scores 160 to 450. That gives a mean of 305, a maximum
  // of 450, a minimum of 160 and an upper median of 310 (the sixteenth of thirty). No two scores
  // share a band, so there is no mode.
  const auto r = Report(Log(recs), {"--latest"});
  EXPECT_EQ(Find(r.at("GAMES"), {"COUNTUP"}),
            (std::vector<std::string>{"COUNTUP", "30", "305.00", "450", "160", "310", "----"}));
  EXPECT_EQ(Find(r.at("MONTHLY"), {"COUNTUP", "直近"}).at(2), "305.00");
  // player_records still counts all 45 records read for the player, not only the latest 30.
  EXPECT_EQ(Info(r, "player_records"), "45");
  // The period instead: all 45.
  EXPECT_EQ(Find(Report(Log(recs), {}).at("GAMES"), {"COUNTUP"}).at(1), "45");
}

TEST(TallyReport, PeriodSelectsByTheDateOfTheRecordIndex) {
  const std::vector<Rec> recs = {CountUp("200312312359" "1", 100), CountUp("200401010000" "1", 200),
                                 CountUp("200612312359" "1", 300), CountUp("200701010000" "1", 400)};
  // The boundary records at 2003-12-31 23:59 and 2007-01-01 00:00 fall outside the range. That
  // leaves 200 and 300, with a mean of 250.
  const auto r = Report(Log(recs), {"--from", "20040101", "--to", "20061231"});
  EXPECT_EQ(Find(r.at("GAMES"), {"COUNTUP"}).at(1), "2");
  EXPECT_EQ(Find(r.at("GAMES"), {"COUNTUP"}).at(2), "250.00");
}

TEST(TallyReport, MonthsAndTheDetailedChoices) {
  // Today is 2006-12-15: rows run 2006/12 back to 2006/01.
  const std::vector<Rec> recs = {ZeroOne("200610011000" "1", 50, "B01_FSS"), ZeroOne("200610021000" "1", 70, "B01_FSS"),
                                 ZeroOne("200611011000" "1", 90, "501_FSS"), ZeroOne("200611021000" "1", 40, "501_SDD"),
                                 ZeroOne("200512011000" "1", 99, "B01_FSS")};
  const auto r = Report(Log(recs), {});
  const Rows& m = r.at("MONTHLY");
  // 1101 in 2006/10 averages 50 and 70 to 60.00 over 2 games. A month without games shows an empty
  // average and a count of 0.
  EXPECT_EQ(Find(m, {"1101", "2006/10"}), (std::vector<std::string>{"1101", "2006/10", "60.00", "2"}));
  EXPECT_EQ(Find(m, {"1101", "2006/11"}), (std::vector<std::string>{"1101", "2006/11", "", "0"}));
  EXPECT_EQ(Find(m, {"01", "2006/11"}).at(2), "90.00");  // the double-in game is not a rating game
  // 73.00 is the mean of all three B01_FSS games, 50, 70 and 99, including the one from 2005/12.
  EXPECT_EQ(Find(m, {"1101", "直近"}).at(2), "73.00");
  EXPECT_EQ(Find(m, {"1101", "2006/01"}).at(3), "0");  // a year ago is not among the months
  // 2005/12 gets no monthly row, though that game still counts in the latest figure and in the
  // history.
  EXPECT_TRUE(Find(m, {"1101", "2005/12"}).empty());
  // The history of 1101: its three games, oldest first.
  int rows = 0;
  for (const auto& row : r.at("HISTORY")) rows += row[0] == "1101";
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(Find(r.at("HISTORY"), {"1101", "00001"}).at(2), "2005/12/01");
}

TEST(TallyReport, WinVsTexts) {
  struct Case {
    std::string win;
    int num, max;
    std::string text;
  };
  // The text is the result mark, the place taken from the player number, then the R part of the
  // result or else the player count with P. R4 keeps its R while R12 shows as 12. An empty result
  // gives ---.
  const std::vector<Case> cases = {
      {std::string(kWin) + "R4", 1, 2, std::string(kWin) + "[1st]/R4"},
      {std::string(kLose) + "R12", 2, 2, std::string(kLose) + "[2nd]/12"},
      {kLose, 2, 3, std::string(kLose) + "[2nd]/3P"},
      {kWin, 4, 4, std::string(kWin) + "[4th]/4P"},
      {"", 1, 1, "---"},
  };
  std::vector<Rec> recs;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The last index digit is the player number, matching kFieldPlayerNum, and the minute differs
    // per case.
    Rec rec = ZeroOne("200601011" + std::to_string(100 + i) + std::to_string(cases[i].num), 60);
    rec.set[kFieldPlayerWin] = cases[i].win;
    rec.set[kFieldPlayerNum] = std::to_string(cases[i].num);
    rec.set[kFieldPlayerMax] = std::to_string(cases[i].max);
    recs.push_back(rec);
  }
  const auto r = Report(Log(recs), {});
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // History numbers are five digits: 00001 to 00005 here, in record order.
    const std::string no = "0000" + std::to_string(i + 1);
    EXPECT_EQ(Find(r.at("HISTORY"), {"501", no}).at(4), cases[i].text);
  }
  // The versus groups: 2P-4P takes the two plain results, 2P none (only robot games had two
  // players), ROBO the two robot games.
  EXPECT_EQ(Find(r.at("RATING"), {"VS 2P-4P"}).at(5), "2");
  EXPECT_EQ(Find(r.at("RATING"), {"VS 2P"}).at(5), "0");
  EXPECT_EQ(Find(r.at("RATING"), {"VS ROBO"}).at(5), "2");
}

TEST(TallyReport, AwardsOfTodayAndOfAllGames) {
  auto awards = [](const std::string& index, const std::string& kind, int ton80, int t20) {
    Rec rec{index, kind, "ALICE", {{kFieldTon80, std::to_string(ton80)}, {kFieldCountT20, std::to_string(t20)}}};
    return rec;
  };
  const std::vector<Rec> recs = {awards("200401051000" "1", "ROT_S__", 1, 5), awards("200612151000" "1", "501_SDD", 2, 7),
                                 awards("200612151200" "1", "CU__F__", 3, 11), {"200612151300" "2", "CU__F__", "BOB", {{kFieldTon80, "50"}}}};
  const auto today = Report(Log(recs), {"--today"});
  // Today's two ALICE games give 2 + 3 Ton 80 and 7 + 11 triple 20. The 50 on BOB's record is not
  // counted.
  EXPECT_EQ(Find(today.at("AWARDS"), {"Ton 80"}).at(1), "5");
  EXPECT_EQ(Find(today.at("AWARDS"), {"TRIPLE 20"}).at(1), "18");
  EXPECT_EQ(Find(today.at("AWARDS"), {"first_date"}).at(1), "20061215");
  // --latest covers every ALICE record: 1 + 2 + 3 = 6, from 2004-01-05 to 2006-12-15.
  const auto all = Report(Log(recs), {"--latest"});
  EXPECT_EQ(Find(all.at("AWARDS"), {"Ton 80"}).at(1), "6");
  EXPECT_EQ(Find(all.at("AWARDS"), {"first_date"}).at(1), "20040105");
  EXPECT_EQ(Find(all.at("AWARDS"), {"last_date"}).at(1), "20061215");
  // With no records, the first and last dates keep their starting values, 99999999 and 0.
  const auto nobody = Report(Log({}), {"--latest"});
  EXPECT_EQ(Find(nobody.at("AWARDS"), {"first_date"}).at(1), "99999999");
  EXPECT_EQ(Find(nobody.at("AWARDS"), {"last_date"}).at(1), "0");
  EXPECT_EQ(Find(nobody.at("AWARDS"), {"HAT TRICK"}).at(1), "0");
}

TEST(TallyReport, NamesAreMatchedTrimmedInEitherEncoding) {
  const std::string jp = "\xE3\x81\x9F\xE3\x82\x8D\xE3\x81\x86 \xE3\x81\x82";  // "たろう あ", a blank inside
  Rec rec = CountUp("200601011000" "1", 300);
  rec.player = jp;
  const std::string cp932Log = Log({rec});  // the scorer's encoding
  // The same record left in UTF-8 instead of being encoded to code page 932.
  std::string utf8Log = BuildStatsHeader() + "\r\n" + rec.Line() + "\r\n";
  for (const std::string& log : {cp932Log, utf8Log}) {
    // The blanks around the queried name are trimmed, while the blank inside it is kept.
    const Tally t = TallyBytes(log, {"  " + jp + " ", 20000101, 20991231, false, 20061215});
    EXPECT_EQ(t.playerRecords, 1);
  }
  // A name longer than the field is found by the part the field holds.
  Rec longName = CountUp("200601011000" "1", 300);
  // The stored name is cut to the field's width, and the full query name still matches it.
  longName.player = "ABCDEFGHIJKLMNOPQ";
  EXPECT_EQ(TallyBytes(Log({longName}), {"ABCDEFGHIJKLMNOPQ", 20000101, 20991231, false, 20061215}).playerRecords, 1);
}

TEST(TallyReport, ArgumentErrors) {
  // Each list must be refused with a message. The reasons are: no player, today with latest, a
  // short or impossible date, a stats value other than 80 or 100, an unknown format, a second
  // name, from after to, an unknown option, and an option without its value.
  const std::vector<std::vector<std::string>> bad = {
      {}, {"--today"}, {"A", "--today", "--latest"}, {"A", "--from", "2006"}, {"A", "--from", "20061301"},
      {"A", "--stats", "90"}, {"A", "--format", "xml"}, {"A", "B"}, {"A", "--from", "20070101", "--to", "20060101"},
      {"A", "--what"}, {"A", "--to"}};
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(ParseReportArgs(args, &error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  // A player name may contain a blank. --today sets the period and moves the from date to the
  // given date, and --stats 100 clears stats80.
  const auto ok = ParseReportArgs({"A B", "--today", "--stats", "100", "--format", "json", "--date", "20061215"}, &error);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->period, PeriodKind::kToday);
  EXPECT_FALSE(ok->stats80);
  EXPECT_EQ(QueryFor(*ok).from, 20061215u);
}

}  // namespace
}  // namespace quiverly::tally
