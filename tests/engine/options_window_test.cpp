// The base settings and segment enable frames of the options window, as models and as the
// scorer opens and applies them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/ini_file.h"
#include "common/key_codes.h"
#include "scorer/engine/options/base_settings.h"
#include "scorer/engine/options/segment_enable.h"
#include "scorer/engine/quiet_host.h"
#include "tests/engine/engine_harness.h"

namespace quiverly::test {
namespace {

// One user action on the base settings window; Apply chooses how to perform it from the prefix of
// the control name, so the value is ignored for check boxes and anything else that is clicked.
struct Edit {
  std::string control, value;  // a text box's text, a list's index, or "toggle" for a check box
};

// Performs the edits in order: "txt" names get their text set, "cbo" names select the index parsed
// by std::stoi, and every other name is clicked. A failing ASSERT here returns only from Apply, so
// the calling test goes on.
void Apply(BaseSettingsWindow& w, const std::vector<Edit>& edits) {
  for (const Edit& e : edits) {
    if (e.control.starts_with("txt")) ASSERT_TRUE(w.SetText(e.control, e.value)) << e.control;
    else if (e.control.starts_with("cbo")) ASSERT_TRUE(w.SelectItem(e.control, std::stoi(e.value))) << e.control;
    else ASSERT_TRUE(w.Click(e.control)) << e.control;
  }
}

// The frame over a copy of the default settings file.
class BaseFrame : public ::testing::Test {
 protected:
  // Each test starts from a fresh copy of the shipped default settings file inside its own
  // temporary program folder.
  void SetUp() override {
    std::filesystem::copy_file(std::filesystem::path(QUIVERLY_DATA_DIR) / "QUIVERLY.ini", home.File("QUIVERLY.ini"));
  }
  // Loads the settings file at the moment of the call, so a window opened after an earlier OK
  // shows what that OK wrote.
  void Open(BaseSettingsWindow& w) { w.SetUpWindow2(IniFile::Load(home.File("QUIVERLY.ini"))); }
  // Reads a single key back from the settings file on disk, not from any window.
  std::string Stored(const char* section, const char* key) { return ReadIni(section, key); }
  TempProgramFolder home;
};

// Each case edits boxes, toggles the splash switch and presses OK. The window must then either
// close and write the file, or stay open with exactly the offending box focused and the file
// untouched.
TEST_F(BaseFrame, OkStopsAtTheFirstBoxOutOfRangeFocusesItAndWritesNothing) {
  struct Case {
    const char* what;
    std::vector<Edit> edits;
    // An empty name means OK is expected to close the window.
    const char* focused;  // "" = accepted
  };
  // The second and fifth cases show that the checking order, not the order of the edits, picks the
  // focused box. Scan hold time is checked before the bull shoot hit count, and the round limit
  // before the mark count. The last case sets each box to the bound it must accept.
  const std::vector<Case> cases = {
      {"busy time below its range", {{"txtBusyTime", "499"}}, "txtBusyTime"},
      {"the earlier of two bad boxes", {{"txtBullShootHit", "0"}, {"txtScanHoldTime", "99"}}, "txtScanHoldTime"},
      {"remove time above its range", {{"txtRemoveTime", "10001"}}, "txtRemoveTime"},
      {"an empty box reads as 0", {{"txtDirectInputTime", ""}}, "txtDirectInputTime"},
      {"round limit below 20", {{"txtRTCMaxRound", "19"}, {"txtBullShootMark", "2000"}}, "txtRTCMaxRound"},
      {"no bulls", {{"txtBullShootBull", "0"}}, "txtBullShootBull"},
      {"2000 marks, although the tip reads 3000", {{"txtBullShootMark", "2000"}}, "txtBullShootMark"},
      {"text that is no number", {{"txtBullShootHit", "many"}}, "txtBullShootHit"},
      {"every bound itself",
       {{"txtBusyTime", "500"}, {"txtScanHoldTime", "10000"}, {"txtRemoveTime", "100"}, {"txtDirectInputTime", "10000"},
        {"txtRTCMaxRound", "20"}, {"txtBullShootBull", "1000"}, {"txtBullShootMark", "1000"}, {"txtBullShootHit", "1"}},
       ""},
  };
  // The cases share one file, so this snapshot is both the reference for "nothing written" and
  // what is restored after each case.
  const std::string before = home.Read("QUIVERLY.ini");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BaseSettingsWindow w;
    Open(w);
    Apply(w, c.edits);
    w.Click("chkSplash");
    w.Click("btnOK");
    std::vector<std::string> focused;
    // Gathers every focused control, so a refused OK must leave exactly one box focused.
    w.ForEach([&](const Control& control) {
      if (control.focused) focused.push_back(control.name);
    });
    if (*c.focused == '\0') {
      EXPECT_TRUE(w.Closed());
      EXPECT_TRUE(focused.empty());
      // MAXMARK of 1000 follows from the accepted case's own edits, which set the mark box to its
      // bound.
      EXPECT_EQ(Stored("BULL_SHOOT", "MAXMARK"), "1000");
      home.Write("QUIVERLY.ini", before);
      continue;
    }
    EXPECT_FALSE(w.Closed());
    EXPECT_EQ(focused, std::vector<std::string>{c.focused});
    // A refused OK leaves the file byte for byte as it was.
    EXPECT_EQ(home.Read("QUIVERLY.ini"), before);
    // Putting the box right lets the same OK through.
    w.SetText(c.focused, "500");
    // 500 is accepted by every box these cases touch, so after this loop nothing stays out of
    // range.
    for (const Edit& e : c.edits) w.SetText(e.control, "500");
    w.Click("btnOK");
    EXPECT_TRUE(w.Closed());
    // The splash toggle made before the refused OK is still in force and is written by the second
    // OK.
    EXPECT_EQ(Stored("WINDOW", "NOSPLASH"), "1");
    home.Write("QUIVERLY.ini", before);
  }
}

// Changes one control at a time from the defaults and checks four things. The change must land in
// its own key, every other field must write back what it read, and a fresh window must show the
// same state. Finally, every field of the window must be covered by some case.
TEST_F(BaseFrame, EveryControlIsStoredAndShownAgainFromTheFile) {
  struct Case {
    Edit edit;  // from the default settings
    const char* section;
    const char* key;
    const char* stored;
  };
  // The " 77 " case shows that text is stored trimmed. The list cases show that index 0 stores ON,
  // index 1 stores OFF and index 2 stores NOTHING.
  const std::vector<Case> cases = {
      {{"txtBusyTime", "12000"}, "BUTTON", "BUSYTIME", "12000"},
      {{"txtScanHoldTime", "800"}, "BUTTON", "SCANTIME", "800"},
      {{"txtRemoveTime", "100"}, "BUTTON", "REMOVETIME", "100"},
      {{"txtDirectInputTime", "10000"}, "BUTTON", "DIRECTTIME", "10000"},
      {{"txtRTCMaxRound", "1000"}, "ROUND_THE_CLOCK", "MAX_ROUND", "1000"},
      {{"txtBullShootBull", "1"}, "BULL_SHOOT", "MAXBULL", "1"},
      {{"txtBullShootMark", "999"}, "BULL_SHOOT", "MAXMARK", "999"},
      {{"txtBullShootHit", " 77 "}, "BULL_SHOOT", "MAXHIT", "77"},
      {{"chkSegmentOpe", "toggle"}, "BUTTON", "OPTION_OPE", "1"},
      {{"cboNumLockST", "1"}, "BUTTON", "NUMLOCK_ST", "OFF"},
      {{"cboNumLockST", "2"}, "BUTTON", "NUMLOCK_ST", "NOTHING"},
      {{"cboNumLockED", "0"}, "BUTTON", "NUMLOCK_ED", "ON"},
      {{"chkKeyUP", "toggle"}, "BUTTON", "JUDGE_DNEVT", "1"},  // checked at 0: unchecking stores 1
      {{"chkCtrlLED", "toggle"}, "BUTTON", "SCRLK_LED", "1"},
      {{"cboDirectInput", "3"}, "BUTTON", "DIRECT_SIZE", "3"},
      {{"chkLogEnabled", "toggle"}, "SCORE", "REMOVE", "1"},  // checked unless 1: unchecking stores 1
      {{"chkLastRound", "toggle"}, "AWARDS", "LASTROUND", "1"},
      {{"chkSplash", "toggle"}, "WINDOW", "NOSPLASH", "1"},
      {{"chkSplashType", "toggle"}, "WINDOW", "DISPTYPE", "1"},
      {{"chkBullSound", "toggle"}, "AWARDS", "INBULLSOUND", "1"},
      {{"chkSoundCriCU", "toggle"}, "AWARDS", "CRICUSOUND", "1"},
      {{"chkRoboAwards", "toggle"}, "AWARDS", "ROBOAWARDS", "1"},
      {{"chkDispScore", "toggle"}, "SCORE", "DSPALLSCORE", "1"},
      {{"chkRoboType", "toggle"}, "CRICKET", "ROBOTYPE", "1"},
      {{"chkDBLtoCoak", "toggle"}, "BUTTON", "DBL_OPE", "1"},
      {{"chkStats100", "toggle"}, "SCORE", "STATS100", "1"},
  };
  const std::string defaults = home.Read("QUIVERLY.ini");
  std::vector<std::string> covered;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit.control + " " + c.edit.value);
    // The defaults are rewritten before each case, so edits never accumulate across cases.
    home.Write("QUIVERLY.ini", defaults);
    BaseSettingsWindow w;
    Open(w);
    std::vector<std::string> untouched;
    // Captures what the window would write for each field before the edit, so the comparison after
    // OK isolates the one changed key.
    for (std::size_t i = 0; i < kBaseFieldCount; ++i) untouched.push_back(w.StoredValue(i));
    Apply(w, {c.edit});
    const Control& control = *w.Find(c.edit.control);
    // A copy of the control's state as the user left it, taken before OK closes the window.
    const Control shown = control;
    w.Click("btnOK");
    ASSERT_TRUE(w.Closed());
    EXPECT_EQ(Stored(c.section, c.key), c.stored);
    // Every other control writes back what it read.
    for (std::size_t i = 0; i < kBaseFieldCount; ++i) {
      // Fields are matched by key, so only the key this case changes is skipped.
      if (BaseSettingFields()[i].key == std::string_view(c.key)) continue;
      EXPECT_EQ(Stored(BaseSettingFields()[i].section, BaseSettingFields()[i].key), untouched[i]) << i;
    }
    BaseSettingsWindow again;
    Open(again);
    const Control& reread = *again.Find(c.edit.control);
    EXPECT_EQ(reread.checked, shown.checked);
    EXPECT_EQ(reread.listIndex, shown.listIndex);
    // A text box reread from a non-empty stored value shows the stored form, so " 77 " comes back
    // as "77". Any other control must show the text it had before OK.
    EXPECT_EQ(reread.text, c.stored[0] && c.edit.control.starts_with("txt") ? std::string(c.stored) : shown.text);
    covered.push_back(c.edit.control);
  }
  // A field added to the window without a case here fails on its control name.
  for (const BaseSettingField& f : BaseSettingFields())
    EXPECT_NE(std::find(covered.begin(), covered.end(), f.control), covered.end()) << f.control;
}

