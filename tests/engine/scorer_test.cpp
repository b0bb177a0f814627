#include <gtest/gtest.h>

#include <sstream>

#include "common/codepage.h"
#include "common/stats_schema.h"
#include "scorer/engine/scorer.h"
#include "tests/engine/engine_harness.h"

namespace quiverly::test {
namespace {

using IniValues = std::vector<std::array<std::string, 3>>;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      out.push_back(text.substr(start));
      break;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t sep = line.find(", ", start);
    out.push_back(line.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
    if (sep == std::string::npos) return out;
    start = sep + 2;
  }
}

// Plays whole turns: each entry is one player's darts; PLAYER CHANGE follows unless the match ended.
void PlayTurns(Harness& h, const std::vector<std::vector<std::string>>& turns) {
  for (const auto& turn : turns) {
    for (const std::string& seg : turn) h.Dart(seg);
    if (h.s().iPlayerNum != 0) h.Start();
  }
}

void PlayMatch(Harness& h, int players, const std::vector<std::string>& turn, int rounds = 8) {
  h.s().Click("optPlayers(" + std::to_string(players) + ")");
  h.Start();
  PlayTurns(h, std::vector<std::vector<std::string>>(static_cast<std::size_t>(players * rounds), turn));
  ASSERT_EQ(h.s().iPlayerNum, 0);
  ASSERT_TRUE(h.s().bResultShown);
}

TEST(Records, ThreePlayerMatchWritesOneLinePerPlayerWithTheFixedLayout) {
  Harness h;
  PlayMatch(h, 3, {"T20", "S05", "OUT"});
  const std::vector<std::string> lines = Lines(Cp932ToUtf8(h.ReadFile("STATS.csv")));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            "REC_INDEX,GAME_KIND,GAME_NAME,PLAYER_NAME,PLAYER_NUM,PLAYER_MAX,PLAYER_WIN,DATETIME,SCORE,SCOREAVG_80,"
            "SCOREAVG_100,MARKAVG_80,MARKAVG_100,MARKS_20,MARKS_19,MARKS_18,MARKS_17,MARKS_16,MARKS_15,MARKS_BULL,"
            "COUNT_T20,COUNT_T19,COUNT_T18,COUNT_T17,COUNT_T16,COUNT_T15,COUNT_DBULL,COUNT_SBULL,HIT_SINGLE,"
            "HIT_DOUBLE,HIT_TRIPLE,ROUND,DARTS,DARTS_HIT,DARTS_LOST,HITPER,SCORE_R01,SCORE_R02,SCORE_R03,SCORE_R04,"
            "SCORE_R05,SCORE_R06,SCORE_R07,SCORE_R08,SCORE_R09,SCORE_R10,SCORE_R11,SCORE_R12,SCORE_R13,SCORE_R14,"
            "SCORE_R15,SCORE_R16,SCORE_R17,SCORE_R18,SCORE_R19,SCORE_R20,SCORE_R21,SCORE_R22,SCORE_R23,SCORE_R24,"
            "SCORE_R25,SCORE_R26,SCORE_R27,SCORE_R28,SCORE_R29,SCORE_R30,TON80,3INTHEBLACK,HATTRICK,WHITEHORSE,"
            "3INABED,HIGHTON,LOWTON,5COUNT,6COUNT,7COUNT,8COUNT,9COUNT,TEMP_01,TEMP_02,TEMP_03,");
  for (int p = 1; p <= 3; ++p) {
    const std::vector<std::string> f = Fields(lines[static_cast<std::size_t>(p)]);
    ASSERT_EQ(f.size(), 81u);
    EXPECT_EQ(f[0], "202603140926" + std::to_string(p));
    EXPECT_EQ(f[1], "CU__S__");
    EXPECT_EQ(f[2], "COUNTUP[Bull Separate]" + std::string(28, ' '));
    EXPECT_EQ(f[3], "PLAYER" + std::to_string(p) + std::string(7, ' '));
    EXPECT_EQ(f[4], std::to_string(p));
    EXPECT_EQ(f[5], "3");
    EXPECT_EQ(f[6], p == 1 ? "\xE2\x97\x8B" : "\xC3\x97");  // a tie goes to the lower number
    EXPECT_EQ(f[7].substr(0, 22), "2026/03/14 09:26:53 - ");
    EXPECT_EQ(f[8], "520");
    EXPECT_EQ(f[10], " 65.00");
    EXPECT_EQ(f[20], "8");   // COUNT_T20
    EXPECT_EQ(f[28], "8");   // HIT_SINGLE
    EXPECT_EQ(f[30], "8");   // HIT_TRIPLE
    EXPECT_EQ(f[31], "8");   // ROUND
    EXPECT_EQ(f[36], "T20-S05-   ");
    EXPECT_EQ(f[44], "   -   -   ");  // round 9 was not played
    EXPECT_EQ(f[80], "");
  }
  const std::string tmp = Cp932ToUtf8(h.ReadFile("tmp.txt"));
  EXPECT_EQ(tmp.substr(0, 52), std::string(50, '-') + "\r\n");
  EXPECT_NE(tmp.find("COUNTUP[Bull Separate]\r\nPlayer:1 (PLAYER1) [WIN]\r\n SCORE:520\r\n   AVE: 65.00\r\n"
                     "S-BULL:0\r\nD-BULL:0\r\n ROUND:01[T20,S05,   ]\r\n"),
            std::string::npos);
  EXPECT_EQ(h.ReadFile("log.txt"), h.ReadFile("tmp.txt"));

