// Cricket through the scorer: marks and surplus, overkill, Not Close, Cut Throat, the win checks,
// the round limit, the statistics limit, the round reset and the handicap.
#include <gtest/gtest.h>

#include "common/stats_schema.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/games/cricket.h"
#include "scorer/engine/dialogs/confirmations.h"
#include "tests/engine/engine_harness.h"

namespace quiverly::test {
namespace {

// Slot indexes in the order of Start::marks, 20 down to 15 and then the bull: 20 is slot 0, 19 is
// slot 1 and the bull is slot 6.
constexpr int k20 = 0, k19 = 1, kBull = 6;

// A player's start score and marks on 20..15 and the bull (slot order).
struct Start {
  int score = 0;
  // Zero-initialised, so a start written as {score, {}} opens nothing and adds no marks.
  std::array<int, 7> marks{};
};

// Fills the handicap window through a host callback that runs while btnUtil is clicked. It then
// clears the callback, so a later btnUtil click in the same test finds no handler, and lets 2000
// ms pass on the harness clock. Every test here calls it after Start.
void Handicap(Harness& h, const std::vector<Start>& starts) {
  // Captured by value, so the callback holds its own copy of the starts.
  h.host.onHandicap = [starts](HandicapWindow& w) {
    for (std::size_t i = 0; i < starts.size(); ++i) {
      // Control indexes are 1-based: starts[0] fills the "(1)" controls.
      const std::string p = std::to_string(i + 1);
      w.Click("btnPlayerSelect(" + p + ")");
      w.SetText("txtHandyScore(" + p + ")", std::to_string(starts[i].score));
      for (int k = 0; k < 7; ++k)
        w.SetText("txtHandyMark(" + p + "," + std::to_string(k) + ")", std::to_string(starts[i].marks[static_cast<std::size_t>(k)]));
    }
    w.Click("btnOK");
  };
  h.s().Click("btnUtil");
  h.host.onHandicap = nullptr;
  h.Wait(2000);
}

// A turn of three darts and the change to the next player.
void Turn(Harness& h, const std::vector<std::string>& darts) {
  h.Darts(darts);
  // Start presses Space. After darts it hands the board to the next player, and each test also
  // calls it once before the first dart to begin play.
  h.Start();
}

const std::array<int, 7> kAllButBull = {3, 3, 3, 3, 3, 3, 0};
// Reads the mark count on the board display, not the record: it shows 3 where iMarkTotal holds 4,
// and -2 right after a fix.
int Mark(Harness& h, int player, int slot) { return h.d().picMarks[player][slot].markCount; }
// strStatsField is indexed by field first and by 1-based player second.
std::string Field(Harness& h, int field, int player) { return h.s().match().strStatsField[static_cast<std::size_t>(field)][player]; }

// ---------------------------------------------------------------- marks, surplus and dead numbers

TEST(CricketTest, RoundListEndsEachRoundWithItsMarks) {
  Harness h;
  // Set before SetUpMatch, so the round list is on for the whole match.
  h.s().mutableSettings().Set(Setting::kShowAllScores, "1");
  h.SetUpMatch(kCricket, 1);
  h.Start();
  Turn(h, {"T20", "S19", "OUT"});
  h.Dart("D18");
  // Round 1 is 3 + 1 = 4 marks, with OUT left as a blank cell. Round 2 shows after one dart, D18
  // for 2 marks, with its unthrown darts blank.
  EXPECT_EQ(h.d().lblScoreAll.text, "R01:T20-S19-   :4\nR02:D18-       :2\n");
}

TEST(CricketTest, SurplusScoresOnlyWhileTheNumberIsOpenForSomebody) {
  {
    Harness h;
    h.SetUpMatch(kCricket, 2);
    h.Start();
    h.Darts({"S20", "T20"});
    // S20 gives 1 mark and T20 three more: three close 20, and the fourth scores 20 because player
    // 2 still has 20 open.
    EXPECT_EQ(h.s().match().iScore[1], 20);
    EXPECT_EQ(h.s().match().iMarkTotal[1][k20], 4);
    EXPECT_EQ(Mark(h, 1, k20), 3);
    // Index 2 is the second dart of the turn: T20's three marks and its number.
    EXPECT_EQ(h.d().picTempMarks[2].markCount, 3);
    EXPECT_EQ(h.d().lblMarkNum[2].text, "20");
  }
  {
    Harness h;
    h.SetUpMatch(kCricket, 2);
    h.Start();
    Turn(h, {"T20", "S01", "S01"});
    Turn(h, {"S20", "S01", "S01"});
    // 1 is no cricket number, so S01 darts only pass a turn.
    Turn(h, {"S01", "S01", "S01"});
    h.Dart("T20");
    // Player 2 had one mark on 20, so T20 needs two marks to close it. The third would score, but
    // player 1 has closed 20 too, so it scores nothing.
    EXPECT_EQ(h.s().match().iScore[2], 0);
    EXPECT_EQ(h.s().match().iMarkTotal[2][k20], 3) << "two of the three marks count";
    EXPECT_EQ(h.s().match().iDartMarkCount[1], 2);
    EXPECT_EQ(h.d().lblCriNumber[k20].foreColor, kColorCyan);
    // A dead number counts nothing at all.
    h.Dart("T20");
    EXPECT_EQ(h.s().match().iScore[2], 0);
    EXPECT_EQ(h.s().match().iMarkTotal[2][k20], 3);
    // The second dart on the dead 20 shows no temporary marks.
    EXPECT_EQ(h.d().picTempMarks[2].markCount, 0);
  }
}

TEST(CricketTest, OverkillLimitStopsPointsMoreThan200Ahead) {
  struct Case {
    int score;
    std::vector<int> options;
    int expected;
    bool overkill;
  };
  // Player 1 starts with 19 closed and player 2 with 100 points, so T19 is 3 × 19 = 57 surplus. At
  // 320 the lead is 220, over 200: the dart is refused, the footer reads OVERKILL! and not even
  // its marks are recorded. At 300 the lead is exactly 200, so 300 + 57 = 357 even though that
  // leaves 257 ahead, which shows the check uses the lead before the dart. With option 1 checked,
  // 320 + 57 = 377.
  const Case cases[] = {{320, {}, 320, true}, {300, {}, 357, false}, {320, {1}, 377, false}};
  for (const Case& c : cases) {
    Harness h;
    h.SetUpMatch(kCricket, 2, c.options);
    h.Start();
    Handicap(h, {{c.score, {0, 3, 0, 0, 0, 0, 0}}, {100, {}}});
    h.Dart("T19");
    EXPECT_EQ(h.s().match().iScore[1], c.expected) << c.score;
    EXPECT_EQ(h.d().lblFooter.text == "OVERKILL!", c.overkill) << c.score;
    // Handicap marks are not in iMarkTotal, so the 3 here are T19's own.
    EXPECT_EQ(h.s().match().iMarkTotal[1][k19], c.overkill ? 0 : 3) << c.score;
  }
}

TEST(CricketTest, SinglePlayerKillsAClosedNumberUnlessNotClose) {
  {
    Harness h;
    h.SetUpMatch(kCricket, 1);
    h.Start();
    h.Darts({"D20", "T20", "S20"});
    // D20 and T20 give 5 marks on 20. With one player, closing kills 20, so none of the surplus
    // scores.
    EXPECT_EQ(h.s().match().iScore[1], 0);
    EXPECT_EQ(h.s().match().iMarkTotal[1][k20], 3);
    EXPECT_EQ(h.d().lblCriNumber[k20].foreColor, kColorCyan);
  }
  {
    Harness h;
    h.SetUpMatch(kCricket, 1, {3});
    h.Start();
    h.Darts({"D20", "T20", "S20"});
    // With option 3 checked, the 3 marks beyond closing score 3 × 20 = 60, and iMarkTotal keeps
    // all 6.
    EXPECT_EQ(h.s().match().iScore[1], 60);
    EXPECT_EQ(h.s().match().iMarkTotal[1][k20], 6);
    EXPECT_EQ(Mark(h, 1, k20), 3);
  }
}

// ---------------------------------------------------------------- Cut Throat

TEST(CricketTest, CutThroatPointsGoToOpenOpponentsOnly) {
  Harness h;
  h.SetUpMatch(kCricket, 3, {0});
  h.Start();
  Turn(h, {"T20", "S01", "S01"});
  Turn(h, {"T20", "S01", "S01"});
  Turn(h, {"S01", "S01", "S01"});
  // Players 1 and 2 have closed 20, so D20 from player 1 puts 2 × 20 = 40 on player 3 alone, the
  // only one with 20 open, and nothing on the thrower.
  h.Dart("D20");
  EXPECT_EQ(h.s().match().iScore[1], 0);
  EXPECT_EQ(h.s().match().iScore[2], 0);
  EXPECT_EQ(h.s().match().iScore[3], 40);
  EXPECT_EQ(h.d().lblPlayerCount[3].text, "40");
}

TEST(CricketTest, CutThroatCloserWinsWhenLowestElsePutsOutThoseAbove) {
  {
    Harness h;
    h.SetUpMatch(kCricket, 3, {0});
    h.Start();
    Handicap(h, {{0, kAllButBull}, {10, {}}, {20, {}}});
    // Player 1 closes the bull with DBL and SBL, exactly 3 marks with no surplus. At 0 points that
    // player is lowest of 0, 10 and 20, so the match ends.
    h.Dart("S01");
    h.Dart("DBL");
    h.Dart("SBL");
    EXPECT_EQ(h.s().match().iPlayerNum, 0) << "the match is over";
    EXPECT_EQ(Field(h, kFieldPlayerWin, 1), "\xE2\x97\x8B");
  }
  {
    Harness h;
    h.SetUpMatch(kCricket, 3, {0});
    h.Start();
    Handicap(h, {{50, kAllButBull}, {0, {}}, {100, {}}});
    // The second DBL closes the bull, and its spare mark adds 25 to the opponents with the bull
    // open. Player 1 has now closed all with 50 points. Player 2 at 25 is below, so play goes on,
    // while player 3, above at 100, is put out and shows letters on its marks.
    h.Darts({"DBL", "DBL", "S01"});
    EXPECT_NE(h.s().match().iPlayerNum, 0) << "player 2 is below: the match goes on";
    const char* letters[] = {"S", "P", "O", "I", "L", "E", "R"};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(h.d().picMarks[3][k].text, letters[k]);
    EXPECT_EQ(h.d().picMarks[2][0].text, "");
    EXPECT_EQ(h.s().match().iScore[2], 25) << "player 2 had the bull open";
    // Start ends player 1's turn.
    h.Start();
    EXPECT_EQ(h.s().match().iPlayerNum, 2);
    Turn(h, {"S01", "S01", "S01"});
    EXPECT_EQ(h.s().match().iPlayerNum, 1) << "the put-out player is skipped";
  }
}

TEST(CricketTest, RoundLimitEndsACutThroatMatchWithPlayerOneOut) {
  Harness h;
  h.SetUpMatch(kCricket, 3, {0});
  // With round extension checked, the answer 4 queued in host.answers becomes the round limit once
  // Start runs.
  h.d().chkRoundExtend.SetChecked(true);
  h.host.answers.push_back(4);
  h.Start();
  ASSERT_EQ(h.s().match().iMaxRound, 4);
  // Player 2 starts one bull mark short of closing all, with 50 points between player 1's 100 and
  // player 3's 0.
  Handicap(h, {{100, {}}, {50, {3, 3, 3, 3, 3, 3, 2}}, {0, {}}});
  Turn(h, {"S01", "S01", "S01"});
  h.Darts({"SBL", "S01", "S01"});  // player 2 closes with 50: player 1 is out, player 3 is below
  ASSERT_EQ(h.d().picMarks[1][0].text, "S");
  h.Start();
  // Capped at 20 turns, so a match that never ends fails the check below instead of looping
  // forever.
  for (int i = 0; i < 20 && h.s().match().iPlayerNum != 0; ++i) Turn(h, {"S01", "S01", "S01"});
  EXPECT_EQ(h.s().match().iPlayerNum, 0);
  // The match ends on the round limit, with player 3's round field at 4.
  EXPECT_EQ(Field(h, kFieldRound, 3), "4");
}

// ---------------------------------------------------------------- the end of a match

TEST(CricketTest, LastNumberClosedWinsBeforeItsSurplusIsAdded) {
  Harness h;
  h.SetUpMatch(kCricket, 2);
  h.Start();
  Handicap(h, {{0, {3, 3, 3, 3, 3, 3, 1}}, {0, {}}});
  // DBL closes the bull with one mark to spare. The win is checked first, so player 1 wins at 0
  // points against 0 and the 25 surplus is never added.
  h.Darts({"S01", "S01", "DBL"});
  EXPECT_EQ(h.s().match().iPlayerNum, 0);
  EXPECT_EQ(h.s().match().iScore[1], 0);
  EXPECT_EQ(Field(h, kFieldPlayerWin, 1), "\xE2\x97\x8B");
  // Player 2 threw no darts, and its field reads "0#".
  EXPECT_EQ(Field(h, kFieldDarts, 1), "3");
  EXPECT_EQ(Field(h, kFieldDarts, 2), "0#");
  EXPECT_EQ(h.s().match().iMarkTotal[1][kBull], 2) << "handicap marks are not marks of the record";
}

TEST(CricketTest, RoundLimitWinnerWithEqualPoints) {
  struct Case {
    std::string firstDart;  // player 1's first dart; everything else misses
    int winner;
  };
  // With everything missed, both players end at 0 points and 0 marks and player 2 is the winner.
  // T20 gives player 1 three marks at equal points, and player 1 wins.
  const Case cases[] = {{"S01", 2}, {"T20", 1}};
  for (const Case& c : cases) {
    Harness h;
    h.SetUpMatch(kCricket, 2);
    h.d().chkRoundExtend.SetChecked(true);
    h.host.answers.push_back(4);
    h.Start();
    Turn(h, {c.firstDart, "S01", "S01"});
    for (int i = 0; i < 20 && h.s().match().iPlayerNum != 0; ++i) Turn(h, {"S01", "S01", "S01"});
    ASSERT_EQ(h.s().match().iPlayerNum, 0);
    EXPECT_EQ(Field(h, kFieldPlayerWin, c.winner), "\xE2\x97\x8B") << c.firstDart;
    EXPECT_EQ(Field(h, kFieldGameKind, 1), "SCR_SN_");
    // rfind from position 0 tests that the field begins with the prefix.
    EXPECT_EQ(Field(h, kFieldTemp03, 1).rfind("ROUND_STATS:01[", 0), 0u);
  }
}

TEST(CricketTest, StatsLimitFixesThe80PercentSetAfterTheLastPlayersRound) {
  // Sets the CRICKET STATSLIMIT entry to 12 before the scorer starts.
  Harness h({{"CRICKET", "STATSLIMIT", "12"}});
  h.SetUpMatch(kCricket, 2);
  h.Start();
  for (int round = 1; round <= 12; ++round) {
    Turn(h, {"S20", "S18", "S01"});
    // Checked after player 1's turn: even in round 12 nothing is fixed until player 2, the last
    // player, has thrown.
    EXPECT_FALSE(h.s().match().stats.bStats80Fixed) << round;
    Turn(h, {"S19", "S01", "S01"});
  }
  EXPECT_TRUE(h.s().match().stats.bStats80Fixed);
  // Twelve rounds of 1 mark for player 2 and 2 marks for player 1 (S20 and S18) give 1.0 and 2.0.
  EXPECT_DOUBLE_EQ(h.s().match().stats.sngStats80[2], 1.0);
  EXPECT_DOUBLE_EQ(h.s().match().stats.sngStats80[1], 2.0);
}

TEST(CricketTest, FixTakesTheTurnBack) {
  Harness h;
  h.SetUpMatch(kCricket, 2);
  h.Start();
  Turn(h, {"T20", "S01", "S01"});
  // Player 2 closes 20, which player 1 closed already, turning it cyan, and puts 3 marks on 19.
  h.Darts({"T20", "T19"});
  EXPECT_EQ(h.d().lblCriNumber[k20].foreColor, kColorCyan);
  // OK is queued as the answer for the btnUtil click in mid-turn, and the wait lets what follows
  // the click run.
  h.host.answers.push_back(kAnswerOk);
  h.s().Click("btnUtil");
  h.Wait(2000);
  EXPECT_EQ(h.s().match().iMarkTotal[2][k20], 0);
  EXPECT_EQ(h.s().match().iMarkTotal[2][k19], 0);
  // The turn is taken back: player 2's records go to 0 and its display on 20 reads -2, player 1
  // keeps 3, and 20 is white again.
  EXPECT_EQ(Mark(h, 2, k20), -2);
  EXPECT_EQ(Mark(h, 1, k20), 3);
  EXPECT_EQ(h.d().lblCriNumber[k20].foreColor, kColorWhite);
  h.Darts({"S20"});
  // Player 2 throws again in the same turn, and one S20 now shows 1 mark.
  EXPECT_EQ(Mark(h, 2, k20), 1);
}

}  // namespace
}  // namespace quiverly::test