// Writes odd values straight into the file and checks how a newly opened window reads them. A
// value of 2 leaves chkKeyUP and chkSplash unchecked but chkLogEnabled checked. " on " selects
// index 0, "maybe" selects index 2, an unknown direct size selects index 0, and a text box shows
// its stored text unparsed.
TEST_F(BaseFrame, OpeningShowsTheStoredTextsAndReadsSwitchesTheWayTheWindowWritesThem) {
  struct Case {
    const char* section;
    const char* key;
    const char* stored;
    const char* control;
    bool checked;
    int listIndex;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"BUTTON", "JUDGE_DNEVT", "2", "chkKeyUP", false, -1, ""},
      {"SCORE", "REMOVE", "2", "chkLogEnabled", true, -1, ""},
      {"WINDOW", "NOSPLASH", "2", "chkSplash", false, -1, ""},  // checked only at 1
      {"BUTTON", "NUMLOCK_ST", " on ", "cboNumLockST", false, 0, ""},
      {"BUTTON", "NUMLOCK_ED", "maybe", "cboNumLockED", false, 2, ""},
      {"BUTTON", "DIRECT_SIZE", "7", "cboDirectInput", false, 0, ""},
      {"BUTTON", "SCANTIME", "1500ms", "txtScanHoldTime", false, -1, "1500ms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Each case writes a different key, so values left by earlier cases do not affect it.
    WriteIni(c.section, c.key, c.stored);
    BaseSettingsWindow w;
    Open(w);
    const Control& control = *w.Find(c.control);
    // Which property is compared depends on the case: the list index when one is given, otherwise
    // the text when one is given, otherwise the check state.
    if (c.listIndex >= 0) EXPECT_EQ(control.listIndex, c.listIndex);
    else if (*c.text) EXPECT_EQ(control.text, c.text);
    else EXPECT_EQ(control.checked, c.checked);
  }
}

