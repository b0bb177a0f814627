/*
 * Paints the pack's pictures with QPainter from shared helpers: a radial background, fading rays,
 * seeded sparkles, a dartboard, a dart, and neon lettering built from fitted text paths and
 * cheaply blurred halos. AwardFrame combines these into one frame of an award. Every moving part
 * is driven by the frame number, so a frame depends only on k, frame and frames. BackPicture and
 * MenuPicture paint the still, window-sized pictures in the same way. Each picture seeds its own
 * sparkle sequence, so repeated builds give identical files. Lettering paths are laid out in
 * device pixels, because the halo is painted over the whole device.
 */
#include "tools/picture_gen/pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "scorer/engine/effects/effect_table.h"
#include "tools/picture_gen/dartboard.h"
#include "tools/resource_pack/pack_layout.h"

namespace quiverly::picturegen {
namespace {

// Colours for one picture. glow tints halos, rays, sparkles and dart flights. fillTop and
// fillBottom are the lettering's upper and lower halves. bgInner and bgOuter are the radial
// background's centre and edge.
struct Theme {
  QColor glow;
  QColor fillTop;
  QColor fillBottom;
  QColor bgInner;
  QColor bgOuter;
};

// Award k's colours (index k - 1).
const std::array<Theme, 7> kThemes{{
    {QColor(0, 220, 255), QColor(255, 255, 255), QColor(120, 230, 255), QColor(0, 60, 90), QColor(0, 6, 14)},
    {QColor(255, 60, 200), QColor(255, 255, 255), QColor(255, 150, 230), QColor(80, 0, 70), QColor(10, 0, 12)},
    {QColor(255, 40, 30), QColor(255, 240, 200), QColor(255, 190, 60), QColor(70, 0, 0), QColor(0, 0, 0)},
    {QColor(255, 150, 0), QColor(255, 255, 200), QColor(255, 170, 0), QColor(100, 30, 0), QColor(12, 4, 0)},
    {QColor(170, 200, 255), QColor(255, 255, 255), QColor(200, 215, 240), QColor(20, 40, 100), QColor(0, 2, 12)},
    {QColor(60, 255, 120), QColor(240, 255, 240), QColor(120, 255, 160), QColor(0, 70, 30), QColor(0, 8, 3)},
    {QColor(255, 90, 30), QColor(255, 250, 220), QColor(255, 120, 40), QColor(100, 20, 0), QColor(12, 2, 0)},
}};

// Fixed-seed sequence, so every build paints the same pictures.
class Sequence {
 public:
  explicit Sequence(std::uint32_t seed) : state_(seed) {}
  // Linear congruential step that wraps modulo 2^32 through unsigned overflow. The top 24 bits
  // divided by 2^24 give a value in [0, 1), never reaching 1.
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 16777216.0;
  }
 private:
  std::uint32_t state_;
};

double EaseOut(double t) { return 1.0 - std::pow(1.0 - std::clamp(t, 0.0, 1.0), 3.0); }

void FillBackground(QPainter& p, QSizeF size, QColor inner, QColor outer, QPointF centre) {
  // The radius is 0.6 of the diagonal. From the middle of the picture the corners lie at 0.5/0.6 ≈
  // 0.83 of it, so the outer colour is nearly, but not fully, reached there.
  QRadialGradient g(centre, std::hypot(size.width(), size.height()) * 0.6);
  g.setColorAt(0.0, inner);
  g.setColorAt(1.0, outer);
  p.fillRect(QRectF(QPointF(0, 0), size), g);
}

void DrawRays(QPainter& p, QPointF centre, double length, int count, double turnDegrees, QColor colour) {
  // save and restore keep the translation, rotation and brush from leaking to the caller. The
  // brush fades from alpha 70 at the centre to 0 at length.
  p.save();
  p.setPen(Qt::NoPen);
  p.translate(centre);
  p.rotate(turnDegrees);
  QRadialGradient fade(QPointF(0, 0), length);
  QColor c = colour;
  c.setAlpha(70);
  fade.setColorAt(0.0, c);
  c.setAlpha(0);
  fade.setColorAt(1.0, c);
  p.setBrush(fade);
  // Each ray is a triangle whose angular width is half the spacing between rays, so rays and gaps
  // are equal. For example, 16 rays lie 22.5° apart and are each 11.25° wide.
  const double half = 180.0 / count / 2.0;
  for (int i = 0; i < count; ++i) {
    const double a = (360.0 / count * i) * std::numbers::pi / 180.0;
    const double w = half * std::numbers::pi / 180.0;
    QPainterPath ray;
    ray.moveTo(0, 0);
    ray.lineTo(length * std::cos(a - w), length * std::sin(a - w));
    ray.lineTo(length * std::cos(a + w), length * std::sin(a + w));
    ray.closeSubpath();
    p.drawPath(ray);
  }
  p.restore();
}

void DrawSparkles(QPainter& p, QSizeF size, std::uint32_t seed, int frame, QColor colour, int count) {
  // Every sparkle draws exactly four values from a fresh Sequence with the same seed. Position,
  // size and phase are therefore identical on every frame, and only the twinkle changes with
  // frame.
  Sequence seq(seed);
  p.save();
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF at(seq.Next() * size.width(), seq.Next() * size.height());
    const double phase = seq.Next() * 2 * std::numbers::pi;
    const double base = 1.5 + seq.Next() * 3.5;
    const double twinkle = 0.5 + 0.5 * std::sin(phase + frame * 1.7);
    // The twinkle maps sin(phase + 1.7·frame) to [0, 1]. The radius runs from 0.4·base to
    // 1.4·base, and the glow disc spreads to four times that, with alpha up to 0.9.
    const double r = base * (0.4 + twinkle);
    QRadialGradient g(at, r * 4);
    QColor c = colour;
    c.setAlphaF(0.9 * twinkle);
    // The core is white at the sparkle's current alpha, the sparkle colour is reached at a quarter
    // of the radius, and the edge fades out.
    g.setColorAt(0.0, QColor(255, 255, 255, c.alpha()));
    g.setColorAt(0.25, c);
    c.setAlpha(0);
    g.setColorAt(1.0, c);
    p.setBrush(g);
    p.drawEllipse(at, r * 4, r * 4);
    // A four-pointed glint on the brighter ones.
    if (twinkle > 0.7) {
      // Glint arms reach 5r each way, with opacity scaled by the twinkle. The pen is reset
      // afterwards so the next glow disc is drawn without an outline.
      QColor line(255, 255, 255, static_cast<int>(200 * twinkle));
      p.setPen(QPen(line, 1.2));
      p.drawLine(at - QPointF(r * 5, 0), at + QPointF(r * 5, 0));
      p.drawLine(at - QPointF(0, r * 5), at + QPointF(0, r * 5));
      p.setPen(Qt::NoPen);
    }
  }
  p.restore();
}

