/*
 * Builds the base settings frame from one table. Each table row names a control, its caption and
 * tip, the file section and key, its kind and, for number boxes, its range. The constructor lays
 * out number boxes and lists with labels in a left column and check boxes in a right column.
 * SetUpWindow2 fills the controls from an ini, and StoredValue turns each control back into the
 * text the file holds. Ok checks every number box against its range before it loads the file,
 * writes each field and saves. closed_ is shared: SetUpWindow2 clears it, Ok sets it, and Click
 * ignores controls while it is set.
 */
#include "scorer/engine/options/base_settings.h"

#include <cmath>

#include "common/ini_file.h"
#include "common/numbers.h"
#include "common/text_format.h"
#include "common/titles.h"
#include "scorer/engine/host.h"

namespace quiverly {

namespace {

using K = BaseFieldKind;

// clang-format off
constexpr std::array<BaseSettingField, kBaseFieldCount> kFields = {{
  {"txtBusyTime",        "ボタン排他時間(500～20000[ms]:", "", "BUTTON", "BUSYTIME",   K::kNumber, 500, 20000, true},
  {"txtScanHoldTime",    "ヒット判定間隔(100～10000[ms]:", "", "BUTTON", "SCANTIME",   K::kNumber, 100, 10000, true},
  {"txtRemoveTime",      "リムーブ間隔(100～10000[ms]:",   "", "BUTTON", "REMOVETIME", K::kNumber, 100, 10000, true},
  {"txtDirectInputTime", "直接入力間隔(100～10000[ms]:",   "", "BUTTON", "DIRECTTIME", K::kNumber, 100, 10000, false},
  {"txtRTCMaxRound",     "練習メニュー最大ラウンド数:", "(RoundTheClock, BullShoot) 20～1000",
                                                              "ROUND_THE_CLOCK", "MAX_ROUND", K::kNumber, 20, 1000, false},
  {"txtBullShootBull",   "BullShootノルマBULL本数:",     "1～1000", "BULL_SHOOT", "MAXBULL", K::kNumber, 1, 1000, true},
  // The tip has always said 3000; stored files and players rely on the limit of 1000.
  {"txtBullShootMark",   "BullShoot(CRI)ノルマMARK数:",  "1～3000", "BULL_SHOOT", "MAXMARK", K::kNumber, 1, 1000, true},
  {"txtBullShootHit",    "BullShoot(RND)ノルマHIT数:",   "1～1000", "BULL_SHOOT", "MAXHIT",  K::kNumber, 1, 1000, true},
  {"chkSegmentOpe",  "設定変更をセグメントで操作しない",         "", "BUTTON", "OPTION_OPE",  K::kCheck, 0, 0, true},
  {"cboNumLockST",   "開始時NumLock:",                           "", "BUTTON", "NUMLOCK_ST",  K::kNumLock, 0, 0, true},
  {"cboNumLockED",   "終了時NumLock:",                           "", "BUTTON", "NUMLOCK_ED",  K::kNumLock, 0, 0, true},
  {"chkKeyUP",       "KeyUpで処理(通常ON)",                      "", "BUTTON", "JUDGE_DNEVT", K::kCheckInverted, 0, 0, true},
  {"chkCtrlLED",     "ScrLock点滅(通常OFF)",                     "", "BUTTON", "SCRLK_LED",   K::kCheck, 0, 0, true},
  {"cboDirectInput", "直接入力パッド:",                          "", "BUTTON", "DIRECT_SIZE", K::kDirectSize, 0, 0, true},
  {"chkLogEnabled",  "LOGを追記(通常ON)",                        "", "SCORE",  "REMOVE",      K::kCheckInverted, 0, 0, true},
  {"chkLastRound",   "最終ラウンドもAWARDS&&FEATS(通常OFF)",     "", "AWARDS", "LASTROUND",   K::kCheck, 0, 0, true},
  {"chkSplash",      "起動時のスプラッシュウィンドウなし",       "", "WINDOW", "NOSPLASH",    K::kCheck, 0, 0, true},
  {"chkSplashType",  "スプラッシュをまっとうな人向けに変更",     "", "WINDOW", "DISPTYPE",    K::kCheck, 0, 0, true},
  {"chkBullSound",   "ファットブルでもインブルのサウンド使用",   "", "AWARDS", "INBULLSOUND", K::kCheck, 0, 0, true},
  {"chkSoundCriCU",  "CricetCountUpでCricket効果音にする",       "", "AWARDS", "CRICUSOUND",  K::kCheck, 0, 0, true},
  {"chkRoboAwards",  "ロボもAWARDS&&FEATSあり(通常OFF)",         "", "AWARDS", "ROBOAWARDS",  K::kCheck, 0, 0, true},
  {"chkDispScore",   "プレーヤーの全スコアも常時表示(通常OFF)",  "", "SCORE",  "DSPALLSCORE", K::kCheck, 0, 0, true},
  {"chkRoboType",    "ロボの性格を選択する",                     "", "CRICKET", "ROBOTYPE",   K::kCheck, 0, 0, true},
  {"chkDBLtoCoak",   "DBLでMiddle for diddleをONにする",         "", "BUTTON", "DBL_OPE",     K::kCheck, 0, 0, true},
  {"chkStats100",    "01/Cricetで100%スタッツ表示にする",        "", "SCORE",  "STATS100",    K::kCheck, 0, 0, true},
}};
// clang-format on

constexpr std::array<const char*, 3> kNumLockItems = {"ONにする", "OFFにする", "制御しない"};
// Same order as kNumLockItems: list index 0 stores "ON", 1 "OFF", 2 "NOTHING". SetUpWindow2 maps
// the stored word to an index and StoredValue maps it back.
constexpr std::array<const char*, 3> kNumLockStored = {"ON", "OFF", "NOTHING"};
// The list index 0..3 is the number a kDirectSize field stores.
constexpr std::array<const char*, 4> kDirectItems = {"超小型", "小型", "ボード型", "文字列入力"};

// Places in twips: the boxes and lists in a left column (label, then the box), the check boxes in
// a right column, the note and OK below.
constexpr int kMargin = 240;
constexpr int kTop = 720;
constexpr int kLabelWidth = 3300;
constexpr int kBoxLeft = kMargin + kLabelWidth + 60;
constexpr int kBoxWidth = 1200;
constexpr int kListWidth = 1500;
constexpr int kRowStep = 420;
constexpr int kBoxHeight = 330;
constexpr int kCheckLeft = 5400;
constexpr int kCheckWidth = 4080;
constexpr int kCheckStep = 300;
constexpr int kWidth = kCheckLeft + kCheckWidth + kMargin;
// The table has 11 boxes and lists, so the note starts below them: 720 + 11*420 + 120 = 5460. The
// 14 check boxes end at 720 + 14*300 = 4920, so the note also clears the right column.
constexpr int kNoteTop = kTop + 11 * kRowStep + 120;

// These two tests decide the column: boxes and lists go left with a label, and every other kind is
// a check box on the right.
bool IsBox(const BaseSettingField& f) { return f.kind == K::kNumber; }
bool IsList(const BaseSettingField& f) { return f.kind == K::kNumLock || f.kind == K::kDirectSize; }

// The number a box holds, as the checks and the file see it.
long long BoxValue(const Control& box) { return RoundHalfEven(LeadingNumber(TrimBlanks(box.text))); }

}  // namespace

// Callers get the same table and order that the window itself uses.
const std::array<BaseSettingField, kBaseFieldCount>& BaseSettingFields() { return kFields; }

// OK writes to file_, which is the main ini path until SetFile replaces it.
BaseSettingsWindow::BaseSettingsWindow() : file_(IniPath(kMainIniFile)) {
  Register(frmOptions, "frmOptions");
  Register(fraBaseSetting, "fraBaseSetting");
  Register(lblTitle, "lblTitle");
  lblTitle.text = GetOptionTitle();
  lblTitle.left = kMargin, lblTitle.top = 120, lblTitle.width = kWidth - 2 * kMargin, lblTitle.height = 420;
  // Separate counters let each column stack from kTop on its own.
  int row = 0, checkRow = 0;
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const BaseSettingField& f = kFields[i];
    Control& c = field[i];
    Register(c, f.control);
    c.parent = &fraBaseSetting;
    c.toolTip = f.tip;
    if (IsBox(f) || IsList(f)) {
      Control& l = label[i];
      // The label name drops the control's three-letter prefix: "txtBusyTime" gives "lblBusyTime"
      // and "cboNumLockST" gives "lblNumLockST".
      Register(l, std::string("lbl") + (f.control + 3));
      l.text = f.label;
      l.toolTip = f.tip;
      l.parent = &fraBaseSetting;
      // For example, the third box or list (row 2) sits at 720 + 2*420 = 1560 twips.
      const int top = kTop + row++ * kRowStep;
      l.left = kMargin, l.top = top, l.width = kLabelWidth, l.height = kBoxHeight;
      c.left = kBoxLeft, c.top = top, c.width = IsBox(f) ? kBoxWidth : kListWidth, c.height = kBoxHeight;
      if (f.kind == K::kNumLock) c.items.assign(kNumLockItems.begin(), kNumLockItems.end());
      if (f.kind == K::kDirectSize) c.items.assign(kDirectItems.begin(), kDirectItems.end());
    } else {
      // A check box carries its caption in its own text, so label[i] is left untouched for it.
      c.text = f.label;
      c.left = kCheckLeft, c.top = kTop + checkRow++ * kCheckStep, c.width = kCheckWidth, c.height = kCheckStep;
    }
  }
  Register(lblNote, "lblNote");
  lblNote.text = "変更後、一度QUIVERLYを終了して再起動して下さい。そうしないと反映されない項目もあります。";
  lblNote.left = kMargin, lblNote.top = kNoteTop, lblNote.width = kWidth - 2 * kMargin, lblNote.height = 540;
  Register(btnOK, "btnOK");
  btnOK.text = "OK";
  btnOK.width = 1500, btnOK.height = 480;
  // The button is right-aligned: 9720 - 240 - 1500 = 7980.
  btnOK.left = kWidth - kMargin - btnOK.width, btnOK.top = lblNote.top + lblNote.height + 60;
  frmOptions.width = kWidth;
  frmOptions.height = btnOK.top + btnOK.height + 180;
}

