#pragma once
// The board picture of the input pad, drawn as vectors so it is sharp at every size.

class QPainter;

namespace quiverly {

// Paints the full picture into a square of side pixels at the painter's origin. With segmentIds
// every segment is filled with the colour qRgb(index + 1, 0, 0) of its hot-spot index and nothing
// else is drawn, without smoothing (black off the scoring area): a map of what the player sees.
void PaintBoard(QPainter& painter, double side, bool segmentIds = false);

}  // namespace quiverly
