/*
 * Draws the input pad's dartboard in twip units, scaled to the requested side. From the outside in
 * it paints a background, the board disc, four bands of twenty pies, both bulls, the wires and the
 * sector numbers. In segmentIds mode each segment is filled with a colour whose red channel is its
 * index plus one, antialiasing is off, and drawing stops after the bulls. save and restore bracket
 * all of it, so the caller's painter state is unchanged on either return.
 */
#include "pad/app/board_painter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "common/key_codes.h"
#include "pad/board_geometry.h"

namespace quiverly {
namespace {

const QColor kBackground(24, 24, 28);
const QColor kBoardBlack(16, 16, 16);
const QColor kCream(236, 222, 186);
const QColor kRed(206, 32, 40);
const QColor kGreen(22, 138, 70);
const QColor kWire(196, 196, 204);

QRectF Circle(double radius) {
  const TwipPoint c = BullCentre();
  return {c.x - radius, c.y - radius, 2 * radius, 2 * radius};
}

// Qt counts degrees counter-clockwise from three o'clock, in sixteenths.
int QtStart(int number) { return static_cast<int>(std::lround((90.0 - SectorAngle(number) - 9.0) * 16)); }
// Each pie starts 9 degrees past its SectorAngle (measured clockwise from twelve o'clock) and
// sweeps 18 degrees counter-clockwise, so it spans 9 degrees either side of its number; twenty
// pies cover the full circle.
constexpr int kSweep = 18 * 16;

// The index is offset by one, so index 0 is not the black of the area off the board.
QColor IdColour(int index) { return QColor(index + 1, 0, 0); }

}  // namespace

void PaintBoard(QPainter& painter, double side, bool segmentIds) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, !segmentIds);
  // Every coordinate below is in twips; this scale maps the picture's kBoardPictureTwips onto side
  // pixels.
  painter.scale(side / kBoardPictureTwips, side / kBoardPictureTwips);
  painter.setPen(Qt::NoPen);
  painter.fillRect(QRectF(0, 0, kBoardPictureTwips, kBoardPictureTwips), segmentIds ? QColor(Qt::black) : kBackground);
  if (!segmentIds) {
    painter.setBrush(kBoardBlack);
    painter.drawEllipse(Circle(kRings.boardEdge));
  }
  // Pies from the outside in: each smaller one covers the inside of the one before.
  struct Band {
    double radius;
    int ring;
  };
  // The order matters: each pie covers the middle of the larger one, leaving rings. The
  // doubleInner pie paints single over the double, and trebleInner paints single again inside the
  // treble.
  const Band bands[] = {{kRings.doubleOuter, kRingDouble},
                        {kRings.doubleInner, kRingSingle},
                        {kRings.trebleOuter, kRingTreble},
                        {kRings.trebleInner, kRingSingle}};
  for (const Band& band : bands) {
    for (std::size_t s = 0; s < SectorOrder().size(); ++s) {
      const int number = SectorOrder()[s];
      // Sectors alternate by position in SectorOrder, so even positions are black singles with red
      // rings and odd ones cream with green.
      const bool dark = s % 2 == 0;  // 20's sector is dark, with red rings
      QColor colour = band.ring == kRingSingle ? (dark ? kBoardBlack : kCream) : (dark ? kRed : kGreen);
      if (segmentIds) colour = IdColour(SegmentIndex(number, band.ring));
      painter.setBrush(colour);
      painter.drawPie(Circle(band.radius), QtStart(number), kSweep);
    }
  }
  // The bulls are drawn after the pies so they cover the pies' common centre.
  painter.setBrush(segmentIds ? IdColour(kIdxSBL) : kGreen);
  painter.drawEllipse(Circle(kRings.outerBull));
  painter.setBrush(segmentIds ? IdColour(kIdxDBL) : kRed);
  painter.drawEllipse(Circle(kRings.innerBull));
  // The id map ends here, so no wire or number colour ever enters it.
  if (segmentIds) {
    painter.restore();
    return;
  }

  // The wires: ring circles and the sector borders between the outer bull and the double ring.
  QPen wire(kWire);
  wire.setWidthF(14);
  painter.setPen(wire);
  painter.setBrush(Qt::NoBrush);
  for (double r : {kRings.innerBull, kRings.outerBull, kRings.trebleInner, kRings.trebleOuter, kRings.doubleInner,
                   kRings.doubleOuter})
    painter.drawEllipse(Circle(r));
  const TwipPoint c = BullCentre();
  for (std::size_t s = 0; s < SectorOrder().size(); ++s) {
    // Borders lie halfway between sector centres, at s * 18 + 9 degrees clockwise from twelve
    // o'clock: 9 degrees for s = 0.
    const double a = (static_cast<double>(s) * 18.0 + 9.0) * std::numbers::pi / 180.0;
    // The y term is negated because y grows downward in the picture.
    const double sx = std::sin(a), sy = -std::cos(a);
    painter.drawLine(QPointF(c.x + sx * kRings.outerBull, c.y + sy * kRings.outerBull),
                     QPointF(c.x + sx * kRings.doubleOuter, c.y + sy * kRings.doubleOuter));
  }

  // The numbers around the board.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(330);
  painter.setFont(font);
  painter.setPen(Qt::white);
  for (int number : SectorOrder()) {
    const double a = SectorAngle(number) * std::numbers::pi / 180.0;
    const QPointF at(c.x + std::sin(a) * kRings.numberRing, c.y - std::cos(a) * kRings.numberRing);
    // An 800 by 500 twip box centred on the number's point, in which the text is centred.
    painter.drawText(QRectF(at.x() - 400, at.y() - 250, 800, 500), Qt::AlignCenter, QString::number(number));
  }
  painter.restore();
}

}  // namespace quiverly
