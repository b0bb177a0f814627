/*
 * Keeps each frame's controls in registration order and by name, and routes outside input to the
 * derived frame. Typed text and list choices are applied here, and board keys become a key code
 * table index handed to Ok, ResetKey or SegmentKey. Once closed_ is set, text, list and key input
 * change nothing.
 */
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
  // The name is copied into the control before it is moved into the map key.
  control.name = name;
  order_.push_back(&control);
  byName_[std::move(name)] = &control;
}

void OptionsFrame::Focus(Control& control) {
  for (Control* c : order_)
    if (c->focused && c != &control) {
      c->focused = false;
      c->Touch();
    }
  control.focused = true;
  control.Touch();
}

bool OptionsFrame::SetText(std::string_view name, std::string_view text) {
  Control* c = Find(name);
  if (!c || !name.starts_with("txt")) return false;
  // Still true for a closed frame or a control that cannot take input, so the caller can tell a
  // known box from an unknown name.
  if (!closed_ && c->Live()) c->SetText(text);
  return true;
}

bool OptionsFrame::SelectItem(std::string_view name, int index) {
  Control* c = Find(name);
  if (!c || !name.starts_with("cbo") || index < 0 || index >= static_cast<int>(c->items.size())) return false;
  if (!closed_ && c->Live()) c->SetListIndex(index);
  return true;
}

int OptionsFrame::KeyIndex(int keyCode, const KeyCodeMap& keys) {
  if (keyCode == 0) return -1;
  for (int i = 0; i <= kIdxRST; ++i)
    if (keys.iKeyCode[static_cast<std::size_t>(i)] == keyCode) return i;
  return -1;
}

bool OptionsFrame::KeyDown(int keyCode, const KeyCodeMap& keys) {
  if (closed_) return false;
  const int index = KeyIndex(keyCode, keys);
  if (index == kIdxCHG || index == kIdxCH2) {
    Ok();
    return true;
  }
  if (index == kIdxRST) return ResetKey();
  if (index >= 0 && index <= kIdxSBL) return SegmentKey(index);
  return false;
}

}  // namespace quiverly
