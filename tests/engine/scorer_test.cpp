/*
 * Engine-level tests that drive a Scorer through the test Harness with clicks, dart segments and
 * timed key presses, then check the match state, the display controls, what the host was asked to
 * show or play, and the STATS.csv, tmp.txt and log.txt records. Harness::Start begins a match or
 * hands the turn to the next player, and darts go between Starts; PlayTurns and PlayMatch build
 * whole matches on that order. Parameterised suites cover award detection, the game menu and
 * option boxes, while later blocks cover the sound table, failed writes, Multiple2 orders, effect
 * buttons, random input storms, idle-scan coalescing, the turn display and PerPlayer indexing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "common/codepage.h"
#include "common/ini_file.h"
#include "common/stats_schema.h"
#include "common/titles.h"
#include "scorer/engine/scorer.h"
#include "scorer/engine/catalogue.h"
#include "tests/engine/engine_harness.h"

namespace quiverly::test {
namespace {

using IniValues = std::vector<std::array<std::string, 3>>;

// Plays whole turns: each entry is one player's darts; PLAYER CHANGE follows unless the match ended.
void PlayTurns(Harness& h, const std::vector<std::vector<std::string>>& turns) {
  // A turn may end the match early; once iPlayerNum is 0 no further Start is sent, since a Start
  // there closes the result screen.
  for (const auto& turn : turns) {
    for (const std::string& seg : turn) h.Dart(seg);
    if (h.s().match().iPlayerNum != 0) h.Start();
  }
}

// Plays players × rounds copies of the same turn (3 players for 8 rounds is 24 turns). The ASSERTs
// only return from this helper, so the callers go on after a failure.
void PlayMatch(Harness& h, int players, const std::vector<std::string>& turn, int rounds = 8) {
  h.s().Click("optPlayers(" + std::to_string(players) + ")");
  h.Start();
  // The default of 8 is the round count of Count-Up, the default game.
  PlayTurns(h, std::vector<std::vector<std::string>>(static_cast<std::size_t>(players * rounds), turn));
  ASSERT_EQ(h.s().match().iPlayerNum, 0);
  ASSERT_TRUE(h.s().match().bResultShown);
}

// Companions find the scorer by its title: it is there when the first activation is over, before
// any timer has run.
TEST(Start, TheMainTitleIsSetByTheFirstActivation) {
  Harness h;
  EXPECT_EQ(h.d().frmMainWindow.text, GetMainTitle());
}

TEST(Records, ThreePlayerMatchWritesOneLinePerPlayerWithTheFixedLayout) {
  Harness h;
  // T20 + S05 + OUT is 65 a turn, so each of the three players ends on 8 × 65 = 520, a three-way
  // tie.
  PlayMatch(h, 3, {"T20", "S05", "OUT"});
  const std::vector<std::string> lines = Lines(Cp932ToUtf8(h.ReadFile("STATS.csv")));
  ASSERT_EQ(lines.size(), 4u);
  // The header names 80 columns and ends in a comma, so Fields gives 81 fields and the last is
  // empty.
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
    // The same index prefix on all three lines, followed by the player number.
    EXPECT_EQ(f[0], "202603140926" + std::to_string(p));
    EXPECT_EQ(f[1], "CU__S__");
    // GAME_NAME is padded to 50 characters: 22 characters of text plus 28 spaces.
    EXPECT_EQ(f[2], "COUNTUP[Bull Separate]" + std::string(28, ' '));
    // PLAYER_NAME is padded to 14: "PLAYER1" is 7 characters, so 7 spaces follow.
    EXPECT_EQ(f[3], "PLAYER" + std::to_string(p) + std::string(7, ' '));
    EXPECT_EQ(f[4], std::to_string(p));
    EXPECT_EQ(f[5], "3");
    EXPECT_EQ(f[6], p == 1 ? "\xE2\x97\x8B" : "\xC3\x97");  // a tie goes to the lower number
    EXPECT_EQ(f[7].substr(0, 22), "2026/03/14 09:26:53 - ");
    EXPECT_EQ(f[8], "520");
    // SCOREAVG_100 with two decimals: 520 / 8 = 65.00.
    EXPECT_EQ(f[10], " 65.00");
    // One T20 and one S05 in each of the 8 turns give 8 T20 counts, 8 single hits and 8 triple
    // hits.
    EXPECT_EQ(f[20], "8");   // COUNT_T20
    EXPECT_EQ(f[28], "8");   // HIT_SINGLE
    EXPECT_EQ(f[30], "8");   // HIT_TRIPLE
    EXPECT_EQ(f[31], "8");   // ROUND
    // SCORE_R01 joins the three darts with "-", and the OUT dart is written as three spaces.
    EXPECT_EQ(f[36], "T20-S05-   ");
    EXPECT_EQ(f[44], "   -   -   ");  // round 9 was not played
    EXPECT_EQ(f[80], "");
  }
  const std::string tmp = Cp932ToUtf8(h.ReadFile("tmp.txt"));
  // tmp.txt opens with 50 dashes and a CRLF, which is 52 bytes.
  EXPECT_EQ(tmp.substr(0, 52), std::string(50, '-') + "\r\n");
  EXPECT_NE(tmp.find("COUNTUP[Bull Separate]\r\nPlayer:1 (PLAYER1) [WIN]\r\n SCORE:520\r\n   AVE: 65.00\r\n"
                     "S-BULL:0\r\nD-BULL:0\r\n ROUND:01[T20,S05,   ]\r\n"),
            std::string::npos);
  // After the first match log.txt holds exactly what tmp.txt holds.
  EXPECT_EQ(h.ReadFile("log.txt"), h.ReadFile("tmp.txt"));

  // A second match: STATS.csv grows without a second header, tmp.txt holds only the last match.
  h.Start();  // closes the result screen
  PlayMatch(h, 1, {"S01", "S01", "S01"});
  // 1 header + 3 players + 1 player = 5 lines.
  EXPECT_EQ(Lines(h.ReadFile("STATS.csv")).size(), 5u);
  // log.txt is appended with each match's tmp.txt, while tmp.txt is rewritten.
  EXPECT_EQ(h.ReadFile("log.txt").size(), tmp.size() + h.ReadFile("tmp.txt").size());
}

TEST(Records, RemoveKeepsTheLogAndNonStandardRoundsWriteNoStatsLine) {
  // REMOVE=1 is set from the start, and the round limit is changed to 4 by the queued answer.
  Harness h(IniValues{{"SCORE", "REMOVE", "1"}});
  h.s().Click("chkRoundExtend");
  h.host.answers.push_back(4);
  PlayMatch(h, 1, {"T20", "T20", "T20"}, 4);
  EXPECT_TRUE(h.FileExists("tmp.txt"));
  EXPECT_FALSE(h.FileExists("log.txt"));
  EXPECT_FALSE(h.FileExists("STATS.csv"));
  // 4 turns of 180 give 720. The result is kept in tmp.txt only.
  EXPECT_NE(h.ReadFile("tmp.txt").find(" SCORE:720"), std::string::npos);
}

// One turn of one player: the game kind, the option boxes to check, the darts, the awards expected
// to be counted and the sound id the host must be asked to play.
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
  // Three steps forward from Count-Up (1) reach Eagle's Eye (4) in the default menu.
  if (c.kind == 4) h.s().Click("btnGameChg(1)"), h.s().Click("btnGameChg(1)"), h.s().Click("btnGameChg(1)");
  ASSERT_EQ(h.s().match().iGameKind, c.kind);
  for (int o : c.options) h.s().Click("chkOption(" + std::to_string(o) + ")");
  h.Start();
  for (const std::string& seg : c.darts) h.Dart(seg);
  // Each award named adds one to its slot, so listing an award twice expects a count of 2.
  std::array<int, kAwardCount> expected{};
  for (Award a : c.counted) ++expected[static_cast<std::size_t>(a)];
  EXPECT_EQ(h.s().match().iAwardCount[1], expected);
  if (c.playedSound == 0) {
    EXPECT_TRUE(h.host.awards.empty());
  } else {
    // Even where several awards are counted in one turn, only one award sound is played.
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
  // The box starts checked, so one click turns awards off, as the assert confirms.
  h.s().Click("chkAwards");
  ASSERT_FALSE(h.d().chkAwards.checked);
  PlayMatch(h, 1, {"T20", "T20", "T20"});
  EXPECT_TRUE(h.host.awards.empty());
  const std::vector<std::string> f = Fields(Lines(h.ReadFile("STATS.csv"))[1]);
  // Each of the 8 turns of three T20s counts a ton-80, a high ton and a bed, but no low ton.
  EXPECT_EQ(f[kFieldTon80], "8");
  EXPECT_EQ(f[kFieldHighTon], "8");
  EXPECT_EQ(f[kField3InABed], "8");
  EXPECT_EQ(f[kFieldLowTon], "0");
}

TEST(Awards, LastTurnOfTheMatchPlaysOnlyWithLastRound) {
  for (const char* lastRound : {"0", "1"}) {
    Harness h(IniValues{{"AWARDS", "LASTROUND", lastRound}});
    PlayMatch(h, 1, {"T20", "T20", "T20"}, 8);
    // With LASTROUND=0 the award of the eighth and last turn is counted but not played, so only 7
    // sounds are heard.
    EXPECT_EQ(h.host.awards.size(), std::string(lastRound) == "1" ? 8u : 7u) << lastRound;
  }
}

TEST(Awards, ShanghaiFlashesAndRestoresTheScore) {
  for (const bool shanghai : {true, false}) {
    Harness h(IniValues{{"AWARDS", "SHANGHAI", "1"}});
    h.Start();
    std::vector<std::string> seen;
    // Records the score label at the 700 ms pump, which is when the flash is on screen.
    h.host.onPump = [&](int ms) {
      if (ms == 700) seen.push_back(h.d().lblScore.text);
    };
    if (shanghai) {
      // S19 + D19 + T19 = 19 + 38 + 57 = 114 is a Shanghai. T19, T19, D19 make 152 with no single,
      // so nothing flashes.
      for (const char* seg : {"S19", "D19", "T19"}) h.Dart(seg);
    } else {
      for (const char* seg : {"T19", "T19", "D19"}) h.Dart(seg);
    }
    EXPECT_EQ(seen, shanghai ? std::vector<std::string>{"\xE4\xB8\x8A\xE6\xB5\xB7!"} : std::vector<std::string>{});
    // After the flash the label shows the score again.
    EXPECT_EQ(h.d().lblScore.text, shanghai ? "114" : "152");
  }
}

TEST(Awards, FixTakesBackTheCountsOfTheTurn) {
  Harness h;
  h.Start();
  for (const char* seg : {"T20", "T20", "T20"}) h.Dart(seg);
  ASSERT_EQ(h.s().match().iAwardCount[1][kAwardTon80], 1);
  // Calling AfterFixScore with an empty string and 0 takes back the award counts of the turn and
  // resets iTurnDone.
  h.s().AfterFixScore("", 0);
  EXPECT_EQ(h.s().match().iAwardCount[1], (std::array<int, kAwardCount>{}));
  EXPECT_EQ(h.d().lblFooter.text, "FIXED, RETRY THIS ROUND");
  EXPECT_EQ(h.s().match().iTurnDone, 0);
}

TEST(TurnFlow, FixDoesNothingInCountUp) {
  Harness h;
  h.Start();
  h.Dart("T20");
  // An unchanged revision proves that neither way of pressing the button touched the display.
  const std::uint64_t before = h.d().Revision();
  h.s().ClickBtnUtil();
  h.s().Click("btnUtil");
  EXPECT_EQ(h.d().Revision(), before);
  EXPECT_EQ(h.s().match().iScore[1], 60);
  EXPECT_TRUE(h.host.questions.empty());
}

TEST(KeyJudging, TheShippedFolderTakesKeysTypedHalfASecondApart) {
  // Uses the SCANTIME value from the QUIVERLY.ini in the data folder, so the test follows that
  // file when it changes.
  const std::string shipped =
      ReadIniValue(IniFile::Load(std::filesystem::path(QUIVERLY_DATA_DIR) / "QUIVERLY.ini"), "BUTTON", "SCANTIME");
  Harness h({{"BUTTON", "SCANTIME", shipped}});
  h.Start();
  h.Key(h.KeyOf("T20"));
  h.Wait(500);
  h.Key(h.KeyOf("T19"));
  h.Wait(500);
  h.Key(h.KeyOf("S05"));
  h.Wait(300);
  EXPECT_EQ(h.s().match().iDartCount, 3);
  // Three darts half a second apart all count: 60 + 57 + 5 = 122.
  EXPECT_EQ(h.s().match().iScore[1], 60 + 57 + 5);
  // A switch that bounces a few milliseconds later still counts once.
  h.Start();
  h.Key(h.KeyOf("T20"));
  // A second T20 key only 30 ms after the first is treated as the same dart.
  h.Wait(30);
  h.Key(h.KeyOf("T20"));
  h.Wait(300);
  EXPECT_EQ(h.s().match().iDartCount, 1);
}

TEST(KeyJudging, StuckSwitchTwiceWithinFiveSecondsShowsOneDialog) {
  Harness h;
  h.Start();
  h.Dart("T20");
  h.Key(h.KeyOf("STK"));
  // The 1700 ms wait lets key judging finish before the dialog is checked.
  h.Wait(1700);
  ASSERT_EQ(h.host.questions.size(), 1u);
  EXPECT_EQ(h.host.questions[0].title, "STACK");
  // The message starts with the last dart scored before the stuck signal.
  EXPECT_EQ(h.host.questions[0].message.substr(0, 4), "T20 ");
  EXPECT_EQ(h.host.questions[0].buttons, std::vector<std::string>{"O K"});
  EXPECT_FALSE(h.s().bBusy);
  EXPECT_TRUE(h.d().btnStart.enabled);
  // A second stuck signal within five seconds of the first shows no dialog.
  h.Key(h.KeyOf("STK"));
  h.Wait(1700);
  EXPECT_EQ(h.host.questions.size(), 1u);
  // After five more seconds the next stuck signal shows a dialog again.
  h.Wait(5000);
  h.Key(h.KeyOf("STK"));
  h.Wait(1700);
  EXPECT_EQ(h.host.questions.size(), 2u);
  // the stuck signal never scores
  EXPECT_EQ(h.s().match().iDartCount, 1);
  h.Dart("S01");
  // The dart after the stuck dialogs still scores: 60 + 1 = 61.
  EXPECT_EQ(h.s().match().iScore[1], 61);
}

TEST(KeyJudging, KeyStormNeverScoresAFourthDartNorLosesRecords) {
  Harness h;
  h.s().Click("optPlayers(2)");
  SeededRandom dice(11);
  // Includes keys that are not mapped (7, 0 and 240) besides the space bar and mapped segments.
  std::vector<int> keys = {kSpaceKey, 7, 0, 240, h.KeyOf("STK"), h.KeyOf("OUT"), h.KeyOf("DBL"),
                           h.KeyOf("T20"), h.KeyOf("S01"), h.KeyOf("D12")};
  int matches = 0;
  for (int step = 0; step < 20000; ++step) {
    const int key = keys[static_cast<std::size_t>(dice.Next() * static_cast<double>(keys.size()))];
    // KeyDown is sent only half the time, so lone KeyUps are exercised too, with waits of up to
    // 2.5 s between keys.
    if (dice.Next() < 0.5) h.s().KeyDown(key, 0);
    h.s().KeyUp(key, 0);
    h.Wait(static_cast<std::int64_t>(dice.Next() * 2500));
    ASSERT_LE(h.s().match().iDartCount, 3);
    // Counts each finished two-player match once; clearing the footer keeps the same result from
    // being counted again on the next step.
    if (h.s().match().bResultShown && h.s().match().iPlayerNum == 0 && h.d().lblFooter.text.find("WINS") != std::string::npos) {
      ++matches;
      h.d().lblFooter.SetText("");
    }
  }
  ASSERT_GT(matches, 0);
  const std::vector<std::string> lines = Lines(h.ReadFile("STATS.csv"));
  // Each counted match adds one line per player under the single header; a match left by other
  // means must add no lines.
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(1 + 2 * matches));
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(Fields(lines[i]).size(), 81u);
}

TEST(TurnFlow, UnknownGameKindShowsItsMessageAndStartsNothing) {
  Harness h;
  // Every kind of the menu has its rules: a kind beyond the table stands for one without.
  h.s().match().iGameKind = kGameKindCount + 1;
  h.Start();
  ASSERT_EQ(h.host.messages.size(), 1u);
  // The game name in the message is empty here, which leaves the double space.
  EXPECT_EQ(h.host.messages[0], "GAME TYPE: Sorry!  is not ready.");
  EXPECT_EQ(h.s().match().iPlayerNum, 0);
  EXPECT_TRUE(h.d().btnGameChg[1].visible);
  h.s().Click("btnGameChg(1)");
  // Stepping forward from the unknown kind lands on the second menu entry.
  EXPECT_EQ(h.d().lblGameType.text, "  CRICKET COUNT-UP");
}

TEST(TurnFlow, MenuDuringAMatchAsksOnceItIsUnderWay) {
  Harness h;
  h.Start();
  // Leaving right after Start, before any dart, asks nothing.
  h.s().Click("btnMenu");  // first moment of the match: no question
  EXPECT_TRUE(h.host.questions.empty());
  EXPECT_EQ(h.s().match().iPlayerNum, 0);
  h.Start();
  h.Dart("T20");
  // Answers are taken from the queue in order: 1 for Cancel here, then 0 for OK.
  h.host.answers.push_back(1);  // Cancel
  h.s().Click("btnMenu");
  EXPECT_EQ(h.s().match().iPlayerNum, 1);
  h.host.answers.push_back(0);  // OK
  h.s().Click("btnMenu");
  EXPECT_EQ(h.s().match().iPlayerNum, 0);
  EXPECT_EQ(h.host.questions.size(), 2u);
  // A match that is left writes no stats line.
  EXPECT_FALSE(h.FileExists("STATS.csv"));
}

TEST(TurnFlow, NameEntryAtTheStartNamesThePlayersSafely) {
  Harness h;
  h.s().Click("chkInputName");
  h.host.nameAnswered = true;
  // The comma is dropped from the name, so it cannot split the CSV line; the label and the stats
  // show "Akira".
  h.host.nameAnswer.names[1] = "Aki,ra";
  h.host.nameAnswer.names[2] = "\xE5\xA4\xAA\xE9\x83\x8E";  // two full-width characters
  PlayMatch(h, 2, {"S01", "S01", "S01"});
  EXPECT_EQ(h.d().lblPlayerLabel[1].text, "Akira");
  const std::vector<std::string> lines = Lines(h.ReadFile("STATS.csv"));
  // Both names are padded to 14 bytes: 5 + 9, and the 4 bytes of two code page 932 characters +
  // 10.
  EXPECT_EQ(Fields(lines[1])[3], "Akira" + std::string(9, ' '));
  EXPECT_EQ(Fields(lines[2])[3], Utf8ToCp932("\xE5\xA4\xAA\xE9\x83\x8E") + std::string(10, ' '));
}

TEST(StartUp, ExitDuringAMatchAsksAndFromTheMenuSavesTheChoices) {
  Harness h;
  h.Start();
  h.Dart("T20");
  h.host.answers.push_back(1);  // Cancel
  h.s().Click("btnExit");
  // Cancel keeps the scorer running and the match in play.
  EXPECT_FALSE(h.s().Ended());
  EXPECT_EQ(h.s().match().iPlayerNum, 1);
  h.host.answers.push_back(0);  // OK
  h.s().Click("btnMenu");
  // One step forward makes game 2 the last game, stored as "02".
  h.s().Click("btnGameChg(1)");
  h.s().Click("optPlayers(3)");
  // This box has no caption in game 2, so the click leaves it unchecked and it is stored as 0.
  h.s().Click("chkOption(0)");
  h.s().Click("btnExit");
  EXPECT_TRUE(h.s().Ended());
  EXPECT_EQ(ReadIni("GAMETYPE", "LASTGAME"), "02");
  EXPECT_EQ(ReadIni("GAMETYPE", "PLAYERS"), "3");
  EXPECT_EQ(ReadIni("GAMETYPE", "OPTION010"), "0");
  EXPECT_EQ(ReadIni("GAMETYPE", "OPTION020"), "0");  // "---" boxes are stored unchecked
  // After exit no timer is pending.
  EXPECT_EQ(h.s().NextDeadline(), -1);
}

// The settings for the harness and the lblGameType captions expected in turn.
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
  // Clicks ">" until as many captions are seen as the case lists; the first caption is the one
  // shown at start-up.
  while (seen.size() < c.labels.size()) {
    h.s().Click("btnGameChg(1)");
    seen.push_back(h.d().lblGameType.text);
  }
  EXPECT_EQ(seen, c.labels);
}

// Sets the IDX_GAME_ position of every game in the catalogue to the same value.
std::vector<std::array<std::string, 3>> AllPositions(const std::string& value) {
  std::vector<std::array<std::string, 3>> out;
  for (const char* x : {"COUNTUP", "CRI_CU", "ROTATION", "EAGLE", "301", "501", "701", "CRICKET", "ROUND", "ARRANGE",
                        "901", "1101", "1501", "HALFIT", "BULLSHOOT"})
    out.push_back({"GAMETYPE", std::string("IDX_GAME_") + x, value});
  return out;
}

// "0" takes a game off the menu and a position outside it is ignored. When two games share a
// position, the later one shows. An unknown LASTGAME starts on Count-Up, and with no game placed,
// ">" keeps Count-Up.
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
  EXPECT_EQ(h.s().match().iPlayerNum, 1);
  h.Dart("T20");
  EXPECT_EQ(h.s().match().iScore[1], 60);
}

TEST(Menu, SegmentKeysAreMenuCommands) {
  Harness h;
  // On the menu, a double sets the player count, a triple picks that menu position, and D11 steps
  // back one game.
  h.Dart("D03");  // three players
  EXPECT_TRUE(h.d().optPlayers[3].checked);
  h.Dart("T04");  // menu position 4
  EXPECT_EQ(h.d().lblGameType.text, "  EAGLE'S EYE");
  h.Dart("D11");  // previous game
  EXPECT_EQ(h.d().lblGameType.text, "  ROTATION");
  h.s().Click("chkCenter");  // Middle for diddle: segment keys do nothing
  h.Dart("D06");
  EXPECT_EQ(h.d().lblGameType.text, "  ROTATION");
  // GAM works even in middle-for-diddle: it steps forward from Rotation to Eagle's Eye and
  // unchecks the box. The wait lets key judging finish.
  h.Key(h.s().keyCodes().iKeyCode[kIdxGAM]);  // GAM always works, and ends the diddle
  h.Wait(1700);
  EXPECT_EQ(h.d().lblGameType.text, "  EAGLE'S EYE");
  EXPECT_FALSE(h.d().chkCenter.checked);
}

// The option boxes as a player sees them after choosing a game, the players and the boxes: which
// are checked and which can be clicked.
TEST(Menu, OptionBoxesFollowTheRulesOfEachGame) {
  struct Case {
    const char* what;
    int kind;
    const char* stored;  // OPTIONkk0..5 in QUIVERLY.ini
    int players;
    bool computer;  // v.s.ROBO clicked
    std::vector<int> clicks;
    const char* checked;
    const char* enabled;
    bool computerOffered;
  } cases[] = {
      {"count-up: multiple, multiple2 and low score exclude each other", 1, "000000", 1, false, {5, 1},
       "010000", "111001", false},
      {"501: in, out and bull pairs", 6, "000000", 1, false, {1, 2, 3, 4, 0, 5}, "001011", "111111", true},
      {"round the clock keeps one order and one hit count", 9, "100001", 1, false, {1, 1, 5}, "010001", "111111",
       false},
      {"arrange mania: fat bull always on, one level", 10, "000001", 1, false, {2}, "101000", "101011", false},
      {"half-it: one of fat bull, master, grand master", 14, "000000", 1, false, {1, 2}, "001000", "111000", false},
      {"bull shoot: cricket numbers or random segments", 15, "000000", 1, false, {0, 5}, "000001", "100001",
       false},
      {"rotation keeps its disabled first box", 3, "100000", 1, false, {}, "100000", "000000", false},
      {"eagle's eye clears a stored box without caption", 4, "010000", 1, false, {}, "000000", "100000", false},
      {"cricket alone: not close only", 8, "000000", 1, false, {}, "000000", "000100", true},
      {"cricket for two: no overkill only", 8, "000000", 2, false, {}, "000000", "010000", true},
      {"cricket for three: cut throat only", 8, "000000", 3, false, {}, "000000", "100000", false},
      {"501 against the computer: fat bull, locked", 6, "011010", 2, true, {}, "100000", "000000", true},
      {"cricket against the computer: no overkill still free", 8, "110100", 2, true, {}, "010000", "010000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IniValues stored;
    for (int i = 0; i < 6; ++i)
      stored.push_back({"GAMETYPE", GameOptionKey(c.kind, static_cast<char>('0' + i)), std::string(1, c.stored[i])});
    Harness h(stored);
    h.SetUpMatch(c.kind, c.players, c.clicks);
    if (c.computer) h.s().Click("chkRobo");
    std::string checked, enabled;
    for (int i = 0; i < 6; ++i) {
      checked += h.d().chkOption[i].checked ? '1' : '0';
      enabled += h.d().chkOption[i].enabled ? '1' : '0';
    }
    EXPECT_EQ(checked, c.checked);
    EXPECT_EQ(enabled, c.enabled);
    EXPECT_EQ(h.d().chkRobo.visible, c.computerOffered);
    if (c.computer) {
      // Against the computer the round-extend box is both unchecked and disabled.
      EXPECT_FALSE(h.d().chkRoundExtend.enabled || h.d().chkRoundExtend.checked);
    }
  }
}

TEST(Menu, RoundTheClockOffersItsOrdersAndOtherGamesNoList) {
  Harness h;
  // Round the Clock (9) shows its six orders; Arrange Mania (10) hides the list.
  h.SetUpMatch(9, 1);
  ASSERT_TRUE(h.d().cboOption.visible);
  ASSERT_EQ(h.d().cboOption.items.size(), 6u);
  EXPECT_EQ(h.d().cboOption.items.front(), "1. Clockwise");
  EXPECT_EQ(h.d().cboOption.items.back(), "6. Random");
  h.SetUpMatch(10, 1);
  EXPECT_FALSE(h.d().cboOption.visible);
}

}  // namespace
}  // namespace quiverly::test

namespace quiverly::test {
namespace {

using IniValues = std::vector<std::array<std::string, 3>>;

// Writes a sound table in which BULL names a file that is never created. The harness is declared
// before host, so h.clock exists when host is built from it.
class SoundPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    h.home.Write("RESOURCE.ini", "[SOUND]\r\nCUP_SINGLE=single.wav\r\nCUP_SNG20=s20.wav\r\nBED=bed.wav\r\n"
                                 "BULL=missing.wav\r\n");
    std::filesystem::create_directory(h.home.File("SOUND"));
    for (const char* f : {"single.wav", "s20.wav", "bed.wav"}) h.home.Write(std::string("SOUND/") + f, "RIFF");
    // The table is read at start-up: start a second scorer on the prepared folder.
    scorer = std::make_unique<Scorer>(host, h.clock, h.random);
    scorer->Main();
    scorer->Activate();
  }
  Harness h;
  RecordingHost host{h.clock};
  std::unique_ptr<Scorer> scorer;
};

TEST_F(SoundPlayer, PlaysOnlyConfiguredFilesAndDrivesTheLamp) {
  struct Case {
    int sound;
    bool played;
    std::vector<std::string> lamps;
  } cases[] = {
      {7, true, {"6", "0"}},   // single: lamp '6' before, '0' after
      {16, true, {"6", "0"}},  // single 20 has its own file
      {47, true, {"0"}},       // an award sound: no lamp before, '0' after
      {3, false, {}},          // configured, but the file is missing
      {1, false, {}},          // not configured
  };
  for (const Case& c : cases) {
    host.posted.clear();
    host.sounds.clear();
    scorer->PlaySoundById(c.sound);
    EXPECT_EQ(host.sounds.size(), c.played ? 1u : 0u) << c.sound;
    std::vector<std::string> lamps;
    for (const std::string& p : host.posted) lamps.push_back(p.substr(p.size() - 1));
    EXPECT_EQ(lamps, c.lamps) << c.sound;
  }
  // S20 with sound 7 has its own entry (16); S19 has none and keeps 7.
  EXPECT_EQ(scorer->HitSoundId(7, 20), 16);
  EXPECT_EQ(scorer->HitSoundId(7, 19), 7);  // CUP_SNG19 not configured
  // Turns sound off: neither a sound nor a lamp message may follow.
  scorer->Click("chkSound");
  host.sounds.clear();
  host.posted.clear();
  scorer->PlaySoundById(7);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_TRUE(host.posted.empty());
}

TEST_F(SoundPlayer, ASynchronousSoundHoldsInput) {
  // Each sound blocks for 900 ms. On the first 900 ms pump, a key, a click and a timer run are
  // sent, as if they came while the sound was playing.
  host.soundLength = 900;
  bool tried = false;
  host.onPump = [&](int ms) {
    if (ms == 900 && !tried) {
      tried = true;
      // Keys and clicks while the program is blocked in the sound are not seen.
      scorer->KeyUp(scorer->keyCodes().iKeyCode[kIdxSBL], 0);
      scorer->Click("btnMenu");
      scorer->RunDueTimers();
    }
  };
  // The space bar starts the match and 5 s of timer ticks let it settle before the S20 key.
  scorer->KeyUp(kSpaceKey, 0);
  for (int i = 0; i < 50; ++i) {
    h.clock.Advance(100);
    scorer->RunDueTimers();
  }
  scorer->KeyUp(scorer->keyCodes().iKeyCode[IndexOfSegment("S20")], 0);
  for (int i = 0; i < 5; ++i) {
    h.clock.Advance(100);
    scorer->RunDueTimers();
  }
  ASSERT_TRUE(tried);
  // The key sent during the sound left nothing pending: only the S20 key scored.
  EXPECT_EQ(scorer->iPendingKey, 0);
  EXPECT_EQ(scorer->match().iPlayerNum, 1);  // btnMenu was not taken
  EXPECT_EQ(scorer->match().iScore[1], 20);
  EXPECT_EQ(scorer->match().iDartCount, 1);
}

TEST(Records, AFailedWriteLeavesTheOldRecordsAlone) {
  Harness h;
  const std::string old = std::string(BuildStatsHeader()) + "\r\nold line\r\n";
  h.home.Write("STATS.csv", old);
  // A directory named log.txt makes the append fail.
  std::filesystem::create_directory(h.home.File("log.txt"));  // cannot be appended to
  h.home.Write("tmp.txt", "previous");
  PlayMatch(h, 1, {"T20", "S05", "OUT"});
  const std::string stats = h.ReadFile("STATS.csv");
  EXPECT_EQ(stats.substr(0, old.size()), old);
  // Header, the old line and the new line: the old content stays at the front.
  EXPECT_EQ(Lines(stats).size(), 3u);
  // tmp.txt is still rewritten with the new match.
  EXPECT_NE(h.ReadFile("tmp.txt").find("SCORE:520"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(h.home.File("log.txt")));
}

}  // namespace
}  // namespace quiverly::test

namespace quiverly::test {
namespace {

TEST(CountUp, Multiple2DrawsAnOrderEveryTurnAndRecordsIt) {
  Harness h;
  h.s().Click("chkOption(2)");
  // S01 three times scores 1 + 2 + 3 in every order.
  PlayMatch(h, 2, {"S01", "S01", "S01"});
  const std::vector<std::string> lines = Lines(h.ReadFile("STATS.csv"));
  for (int p = 1; p <= 2; ++p) {
    const std::vector<std::string> f = Fields(lines[static_cast<std::size_t>(p)]);
    EXPECT_EQ(f[kFieldGameKind], "CU__SM_");
    EXPECT_EQ(f[kFieldGameName].substr(0, 31), "MULTIPLE COUNTUP[Bull Separate]");
    EXPECT_EQ(f[kFieldScore], "48");
    const std::string& orders = f[kFieldTemp01];
    // "ORDER:" (6) + 8 orders of 6 characters + 7 separators = 61 characters.
    ASSERT_EQ(orders.size(), 6u + 8 * 6 + 7) << orders;
    EXPECT_EQ(orders.substr(0, 6), "ORDER:");
    for (int r = 0; r < 8; ++r) {
      // Order r starts at 6 + 7r and must be one of the six orders of x1, x2 and x3.
      const std::string one = orders.substr(6 + static_cast<std::size_t>(r) * 7, 6);
      EXPECT_TRUE(one == "x1x2x3" || one == "x1x3x2" || one == "x2x1x3" || one == "x3x1x2" || one == "x2x3x1" ||
                  one == "x3x2x1")
          << one;
    }
  }
}

}  // namespace
}  // namespace quiverly::test

namespace quiverly::test {
namespace {

TEST(Awards, EffectButtonsPlayByHandAndTheCountsGoAtTheNextMatch) {
  Harness h;
  // The effect buttons are hidden, so the click has no effect until the double-click shows them.
  h.s().Click("btnEffect(7)");  // hidden: no click
  EXPECT_TRUE(h.host.awards.empty());
  h.s().DblClick("lblMessage");
  ASSERT_TRUE(h.d().btnEffect[7].Shown());
  h.s().Click("btnEffect(7)");
  std::vector<int> sounds;
  for (const auto& a : h.host.awards) sounds.push_back(a[1]);
  EXPECT_EQ(sounds, (std::vector<int>{48, 49, 47, 50, 55, 56, 51}));
  // Playing the effects by hand counts into player 1's awards, and those counts are cleared when
  // the next match starts.
  EXPECT_EQ(h.s().match().iAwardCount[1][kAwardHorse], 1);
  EXPECT_TRUE(h.d().btnEffect[0].enabled);
  EXPECT_EQ(h.d().lblFooter.text, "");
  h.s().DblClick("lblMessage");
  h.Start();
  EXPECT_EQ(h.s().match().iAwardCount[1], (std::array<int, kAwardCount>{}));
}

TEST(Robustness, ClicksKeysAndAnswersInAnyOrder) {
  Harness h;
  std::vector<std::string> names;
  // Every control except btnExit, which would end the scorer and stop the run.
  h.d().ForEach([&](const Control& c) {
    if (c.name != "btnExit") names.push_back(c.name);
  });
  SeededRandom dice(5);
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(dice.Next() * static_cast<double>(n)); };
  const std::vector<int> keys = {kSpaceKey, h.KeyOf("STK"), h.KeyOf("T20"), h.KeyOf("SBL"), h.KeyOf("OUT"),
                                 h.KeyOf("D06"), h.KeyOf("T01"), h.s().keyCodes().iKeyCode[kIdxRST],
                                 h.s().keyCodes().iKeyCode[kIdxPLY], h.s().keyCodes().iKeyCode[kIdxCHG], 999};
  for (int step = 0; step < 10000; ++step) {
    const double r = dice.Next();
    // Keeps at least three answers, each 0 to 3, queued for any dialog.
    if (h.host.answers.size() < 3) h.host.answers.push_back(static_cast<int>(pick(4)));
    if (r < 0.15) h.s().Click(names[pick(names.size())]);
    else if (r < 0.2) h.s().DblClick(names[pick(names.size())]);
    else h.Key(keys[pick(keys.size())]);
    h.Wait(static_cast<std::int64_t>(dice.Next() * 2000));
    // Whatever arrives, a turn never holds more than three darts and the player number never
    // exceeds the player count.
    ASSERT_LE(h.s().match().iDartCount, 3);
    ASSERT_LE(h.s().match().iPlayerNum, h.s().match().iPlayerMax);
  }
  if (h.FileExists("STATS.csv")) {
    for (const std::string& line : Lines(h.ReadFile("STATS.csv"))) {
      // Header lines are skipped, and every other stats line must keep its 81 fields.
      if (line.rfind("REC_INDEX", 0) != 0) {
        EXPECT_EQ(Fields(line).size(), 81u);
      }
    }
  }
}

}  // namespace
}  // namespace quiverly::test

namespace quiverly::test {
namespace {

// Writes each control's name, text, flags as digits, colours and list index on one line, so two
// displays compare as one string.
std::string Snapshot(const Display& d) {
  std::ostringstream out;
  d.ForEach([&](const Control& c) {
    out << c.name << '|' << c.text << '|' << c.visible << c.enabled << c.checked << '|' << c.foreColor << ','
        << c.backColor << '|' << c.listIndex << '\n';
  });
  return out.str();
}

TEST(Timers, SkippingIdleScanTicksChangesNothingThatCanBeSeen) {
  Harness skipping;
  Harness everyTick;
  // One scorer skips idle scan ticks and the other runs every tick; both get the same keys and
  // waits.
  everyTick.s().SetCoalesceIdleScans(false);
  SeededRandom dice(3);
  const std::vector<int> keys = {kSpaceKey, skipping.KeyOf("T20"), skipping.KeyOf("S01"), skipping.KeyOf("DBL"),
                                 skipping.KeyOf("STK"), skipping.KeyOf("D02"), skipping.KeyOf("OUT")};
  for (int step = 0; step < 1500; ++step) {
    const int key = keys[static_cast<std::size_t>(dice.Next() * static_cast<double>(keys.size()))];
    const bool down = dice.Next() < 0.3;
    const std::int64_t wait = static_cast<std::int64_t>(dice.Next() * 1800);
    for (Harness* h : {&skipping, &everyTick}) {
      if (down) h->s().KeyDown(key, 0);
      h->s().KeyUp(key, 0);
    }
    // The displays must match after each key and after every 50 ms of each wait.
    ASSERT_EQ(Snapshot(skipping.d()), Snapshot(everyTick.d())) << "after the key of step " << step;
    for (std::int64_t t = 0; t < wait; t += 50) {
      skipping.Wait(50);
      everyTick.Wait(50);
      ASSERT_EQ(Snapshot(skipping.d()), Snapshot(everyTick.d())) << "step " << step << " at +" << t;
    }
  }
}

}  // namespace
}  // namespace quiverly::test

namespace quiverly::test {
namespace {

// The turn display of a two-player Count-Up as player 2 steps up: his colours and score, and the
// hint of the variant in play.
TEST(BoardDisplay, TheTurnShowsThePlayerAndTheVariantHint) {
  // The option box to check, or -1 for none, and the expected lblShootAt hint.
  struct Case {
    int option;  // chkOption to check, -1 none
    const char* shootAt;
  } cases[] = {
      {-1, ""},
      {1, "SHOOT AT LOW SCORE"},
      {5, "MULTIPLE COUNT X1"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.s().Click("optPlayers(2)");
    if (c.option >= 0) h.s().Click("chkOption(" + std::to_string(c.option) + ")");
    h.Start();
    for (int dart = 0; dart < 3; ++dart) h.Dart("S01");
    h.Start();  // player 2 is up
    // Player 2 starts at 0 and his S07 shows 7.
    EXPECT_EQ(h.d().lblScore.text, "0") << c.option;
    EXPECT_EQ(h.d().lblShootAt.text, c.shootAt) << c.option;
    h.Dart("S07");
    EXPECT_EQ(h.d().lblScore.text, "7") << c.option;
    EXPECT_EQ(h.d().lblPlayerLabel[2].backColor, 0xC000D7);
    EXPECT_EQ(h.d().lblPlayerLabel[2].foreColor, kColorBlack);
    EXPECT_EQ(h.d().lblPlayerLabel[1].foreColor, 0x00D7D7);
    EXPECT_EQ(h.d().lblPlayerLabel[1].backColor, kColorBlack);
    EXPECT_EQ(h.d().lblScore.foreColor, 0xC000D7);
    EXPECT_FALSE(h.d().lblPlayerLabel[3].visible);
  }
}

}  // namespace
}  // namespace quiverly::test

namespace quiverly::test {
namespace {

TEST(IndexedTable, PlayersAreTheirOwnIndexAndStrayIndexesStopDebugBuilds) {
  // Players index the table directly from 1 to 4, so it holds five slots and slot 0 stays 0 here.
  PerPlayer<int> score{};
  score[4] += 60;
  score[1] = 7;
  EXPECT_EQ(score.items, (std::array<int, 5>{0, 7, 0, 0, 60}));
#ifndef NDEBUG
  // In builds without NDEBUG, index 5 or -1 stops the program.
  EXPECT_DEATH(score[5] = 1, "");
  EXPECT_DEATH(score[-1] = 1, "");
#endif
}

}  // namespace
}  // namespace quiverly::test