// The raw text of each key is read once. Its leading number drives the checks and the direct-input
// list, while number boxes show the raw text unchanged, so an out-of-range stored value appears as
// it is and is caught only at OK.
void BaseSettingsWindow::SetUpWindow2(const IniFile& ini) {
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const BaseSettingField& f = kFields[i];
    Control& c = field[i];
    const std::string raw = ReadIniValue(ini, f.section, f.key);
    const double n = LeadingNumber(raw);
    switch (f.kind) {
      case K::kNumber: c.SetText(raw); break;
      // Any value whose leading number is not exactly 1 leaves the box unchecked.
      case K::kCheck: c.SetChecked(n == 1); break;
      case K::kCheckInverted:
        // JUDGE_DNEVT: judged on key up while it reads 0; REMOVE: the log is kept unless it reads 1.
        c.SetChecked(f.key == std::string_view("JUDGE_DNEVT") ? n == 0 : n != 1);
        break;
      case K::kNumLock: {
        // The comparison ignores case and blanks, so " on " selects index 0. Any unrecognised
        // word, empty included, selects 2, which StoredValue writes as "NOTHING".
        std::string word = TrimBlanks(raw);
        for (char& ch : word)
          if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        c.SetListIndex(word == "ON" ? 0 : word == "OFF" ? 1 : 2);
        break;
      }
      case K::kDirectSize: {
        // Rounding is half-even, so 2.5 gives 2. Anything outside 0..3 falls back to the first
        // item.
        const long long v = RoundHalfEven(n);
        c.SetListIndex(v >= 0 && v <= 3 ? static_cast<int>(v) : 0);
        break;
      }
    }
  }
  // Filling the controls reopens the frame, so a frame closed by OK accepts clicks again.
  closed_ = false;
}

