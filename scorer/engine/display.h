#pragma once
// The state of every control of the main window that the rules touch, by the control's name.
// The rules write it; the window mirrors it; tests and the script runner read it back.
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

struct Control {
  std::string name;  // "lblScore", "lblCount(2)"
  std::string text;  // caption of buttons and boxes, text of labels
  bool visible = true;
  bool enabled = true;
  bool checked = false;  // check boxes and option buttons
  std::int32_t foreColor = kColorButtonText;
  std::int32_t backColor = kColorButtonFace;
  double fontSize = 9;
  int left = 0, top = 0, width = 0, height = 0;  // twips
  std::vector<std::string> items;                // list boxes
  int listIndex = -1;
  bool opaque = true;
  std::string toolTip;
  bool tabStop = true;
  bool focused = false;
  const Control* parent = nullptr;  // the frame the control sits in
  std::uint64_t revision = 0;  // raised by Touch() after each change made through the setters

  void SetText(std::string_view value);
  void SetVisible(bool value);
  void SetEnabled(bool value);
  void SetChecked(bool value);
  void SetForeColor(std::int32_t value);
  void SetBackColor(std::int32_t value);
  void SetFontSize(double value);
  void SetTop(int value);
  void SetLeft(int value);
  void SetHeight(int value);
  void SetWidth(int value);
  void SetListIndex(int value);
  void Touch() { ++revision; }
  // Visible itself and inside a visible frame.
  bool Shown() const { return visible && (!parent || parent->Shown()); }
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
      picEffect[4], lblDirectInput[4];

  // "lblCount(2)" or "btnStart"; nullptr for a name the window does not have.
  Control* Find(std::string_view name);
  Control* Find(std::string_view base, int index);
  // Every control in a fixed order.
  void ForEach(const std::function<void(const Control&)>& visit) const;
  // Sum of all revisions: changes whenever any control changes.
  std::uint64_t Revision() const;

 private:
  void Register(Control& control, std::string name);
  std::vector<Control*> order_;
  std::map<std::string, Control*, std::less<>> byName_;
};

}  // namespace quiverly
