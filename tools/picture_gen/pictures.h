#pragma once
// The pack's pictures: award frames, the board backdrop and the two menu pictures.

#include <QImage>

namespace quiverly::picturegen {

// Frame 1..frames of award k (1..7); the lettering moves in over the first frames and settles.
QImage AwardFrame(int k, int frame, int frames);
// The window's picture during a match: dark and quiet, so the scoreboard reads on it.
QImage BackPicture();
// Menu picture 1 or 2, alternating while the menu waits for players.
QImage MenuPicture(int which);

}  // namespace quiverly::picturegen
