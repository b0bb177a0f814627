#pragma once
// Kept apart so that the X11 headers, whose macros clash with Qt's names, stay in one file.

#include <memory>

#include "common/qt/lock_keys.h"

namespace quiverly {

// Nothing when no X display can be opened or it lacks the keyboard extension.
std::unique_ptr<LockKeys> CreateX11LockKeys();

}  // namespace quiverly
