#include "scorer/app/board_view.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <chrono>
#include <vector>

#include "common/key_codes.h"
#include "common/picture_cache.h"
#include "common/qt/app_folder.h"
#include "scorer/app/font_setup.h"
#include "scorer/app/mark_symbol.h"
#include "scorer/app/win_colors.h"
#include "scorer/engine/effects/effect_table.h"
#include "scorer/engine/form_layout.h"
#include "scorer/engine/scorer.h"

namespace quiverly {

namespace {

const QColor kScreen(0x05, 0x07, 0x0d);
const QColor kAccent(0xff, 0xc8, 0x2e);
const QColor kEdge(0x3f, 0x86, 0xc9);

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// Controls a click presses; the others take a double click at most.
bool Pressable(const Control* c) {
  return c && (c->kind == ControlKind::kButton || c->kind == ControlKind::kCheckBox ||
               c->kind == ControlKind::kOptionButton || c->kind == ControlKind::kComboBox);
}

// The on-screen segment buttons: three rows (treble, double, single) of the numbers 1..20, and
// the bulls and the out-board button at the end of the rows.
constexpr int kSegFirstLeft = 720;
constexpr int kSegPitch = 600;
constexpr int kSegRowTop[3] = {60, 840, 1620};
constexpr int kSegRowHeight = 720;
constexpr int kSegExtraLeft = kSegFirstLeft + 20 * kSegPitch + 120;
constexpr int kSegExtraWidth = 2400;
const char* const kSegExtraCaption[3] = {"D-BULL", "S-BULL", "OUT-BOARD"};
constexpr int kSegExtraIndex[3] = {kIdxDBL, kIdxSBL, kIdxOUT};

QRect SegmentRect(const Control& frame, int row, int column) {
  const QRect f = BoardView::FormRect(frame);
  if (column < 20)
    return QRect(f.left() + kSegFirstLeft + column * kSegPitch, f.top() + kSegRowTop[row], kSegPitch - 60, kSegRowHeight);
  return QRect(f.left() + kSegExtraLeft, f.top() + kSegRowTop[row], kSegExtraWidth, kSegRowHeight);
}

int ButtonKeyIndex(int row, int column) {
  if (column >= 20) return kSegExtraIndex[row];
  return 3 * (20 - (column + 1)) + row;
}

enum class Align { kLeft, kCenter };

Align AlignmentOf(const Control& c) {
  if (FixedPitch(c.name) || StartsWith(c.name, "lblDebug") || c.name == "lblTime") return Align::kLeft;
  return Align::kCenter;
}

}  // namespace

namespace {

// The form's place in a widget of `size`. Up to a tenth out of shape the form is stretched to fill
// the widget, so a 16:9 or 16:10 screen shows no bands; a widget of another shape keeps the form's
// proportions.
QPointF ScalesIn(QSize size) {
  const double sx = static_cast<double>(size.width()) / kFormWidth, sy = static_cast<double>(size.height()) / kFormHeight;
  constexpr double kStretch = 1.1;
  const double s = std::min(sx, sy);
  return {std::min(sx, s * kStretch), std::min(sy, s * kStretch)};
}

double ScaleIn(QSize size) {
  const QPointF s = ScalesIn(size);
  return std::min(s.x(), s.y());
}

QRect PixelsIn(QSize size, int left, int top, int w, int h) {
  const QPointF s = ScalesIn(size);
  const QPointF o((size.width() - kFormWidth * s.x()) / 2.0, (size.height() - kFormHeight * s.y()) / 2.0);
  const int x0 = static_cast<int>(o.x() + left * s.x()), y0 = static_cast<int>(o.y() + top * s.y());
  const int x1 = static_cast<int>(o.x() + (left + w) * s.x()), y1 = static_cast<int>(o.y() + (top + h) * s.y());
  return QRect(x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0));
}

// What lies under the controls in a widget of `size`: the backdrop scaled to the board (a dark
// gradient without one), the control panel and, during a match, the board's shade. Painter calls
// only, so the layer can be drawn on any thread into an image of the screen's format.
void PaintStaticLayer(QPainter& p, QSize size, const QImage& backdrop, bool boardShown) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.fillRect(QRect(QPoint(0, 0), size), kScreen);
  // The board: the menu picture between matches, the backdrop during a match.
  const QRect board = PixelsIn(size, 0, 0, kBoardWidth, kBoardHeight);
  if (!backdrop.isNull()) {
    p.drawImage(board, backdrop);
  } else {
    QLinearGradient g(board.topLeft(), board.bottomRight());
    g.setColorAt(0, QColor(0x0b, 0x12, 0x22));
    g.setColorAt(1, QColor(0x04, 0x06, 0x0c));
    p.fillRect(board, g);
  }
  // The control panel.
  const QRect panel = PixelsIn(size, kBoardWidth, 0, kFormWidth - kBoardWidth, kFormHeight);
  QLinearGradient pg(panel.topLeft(), panel.bottomLeft());
  pg.setColorAt(0, QColor(0x12, 0x18, 0x27));
  pg.setColorAt(1, QColor(0x08, 0x0b, 0x13));
  p.fillRect(panel, pg);
  p.fillRect(QRect(panel.left(), panel.top(), std::max(1, static_cast<int>(ScaleIn(size) * 30)), panel.height()), kEdge);
  if (boardShown) p.fillRect(board, QColor(0, 0, 0, 150));
}

}  // namespace

