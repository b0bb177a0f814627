/*
 * Tests the dialog box and name entry models without windows. DialogBoxModel is set up with up to
 * three labels or as a round picker, then answered by board key codes from TestKeys or by Click,
 * and read back through Result. NameEntryModel builds each player's row from the current name and
 * the PNAME presets in QUIVERLY.ini, which the fixture writes into a temporary program folder. Ok
 * settles the names and writes DEFNAME defaults, and Add stores a new preset in the file.
 */
#include <gtest/gtest.h>

#include "common/ini_file.h"
#include "common/key_codes.h"
#include "scorer/engine/dialogs/dialog_box.h"
#include "scorer/engine/dialogs/name_entry.h"
#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

// A board whose segment keys are easy to name in a test: S01..S20 are 101..120, D01..D04 201..204.
KeyCodeMap TestKeys() {
  KeyCodeMap keys;
  for (int n = 1; n <= 20; ++n) keys.iKeyCode[static_cast<std::size_t>(SegmentIndex(n, kRingSingle))] = static_cast<std::int16_t>(100 + n);
  for (int n = 1; n <= 4; ++n) keys.iKeyCode[static_cast<std::size_t>(SegmentIndex(n, kRingDouble))] = static_cast<std::int16_t>(200 + n);
  // 13 and 14 stand for CHG and CH2, 27 for RST and 30 for SBL; the codes only need to differ from
  // each other and from the segment codes.
  keys.iKeyCode[kIdxCHG] = 13;
  keys.iKeyCode[kIdxCH2] = 14;
  keys.iKeyCode[kIdxRST] = 27;
  keys.iKeyCode[kIdxSBL] = 30;
  return keys;
}

TEST(DialogBox, ButtonsArePlacedByTheirNumber) {
  struct Case {
    std::string b1, b2, b3;
    std::vector<int> lefts;
  } cases[] = {{"O K", "", "", {1560}}, {"OK", "Cancel", "", {600, 2400}}, {"A", "B", "C", {120, 1560, 3000}},
               {"", "Only", "", {1560}}};
  for (const Case& c : cases) {
    DialogBoxModel box(1);
    box.SetupDialog("T", "M", c.b1, c.b2, c.b3);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(box.Button(static_cast<int>(i)).visible, i < c.lefts.size());
      if (i < c.lefts.size()) {
        EXPECT_EQ(box.Button(static_cast<int>(i)).left, c.lefts[i]);
      }
    }
  }
}

TEST(DialogBox, BoardKeysAnswerTheQuestion) {
  const KeyCodeMap keys = TestKeys();
  struct Case {
    int key;
    bool closes;
    int result;
  } cases[] = {{13, true, 0}, {14, true, 0}, {109, true, 0}, {110, true, 0}, {101, true, 1}, {27, true, 1},
               {103, false, 1},  // no third button
               {999, false, 1}};
  for (const Case& c : cases) {
    DialogBoxModel box(1);
    box.SetupDialog("Q", "reset?", "OK", "Cancel", "");
    EXPECT_EQ(box.KeyUp(c.key, keys), c.closes) << c.key;
    EXPECT_EQ(box.Result(), c.result) << c.key;
  }
}

TEST(DialogBox, StuckBoxAnswersOnlyToStart) {
  const KeyCodeMap keys = TestKeys();
  // Built with -1, which Result returns until the box is answered.
  DialogBoxModel box(-1);
  box.SetupDialog("STACK", "stuck", "O K", "", "");
  EXPECT_EQ(box.Mode(), DialogMode::kStuck);
  // Segment keys and RST are all ignored in this mode.
  for (int key : {101, 105, 109, 110, 27}) EXPECT_FALSE(box.KeyUp(key, keys));
  EXPECT_EQ(box.Result(), -1);
  // Only 14, the CH2 code, closes it, with 0.
  EXPECT_TRUE(box.KeyUp(14, keys));
  EXPECT_EQ(box.Result(), 0);
}