// The lines of text as one path, scaled to fit the box and centred in it.
QPainterPath FittedText(const QStringList& lines, const QRectF& box, double lineGap = 0.92) {
  // Layout happens at a fixed 200 px size; only the final transform decides the size that is
  // drawn.
  QFont font("DejaVu Sans", 100, QFont::Black);
  font.setPixelSize(200);
  font.setStretch(QFont::SemiCondensed);
  const QFontMetricsF metrics(font);
  QPainterPath path;
  double y = 0;
  for (const QString& line : lines) {
    QPainterPath one;
    one.addText(0, 0, font, line);
    const QRectF r = one.boundingRect();
    // Each line is centred on x = 0 and its top is placed at y, so lines of different widths stack
    // centred.
    one.translate(-r.center().x(), y - r.top());
    path.addPath(one);
    // Line pitch is the cap height divided by 0.72, times lineGap. A lineGap of 0.92 packs lines
    // tighter than that; 1.1 spaces them out.
    y += metrics.capHeight() / 0.72 * lineGap;
  }
  const QRectF r = path.boundingRect();
  // The smaller ratio keeps the aspect. A 1000×200 path in a 500×300 box gets min(0.5, 1.5) = 0.5,
  // which fills the width and leaves height to spare.
  const double scale = std::min(box.width() / r.width(), box.height() / r.height());
  // Points go through these steps from last to first: the path's centre moves to the origin, is
  // scaled, then moves to the box's centre.
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(scale, scale);
  t.translate(-r.center().x(), -r.center().y());
  return t.map(path);
}

