// Rotation: the step of one dart, and what a match leaves in the records.
#include <gtest/gtest.h>

#include "common/codepage.h"
#include "common/stats_schema.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/games/rotation.h"
#include "tests/engine/engine_harness.h"

namespace quiverly::test {
namespace {

// One step: the code before the dart, the segment hit and the code Advance must return.
struct StepCase {
  int code;
  const char* seg;
  int next;
};

TEST(Rotation, OneDartMovesTheCode) {
  // Read off the table: on a number, the current target moves by one for a single, two for a
  // double and three for a triple, and it stops at 21 (19 with T19 gives 21, not 22). A bull moves
  // 21 to 24 by one per hit, double or single. A bull before 21, another number or a blank dart
  // leaves the code as it is, and 24 stays put.
  const StepCase cases[] = {
      {1, "D01", 3},   {3, "T03", 6},   {6, "S06", 7},    {5, "S06", 5},    {19, "T19", 21}, {20, "S20", 21},
      {18, "T18", 21}, {17, "D17", 19}, {20, "SBL", 20},  {21, "SBL", 22},  {22, "DBL", 23}, {23, "SBL", 24},
      {24, "DBL", 24}, {21, "S20", 21}, {1, "   ", 1},    {7, "T07", 10},
  };
  for (const StepCase& c : cases)
    EXPECT_EQ(RotationGame::Advance(c.code, c.seg), c.next) << c.code << " " << c.seg;
}

// Player 1 finishes in round 1 through three extra turns; player 2 never throws.
TEST(RotationRecords, FinishOnTheFirstDartOfAnExtraTurn) {
  Harness h;
  h.SetUpMatch(kRotation, 2);
  h.Start();
  // Each triple adds three: 1, 4, 7, 10, then 13, 16, 19. In the third turn T19 gives 21 and the
  // two bulls give 22 and 23, so every dart of a turn hits and player 1 throws again in the same
  // round.
  h.Darts({"T01", "T04", "T07"});
  h.Start();
  h.Darts({"T10", "T13", "T16"});
  h.Start();
  h.Darts({"T19", "SBL", "DBL"});
  h.Start();
  ASSERT_EQ(h.s().match().iPlayerNum, 1);
  ASSERT_EQ(h.s().match().iRound, 1);
  // 23 plus one bull reaches 24 and ends the match on the tenth dart: nine in three turns, plus
  // this one.
  h.Dart("SBL");
  ASSERT_EQ(h.s().match().iPlayerNum, 0) << "the third bull ends the match at once";

  // A header line and one line per player, so two players give three lines.
  const std::vector<std::string> lines = Lines(Cp932ToUtf8(h.ReadFile("STATS.csv")));
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<std::string> p1 = Fields(lines[1]);
  const std::vector<std::string> p2 = Fields(lines[2]);
  EXPECT_EQ(p1[kFieldGameKind], "ROT_S__");
  EXPECT_EQ(p1[kFieldPlayerWin], "\xE2\x97\x8B");
  EXPECT_EQ(p1[kFieldScore], "BULL-3");
  EXPECT_EQ(p1[kFieldRound], "1");
  EXPECT_EQ(p1[kFieldDarts], "10");
  EXPECT_EQ(p1[kFieldDartsHit], "10");
  EXPECT_EQ(p1[kFieldDartsLost], "0");
  EXPECT_EQ(p1[kFieldHitPer], "100%");
  // Rotation scores no points, so the average is 0 even with ten hits.
  EXPECT_EQ(p1[kFieldScoreAvg100], "0");
  // Every turn has its own slot.
  EXPECT_EQ(p1[kFieldScoreR01], "T01-T04-T07");
  EXPECT_EQ(p1[kFieldScoreR01 + 2], "T19-SBL-DBL");
  // Only one dart of the fourth turn was thrown; each missing dart is three spaces.
  EXPECT_EQ(p1[kFieldScoreR01 + 3], "SBL-   -   ");
  EXPECT_EQ(p2[kFieldPlayerWin], "\xC3\x97");
  // Player 2 never threw, so the code is still the start, 1. With zero darts the hit rate is shown
  // as "---%", not as a division by zero.
  EXPECT_EQ(p2[kFieldScore], "1");
  EXPECT_EQ(p2[kFieldDarts], "0");
  EXPECT_EQ(p2[kFieldHitPer], "---%");

  const std::vector<std::string> text = Lines(Cp932ToUtf8(h.ReadFile("tmp.txt")));
  const std::vector<std::string> expected = {
      "ROTATION", "Player:1 (PLAYER1) [WIN]", " SCORE:BULL-3", " ROUND:1", " DARTS:10", "   HIT:10", "  LOST:0",
      "   PER:100%", "", "", "", "ROTATION", "Player:2 (PLAYER2)", " SCORE:1", " ROUND:1", " DARTS:0", "   HIT:0",
      "  LOST:0", "   PER:---%"};
  // The expected block begins at the third line of tmp.txt, so the file must hold two more lines
  // than it.
  ASSERT_GE(text.size(), expected.size() + 2);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(text[i + 2], expected[i]) << "line " << i + 2;
}

// The round limit reached at a player change: the match reports the limit as its last round.
TEST(RotationRecords, RoundLimitAtAPlayerChange) {
  Harness h;
  h.SetUpMatch(kRotation, 1);
  h.s().Click("chkRoundExtend");
  // The queued answer is taken when the match starts and becomes the round limit, as the next
  // assert checks.
  h.host.answers.push_back(4);
  h.Start();
  ASSERT_EQ(h.s().match().iMaxRound, 4);
  // S01 moves the code from 1 to 2 and S05 misses: one hit in two darts, so the score is 2 and the
  // rate 50%.
  h.Darts({"S01", "S05"});
  // The bound of 4 keeps the loop finite if the match fails to end.
  for (int r = 1; r <= 4 && h.s().match().iPlayerNum != 0; ++r) h.Start();
  ASSERT_EQ(h.s().match().iPlayerNum, 0);
  EXPECT_EQ(h.d().lblFooter.text, "PLAYER1 WINS!!");
  // Another round count than the game's own: the result is kept as text only.
  EXPECT_FALSE(h.FileExists("STATS.csv"));
  const std::vector<std::string> text = Lines(Cp932ToUtf8(h.ReadFile("tmp.txt")));
  ASSERT_GE(text.size(), 10u);
  EXPECT_EQ(text[4], " SCORE:2");
  EXPECT_EQ(text[5], " ROUND:4");
  EXPECT_EQ(text[9], "   PER:50%");
}

}  // namespace
}  // namespace quiverly::test
