/*
 * Checks what the result screen shows at a match end for each game kind and what reaches
 * HISCORE.ini through the rankings. FinishMatch fills the scorer the way a game's end handler
 * leaves it, each test then sets the figures it needs in match() and stats, and calls
 * ShowStatsScreen or UpdateRankings and reads back the display controls or the stored ranking.
 * Rankings are entered with UpdateRankings(true, false) and written with WriteResults, so the
 * ranking goes to disk together with the other match records. The host fakes the name-entry dialog
 * through nameAnswered, nameAnswer and nameRequests.
 */
#include "scorer/engine/records/result_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ini_file.h"
#include "common/stats_schema.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/records/high_scores.h"
#include "tests/engine/engine_harness.h"

namespace quiverly {
namespace {

using test::Harness;

// Two full-width spaces in UTF-8; the summaries with the screen flag set put this in front of each
// line instead of ASCII spaces.
constexpr const char* kFw = "\xE3\x80\x80\xE3\x80\x80";  // the screen's indent

// Puts the scorer where a game's end handler leaves it: the players, their scores and the
// game code of the statistics record.
void FinishMatch(Harness& h, int kind, const std::vector<std::string>& names, const std::vector<int>& scores,
                 const std::string& code) {
  Scorer& s = h.s();
  s.match().iGameKind = kind;
  s.match().iPlayerMax = static_cast<int>(names.size());
  // Count-up and half-it averages divide by the rounds, so eight here makes 300 points give 37.5
  // per round.
  s.match().iMaxRound = 8;
  // As the match start leaves them.
  for (int p = 1; p <= 4; ++p) h.d().lblCuAverage[p].visible = false;
  // Award columns 0 to 4 are hidden too, so any column that is Shown() afterwards was turned on by
  // ShowStatsScreen itself.
  for (int c = 0; c <= 4; ++c) h.d().lblCuAwards[c].visible = false;
  // Players are counted from 1, so name i goes to seat i + 1 in both the label and strPlayerName;
  // a missing score is taken as 0.
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int p = static_cast<int>(i) + 1;
    h.d().lblPlayerLabel[p].text = names[i];
    s.match().strPlayerName[i + 1] = names[i];
    s.match().iScore[i + 1] = i < scores.size() ? scores[i] : 0;
    // Every player gets the same statistics game code; ReadHighScores later looks the ranking up
    // by a section taken from it.
    s.match().strStatsField[kFieldGameKind][i + 1] = code;
  }
}

// The harness scorer owns the result screen; the reference stays valid only while that Harness
// lives.
ResultScreen& Screen(Harness& h) { return *h.s().resultScreen(); }

// The end handler's entry into the rankings, written with the match's other records.
void EnterRankings(Harness& h) {
  Screen(h).UpdateRankings(true, false);
  // Without this call the entries chosen by UpdateRankings would not reach HISCORE.ini, and
  // ReadHighScores would find nothing.
  h.s().WriteResults(true);
}

std::vector<std::string> Names(const std::vector<HighScoreEntry>& entries) {
  std::vector<std::string> out;
  for (const HighScoreEntry& e : entries) out.push_back(e.name);
  return out;
}

// A ranking of the given values, the positions named P1, P2, ...
void WriteRanking(Harness& h, const std::string& section, const std::vector<int>& values) {
  // Each position writes all five keys, so the file reads like one the program keeps; the scores
  // are given in order, best first.
  std::string text = "[" + section + "]\r\n";
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Positions are two digits wide, 01 to 09 and then 10 upward.
    const std::string nn = (i < 9 ? "0" : "") + std::to_string(i + 1);
    text += "SCORE_" + nn + "=" + std::to_string(values[i]) + "\r\nPLAYER_" + nn + "=\"P" + std::to_string(i + 1) +
            "\"\r\nDATE_" + nn + "=2026/01/01-00:00:00\r\nRANK_" + nn + "=1\r\nETC_" + nn + "=---\r\n";
  }
  h.home.Write("HISCORE.ini", text);
}