EarlyPicture DecodeFirstMenuPicture(const EffectTable& effects) {
  const QString path = ToQString(effects.GetImagePath(kSlotMenu1));
  if (path.isEmpty()) return {};
  return ReadPictureAhead(kSlotMenu1, path, PictureCacheFolder());
}

BoardView::BoardView(Scorer& scorer, const EffectTable& effects, QWidget* parent, EarlyPicture early)
    : QWidget(parent), scorer_(scorer) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
  const int backdropSlots[3] = {kSlotBack, kSlotMenu1, kSlotMenu2};
  for (int i = 0; i < 3; ++i) backdropPaths_[static_cast<std::size_t>(i)] = ToQString(effects.GetImagePath(backdropSlots[i]));
  // Decoding the menu picture is the longest part of a start; it overlaps the making of the window
  // (begun earlier still when handed in) and the first paint takes the result.
  if (early.image.valid()) {
    earlySlot_ = early.slot;
    earlyBackdrop_ = std::move(early.image);
    return;
  }
  const int first = scorer.MenuPicture() == 2 ? 2 : 1;
  if (const QString& path = backdropPaths_[static_cast<std::size_t>(first)]; !path.isEmpty()) {
    earlySlot_ = first;
    earlyBackdrop_ = ReadPictureAhead(first, path, PictureCacheFolder()).image;
  }
}

QImage BoardView::ReadBackdrop(int backdropSlot) {
  if (earlyBackdrop_.valid()) {
    FirstPicture early = earlyBackdrop_.get();
    if (earlySlot_ == backdropSlot) return PictureOf(std::move(early));
  }
  const QString& path = backdropPaths_[static_cast<std::size_t>(backdropSlot)];
  return path.isEmpty() ? QImage() : QImage(path);
}

QRegion BoardView::Refresh() {
  const std::uint64_t revision = scorer_.display().Revision();
  const int menuPicture = scorer_.MenuPicture();
  if (revision == seenRevision_ && menuPicture == seenMenuPicture_) return {};
  const bool samePicture = menuPicture == seenMenuPicture_;
  seenRevision_ = revision;
  seenMenuPicture_ = menuPicture;
  QRegion changed = ChangedInPlace();
  if (!samePicture || changed.isEmpty()) changed = QRegion(rect());
  update(changed);
  return changed;
}

QRegion BoardView::ChangedInPlace() {
  // Only controls that changed where they stood (a text, a colour, a check) are painted again,
  // each with a margin for its frame's pen and its text's shadow; the paint draws every control
  // clipped to that, in the usual order, so what lies over or under them stays right. Anything
  // that moved, appeared or went, a frame, the ranking panel or an effect: the whole view.
  QRegion region;
  bool whole = false;
  std::size_t seen = 0;
  const double margin = std::ceil(30 * Scale()) + 3;
  scorer_.display().ForEach([&](const Control& c) {
    ++seen;
    const QRect form = FormRect(c);
    const bool shown = Visible(c);
    auto [it, fresh] = placed_.try_emplace(c.name, Placed{c.revision, form, shown});
    Placed& was = it->second;
    if (fresh || was.revision == c.revision) return;
    const bool inPlace = was.form == form && was.shown == shown;
    was = Placed{c.revision, form, shown};
    if (!shown && inPlace) return;
    if (!inPlace || c.kind == ControlKind::kFrame || c.kind == ControlKind::kForm || c.kind == ControlKind::kPicture ||
        c.name == "lblRanking" || c.name == "lblEffect" || c.name == "lblMarkEffect" || c.parent) {
      whole = true;
      return;
    }
    const QRect r = ToPixels(form.left(), form.top(), form.width(), form.height());
    const int m = static_cast<int>(margin + r.height() * 0.05);
    region += r.adjusted(-m, -m, m, m);
  });
  if (seen != placed_.size()) whole = true;
  return whole ? QRegion() : region;
}

