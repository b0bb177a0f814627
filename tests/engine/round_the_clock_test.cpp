// Round the Clock: the orders, the step from one target to the next, and what a match leaves in the
// records.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/codepage.h"
#include "common/stats_schema.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/clock.h"
#include "scorer/engine/games/round_the_clock.h"
#include "tests/engine/engine_harness.h"

namespace quiverly::test {
namespace {

// Strips leading and trailing spaces: "  AB " gives b = 2 and a last index of 3, so substr(2, 2)
// is "AB". An empty or all-space string gives "".
std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Slots 1 to 20 must hold 20 distinct values from 1 to 20, which with a set of that size pins them
// to exactly 1..20. Slot 21 must be the bull and slot 0 is not checked.
bool IsPermutation(const ClockOrder& order) {
  std::set<int> seen(order.begin() + 1, order.begin() + 21);
  return seen.size() == 20 && *seen.begin() == 1 && *seen.rbegin() == 20 && order[21] == kClockBull;
}

TEST(ClockOrder, FixedOrdersEndOnTheBull) {
  SeededRandom random(1);
  // Steps through each kind from kClockwise to kDiagonalLine, so those kinds must be contiguous
  // values.
  for (int kind = kClockwise; kind <= kDiagonalLine; ++kind) EXPECT_TRUE(IsPermutation(MakeClockOrder(kind, random))) << kind;
  const ClockOrder clockwise = MakeClockOrder(kClockwise, random);
  EXPECT_EQ(clockwise[1], 20);
  EXPECT_EQ(clockwise[2], 1);
  EXPECT_EQ(clockwise[20], 5);
  const ClockOrder diagonal = MakeClockOrder(kDiagonalLine, random);
  EXPECT_EQ(diagonal[2], 3);
  EXPECT_EQ(diagonal[20], 2);
  EXPECT_EQ(MakeClockOrder(kLargeOrder, random)[1], 20);
}

TEST(ClockOrder, RandomOrderIsAPermutationDrawnFromTheGenerator) {
  // Two generators with the same seed, drawn from in step, must give equal orders on every call.
  SeededRandom a(11), b(11);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 50; ++i) {
    const ClockOrder x = MakeClockOrder(kRandomOrder, a);
    ASSERT_TRUE(IsPermutation(x));
    EXPECT_EQ(x, MakeClockOrder(kRandomOrder, b)) << "the same seed draws the same order";
    orders.insert(std::vector<int>(x.begin(), x.end()));
  }
  // More than 45 distinct orders in 50 draws: a few repeats are tolerated, but a generator that is
  // not consulted would fail.
  EXPECT_GT(orders.size(), 45u);
}

// A code, the number of hits needed on each target and the code GetNextTarget must return.
struct NextCase {
  int code;
  int need;
  int next;
};

TEST(ClockOrder, NextTargetByHitsNeeded) {
  SeededRandom random(1);
  const ClockOrder order = MakeClockOrder(kClockwise, random);  // 20, 1, ... 12, 5
  // The hundreds digit counts the hits already made on the target: with need 3, 20 goes to 120,
  // then to 220, then to 1, the next number in the order. With need 2, 120 goes to 1. After the
  // last number, 5, the bull (25) follows, and a finished bull gives 999. Both 999 and 0 stay as
  // they are.
  const NextCase cases[] = {
      {20, 1, 1},     {20, 2, 120},  {20, 3, 120},  {120, 1, 120}, {120, 2, 1},    {120, 3, 220}, {220, 1, 1},
      {220, 2, 1},    {220, 3, 1},   {5, 1, 25},    {105, 2, 25},  {205, 3, 25},   {12, 1, 5},    {25, 1, 999},
      {25, 2, 125},   {25, 3, 125},  {125, 1, 125}, {125, 2, 999}, {125, 3, 225},  {225, 1, 999}, {225, 3, 999},
      {999, 1, 999},  {0, 1, 0},
  };
  for (const NextCase& c : cases) EXPECT_EQ(GetNextTarget(c.code, c.need, order), c.next) << c.code << " need " << c.need;
}

// The darts of a turn, the code after them, with and without MUSTSAME.
struct TurnCase {
  const char* name;
  std::vector<int> options;
  bool mustSame;
  std::vector<std::string> darts;
  int code;
};

class RoundTheClockTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(RoundTheClockTurn, EndsOnCode) {
  const TurnCase& c = GetParam();
  // MUSTSAME is set in the ini values the harness starts from, so each case runs on a fresh
  // harness.
  Harness h({{"ROUND_THE_CLOCK", "MUSTSAME", c.mustSame ? "1" : "0"}});
  h.SetUpMatch(kRoundTheClock, 2, c.options);
  h.Start();
  h.Darts(c.darts);
  // Slot 1 holds player 1's current target code after his three darts.
  EXPECT_EQ(h.s().match().iScore[1], c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RoundTheClockTurn,
    ::testing::Values(TurnCase{"need3_mustsame_falls_back", {4}, true, {"S20", "S20", "S05"}, 20},
                      TurnCase{"need3_keeps_hits", {4}, false, {"S20", "S20", "S05"}, 220},
                      TurnCase{"need3_in_one_turn", {4}, true, {"S20", "D20", "T20"}, 1},
                      TurnCase{"need2_mustsame_loses_a_part_hit", {2}, true, {"S20", "S20", "S01"}, 1},
                      TurnCase{"doubles_triple_misses", {1}, false, {"T20", "S20", "D20"}, 1},
                      TurnCase{"triples", {3}, false, {"D20", "T20", "T01"}, 18},
                      TurnCase{"any_ring", {0}, false, {"S20", "D01", "T18"}, 4}),
    [](const ::testing::TestParamInfo<TurnCase>& p) { return std::string(p.param.name); });

// The game's name and code follow the ring and the hits needed; a round limit without a finisher
// names no winner anywhere.
struct RecordCase {
  std::vector<int> options;
  const char* code;
  const char* name;
};

class RoundTheClockRecords : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RoundTheClockRecords, NameCodeAndNoWinnerAtTheLimit) {
  const RecordCase& c = GetParam();
  Harness h;
  h.SetUpMatch(kRoundTheClock, 1, c.options);
  h.Start();
  // Every option set keeps the game's own 20 rounds, so a stats line is written.
  ASSERT_EQ(h.s().match().iMaxRound, 20);
  // No darts are thrown: each Start passes a turn until the round limit ends the match.
  for (int r = 1; r <= 20 && h.s().match().iPlayerNum != 0; ++r) h.Start();
  ASSERT_EQ(h.s().match().iPlayerNum, 0);
  EXPECT_EQ(h.d().lblFooter.text, "NO WINNER");
  const std::vector<std::string> lines = Lines(Cp932ToUtf8(h.ReadFile("STATS.csv")));
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<std::string> f = Fields(lines[1]);
  EXPECT_EQ(f[kFieldGameKind], c.code);
  EXPECT_EQ(Trimmed(f[kFieldGameName]), c.name);
  EXPECT_EQ(f[kFieldPlayerWin], "\xC3\x97");
  EXPECT_EQ(f[kFieldRound], "20");
  EXPECT_EQ(f[kFieldDarts], "0");
  EXPECT_EQ(f[kFieldHitPer], "---%");
  // The default order, clockwise from 20 and ending on the bull, is written into TEMP_01.
  EXPECT_EQ(f[kFieldTemp01], "ORDER:20-01-18-04-13-06-10-15-02-17-03-19-07-16-08-11-14-09-12-05-BULL");
  const std::vector<std::string> text = Lines(Cp932ToUtf8(h.ReadFile("tmp.txt")));
  ASSERT_GE(text.size(), 11u);
  EXPECT_EQ(text[2], c.name);
  EXPECT_EQ(text[3], "Player:1 (PLAYER1)");
  // The target, 20, was never hit.
  EXPECT_EQ(text[4], " SCORE:20-0");
}

INSTANTIATE_TEST_SUITE_P(
    Options, RoundTheClockRecords,
    ::testing::Values(RecordCase{{0, 5}, "RTC__S1", "ROUND THE CLOCK [1 HIT]"},
                      RecordCase{{1, 2}, "RTC__D2", "ROUND THE CLOCK ON DOUBLES [2 HITS]"},
                      RecordCase{{3, 4}, "RTC__T3", "ROUND THE CLOCK ON TRIPLES [3 HITS]"}));

// Small order, one hit each, with one miss: the finish on the first dart of round 8 counts every
// dart thrown, the miss included; the second player does not throw again.
TEST(RoundTheClockRecords, FinishCountsEveryDart) {
  Harness h;
  // The two clicks on the order list select an order that starts at 1, as the asserts below and
  // the ORDER line at the end show.
  h.SetUpMatch(kRoundTheClock, 2, {0, 5});
  h.s().Click("cboOption");
  h.s().Click("cboOption");
  h.Start();
  ASSERT_EQ(h.s().match().iScore[1], 1);
  std::vector<std::string> darts = {"S01", "OUT"};
  // S02 to S20, zero-padded below 10, so the dart list holds 22 entries: S01, OUT, 19 numbers and
  // the bull.
  for (int n = 2; n <= 20; ++n) darts.push_back((n < 10 ? "S0" : "S") + std::to_string(n));
  darts.push_back("SBL");
  // After every third dart the turn ends and player 2 passes: index 21, the bull, is the first
  // dart of round 8 (21 / 3 = 7 full rounds).
  for (std::size_t i = 0; i < darts.size(); ++i) {
    if (i > 0 && i % 3 == 0) {
      h.Start();
      h.Start();  // player 2 passes
    }
    h.Dart(darts[i]);
  }
  ASSERT_EQ(h.s().match().iPlayerNum, 0);
  EXPECT_EQ(h.d().lblFooter.text, "PLAYER1 WINS!!");
  const std::vector<std::string> lines = Lines(Cp932ToUtf8(h.ReadFile("STATS.csv")));
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::string> p1 = Fields(lines[1]);
  EXPECT_EQ(p1[kFieldPlayerWin], "\xE2\x97\x8B");
  EXPECT_EQ(p1[kFieldScore], "22 DARTS FINISH");
  EXPECT_EQ(p1[kFieldRound], "8");
  // 21 hits and the one OUT make 22 darts; 21 / 22 is about 95.5%, shown as 95%.
  EXPECT_EQ(p1[kFieldDartsHit], "21");
  EXPECT_EQ(p1[kFieldDartsLost], "1");
  EXPECT_EQ(p1[kFieldHitPer], "95%");
  // No per-dart history is kept.
  EXPECT_EQ(p1[kFieldScoreR01], "   -   -   ");
  // Player 2 never threw and is still on his first target.
  EXPECT_EQ(Fields(lines[2])[kFieldScore], "1-0");
  const std::vector<std::string> text = Lines(Cp932ToUtf8(h.ReadFile("tmp.txt")));
  ASSERT_GE(text.size(), 11u);
  EXPECT_EQ(text[3], "Player:1 (PLAYER1) [WIN]");
  EXPECT_EQ(text[10], " ORDER:01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18,19,20,BULL");
}

}  // namespace
}  // namespace quiverly::test
