#pragma once
// What the frames of the options window share: their controls by name, and the board key that
// arrived (the window answers to the segments named in its captions).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/key_codes.h"
#include "scorer/engine/display.h"

namespace quiverly {

class OptionsFrame {
 public:
  OptionsFrame() = default;
  OptionsFrame(const OptionsFrame&) = delete;
  OptionsFrame& operator=(const OptionsFrame&) = delete;
  virtual ~OptionsFrame() = default;

  // "chkDblIn(2)" or "btnOK"; nullptr for a name the frame does not have.
  Control* Find(std::string_view name);
  void ForEach(const std::function<void(const Control&)>& visit) const;
  // Click handler by control name; false for a name without one. A hidden or disabled control
  // takes no click, as on the screen.
  virtual bool Click(std::string_view name) = 0;
  // Typing into a text box ("txt..."); false for a name that is no text box of the frame. A box
  // that cannot take input keeps its text.
  bool SetText(std::string_view name, std::string_view text);
  // Choosing an entry of a list ("cbo..."); false for a name that is no list or an index outside it.
  bool SelectItem(std::string_view name, int index);
  // A key code that reached the window: START keys, the reset key and the segments. True when
  // the frame used it; any other key belongs to the control that has the focus.
  bool KeyDown(int keyCode, const KeyCodeMap& keys);
  // The window has unloaded itself (OK passed, or cancelled).
  bool Closed() const { return closed_; }

  Control frmOptions, lblTitle, lblNote, btnOK;

 protected:
  void Register(Control& control, std::string name);
  // Gives the focus to one control (the window follows).
  void Focus(Control& control);
  // The index of the KEYCODE table the key stands for (0..67), -1 for none.
  static int KeyIndex(int keyCode, const KeyCodeMap& keys);
  // A segment key (index 0..61); true when a control of the frame answers to it.
  virtual bool SegmentKey(int index) = 0;
  virtual bool ResetKey() { return false; }
  virtual void Ok() = 0;
  bool closed_ = false;

 private:
  std::vector<Control*> order_;
  std::map<std::string, Control*, std::less<>> byName_;
};

}  // namespace quiverly
