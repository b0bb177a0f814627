#pragma once
// Pictures of the pad's window for the documentation: the layout as it starts (the board picture
// at each of its sizes, a segment under the mouse), written into a folder; then the pad ends.

#include <QString>

namespace quiverly {

class PadWindow;

void TakePadShots(PadWindow& window, const QString& folder);

}  // namespace quiverly
