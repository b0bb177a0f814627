/*
 * Picks the pad window for settings.layout: the board picture with its board size, the typed entry
 * with all settings, and the button pad for kButtonPad or any other value.
 */
#include "pad/app/pad_app.h"

#include "pad/app/frm_direct_input.h"
#include "pad/app/frm_direct_input2.h"
#include "pad/app/frm_direct_input3.h"

namespace quiverly {

std::unique_ptr<PadWindow> MakePadWindow(const PadSettings& settings, const KeyCodeMap& keys, PadOutlet& outlet) {
  switch (settings.layout) {
    case PadLayout::kBoardPicture: return std::make_unique<frmDirectInput>(keys, outlet, settings.boardSize);
    case PadLayout::kTypedEntry: return std::make_unique<frmDirectInput2>(keys, outlet, settings);
    case PadLayout::kButtonPad: break;
  }
  return std::make_unique<frmDirectInput3>(keys, outlet);
}

}  // namespace quiverly
