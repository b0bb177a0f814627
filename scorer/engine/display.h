#pragma once
// The state of every control of the main window that the rules touch, by the control's name.
// The rules write it; the window mirrors it; tests and the script runner read it back.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quiverly {

// Windows colour numbers (blue in the high byte).
inline constexpr std::int32_t kColorBlack = 0x000000;
inline constexpr std::int32_t kColorWhite = 0xFFFFFF;
inline constexpr std::int32_t kColorRed = 0x0000FF;
inline constexpr std::int32_t kColorButtonFace = -2147483633;     // system colour: button face
inline constexpr std::int32_t kColorAppWorkspace = -2147483636;   // system colour: application workspace
inline constexpr std::int32_t kColorButtonText = -2147483630;     // system colour: button text
// Player colours 1..4.
inline constexpr std::array<std::int32_t, 5> kPlayerColor = {0, 0x00D7D7, 0xC000D7, 0x00D700, 0x0060FF};

// What a control is, which decides how a window draws it and whether a click presses it.
enum class ControlKind {
  kForm,          // the window itself
  kLabel,
  kButton,
  kCheckBox,
  kOptionButton,
  kComboBox,
  kFrame,         // a panel other controls sit in
  kPicture,       // a backdrop or an effect picture: drawn by the window's own layers
  kMarks,         // a Cricket mark box
  kLine,
};

struct Control {
  std::string name;  // "lblScore", "lblCount(2)"
  ControlKind kind = ControlKind::kLabel;
  std::string text;  // caption of buttons and boxes, text of labels
  bool visible = true;
  bool enabled = true;
  bool checked = false;  // check boxes and option buttons
  std::int32_t foreColor = kColorButtonText;
  std::int32_t backColor = kColorButtonFace;
  double fontSize = 9;
  std::string fontName;  // empty: the window's own font
  int alignment = 0;     // 0 left, 1 right, 2 centre
  int left = 0, top = 0, width = 0, height = 0;  // twips
  std::vector<std::string> items;                // list boxes
  int listIndex = -1;
  bool opaque = true;
  std::string toolTip;
  bool tabStop = true;
  bool focused = false;
  // Mark pictures: the symbol drawn (0 empty mark, 1 slash, 2 cross, 3 circled cross, -1 dead:
  // circled cross with markFlag, else the empty mark; -2 nothing).
  int markCount = -2;
  bool markFlag = false;
  bool waitPointer = false;  // the form: the hourglass while the program works on its own
  const Control* parent = nullptr;  // the frame the control sits in
  std::uint64_t revision = 0;  // raised by Touch() after each change made through the setters
  // The number SetNumber last showed, valid while the revision is the one it left.
  long long shownNumber = 0;
  std::uint64_t shownNumberRevision = ~std::uint64_t{0};

  void SetText(std::string_view value);
  // The number in decimal, made without a string of its own.
  void SetNumber(long long value);
  void SetVisible(bool value);
  void SetEnabled(bool value);
  void SetChecked(bool value);
  void SetForeColor(std::int32_t value);
  void SetBackColor(std::int32_t value);
  void SetFontSize(double value);
  void SetFontName(std::string_view value);
  void SetAlignment(int value);
  void SetTop(int value);
  void SetLeft(int value);
  void SetHeight(int value);
  void SetWidth(int value);
  void SetListIndex(int value);
  void SetMark(int count, bool flag);
  void SetWaitPointer(bool value);
  void Touch() { ++revision; }
  // Visible itself and inside a visible frame.
  bool Shown() const { return visible && (!parent || parent->Shown()); }
  // Can take a click: shown, enabled, and in an enabled frame.
  bool Live() const { return Shown() && enabled && (!parent || parent->enabled); }
};

class Display {
 public:
  Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Single controls.
  Control frmMainWindow, lblScore, lblShootAt, lblRound, lblRoundScore, lblDart, lblScoreAll, lblFooter,
      lblMessage, lblDebug, lblDebugValue, lblTime, lblGameType, lblEffect, lblMarkEffect, lblRanking,
      btnStart, btnMenu, btnUtil, btnExit, btnSetting, btnDirectInput, btnStats, btnHelp, btnDispAnother,
      btnSpecial, chkRoundExtend, chkRobo, chkAwards, chkSound, chkDispTotal, chkInputName, chkCenter,
      chkEnableSingleOpe, chkStatsHold, cboOption, fraOptions, fraPlayers, fraEffect, fraDirectInput,
      fraCricketNumber, fraCriTempMarks, fraVsStats, picBackFrame;
  // Control arrays, indexed as the window indexes them (unused slots stay unregistered).
  Control lblCount[4], lblHeader[5], lblPlayerLabel[5], lblPlayerCount[5], lblPrediction[2], lblCuAverage[5],
      lblCuAwards[5], lblCriHeader[4], btnGameChg[2], btnEffect[8], chkOption[6], optPlayers[5], imgEffect[10],
      picEffect[4], lblDirectInput[4], btnSegmentS[21], btnSegmentD[21], btnSegmentT[21], btnSegmentBULL[2];
  // The head-to-head panel of the statistics screen, inside fraVsStats.
  Control lblVsCount[3], lblVsStats[3], lblVsStatsTitle[3], lblVsOrange[6], lblVsGreen[2];
  Control btnSegmentOUT;
  // Cricket: the number labels and close lines by slot 0..6 (20..15, bull), the mark boxes per
  // player 1..4 and slot ("picMarks1P(0)"), the turn's per-dart indicators 1..3.
  Control lblCriNumber[7], lineClosed[7], picMarks[5][7], picTempMarks[4], lblMarkNum[4];

  // "lblCount(2)" or "btnStart"; nullptr for a name the window does not have.
  Control* Find(std::string_view name);
  const Control* Find(std::string_view name) const;
  Control* Find(std::string_view base, int index);
  // Every control in a fixed order.
  void ForEach(const std::function<void(const Control&)>& visit) const;
  // Sum of all revisions: changes whenever any control changes.
  std::uint64_t Revision() const;

 private:
  void Register(Control& control, std::string name);
  void SetUpResultControls();
  std::vector<Control*> order_;
  std::map<std::string, Control*, std::less<>> byName_;
};

}  // namespace quiverly