const QPixmap& BoardView::StaticLayer(int backdropSlot, bool boardShown) {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (staticLayer_.size() == pixels && staticSlot_ == backdropSlot && staticShade_ == boardShown) return staticLayer_;
  layerPart_ = QPixmap();
  partRect_ = QRect();
  staticSlot_ = backdropSlot;
  staticShade_ = boardShown;
  if (earlyLayer_.valid()) {
    QImage early = earlyLayer_.get();
    if (earlySlot_ == backdropSlot && !boardShown && ratio == 1.0 && early.size() == pixels) {
      staticLayer_ = QPixmap::fromImage(std::move(early));
      return staticLayer_;
    }
  }
  staticLayer_ = QPixmap(pixels);
  staticLayer_.setDevicePixelRatio(ratio);
  QPainter p(&staticLayer_);
  // Read for this drawing only, and past the shared pixmap cache: the layer keeps the picture at
  // the size shown, and a decoded copy at the file's size would only hold memory.
  PaintStaticLayer(p, size(), ReadBackdrop(backdropSlot), boardShown);
  return staticLayer_;
}

void BoardView::PrepareFirstLayer(QSize size) {
  if (!earlyBackdrop_.valid() || devicePixelRatioF() != 1.0 || size.isEmpty()) return;
  // The format a pixmap of this screen has, so that the layer becomes one without a conversion.
  const QImage::Format format = QPixmap(1, 1).toImage().format();
  earlyLayer_ = std::async(std::launch::async, [decoded = std::move(earlyBackdrop_), size, format]() mutable {
    return FirstLayer(decoded.get(), size, format, [size](QImage& layer, const QImage& picture) {
      QPainter p(&layer);
      PaintStaticLayer(p, size, picture, false);
    });
  });
}

QPointF BoardView::Scales() const { return ScalesIn(size()); }

double BoardView::Scale() const { return ScaleIn(size()); }

QPointF BoardView::Origin() const {
  const QPointF s = Scales();
  return {(width() - kFormWidth * s.x()) / 2.0, (height() - kFormHeight * s.y()) / 2.0};
}

QRect BoardView::ToPixels(int left, int top, int w, int h) const { return PixelsIn(size(), left, top, w, h); }

QRect BoardView::BoardRect() const { return ToPixels(0, 0, kBoardWidth, kBoardHeight); }

QRect BoardView::FormRect(const Control& c) {
  QRect r(c.left, c.top, c.width, c.height);
  if (c.parent) r.translate(c.parent->left, c.parent->top);
  return r;
}

namespace {

// Adds what a drawText covered to the ink of the control being painted.
void AddInk(QRectF* ink, const QRectF& drawn) {
  if (ink && !drawn.isEmpty()) *ink = ink->isNull() ? drawn : ink->united(drawn);
}

// Draws text into a rectangle, shrinking the font until it fits.
void FitText(QPainter& p, const QRectF& rect, const QString& text, double pixelSize, bool fixed, bool bold,
             Align align, const QColor& color, bool shadow = false, QRectF* ink = nullptr) {
  if (text.isEmpty() || rect.width() < 2 || rect.height() < 2) return;
  QFont font(fixed ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
  font.setStyleHint(fixed ? QFont::Monospace : QFont::SansSerif);
  font.setBold(bold);
  font.setPixelSize(std::max(4, static_cast<int>(pixelSize)));
  const int flags = (align == Align::kLeft ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
  // Measuring is most of a paint's time, and the same texts come back in the same boxes: the
  // size found is kept per text, font and box.
  static QHash<QString, int> fitted;
  const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                          .arg(text)
                          .arg(fixed)
                          .arg(bold)
                          .arg(font.pixelSize())
                          .arg(qRound(rect.width() * 8))
                          .arg(qRound(rect.height() * 8))
                          .arg(flags);
  if (auto it = fitted.constFind(key); it != fitted.constEnd()) {
    font.setPixelSize(*it);
  } else {
    for (int i = 0; i < 12; ++i) {
      const QRectF need = QFontMetricsF(font).boundingRect(QRectF(0, 0, 1e6, 1e6), flags & ~Qt::AlignVCenter, text);
      const double f = std::min(rect.width() / need.width(), rect.height() / need.height());
      if (f >= 1.0 || font.pixelSize() <= 4) break;
      font.setPixelSize(std::max(4, static_cast<int>(font.pixelSize() * f * 0.98)));
    }
    if (fitted.size() > 8192) fitted.clear();  // texts of long-gone screens
    fitted.insert(key, font.pixelSize());
  }
  p.setFont(font);
  if (shadow) {
    p.setPen(QColor(0, 0, 0, 200));
    p.drawText(rect.translated(std::max(1.0, pixelSize / 40), std::max(1.0, pixelSize / 40)), flags, text);
  }
  p.setPen(color);
  QRectF drawn;
  p.drawText(rect, flags, text, &drawn);
  AddInk(ink, drawn);
}

// A header band: the text is set in a fixed-pitch font stretched over the band, so the blanks
// of the text line its words up over the values below.
void PaintBand(QPainter& p, const QRectF& r, const QString& text, double pixelSize, QRectF* ink) {
  if (text.trimmed().isEmpty()) return;
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, QColor(0x0d, 0x3a, 0x6e));
  g.setColorAt(1, QColor(0x08, 0x18, 0x33));
  p.fillRect(r, g);
  p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1.5), kEdge);
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setBold(true);
  font.setPixelSize(100);
  const double w = QFontMetricsF(font).horizontalAdvance(text);
  // A tall band keeps to about its own font size rather than filling its height.
  const double px = std::min({100.0 * r.width() / std::max(1.0, w), r.height() * 0.8, pixelSize * 1.2});
  font.setPixelSize(std::max(4, static_cast<int>(px)));
  p.setFont(font);
  p.setPen(QColor(0xcf, 0xe6, 0xff));
  QRectF drawn;
  p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text, &drawn);
  AddInk(ink, drawn);
}

