#include "tools/picture_gen/icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "tools/picture_gen/dartboard.h"

namespace quiverly::picturegen {
namespace {

const BoardStyle kColours;

// Concentric rings only: twenty segments do not survive being a few pixels wide. Each ring
// keeps at least one whole pixel so none dissolves into its neighbours.
void DrawSmallBoard(QPainter& p, QPointF c, double radius) {
  struct Ring {
    QColor colour;
    double part;  // outer radius as a part of the whole
  };
  static const Ring kRings[] = {
      {QColor(10, 10, 12), 1.0},  {kColours.red, 0.80}, {kColours.light, 0.62},
      {kColours.green, 0.44},     {kColours.dark, 0.30}, {kColours.green, 0.18},
      {kColours.red, 0.08},
  };
  // Below 32 px only the boldest rings: double, single, bull.
  static const Ring kFewRings[] = {
      {QColor(10, 10, 12), 1.0}, {kColours.red, 0.80}, {kColours.light, 0.58},
      {kColours.green, 0.32},    {kColours.red, 0.12},
  };
  const bool few = radius < 15;
  const Ring* begin = few ? std::begin(kFewRings) : std::begin(kRings);
  const Ring* end = few ? std::end(kFewRings) : std::end(kRings);
  p.setPen(Qt::NoPen);
  double previous = radius + 1;
  for (const Ring& ring : std::span(begin, end)) {
    const double r = std::min(previous - 1.0, std::max(1.0, std::round(ring.part * radius * 2) / 2));
    if (r <= 0) break;
    p.setBrush(ring.colour);
    p.drawEllipse(c, r, r);
    previous = r;
  }
}

// A steel dart stuck in the bull, coming in from the upper right.
void DrawDart(QPainter& p, QPointF tip, double size) {
  const QPointF along(std::sqrt(0.5), -std::sqrt(0.5));
  const QPointF across(-along.y(), along.x());
  auto at = [&](double d, double side = 0) { return tip + along * d + across * side; };
  const double width = std::max(2.0, size * 0.075);
  p.setPen(QPen(QColor(200, 200, 205), std::max(1.0, width * 0.3), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(at(0), at(size * 0.08));

  QLinearGradient steel(at(size * 0.2, -width / 2), at(size * 0.2, width / 2));
  steel.setColorAt(0.0, QColor(120, 125, 135));
  steel.setColorAt(0.5, QColor(235, 238, 242));
  steel.setColorAt(1.0, QColor(90, 95, 105));
  p.setPen(QPen(QBrush(steel), width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(at(size * 0.10), at(size * 0.30));

  p.setPen(QPen(QColor(30, 30, 36), std::max(1.0, width * 0.45), Qt::SolidLine, Qt::FlatCap));
  p.drawLine(at(size * 0.30), at(size * 0.40));

  // The flight stays inside the square: its far corners reach about 0.45 of the size from the centre.
  QPainterPath flight;
  flight.moveTo(at(size * 0.36));
  flight.lineTo(at(size * 0.43, width * 1.3));
  flight.lineTo(at(size * 0.52, width * 1.3));
  flight.lineTo(at(size * 0.49));
  flight.lineTo(at(size * 0.52, -width * 1.3));
  flight.lineTo(at(size * 0.43, -width * 1.3));
  flight.closeSubpath();
  p.setPen(QPen(QColor(120, 40, 0), std::max(1.0, size / 128.0)));
  p.setBrush(QColor(255, 170, 20));
  p.drawPath(flight);
}

}  // namespace

QImage AppIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size / 2.0, size / 2.0);
  if (size >= 48) {
    BoardStyle style;
    style.numbers = size >= 256;
    style.wires = size >= 128;
    DrawDartboard(p, centre, size * 0.5, style);
  } else {
    DrawSmallBoard(p, centre, size * 0.5 - 0.5);
  }
  if (size >= 32) DrawDart(p, centre, size);
  return image;
}

}  // namespace quiverly::picturegen
