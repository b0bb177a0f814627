/*
 * Checks the rules that decide whether a finished player enters a ranking and with which value,
 * and how a ranking is labelled and shown. RankingEntryValue gives the value to store, and
 * AddHighScore files it under a section. RankingViewForMenu gives the section and title for the
 * menu's game, and RankingCaption turns ReadHighScores' entries into the lines shown. A low-score
 * count-up is stored as 10000 minus the score, so a higher stored value still ranks first; 599
 * becomes 9401. The end-to-end test follows that path.
 */
#include "scorer/engine/records/ranking_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "scorer/engine/records/high_scores.h"
#include "scorer/engine/records/ranking_display.h"
#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

TEST(RankingRules, WhoIsEnteredAndWithWhichValue) {
  // Kind numbers local to this test, used as the gameKind of each candidate.
  constexpr int kCountUp = 1, kCricketCountUp = 2, kRotation = 3, kEaglesEye = 4, k501 = 6, kCricket = 8,
                k1501 = 13, kHalfIt = 14;
  struct Case {
    const char* what;
    RankingCandidate candidate;
    std::optional<int> value;
  } cases[] = {
      {"count-up below 300", {.gameKind = kCountUp, .score = 299}, std::nullopt},
      {"count-up 300", {.gameKind = kCountUp, .score = 300}, 300},
      {"multiple below 600", {.gameKind = kCountUp, .multiple = true, .score = 599}, std::nullopt},
      {"multiple 600", {.gameKind = kCountUp, .multiple = true, .score = 600}, 600},
      {"low score 599", {.gameKind = kCountUp, .lowScore = true, .score = 599}, 9401},
      {"low score 600", {.gameKind = kCountUp, .lowScore = true, .score = 600}, std::nullopt},
      {"eagle's eye 99", {.gameKind = kEaglesEye, .score = 99}, std::nullopt},
      {"eagle's eye 100", {.gameKind = kEaglesEye, .score = 100}, 100},
      {"cricket count-up 149", {.gameKind = kCricketCountUp, .score = 149}, std::nullopt},
      {"cricket count-up 150", {.gameKind = kCricketCountUp, .score = 150}, 150},
      {"half-it 150", {.gameKind = kHalfIt, .score = 150}, 150},
      {"cricket 1.49", {.gameKind = kCricket, .rankValue = 149}, std::nullopt},
      {"cricket 1.50", {.gameKind = kCricket, .rankValue = 150}, 150},
      {"zero-one winner", {.gameKind = k501, .score = 0, .rankValue = 973, .checkedOut = true}, 973},
      {"zero-one 1501 winner", {.gameKind = k1501, .score = 0, .rankValue = 950, .checkedOut = true}, 950},
      {"zero-one loser", {.gameKind = k501, .score = 32, .rankValue = 0, .checkedOut = false}, std::nullopt},
      {"zero-one loser with a stray rank value", {.gameKind = k501, .score = 32, .rankValue = 970}, std::nullopt},
      {"computer winner",
       {.gameKind = k501, .computer = true, .score = 0, .rankValue = 980, .checkedOut = true},
       std::nullopt},
      {"handicap", {.gameKind = kCountUp, .handicap = true, .score = 900}, std::nullopt},
      {"changed round count", {.gameKind = kCricket, .nonStdRounds = true, .rankValue = 300}, std::nullopt},
      {"rotation has no ranking", {.gameKind = kRotation, .score = 900}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty optional means the player is not entered.
    EXPECT_EQ(RankingEntryValue(c.candidate), c.value);
  }
}

TEST(RankingDisplay, SectionAndTitleOfTheSelectedGame) {
  using Opt = std::array<bool, 6>;
  struct Case {
    int kind;
    Opt opt;
    bool cutThroat;
    const char* section;  // nullptr: no ranking
    const char* title;
  } cases[] = {
      {1, {true, true, false, false, false, true}, false, "CU__L__", "   LOWSCORE COUNT UP RANKING"},
      {1, {true, false, true, false, false, false}, false, "CU__FM_", "   MULTIPLE COUNT UP RANKING"},
      {1, {true, false, false, false, false, false}, false, "CU__F__", "   COUNT UP RANKING"},
      {1, {false, false, false, false, false, true}, false, "CU__SM_", "   MULTIPLE COUNT UP [BULL SEPARATE] RANKING"},
      {1, {}, false, "CU__S__", "   COUNT UP [BULL SEPARATE] RANKING"},
      {2, {true}, false, "CCU_S__", "   CRICKET COUNT UP RANKING"},
      {4, {true}, false, "EE__F__", "   EAGLES EYE [FAT BULL] RANKING"},
      {4, {}, false, "EE__S__", "   EAGLES EYE RANKING"},
      {5, {true, true, false, true}, false, "301_F__", "   ZERO ONE 301 RANKING [FAT BULL]"},
      {12, {false, false, false, false, false, true}, false, "B01_N__", "   ZERO ONE 1101 RANKING [NO BULLS]"},
      {13, {}, false, "F01_S__", "   ZERO ONE 1501 RANKING [BULL SEPARATE]"},
      {8, {}, true, "SCR_SC_", "   STANDARD (CUT THROAT) CRICKET RANKING"},
      {8, {}, false, "SCR_SN_", "   STANDARD (NORMAL) CRICKET RANKING"},
      {14, {false, true, true}, false, "HLF_M__", "   MASTER HALF-IT RANKING"},
      {14, {false, false, true}, false, "HLF_G__", "   GRAND MASTER HALF-IT RANKING"},
      {14, {true}, false, "HLF_S__", "   HALF-IT RANKING"},
      {3, {}, false, nullptr, nullptr},
      {9, {}, false, nullptr, nullptr},
      {10, {}, false, nullptr, nullptr},
      {15, {}, false, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " " + (c.section ? c.section : "none"));
    // An empty result marks a kind with no ranking, as for kinds 3, 9, 10 and 15.
    std::optional<RankingView> view = RankingViewForMenu(c.kind, c.opt, c.cutThroat);
    if (c.section == nullptr) {
      EXPECT_FALSE(view.has_value());
    } else {
      ASSERT_TRUE(view.has_value());
      EXPECT_EQ(view->section, c.section);
      EXPECT_EQ(view->title, c.title);
    }
  }
}

TEST(RankingDisplay, ZeroOneTitleNamesTheStartScore) {
  // The 1101 and 1501 rankings are filed under B01_ and F01_ but titled with their numbers.
  EXPECT_EQ(RankingViewForMenu(7, {true}, false)->title, "   ZERO ONE 701 RANKING [FAT BULL]");
  // Kind 11 has no options set, so it is filed under the separate-bull section.
  EXPECT_EQ(RankingViewForMenu(11, {}, false)->section, "901_S__");
}

TEST(RankingDisplay, CaptionLinesPerKindOfRanking) {
  const std::string date = "2026/12/13-09:05:07";
  struct Case {
    const char* section;
    std::vector<HighScoreEntry> entries;
    // The expected lines after the title and its blank line.
    std::string lines;  // caption after the title
  } cases[] = {
      {"501_F__",
       {{1, 973, "ALICE", date, "Bull[F]-In[S]-Out[D]"}, {2, 958, "タロウ", date, "Bull[F]-In[D]-Out[S]"}},
       "   1位 27 darts [ ALICE          : 2026/12/13-09:05:07 ] Bull[F]-In[S]-Out[D]\n"
       "   2位 42 darts [ タロウ         : 2026/12/13-09:05:07 ] Bull[F]-In[D]-Out[S]\n"},
      {"SCR_SN_",
       {{1, 305, "BOB", date, "---"}, {2, 150, "A-VERY-LONG-NAME-INDEED", date, "---"}},
       "   1位 stats 3.05 [ BOB            : 2026/12/13-09:05:07 ]\n"
       "   2位 stats 1.50 [ A-VERY-LONG-NA : 2026/12/13-09:05:07 ]\n"},
      {"CU__L__",
       {{1, 9401, "LOW", date, "---"}},
       "      1位  599 [ LOW            : 2026/12/13-09:05:07 ]\n"},
      {"CU__F__",
       {{1, 1020, "TOP", date, "---"}, {1, 1020, "TIE", date, "---"}, {3, 310, "LOW", date, "---"}},
       "      1位 1020 [ TOP            : 2026/12/13-09:05:07 ]\n"
       "      1位 1020 [ TIE            : 2026/12/13-09:05:07 ]\n"
       "      3位  310 [ LOW            : 2026/12/13-09:05:07 ]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    RankingView view{c.section, "   TITLE"};
    EXPECT_EQ(RankingCaption(view, c.entries), "\n   TITLE\n\n" + c.lines);
  }
  // With no entries the caption is empty, title included.
  EXPECT_EQ(RankingCaption({"CU__F__", "   TITLE"}, {}), "");
}

TEST(RankingDisplay, LowScoreIsStoredInvertedAndShownAsPlayed) {
  test::TempProgramFolder home;
  std::optional<int> value = RankingEntryValue({.gameKind = 1, .lowScore = true, .score = 599});
  ASSERT_EQ(value, 9401);
  // The six time fields appear in the caption as year/month/day-hour:minute:second.
  ASSERT_TRUE(AddHighScore("CU__L__", *value, "LOW", {2026, 1, 2, 3, 4, 5}));
  // 420 is stored as 9580, which ranks above 9401 and pushes the earlier entry to SCORE_02.
  ASSERT_TRUE(AddHighScore("CU__L__", 10000 - 420, "LOWER", {2026, 1, 2, 3, 4, 6}));
  EXPECT_NE(home.Read("HISCORE.ini").find("SCORE_02= 9401\r\n"), std::string::npos);

  // Kind 1 with the second option flag selects the low-score view.
  std::optional<RankingView> view = RankingViewForMenu(1, {false, true}, false);
  ASSERT_TRUE(view);
  EXPECT_EQ(RankingCaption(*view, ReadHighScores(view->section)),
            "\n   LOWSCORE COUNT UP RANKING\n\n"
            "      1位  420 [ LOWER          : 2026/01/02-03:04:06 ]\n"
            "      2位  599 [ LOW            : 2026/01/02-03:04:05 ]\n");
}

TEST(RankingDisplay, NamePromptSuffix) {
  struct Case {
    int rank;
    const char* suffix;
  } cases[] = {{1, "st"}, {2, "nd"},  {3, "rd"},  {4, "th"},  {10, "th"}, {11, "st"}, {12, "nd"},
               {13, "rd"}, {14, "th"}, {20, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"}};
  // The suffix follows the last digit alone. 4 to 10, 14 and 20 get "th", while 11, 12, 13, 21, 22
  // and 23 take "st", "nd" and "rd" like 1, 2 and 3.
  for (const Case& c : cases) EXPECT_EQ(RankSuffix(c.rank), c.suffix) << c.rank;
  EXPECT_EQ(HighScoreNamePrompt(11), "HiScore!! [11st]  Input YourName");
  EXPECT_EQ(HighScoreNamePrompt(13), "HiScore!! [13rd]  Input YourName");
}

}  // namespace
}  // namespace quiverly
