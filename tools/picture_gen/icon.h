#pragma once
// The programs' icon: a dartboard with a dart in the bull.

#include <QImage>

namespace quiverly::picturegen {

// The standard sizes of the desktop's icon theme, each drawn on its own pixel grid.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The icon drawn at size x size pixels; small sizes leave out detail that would blur.
QImage AppIcon(int size);

}  // namespace quiverly::picturegen
