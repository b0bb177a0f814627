/*
 * Tests how ScorerSettings reads the settings INI. The checks cover defaults for a missing file,
 * range and parse rules of single values, quoted and blank texts, lock states, keys that share a
 * name across sections, generated family key names, and numbers too large for the game table. Most
 * tests parse INI text directly through From. The first and last run a whole Scorer, so the values
 * are seen through the menu, the keyboard, the display and the written file.
 */
#include "scorer/engine/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/ini_file.h"
#include "common/key_codes.h"
#include "scorer/engine/catalogue.h"
#include "tests/engine/engine_harness.h"
#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

// Parses INI text in memory, so these tests need no file on disk.
ScorerSettings From(const std::string& content) { return ScorerSettings::Load(IniFile::Parse(content)); }

// A scorer whose folder has no settings file still starts and plays as a board needs: the menu
// offers Count-Up for one player, a key inside the board's quiet time after a dart is a bounce and
// counts for nothing, and leaving writes the menu's choices into a new settings file.
TEST(ScorerSettings, WithoutASettingsFileTheScorerPlaysAndWritesOne) {
  // Only KEYCODE.ini is copied, so the key table exists but QUIVERLY.ini does not.
  test::TempProgramFolder home;
  std::filesystem::copy_file(std::filesystem::path(QUIVERLY_DATA_DIR) / "KEYCODE.ini", home.File("KEYCODE.ini"));
  // A fixed clock and seed make the run repeatable.
  VirtualClock clock{{2026, 3, 14, 9, 26, 53}};
  SeededRandom random{7};
  test::RecordingHost host{clock};
  Scorer scorer{host, clock, random};
  scorer.Main();
  scorer.Activate();
  EXPECT_EQ(scorer.display().lblGameType.text, "  COUNT-UP");
  EXPECT_TRUE(scorer.display().optPlayers[1].checked);
  EXPECT_TRUE(host.messages.empty());

  // Sends key down then key up, then advances the virtual clock by thenWait milliseconds, so the
  // next press lands exactly that long after this one.
  const auto press = [&](int key, std::int64_t thenWait) {
    scorer.KeyDown(key, 0);
    scorer.KeyUp(key, 0);
    AdvanceTime(scorer, clock, thenWait);
  };
  // Maps a segment index to the key code loaded from KEYCODE.ini.
  const auto key = [&](int index) { return scorer.keyCodes().iKeyCode[static_cast<std::size_t>(index)]; };
  press(kSpaceKey, 4200);
  ASSERT_EQ(scorer.match().iPlayerNum, 1);
  press(key(IndexOfSegment("T20")), 1000);
  press(key(IndexOfSegment("T19")), 1600);  // a second after the first: a bounce
  press(key(IndexOfSegment("S05")), 1600);
  // Worked trace: T20 counts 60, T19 one second later is dropped as a bounce, and S05 another 1.6
  // s later counts 5. That gives two darts and 60 + 5 = 65.
  EXPECT_EQ(scorer.match().iDartCount, 2);
  EXPECT_EQ(scorer.match().iScore[1], 65);

  // The answer is queued before the click because the leave question is asked during it and takes
  // its answer from this queue.
  host.answers.push_back(0);  // yes, leave the match
  scorer.Click("btnExit");
  ASSERT_TRUE(scorer.Ended());
  const IniFile written = IniFile::Load(home.File("QUIVERLY.ini"));
  // The game is written back as the two-digit "01" and the player count as "1".
  EXPECT_EQ(ReadIniValue(written, "GAMETYPE", "LASTGAME"), "01");
  EXPECT_EQ(ReadIniValue(written, "GAMETYPE", "PLAYERS"), "1");
}

// Each case builds a one-key INI from the setting's own section and key. For kScanTime, "0" and
// "-5" fall back to 1500 while "12abc" reads its leading 12. For kStatsLimit, "9" and "21" both
// give 20 and "12" is kept. For kSpeed, "0.05" and "2" give 1.
TEST(ScorerSettings, ValueRules) {
  struct Case {
    Setting id;
    const char* raw;
    // Switch settings are compared as 1 for on and 0 for off; here kScrollLockLed is on only for
    // "1", while kStatsThrow is on for "0" and off for "3".
    double number;  // Int/Real, or 1/0 for switches
  } cases[] = {
      {Setting::kScanTime, "0", 1500},      {Setting::kScanTime, "800", 800},   {Setting::kScanTime, "-5", 1500},
      {Setting::kScanTime, "12abc", 12},    {Setting::kRoboSelect, "6", 1},     {Setting::kRoboSelect, "0", 0},
      {Setting::kRoboSelect, "5", 5},       {Setting::kStatsLimit, "9", 20},    {Setting::kStatsLimit, "12", 12},
      {Setting::kStatsLimit, "21", 20},     {Setting::kSpeed, "0.05", 1},       {Setting::kSpeed, "2", 1},
      {Setting::kSpeed, "0.5", 0.5},        {Setting::kRoboInterval, "99", 2000}, {Setting::kRoboInterval, "5000", 5000},
      {Setting::kLastGame, "99", 1},        {Setting::kLastGame, "08", 8},      {Setting::kPlayers, "5", 1},
      {Setting::kDirectSize, "4", 0},       {Setting::kDirectSize, "2", 2},     {Setting::kMaxHit, "0", 100},
      {Setting::kScrollLockLed, "2", 0},    {Setting::kScrollLockLed, "1", 1},  {Setting::kHoldAddChange, "2", 1},
      {Setting::kHoldAddChange, "-", 0},    {Setting::kStatsThrow, "0", 1},     {Setting::kStatsThrow, "3", 0},
      {Setting::kAwardsShown, "1", 1},      {Setting::kAwardsShown, "2", 0},    {Setting::kRtcMaxRound, "5", 5},
  };
  for (const Case& c : cases) {
    const SettingSpec& spec = SpecOf(c.id);
    // For example, kScanTime with "800" becomes a section line, then KEY=800, using the names
    // stored in its SettingSpec.
    ScorerSettings s = From(std::string("[") + spec.section + "]\n" + spec.key + "=" + c.raw + "\n");
    const SettingValue& v = s.Get(c.id);
    // The four switch types expose their result through on, not number, so the comparison picks
    // the field by type.
    const bool isSwitch = spec.type == SettingType::kOnAt1 || spec.type == SettingType::kOnIfNonzero ||
                          spec.type == SettingType::kOnIfZero || spec.type == SettingType::kCheck;
    EXPECT_DOUBLE_EQ(isSwitch ? (v.on ? 1 : 0) : v.number, c.number) << spec.key << "=" << c.raw;
  }
}