  // A second match: STATS.csv grows without a second header, tmp.txt holds only the last match.
  h.Start();  // closes the result screen
  PlayMatch(h, 1, {"S01", "S01", "S01"});
  EXPECT_EQ(Lines(h.ReadFile("STATS.csv")).size(), 5u);
  EXPECT_EQ(h.ReadFile("log.txt").size(), tmp.size() + h.ReadFile("tmp.txt").size());
}

TEST(Records, RemoveKeepsTheLogAndNonStandardRoundsWriteNoStatsLine) {
  Harness h(IniValues{{"SCORE", "REMOVE", "1"}});
  h.s().Click("chkRoundExtend");
  h.host.answers.push_back(4);
  PlayMatch(h, 1, {"T20", "T20", "T20"}, 4);
  EXPECT_TRUE(h.FileExists("tmp.txt"));
  EXPECT_FALSE(h.FileExists("log.txt"));
  EXPECT_FALSE(h.FileExists("STATS.csv"));
  EXPECT_NE(h.ReadFile("tmp.txt").find(" SCORE:720"), std::string::npos);
}

struct AwardCase {
  const char* name;
  int kind;
  std::vector<int> options;  // chkOption indexes to check
  std::vector<std::string> darts;
  std::vector<Award> counted;
  int playedSound;  // 0: nothing played
};

class AwardDetection : public ::testing::TestWithParam<AwardCase> {};

TEST_P(AwardDetection, CountsAndPlays) {
  const AwardCase& c = GetParam();
  Harness h;
  if (c.kind == 4) h.s().Click("btnGameChg(1)"), h.s().Click("btnGameChg(1)"), h.s().Click("btnGameChg(1)");
  ASSERT_EQ(h.s().iGameKind, c.kind);
  for (int o : c.options) h.s().Click("chkOption(" + std::to_string(o) + ")");
  h.Start();
  for (const std::string& seg : c.darts) h.Dart(seg);
  std::array<int, kAwardCount> expected{};
  for (Award a : c.counted) ++expected[static_cast<std::size_t>(a)];
  EXPECT_EQ(h.s().iAwardCount[1], expected);
  if (c.playedSound == 0) {
    EXPECT_TRUE(h.host.awards.empty());
  } else {
    ASSERT_EQ(h.host.awards.size(), 1u);
    EXPECT_EQ(h.host.awards[0][1], c.playedSound);
  }
}