TEST(ResultScreen, SummariesListWhatWasWonInTheScreenOrder) {
  // All counts start at zero, and an empty summary is an empty string rather than a blank line.
  std::array<int, kAwardCount> counts{};
  EXPECT_EQ(AwardSummaryText(counts, true), "");
  counts[kAwardHat] = 1;
  counts[kAwardTon80] = 2;
  counts[kAwardMarks9] = 12;
  // The lines come in the screen's award order and not in the order the counts were set: TON 80
  // before HAT TRICK before 9 COUNT. Counts are right-aligned in two places after the indent.
  EXPECT_EQ(AwardSummaryText(counts, true), std::string(kFw) + " 2  TON 80\n" + kFw + " 1  HAT TRICK\n" + kFw +
                                                "12  9 COUNT\n");
  // Without the screen flag each line is indented with ASCII spaces and ends in CRLF, the form of
  // the text records.
  EXPECT_EQ(AwardSummaryText(counts, false), "      2  TON 80\r\n      1  HAT TRICK\r\n     12  9 COUNT\r\n");
  EXPECT_EQ(BullSummaryText(0, 0, true), "");
  EXPECT_EQ(BullSummaryText(3, 0, true), std::string(kFw) + " 3  D-BULL\n");
  EXPECT_EQ(BullSummaryText(1, 2, false), "      1  D-BULL\r\n      2  S-BULL\r\n");
}

TEST(ResultScreen, CountUpColumnsShowAveragesAwardsAndWithDispBullsTheBulls) {
  Harness h({{"AWARDS", "DISPBULLS", "1"}});
  FinishMatch(h, kCountUp, {"ANN", "BEN"}, {300, 455}, "CU__S__");
  // A zero round count is taken as eight, giving 300 / 8 = 37.5 and 455 / 8 = 56.875, shown
  // rounded as 56.9.
  h.s().match().iMaxRound = 0;  // taken as eight rounds
  h.s().match().stats.iInBullCount[1] = 3;
  h.s().match().iAwardCount[2][kAwardLowTon] = 1;
  Screen(h).ShowStatsScreen(false);
  EXPECT_EQ(h.d().lblCuAverage[1].text, "ANN\n37.5");
  EXPECT_EQ(h.d().lblCuAverage[2].text, "BEN\n56.9");
  // With DISPBULLS a player's column shows the bull summary after the awards. ANN won no awards
  // and so starts with an empty line; BEN has an award but no bulls and so ends with one.
  EXPECT_EQ(h.d().lblCuAwards[1].text, std::string("\n") + kFw + " 3  D-BULL\n");
  EXPECT_EQ(h.d().lblCuAwards[2].text, std::string(kFw) + " 1  LOW TON\n\n");
  EXPECT_EQ(h.d().lblHeader[4].text, "AVERAGE POINTS PER ROUND");
  EXPECT_TRUE(h.d().lblCuAwards[2].Shown());
  EXPECT_FALSE(h.d().lblCuAwards[3].Shown());
  EXPECT_FALSE(h.d().lblScore.Shown());
  EXPECT_TRUE(h.d().chkStatsHold.Shown());
  EXPECT_FALSE(h.d().btnDispAnother.Shown());
}