// Lines of a multi-line label on a fixed grid from its top, as the rows of a table: `pitch`
// pixels a line, so that labels side by side keep their rows level. kBlock sets the lines
// flush left as one block centred in the label.
enum class LineAlign { kCenter, kBlock };

QStringList LabelLines(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  while (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
  return lines;
}

void PaintLines(QPainter& p, const QRectF& r, QStringList lines, double pitch, double pixelSize, bool fixed,
                LineAlign align, const QColor& color, QRectF* ink) {
  if (lines.isEmpty() || pitch < 2 || r.width() < 2) return;
  if (align == LineAlign::kBlock) {
    // The screen's indent of full-width blanks would only push the block off centre.
    auto indented = [&](qsizetype n) {
      for (const QString& line : lines)
        if (!line.trimmed().isEmpty() && (line.size() <= n || line[n] != QChar(0x3000))) return false;
      return true;
    };
    qsizetype indent = 0;
    while (indent < 8 && indented(indent)) ++indent;
    for (QString& line : lines) line = line.mid(indent);
  }
  QFont font(fixed ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
  font.setStyleHint(fixed ? QFont::Monospace : QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(std::max(4, static_cast<int>(std::min(pixelSize, pitch / 1.15))));
  double widest = 0;
  for (const QString& line : lines) widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(line));
  if (widest > r.width() - 4) {
    font.setPixelSize(std::max(4, static_cast<int>(font.pixelSize() * (r.width() - 4) / widest)));
    widest = 0;
    for (const QString& line : lines) widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(line));
  }
  p.setFont(font);
  p.setPen(color);
  const double left = align == LineAlign::kBlock ? r.left() + (r.width() - widest) / 2 : r.left();
  const double width = align == LineAlign::kBlock ? widest + 2 : r.width();
  const int flags = (align == LineAlign::kBlock ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QRectF row(left, r.top() + static_cast<double>(i) * pitch, width, pitch);
    if (row.bottom() > r.bottom() + 1) break;
    QRectF drawn;
    p.drawText(row, flags, lines[i], &drawn);
    AddInk(ink, drawn);
  }
}

// The ranking: a panel that fits its text, in a fixed-pitch font whose wide characters take
// exactly two cells, so the names, dates and values stay in their columns.
// Returns the panel drawn (empty when there is no text).
QRectF PaintRanking(QPainter& p, const QRectF& area, const QString& text, double pixelSize, double scale,
                    QRectF* ink) {
  const QStringList lines = LabelLines(text);
  if (lines.isEmpty()) return {};
  QFont font;
  font.setFamilies({QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("DejaVu Sans Mono")});
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(100);
  double widest = 1;
  for (const QString& line : lines) widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(line));
  const double pad = std::max(6.0, 240 * scale);
  const double spacing = QFontMetricsF(font).lineSpacing() / 100.0;
  double px = std::min({pixelSize * 1.5, 100 * (area.width() - 2 * pad) / widest,
                        (area.height() - 2 * pad) / (spacing * static_cast<double>(lines.size()))});
  font.setPixelSize(std::max(4, static_cast<int>(px)));
  // Type does not grow in proportion with its size: measured at the size drawn, the widest line
  // must still leave the panel inside its place.
  auto widestAt = [&](const QFont& f) {
    double w = 1;
    for (const QString& line : lines) w = std::max(w, QFontMetricsF(f).horizontalAdvance(line));
    return w;
  };
  widest = widestAt(font);
  for (int i = 0; i < 8 && widest + 2 * pad > area.width() && font.pixelSize() > 4; ++i) {
    font.setPixelSize(std::max(4, static_cast<int>(font.pixelSize() * (area.width() - 2 * pad) / widest) - 1));
    widest = widestAt(font);
  }
  const QFontMetricsF metrics(font);
  const double pitch = metrics.lineSpacing();
  const QRectF panel(area.left() + (area.width() - widest - 2 * pad) / 2, area.top(), widest + 2 * pad,
                     pitch * static_cast<double>(lines.size()) + 2 * pad);
  const double radius = std::max(2.0, 90 * scale);
  p.setPen(QPen(kEdge, std::max(1.0, 20 * scale)));
  p.setBrush(QColor(0x03, 0x05, 0x0a, 240));
  p.drawRoundedRect(panel, radius, radius);
  p.setFont(font);
  bool titleDone = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const bool title = !titleDone && !lines[i].trimmed().isEmpty();
    titleDone = titleDone || title;
    p.setPen(title ? kAccent : QColor(0xe9, 0xee, 0xf7));
    const QPointF at(panel.left() + pad, panel.top() + pad + static_cast<double>(i) * pitch + metrics.ascent());
    p.drawText(at, lines[i]);
    AddInk(ink, QRectF(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(lines[i]), metrics.height()));
  }
  return panel;
}

}  // namespace

