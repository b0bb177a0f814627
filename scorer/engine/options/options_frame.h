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
  // A key code that reached the window: START keys, the reset key and the segments.
  void KeyDown(int keyCode, const KeyCodeMap& keys);
  // The window has unloaded itself (OK passed, or cancelled).
  bool Closed() const { return closed_; }

  Control frmOptions, lblTitle, lblNote, btnOK;

 protected:
  void Register(Control& control, std::string name);
  // The index of the KEYCODE table the key stands for (0..67), -1 for none.
  static int KeyIndex(int keyCode, const KeyCodeMap& keys);
  virtual void SegmentKey(int index) = 0;
  virtual void ResetKey() {}
  virtual void Ok() = 0;
  bool closed_ = false;

 private:
  std::vector<Control*> order_;
  std::map<std::string, Control*, std::less<>> byName_;
};

}  // namespace quiverly