TEST(BaseSettings, TimingsAndSwitchesAreTakenAtOnceTheRoundLimitAtTheNextStart) {
  Harness h;
  // The harness runs this callback as the user whenever the scorer shows the base settings window.
  h.host.onBaseSettings = [](BaseSettingsWindow& w) {
    w.SetText("txtScanHoldTime", "300");
    w.SetText("txtBusyTime", "900");
    w.SetText("txtRTCMaxRound", "50");
    w.SetText("txtBullShootBull", "7");
    w.Click("chkLogEnabled");
    w.Click("chkSegmentOpe");
    w.Click("btnOK");
  };
  // A double click on the game type label opens the base settings window through the host, which
  // counts each showing.
  ASSERT_TRUE(h.s().DblClick("lblGameType"));
  EXPECT_EQ(h.host.baseSettingsShown, 1);
  const ScorerSettings& s = h.s().settings();
  EXPECT_EQ(s.Int(Setting::kScanTime), 300);
  // The busy time goes straight into the start timer's interval, in milliseconds as typed.
  EXPECT_EQ(h.s().tmrStartBusy.Interval(), 900);
  EXPECT_EQ(s.Int(Setting::kMaxBull), 7);
  EXPECT_TRUE(s.On(Setting::kRemove));
  EXPECT_TRUE(s.On(Setting::kOptionOpe));
  // The round limit stays at its default in memory even though the file already holds 50.
  EXPECT_EQ(s.Int(Setting::kRtcMaxRound), 20);
  EXPECT_NE(h.ReadFile("QUIVERLY.ini").find("MAX_ROUND= 50"), std::string::npos);
  // The scorer's options-open flag is cleared once the window has closed.
  EXPECT_FALSE(h.s().bOptionsOpen);

  // A window left open (a box out of range) changes nothing, in memory or on disk.
  const std::string file = h.ReadFile("QUIVERLY.ini");
  // The mark count of 2000 is refused, so this window stays open when the callback returns.
  h.host.onBaseSettings = [](BaseSettingsWindow& w) {
    w.SetText("txtScanHoldTime", "700");
    w.SetText("txtBullShootMark", "2000");
    w.Click("btnOK");
  };
  ASSERT_TRUE(h.s().Click("btnSetting"));
  EXPECT_EQ(h.host.baseSettingsShown, 2);
  // The in-range scan time typed next to the bad box is not applied either.
  EXPECT_EQ(h.s().settings().Int(Setting::kScanTime), 300);
  EXPECT_EQ(h.ReadFile("QUIVERLY.ini"), file);
}

