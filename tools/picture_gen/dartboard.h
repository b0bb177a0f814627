#pragma once
// A dartboard drawn with QPainter, for the backdrop, the menu pictures and the award pictures.

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace quiverly::picturegen {

struct BoardStyle {
  QColor dark{18, 18, 22};
  QColor light{228, 214, 178};
  QColor red{206, 32, 40};
  QColor green{22, 140, 70};
  QColor wire{190, 190, 200};
  bool numbers = true;
  bool wires = true;  // the spider between the segments; too dense to read on small pictures
  double opacity = 1.0;
  double rotationDegrees = 0;  // turns the whole board, for motion across frames
};

// A regulation-looking board of the given outer radius (the number ring included) at centre.
void DrawDartboard(QPainter& p, QPointF centre, double radius, const BoardStyle& style);

}  // namespace quiverly::picturegen
