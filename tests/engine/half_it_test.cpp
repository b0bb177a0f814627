// Half-It through the scorer: what a dart scores on each round's target in the three variants,
// the halving, and the result text and record line of a whole match.
#include <gtest/gtest.h>

#include "common/codepage.h"
#include "common/stats_schema.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/match_record.h"
#include "tests/engine/engine_harness.h"

namespace quiverly::test {
namespace {

// Strips spaces at both ends only, so a padded log field compares by its content, e.g. "  22.78 "
// gives "22.78"; an empty or all-space text gives "".
std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// A variant is the index of the one option checked at the menu; kPlain, being negative, makes the
// tests check none.
constexpr int kPlain = -1, kFatBull = 0, kMaster = 1, kGrandMaster = 2;

// One turn of a one-player match: misses in every earlier round bring the player to round, then
// darts are thrown at that round's target under variant.
struct TurnCase {
  const char* name;
  int variant;
  int round;
  std::vector<std::string> darts;
  int points;   // what the turn adds before any halving
  // When set, the expected score is the sum with points halved and rounded up, which is why every
  // halved row gives points 0.
  bool halved;
};

class HalfItTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(HalfItTurn, ScoresAndHalves) {
  const TurnCase& c = GetParam();
  Harness h;
  h.SetUpMatch(kHalfIt, 1, c.variant >= 0 ? std::vector<int>{c.variant} : std::vector<int>{});
  h.Start();
  // The rounds before: three darts off the board each.
  for (int r = 1; r < c.round; ++r) {
    // Each round of misses halves the score, which does not matter here, as the expectation is
    // built from the score read just before the turn.
    h.Darts({"OUT", "OUT", "OUT"});
    h.Start();
  }
  // A round that failed to advance would make every later expectation meaningless, so the test
  // stops here.
  ASSERT_EQ(h.s().match().iRound, c.round);
  const int before = h.s().match().iScore[1];
  h.Darts(c.darts);
  const int after = before + c.points;
  if (c.halved) {
    // Integer division of after + 1 rounds an odd score up, e.g. 55 gives 28, the rule
    // HalvingRoundsUp pins on its own.
    EXPECT_EQ(h.s().match().iScore[1], (after + 1) / 2);
    if (c.round < 9) {
      EXPECT_EQ(h.d().lblScore.text, "Half-It!");
    }
  } else {
    EXPECT_EQ(h.s().match().iScore[1], after);
  }
}

// The rounds aim at 15, 16, any double, 17, 18, any triple, 19, 20 and the bull, as the match test
// below throws them. In Master, T15 gives three marks of which only the third scores 15, and the
// S15 after it scores 15 more, 30; in Grand Master the inner bull's two marks make the fourth
// mark, so SBL, SBL, DBL adds 50; with the fat bull an outer bull counts as a double worth 50, so
// SBL plus D05 adds 60.
INSTANTIATE_TEST_SUITE_P(
    Targets, HalfItTurn,
    ::testing::Values(
        TurnCase{"PlainThreeSingles", kPlain, 1, {"S15", "S15", "S15"}, 45, false},
        TurnCase{"MasterOnlyThirdMarkScores", kMaster, 1, {"S15", "S15", "S15"}, 15, false},
        TurnCase{"GrandMasterThreeMarksNoPoints", kGrandMaster, 1, {"S15", "S15", "S15"}, 0, false},
        TurnCase{"MasterTripleThenSingle", kMaster, 1, {"T15", "S15", "OUT"}, 30, false},
        TurnCase{"MasterOneMarkHalves", kMaster, 1, {"S15", "OUT", "OUT"}, 0, true},
        TurnCase{"WrongNumberHalves", kPlain, 2, {"T15", "S17", "OUT"}, 0, true},
        TurnCase{"DoublesAnyNumber", kPlain, 3, {"D05", "S05", "T20"}, 10, false},
        TurnCase{"DoublesOuterBullNeedsFatBull", kPlain, 3, {"SBL", "OUT", "OUT"}, 0, true},
        TurnCase{"DoublesFatOuterBull", kFatBull, 3, {"SBL", "D05", "OUT"}, 60, false},
        TurnCase{"DoublesInnerBull", kPlain, 3, {"DBL", "OUT", "OUT"}, 50, false},
        TurnCase{"GrandMasterOneDoubleHalves", kGrandMaster, 3, {"D20", "OUT", "OUT"}, 0, true},
        TurnCase{"TriplesOnlyTriples", kPlain, 6, {"D20", "D20", "T01"}, 3, false},
        TurnCase{"GrandMasterTriplesRound", kGrandMaster, 6, {"T20", "T19", "OUT"}, 57, false},
        TurnCase{"BullRoundNoNumbers", kPlain, 9, {"S20", "T20", "OUT"}, 0, true},
        TurnCase{"BullRoundOuter", kPlain, 9, {"SBL", "OUT", "OUT"}, 25, false},
        TurnCase{"BullRoundFatOuter", kFatBull, 9, {"SBL", "OUT", "OUT"}, 50, false},
        TurnCase{"MasterSecondInnerBullScores", kMaster, 9, {"DBL", "DBL", "OUT"}, 50, false},
        TurnCase{"GrandMasterBullsNeedFourMarks", kGrandMaster, 9, {"SBL", "SBL", "DBL"}, 50, false}),
    [](const auto& param) { return std::string(param.param.name); });

// The award of a turn, by its round: the first row that holds counts; a halved turn counts none.
struct AwardCase {
  const char* name;
  int variant;
  int round;
  std::vector<std::string> darts;
  int award;  // kAwardCount: none
};

class HalfItAward : public ::testing::TestWithParam<AwardCase> {};

TEST_P(HalfItAward, CountsTheFirstRowThatHolds) {
  const AwardCase& c = GetParam();
  Harness h;
  h.SetUpMatch(kHalfIt, 1, c.variant >= 0 ? std::vector<int>{c.variant} : std::vector<int>{});
  h.Start();
  for (int r = 1; r < c.round; ++r) {
    h.Darts({"OUT", "OUT", "OUT"});
    h.Start();
  }
  h.Darts(c.darts);
  // Player 1's counts, one per award kind, indexed by the award constants.
  const auto& counts = h.s().match().iAwardCount[1];
  if (c.award < kAwardCount) {
    // The award routine adds its companions (a BLACK is also a HAT ...); the row's own counts once.
    EXPECT_EQ(counts[static_cast<std::size_t>(c.award)], 1);
    // A row further down would have counted a ton as well.
    if (c.award == kAwardHat) {
      EXPECT_EQ(counts[kAwardBed], 0);
    }
  } else {
    // A halved turn, or one that fits no row, must leave every count at zero, companions included.
    for (int n : counts) EXPECT_EQ(n, 0);
  }
}

// In round 1 the target is 15, so three treble twenties miss it, halve the turn and count no
// Ton80; in round 6 the same darts are triples and do count.
INSTANTIATE_TEST_SUITE_P(
    Rows, HalfItAward,
    ::testing::Values(AwardCase{"BlackInDoubles", kPlain, 3, {"DBL", "DBL", "DBL"}, kAwardBlack},
                      AwardCase{"HatInBullRound", kPlain, 9, {"SBL", "DBL", "SBL"}, kAwardHat},
                      AwardCase{"HatInDoublesWithFatBull", kFatBull, 3, {"SBL", "SBL", "DBL"}, kAwardHat},
                      AwardCase{"NoHatInDoublesForMaster", kMaster, 3, {"DBL", "SBL", "DBL"}, kAwardCount},
                      AwardCase{"Ton80OnTwenty", kPlain, 8, {"T20", "T20", "T20"}, kAwardTon80},
                      AwardCase{"HalvedTurnCountsNone", kPlain, 1, {"T20", "T20", "T20"}, kAwardCount},
                      AwardCase{"Ton80OnTriples", kPlain, 6, {"T20", "T20", "T20"}, kAwardTon80},
                      AwardCase{"BedOnTarget", kPlain, 1, {"T15", "T15", "T15"}, kAwardBed},
                      AwardCase{"HighTonOnTriples", kPlain, 6, {"T20", "T19", "T18"}, kAwardHighTon},
                      AwardCase{"LowTon", kPlain, 7, {"T19", "T19", "S19"}, kAwardLowTon}),
    [](const auto& param) { return std::string(param.param.name); });

// The first turn shows the start score is 40, as 40 + 15 = 55. Halving 55 gives (55 + 1) / 2 = 28;
// round 3 adds the double 2 for 30, and the miss in round 4 halves it exactly to 15.
TEST(HalfIt, HalvingRoundsUp) {
  Harness h;
  h.SetUpMatch(kHalfIt, 1);
  h.Start();
  h.Darts({"S15", "OUT", "OUT"});  // 55
  h.Start();
  h.Darts({"S01", "OUT", "OUT"});  // 55 -> 28
  EXPECT_EQ(h.s().match().iScore[1], 28);
  h.Start();
  h.Darts({"D01", "OUT", "OUT"});  // 30
  h.Start();
  h.Darts({"OUT", "OUT", "OUT"});  // 30 -> 15
  EXPECT_EQ(h.s().match().iScore[1], 15);
}

// Player 1 throws two darts that miss 15 and presses Start with a dart left: 40 is halved to 20 at
// the change, the first slot reads HLF and the unthrown third "---", no award effect plays and the
// turn passes to player 2.
TEST(HalfIt, TurnClosedEarlyIsHalvedAtTheChangeWithoutTheEffect) {
  Harness h;
  h.SetUpMatch(kHalfIt, 2);
  h.Start();
  h.Darts({"S20", "S01"});
  // The time is read before Start, so the measured wait holds both the halving pause and the start
  // guard.
  const std::int64_t before = h.clock.NowMs();
  h.Start();
  EXPECT_EQ(h.s().match().iScore[1], 20);
  EXPECT_EQ(h.s().match().HistSeg(1, 1, 1), "HLF");
  EXPECT_EQ(h.s().match().HistSeg(1, 1, 3), "---");
  EXPECT_TRUE(h.host.awards.empty());
  // the pause of the halving comes on top of the usual start guard
  EXPECT_GE(h.clock.NowMs() - before, 1500);
  EXPECT_EQ(h.s().match().iPlayerNum, 2);
}

// A whole match of two players: the winner, the result text and the record line.
TEST(HalfIt, MatchEndsAfterRoundNineWithResultAndRecord) {
  Harness h;
  h.SetUpMatch(kHalfIt, 2);
  h.Start();
  // Player 1 lands one hit on each round's target and misses with the other two darts: 40 + 15 +
  // 16 + 20 + 17 + 18 + 15 + 19 + 20 + 25 gives 205.
  const std::vector<std::string> hits = {"S15", "S16", "D10", "S17", "S18", "T05", "S19", "S20", "SBL"};
  for (int r = 1; r <= 9; ++r) {
    h.Darts({hits[static_cast<std::size_t>(r - 1)], "OUT", "OUT"});
    h.Start();
    // Player 2's ninth turn is left to the Start below, so the loop throws for him only in rounds
    // 1 to 8.
    if (r < 9) {
      h.Darts({"OUT", "OUT", "OUT"});  // player 2 is halved every round
      h.Start();
    }
  }
  // Player 2 leaves the last turn without a dart: halved at the change, and the match is over.
  h.Start();
  ASSERT_EQ(h.s().match().iPlayerNum, 0);
  const MatchRecord& m = h.s().match();
  EXPECT_EQ(m.iScore[1], 205);
  // Player 2 is halved from 40 nine times, rounding up each time: 20, 10, 5, 3, 2, 1, 1, 1, 1.
  EXPECT_EQ(m.iScore[2], 1);
  const std::vector<std::string> text = Lines(m.strResultText[1]);
  // The text runs title, player, score, average, nine round lines, a blank line and nine lines of
  // hits per target, 23 in all; the average is 205 / 9 = 22.78 to two places.
  ASSERT_GE(text.size(), 23u);
  EXPECT_EQ(text[0], "HALF-IT");
  EXPECT_EQ(text[1], "Player:1 (PLAYER1) [WIN]");
  EXPECT_EQ(text[2], " SCORE:205");
  EXPECT_EQ(text[3], "   AVE: 22.78");
  // A missed dart shows as blanks in the round line, while a turn left without darts shows HLF and
  // "---", as player 2's ninth round does at index 12.
  EXPECT_EQ(text[4], " ROUND:01[S15,   ,   ]");
  EXPECT_EQ(text[13], "");
  const std::vector<std::string> summary(text.begin() + 14, text.begin() + 23);
  EXPECT_EQ(summary, (std::vector<std::string>{"    15=01", "    16=01", "DOUBLE=01", "    17=01", "    18=01",
                                               "TRIPLE=01", "    19=01", "    20=01", "  BULL=01"}));
  const std::vector<std::string> second = Lines(m.strResultText[2]);
  EXPECT_EQ(second[1], "Player:2 (PLAYER2)");
  EXPECT_EQ(second[12], " ROUND:09[HLF,---,---]");

  // The statistics file is CP932 and is converted before splitting; a header line and one line per
  // player make three.
  const std::vector<std::string> lines = Lines(Cp932ToUtf8(h.ReadFile("STATS.csv")));
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::string> p1 = Fields(lines[1]), p2 = Fields(lines[2]);
  EXPECT_EQ(Trimmed(p1[kFieldGameKind]), "HLF_S__");
  EXPECT_EQ(Trimmed(p1[kFieldGameName]), "HALF-IT");
  EXPECT_EQ(Trimmed(p1[kFieldScoreAvg100]), "22.78");
  EXPECT_EQ(Trimmed(p1[kFieldDartsLost]), "Half:0");
  // The Half: field counts halved turns: none for player 1, all nine for player 2.
  EXPECT_EQ(Trimmed(p2[kFieldDartsLost]), "Half:9");
  EXPECT_EQ(Trimmed(p2[kFieldRound]), "9");
  EXPECT_EQ(Trimmed(p1[kFieldMarks20 + 5]), "1");
}

}  // namespace
}  // namespace quiverly::test
