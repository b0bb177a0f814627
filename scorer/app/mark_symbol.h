#pragma once
// The cricket mark symbol, in the 855-twip square of a mark picture scaled into any rectangle.
#include <QColor>
#include <QPainter>
#include <QRectF>

namespace quiverly {

// iCount 0 (or -1 without bFlag): a short base line; 1 a slash; 2 a cross; 3 (or -1 with bFlag)
// a circled cross; any other value nothing. The rectangle is filled with `back` first.
void PaintMarkSymbol(QPainter& p, const QRectF& rect, int iCount, const QColor& colour, const QColor& back, bool bFlag);

}  // namespace quiverly