// A soft halo: the shape painted at a quarter size, shrunk further and scaled back up smoothly,
// which blurs it cheaply; blur grows with shrink.
void DrawHalo(QPainter& p, const QPainterPath& shape, QColor colour, double spread, int shrink) {
  // On an 800×600 award, shrink 24 goes 200×150 → 33×25 → 800×600, and shrink 8 goes 200×150 →
  // 100×75 → 800×600. The smooth upscale spreads whatever the downscale kept.
  constexpr int kPaintShrink = 4;
  // The shape is painted on a separate image without the caller's transform, so it must be in
  // device pixels. The result is drawn back through p, so p's opacity dims the halo too.
  const QSize canvas(p.device()->width(), p.device()->height());
  QImage small(canvas / kPaintShrink, QImage::Format_ARGB32_Premultiplied);
  small.fill(Qt::transparent);
  {
    // This painter lives in its own block, so painting on small is finished before small is
    // scaled.
    QPainter sp(&small);
    sp.setRenderHint(QPainter::Antialiasing);
    sp.scale(1.0 / kPaintShrink, 1.0 / kPaintShrink);
    // Stroking with a pen of width spread, as well as filling, swells the shape by spread/2 on
    // every side before the blur.
    sp.setPen(QPen(colour, spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    sp.setBrush(colour);
    sp.drawPath(shape);
  }
  const QImage blurred = small.scaled(canvas / shrink, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  p.drawImage(QRect(QPoint(0, 0), canvas), blurred.scaled(canvas, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Neon lettering: a wide soft glow, a dark outline, a gradient fill and a bright edge.
void DrawGlowText(QPainter& p, const QPainterPath& text, const Theme& theme, double glow) {
  // Layer order matters: two halos, then a black outline, then the fill with a lighter glow pen.
  // The fill covers the inner half of the black stroke, leaving only its outer half as a dark rim
  // between the glow and the letters.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = text.boundingRect();
  // Widths scale with text height, with a minimum of 1. Lettering 240 px tall gives unit 2, so the
  // wide halo pen is 24·glow and the outline 10 px.
  const double unit = std::max(1.0, r.height() / 120.0);
  QColor wide = theme.glow;
  // A glow above 1 strengthens the halos. At 1.5 the wide halo's alpha is 0.75 and the near one's
  // 0.9; both are clamped at 1.
  wide.setAlphaF(std::clamp(0.5 * glow, 0.0, 1.0));
  DrawHalo(p, text, wide, unit * 12 * glow, 24);
  QColor near = theme.glow;
  near.setAlphaF(std::clamp(0.6 * glow, 0.0, 1.0));
  DrawHalo(p, text, near, unit * 6 * glow, 8);
  p.setPen(QPen(QColor(0, 0, 0, 230), unit * 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(text);
  QLinearGradient fill(r.topLeft(), r.bottomLeft());
  fill.setColorAt(0.0, theme.fillTop);
  // Stops at 0.48 and 0.52 make an almost hard split at mid height. The lower half darkens further
  // towards the base.
  fill.setColorAt(0.48, theme.fillTop);
  fill.setColorAt(0.52, theme.fillBottom);
  fill.setColorAt(1.0, theme.fillBottom.darker(140));
  p.setPen(QPen(theme.glow.lighter(150), unit * 1.2));
  p.setBrush(fill);
  p.drawPath(text);
  p.restore();
}

QStringList TitleLines(std::string_view title) {
  const QString t = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
  // Only these three exact strings are split over two lines. Any other title, including one
  // differing in case or spacing, stays on one line.
  if (t == "THREE IN A BED") return {"THREE IN", "A BED"};
  if (t == "THREE IN THE BLACK") return {"THREE IN", "THE BLACK"};
  if (t == "WHITE HORSE") return {"WHITE", "HORSE"};
  return {t};
}

// A dart in flight: barrel, shaft and flights, pointing along +x before rotation.
void DrawDart(QPainter& p, QPointF tip, double angleDegrees, double length, QColor flight) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(tip);
  p.rotate(angleDegrees);
  // In units of length/100, behind the tip at the origin: point 0–14, barrel 14–44, shaft 44–72,
  // flights 70–100. The rotation then aims the tip along angleDegrees.
  const double u = length / 100.0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 200, 210));
  p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(-14 * u, -1.2 * u), QPointF(-14 * u, 1.2 * u)}));
  QLinearGradient barrel(QPointF(0, -3 * u), QPointF(0, 3 * u));
  barrel.setColorAt(0, QColor(240, 240, 250));
  barrel.setColorAt(0.5, QColor(130, 130, 145));
  barrel.setColorAt(1, QColor(60, 60, 70));
  p.setBrush(barrel);
  p.drawRoundedRect(QRectF(-44 * u, -3 * u, 30 * u, 6 * u), 2 * u, 2 * u);
  p.setBrush(QColor(40, 40, 48));
  p.drawRect(QRectF(-72 * u, -1.3 * u, 28 * u, 2.6 * u));
  QLinearGradient wing(QPointF(-100 * u, 0), QPointF(-70 * u, 0));
  wing.setColorAt(0, flight.lighter(130));
  wing.setColorAt(1, flight.darker(130));
  p.setBrush(wing);
  p.drawPolygon(QPolygonF({QPointF(-70 * u, 0), QPointF(-100 * u, -16 * u), QPointF(-96 * u, 0)}));
  p.drawPolygon(QPolygonF({QPointF(-70 * u, 0), QPointF(-100 * u, 16 * u), QPointF(-96 * u, 0)}));
  p.restore();
}

void Vignette(QPainter& p, QSizeF size, double strength) {
  // Transparent out to 55% of the half diagonal, then darkening to alpha 255·strength at the
  // corners, where the radius ends.
  QRadialGradient g(QPointF(size.width() / 2, size.height() / 2), std::hypot(size.width(), size.height()) / 2);
  g.setColorAt(0.55, QColor(0, 0, 0, 0));
  g.setColorAt(1.0, QColor(0, 0, 0, static_cast<int>(255 * strength)));
  p.fillRect(QRectF(QPointF(0, 0), size), g);
}

}  // namespace

QImage AwardFrame(int k, int frame, int frames) {
  // Award numbers outside 1..7 take the nearest theme.
  const Theme& theme = kThemes[static_cast<std::size_t>(std::clamp(k, 1, 7) - 1)];
  const QSizeF size(pack::kAwardWidth, pack::kAwardHeight);
  // The format has no alpha channel, and the background fill covers the whole image before
  // anything else is drawn.
  QImage image(pack::kAwardWidth, pack::kAwardHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size.width() / 2, size.height() / 2);

  // Frames before the last two bring the name in; then it lands, then it shines.
  const int entrance = std::max(1, frames - 2);
  // With frames = 6, entrance is 4. Frames 1–4 bring the name in with t = EaseOut(frame/4); frame
  // 1 gives 1 - 0.75³ ≈ 0.58. Frame 5 is landed, and frame 6 is final. With 2 or fewer frames,
  // entrance is 1 and only frame 1 enters; a single frame is both entering and final.
  const bool landed = frame > entrance;
  const double t = landed ? 1.0 : EaseOut(static_cast<double>(frame) / entrance);
  const bool final = frame == frames;

  FillBackground(p, size, theme.bgInner, theme.bgOuter, centre);
  // The rays turn 6° per frame. The board unwinds by 4.5° for each remaining frame and rests at 0°
  // on the final one, while its opacity rises from 0.14 towards 0.22 with t.
  DrawRays(p, centre, size.width() * 0.9, 16, 6.0 * frame, theme.glow);

  BoardStyle board;
  board.opacity = 0.14 + 0.08 * t;
  board.numbers = false;
  board.rotationDegrees = 4.5 * (frames - frame);
  DrawDartboard(p, centre, size.height() * 0.62, board);

  // The dart flies in from the lower left and sticks in the bull as the name lands.
  const QPointF bull = centre;
  // The dart starts off screen at the lower left and moves linearly with t. Its angle stays fixed
  // along the line to the bull, atan2(-360, 520) ≈ -34.7° on the 800×600 frame, so it arrives
  // already pointing in.
  const QPointF from(-120, size.height() + 60);
  const QPointF tip = from + (bull - from) * t;
  const double angle = std::atan2(bull.y() - from.y(), bull.x() - from.x()) * 180.0 / std::numbers::pi;
  DrawDart(p, tip, angle, 150, theme.glow);

  // The seed depends only on k, so sparkles stay in place through one award's frames and differ
  // between awards.
  DrawSparkles(p, size, 0xC0FFEEu + static_cast<std::uint32_t>(k), frame, theme.glow, 40);

  const QRectF box(size.width() * 0.06, size.height() * 0.18, size.width() * 0.88, size.height() * 0.64);
  QPainterPath text = FittedText(TitleLines(FindAwardEffect(k)->title), box);
  // Entrance: a zoom from large for most awards; the horse gallops in from the left.
  const double scale = landed ? (final ? 1.0 : 1.05) : 1.0 + 1.6 * std::pow(1.0 - t, 2.0);
  QTransform move;
  // Award 5 also slides in from 1.1 widths to the left. The transform scales about the centre
  // first and applies this shift afterwards.
  if (k == 5 && !landed) move.translate(-size.width() * 1.1 * (1.0 - t), 0);
  move.translate(centre.x(), centre.y());
  move.scale(scale, scale);
  move.translate(-centre.x(), -centre.y());
  text = move.map(text);
  // The entering name fades in from opacity 0.35, and its halos fade with it. Opacity is reset to
  // 1 before anything else is drawn.
  p.setOpacity(landed ? 1.0 : 0.35 + 0.65 * t);
  DrawGlowText(p, text, theme, final ? 1.5 : (landed ? 1.2 : 0.8));
  p.setOpacity(1.0);

  if (final) {
    // A flash ring around the name and a row of stars under it.
    QRadialGradient flash(centre, size.width() * 0.55);
    QColor c = theme.glow;
    c.setAlpha(0);
    flash.setColorAt(0.0, c);
    flash.setColorAt(0.78, c);
    c.setAlpha(90);
    flash.setColorAt(0.86, c);
    c.setAlpha(0);
    flash.setColorAt(1.0, c);
    p.fillRect(QRectF(QPointF(0, 0), size), flash);
    // The stars are fitted into a strip 0.28 of the width and 50 px tall, below the name.
    const QPainterPath stars = FittedText({QStringLiteral("\u2605 \u2605 \u2605")},
                                          QRectF(size.width() * 0.36, size.height() * 0.85, size.width() * 0.28, 50));
    DrawGlowText(p, stars, theme, 0.8);
  }
  // The vignette comes last so it darkens everything, the lettering included.
  Vignette(p, size, 0.6);
  return image;
}

QImage BackPicture() {
  const QSizeF size(pack::kWindowWidth, pack::kWindowHeight);
  QImage image(pack::kWindowWidth, pack::kWindowHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(QPointF(0, 0), QPointF(0, size.height()));
  g.setColorAt(0.0, QColor(12, 16, 30));
  g.setColorAt(1.0, QColor(2, 3, 8));
  p.fillRect(QRectF(QPointF(0, 0), size), g);
  // Fine diagonal pinstripes, barely there, like a cabinet's brushed panel.
  p.setPen(QPen(QColor(255, 255, 255, 7), 1));
  // Lines at 45° run from the bottom edge to the top edge, 9 px apart. Starting x at -height lets
  // stripes that begin left of the picture still cross its lower left corner.
  for (int x = -static_cast<int>(size.height()); x < size.width(); x += 9) {
    p.drawLine(QPointF(x, size.height()), QPointF(x + size.height(), 0));
  }
  BoardStyle board;
  board.opacity = 0.09;
  board.numbers = true;
  // Both boards reach past the edges: the large one past the right and bottom, the small one past
  // the top and left.
  DrawDartboard(p, QPointF(size.width() * 0.86, size.height() * 0.82), size.height() * 0.55, board);
  DrawDartboard(p, QPointF(size.width() * 0.08, size.height() * 0.12), size.height() * 0.3, board);
  // A thin neon rim of the cabinet.
  for (int i = 4; i >= 1; --i) {
    // Four strokes on the same rectangle, widest faintest: widths 12, 9, 6 and 3 with alpha 14,
    // 28, 42 and 56. They stack into a glow that is densest at the line, which is then finished
    // with a crisp 1.2 px line.
    p.setPen(QPen(QColor(0, 190, 255, 14 * (5 - i)), i * 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10, 10, size.width() - 20, size.height() - 20), 18, 18);
  }
  p.setPen(QPen(QColor(120, 220, 255, 120), 1.2));
  p.drawRoundedRect(QRectF(10, 10, size.width() - 20, size.height() - 20), 18, 18);
  Vignette(p, size, 0.55);
  return image;
}

QImage MenuPicture(int which) {
  // which == 1 gives the pink picture with the board left and the text right. Any other value
  // gives the cyan picture with the board right and the text left.
  const bool first = which == 1;
  const QSizeF size(pack::kWindowWidth, pack::kWindowHeight);
  QImage image(pack::kWindowWidth, pack::kWindowHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const Theme theme = first ? Theme{QColor(255, 60, 200), QColor(255, 255, 255), QColor(255, 170, 235),
                                    QColor(60, 0, 70), QColor(4, 0, 10)}
                            : Theme{QColor(0, 200, 255), QColor(255, 255, 255), QColor(150, 230, 255),
                                    QColor(0, 40, 80), QColor(0, 3, 10)};
  const QPointF boardCentre(first ? size.width() * 0.27 : size.width() * 0.73, size.height() * 0.56);
  FillBackground(p, size, theme.bgInner, theme.bgOuter, boardCentre);
  DrawRays(p, boardCentre, size.width(), 20, first ? 0 : 9, theme.glow);

  // Halo behind the board.
  QRadialGradient halo(boardCentre, size.height() * 0.48);
  // The halo keeps alpha 110 out to 0.6 of its radius, about 0.29 of the height. The board, of
  // radius 0.37 of the height, covers that part, so only the fading outer ring shows.
  QColor c = theme.glow;
  c.setAlpha(110);
  halo.setColorAt(0.6, c);
  c.setAlpha(0);
  halo.setColorAt(1.0, c);
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(boardCentre, size.height() * 0.48, size.height() * 0.48);
  BoardStyle board;
  DrawDartboard(p, boardCentre, size.height() * 0.37, board);
  // The angles -35° and 215° mirror each other about the vertical, matching the mirrored layout.
  DrawDart(p, boardCentre + QPointF(first ? 8 : -6, -4), first ? -35 : 215, 170, theme.glow);
  // Frame 0 and a fixed seed per picture give a still, repeatable field of sparkles.
  DrawSparkles(p, size, first ? 0xABCDu : 0xDCBAu, 0, theme.glow, 55);

  const double textLeft = first ? size.width() * 0.56 : size.width() * 0.03;
  const QRectF logoBox(textLeft, size.height() * 0.1, size.width() * 0.41, size.height() * 0.16);
  DrawGlowText(p, FittedText({QStringLiteral("QUIVERLY")}, logoBox), theme, 1.3);
  const QRectF mainBox(textLeft, size.height() * 0.34, size.width() * 0.41, size.height() * 0.3);
  DrawGlowText(p, FittedText(first ? QStringList{"PRESS", "START"} : QStringList{"SELECT", "GAME"}, mainBox),
               theme, 1.1);
  const QRectF lineBox(textLeft, size.height() * 0.72, size.width() * 0.41, size.height() * 0.1);
  const QStringList games = first ? QStringList{"DARTS \u2022 1 TO 4 PLAYERS"}
                                  : QStringList{"01 \u2022 CRICKET \u2022 COUNT-UP", "HALF-IT \u2022 BULL SHOOT"};
  // Keeps the theme's glow but uses grey letters and a weak glow of 0.5 for the list of games.
  Theme quiet = theme;
  quiet.fillTop = QColor(230, 230, 240);
  quiet.fillBottom = QColor(190, 190, 205);
  DrawGlowText(p, FittedText(games, lineBox, 1.1), quiet, 0.5);
  Vignette(p, size, 0.5);
  return image;
}

}  // namespace quiverly::picturegen