INSTANTIATE_TEST_SUITE_P(
    CountUpAndEaglesEye, AwardDetection,
    ::testing::Values(
        AwardCase{"TonEighty", 1, {}, {"T20", "T20", "T20"}, {kAwardTon80, kAwardHighTon, kAwardBed}, 50},
        AwardCase{"ThreeInTheBlack", 1, {}, {"DBL", "DBL", "DBL"}, {kAwardBlack, kAwardHat, kAwardLowTon, kAwardBed}, 49},
        AwardCase{"HatTrickMixedBulls", 1, {}, {"SBL", "DBL", "SBL"}, {kAwardHat}, 48},
        AwardCase{"BedWithLowTon", 1, {}, {"D20", "D20", "D20"}, {kAwardBed, kAwardLowTon}, 47},
        AwardCase{"PlainHighTon", 1, {}, {"T20", "T19", "T18"}, {kAwardHighTon}, 56},
        AwardCase{"PlainLowTonNeedsMoreThan100", 1, {}, {"T20", "S20", "S20"}, {}, 0},
        AwardCase{"MultipleLowTon250", 1, {5}, {"S10", "T20", "D20"}, {kAwardLowTon}, 55},
        AwardCase{"Multiple180IsNothing", 1, {5}, {"S10", "D20", "T10"}, {}, 0},
        AwardCase{"LowScoreThreeOnes", 1, {1}, {"S01", "S01", "S01"}, {kAwardHat, kAwardHighTon}, 48},
        AwardCase{"LowScoreLowTon", 1, {1}, {"S02", "S03", "S04"}, {kAwardLowTon}, 55},
        AwardCase{"EagleT20IsNothing", 4, {}, {"T20", "T20", "T20"}, {}, 0},
        AwardCase{"EagleBedIsNothing", 4, {0}, {"D20", "D20", "D20"}, {}, 0}),
    [](const ::testing::TestParamInfo<AwardCase>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Awards, CountedButNotPlayedWithAwardsOff) {
  Harness h;
  h.s().Click("chkAwards");
  ASSERT_FALSE(h.d().chkAwards.checked);
  PlayMatch(h, 1, {"T20", "T20", "T20"});
  EXPECT_TRUE(h.host.awards.empty());
  const std::vector<std::string> f = Fields(Lines(h.ReadFile("STATS.csv"))[1]);
  EXPECT_EQ(f[kFieldTon80], "8");
  EXPECT_EQ(f[kFieldHighTon], "8");
  EXPECT_EQ(f[kField3InABed], "8");
  EXPECT_EQ(f[kFieldLowTon], "0");
}

TEST(Awards, LastTurnOfTheMatchPlaysOnlyWithLastRound) {
  for (const char* lastRound : {"0", "1"}) {
    Harness h(IniValues{{"AWARDS", "LASTROUND", lastRound}});
    PlayMatch(h, 1, {"T20", "T20", "T20"}, 8);
    EXPECT_EQ(h.host.awards.size(), std::string(lastRound) == "1" ? 8u : 7u) << lastRound;
  }
}

TEST(Awards, ShanghaiFlashesAndRestoresTheScore) {
  for (const bool shanghai : {true, false}) {
    Harness h(IniValues{{"AWARDS", "SHANGHAI", "1"}});
    h.Start();
    std::vector<std::string> seen;
    h.host.onPump = [&](int ms) {
      if (ms == 700) seen.push_back(h.d().lblScore.text);
    };
    if (shanghai) {
      for (const char* seg : {"S19", "D19", "T19"}) h.Dart(seg);
    } else {
      for (const char* seg : {"T19", "T19", "D19"}) h.Dart(seg);
    }
    EXPECT_EQ(seen, shanghai ? std::vector<std::string>{"\xE4\xB8\x8A\xE6\xB5\xB7!"} : std::vector<std::string>{});
    EXPECT_EQ(h.d().lblScore.text, shanghai ? "114" : "152");
  }
}

TEST(Awards, FixTakesBackTheCountsOfTheTurn) {
  Harness h;
  h.Start();
  for (const char* seg : {"T20", "T20", "T20"}) h.Dart(seg);
  ASSERT_EQ(h.s().iAwardCount[1][kAwardTon80], 1);
  h.s().AfterFixScore("", 0);
  EXPECT_EQ(h.s().iAwardCount[1], (std::array<int, kAwardCount>{}));
  EXPECT_EQ(h.d().lblFooter.text, "FIXED, RETRY THIS ROUND");
  EXPECT_EQ(h.s().iTurnDone, 0);
}

TEST(TurnFlow, FixDoesNothingInCountUp) {
  Harness h;
  h.Start();
  h.Dart("T20");
  const std::uint64_t before = h.d().Revision();
  h.s().ClickBtnUtil();
  h.s().Click("btnUtil");
  EXPECT_EQ(h.d().Revision(), before);
  EXPECT_EQ(h.s().iScore[1], 60);
  EXPECT_TRUE(h.host.questions.empty());
}

TEST(KeyJudging, StuckSwitchTwiceWithinFiveSecondsShowsOneDialog) {
  Harness h;
  h.Start();
  h.Dart("T20");
  h.Key(h.KeyOf("STK"));
  h.Wait(1700);
  ASSERT_EQ(h.host.questions.size(), 1u);
  EXPECT_EQ(h.host.questions[0].title, "STACK");
  EXPECT_EQ(h.host.questions[0].message.substr(0, 4), "T20 ");
  EXPECT_EQ(h.host.questions[0].buttons, std::vector<std::string>{"O K"});
  EXPECT_FALSE(h.s().bBusy);
  EXPECT_TRUE(h.d().btnStart.enabled);
  h.Key(h.KeyOf("STK"));
  h.Wait(1700);
  EXPECT_EQ(h.host.questions.size(), 1u);
  h.Wait(5000);
  h.Key(h.KeyOf("STK"));
  h.Wait(1700);
  EXPECT_EQ(h.host.questions.size(), 2u);
  // the stuck signal never scores
  EXPECT_EQ(h.s().iDartCount, 1);
  h.Dart("S01");
  EXPECT_EQ(h.s().iScore[1], 61);
}

TEST(KeyJudging, KeyStormNeverScoresAFourthDartNorLosesRecords) {
  Harness h;
  h.s().Click("optPlayers(2)");
  SeededRandom dice(11);
  std::vector<int> keys = {kSpaceKey, 7, 0, 240, h.KeyOf("STK"), h.KeyOf("OUT"), h.KeyOf("DBL"),
                           h.KeyOf("T20"), h.KeyOf("S01"), h.KeyOf("D12")};
  int matches = 0;
  for (int step = 0; step < 20000; ++step) {
    const int key = keys[static_cast<std::size_t>(dice.Next() * static_cast<double>(keys.size()))];
    if (dice.Next() < 0.5) h.s().KeyDown(key, 0);
    h.s().KeyUp(key, 0);
    h.Wait(static_cast<std::int64_t>(dice.Next() * 2500));
    ASSERT_LE(h.s().iDartCount, 3);
    if (h.s().bResultShown && h.s().iPlayerNum == 0 && h.d().lblFooter.text.find("WINS") != std::string::npos) {
      ++matches;
      h.d().lblFooter.SetText("");
    }
  }
  ASSERT_GT(matches, 0);
  const std::vector<std::string> lines = Lines(h.ReadFile("STATS.csv"));
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(1 + 2 * matches));
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(Fields(lines[i]).size(), 81u);
}

