/*
 * Holds every control of the main window as plain state and tracks what changed. Each setter
 * stores a value only when it differs and then calls Touch, and SetNumber uses the control's
 * revision to skip rewriting a number already shown. The Display constructor registers each
 * control under its form name, with array elements as "name(i)", in order_ and byName_, then sets
 * parents, design texts and visibility, applies the form layout and builds the head-to-head panel.
 * ForEach visits controls in registration order, Find looks them up by name, and Revision sums all
 * revisions so a caller can cheaply see whether anything changed.
 */
#include "scorer/engine/display.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "scorer/engine/form_layout.h"

namespace quiverly {

namespace {
// Unchanged values return before Touch, so setting a control to what it already shows leaves its
// revision as it was.
template <typename T>
void Assign(Control& c, T& field, const T& value) {
  if (field == value) return;
  field = value;
  c.Touch();
}

// Most texts set are a few characters, and mostly the ones shown already: they are compared and
// copied in place, where the library's general compare and replace would cost a call each.
bool SameText(const std::string& shown, std::string_view value) {
  if (shown.size() != value.size()) return false;
  // Texts longer than 16 characters use the library compare.
  if (value.size() > 16) return shown == value;
  for (std::size_t i = 0; i < value.size(); ++i)
    if (shown[i] != value[i]) return false;
  return true;
}

void CopyText(std::string& shown, std::string_view value) {
  // A text longer than the buffer holds is stored by assign, which may reallocate.
  if (value.size() > shown.capacity()) {
    shown.assign(value);
    return;
  }
  // Within the buffer the last text had. A part of the shown text itself lies at or after the
  // buffer's start, so the forward copy never overwrites what it has still to read.
  shown.resize(value.size());
  std::copy(value.begin(), value.end(), shown.begin());
}
}  // namespace

void Control::SetText(std::string_view value) {
  // Setting the same text again returns before Touch.
  if (SameText(text, value)) return;
  CopyText(text, value);
  Touch();
}
void Control::SetNumber(long long value) {
  // Many writes repeat the number shown: untouched since, the text is still its digits.
  if (shownNumberRevision == revision && shownNumber == value) return;
  char digits[24];
  // 24 characters hold any long long, e.g. -1234 gives the five characters "-1234".
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  // Recorded after SetText, so the stored revision is the one this text produced; any later change
  // to the control moves the revision and makes the next SetNumber write again.
  shownNumber = value;
  shownNumberRevision = revision;
}
void Control::SetVisible(bool value) { Assign(*this, visible, value); }
void Control::SetEnabled(bool value) { Assign(*this, enabled, value); }
void Control::SetChecked(bool value) { Assign(*this, checked, value); }
void Control::SetForeColor(std::int32_t value) { Assign(*this, foreColor, value); }
void Control::SetBackColor(std::int32_t value) { Assign(*this, backColor, value); }
void Control::SetFontSize(double value) { Assign(*this, fontSize, value); }
void Control::SetTop(int value) { Assign(*this, top, value); }
void Control::SetLeft(int value) { Assign(*this, left, value); }
void Control::SetHeight(int value) { Assign(*this, height, value); }
void Control::SetWidth(int value) { Assign(*this, width, value); }
void Control::SetFontName(std::string_view value) {
  if (fontName == value) return;
  fontName = std::string(value);
  Touch();
}
void Control::SetAlignment(int value) { Assign(*this, alignment, value); }
void Control::SetWaitPointer(bool value) { Assign(*this, waitPointer, value); }
void Control::SetListIndex(int value) { Assign(*this, listIndex, value); }
// Count and flag change together with a single Touch.
void Control::SetMark(int count, bool flag) {
  if (markCount == count && markFlag == flag) return;
  markCount = count;
  markFlag = flag;
  Touch();
}

Display::Display() {
// Registers each member under its own identifier, e.g. lblScore as "lblScore".
#define QV_REG(c) Register(c, #c)
  QV_REG(frmMainWindow); QV_REG(lblScore); QV_REG(lblShootAt); QV_REG(lblRound); QV_REG(lblRoundScore);
  QV_REG(lblDart); QV_REG(lblScoreAll); QV_REG(lblFooter); QV_REG(lblMessage); QV_REG(lblDebug);
  QV_REG(lblDebugValue); QV_REG(lblTime); QV_REG(lblGameType); QV_REG(lblEffect); QV_REG(lblMarkEffect);
  QV_REG(lblRanking); QV_REG(btnStart); QV_REG(btnMenu); QV_REG(btnUtil); QV_REG(btnExit); QV_REG(btnSetting);
  QV_REG(btnDirectInput); QV_REG(btnStats); QV_REG(btnHelp); QV_REG(btnDispAnother); QV_REG(btnSpecial);
  QV_REG(chkRoundExtend); QV_REG(chkRobo); QV_REG(chkAwards); QV_REG(chkSound); QV_REG(chkDispTotal);
  QV_REG(chkInputName); QV_REG(chkCenter); QV_REG(chkEnableSingleOpe); QV_REG(chkStatsHold); QV_REG(cboOption);
  QV_REG(fraOptions); QV_REG(fraPlayers); QV_REG(fraEffect); QV_REG(fraDirectInput); QV_REG(fraCricketNumber);
  QV_REG(fraCriTempMarks); QV_REG(fraVsStats); QV_REG(picBackFrame);
#undef QV_REG
  // Registers elements first..last as "base(i)", e.g. lblCount(1) to lblCount(3); elements below
  // first are not registered.
  auto array = [this](Control* controls, const char* base, int first, int last) {
    for (int i = first; i <= last; ++i) Register(controls[i], std::string(base) + "(" + std::to_string(i) + ")");
  };
  array(lblCount, "lblCount", 1, 3);
  array(lblHeader, "lblHeader", 0, 4);
  array(lblPlayerLabel, "lblPlayerLabel", 1, 4);
  array(lblPlayerCount, "lblPlayerCount", 1, 4);
  array(lblPrediction, "lblPrediction", 0, 1);
  array(lblCuAverage, "lblCuAverage", 1, 4);
  array(lblCuAwards, "lblCuAwards", 0, 4);
  array(lblCriHeader, "lblCriHeader", 0, 3);
  array(btnGameChg, "btnGameChg", 0, 1);
  array(btnEffect, "btnEffect", 0, 7);
  array(chkOption, "chkOption", 0, 5);
  array(optPlayers, "optPlayers", 1, 4);
  array(imgEffect, "imgEffect", 0, 9);
  array(picEffect, "picEffect", 1, 3);
  array(lblDirectInput, "lblDirectInput", 1, 3);
  array(btnSegmentS, "btnSegmentS", 1, 20);
  array(btnSegmentD, "btnSegmentD", 1, 20);
  array(btnSegmentT, "btnSegmentT", 1, 20);
  array(btnSegmentBULL, "btnSegmentBULL", 0, 1);
  Register(btnSegmentOUT, "btnSegmentOUT");
  array(lblCriNumber, "lblCriNumber", 0, 6);
  // Gives names picMarks1P(0) to picMarks4P(6): seven mark boxes per player.
  for (int p = 1; p <= 4; ++p) array(picMarks[p], ("picMarks" + std::to_string(p) + "P").c_str(), 0, 6);
  array(lineClosed, "lineClosed", 0, 6);  // after the boxes: the line runs across them
  array(picTempMarks, "picTempMarks", 1, 3);
  array(lblMarkNum, "lblMarkNum", 1, 3);
  for (int k = 0; k < 7; ++k) {
    lblCriNumber[k].parent = &fraCricketNumber;
    // The seven number labels read 20 down to 15, with BULL at index 6.
    lblCriNumber[k].text = k < 6 ? std::to_string(20 - k) : "BULL";
    lblCriNumber[k].alignment = 2;
    // Closed lines and every player's mark boxes start hidden.
    lineClosed[k].visible = false;
    lineClosed[k].foreColor = kColorRed;
    for (int p = 1; p <= 4; ++p) picMarks[p][k].visible = false;
  }
  // Both the temporary mark pictures and their number labels sit in the temporary-marks frame.
  for (int i = 1; i <= 3; ++i) picTempMarks[i].parent = lblMarkNum[i].parent = &fraCriTempMarks;
  array(lblVsCount, "lblVsCount", 1, 2);
  array(lblVsStats, "lblVsStats", 1, 2);
  array(lblVsStatsTitle, "lblVsStatsTitle", 1, 2);
  array(lblVsOrange, "lblVsOrange", 0, 5);
  array(lblVsGreen, "lblVsGreen", 0, 1);
  // All 60 segment buttons, plus the bull and out buttons below, live in the direct-input frame.
  for (int n = 1; n <= 20; ++n)
    for (Control* c : {&btnSegmentS[n], &btnSegmentD[n], &btnSegmentT[n]}) c->parent = &fraDirectInput;
  btnSegmentBULL[0].parent = btnSegmentBULL[1].parent = btnSegmentOUT.parent = &fraDirectInput;
  btnSegmentBULL[0].text = "S-BULL";
  btnSegmentBULL[1].text = "D-BULL";
  btnSegmentOUT.text = "OUT-BOARD";

  for (int i = 0; i < 6; ++i) chkOption[i].parent = &fraOptions;
  chkRoundExtend.parent = &fraOptions;
  cboOption.parent = &fraOptions;
  for (int i = 1; i <= 4; ++i) optPlayers[i].parent = &fraPlayers;
  for (int i = 0; i < 8; ++i) btnEffect[i].parent = &fraEffect;
  for (int i = 1; i <= 3; ++i) lblDirectInput[i].parent = &fraDirectInput;
  // Design-time state of the window.
  frmMainWindow.text = "Quiverly Soleil";
  btnStart.text = "START  /\nPLAYER CHANGE";
  btnMenu.text = "\xEF\xBC\xAD";  // full-width M
  btnUtil.text = "Fix";
  btnExit.text = "\xC3\x97";      // multiplication sign
  btnExit.enabled = false;
  btnGameChg[0].text = "<";
  btnGameChg[1].text = ">";
  btnSetting.text = "\xE8\xA8\xAD";
  chkRobo.text = "v.s.ROBO";
  chkAwards.text = "Display AWARDS&&FEATS";
  chkSound.text = "Sound Effect";
  chkDispTotal.text = "Display Max Round";
  chkCenter.text = "Middle for diddle";
  chkEnableSingleOpe.text = "Single Operation";
  chkRoundExtend.text = "Round Extend";
  cboOption.visible = false;
  fraEffect.visible = false;
  fraDirectInput.visible = false;
  // Properties set after this call win over any the layout gives the same controls.
  ApplyFormLayout(*this);
  chkStatsHold.visible = false;
  chkStatsHold.text = "STATS Display Hold";
  btnDispAnother.text = "Display SW";
  btnDispAnother.visible = false;
  lblRanking.visible = false;
  picBackFrame.visible = false;
  lblEffect.visible = false;
  lblMarkEffect.visible = false;
  for (int i = 1; i <= 4; ++i) optPlayers[i].text = std::to_string(i);
  static const char* const kEffectCaptions[] = {"Hat", "\xE9\xBB\x92", "Bed", "180", "Low", "High", "\xE9\xA6\xAC",
                                                "\xE5\x85\xA8"};
  // Caption i goes to btnEffect(i), 0 through 7.
  for (int i = 0; i < 8; ++i) btnEffect[i].text = kEffectCaptions[i];
  // The head-to-head panel is set up last.
  SetUpResultControls();
}

// The head-to-head panel covers the board: a column per player (name, score, eight rows of
// averages) and the row captions between them.
void Display::SetUpResultControls() {
  // Value rows are 660 twips high from top 2640, so eight rows span 5280 twips.
  constexpr int kRowTop = 2640, kRowHeight = 660, kColumnWidth = 5160, kCaptionWidth = 3495;
  // Captions are centred on the panel: left = (panel width - 3495) / 2.
  constexpr int kCaptionLeft = (kVsPanelWidth - kCaptionWidth) / 2, kColumnInset = 360;
  fraVsStats.visible = false;
  fraVsStats.left = 0;
  fraVsStats.top = 1200;
  fraVsStats.width = kVsPanelWidth;
  fraVsStats.height = kVsPanelHeight;
  fraVsStats.backColor = kColorBlack;
  auto place = [&](Control& c, int left, int top, int width, int height, double font) {
    c.parent = &fraVsStats;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.fontSize = font;
    c.backColor = kColorBlack;
    c.foreColor = kColorWhite;
    c.alignment = 2;
  };
  for (int p = 1; p <= 2; ++p) {
    // Player 1's column sits 360 twips from the left edge and player 2's mirrors it from the right
    // edge.
    const int left = p == 1 ? kColumnInset : kVsPanelWidth - kColumnInset - kColumnWidth;
    place(lblVsStatsTitle[p], left, 120, kColumnWidth, 1080, 20);
    place(lblVsCount[p], left, 1200, kColumnWidth, 1320, 48);
    place(lblVsStats[p], left, kRowTop, kColumnWidth, 8 * kRowHeight, 26);
  }
  // Captions on the value rows: singles on row 0, doubles on 2..3, trios on 5..7; the group
  // names on the empty rows above them.
  static constexpr const char* kOrange[] = {"SINGLES", "FIRST", "SECOND", "FIRST", "SECOND", "THIRD"};
  static constexpr int kOrangeRow[] = {0, 2, 3, 5, 6, 7};
  for (int i = 0; i < 6; ++i) {
    // E.g. "THIRD" on row 7 gets top 2640 + 7 * 660 = 7260.
    place(lblVsOrange[i], kCaptionLeft, kRowTop + kOrangeRow[i] * kRowHeight, kCaptionWidth, kRowHeight, 20);
    lblVsOrange[i].text = kOrange[i];
    lblVsOrange[i].foreColor = 0x0080FF;
  }
  static constexpr const char* kGreen[] = {"DOUBLES", "TRIOS"};
  static constexpr int kGreenRow[] = {1, 4};
  for (int i = 0; i < 2; ++i) {
    place(lblVsGreen[i], kCaptionLeft, kRowTop + kGreenRow[i] * kRowHeight, kCaptionWidth, kRowHeight, 20);
    lblVsGreen[i].text = kGreen[i];
    lblVsGreen[i].foreColor = 0x00C000;
  }
  // Fixed pitch so that the ranking's columns line up.
  lblRanking.fontName = "Monospace";
  lblRanking.fontSize = 14;
  lblRanking.backColor = kColorBlack;
  lblRanking.foreColor = kColorWhite;
}

namespace {

// The window's controls are named after their kind, as the form names them; this is the one
// place that reads the kind from the name.
ControlKind KindOf(std::string_view name) {
  // The first matching prefix wins, so picMarks and picTempMarks must come before pic to get
  // kMarks; names matching no prefix are labels.
  static constexpr std::pair<std::string_view, ControlKind> kPrefixes[] = {
      {"frm", ControlKind::kForm},           {"btn", ControlKind::kButton},
      {"chk", ControlKind::kCheckBox},       {"opt", ControlKind::kOptionButton},
      {"cbo", ControlKind::kComboBox},       {"fra", ControlKind::kFrame},
      {"picMarks", ControlKind::kMarks},     {"picTempMarks", ControlKind::kMarks},
      {"pic", ControlKind::kPicture},        {"img", ControlKind::kPicture},
      {"line", ControlKind::kLine},
  };
  for (const auto& [prefix, kind] : kPrefixes)
    if (name.starts_with(prefix)) return kind;
  return ControlKind::kLabel;
}

}  // namespace

// The kind is read from the name before the control is stored, so every registered control has a
// kind.
void Display::Register(Control& control, std::string name) {
  control.kind = KindOf(name);
  control.name = name;
  order_.push_back(&control);
  byName_.emplace(std::move(name), &control);
}

// Returns nullptr for a name that was never registered.
Control* Display::Find(std::string_view name) {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const Control* Display::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

// Builds the "base(index)" name the array registration used, e.g. Find("btnSegmentS", 20).
Control* Display::Find(std::string_view base, int index) {
  return Find(std::string(base) + "(" + std::to_string(index) + ")");
}

void Display::ForEach(const std::function<void(const Control&)>& visit) const {
  for (const Control* c : order_) visit(*c);
}

// A caller compares this with the sum it saw last; a rise in any control's revision raises the
// sum.
std::uint64_t Display::Revision() const {
  std::uint64_t sum = 0;
  for (const Control* c : order_) sum += c->revision;
  return sum;
}

}  // namespace quiverly