TEST(DialogBox, PickerStaysInsideItsRange) {
  const KeyCodeMap keys = TestKeys();
  DialogBoxModel box(8);
  // The keys below show the range: +10 from the first value stops at 30, and -10 from 5 stops at
  // 4.
  box.SetupRoundDialog("R", "4 ～ 30 ROUND", 28, 30, 4);
  EXPECT_FALSE(box.BeepsOnShow());
  EXPECT_FALSE(box.KeyUp(120, keys));  // +10 stops at the maximum
  EXPECT_EQ(box.RoundText(), "30");
  EXPECT_FALSE(box.KeyUp(106, keys));  // +1 at the maximum
  EXPECT_EQ(box.Result(), 30);         // the close box keeps the last value shown
  // SetRoundText puts typed text in the box, and Click(0) checks it against the range.
  box.SetRoundText("31");
  EXPECT_FALSE(box.Click(0));          // out of range: the window stays
  box.SetRoundText("5");
  EXPECT_FALSE(box.KeyUp(103, keys));  // -10 stops at the minimum
  EXPECT_FALSE(box.KeyUp(111, keys));
  EXPECT_EQ(box.RoundText(), "4");
  EXPECT_TRUE(box.KeyUp(13, keys));
  EXPECT_EQ(box.Result(), 4);
}

class NameEntryTest : public ::testing::Test {
 protected:
  test::TempProgramFolder home;
  PlayerNames names{};
  void SetUp() override {
    // PNAME02 is empty, so it is the first free preset slot and is left out of the lists.
    home.Write("QUIVERLY.ini", "[WINDOW]\r\nDEFNAME1=\"\"\r\nPNAME01=\"TARO\"\r\nPNAME02=\"\"\r\nPNAME03=\"HANAKO\"\r\n");
    names[1] = "PLAYER1";
    names[2] = "PLAYER2";
    names[3] = "PLAYER3";
    names[4] = "PLAYER4";
  }
};

TEST_F(NameEntryTest, ListsHoldThePresetsAndTheKeysStepThem) {
  const KeyCodeMap keys = TestKeys();
  NameEntryModel entry(names, false, false, false);
  // The player's current name leads the list, followed by the presets in slot order.
  EXPECT_EQ(entry.Row(1).items, (std::vector<std::string>{"PLAYER1", "TARO", "HANAKO"}));
  EXPECT_EQ(entry.Row(1).Text(), "PLAYER1");
  // S01 steps row 1 on by one entry.
  EXPECT_FALSE(entry.KeyUp(101, keys, false));
  EXPECT_FALSE(entry.KeyUp(101, keys, false));
  EXPECT_EQ(entry.Row(1).Text(), "HANAKO");
  EXPECT_FALSE(entry.KeyUp(101, keys, false));  // from the last entry back to the first
  EXPECT_EQ(entry.Row(1).Text(), "PLAYER1");
  EXPECT_FALSE(entry.KeyUp(32, keys, true));     // Space while typing a name is a blank
  EXPECT_TRUE(entry.KeyUp(32, keys, false));
}

TEST_F(NameEntryTest, OkStoresTheDefaultsOfCheckedRows) {
  const KeyCodeMap keys = TestKeys();
  NameEntryModel entry(names, false, false, false);
  // Segment keys pick the row: S02 steps row 2 and D02 turns its default on.
  entry.KeyUp(102, keys, false);  // row 2: TARO
  entry.KeyUp(202, keys, false);  // row 2: default on
  entry.Row(4).defaultEnabled = false;
  entry.Ok();
  EXPECT_EQ(entry.Names()[2], "TARO");
  EXPECT_EQ(ReadIni("WINDOW", "DEFNAME2"), "TARO");
  const std::string file = home.Read("QUIVERLY.ini");
  // Defaults are written with a space after the equals sign and the name in quotes. DEFNAME1,
  // present as empty, is rewritten in that form, and row 4, with its default disabled, writes no
  // DEFNAME4.
  EXPECT_NE(file.find("DEFNAME2= \"TARO\"\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("DEFNAME1= \"\"\r\n"), std::string::npos) << file;
  EXPECT_EQ(IniFile::Load(home.File("QUIVERLY.ini")).Get("WINDOW", "DEFNAME4"), std::nullopt);
}