TEST(ResultScreen, TwoPlayerZeroOneOpensOnTheVsPanelAndDisplaySwitchToggles) {
  Harness h;
  FinishMatch(h, k501, {"ANN", "BEN"}, {0, 123}, "501_FSS");
  MatchStatistics& st = h.s().match().stats;
  // The VS panel cuts to one decimal instead of rounding: 60.59 shows as 60.5, 66.15 as 66.1 and
  // 70.99 as 70.9.
  st.sngStats80[1] = 60.59;  // truncated on the panel
  st.sngStats80Dbl[1][1] = 55;
  st.sngStats80Dbl[2][1] = 66.15;
  st.sngStats80Trio[1][1] = 50;
  st.sngStats80Trio[2][1] = 61.2;
  st.sngStats80Trio[3][1] = 70.99;
  st.sngStatsFull[1] = 99;  // the whole-match set is not shown without STATS100
  st.sngStats80Shown[1] = 58.26;
  st.sngStats80Shown[2] = 41.04;
  const Display& d = h.d();
  Screen(h).ShowStatsScreen(false);
  EXPECT_TRUE(d.fraVsStats.Shown());
  EXPECT_TRUE(d.lblVsStats[1].Shown());
  // Panel rows: the whole figure, an empty line, the two double figures, an empty line, then the
  // three trio figures.
  EXPECT_EQ(d.lblVsStats[1].text, "60.5\n\n55.0\n66.1\n\n50.0\n61.2\n70.9");
  EXPECT_EQ(d.lblVsCount[1].text, "0");
  EXPECT_EQ(d.lblVsCount[2].text, "123");
  EXPECT_EQ(d.lblVsStatsTitle[2].text, "BEN\nPOSITION");
  EXPECT_EQ(d.lblHeader[4].text, "AVERAGE POINTS PER ROUND");
  EXPECT_TRUE(d.btnDispAnother.Shown());
  EXPECT_TRUE(d.chkStatsHold.Shown());

  // The switch brings up the column view fed from sngStats80Shown, which is rounded there: 58.26
  // shows as 58.3 and 41.04 as 41.0.
  EXPECT_TRUE(h.s().Click("btnDispAnother"));
  EXPECT_FALSE(d.fraVsStats.Shown());
  EXPECT_EQ(d.lblCuAverage[1].text, "ANN\n58.3");
  EXPECT_EQ(d.lblCuAverage[2].text, "BEN\n41.0");
  EXPECT_TRUE(d.btnDispAnother.Shown());
  // After the switch the start button gets the focus back.
  EXPECT_TRUE(d.btnStart.focused);

  EXPECT_TRUE(h.s().Click("btnDispAnother"));
  EXPECT_TRUE(d.fraVsStats.Shown());
}

TEST(ResultScreen, ThreePlayerZeroOneShowsColumnsOnly) {
  Harness h;
  FinishMatch(h, k301, {"ANN", "BEN", "CAT"}, {0, 20, 40}, "301_SSS");
  // With three players the column view is the only one and rounds: 33.35 shows as 33.4.
  h.s().match().stats.sngStats80Shown[3] = 33.35;
  Screen(h).ShowStatsScreen(false);
  EXPECT_FALSE(h.d().fraVsStats.Shown());
  EXPECT_FALSE(h.d().btnDispAnother.Shown());
  EXPECT_EQ(h.d().lblCuAverage[3].text, "CAT\n33.4");
}

TEST(ResultScreen, Stats100ShowsTheWholeMatchMarksOfCricket) {
  Harness h({{"SCORE", "STATS100", "1"}});
  FinishMatch(h, kCricket, {"ANN", "BEN"}, {200, 120}, "SCR_SN_");
  MatchStatistics& st = h.s().match().stats;
  st.sngStatsFull[1] = 2.67;
  st.sngStats80[1] = 9;
  st.sngPerDart[2] = 0.9;
  h.d().fraCricketNumber.visible = true;
  Screen(h).ShowStatsScreen(false);
  EXPECT_FALSE(h.d().fraCricketNumber.Shown());
  EXPECT_EQ(h.d().lblHeader[4].text, "AVERAGE MARKS PER ROUND(100%)");
  // With STATS100 the panel shows sngStatsFull, cut to one decimal: 2.67 shows as 2.6.
  EXPECT_EQ(h.d().lblVsStats[1].text.substr(0, 4), "2.6\n");
  Screen(h).ShowStatsScreen(true);
  // The column view with the flag set gives BEN 0.9 marks per dart times three, which is 2.7.
  EXPECT_EQ(h.d().lblCuAverage[2].text, "BEN\n2.7");
}