TEST(TurnFlow, UnknownGameKindShowsItsMessageAndStartsNothing) {
  Harness h;
  h.s().Click("btnGameChg(0)");  // position 15: Bull Shoot
  ASSERT_EQ(h.d().lblGameType.text, "  BULL SHOOT");
  h.Start();
  ASSERT_EQ(h.host.messages.size(), 1u);
  EXPECT_EQ(h.host.messages[0], "GAME TYPE: Sorry!   BULL SHOOT is not ready.");
  EXPECT_EQ(h.s().iPlayerNum, 0);
  EXPECT_TRUE(h.d().btnGameChg[1].visible);
  h.s().Click("btnGameChg(1)");
  EXPECT_EQ(h.d().lblGameType.text, "  COUNT-UP");
}

TEST(TurnFlow, MenuDuringAMatchAsksOnceItIsUnderWay) {
  Harness h;
  h.Start();
  h.s().Click("btnMenu");  // first moment of the match: no question
  EXPECT_TRUE(h.host.questions.empty());
  EXPECT_EQ(h.s().iPlayerNum, 0);
  h.Start();
  h.Dart("T20");
  h.host.answers.push_back(2);  // Cancel
  h.s().Click("btnMenu");
  EXPECT_EQ(h.s().iPlayerNum, 1);
  h.host.answers.push_back(1);
  h.s().Click("btnMenu");
  EXPECT_EQ(h.s().iPlayerNum, 0);
  EXPECT_EQ(h.host.questions.size(), 2u);
  EXPECT_FALSE(h.FileExists("STATS.csv"));
}

