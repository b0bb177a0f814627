#pragma once
// Paints the engine's Display: every control at its place in twips, scaled with the widget and
// letterboxed, in the look of a dart machine's board. Clicks go back to the engine by name.
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quiverly {

class Scorer;
struct Control;
class EffectTable;

class BoardView : public QWidget {
  Q_OBJECT
 public:
  BoardView(Scorer& scorer, const EffectTable& effects, QWidget* parent = nullptr);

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
  // returns the part scheduled (empty: nothing changed).
  QRegion Refresh();

 signals:
  void engineTouched();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  double Scale() const;
  QPointF Origin() const;
  void PaintControl(QPainter& p, const Control& c);
  void PaintSegmentButtons(QPainter& p);
  void Activate(const std::string& target, bool doubleClick);

  const QPixmap& Backdrop(int slot);

  Scorer& scorer_;
  // BACK, MENU1, MENU2: read when first shown, as the menu shows only one of them.
  std::array<QString, 3> backdropPaths_;
  std::array<QPixmap, 3> backdrops_;
  std::array<bool, 3> backdropRead_{};
  std::uint64_t seenRevision_ = 0;
  int seenMenuPicture_ = -1;
  std::string pressed_;
  std::vector<std::string> painted_;
  double columnPitch_ = 0;  // row pitch in pixels shared by the columns of the statistics screen
};

}  // namespace quiverly