// The games still to come hand their figures over; each kind draws its own table.
TEST(ResultScreen, TablesOfTheMarkAndHitGames) {
  struct Case {
    const char* what;
    int kind;
    // An index into chkOption; -1 leaves every option as the match start left it.
    int option;  // chkOption index checked, -1 none
    std::function<void(Scorer&)> figures;
    std::string rows, column, title;
  };
  const std::vector<Case> cases = {
      {"cricket count-up", kCricketCountUp, -1,
       [](Scorer& s) {
         s.match().iMarkTotal[1] = {9, 8, 7, 6, 5, 4, 3};
         s.match().stats.sngStats80Shown[1] = 2.456;
       },
       "20\n19\n18\n17\n16\n15\nBULL", "9\n8\n7\n6\n5\n4\n3\n\n2.46", "AVERAGE MARKS PER ROUND"},
      {"bull shoot, cricket numbers", kBullShoot, 0,
       [](Scorer& s) {
         s.match().iMarkTotal[1] = {3, 0, 0, 0, 0, 0, 3};
         s.match().stats.iHitCount[1] = 4;
         s.match().stats.iMissCount[1] = 5;
       },
       "20\n19\n18\n17\n16\n15\nBULL", "3\n0\n0\n0\n0\n0\n3\n\n2.00", "AVERAGE MARKS PER DART * 3 (\xE2\x89\x92 PER ROUND)"},
      {"bull shoot, segments", kBullShoot, 5,
       [](Scorer& s) {
         s.match().iMarkTotal[1] = {1, 3, 0, 0, 2, 0, 0};
         s.match().stats.iLostByKind[1] = {1, 1, 0, 4, 2};
         s.match().stats.iHitCount[1] = 6;
         s.match().stats.iMissCount[1] = 8;
       },
       "\n\nSINGLE\nDOUBLE\nTRIPLE\nBULL\nNUMBER", "\n\n 75%\n---\n  0%\n 50%\n 50%\n\n 42.9%", "TARGET HIT PERCENT"},
      {"bull shoot, bulls", kBullShoot, -1,
       [](Scorer& s) {
         s.match().stats.iMissCount[1] = 6;
         s.match().stats.iOutBullCount[1] = 3;
         s.match().stats.iInBullCount[1] = 1;
       },
       "\n\n\n\nLOST\nS-BULL\nD-BULL", "\n\n\n\n6\n3\n1\n 40.0%", "BULL HIT PERCENT"},
      {"bull shoot before a dart", kBullShoot, -1, [](Scorer&) {}, "\n\n\n\nLOST\nS-BULL\nD-BULL",
       "\n\n\n\n0\n0\n0\n---", "BULL HIT PERCENT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    FinishMatch(h, c.kind, {"ANN"}, {0}, "");
    if (c.option >= 0) h.d().chkOption[c.option].checked = true;
    c.figures(h.s());
    Screen(h).ShowStatsScreen(false);
    // Column 0 holds the row labels and column 1 the player's figures, one table per kind.
    EXPECT_EQ(h.d().lblCuAwards[0].text, c.rows);
    EXPECT_TRUE(h.d().lblCuAwards[0].Shown());
    EXPECT_EQ(h.d().lblCuAwards[1].text, c.column);
    EXPECT_EQ(h.d().lblHeader[4].text, c.title);
    EXPECT_EQ(h.d().lblHeader[4].top, 6175);
    EXPECT_EQ(h.d().lblHeader[3].text, "STATS");
    EXPECT_TRUE(h.d().chkStatsHold.Shown());
  }
}

TEST(ResultScreen, HalfItShowsAveragesAndRotationShowsNothing) {
  Harness h;
  FinishMatch(h, kHalfIt, {"ANN"}, {420}, "HLF_S__");
  Screen(h).ShowStatsScreen(false);
  // Half-it divides by the eight rounds as count-up does: 420 / 8 = 52.5.
  EXPECT_EQ(h.d().lblCuAverage[1].text, "ANN\n52.5");
  EXPECT_TRUE(h.d().lblCuAverage[1].Shown());

  Harness r;
  FinishMatch(r, kRotation, {"ANN"}, {20}, "");
  Screen(r).ShowStatsScreen(false);
  EXPECT_FALSE(r.d().lblCuAverage[1].Shown());
  // Rotation has no statistics table, so even the hold box stays hidden.
  EXPECT_FALSE(r.d().chkStatsHold.Shown());
}

TEST(Rankings, ZeroOneEntersOnlyTheWinnerWithTheRulesOfTheMatch) {
  Harness h;
  FinishMatch(h, k501, {"ANN", "BEN"}, {0, 32}, "501_FSD");
  // Index 0 is unused. BEN's 990 is never stored: only the winner, the player with 0 left, is
  // ranked.
  h.s().match().stats.iRankValue = {0, 982, 990, 0, 0};  // the loser's figure is never a result
  EnterRankings(h);
  // The ranking section keeps only the bull letter of the code; the in and out rules go into the
  // entry's etc text.
  const std::vector<HighScoreEntry> entries = ReadHighScores("501_F__");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "ANN");
  EXPECT_EQ(entries[0].value, 982);
  EXPECT_EQ(entries[0].etc, "Bull[F]-In[S]-Out[D]");
  // ANN is not a default name, so no name dialog is asked for.
  EXPECT_TRUE(h.host.nameRequests.empty());

  // Shown on the menu with the darts and the rules.
  h.d().chkOption[0].checked = true;
  // Reading with the menu flag builds the ranking text for the kind and the fat-bull option now
  // checked.
  Screen(h).UpdateRankings(false, true);
  EXPECT_EQ(h.d().lblRanking.text,
            "\n   ZERO ONE 501 RANKING [FAT BULL]\n\n   1位 18 darts [ ANN            : 2026/03/14-09:26:53 ] "
            "Bull[F]-In[S]-Out[D]\n");
}