// at() throws std::out_of_range for an index of kBaseFieldCount or more. A number box is stored as
// its rounded leading number, so a leading number of 4000.5 is written as "4000".
std::string BaseSettingsWindow::StoredValue(std::size_t i) const {
  const BaseSettingField& f = kFields.at(i);
  const Control& c = field.at(i);
  switch (f.kind) {
    case K::kNumber: return std::to_string(BoxValue(c));
    case K::kCheck: return c.checked ? "1" : "0";
    case K::kCheckInverted: return c.checked ? "0" : "1";
    // With no selection (negative index) the value written is "NOTHING".
    case K::kNumLock: return kNumLockStored.at(static_cast<std::size_t>(c.listIndex >= 0 ? c.listIndex : 2));
    // With no selection the value written is "0".
    case K::kDirectSize: return std::to_string(c.listIndex >= 0 ? c.listIndex : 0);
  }
  // Reached only by a kind outside the five that are handled, and it gives an empty string.
  return {};
}

// Returns false only for a name this frame does not know. A known control returns true even when
// it is ignored because the frame is closed or the control is not Live. Only "chk" controls toggle
// here; clicking a box or list changes nothing.
bool BaseSettingsWindow::Click(std::string_view name) {
  Control* c = Find(name);
  if (!c) return false;
  if (closed_ || !c->Live()) return true;
  if (c == &btnOK) Ok();
  else if (name.starts_with("chk")) c->SetChecked(!c->checked);
  return true;
}

// Every box is checked in table order before the file is touched, so a refusal leaves the file as
// it was.
void BaseSettingsWindow::Ok() {
  if (closed_) return;
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const BaseSettingField& f = kFields[i];
    if (!IsBox(f)) continue;
    const long long v = BoxValue(field[i]);
    if (v < f.min || v > f.max) {
      // Refused without a message: the first box out of range takes the focus.
      Focus(field[i]);
      return;
    }
  }
  // Values are written into the file as loaded, so keys outside the table keep what was loaded.
  IniFile ini = IniFile::Load(file_);
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    WriteIniValue(ini, kFields[i].section, kFields[i].key, StoredValue(i));
    // Each box is rewritten with the value just stored, so the user sees exactly what went into
    // the file (for example, 4000.5 becomes 4000).
    if (IsBox(kFields[i])) field[i].SetText(StoredValue(i));
  }
  ini.Save(file_);
  // Once set, later clicks and OK do nothing until SetUpWindow2 runs again.
  closed_ = true;
}

// Showing the frame takes no action on the window here.
void Host::ShowBaseSettingsWindow(BaseSettingsWindow&) {}

}  // namespace quiverly
