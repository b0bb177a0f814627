#pragma once
// Paints the engine's Display: every control at its place in twips, scaled to fill the widget
// (letterboxed only when the widget is far from the form's shape), in the look of a dart machine's board. Clicks go back to the engine by name.
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <array>
#include <cstdint>
#include <future>
#include <string>
#include <unordered_map>
#include <vector>

#include "scorer/app/first_picture.h"

namespace quiverly {

class Scorer;
struct Control;
class EffectTable;

// Starts reading the picture the menu shows first (MENU1), or the layer an earlier start drew from
// it (see first_picture.h). Decoding and drawing it is the longest part of a start; begun before
// the application object exists, it overlaps the connection to the display and the making of the
// window. Nothing is started when the slot names no file.
EarlyPicture DecodeFirstMenuPicture(const EffectTable& effects);

class BoardView : public QWidget {
  Q_OBJECT
 public:
  // `early`: the first menu picture when its decoding was started already.
  BoardView(Scorer& scorer, const EffectTable& effects, QWidget* parent = nullptr, EarlyPicture early = {});

  // Pictures the effects put on the board (imgEffect(0..9), picEffect(1..3)).
  std::array<QPixmap, 10> effectImages;
  std::array<QPixmap, 4> markImages;

  // A rectangle in twips (form coordinates) as pixels of this widget.
  QRect ToPixels(int left, int top, int width, int height) const;
  QRect BoardRect() const;
  // The control's rectangle in form twips (frames add their offset).
  static QRect FormRect(const Control& control);
  // The control under a point, or "" (segment buttons are "#<key index>").
  std::string ControlAt(const QPoint& point) const;
  // The tool tip of what lies under a point, or "".
  std::string ToolTipAt(const QPoint& point) const;
  // The control is on the screen: shown, and not on a board display that is hidden.
  bool Visible(const Control& control) const;
  // The controls drawn by the last paint, in the order they were drawn.
  const std::vector<std::string>& Painted() const { return painted_; }
  // Schedules one paint when the Display or the menu picture changed since the last call, and
  // returns the part scheduled (empty: nothing changed): the controls that changed where they
  // stand, or the whole view.
  QRegion Refresh();
  // Whether what lies under the controls (a picture the size of the view) is kept whole between
  // paints. When not, a paint of a part keeps only that part of it and a paint of the whole view
  // draws it again: for a screen that stays up with one control changing, as the result screen
  // does with its blinking button, where the whole picture would only hold memory.
  void KeepStaticLayer(bool keep) { keepLayer_ = keep; }
  // Starts drawing the menu's first layer for a view of `size` on another thread; the first paint
  // takes it when the view has that size.
  void PrepareFirstLayer(QSize size);
  // What the last paint put on the screen of each control drawn, in pixels: the box it was given
  // (the ranking: its panel), whether the box itself was filled or framed, and the ink of its text.
  struct PaintedItem {
    std::string name;
    QRectF box;
    bool filled = false;
    QRectF text;
  };
  const std::vector<PaintedItem>& PaintedItems() const { return items_; }

 signals:
  void engineTouched();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Pixels per twip across and down (the form is stretched a little to fill a screen of nearly
  // its shape), and the one scale of fonts and strokes.
  QPointF Scales() const;
  double Scale() const;
  QPointF Origin() const;
  // Everything over the static layer: the controls, the segment buttons and the effects.
  void PaintControls(QPainter& p);
  void PaintControl(QPainter& p, const Control& c);
  void PaintSegmentButtons(QPainter& p);
  void Activate(const std::string& target, bool doubleClick);

  // The board backdrop, the control panel and the board's shade: drawn once per size and picture.
  // Scaling the backdrop smoothly was the dearest part of a paint (on Qt's worker threads, so it
  // showed in the wall time and not in the painting thread's CPU time).
  const QPixmap& StaticLayer(int backdropSlot, bool boardShown);
  // What changed since the last call where it stands, in pixels; empty when the whole view must
  // be painted.
  QRegion ChangedInPlace();
  // The decoded picture of a backdrop slot; null when the slot names no file or it cannot be read.
  QImage ReadBackdrop(int backdropSlot);

  Scorer& scorer_;
  // BACK, MENU1, MENU2: read when a layer shows them, as the menu shows only one of them.
  std::array<QString, 3> backdropPaths_;
  // The picture the menu shows first, decoded on another thread while the window is being made.
  std::future<FirstPicture> earlyBackdrop_;
  std::future<QImage> earlyLayer_;
  int earlySlot_ = -1;
  QPixmap staticLayer_;
  bool keepLayer_ = true;
  // The part of the layer kept when the whole is not (layerPart_ at partRect_).
  QPixmap layerPart_;
  QRect partRect_;
  int staticSlot_ = -1;
  bool staticShade_ = false;
  // Each control's revision, place and visibility when last looked at by Refresh.
  struct Placed {
    std::uint64_t revision = 0;
    QRect form;
    bool shown = false;
  };
  std::unordered_map<std::string, Placed> placed_;
  std::uint64_t seenRevision_ = 0;
  int seenMenuPicture_ = -1;
  std::string pressed_;
  std::vector<std::string> painted_;
  std::vector<PaintedItem> items_;
  double columnPitch_ = 0;  // row pitch in pixels shared by the columns of the statistics screen
};

}  // namespace quiverly