namespace {

void SetPaintHints(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

}  // namespace

void BoardView::paintEvent(QPaintEvent* event) {
  WaitForFontSetup();
  QPainter p(this);
  SetPaintHints(p);
  const Display& d = scorer_.display();
  // The result screen is the board too: only the bare menu shows the menu pictures.
  const bool atMenu = d.fraPlayers.visible && !d.fraEffect.visible && !d.picBackFrame.visible;
  const int menu = scorer_.MenuPicture() == 2 ? 2 : 1;
  const bool boardShown = d.picBackFrame.visible;
  // While the first layer is still being drawn on the other thread, the controls are drawn once
  // into a scratch picture: the fonts are found and opened, the texts fitted and their glyphs
  // rendered meanwhile, and the paint that follows the layer takes them from the caches.
  if (earlyLayer_.valid() && earlyLayer_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    QImage scratch(size(), QPixmap(1, 1).toImage().format());
    QPainter warm(&scratch);
    SetPaintHints(warm);
    PaintControls(warm);
  }
  painted_.clear();
  items_.clear();
  const int slot = atMenu ? menu : 0;
  const QRect area = event->rect();
  if (staticLayer_.isNull() && staticSlot_ == slot && staticShade_ == boardShown && partRect_.contains(area) &&
      devicePixelRatioF() == 1.0) {
    p.drawPixmap(partRect_.topLeft(), layerPart_);
  } else {
    p.drawPixmap(0, 0, StaticLayer(slot, boardShown));
    if (!keepLayer_ && area != rect() && devicePixelRatioF() == 1.0) {
      // Only this part is painted again while the screen stays up: the rest of the layer goes.
      layerPart_ = staticLayer_.copy(area);
      partRect_ = area;
      staticLayer_ = QPixmap();
    }
  }
  PaintControls(p);
}

void BoardView::PaintControls(QPainter& p) {
  const Display& d = scorer_.display();
  const bool boardShown = d.picBackFrame.visible;
  std::vector<const Control*> frames, others, vsPanel;
  d.ForEach([&](const Control& c) {
    if (c.kind == ControlKind::kForm || c.kind == ControlKind::kPicture || c.name == "lblEffect" ||
        c.name == "lblMarkEffect")
      return;
    if (!Visible(c) || c.width <= 0 || c.height <= 0) return;
    if (c.name == "fraDirectInput" || StartsWith(c.name, "lblDirectInput")) return;  // drawn on top below
    // The head-to-head panel is a frame: like every frame it lies over the labels of the board.
    if (&c == &d.fraVsStats || c.parent == &d.fraVsStats) {
      vsPanel.push_back(&c);
      return;
    }
    (c.kind == ControlKind::kFrame ? frames : others).push_back(&c);
  });
  // The columns of a table share one row pitch, so that their rows stay level.
  columnPitch_ = 0;
  for (const Control& c : d.lblCuAwards) {
    if (!c.Shown() || !boardShown) continue;
    const QRect r = ToPixels(c.left, c.top, c.width, c.height);
    const double lines = std::max<qsizetype>(1, LabelLines(ToQString(c.text)).size());
    const double pitch = std::min(c.fontSize * 20 * Scale() * 1.2, r.height() / lines);
    columnPitch_ = columnPitch_ > 0 ? std::min(columnPitch_, pitch) : pitch;
  }
  for (const Control* c : frames) PaintControl(p, *c);
  for (const Control* c : others) PaintControl(p, *c);
  for (const Control* c : vsPanel) PaintControl(p, *c);
  // The segment buttons lie over the scoreboard.
  if (d.fraDirectInput.Shown()) {
    PaintControl(p, d.fraDirectInput);
    for (int i = 1; i <= 3; ++i) PaintControl(p, d.lblDirectInput[i]);
    PaintSegmentButtons(p);
  }

  // Effects over the board.
  for (int i = 0; i < 10; ++i) {
    const Control& img = d.imgEffect[i];
    if (!img.Shown()) continue;
    const QRect r = ToPixels(img.left, img.top, img.width, img.height);
    p.fillRect(r, Qt::black);
    const QPixmap& pix = effectImages[static_cast<std::size_t>(i)];
    if (!pix.isNull()) p.drawPixmap(r, pix);
  }
  for (int i = 1; i <= 3; ++i) {
    const Control& pic = d.picEffect[i];
    const QPixmap& pix = markImages[static_cast<std::size_t>(i)];
    if (pic.Shown() && !pix.isNull()) p.drawPixmap(ToPixels(pic.left, pic.top, pic.width, pic.height), pix);
  }
  for (const Control* c : {&d.lblMarkEffect, &d.lblEffect})
    if (c->Shown()) PaintControl(p, *c);
}

bool BoardView::Visible(const Control& c) const {
  return c.Shown() && (scorer_.display().picBackFrame.visible || !OnBoardDisplay(c));
}

void BoardView::PaintControl(QPainter& p, const Control& c) {
  painted_.push_back(c.name);
  const QRect form = FormRect(c);
  const QRectF r = ToPixels(form.left(), form.top(), form.width(), form.height());
  const double s = Scale();
  const double px = c.fontSize * 20 * s;  // a point is 20 twips
  const bool live = c.enabled && (!c.parent || c.parent->enabled);
  const QString text = ToQString(c.text).replace(QStringLiteral("&&"), QStringLiteral("&"));
  const double radius = std::max(2.0, 90 * s);
  PaintedItem item{c.name, r, true, {}};
  QRectF* ink = &item.text;
  p.save();
  if (!live) p.setOpacity(0.4);

  if (c.kind == ControlKind::kButton) {
    QColor fill = IsSystemColor(c.backColor) ? QColor() : WinColor(c.backColor);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (fill.isValid()) {
      g.setColorAt(0, fill.lighter(130));
      g.setColorAt(1, fill.darker(130));
    } else {
      g.setColorAt(0, QColor(0x2f, 0x3c, 0x5a));
      g.setColorAt(1, QColor(0x17, 0x1e, 0x2e));
    }
    p.setPen(QPen(c.focused ? kAccent : kEdge, std::max(1.0, 22 * s)));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    FitText(p, r.adjusted(4, 2, -4, -2), text, px, false, true, Align::kCenter, QColor(0xf4, 0xf7, 0xff), false,
            ink);
  } else if (c.kind == ControlKind::kCheckBox) {
    const double box = std::min(r.height() * 0.62, r.width() * 0.3);
    const QRectF b(r.left() + 2, r.center().y() - box / 2, box, box);
    p.setPen(QPen(kEdge, std::max(1.0, 20 * s)));
    p.setBrush(c.checked ? kAccent : QColor(0x0c, 0x11, 0x1c));
    p.drawRoundedRect(b, box / 5, box / 5);
    if (c.checked) {
      QPainterPath tick;
      tick.moveTo(b.left() + box * 0.22, b.top() + box * 0.52);
      tick.lineTo(b.left() + box * 0.42, b.top() + box * 0.74);
      tick.lineTo(b.left() + box * 0.8, b.top() + box * 0.28);
      p.setPen(QPen(QColor(0x10, 0x10, 0x10), std::max(1.5, box / 7), Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      p.drawPath(tick);
    }
    FitText(p, r.adjusted(box + 8, 0, 0, 0), text, px, false, false, Align::kLeft, QColor(0xe0, 0xe8, 0xf5), false,
            ink);
  } else if (c.kind == ControlKind::kOptionButton) {
    p.setPen(QPen(c.checked ? kAccent : kEdge, std::max(1.0, 22 * s)));
    p.setBrush(c.checked ? kAccent : QColor(0x10, 0x16, 0x24));
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), r.height() / 2.2, r.height() / 2.2);
    FitText(p, r, text + QStringLiteral("P"), px, false, true, Align::kCenter,
            c.checked ? QColor(0x14, 0x10, 0x02) : QColor(0xe0, 0xe8, 0xf5), false, ink);
  } else if (c.kind == ControlKind::kComboBox) {
    p.setPen(QPen(kEdge, std::max(1.0, 20 * s)));
    p.setBrush(QColor(0x0c, 0x11, 0x1c));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    const QString entry = c.listIndex >= 0 && c.listIndex < static_cast<int>(c.items.size())
                             ? ToQString(c.items[static_cast<std::size_t>(c.listIndex)])
                             : QString();
    FitText(p, r.adjusted(8, 0, -r.height(), 0), entry, px, false, false, Align::kLeft, QColor(0xe0, 0xe8, 0xf5), false,
            ink);
    FitText(p, QRectF(r.right() - r.height(), r.top(), r.height(), r.height()), QStringLiteral("\u25BC"), px * 0.8,
            false, false, Align::kCenter, kAccent, false, ink);
  } else if (c.name == "fraVsStats") {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0x0a, 0x10, 0x1e));
    g.setColorAt(1, QColor(0x03, 0x05, 0x0a));
    p.setPen(QPen(kEdge, std::max(1.0, 20 * s)));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
  } else if (c.kind == ControlKind::kFrame) {
    p.setPen(QPen(QColor(0x5a, 0x8c, 0xd0, 90), std::max(1.0, 15 * s)));
    p.setBrush(c.name == "fraDirectInput" ? QColor(0x06, 0x09, 0x12) : QColor(255, 255, 255, 14));
    p.drawRoundedRect(r, radius, radius);
  } else if (c.kind == ControlKind::kMarks) {
    // The symbol's strokes (15..785 of its 855 picture, centred on 400) fill the box's largest
    // square, so a mark reads as large as its box; the rest of the picture is clipped.
    p.fillRect(r, WinColor(c.backColor));
    p.setClipRect(r);
    const double side = std::min(r.width(), r.height()) * 855.0 / 770.0;
    const QRectF picture(r.center().x() - side * 400.0 / 855.0, r.center().y() - side * 400.0 / 855.0, side, side);
    PaintMarkSymbol(p, picture, c.markCount, WinColor(c.foreColor), WinColor(c.backColor), c.markFlag);
    p.setClipping(false);
    if (!c.text.empty()) FitText(p, r, text, px, false, true, Align::kCenter, WinColor(c.foreColor), false, ink);
  } else if (c.kind == ControlKind::kLine) {
    p.fillRect(r, WinColor(c.foreColor));
  } else if (StartsWith(c.name, "lblHeader") || StartsWith(c.name, "lblCriHeader")) {
    item.filled = !text.trimmed().isEmpty();
    PaintBand(p, r, text, px, ink);
  } else {
    // Labels.
    const bool filled = !IsSystemColor(c.backColor) && c.opaque;
    item.filled = false;
    QColor fore = WinColor(c.foreColor);
    if (c.name == "lblFooter" || c.name == "lblMarkEffect" || c.name == "lblEffect") {
      if (c.name != "lblEffect" && c.opaque) {
        item.filled = true;
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(0x14, 0x22, 0x3a));
        g.setColorAt(1, QColor(0x07, 0x0c, 0x18));
        p.setPen(QPen(kEdge, std::max(1.0, 15 * s)));
        p.setBrush(g);
        p.drawRoundedRect(r, radius, radius);
      }
      if (IsSystemColor(c.foreColor)) fore = kAccent;
      FitText(p, r.adjusted(6, 0, -6, 0), text, px, false, true, Align::kCenter, fore, true, ink);
    } else if (c.name == "lblRanking") {
      // Armed (transparent and empty) it shows nothing; shown it is the ranking panel.
      if (c.opaque) {
        item.box = PaintRanking(p, r, text, px, s, ink);
        item.filled = !item.box.isEmpty();
      } else {
        FitText(p, r, text, px, true, false, Align::kLeft, Legible(fore), false, ink);
      }
    } else if (StartsWith(c.name, "lblCuAwards")) {
      // Table columns: the rows on the shared grid; the award lists flush left as a block.
      const LineAlign align = c.alignment == 2 ? LineAlign::kCenter : LineAlign::kBlock;
      PaintLines(p, r.adjusted(4, 0, -4, 0), LabelLines(text), columnPitch_, px, align == LineAlign::kBlock, align,
                 Legible(fore), ink);
    } else if (c.parent && c.parent->name == "fraVsStats") {
      // The panel is the background of its labels; their rows line up with the captions.
      const QStringList lines = LabelLines(text);
      if (lines.size() > 2)
        PaintLines(p, r, lines, r.height() / static_cast<double>(lines.size()), px, false, LineAlign::kCenter,
                   Legible(fore), ink);
      else
        FitText(p, r, text, px, false, true, Align::kCenter, Legible(fore), false, ink);
    } else {
      if (filled) {
        item.filled = true;
        const QColor back = WinColor(c.backColor);
        const bool black = c.backColor == kColorBlack;
        p.setPen(black ? QPen(QColor(fore.red(), fore.green(), fore.blue(), 110), std::max(1.0, 20 * s)) : Qt::NoPen);
        p.setBrush(black ? QColor(0x04, 0x06, 0x0b, 220) : back);
        p.drawRoundedRect(r, radius, radius);
      } else {
        fore = Legible(fore);
      }
      const bool fixed = FixedPitch(c.name);
      const bool big = c.fontSize >= 30;
      FitText(p, fixed ? r.adjusted(6, 4, -6, -4) : r.adjusted(2, 0, -2, 0), text, px, fixed, !fixed, AlignmentOf(c),
              fore, big && !filled, ink);
    }
  }
  p.restore();
  if (item.filled || !item.text.isNull()) items_.push_back(std::move(item));
}

