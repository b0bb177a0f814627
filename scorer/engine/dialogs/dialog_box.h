#pragma once
// The rules of the scorer's question box: a message with one to three answer buttons, the number
// picker, and the stuck-key box, worked with the mouse or with the board's keys. The window only
// shows this model and passes clicks, typing and released keys to it.

#include <array>
#include <string>

namespace quiverly {

struct KeyCodeMap;
class Random;

// kRoboLevel and kRoboType: the computer opponent's level and personality choices.
enum class DialogMode { kMessage, kPicker, kStuck, kRoboLevel, kRoboType };

struct DialogButton {
  std::string caption;
  bool visible = false;
  int left = 0;  // twips
  int top = 0;
  std::string tooltip;
};

class DialogBoxModel {
 public:
  static constexpr int kButtonCount = 9;
  static constexpr int kButtonWidth = 1215;  // twips
  static constexpr int kButtonHeight = 375;

  // result is what stands when the window is closed by its close box.
  explicit DialogBoxModel(int result) : iDialogResult_(result) {}

  void SetupDialog(const std::string& caption, const std::string& message, const std::string& button1,
                   const std::string& button2, const std::string& button3);
  void SetupRoundDialog(const std::string& caption, const std::string& message, int iDefault, int iMax, int iMin);
  // The level dialog: LEVEL 1..8 and "???" (a level drawn at random, answered as 101..107).
  // lastChoice (0..8) has the focus.
  void SetupRoboDialog(const std::string& caption, int lastChoice, Random& random);
  // The type dialog: TYPE 1..5 and "???" (a type 1..4 drawn at random, answered as 101..104);
  // tooltips carry each type's weights, the check box asks for a faithful personality.
  struct TypeWeights {
    int open = 0, close = 0, push = 0;
  };
  void SetupRoboTypeDialog(const std::string& caption, const std::array<TypeWeights, 6>& weights, bool typeRandom,
                           int select, Random& random);

  // A click on btnSelect(index). Returns true when the answer is given and the window closes.
  bool Click(int index);
  // A key released while the box has the focus (codes of the board's key map).
  bool KeyUp(int keyCode, const KeyCodeMap& keys);
  // The picker's number box as typed by the user.
  void SetRoundText(const std::string& text) { roundText_ = text; }

  int Result() const { return iDialogResult_; }
  // The button that has the focus when the box opens.
  int FocusIndex() const { return focus_; }
  // chkValue, shown by the type dialog.
  bool CheckVisible() const { return checkVisible_; }
  bool Checked() const { return checked_; }
  void SetChecked(bool on) { checked_ = on; }
  const std::string& CheckCaption() const { return checkCaption_; }
  DialogMode Mode() const { return mode_; }
  const std::string& Caption() const { return caption_; }
  const std::string& Message() const { return message_; }
  const std::string& RoundText() const { return roundText_; }
  const DialogButton& Button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
  // The question beep sounds on the first showing of every box but the picker.
  bool BeepsOnShow() const { return mode_ == DialogMode::kMessage || mode_ == DialogMode::kStuck; }

 private:
  int RoundValue() const;
  void ShowRound(int value);

  int iDialogResult_;
  DialogMode mode_ = DialogMode::kMessage;
  std::string caption_;
  std::string message_;
  std::string roundText_;
  int max_ = 0;
  int min_ = 0;
  int focus_ = 0;
  bool checkVisible_ = false;
  bool checked_ = false;
  std::string checkCaption_;
  Random* random_ = nullptr;
  std::array<DialogButton, kButtonCount> buttons_{};
};

}  // namespace quiverly
