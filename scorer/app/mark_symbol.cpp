/*
 * Paints a cricket mark into any rectangle by drawing in an 855 by 855 unit space scaled to fit.
 */
#include "scorer/app/mark_symbol.h"

namespace quiverly {

void PaintMarkSymbol(QPainter& p, const QRectF& rect, int iCount, const QColor& colour, const QColor& back, bool bFlag) {
  p.save();
  p.fillRect(rect, back);
  p.translate(rect.topLeft());
  // Each axis scales on its own, so a non-square rectangle stretches the symbol.
  p.scale(rect.width() / 855.0, rect.height() / 855.0);
  p.setRenderHint(QPainter::Antialiasing);
  // Thick strokes: the marks are read from across the room.
  p.setPen(QPen(colour, 70, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const int count = iCount == -1 ? (bFlag ? 3 : 0) : iCount;
  if (count == 0) p.drawLine(QPointF(100, 750), QPointF(450, 750));
  if (count >= 1 && count <= 3) p.drawLine(QPointF(750, 50), QPointF(50, 750));
  if (count >= 2 && count <= 3) p.drawLine(QPointF(50, 50), QPointF(750, 750));
  // A circle of radius 350 around (400,400) spans 50 to 750 and meets the ends of both strokes.
  if (count == 3) p.drawEllipse(QPointF(400, 400), 350, 350);
  p.restore();
}

}  // namespace quiverly