TEST(BaseSettings, HidingTheMenuSwitchesTakesEffectAtTheNextStartAndShowingThemAtOnce) {
  // The harness starts with OPTION_OPE=1, under which the menu's single-operation switch is
  // hidden.
  Harness h({{"BUTTON", "OPTION_OPE", "1"}});
  EXPECT_FALSE(h.d().chkEnableSingleOpe.visible);
  h.host.onBaseSettings = [](BaseSettingsWindow& w) {
    EXPECT_TRUE(w.Find("chkSegmentOpe")->checked);
    w.Click("chkSegmentOpe");
    w.Click("btnOK");
  };
  h.s().Click("btnSetting");
  // Unchecking the segment option shows the switches right after OK, without a restart.
  EXPECT_TRUE(h.d().chkEnableSingleOpe.visible);
  EXPECT_TRUE(h.d().chkCenter.visible);
}

// ---- The segment enable frame ----

int ScoreAfter(Harness& h, const std::string& seg) {
  // Returns how much one dart changes the first player's score, read from index 1 of iScore.
  const int before = h.s().match().iScore[1];
  h.Dart(seg);
  return h.s().match().iScore[1] - before;
}

// Each answer, and the close box, leads to the same outcome. The scorer asks one confirmation,
// then maps the outer bull's key to a three-space blank while the inner bull keeps its name. In
// play that blank scores nothing and is recorded as the dart's segment.
TEST(SegmentFrame, OuterBullOffAsksToConfirmAndScoresAsAMissUntilTheWindowOpensAgain) {
  // Each of the three buttons, and the close box, lets the choice stand.
  for (int answer : {0, 1, 2, 99}) {
    SCOPED_TRACE(answer);
    Harness h;
    // 99 queues no answer and stands for closing the question with its close box.
    if (answer != 99) h.host.answers = {answer};
    h.host.onSegments = [](SegmentEnableWindow& w) {
      w.Click("chkBull(0)");
      w.Click("btnOK");
    };
    ASSERT_TRUE(h.s().Click("btnSpecial"));
    ASSERT_EQ(h.host.questions.size(), 1u);
    const QuestionRequest& q = h.host.questions[0];
    EXPECT_EQ(q.title, "確認");
    EXPECT_EQ(q.message, "ヒット対象から外れたセグメントは\n再度この画面に来るまで無効です。");
    EXPECT_EQ(q.buttons, (std::vector<std::string>{"O K", "YES", "はい"}));
    EXPECT_EQ(h.s().keyCodes().SegmentForKey(h.KeyOf("SBL")), std::optional<std::string>("   "));
    EXPECT_EQ(h.s().keyCodes().SegmentForKey(h.KeyOf("DBL")), std::optional<std::string>("DBL"));

    h.Start();
    ASSERT_NE(h.s().match().iPlayerNum, 0);
    EXPECT_EQ(ScoreAfter(h, "SBL"), 0);
    EXPECT_GT(ScoreAfter(h, "DBL"), 0);
    EXPECT_EQ(h.s().match().strDartSeg[1], "   ");

    // Any opening of the options window, here the base settings left open, enables it again.
    h.host.answers = {0};
    // With answer 0 queued, the menu button ends the match; an iPlayerNum of 0 means no match is
    // running.
    h.s().Click("btnMenu");
    ASSERT_EQ(h.s().match().iPlayerNum, 0);
    // No callback is set, so this base settings window stays open. The segment is enabled again by
    // the opening alone.
    h.s().Click("btnSetting");
    EXPECT_EQ(h.s().keyCodes().SegmentForKey(h.KeyOf("SBL")), std::optional<std::string>("SBL"));
  }
}