TEST(TurnFlow, NameEntryAtTheStartNamesThePlayersSafely) {
  Harness h;
  h.s().Click("chkInputName");
  h.host.nameAnswered = true;
  h.host.nameAnswer.names[1] = "Aki,ra";
  h.host.nameAnswer.names[2] = "\xE5\xA4\xAA\xE9\x83\x8E";  // two full-width characters
  PlayMatch(h, 2, {"S01", "S01", "S01"});
  EXPECT_EQ(h.d().lblPlayerLabel[1].text, "Akira");
  const std::vector<std::string> lines = Lines(h.ReadFile("STATS.csv"));
  EXPECT_EQ(Fields(lines[1])[3], "Akira" + std::string(9, ' '));
  EXPECT_EQ(Fields(lines[2])[3], Utf8ToCp932("\xE5\xA4\xAA\xE9\x83\x8E") + std::string(10, ' '));
}

TEST(StartUp, ExitDuringAMatchAsksAndFromTheMenuSavesTheChoices) {
  Harness h;
  h.Start();
  h.Dart("T20");
  h.host.answers.push_back(2);
  h.s().Click("btnExit");
  EXPECT_FALSE(h.s().Ended());
  EXPECT_EQ(h.s().iPlayerNum, 1);
  h.host.answers.push_back(1);
  h.s().Click("btnMenu");
  h.s().Click("btnGameChg(1)");
  h.s().Click("optPlayers(3)");
  h.s().Click("chkOption(0)");
  h.s().Click("btnExit");
  EXPECT_TRUE(h.s().Ended());
  EXPECT_EQ(ReadIni("GAMETYPE", "LASTGAME"), "02");
  EXPECT_EQ(ReadIni("GAMETYPE", "PLAYERS"), "3");
  EXPECT_EQ(ReadIni("GAMETYPE", "OPTION010"), "0");
  EXPECT_EQ(ReadIni("GAMETYPE", "OPTION020"), "0");  // "---" boxes are stored unchecked
  EXPECT_EQ(h.s().NextDeadline(), -1);
}

struct MenuCase {
  const char* name;
  std::vector<std::array<std::string, 3>> settings;
  std::vector<std::string> labels;  // lblGameType at start, then after each ">"
};

class GameSelector : public ::testing::TestWithParam<MenuCase> {};