void BoardView::PaintSegmentButtons(QPainter& p) {
  const Control& frame = scorer_.display().fraDirectInput;
  const double s = Scale();
  const QColor rowColor[3] = {QColor(0xb3, 0x1b, 0x2a), QColor(0x15, 0x80, 0x45), QColor(0x24, 0x2c, 0x3e)};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column <= 20; ++column) {
      const QRect f = SegmentRect(frame, row, column);
      const QRectF r = ToPixels(f.left(), f.top(), f.width(), f.height());
      p.setPen(QPen(QColor(255, 255, 255, 60), std::max(1.0, 12 * s)));
      p.setBrush(rowColor[row]);
      p.drawRoundedRect(r, 3, 3);
      const QString caption = column < 20 ? QString::number(column + 1) : QString::fromLatin1(kSegExtraCaption[row]);
      FitText(p, r.adjusted(2, 0, -2, 0), caption, 14 * 20 * s, false, true, Align::kCenter, Qt::white);
    }
}

std::string BoardView::ControlAt(const QPoint& point) const {
  const Display& d = scorer_.display();
  const QPointF s = Scales();
  const QPointF o = Origin();
  const QPoint twips(static_cast<int>((point.x() - o.x()) / s.x()), static_cast<int>((point.y() - o.y()) / s.y()));
  if (d.fraDirectInput.Shown())
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column <= 20; ++column)
        if (SegmentRect(d.fraDirectInput, row, column).contains(twips))
          return "#" + std::to_string(ButtonKeyIndex(row, column));
  std::string hit;
  std::string frameHit;
  const bool overPanel = Visible(d.fraVsStats) && FormRect(d.fraVsStats).contains(twips);
  d.ForEach([&](const Control& c) {
    if (!Visible(c) || c.width <= 0 || c.kind == ControlKind::kForm || c.kind == ControlKind::kPicture) return;
    if (!FormRect(c).contains(twips)) return;
    // The head-to-head panel hides what lies under it.
    if (overPanel && &c != &d.fraVsStats && c.parent != &d.fraVsStats) return;
    if (c.kind == ControlKind::kFrame) frameHit = c.name;
    else hit = c.name;  // later controls lie on top
  });
  if (!hit.empty()) return hit;
  return frameHit;
}