TEST(Rankings, ThresholdsDecideWhoIsEntered) {
  struct Case {
    const char* what;
    int kind;
    std::string code;
    int score, rankValue;
    bool lowScore;
    std::string section;
    int stored;  // 0: not entered
  };
  // Each case sits just on one side of its kind's threshold: cricket enters from 150, count-up not
  // at 299, and low score only below 600.
  const std::vector<Case> cases = {
      {"cricket 1.49", kCricket, "SCR_SN_", 0, 149, false, "SCR_SN_", 0},
      {"cricket 1.50", kCricket, "SCR_SN_", 0, 150, false, "SCR_SN_", 150},
      {"lowscore 600", kCountUp, "CU__L__", 600, 0, true, "CU__L__", 0},
      {"lowscore 599", kCountUp, "CU__L__", 599, 0, true, "CU__L__", 9401},
      {"count-up 299", kCountUp, "CU__S__", 299, 0, false, "CU__S__", 0},
      {"eagle's eye 100", kEaglesEye, "EE__F__", 100, 0, false, "EE__F__", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    FinishMatch(h, c.kind, {"ANN"}, {c.score}, c.code);
    h.s().match().bLowScore = c.lowScore;
    h.s().match().stats.iRankValue[1] = c.rankValue;
    EnterRankings(h);
    const std::vector<HighScoreEntry> entries = ReadHighScores(c.section);
    if (c.stored == 0) {
      EXPECT_TRUE(entries.empty());
    } else {
      ASSERT_EQ(entries.size(), 1u);
      EXPECT_EQ(entries[0].value, c.stored);
    }
  }
}

TEST(Rankings, LowScoreIsShownAsTheScore) {
  Harness h;
  FinishMatch(h, kCountUp, {"ANN"}, {599}, "CU__L__");
  h.s().match().bLowScore = true;
  EnterRankings(h);
  EXPECT_TRUE(h.d().lblRanking.visible);
  // Entering the ranking leaves the ranking label visible but empty; the text only comes with the
  // menu call.
  EXPECT_EQ(h.d().lblRanking.text, "");
  h.d().chkOption[1].checked = true;
  Screen(h).UpdateRankings(false, true);
  EXPECT_EQ(h.d().lblRanking.text,
            "\n   LOWSCORE COUNT UP RANKING\n\n      1位  599 [ ANN            : 2026/03/14-09:26:53 ]\n");
  EXPECT_TRUE(h.d().lblRanking.opaque);
}

TEST(Rankings, EqualValuesShareARankOnTheMenu) {
  Harness h;
  WriteRanking(h, "CU__S__", {900, 850, 850, 800});
  h.s().match().iGameKind = kCountUp;
  // The menu call switches the ranking label: shown when it is off, and the next call hides it and
  // clears its text.
  h.d().lblRanking.opaque = false;
  Screen(h).UpdateRankings(false, true);
  const std::string& text = h.d().lblRanking.text;
  EXPECT_NE(text.find(" 1位  900"), std::string::npos);
  EXPECT_NE(text.find(" 2位  850 [ P2"), std::string::npos);
  EXPECT_NE(text.find(" 2位  850 [ P3"), std::string::npos);
  // Equal values share the better rank and the next value skips a rank: 900 is 1, both 850s are 2
  // and 800 is 4.
  EXPECT_NE(text.find(" 4位  800"), std::string::npos);
  // The next call takes it away again.
  Screen(h).UpdateRankings(false, true);
  EXPECT_FALSE(h.d().lblRanking.visible);
  EXPECT_EQ(h.d().lblRanking.text, "");
}

TEST(Rankings, DefaultNamedPlayersAreAskedWithTheirRank) {
  struct Case {
    int above;  // entries already better
    const char* prompt;
  };
  for (const Case& c : {Case{0, "HiScore!! [1st]  Input YourName"}, Case{10, "HiScore!! [11st]  Input YourName"},
                        Case{11, "HiScore!! [12nd]  Input YourName"}, Case{12, "HiScore!! [13rd]  Input YourName"},
                        Case{13, "HiScore!! [14th]  Input YourName"}}) {
    SCOPED_TRACE(c.prompt);
    Harness h;
    std::vector<int> values;
    for (int i = 0; i < c.above; ++i) values.push_back(2000 - i);
    WriteRanking(h, "CU__S__", values);
    // Only PLAYER2 counts: ANN's 100 is below the count-up threshold, and PLAYER2 still has its
    // default name, so the dialog opens with its row alone enabled.
    FinishMatch(h, kCountUp, {"ANN", "PLAYER2"}, {100, 500}, "CU__S__");
    h.host.nameAnswered = true;
    h.host.nameAnswer.names = h.s().match().strPlayerName;
    // The comma the player types is dropped from the label, the statistics field and the ranking
    // alike.
    h.host.nameAnswer.names[2] = "ZED,";
    EnterRankings(h);
    ASSERT_EQ(h.host.nameRequests.size(), 1u);
    const NameEntryRequest& r = h.host.nameRequests[0];
    EXPECT_EQ(r.message, c.prompt);
    EXPECT_EQ(r.focusRow, 2);
    EXPECT_FALSE(r.rowEnabled[1]);
    EXPECT_TRUE(r.rowEnabled[2]);
    EXPECT_FALSE(h.s().bNameEntryOpen);
    EXPECT_EQ(h.d().lblPlayerLabel[2].text, "ZED");
    EXPECT_EQ(h.s().match().strStatsField[kFieldPlayerName][2], "ZED");
    // Every entry already there is better, so the new one lands right below them, at index above.
    EXPECT_EQ(ReadHighScores("CU__S__")[static_cast<std::size_t>(c.above)].name, "ZED");
  }
}

TEST(Rankings, AValueEqualToTheTwentiethIsAskedForButDropped) {
  Harness h;
  std::vector<int> values;
  for (int i = 0; i < 20; ++i) values.push_back(2000 - 10 * i);
  WriteRanking(h, "CU__S__", values);
  // The scores fall by ten from 2000, so the twentieth is 1810. An equal value is asked for its
  // name but does not push the older entry out.
  FinishMatch(h, kCountUp, {"PLAYER1"}, {1810}, "CU__S__");
  EnterRankings(h);
  ASSERT_EQ(h.host.nameRequests.size(), 1u);
  EXPECT_EQ(h.host.nameRequests[0].message, "HiScore!! [20th]  Input YourName");
  const std::vector<HighScoreEntry> entries = ReadHighScores("CU__S__");
  ASSERT_EQ(entries.size(), 20u);
  EXPECT_EQ(entries.back().name, "P20");
}

TEST(Rankings, ComputersHandicapsAndChangedRoundsAreNeverEntered) {
  struct Case {
    const char* what;
    std::function<void(Scorer&)> set;
    std::vector<std::string> entered;
  };
  const std::vector<Case> cases = {
      {"computer seat", [](Scorer& s) { s.iRoboPlayer = 2; }, {"ANN"}},
      {"second computer", [](Scorer& s) { s.iRoboPlayer2 = 1; }, {"BEN"}},
      {"handicap", [](Scorer& s) { s.match().bHandicap = true; }, {}},
      {"changed rounds", [](Scorer& s) { s.match().bNonStdRounds = true; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    FinishMatch(h, kCountUp, {"ANN", "BEN"}, {700, 600}, "CU__S__");
    c.set(h.s());
    EnterRankings(h);
    EXPECT_EQ(Names(ReadHighScores("CU__S__")), c.entered);
  }
}

TEST(Rankings, TheFourthPlayerOfAFourPlayerMatchIsRanked) {
  Harness h;
  FinishMatch(h, kCountUp, {"ANN", "BEN", "CAT", "DAN"}, {400, 300, 350, 500}, "CU__S__");
  EnterRankings(h);
  // The ranking is sorted by score, 500, 400, 350, 300, no matter the seat order.
  EXPECT_EQ(Names(ReadHighScores("CU__S__")), (std::vector<std::string>{"DAN", "ANN", "CAT", "BEN"}));
}

TEST(Rankings, ADamagedFileReadsWhatIsUsableAndIsWrittenBackClean) {
  Harness h;
  // The negative score, the oversized score, the player with no score and the name with control
  // bytes are all dropped on reading.
  std::string text = "[CU__S__]\r\nSCORE_03=-50\r\nPLAYER_03=\"NEG\"\r\nSCORE_04=999999\r\nPLAYER_04=\"HUGE\"\r\n"
                     "PLAYER_05=\"NOSCORE\"\r\nSCORE_06=700\r\nPLAYER_06=\"O\x01\xFF\"\"D\"\r\n";
  // Twenty-five usable entries, 993 down to 969, more than the ranking keeps, so it is cut back to
  // twenty.
  for (int i = 7; i <= 31; ++i)
    text += "SCORE_" + std::to_string(i) + "=" + std::to_string(1000 - i) + "\r\nPLAYER_" + std::to_string(i) +
            "=\"Q" + std::to_string(i) + "\"\r\n";
  text += "[OTHER]\r\nKEEP=1\r\n";
  h.home.Write("HISCORE.ini", text);
  FinishMatch(h, kCountUp, {"ANN"}, {990}, "CU__S__");
  EnterRankings(h);
  const std::vector<HighScoreEntry> entries = ReadHighScores("CU__S__");
  ASSERT_EQ(entries.size(), 20u);
  EXPECT_EQ(entries[0].name, "Q7");
  // ANN's 990 equals Q10's; Q7 to Q9 are above it, so it is placed after Q10 with the shared rank
  // 4.
  EXPECT_EQ(entries[4].name, "ANN");  // after the equal Q10, sharing its rank
  EXPECT_EQ(entries[4].rank, 4);
  for (const HighScoreEntry& e : entries) EXPECT_GE(e.value, 700);

  // Written back, the section holds at most twenty entries and none of the dropped ones, while
  // other sections stay as they were.
  const std::string written = h.ReadFile("HISCORE.ini");
  EXPECT_EQ(written.find("SCORE_21"), std::string::npos);
  EXPECT_EQ(written.find("HUGE"), std::string::npos);
  EXPECT_EQ(written.find("NOSCORE"), std::string::npos);
  EXPECT_EQ(written.find('\x01'), std::string::npos);
  EXPECT_NE(written.find("KEEP=1"), std::string::npos);

  h.d().lblRanking.opaque = false;
  Screen(h).UpdateRankings(false, true);
  EXPECT_NE(h.d().lblRanking.text.find(" 4位  990 [ ANN"), std::string::npos);
}

}  // namespace
}  // namespace quiverly