TEST_F(NameEntryTest, CrossedNamesAndComputerNamesWriteNoDefaults) {
  names[1] = "TARO";
  names[2] = "HANAKO";
  // With the second flag set, the rows can swap names, and the checked default of row 3 writes
  // nothing.
  NameEntryModel crossed(names, true, false, false);
  crossed.Row(1).selected = 2;  // HANAKO
  crossed.Row(2).selected = 1;  // TARO
  crossed.Row(3).defaultChecked = true;
  crossed.Ok();
  EXPECT_EQ(crossed.Names()[1], "HANAKO");
  EXPECT_EQ(ReadIni("WINDOW", "DEFNAME3"), "");

  // With the fourth flag set, row 1's list ends with *ROBO LV8, and a checked default again writes
  // nothing.
  NameEntryModel robo(names, false, false, true);
  robo.Row(1).selected = static_cast<int>(robo.Row(1).items.size()) - 1;  // *ROBO LV8
  robo.Row(2).defaultChecked = true;
  robo.Ok();
  EXPECT_EQ(robo.Names()[1], "*ROBO LV8");
  EXPECT_EQ(IniFile::Load(home.File("QUIVERLY.ini")).Get("WINDOW", "DEFNAME2"), std::nullopt);
}

TEST_F(NameEntryTest, AddingAPresetNameChecksIt) {
  NameEntryModel entry(names, false, false, false);
  struct Case {
    std::string typed;
    std::string message;  // "" when accepted or ignored
  } cases[] = {
      {"PLAYERX", "PLAYERXは追加出来ません"},
      {"*ROBO LV3", "*ROBO LV3は追加出来ません"},
      {"A,B", "「,」は使用出来ません"},
      {"A\"B", "「\"」は使用出来ません"},
      {"   ", ""},
      {"TARO", ""},
      {"ABCDEFGHIJKLMNOPQRST", ""},  // stored cut to 14 bytes
  };
  // Add returns a message only for a refused name. Blanks and a name already in the list return
  // nothing and store nothing, and the 20-letter name is stored.
  for (const Case& c : cases) EXPECT_EQ(entry.Add(c.typed).value_or(""), c.message) << c.typed;
  EXPECT_EQ(ReadIni("WINDOW", "PNAME02"), "ABCDEFGHIJKLMN");  // the first free slot
  // Row lists follow slot order, so the new preset in slot 2 comes between TARO in slot 1 and
  // HANAKO in slot 3.
  EXPECT_EQ(entry.Row(3).items, (std::vector<std::string>{"PLAYER3", "TARO", "ABCDEFGHIJKLMN", "HANAKO"}));
  EXPECT_EQ(entry.Row(3).Text(), "PLAYER3");  // the rows keep what they showed
}

TEST_F(NameEntryTest, FullPresetListIsReported) {
  std::string ini = "[WINDOW]\r\n";
  // Fills PNAME01 to PNAME20, so no slot is free.
  for (int n = 1; n <= 20; ++n) ini += "PNAME" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "=N" + std::to_string(n) + "\r\n";
  home.Write("QUIVERLY.ini", ini);
  NameEntryModel entry(names, false, false, false);
  EXPECT_EQ(entry.Add("NEW").value_or(""), "保存空きスペースがありません。\n不要定義を手動でQUIVERLY.iniから削除して下さい。");
}

TEST_F(NameEntryTest, ANameThatIsNoPresetIsKept) {
  names[1] = "GUEST";
  NameEntryModel entry(names, false, false, false);
  // A current name that is no preset still heads its row and is kept by Ok.
  EXPECT_EQ(entry.Row(1).Text(), "GUEST");
  entry.Ok();
  EXPECT_EQ(entry.Names()[1], "GUEST");
}

}  // namespace
}  // namespace quiverly
