// Bull Shoot: the random targets, what hits them, and the three variants through the scorer with
// their counts, the early end and the result texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "scorer/engine/catalogue.h"
#include "scorer/engine/clock.h"
#include "scorer/engine/games/bull_shoot.h"
#include "tests/engine/engine_harness.h"

namespace quiverly::test {
namespace {

TEST(RandomSegment, TableOfDraws) {
  struct Row {
    int k;
    const char* text;
  };
  for (const Row& r : std::initializer_list<Row>{{1, "ANY 1"},       {20, "ANY 20"},     {21, "DOUBLE 1"},
                                                 {60, "SINGLE 20"},  {61, "TRIPLE 1"},   {81, "SINGLE 1"},
                                                 {101, "ANY 1"},     {140, "DOUBLE 20"}, {141, "ANY 1"},
                                                 {180, "TRIPLE 20"}, {181, "SINGLE 1"},  {220, "ANY 20"},
                                                 {221, "BULL"},      {230, "BULL"},      {231, "S-BULL"},
                                                 {233, "S-BULL"},    {234, "D-BULL"},    {235, ""},
                                                 {256, ""}})
    EXPECT_EQ(RandomSegmentText(r.k), r.text) << r.k;
}

// Many draws in a row: never the same target twice, only texts of the table, and each kind about
// as often as its share of the table's 234 draws.
TEST(RandomSegment, NeverTheSameTwiceAndKindsByTheirShare) {
  SeededRandom random(11);
  std::map<std::string, int> table;
  for (int k = 1; k <= 234; ++k) ++table[RandomSegmentText(k)];
  std::map<SegmentTargetKind, int> kinds;
  std::string current;
  constexpr int kDraws = 200000;
  for (int i = 0; i < kDraws; ++i) {
    const std::string next = DrawRandomSegment(random, current);
    ASSERT_NE(next, current);
    ASSERT_TRUE(table.count(next)) << next;
    ++kinds[TargetKind(next)];
    current = next;
  }
  // 80 ANY, 40 DOUBLE, 60 SINGLE, 40 TRIPLE, 14 bulls of 234 (a little less for each after the
  // exclusion of a repeat, which matters most for the rare D-BULL, counted here with the bulls).
  const std::map<SegmentTargetKind, double> share = {{kTargetAny, 80 / 234.0},   {kTargetDouble, 40 / 234.0},
                                                     {kTargetSingle, 60 / 234.0}, {kTargetTriple, 40 / 234.0},
                                                     {kTargetBull, 14 / 234.0}};
  for (const auto& [kind, expected] : share)
    EXPECT_NEAR(kinds[kind] / static_cast<double>(kDraws), expected, 0.01) << kind;
}

TEST(RandomSegment, WhatHitsATarget) {
  struct Row {
    const char* target;
    const char* dart;
    bool hit;
  };
  for (const Row& r : std::initializer_list<Row>{
           {"ANY 5", "TRIPLE 5", true},      {"ANY 5", "DOUBLE 5", true},     {"ANY 5", "SINGLE 5", true},
           {"ANY 5", "SINGLE 15", false},    {"ANY 15", "SINGLE 5", false},   {"ANY 15", "TRIPLE 15", true},
           {"TRIPLE 5", "TRIPLE 5", true},   {"TRIPLE 5", "SINGLE 5", false}, {"TRIPLE 5", "TRIPLE 15", false},
           {"BULL", "BULL", true},           {"BULL", "S-BULL", true},        {"BULL", "D-BULL", true},
           {"S-BULL", "BULL", false},        {"S-BULL", "S-BULL", true},      {"D-BULL", "S-BULL", false},
           {"ANY 10", "0", false},           {"SINGLE 20", "0", false}})
    EXPECT_EQ(HitsTarget(r.target, r.dart), r.hit) << r.target << " / " << r.dart;
}

// ---------------------------------------------------------------- through the scorer

TEST(BullShoot, BullVariantEndsAtTheLimitWithItsCounts) {
  Harness h({{"BULL_SHOOT", "MAXBULL", "3"}, {"AWARDS", "INBULLSOUND", "1"}});
  h.SetUpMatch(kBullShoot, 2);
  h.Start();
  EXPECT_EQ(h.d().lblShootAt.text, "SHOOT AT BULL");
  EXPECT_EQ(h.d().lblRoundScore.text, "[TRANSCEND 3 BULL]");
  h.Darts({"SBL", "DBL", "SBL"});
  EXPECT_EQ(h.d().lblCount[1].text, "S-BULL");
  EXPECT_EQ(h.d().lblCount[2].text, "D-BULL");
  ASSERT_EQ(h.s().match().iPlayerNum, 0);
  const std::vector<std::string> text = Lines(h.s().match().strResultText[1]);
  ASSERT_GE(text.size(), 7u);
  EXPECT_EQ(text[0], "BULL SHOOT (BULL)");
  EXPECT_EQ(text[1], "Player:1 (PLAYER1)");  // no [WIN] in this game
  EXPECT_EQ(text[2], "  NEED:3 BULLS");
  EXPECT_EQ(text[3], "  LOST:0");
  EXPECT_EQ(text[4], "S-BULL:2");
  EXPECT_EQ(text[5], "D-BULL:1");
  EXPECT_EQ(text[6], "   PER:100.0%");
  // Player 2 threw nothing: no rate.
  EXPECT_EQ(Lines(h.s().match().strResultText[2])[6], "   PER:---");
  EXPECT_FALSE(h.FileExists("STATS.csv"));
  EXPECT_TRUE(h.FileExists("tmp.txt"));
}

TEST(BullShoot, LimitReachedWithTheFirstDartEndsAtOnce) {
  Harness h({{"BULL_SHOOT", "MAXBULL", "2"}});
  h.SetUpMatch(kBullShoot, 1);
  h.Start();
  h.Darts({"S20", "SBL", "OUT"});
  h.Start();
  EXPECT_EQ(h.s().match().iPlayerNum, 1);
  h.Dart("DBL");
  EXPECT_EQ(h.s().match().iPlayerNum, 0);
  const std::vector<std::string> text = Lines(h.s().match().strResultText[1]);
  EXPECT_EQ(text[3], "  LOST:1");  // S20; the OUT dart is neither hit nor miss
  EXPECT_EQ(text[6], "   PER: 66.7%");
}

TEST(BullShoot, CricketNumbersCountMarks) {
  Harness h({{"BULL_SHOOT", "MAXMARK", "50"}});
  h.SetUpMatch(kBullShoot, 1, {0});
  h.Start();
  EXPECT_EQ(h.d().lblRoundScore.text, "[TRANSCEND 50 MARK]");
  h.Darts({"T20", "T14", "SBL"});
  EXPECT_EQ(h.s().match().iScore[1], 4);
  h.Start();
  h.Dart("DBL");
  EXPECT_EQ(h.s().match().iScore[1], 6);
  h.Start();  // two darts not thrown: two more misses
  EXPECT_EQ(h.s().match().stats.iMissCount[1], 3);
  EXPECT_EQ(h.s().match().stats.iHitCount[1], 3);
  EXPECT_EQ(h.s().match().iMarkTotal[1][0], 3);
  EXPECT_EQ(h.s().match().iMarkTotal[1][6], 3);
}

// The round limit: the last player's last turn gets all three darts, then the match ends; the
// limit comes from ROUND_THE_CLOCK MAX_ROUND, never below 20.
TEST(BullShoot, RoundLimitEndsAfterTheLastTurnsThirdDart) {
  Harness h({{"ROUND_THE_CLOCK", "MAX_ROUND", "5"}, {"BULL_SHOOT", "MAXMARK", "1000"}});
  h.SetUpMatch(kBullShoot, 2, {0});
  h.Start();
  EXPECT_EQ(h.s().match().iMaxRound, 20);
  for (int turn = 1; turn < 40; ++turn) {
    h.Darts({"S20", "S20", "S20"});
    h.Start();
  }
  ASSERT_EQ(h.s().match().iRound, 20);
  ASSERT_EQ(h.s().match().iPlayerNum, 2);
  h.Darts({"S20", "S20"});
  EXPECT_EQ(h.s().match().iPlayerNum, 2);
  h.Dart("S14");
  EXPECT_EQ(h.s().match().iPlayerNum, 0);
  const std::vector<std::string> text = Lines(h.s().match().strResultText[2]);
  EXPECT_EQ(text[2], "  NEED:1000 MARKS");
  EXPECT_EQ(text[3], "    20:59");
  EXPECT_EQ(text[9], "  BULL:0");
  EXPECT_EQ(text[10], " STATS:2.95");  // 59 marks in 60 darts, times three
}

// Random segments: the target shown before each dart, hits and misses by the target's kind.
TEST(BullShoot, RandomSegmentsCountHitsByKind) {
  Harness h;
  h.SetUpMatch(kBullShoot, 1, {5});
  h.Start();
  EXPECT_EQ(h.d().lblShootAt.text, "SHOOT AT SEGMENT");
  EXPECT_EQ(h.d().lblScore.fontSize, 120);
  int hits = 0, misses = 0;
  for (int dart = 1; dart <= 3; ++dart) {
    const std::string target = h.d().lblScore.text;
    ASSERT_FALSE(target.empty());
    // The odd darts hit the target (the S-BULL and D-BULL targets cannot be hit without
    // INBULLSOUND); the even darts go off the board.
    std::string seg = "OUT";
    if (dart % 2 == 1 && target != "S-BULL" && target != "D-BULL") {
      const SegmentTargetKind kind = TargetKind(target);
      if (kind == kTargetBull) {
        seg = "DBL";
      } else {
        const int n = std::stoi(target.substr(target.rfind(' ') + 1));
        seg = std::string(kind == kTargetTriple ? "T" : kind == kTargetDouble ? "D" : "S") + (n < 10 ? "0" : "") +
              std::to_string(n);
      }
    }
    (seg == "OUT" ? misses : hits) += 1;
    h.Dart(seg);
    EXPECT_EQ(h.s().match().iScore[1], hits) << target << " " << seg;
    if (dart < 3) {
      EXPECT_NE(h.d().lblScore.text, target);
    }
  }
  EXPECT_EQ(h.d().lblScore.text, "");
  EXPECT_EQ(h.s().match().stats.iHitCount[1], hits);
  EXPECT_EQ(h.s().match().stats.iMissCount[1], misses);
  int lost = 0;
  for (int k = 0; k <= 4; ++k) lost += h.s().match().stats.iLostByKind[1][static_cast<std::size_t>(k)];
  EXPECT_EQ(lost, misses);
}

// The awards of a turn by variant (chkOption 0 cricket numbers, 5 random segments, none bulls).
struct AwardCase {
  const char* name;
  int option;  // -1: BULL
  std::vector<std::string> darts;
  std::vector<int> counted;  // award counters raised by one, all others stay 0
};

class BullShootAward : public ::testing::TestWithParam<AwardCase> {};

TEST_P(BullShootAward, CountsByVariant) {
  const AwardCase& c = GetParam();
  Harness h({{"BULL_SHOOT", "MAXBULL", "50"}, {"BULL_SHOOT", "MAXMARK", "50"}});
  h.SetUpMatch(kBullShoot, 2, c.option >= 0 ? std::vector<int>{c.option} : std::vector<int>{});
  h.Start();
  h.Darts(c.darts);
  const auto& counts = h.s().match().iAwardCount[1];
  for (int a = 0; a < kAwardCount; ++a) {
    const bool raised = std::find(c.counted.begin(), c.counted.end(), a) != c.counted.end();
    EXPECT_EQ(counts[static_cast<std::size_t>(a)], raised ? 1 : 0) << "award " << a;
  }
}

constexpr int kCricketNum = 0, kRandomSeg = 5, kBulls = -1;

INSTANTIATE_TEST_SUITE_P(
    Rows, BullShootAward,
    ::testing::Values(
        AwardCase{"BlackInBulls", kBulls, {"DBL", "DBL", "DBL"}, {kAwardBlack, kAwardHat, kAwardBed}},
        AwardCase{"HatInCricketNumbers", kCricketNum, {"SBL", "DBL", "SBL"}, {kAwardHat}},
        AwardCase{"Ton80IsNineMarks", kCricketNum, {"T20", "T20", "T20"}, {kAwardTon80, kAwardBed, kAwardMarks9}},
        AwardCase{"NoTon80OnBulls", kBulls, {"T20", "T20", "T20"}, {}},
        AwardCase{"NoTon80OnSegments", kRandomSeg, {"T20", "T20", "T20"}, {}},
        AwardCase{"BedOfNineMarks", kCricketNum, {"T19", "T19", "T19"}, {kAwardBed, kAwardMarks9}},
        AwardCase{"BedOfSixMarks", kCricketNum, {"D18", "D18", "D18"}, {kAwardBed, kAwardMarks6}},
        AwardCase{"WhiteHorse", kCricketNum, {"T20", "T18", "T16"}, {kAwardHorse, kAwardMarks9}},
        AwardCase{"NoHorseBelowFifteen", kCricketNum, {"T20", "T18", "T14"}, {kAwardMarks6}},
        AwardCase{"FiveMarksInThreeDarts", kCricketNum, {"S20", "S19", "T18"}, {kAwardMarks5}},
        AwardCase{"SixMarksInTwoDarts", kCricketNum, {"T20", "T19", "S01"}, {kAwardMarks6}},
        AwardCase{"FourMarksCountNothing", kCricketNum, {"S20", "S19", "D18"}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quiverly::test