// Drives the window directly with a host that records every question and always returns the same
// answer. When every box is off, OK is refused whatever the answer. Turning one box back on lets
// the next OK ask the usual confirmation and close.
TEST(SegmentFrame, NoSegmentLeftIsRefusedWhateverTheAnswer) {
  for (int answer : {0, 1, 2}) {
    SCOPED_TRACE(answer);
    struct Asking final : QuietHost {
      std::vector<QuestionRequest> asked;
      int answer = 0;
      int Question(const QuestionRequest& r) override {
        asked.push_back(r);
        return answer;
      }
    } host;
    host.answer = answer;
    SegmentEnableWindow w(host);
    // Button 0 clears every box, bulls included, as the ring test below also relies on.
    w.Click("btnAllDisable(0)");
    w.Click("btnOK");
    EXPECT_FALSE(w.Closed());
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0].title, "まじ？");
    EXPECT_EQ(host.asked[0].message, "何処もヒット対象じゃないけど\n本当にこれで満足するんですか？");
    EXPECT_EQ(host.asked[0].buttons, (std::vector<std::string>{"N O", "Cancel", "いいえ"}));
    // One box back on and the same window closes after the confirmation.
    w.Click("chkTriple(19)");
    w.Click("btnOK");
    EXPECT_TRUE(w.Closed());
    EXPECT_EQ(host.asked.back().title, "確認");
    KeyCodeMap keys;
    w.ApplyTo(keys);
    // ApplyTo writes kSegmentEnabled for T20 alone and something else for every other box.
    for (int i = 0; i < kSegmentBoxCount; ++i)
      EXPECT_EQ(keys.iSegEnabled[static_cast<std::size_t>(i)] == kSegmentEnabled, i == IndexOfSegment("T20")) << i;
  }
}

