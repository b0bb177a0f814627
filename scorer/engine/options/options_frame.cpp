#include "scorer/engine/options/options_frame.h"

namespace quiverly {

Control* OptionsFrame::Find(std::string_view name) {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

void OptionsFrame::ForEach(const std::function<void(const Control&)>& visit) const {
  for (const Control* c : order_) visit(*c);
}

void OptionsFrame::Register(Control& control, std::string name) {
  control.name = name;
  order_.push_back(&control);
  byName_[std::move(name)] = &control;
}

int OptionsFrame::KeyIndex(int keyCode, const KeyCodeMap& keys) {
  if (keyCode == 0) return -1;
  for (int i = 0; i <= kIdxRST; ++i)
    if (keys.iKeyCode[static_cast<std::size_t>(i)] == keyCode) return i;
  return -1;
}

void OptionsFrame::KeyDown(int keyCode, const KeyCodeMap& keys) {
  if (closed_) return;
  const int index = KeyIndex(keyCode, keys);
  if (index == kIdxCHG || index == kIdxCH2) Ok();
  else if (index == kIdxRST) ResetKey();
  else if (index >= 0 && index <= kIdxSBL) SegmentKey(index);
}

}  // namespace quiverly
