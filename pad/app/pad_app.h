#pragma once
// The pad's window of the layout the settings choose.

#include <memory>

#include "pad/app/pad_window.h"
#include "pad/pad_settings.h"

namespace quiverly {

std::unique_ptr<PadWindow> MakePadWindow(const PadSettings& settings, const KeyCodeMap& keys, PadOutlet& outlet);

}  // namespace quiverly