TEST(SegmentFrame, TheScorerKeepsEverySegmentWhenNoSegmentIsLeft) {
  Harness h;
  // One answer is queued for each of the three refused OKs.
  h.host.answers = {0, 1, 2};
  int tries = 0;
  h.host.onSegments = [&](SegmentEnableWindow& w) {
    w.Click("btnAllDisable(0)");
    // Each OK with no box checked asks once and stays open, so three presses give three questions.
    for (; tries < 3; ++tries) w.Click("btnOK");  // refused each time: the window stays open
  };
  h.s().Click("btnSpecial");
  EXPECT_EQ(h.host.questions.size(), 3u);
  // A window left open with no box checked changes nothing, and every segment stays enabled.
  for (int i = 0; i < kSegmentBoxCount; ++i) EXPECT_EQ(h.s().keyCodes().iSegEnabled[static_cast<std::size_t>(i)], kSegmentEnabled);
}

// While the segment window is open, a board key toggles its own box and reports that it handled
// the key. S05 is pressed twice and so ends up checked again. The OUT key is not handled, and the
// key stored at kIdxCHG acts as OK.
TEST(SegmentFrame, BoardKeysToggleTheirOwnBoxAndStartPressesOk) {
  Harness h;
  std::vector<std::string> off;
  h.host.onSegments = [&](SegmentEnableWindow& w) {
    const KeyCodeMap& keys = h.s().keyCodes();
    for (const char* seg : {"T20", "D01", "S05", "SBL", "DBL", "S05"}) EXPECT_TRUE(w.KeyDown(h.KeyOf(seg), keys)) << seg;
    w.ForEach([&](const Control& c) {
      // Unchecked boxes are collected by their display labels, such as "TRIPLE 20", while the
      // window is still open.
      if (c.name.starts_with("chk") && !c.checked) off.push_back(c.text);
    });
    EXPECT_FALSE(w.KeyDown(h.KeyOf("OUT"), keys));
    EXPECT_TRUE(w.KeyDown(keys.iKeyCode[kIdxCHG], keys));
    EXPECT_TRUE(w.Closed());
  };
  // Answers the confirmation that follows the OK given by the CHG key.
  h.host.answers = {0};
  h.s().Click("btnSpecial");
  // Sorted so the comparison does not depend on the window's order of boxes.
  std::sort(off.begin(), off.end());
  EXPECT_EQ(off, (std::vector<std::string>{"D-BULL", "DOUBLE 1", "S-BULL", "TRIPLE 20"}));
  for (const char* seg : {"T20", "D01", "SBL", "DBL"})
    EXPECT_EQ(h.s().keyCodes().SegmentForKey(h.KeyOf(seg)), std::optional<std::string>("   ")) << seg;
  EXPECT_EQ(h.s().keyCodes().SegmentForKey(h.KeyOf("S05")), std::optional<std::string>("S05"));
}

// Boxes are laid out three per number with the ring given by index % 3, and the bulls sit from
// kIdxDBL on. Clearing doubles, then clearing all, then enabling singles and trebles leaves both
// the doubles and the bulls off.
TEST(SegmentFrame, RingButtonsSwitchTheirRingOnly) {
  QuietHost host;
  SegmentEnableWindow w(host);
  w.Click("btnAllDisable(2)");  // doubles
  w.Click("btnAllDisable(0)");
  w.Click("btnAllEnable(1)");   // singles
  w.Click("btnAllEnable(3)");   // trebles
  for (int i = 0; i < kSegmentBoxCount; ++i)
    EXPECT_EQ(w.Box(i).checked, i < kIdxDBL && i % 3 != kRingDouble) << KeyName(i);
}

TEST(SegmentFrame, OpenedFromTheMenuBySingleOperationS09AndNotTwice) {
  Harness h;
  // Single Operation is off, so S09 is scored as a plain dart and opens nothing.
  h.Dart("S09");
  EXPECT_EQ(h.host.segmentsShown, 0);  // Single Operation off: S09 is no command
  h.s().Click("chkEnableSingleOpe");
  ASSERT_TRUE(h.d().chkEnableSingleOpe.checked);
  h.host.onSegments = [&](SegmentEnableWindow&) {
    // A second opening while one window is open, from either button, shows nothing.
    h.s().Click("btnSpecial");  // a second opening while one is open does nothing
    h.s().Click("btnSetting");
  };
  h.Dart("S09");
  // Exactly one segment window was shown and no base settings window.
  EXPECT_EQ(h.host.segmentsShown, 1);
  EXPECT_EQ(h.host.baseSettingsShown, 0);
  EXPECT_EQ(h.d().btnSpecial.text, "!!");
}

}  // namespace
}  // namespace quiverly::test
