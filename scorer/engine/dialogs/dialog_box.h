#pragma once
// The rules of the scorer's question box: a message with one to three answer buttons, the number
// picker, and the stuck-key box, worked with the mouse or with the board's keys. The window only
// shows this model and passes clicks, typing and released keys to it.

#include <array>
#include <string>

namespace quiverly {

struct KeyCodeMap;

enum class DialogMode { kMessage, kPicker, kStuck };

struct DialogButton {
  std::string caption;
  bool visible = false;
  int left = 0;  // twips
  int top = 0;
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

  // A click on btnSelect(index). Returns true when the answer is given and the window closes.
  bool Click(int index);
  // A key released while the box has the focus (codes of the board's key map).
  bool KeyUp(int keyCode, const KeyCodeMap& keys);
  // The picker's number box as typed by the user.
  void SetRoundText(const std::string& text) { roundText_ = text; }

  int Result() const { return iDialogResult_; }
  DialogMode Mode() const { return mode_; }
  const std::string& Caption() const { return caption_; }
  const std::string& Message() const { return message_; }
  const std::string& RoundText() const { return roundText_; }
  const DialogButton& Button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
  // The question beep sounds on the first showing of every box but the picker.
  bool BeepsOnShow() const { return mode_ != DialogMode::kPicker; }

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
  std::array<DialogButton, kButtonCount> buttons_{};
};

}  // namespace quiverly