// Surrounding quotes and spaces are stripped from texts, and a blank DEFNAME2 falls back to
// "PLAYER2". For locks, " on " reads as kOn, "Off" as kOff, and an unrecognised word such as
// NOTHING as kUntouched.
TEST(ScorerSettings, TextsAndLockStates) {
  ScorerSettings s = From(
      "[WINDOW]\nDEFNAME1=\"TARO\"\nDEFNAME2=  \nDEFNAME4=  HANAKO  \n"
      "[BUTTON]\nNUMLOCK_ST=\" on \"\nNUMLOCK_ED=NOTHING\n[SCORE]\nVIEWER=\"/usr/bin/less\"\n");
  EXPECT_EQ(s.Text(Setting::kDefName1), "TARO");
  EXPECT_EQ(s.Text(Setting::kDefName2), "PLAYER2");
  EXPECT_EQ(s.Text(Setting::kDefName4), "HANAKO");
  EXPECT_EQ(s.Lock(Setting::kNumLockStart), LockState::kOn);
  EXPECT_EQ(s.Lock(Setting::kNumLockEnd), LockState::kUntouched);
  EXPECT_EQ(s.Text(Setting::kViewer), "/usr/bin/less");
  EXPECT_EQ(From("[BUTTON]\nNUMLOCK_ED=Off\n").Lock(Setting::kNumLockEnd), LockState::kOff);
}

// The same key DSPALLSCORE means a colour number under WINDOW and a switch under SCORE; each
// setting reads only its own section, so 255 and 0 do not mix.
TEST(ScorerSettings, TwoKeysOfTheSameNameInTwoSections) {
  ScorerSettings s = From("[WINDOW]\nDSPALLSCORE=255\n[SCORE]\nDSPALLSCORE=0\n");
  EXPECT_EQ(s.Int(Setting::kWindowAllScoreColor), 255);
  EXPECT_FALSE(s.On(Setting::kShowAllScores));
}

// PresetNameKey pads the number to two digits. GameOptionKey joins the two-digit game number with
// the option character, so game 1 option '3' gives OPTION013.
TEST(ScorerSettings, FamilyKeyNames) {
  EXPECT_EQ(PresetNameKey(1), "PNAME01");
  EXPECT_EQ(PresetNameKey(20), "PNAME20");
  EXPECT_EQ(GameOptionKey(1, '3'), "OPTION013");
  EXPECT_EQ(GameOptionKey(15, 'X'), "OPTION15X");
}

TEST(ScorerSettings, HugeNumbersOfTheGameTableReadAsTheirDefaults) {
  test::Harness h({{"GAMETYPE", "LASTGAME", "05"},
                   {"GAMETYPE", "OPTION05X", "-1e12"},
                   {"GAMETYPE", "OPTION096", "-3"},
                   {"GAMETYPE", "IDX_GAME_EAGLE", "1e300"},
                   {"GAMETYPE", "FC_GAME_301", "1e12"},
                   {"GAMETYPE", "BC_GAME_301", "-2147483648"}});
  Scorer& s = h.s();
  // LASTGAME "05" still selects 301, whatever broken entries sit beside it.
  EXPECT_EQ(s.match().iGameKind, k301);
  for (int kind : s.iMenuGame) EXPECT_NE(kind, kEaglesEye);  // a position off the menu puts it nowhere
  // 1e12 is beyond the int range, so the foreground colour falls back to its default of 0.
  EXPECT_EQ(s.lGameForeColor[k301], 0);
  // -2147483648 still fits in an int, so it is kept as INT32_MIN rather than replaced.
  EXPECT_EQ(s.lGameBackColor[k301], INT32_MIN);
  // The same rule holds outside the game table: 1e12 for a colour reads as 0.
  EXPECT_EQ(ScorerSettings::Load(IniFile::Parse("[WINDOW]\nDSPALLSCORE=1e12\n")).Int(Setting::kWindowAllScoreColor), 0);
  // The Round Extend count is written back as the game's default, not as a wrapped number.
  s.Click("btnGameChg(1)");
  // OPTION05X held -1e12, which read as its default, so clicking the game button writes "0" back.
  EXPECT_EQ(ReadIni("GAMETYPE", "OPTION05X"), "0");
}

}  // namespace
}  // namespace quiverly
