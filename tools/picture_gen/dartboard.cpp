/*
 * Paints a dartboard: a dark radial surround, twenty segments of four ring sectors each, the two
 * bulls, and optionally the numbers. Every radius scales from a 225-unit outer radius, so the
 * double ring ends at 170/225 of the given radius. Opacity, antialiasing and rotation are set
 * between save and restore, which leaves the caller's painter unchanged.
 */
#include "tools/picture_gen/dartboard.h"

#include <QFont>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

namespace quiverly::picturegen {
namespace {

// Segment numbers clockwise from the top; index i matches the i-th sector and label drawn below.
constexpr std::array<int, 20> kNumbers{20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};

// A ring sector between two radii; angles in degrees, counter-clockwise from 3 o'clock.
QPainterPath Sector(QPointF c, double inner, double outer, double start, double sweep) {
  QPainterPath path;
  path.arcMoveTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), start);
  path.arcTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), start, sweep);
  // The inner arc runs backwards from start + sweep to start, so closing the path joins it to the
  // outer arc's first point as one closed band.
  path.arcTo(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), start + sweep, -sweep);
  path.closeSubpath();
  return path;
}

}  // namespace

void DrawDartboard(QPainter& p, QPointF c, double radius, const BoardStyle& style) {
  p.save();
  p.setOpacity(p.opacity() * style.opacity);
  p.setRenderHint(QPainter::Antialiasing);
  // Translating to the centre, rotating and translating back turns the board about its centre
  // rather than about the painter's origin.
  p.translate(c);
  p.rotate(style.rotationDegrees);
  p.translate(-c);

  // Proportions of a real board: double ring outer edge at 170 mm, the number ring beyond it.
  const double unit = radius / 225.0;
  const double rDoubleOut = 170 * unit, rDoubleIn = 162 * unit;
  const double rTrebleOut = 107 * unit, rTrebleIn = 99 * unit;
  const double rOuterBull = 16 * unit, rInnerBull = 6.35 * unit;

  QRadialGradient surround(c, radius);
  surround.setColorAt(0.0, QColor(30, 30, 34));
  surround.setColorAt(0.92, QColor(10, 10, 12));
  surround.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(surround);
  p.drawEllipse(c, radius, radius);

  const QPen wire = style.wires ? QPen(style.wire, std::max(1.0, 1.2 * unit)) : QPen(Qt::NoPen);
  for (int i = 0; i < 20; ++i) {
    // For i = 0 the sector spans 81 to 99 degrees, centred straight up; each next index steps 18
    // degrees clockwise.
    const double start = 90.0 - 9.0 - 18.0 * i;  // segment 20 centred at the top
    const bool even = i % 2 == 0;
    const QColor single = even ? style.dark : style.light;
    const QColor scoring = even ? style.red : style.green;
    p.setPen(wire);
    p.setBrush(scoring);
    p.drawPath(Sector(c, rDoubleIn, rDoubleOut, start, 18));
    p.drawPath(Sector(c, rTrebleIn, rTrebleOut, start, 18));
    p.setBrush(single);
    p.drawPath(Sector(c, rTrebleOut, rDoubleIn, start, 18));
    p.drawPath(Sector(c, rOuterBull, rTrebleIn, start, 18));
  }
  p.setBrush(style.green);
  p.drawEllipse(c, rOuterBull, rOuterBull);
  p.setBrush(style.red);
  p.drawEllipse(c, rInnerBull, rInnerBull);

  if (style.numbers) {
    QFont font("DejaVu Sans", 10, QFont::Bold);
    // The pixel size follows the board but never drops below 6 px.
    font.setPixelSize(std::max(6, static_cast<int>(26 * unit)));
    p.setFont(font);
    p.setPen(QColor(235, 235, 240));
    const double rText = 196 * unit;
    for (int i = 0; i < 20; ++i) {
      const double angle = (90.0 - 18.0 * i) * std::numbers::pi / 180.0;
      // y is subtracted because screen y grows downwards, so an angle of 90 puts the label above
      // the centre.
      const QPointF at(c.x() + rText * std::cos(angle), c.y() - rText * std::sin(angle));
      p.drawText(QRectF(at.x() - 30 * unit, at.y() - 20 * unit, 60 * unit, 40 * unit), Qt::AlignCenter,
                 QString::number(kNumbers[static_cast<std::size_t>(i)]));
    }
  }
  p.restore();
}

}  // namespace quiverly::picturegen
