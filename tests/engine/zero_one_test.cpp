// The zero-one games through the scorer: scoring, in and out rules, bust, the round limit, the
// statistics, the records, the round reset and the handicap.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "common/codepage.h"
#include "common/stats_schema.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/dialogs/confirmations.h"
#include "scorer/engine/games/match_end.h"
#include "scorer/engine/games/zero_one.h"
#include "tests/engine/engine_harness.h"

namespace quiverly::test {
namespace {

using IniValues = std::vector<std::array<std::string, 3>>;

// Strips spaces only, at both ends, for example "  298 " to "298"; an empty or all-space string
// gives "". Tabs are kept.
std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Sets start scores through the handicap window at the very start of the match (players 1..n).
void Handicap(Harness& h, const std::vector<int>& scores) {
  // The handler runs while the scorer has the handicap window open; each player is selected before
  // its score box is filled.
  h.host.onHandicap = [scores](HandicapWindow& w) {
    for (std::size_t i = 0; i < scores.size(); ++i) {
      w.Click("btnPlayerSelect(" + std::to_string(i + 1) + ")");
      w.SetText("txtHandyScore(" + std::to_string(i + 1) + ")", std::to_string(scores[i]));
    }
    w.Click("btnOK");
  };
  // At the start of a match btnUtil opens the handicap window. The handler is cleared right after,
  // so a later click meets the no-handler case.
  h.s().Click("btnUtil");
  h.host.onHandicap = nullptr;
  h.Wait(2000);  // the board's quiet time starts again when the window closes
}

// The Fix button answered with the question box's button: kAnswerOk or kAnswerCancel; with no
// answer the box is closed by its close box.
void Fix(Harness& h, std::optional<int> answer) {
  // The answer goes in before the click because the question box is asked during it.
  if (answer) h.host.answers.push_back(*answer);
  h.s().Click("btnUtil");
  // Waits as Handicap does, so the next dart is not inside the board's quiet time.
  h.Wait(2000);
}

// ---------------------------------------------------------------- out rules and bust

struct OutCase {
  const char* name;
  // Rule options switched on for the match, by index; in these cases 1 and 2 are the in rules (see
  // InRules), and {0, 3} gives FatBull DoubleOut in the game name.
  std::vector<int> options;
  // Player 1's start score set through the handicap window; player 2 keeps 501.
  int start;
  std::vector<std::string> darts;
  // On a bust this equals start, because the busted turn is taken back.
  int score;         // after the darts
  bool bust;
  bool finished;
};

class OutRules : public ::testing::TestWithParam<OutCase> {};

TEST_P(OutRules, FinishOrBust) {
  const OutCase& c = GetParam();
  Harness h;
  h.SetUpMatch(k501, 2, c.options);
  h.Start();
  Handicap(h, {c.start, 501});
  ASSERT_EQ(h.s().match().iScore[1], c.start);
  h.Darts(c.darts);
  // iPlayerNum 0 means the match is over and the footer shows the dart count; otherwise it must
  // still be player 1's turn.
  if (c.finished) {
    EXPECT_EQ(h.s().match().iPlayerNum, 0);
    EXPECT_EQ(h.d().lblFooter.text.ends_with(" DARTS"), true);
  } else {
    EXPECT_EQ(h.s().match().iPlayerNum, 1);
  }
  EXPECT_EQ(h.s().match().iScore[1], c.score);
  EXPECT_EQ(h.d().lblPlayerCount[1].text, std::to_string(c.score));
  // A bust closes the turn with three darts counted even when fewer were thrown;
  // StraightOutBustsBelowZero throws two.
  if (c.bust) {
    EXPECT_EQ(h.d().lblScore.text, "BUST!");
    EXPECT_EQ(h.s().match().iTurnDone != 0, true);
    EXPECT_EQ(h.s().match().iDartCount, 3);
    h.Start();  // the busted turn is stored as BST --- ---
    EXPECT_EQ(h.s().match().HistSeg(1, 1, 1), "BST");
    EXPECT_EQ(h.s().match().HistSeg(1, 1, 2), "---");
    EXPECT_EQ(h.s().match().HistSeg(1, 1, 3), "---");
    EXPECT_EQ(h.s().match().HistScore(1, 1, 1), 0);
  } else if (!c.finished) {
    EXPECT_EQ(h.d().lblScore.text, std::to_string(c.score));
  }
}

// Worked traces: DoubleOutFinishesOnTheDouble goes 32 - 16 = 16, then D08 takes it to 0 on a
// double. DoubleOutLeavingOneBusts goes 3 - 2 = 1, which no double can finish, so the score
// returns to 3. FatBullOuterBullIsADouble finishes 50 with the outer bull, while
// SeparateOuterBullScores25 only reaches 25. NoBullsBullsScoreNothing leaves 50 untouched.
INSTANTIATE_TEST_SUITE_P(
    ZeroOne, OutRules,
    ::testing::Values(
        OutCase{"StraightOutFinishesOnAnySegment", {}, 3, {"T01"}, 0, false, true},
        OutCase{"StraightOutBustsBelowZero", {}, 3, {"S01", "T01"}, 3, true, false},
        OutCase{"StraightOutLeavesOne", {}, 3, {"D01"}, 1, false, false},
        OutCase{"DoubleOutZeroOnASingleBusts", {3}, 32, {"S16", "S16"}, 32, true, false},
        OutCase{"DoubleOutFinishesOnTheDouble", {3}, 32, {"S16", "D08"}, 0, false, true},
        OutCase{"DoubleOutLeavingOneBusts", {3}, 3, {"S02"}, 3, true, false},
        OutCase{"DoubleOutTripleIsNoFinish", {3}, 3, {"T01"}, 3, true, false},
        OutCase{"DoubleOutInnerBullFinishes", {3}, 50, {"DBL"}, 0, false, true},
        OutCase{"MasterOutLeavingOneBusts", {4}, 3, {"S02"}, 3, true, false},
        OutCase{"MasterOutTripleFinishes", {4}, 3, {"T01"}, 0, false, true},
        OutCase{"MasterOutSingleToZeroBusts", {4}, 3, {"S03"}, 3, true, false},
        OutCase{"FatBullOuterBullIsADouble", {0, 3}, 50, {"SBL"}, 0, false, true},
        OutCase{"SeparateOuterBullScores25", {3}, 50, {"SBL"}, 25, false, false},
        OutCase{"NoBullsBullsScoreNothing", {5}, 50, {"DBL", "SBL"}, 50, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------- in rules

struct InCase {
  const char* name;
  std::vector<int> options;
  std::vector<std::string> darts;
  // Expected count labels for dart 1, 2 and on; a dart thrown before the player has opened reads
  // "0".
  std::vector<std::string> texts;  // lblCount(1..)
  int score;
};

class InRules : public ::testing::TestWithParam<InCase> {};

TEST_P(InRules, OpenWithTheRightDart) {
  const InCase& c = GetParam();
  Harness h;
  h.SetUpMatch(k501, 1, c.options);
  h.Start();
  // lblShootAt names the in rule only when one is set: option 1 shows DOUBLE IN, any other first
  // option MASTER IN.
  EXPECT_EQ(h.d().lblShootAt.text, c.options.empty() ? "" : c.options[0] == 1 ? "DOUBLE IN" : "MASTER IN");
  h.Darts(c.darts);
  for (std::size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(h.d().lblCount[i + 1].text, c.texts[i]) << i;
  EXPECT_EQ(h.s().match().iScore[1], c.score);
}

// Worked traces: in DoubleInScoresNothingUntilADouble, T20 before opening counts 0, D05 opens with
// 10 and T20 adds 60, so 501 - 70 = 431. MasterInOpensOnATriple gives 501 - 60 - 20 = 421. Under
// FatBull, SBL opens as a 50-point double and S01 adds 1, giving 450.
INSTANTIATE_TEST_SUITE_P(
    ZeroOne, InRules,
    ::testing::Values(
        InCase{"DoubleInScoresNothingUntilADouble", {1}, {"T20", "D05", "T20"}, {"0", "DOUBLE 5", "TRIPLE 20"}, 431},
        InCase{"MasterInOpensOnATriple", {2}, {"S20", "T20", "S20"}, {"0", "TRIPLE 20", "SINGLE 20"}, 421},
        InCase{"DoubleInWithNoBullsOpensOnTheBullForNothing", {1, 5}, {"DBL", "T20"}, {"D-BULL", "TRIPLE 20"}, 441},
        InCase{"DoubleInFatBullOuterBullOpens", {1, 0}, {"SBL", "S01"}, {"BULL", "SINGLE 1"}, 450},
        InCase{"DoubleInSeparateOuterBullDoesNotOpen", {1}, {"SBL", "S01"}, {"0", "0"}, 501},
        InCase{"AMissReadsZero", {}, {"OUT"}, {"0"}, 501}),
    [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------- match end and records

TEST(ZeroOneRecords, TwoPlayerFinishWritesVsLinesTemp02AndRankValue) {
  Harness h;
  h.SetUpMatch(k301, 2);
  h.Start();
  h.Darts({"T20", "T20", "T20"});
  h.Start();
  h.Darts({"S01", "S01", "S01"});
  h.Start();
  // Player 1: 180 leaves 121, then T20 T20 S01 finishes; player 2 scored only 3.
  h.Darts({"T20", "T20", "S01"});  // 121 -> 0 on the sixth dart
  ASSERT_EQ(h.s().match().iPlayerNum, 0);
  EXPECT_EQ(h.d().lblFooter.text, "6 DARTS");
  // Rank values as stored: 994 for the winner after six darts, 0 for the loser.
  EXPECT_EQ(h.s().match().stats.iRankValue[1], 994);
  EXPECT_EQ(h.s().match().stats.iRankValue[2], 0);
  // 301 over two rounds is 150.5, and 301 over six darts is 50.17 to two places.
  EXPECT_DOUBLE_EQ(h.s().match().stats.sngStats80Shown[1], 150.5);
  EXPECT_DOUBLE_EQ(h.s().match().stats.sngPerDart[1], 50.17);

  // STATS.csv is written in CP932; it holds one header line plus one line per player.
  const std::vector<std::string> lines = Lines(Cp932ToUtf8(h.ReadFile("STATS.csv")));
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::string> p1 = Fields(lines[1]), p2 = Fields(lines[2]);
  EXPECT_EQ(Trimmed(p1[kFieldGameKind]), "301_SSS");
  EXPECT_EQ(Trimmed(p1[kFieldGameName]), "ZERO ONE 301 [ BullSeparate ]");
  // The winner and the loser get two different fixed marks, compared here as UTF-8 bytes after
  // conversion.
  EXPECT_EQ(p1[kFieldPlayerWin], "\xE2\x97\x8B");
  EXPECT_EQ(p2[kFieldPlayerWin], "\xC3\x97");
  EXPECT_EQ(Trimmed(p1[kFieldScore]), "0");
  EXPECT_EQ(Trimmed(p2[kFieldScore]), "298");
  EXPECT_EQ(p1[kFieldScoreAvg80], "150.5");
  // Averages are right-aligned in a fixed width: player 2's 3 points over one round show as "
  // 3.0".
  EXPECT_EQ(p2[kFieldScoreAvg80], "  3.0");
  EXPECT_EQ(p1[kFieldScoreAvg100], " 50.17");
  EXPECT_EQ(Trimmed(p1[kFieldRound]), "2");
  EXPECT_EQ(Trimmed(p1[kFieldDarts]), "6");
  EXPECT_EQ(Trimmed(p2[kFieldDarts]), "3#");  // player 2 had not thrown round 2
  EXPECT_EQ(Trimmed(p1[kFieldDartsLost]), "0[BUST]");
  // With two rounds, 180 and 121 fill the first and second slots of the pair and trio lines, and
  // the trio's third slot reads 0.0.
  EXPECT_EQ(Trimmed(p1[kFieldTemp02]),
            "VS_STATS:SINGLES=150.5:DOUBLES FIRST=180.0:DOUBLES SECOND=121.0:TRIOS FIRST=180.0:TRIOS SECOND=121.0"
            ":TRIOS THIRD=0.0");

  // The result text uses CRLF line ends, as the expected block shows.
  const std::string tmp = Cp932ToUtf8(h.ReadFile("tmp.txt"));
  EXPECT_NE(tmp.find("ZERO ONE 301 [ BullSeparate ]\r\nPlayer:1 (PLAYER1) [WIN]\r\n SCORE:0\r\n"
                     " STATS:150.5 (80%STATS[Point Per Round])\r\n"
                     "   V.S: SINGLES        = 150.5\r\n      : DOUBLES FIRST  = 180.0\r\n"
                     "      : DOUBLES SECOND = 121.0\r\n      : TRIOS   FIRST  = 180.0\r\n"
                     "      : TRIOS   SECOND = 121.0\r\n      : TRIOS   THIRD  = 0.0\r\n"
                     "   AVE: 50.17 (100%STATS[Point Per Dart])\r\n DARTS:6\r\n  BUST:0\r\n"
                     " ROUND:01[T20,T20,T20]\r\n ROUND:02[T20,T20,S01]\r\n"),
            std::string::npos)
      << tmp;
}

TEST(ZeroOneRecords, ThreePlayersHaveNoVsLinesAndRulesNameTheCode) {
  Harness h;
  h.SetUpMatch(k501, 3, {0, 3});
  h.Start();  // the rules window opens and is confirmed as it stands
  // The rules window was shown exactly once, at the start.
  EXPECT_EQ(h.host.rulesShown, 1);
  // One dart per turn for 15 rounds of three players, so the match ends at the round limit with
  // nobody out.
  for (int turn = 0; turn < 3 * 15; ++turn) {
    h.Dart("S01");
    // Start is only pressed while the match runs, so no press follows the end.
    if (h.s().match().iPlayerNum != 0) h.Start();
  }
  ASSERT_EQ(h.s().match().iPlayerNum, 0);
  const std::vector<std::string> lines = Lines(Cp932ToUtf8(h.ReadFile("STATS.csv")));
  ASSERT_EQ(lines.size(), 4u);
  const std::vector<std::string> p1 = Fields(lines[1]);
  EXPECT_EQ(Trimmed(p1[kFieldGameKind]), "501_FSD");
  EXPECT_EQ(Trimmed(p1[kFieldGameName]), "ZERO ONE 501 [ FatBull DoubleOut ]");
  // With three players the versus field stays empty.
  EXPECT_EQ(Trimmed(p1[kFieldTemp02]), "");
  EXPECT_EQ(Trimmed(p1[kFieldDarts]), "45");  // darts not thrown count as thrown
  EXPECT_EQ(h.ReadFile("tmp.txt").find("V.S"), std::string::npos);
}

TEST(ZeroOneRecords, BustInTheLastTurnEndsAtPlayerChangeAndCountsEveryonesDarts) {
  Harness h;
  h.SetUpMatch(k301, 2);
  h.s().Click("chkRoundExtend");
  // The round picker opens at Start and takes 4 from the answer queue as the round limit.
  h.host.answers.push_back(4);
  h.Start();
  Handicap(h, {301, 60});
  for (int turn = 0; turn < 6; ++turn) {
    // Three rounds each of three S01: player 1 reaches 292 and player 2 reaches 60 - 9 = 51.
    h.Darts({"S01", "S01", "S01"});
    h.Start();
  }
  // Player 1's fourth round of 180 leaves 112, so player 2 moves into their final turn.
  h.Darts({"T20", "T20", "T20"});
  h.Start();
  h.Darts({"T20"});  // the last player's final turn busts: 51 - 60
  ASSERT_EQ(h.d().lblScore.text, "BUST!");
  ASSERT_EQ(h.s().match().iPlayerNum, 2);
  h.Start();
  EXPECT_EQ(h.s().match().iPlayerNum, 0);
  EXPECT_TRUE(h.s().match().stats.bStats80Fixed);
  EXPECT_TRUE(h.s().match().stats.bStatsFullFixed);
  EXPECT_EQ(h.d().lblFooter.text, "9 DARTS");  // player 2 wins on 51 with nine darts
  EXPECT_EQ(h.s().match().strStatsField[kFieldRound][1], "4");
  // Player 1 threw four full rounds, 12 darts; the field carries a trailing mark.
  EXPECT_EQ(h.s().match().strStatsField[kFieldDarts][1], "12#");
  EXPECT_EQ(h.s().match().strStatsField[kFieldDarts][2], "9");  // the busted turn counts no dart
  EXPECT_EQ(h.s().match().strStatsField[kFieldDartsLost][2], "1[BUST]");
  EXPECT_EQ(h.s().match().stats.iRankValue[2], 991);
  EXPECT_NE(h.s().match().strResultText[2].find(" ROUND:04[BST,---,---]\r\n"), std::string::npos);
  // a handicap match of four rounds: no statistics record
  EXPECT_FALSE(h.FileExists("STATS.csv"));
  EXPECT_TRUE(h.FileExists("tmp.txt"));
}

TEST(ZeroOneRecords, RoundExtendOnlyInsideFourToThirty) {
  // A limit of 30 is taken as given and writes no record. Both 3 and 31 fall outside the range, so
  // the default of 15 stands and a record is written.
  for (const auto& [answer, rounds, record] : {std::tuple{30, 30, false}, {3, 15, true}, {31, 15, true}}) {
    Harness h;
    h.SetUpMatch(k501, 1);
    h.s().Click("chkRoundExtend");
    h.host.answers.push_back(answer);
    h.Start();
    EXPECT_EQ(h.s().match().iMaxRound, rounds) << answer;
    // One dart per round for a single player, so the turn count equals the round limit.
    for (int turn = 0; turn < rounds; ++turn) {
      h.Dart("S01");
      if (h.s().match().iPlayerNum != 0) h.Start();
    }
    ASSERT_EQ(h.s().match().iPlayerNum, 0) << answer;
    EXPECT_EQ(h.FileExists("STATS.csv"), record) << answer;
  }
}

TEST(ZeroOneRecords, RoundLimitTieGoesToTheEarlierPlayer) {
  Harness h;
  h.SetUpMatch(k301, 2);
  h.s().Click("chkRoundExtend");
  h.host.answers.push_back(4);
  h.Start();
  Handicap(h, {12, 12});
  // Four rounds of misses for two players is 8 turns; both end on 12.
  for (int turn = 0; turn < 8; ++turn) {
    h.Darts({"OUT", "OUT", "OUT"});
    if (h.s().match().iPlayerNum != 0) h.Start();
  }
  ASSERT_EQ(h.s().match().iPlayerNum, 0);
  EXPECT_EQ(h.d().lblPlayerCount[1].text, "12");
  EXPECT_EQ(h.s().match().strStatsField[kFieldPlayerWin][1], "\xE2\x97\x8B");
  EXPECT_EQ(h.s().match().strStatsField[kFieldPlayerWin][2], "\xC3\x97");
  // The handicap shows in the game title of the result text.
  EXPECT_NE(h.s().match().strResultText[1].find("ZERO ONE [Handycap] 301"), std::string::npos);
}

// ---------------------------------------------------------------- statistics

TEST(ZeroOneStats, The80PercentSetIsTakenAfterTheTurnThatPassesFourFifths) {
  Harness h;
  h.SetUpMatch(k301, 1);
  h.Start();
  // 301 - 180 = 121. The set is taken once the remaining score drops below one fifth of 301, that
  // is 60.2.
  h.Darts({"T20", "T20", "T20"});  // 121
  h.Start();
  h.Darts({"T20", "S01"});  // 60 < 60.2, but the turn is still open
  EXPECT_FALSE(h.s().match().stats.bStats80Fixed);
  h.Start();
  EXPECT_TRUE(h.s().match().stats.bStats80Fixed);
  EXPECT_FALSE(h.s().match().stats.bStatsFullFixed);
  // Worked trace: round 1 scored 180 and round 2 scored T20 + S01 = 61, so the average is 241 / 2
  // = 120.5.
  EXPECT_DOUBLE_EQ(h.s().match().stats.sngStats80[1], (180.0 + 61.0) / 2);
  EXPECT_DOUBLE_EQ(h.s().match().stats.sngStats80Dbl[1][1], 180.0);
  EXPECT_DOUBLE_EQ(h.s().match().stats.sngStats80Dbl[2][1], 61.0);
  h.Darts({"S20"});
  h.Start();
  EXPECT_DOUBLE_EQ(h.s().match().stats.sngStats80[1], 120.5);  // taken once
}

TEST(ZeroOneStats, At61TheSetIsNotYetTaken) {
  Harness h;
  h.SetUpMatch(k301, 1);
  h.Start();
  h.Darts({"T20", "T20", "T20"});
  h.Start();
  h.Darts({"T20"});  // 61
  h.Start();
  EXPECT_FALSE(h.s().match().stats.bStats80Fixed);
}

TEST(ZeroOneStats, CalcStatsAverageLeavesBustsOutUnlessTold) {
  // The results fit points divided by rounds less busts, or by all rounds when the last argument
  // is true: 300 / 3 = 100 and 300 / 4 = 75.
  EXPECT_DOUBLE_EQ(CalcStatsAverage(300, 4, 1, false), 100.0);
  EXPECT_DOUBLE_EQ(CalcStatsAverage(300, 4, 1, true), 75.0);
  EXPECT_DOUBLE_EQ(CalcStatsAverage(0, 4, 1, false), 0.0);
  EXPECT_DOUBLE_EQ(CalcStatsAverage(300, 0, 0, false), 0.0);
  // Two rounds with two busts leaves no round to divide by, and the result is 0.
  EXPECT_DOUBLE_EQ(CalcStatsAverage(300, 2, 2, false), 0.0);
}

TEST(ZeroOneStats, BustedRoundsAreLeftOutOfTheAverage) {
  Harness h;
  // Option 3 plays double out, so a score of 1 left is a bust.
  h.SetUpMatch(k301, 1, {3});
  h.Start();
  h.Darts({"T20", "T20", "T20"});  // 121
  h.Start();
  h.Darts({"T20", "T20"});  // 1 left: bust
  h.Start();
  h.Darts({"T20", "T20"});  // again
  h.Start();
  h.Darts({"T20", "T17", "S05"});  // 5
  h.Start();
  h.Darts({"S01", "D02"});
  ASSERT_EQ(h.s().match().iPlayerNum, 0);
  // taken after round 4 (5 left); busted rounds count neither points nor rounds: 296 over two
  EXPECT_DOUBLE_EQ(h.s().match().stats.sngStats80[1], 148.0);
  // 301 points over the three rounds that were not busted.
  EXPECT_DOUBLE_EQ(h.s().match().stats.sngStatsFull[1], 301.0 / 3);
  EXPECT_EQ(h.s().match().strStatsField[kFieldDartsLost][1], "2[BUST]");
  EXPECT_EQ(h.s().match().strStatsField[kFieldDarts][1], "8");
  EXPECT_EQ(h.s().match().strStatsField[kFieldScoreAvg80][1], "148.0");
}

TEST(ZeroOneFix, AfterTwoDartsTheTurnStartsAgain) {
  Harness h;
  h.SetUpMatch(k501, 1, {1});
  h.Start();
  h.Darts({"T20", "T20", "T20"});
  h.Start();
  ASSERT_EQ(h.s().match().iScore[1], 501);  // double in not yet opened
  // D10 opens for 20 and T20 adds 60, so 501 - 80 = 421.
  h.Darts({"D10", "T20"});
  ASSERT_EQ(h.s().match().iScore[1], 421);
  Fix(h, kAnswerOk);
  EXPECT_EQ(h.s().match().iScore[1], 501);
  EXPECT_EQ(h.d().lblPlayerCount[1].text, "501");
  EXPECT_EQ(h.d().lblFooter.text, "FIXED, RETRY THIS ROUND");
  EXPECT_EQ(h.s().match().iDartCount, 0);
  EXPECT_EQ(h.d().lblCount[1].text, "");
  EXPECT_EQ(h.d().lblShootAt.text, "DOUBLE IN");  // the opening dart went with the turn
  h.Dart("T20");
  // The opening was undone, so T20 again scores nothing.
  EXPECT_EQ(h.s().match().iScore[1], 501);
}

TEST(ZeroOneFix, CancelKeepsTheTurnAndABustIsTakenBack) {
  Harness h;
  h.SetUpMatch(k501, 1, {3});
  h.Start();
  h.Darts({"T20", "T20", "T20"});
  // The first 180 earns one Ton80 award; the OK fix further down must take it back.
  ASSERT_EQ(h.s().match().iAwardCount[1][kAwardTon80], 1);
  Fix(h, kAnswerCancel);
  EXPECT_EQ(h.s().match().iScore[1], 321);
  Fix(h, std::nullopt);  // the close box is Cancel
  EXPECT_EQ(h.s().match().iScore[1], 321);
  ASSERT_EQ(h.host.questions.size(), 2u);
  // The reset question offers exactly OK and Cancel.
  EXPECT_EQ(h.host.questions.back().buttons, (std::vector<std::string>{"OK", "Cancel"}));
  Fix(h, kAnswerOk);
  EXPECT_EQ(h.s().match().iScore[1], 501);
  EXPECT_EQ(h.s().match().iAwardCount[1], (std::array<int, kAwardCount>{}));
  h.Darts({"T20", "T20", "T20"});
  h.Start();
  h.Darts({"T20", "T20", "T20"});
  h.Start();
  // 141 - 60 - 60 - 20 = 1, which double out cannot finish.
  h.Darts({"T20", "T20", "D10"});  // 1 left: bust
  ASSERT_EQ(h.d().lblScore.text, "BUST!");
  ASSERT_EQ(h.s().match().iScore[1], 141);
  Fix(h, kAnswerOk);
  // A fix after a bust keeps 141, and the bust no longer counts.
  EXPECT_EQ(h.s().match().iScore[1], 141);
  // 60 + 51 + 10 = 121, leaving 20 for D10.
  h.Darts({"T20", "T17", "D05"});  // 20
  h.Start();
  h.Dart("D10");
  ASSERT_EQ(h.s().match().iPlayerNum, 0);
  EXPECT_EQ(h.s().match().strStatsField[kFieldDartsLost][1], "0[BUST]");
  // 3 + 3 + 3 + 1 = 10 darts; the busted turn that was fixed counts neither darts nor a bust.
  EXPECT_EQ(h.s().match().strStatsField[kFieldDarts][1], "10");
}

TEST(ZeroOneHandicap, OnlyAtTheVeryStartAndItMarksTheMatch) {
  Harness h;
  h.SetUpMatch(k501, 2);
  h.Start();
  Handicap(h, {401, 501});
  EXPECT_TRUE(h.s().match().bHandicap);
  EXPECT_EQ(h.d().lblPlayerCount[1].text, "401");
  EXPECT_EQ(h.d().lblScore.text, "401");
  // Setting a handicap asks no question.
  EXPECT_TRUE(h.host.questions.empty());
  h.Dart("T20");
  // after the first dart the button is the round reset
  Fix(h, kAnswerOk);
  // The round reset asks its one question, and OK returns the score to the handicap start of 401.
  EXPECT_EQ(h.host.questions.size(), 1u);
  EXPECT_EQ(h.s().match().iScore[1], 401);
}

TEST(ZeroOneHandicap, CancelOrUnchangedScoresAreNoHandicap) {
  Harness h;
  h.SetUpMatch(k501, 2);
  h.Start();
  // Scores equal to the default do not mark the match as a handicap.
  Handicap(h, {501, 501});
  EXPECT_FALSE(h.s().match().bHandicap);
  h.s().Click("btnUtil");  // no handler: closed as CANCEL
  EXPECT_FALSE(h.s().match().bHandicap);
  EXPECT_EQ(h.s().match().iScore[2], 501);
}

TEST(ZeroOneHandicap, SwapButtonSwapsTheFirstTwoNames) {
  Harness h;
  h.SetUpMatch(k501, 2);
  h.Start();
  // Only the swap button is pressed; the window then closes without OK.
  h.host.onHandicap = [](HandicapWindow& w) { w.Click("btnSwap"); };
  h.s().Click("btnUtil");
  EXPECT_EQ(h.d().lblPlayerLabel[1].text, "PLAYER2");
  EXPECT_EQ(h.d().lblPlayerLabel[2].text, "PLAYER1");
  // The footer follows the swapped names, so player 2's name now leads.
  EXPECT_EQ(h.d().lblFooter.text, "PLAYER2: THROW DARTS");
}

// ---------------------------------------------------------------- advice and awards

TEST(ZeroOneAdvice, TheFooterFollowsTheRulesOfThePlayer) {
  Harness h;
  // ARRANGE.ini supplies the finish advice that the footer shows.
  std::filesystem::copy_file(QUIVERLY_ARRANGE_INI, h.home.File("ARRANGE.ini"));
  h.SetUpMatch(k501, 2, {3});
  h.host.onRules = [](ZeroOneRulesWindow& w) {
    // Options start as double out for every player, so this click turns it off for player 2 only.
    w.Click("chkDblOut(2)");  // player 2 plays straight out
    w.Click("btnOK");
  };
  h.Start();
  Handicap(h, {40, 40});
  h.Dart("S20");
  // Player 1 has 20 left under double out, so the advice is D10.
  EXPECT_EQ(h.d().lblFooter.text, "D10");
  EXPECT_EQ(h.d().lblShootAt.text, "DOUBLE OUT");
  h.Start();
  EXPECT_EQ(h.d().lblShootAt.text, "");
  // Player 2 plays straight out from 40, so a single dart at D20 is advised; after S20 it becomes
  // S20.
  EXPECT_EQ(h.d().lblFooter.text, "D20");
  h.Dart("S20");
  EXPECT_EQ(h.d().lblFooter.text, "S20");
  h.Dart("S20");
  EXPECT_EQ(h.s().match().iPlayerNum, 0);  // a single finishes straight out
  EXPECT_EQ(h.d().lblFooter.text, "2 DARTS");
}

TEST(ZeroOneAwards, FinishingTurnPlaysOnlyWithLastRound) {
  for (const bool lastRound : {false, true}) {
    // LASTROUND decides whether the finishing turn also plays an award.
    Harness h(IniValues{{"AWARDS", "LASTROUND", lastRound ? "1" : "0"}});
    h.SetUpMatch(k301, 1);
    h.Start();
    h.Darts({"T20", "T20", "T20"});
    h.Start();
    h.Darts({"T20", "T20", "S01"});  // 121: low ton and the finish
    EXPECT_EQ(h.s().match().iAwardCount[1][kAwardLowTon], 1);
    ASSERT_EQ(h.host.awards.size(), lastRound ? 2u : 1u);
    // Either way, the first award played is the Ton80 of round 1.
    EXPECT_EQ(h.host.awards.front()[1], kSndTon80);
  }
}

TEST(ZeroOneAwards, ABustRaisesNoAward) {
  Harness h;
  h.SetUpMatch(k301, 1, {3});
  h.Start();
  h.Darts({"T20", "T20", "T20"});
  h.Start();
  // Double out: 121 - 60 = 61, and the second T20 leaves 1.
  h.Darts({"T20", "T20", "T20"});  // 121: the second dart busts, the third is refused
  EXPECT_EQ(h.s().match().iAwardCount[1][kAwardTon80], 1);  // the first round's
  EXPECT_EQ(h.s().match().iAwardCount[1][kAwardHighTon], 1);
  // Only round 1's award was played; the busted round played none.
  EXPECT_EQ(h.host.awards.size(), 1u);
}

// Random darts, fixes, handicaps and player changes over every rule: a score never leaves
// 0..start score, the turn never holds a fourth dart, and every record line is whole.
TEST(ZeroOneRobustness, RandomPlayKeepsScoresInRange) {
  Harness h;
  // A fixed seed makes the random play repeatable.
  SeededRandom dice(11);
  // Scales Next() by n and truncates it to an index.
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(dice.Next() * static_cast<double>(n)); };
  const std::vector<std::string> segs = {"T20", "T19", "D20", "D16", "D01", "S01", "S16", "SBL", "DBL", "OUT", "T01"};
  h.host.onRules = [&](ZeroOneRulesWindow& w) {
    // Toggles in and out rule checks for random players 1 to 4 before OK.
    for (int i = 0; i < 6; ++i) w.Click(std::string(i % 2 ? "chkDblOut(" : "chkMstIn(") + std::to_string(1 + pick(4)) + ")");
    w.ClickOk();
  };
  h.host.onHandicap = [&](HandicapWindow& w) {
    // Selects random players and lowers scores by 100. OK is pressed only half the time, so
    // otherwise the window closes as Cancel.
    for (int i = 0; i < 4; ++i) w.Click(i % 2 ? "btnMinus100" : "btnPlayerSelect(" + std::to_string(1 + pick(4)) + ")");
    if (pick(2) == 0) w.Click("btnOK");
  };
  for (int match = 0; match < 12; ++match) {
    // The matches alternate 501 and 301 with one to four players, and each of options 0 to 5 is
    // switched with one chance in three.
    h.SetUpMatch(match % 2 ? k301 : k501, 1 + static_cast<int>(pick(4)));
    for (int o = 0; o < 6; ++o)
      if (pick(3) == 0) h.s().Click("chkOption(" + std::to_string(o) + ")");
    h.Start();
    // The 400-step cap bounds a match that never finishes.
    for (int step = 0; step < 400 && h.s().match().iPlayerNum != 0; ++step) {
      const double r = dice.Next();
      // About 75% darts, 10% fixes with a random answer, and 15% player changes.
      if (r < 0.75) h.Dart(segs[pick(segs.size())]);
      else if (r < 0.85) Fix(h, static_cast<int>(pick(2)));
      else h.Start();
      for (int p = 1; p <= h.s().match().iPlayerMax; ++p) {
        ASSERT_GE(h.s().match().iScore[p], 0);
        // The upper bound is the game's default start score; a handicap only lowers a score.
        ASSERT_LE(h.s().match().iScore[p], FindZeroOneKind(h.s().match().iGameKind)->defScore);
      }
      ASSERT_LE(h.s().match().iDartCount, 3);
    }
    // An unfinished match is left through the menu button.
    if (h.s().match().iPlayerNum != 0) h.s().Click("btnMenu");
    h.Start();  // closes a result screen
  }
  ASSERT_TRUE(h.FileExists("tmp.txt"));
  for (const std::string& line : Lines(h.ReadFile("STATS.csv"))) {
    // The header line starts with REC_INDEX; every other line must carry all 81 fields.
    if (line.rfind("REC_INDEX", 0) != 0) {
      EXPECT_EQ(Fields(line).size(), 81u);
    }
  }
}

}  // namespace
}  // namespace quiverly::test