std::string BoardView::ToolTipAt(const QPoint& point) const {
  const Display& d = scorer_.display();
  const std::string target = ControlAt(point);
  if (target.empty()) return {};
  if (target[0] == '#') {
    const int index = std::stoi(target.substr(1));
    if (index < kIdxDBL) {
      const int n = 20 - index / 3;
      const auto& ring = index % 3 == kRingTreble ? d.btnSegmentT : index % 3 == kRingDouble ? d.btnSegmentD : d.btnSegmentS;
      return ring[static_cast<std::size_t>(n)].toolTip;
    }
    if (index == kIdxDBL) return d.btnSegmentBULL[1].toolTip;
    if (index == kIdxSBL) return d.btnSegmentBULL[0].toolTip;
    return index == kIdxOUT ? d.btnSegmentOUT.toolTip : std::string();
  }
  std::string tip;
  d.ForEach([&](const Control& c) {
    if (c.name == target) tip = c.toolTip;
  });
  return tip;
}

bool BoardView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const std::string tip = ToolTipAt(help->pos());
    if (tip.empty()) QToolTip::hideText();
    else QToolTip::showText(help->globalPos(), ToQString(tip), this);
    return true;
  }
  return QWidget::event(event);
}

void BoardView::Activate(const std::string& target, bool doubleClick) {
  if (target.empty()) {
    if (doubleClick) scorer_.DblClick("frmMainWindow");
  } else if (target[0] == '#') {
    const int index = std::stoi(target.substr(1));
    scorer_.InputKeyEvent(scorer_.keyCodes().iKeyCode[static_cast<std::size_t>(index)], 0);
  } else if (Pressable(scorer_.display().Find(target))) {
    scorer_.Click(target);
  } else if (doubleClick) {
    const bool handled = (StartsWith(target, "lblPlayerLabel") || target == "lblGameType" || target == "lblMessage" ||
                          target == "fraDirectInput" || StartsWith(target, "lblDirectInput")) &&
                         scorer_.DblClick(target);
    if (!handled) scorer_.DblClick("frmMainWindow");
  }
  emit engineTouched();
  update();
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = ControlAt(event->position().toPoint());
  setFocus();
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::string target = ControlAt(event->position().toPoint());
  if (target == pressed_ && !target.empty()) Activate(target, false);
  pressed_.clear();
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_.clear();
  Activate(ControlAt(event->position().toPoint()), true);
}

}  // namespace quiverly