TEST_P(GameSelector, StepsThroughTheMenu) {
  const MenuCase& c = GetParam();
  Harness h(c.settings);
  std::vector<std::string> seen = {h.d().lblGameType.text};
  while (seen.size() < c.labels.size()) {
    h.s().Click("btnGameChg(1)");
    seen.push_back(h.d().lblGameType.text);
  }
  EXPECT_EQ(seen, c.labels);
}

std::vector<std::array<std::string, 3>> AllPositions(const std::string& value) {
  std::vector<std::array<std::string, 3>> out;
  for (const char* x : {"COUNTUP", "CRI_CU", "ROTATION", "EAGLE", "301", "501", "701", "CRICKET", "ROUND", "ARRANGE",
                        "901", "1101", "1501", "HALFIT", "BULLSHOOT"})
    out.push_back({"GAMETYPE", std::string("IDX_GAME_") + x, value});
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, GameSelector,
    ::testing::Values(
        MenuCase{"Default",
                 {},
                 {"  COUNT-UP", "  CRICKET COUNT-UP", "  ROTATION", "  EAGLE'S EYE", "  301", "  501", "  701",
                  "  NORMAL CRICKET", "  ROUND THE CLOCK", "  ARRANGE MANIA", "  901", "  1101", "  1501",
                  "  HALF-IT", "  BULL SHOOT", "  COUNT-UP"}},
        MenuCase{"CricketAbsentNeverShows",
                 {{{"GAMETYPE", "IDX_GAME_CRICKET", "0"}}, {{"GAMETYPE", "LASTGAME", "07"}}},
                 {"  701", "  ROUND THE CLOCK"}},
        MenuCase{"LaterGameTakesASharedPosition",
                 {{{"GAMETYPE", "IDX_GAME_CRICKET", "2"}}, {{"GAMETYPE", "IDX_GAME_CRI_CU", "2"}}},
                 {"  COUNT-UP", "  NORMAL CRICKET", "  ROTATION"}},
        MenuCase{"PositionOutsideTheMenuIsIgnored",
                 {{{"GAMETYPE", "IDX_GAME_CRI_CU", "99"}}},
                 {"  COUNT-UP", "  ROTATION"}},
        MenuCase{"UnknownLastGameGivesCountUp", {{{"GAMETYPE", "LASTGAME", "99"}}}, {"  COUNT-UP", "  CRICKET COUNT-UP"}},
        MenuCase{"NoGameOnAnyPositionKeepsTheGame", AllPositions("0"), {"  COUNT-UP", "  COUNT-UP", "  COUNT-UP"}}),
    [](const ::testing::TestParamInfo<MenuCase>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Menu, WithNoGameOnTheMenuAMatchStillRuns) {
  Harness h(AllPositions("0"));
  h.Start();
  EXPECT_EQ(h.s().iPlayerNum, 1);
  h.Dart("T20");
  EXPECT_EQ(h.s().iScore[1], 60);
}

TEST(Menu, SegmentKeysAreMenuCommands) {
  Harness h;
  h.Dart("D03");  // three players
  EXPECT_TRUE(h.d().optPlayers[3].checked);
  h.Dart("T04");  // menu position 4
  EXPECT_EQ(h.d().lblGameType.text, "  EAGLE'S EYE");
  h.Dart("D11");  // previous game
  EXPECT_EQ(h.d().lblGameType.text, "  ROTATION");
  h.s().Click("chkCenter");  // Middle for diddle: segment keys do nothing
  h.Dart("D06");
  EXPECT_EQ(h.d().lblGameType.text, "  ROTATION");
  h.Key(h.s().keyCodes().iKeyCode[kIdxGAM]);  // GAM always works, and ends the diddle
  h.Wait(1700);
  EXPECT_EQ(h.d().lblGameType.text, "  EAGLE'S EYE");
  EXPECT_FALSE(h.d().chkCenter.checked);
}

}  // namespace
}  // namespace quiverly::test
