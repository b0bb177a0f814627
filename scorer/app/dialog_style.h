#pragma once
// The look shared by the scorer's small windows: dark, big type, legible at a distance.
#include <QString>

namespace quiverly {

// Pixels per twip in the small windows (one and a half times the classic 15 twips a pixel).
inline constexpr double kDialogScale = 1.0 / 10.0;
QString DialogStyleSheet();

}  // namespace quiverly
