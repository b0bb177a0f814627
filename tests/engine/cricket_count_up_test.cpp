// Cricket Count-Up through the scorer: what counts in which round, the awards of a turn, and what
// a match leaves in the records.
#include <gtest/gtest.h>

#include "common/codepage.h"
#include "common/stats_schema.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/sounds.h"
#include "tests/engine/engine_harness.h"

namespace quiverly::test {
namespace {

// Strips leading and trailing spaces, so "  8 " gives "8"; an empty or all-space string gives "".
std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Player 1 of two at the start of round `round` (the turns before it closed without a dart), so
// that no turn tested is the match's last.
void StartAtRound(Harness& h, int round) {
  // Two players, so that player 1's turn in the tested round is never the match's last one.
  h.SetUpMatch(kCricketCountUp, 2);
  h.Start();
  // Each pass makes two changes with no dart thrown, closing player 1's turn and then player 2's,
  // so the loop runs round - 1 times to reach round `round`.
  for (int r = 1; r < round; ++r) {
    h.Start();
    h.Start();
  }
  ASSERT_EQ(h.s().match().iRound, round);
  ASSERT_EQ(h.s().match().iPlayerNum, 1);
}

// One dart thrown by player 1 in a given round, with the points and marks it should leave.
struct DartCase {
  const char* name;
  int round;
  std::string seg;
  int points;
  int slot;   // the mark slot the dart counts on (0 = 20 .. 6 = bull), -1 for none
  int marks;
};

class CricketCountUpDart : public ::testing::TestWithParam<DartCase> {};

TEST_P(CricketCountUpDart, CountsOnlyTheRoundsTarget) {
  const DartCase& c = GetParam();
  Harness h;
  // StartAtRound asserts round and player; a failed assert there only ends that helper, so this
  // test still goes on.
  StartAtRound(h, c.round);
  h.Dart(c.seg);
  const MatchRecord& m = h.s().match();
  // The turn's total and the dart's own score must agree, since the dart is the turn's first.
  EXPECT_EQ(m.iScore[1], c.points);
  EXPECT_EQ(m.iDartScore[1], c.points);
  for (int slot = 0; slot < 7; ++slot)
    EXPECT_EQ(m.iMarkTotal[1][static_cast<std::size_t>(slot)], slot == c.slot ? c.marks : 0) << "slot " << slot;
}

// The rows follow the round's target: rounds 1 to 6 take 20 down to 15 (slot = 20 - number, so
// round 6 is 15 and a bull scores nothing), round 7 takes the bull, and round 8 takes any of 15 to
// 20 and the bull.
INSTANTIATE_TEST_SUITE_P(
    Rounds, CricketCountUpDart,
    ::testing::Values(DartCase{"round1_T20", 1, "T20", 60, 0, 3},
                      DartCase{"round1_S19", 1, "S19", 0, -1, 0},
                      DartCase{"round6_bull", 6, "DBL", 0, -1, 0},
                      DartCase{"round7_outer_bull", 7, "SBL", 25, 6, 1},
                      DartCase{"round7_inner_bull", 7, "DBL", 50, 6, 2},
                      DartCase{"round7_T20", 7, "T20", 0, -1, 0},
                      DartCase{"round8_T14", 8, "T14", 0, -1, 0},
                      DartCase{"round8_T15", 8, "T15", 45, 5, 3},
                      DartCase{"round8_D17", 8, "D17", 34, 3, 2},
                      DartCase{"round8_miss", 8, "OUT", 0, -1, 0}),
    [](const ::testing::TestParamInfo<DartCase>& p) { return std::string(p.param.name); });

// A three-dart turn and the one award, if any, that it should raise.
struct AwardCase {
  const char* name;
  int round;
  std::vector<std::string> darts;
  int award;  // the award counted for the turn's effect, -1 for none
  int sound;  // the sound of the effect played
};

class CricketCountUpAward : public ::testing::TestWithParam<AwardCase> {};

TEST_P(CricketCountUpAward, FirstMatchingRowWins) {
  const AwardCase& c = GetParam();
  Harness h;
  StartAtRound(h, c.round);
  h.Darts(c.darts);
  const auto& counts = h.s().match().iAwardCount[1];
  // No award means no counter raised and no sound queued with the host.
  if (c.award < 0) {
    for (int a = 0; a < kAwardCount; ++a) EXPECT_EQ(counts[static_cast<std::size_t>(a)], 0) << "award " << a;
    EXPECT_TRUE(h.host.awards.empty());
  } else {
    EXPECT_EQ(counts[static_cast<std::size_t>(c.award)], 1);
    ASSERT_EQ(h.host.awards.size(), 1u);
    // The second entry of the single recorded award holds the sound played.
    EXPECT_EQ(h.host.awards[0][1], c.sound);
  }
}

// Round 8 ton rows: T19+T18+T17 = 57+54+51 = 162 counts as a high ton; T20+D20+S20 = 60+40+20 =
// 120 as a low ton.
INSTANTIATE_TEST_SUITE_P(
    Turns, CricketCountUpAward,
    ::testing::Values(AwardCase{"ton80_round1", 1, {"T20", "T20", "T20"}, kAwardTon80, kSndTon80},
                      AwardCase{"nothing_on_20_in_round2", 2, {"T20", "T20", "T20"}, -1, 0},
                      AwardCase{"ton80_round8", 8, {"T20", "T20", "T20"}, kAwardTon80, kSndTon80},
                      AwardCase{"black_round7", 7, {"DBL", "DBL", "DBL"}, kAwardBlack, kSndBlack},
                      AwardCase{"no_black_before_the_bull", 6, {"DBL", "DBL", "DBL"}, -1, 0},
                      AwardCase{"hat_round7", 7, {"SBL", "DBL", "SBL"}, kAwardHat, kSndHat},
                      AwardCase{"bed_on_the_round_number", 3, {"T18", "T18", "T18"}, kAwardBed, kSndBed},
                      AwardCase{"high_ton", 8, {"T19", "T18", "T17"}, kAwardHighTon, kSndHighTon},
                      AwardCase{"low_ton", 8, {"T20", "D20", "S20"}, kAwardLowTon, kSndLowTon}),
    [](const ::testing::TestParamInfo<AwardCase>& p) { return std::string(p.param.name); });

// Two players: each match line and result text as the records keep them.
TEST(CricketCountUpRecords, ResultTextAndLogLine) {
  Harness h;
  h.SetUpMatch(kCricketCountUp, 2);
  h.Start();
  // One row per round for player 1, each aimed at that round's target; stray darts such as S01 in
  // round 3 and S20 in round 7 score nothing.
  const std::vector<std::vector<std::string>> rounds = {
      {"T20", "S20", "OUT"}, {"S19", "S19", "D19"}, {"T18", "S01", "S18"}, {"S17", "S17", "S17"},
      {"D16", "S16", "S16"}, {"T15", "T15", "S15"}, {"DBL", "SBL", "S20"}, {"T20", "DBL", "S15"}};
  for (const auto& darts : rounds) {
    h.Darts(darts);
    h.Start();                // player 2: one dart, then the change
    // The break after each change or dart stops the loop if the match ends before all eight rows
    // are played.
    if (h.s().match().iPlayerNum == 0) break;
    h.Dart("S20");
    if (h.s().match().iPlayerNum == 0) break;
    h.Start();
  }
  ASSERT_EQ(h.s().match().iPlayerNum, 0);
  // Player 1: 80 + 76 + 72 + 51 + 64 + 105 + 75 + 125 = 648 points; 20 + 58 marks.
  EXPECT_EQ(h.s().match().iScore[1], 648);
  // The first two lines of the file are skipped; the comparison starts at its third line.
  const std::vector<std::string> text = Lines(Cp932ToUtf8(h.ReadFile("tmp.txt")));
  const std::vector<std::string> expected = {
      "CRICKET COUNTUP",
      "Player:1 (PLAYER1) [WIN]",
      " SCORE:648",
      "   AVE: 81.00",
      " ROUND:01[T20,S20,   ]",
      " ROUND:02[S19,S19,D19]",
      " ROUND:03[T18,S01,S18]",
      " ROUND:04[S17,S17,S17]",
      " ROUND:05[D16,S16,S16]",
      " ROUND:06[T15,T15,S15]",
      " ROUND:07[DBL,SBL,S20]",
      " ROUND:08[T20,DBL,S15]",
      "",
      "    20=07",
      "    19=04",
      "    18=04",
      "    17=03",
      "    16=04",
      "    15=08",
      "  BULL=05",
      "",
      "     AVERAGE MARK PER ROUND = 4.38",
  };
  // Marks: 20=4+3, 19=4, 18=3+1, 17=3, 16=4, 15=3+3+1+1, bull=2+1+2, 35 in all, and 35 / 8 rounds
  // = 4.375 prints as 4.38; 648 / 8 = 81.00.
  ASSERT_GT(text.size(), expected.size() + 2);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(text[i + 2], expected[i]) << "line " << i + 2;

  // Three lines: the first, then one for each player, in player order.
  const std::vector<std::string> lines = Lines(Cp932ToUtf8(h.ReadFile("STATS.csv")));
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::string> p1 = Fields(lines[1]);
  const std::vector<std::string> p2 = Fields(lines[2]);
  ASSERT_EQ(p1.size(), static_cast<std::size_t>(kStatsFieldCount));
  EXPECT_EQ(p1[kFieldGameKind], "CCU_S__");
  EXPECT_EQ(Trimmed(p1[kFieldGameName]), "CRICKET COUNTUP");
  // Score fields are compared untrimmed, so any padding in them is part of what is checked.
  EXPECT_EQ(p1[kFieldScore], "648");
  EXPECT_EQ(p1[kFieldScoreAvg80], "0");
  EXPECT_EQ(p1[kFieldScoreAvg100], " 81.00");
  EXPECT_EQ(p1[kFieldMarkAvg100], "4.38");
  EXPECT_EQ(p1[kFieldMarks20], "7");
  EXPECT_EQ(p1[kFieldMarksBull], "5");
  EXPECT_EQ(p1[kFieldRound], "8");
  EXPECT_EQ(p1[kFieldDarts], "0");
  EXPECT_EQ(p1[kFieldScoreR01], "T20-S20-   ");
  // Player 2 closed the last turn after one dart: the match ends at that change, in round 8.
  EXPECT_EQ(p2[kFieldRound], "8");
  // Player 2 scored only the S20 of round 1 and the S20 of round 8, 20 each.
  EXPECT_EQ(p2[kFieldScore], "40");
  EXPECT_EQ(p2[kFieldScoreR01 + 7], "S20-   -   ");
  // The round after the last one played shows three blank slots.
  EXPECT_EQ(p2[kFieldScoreR01 + 8], "   -   -   ");
}

}  // namespace
}  // namespace quiverly::test
