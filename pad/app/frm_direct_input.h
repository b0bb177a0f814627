#pragma once
// The board picture layout: a click on a segment of the drawn board enters it.

#include <QLabel>
#include <QPushButton>
#include <optional>

#include "pad/app/pad_window.h"
#include "pad/board_geometry.h"

namespace quiverly {

// The drawn board with the hot spot under the mouse marked in yellow.
class BoardPicture : public QWidget {
  Q_OBJECT
 public:
  explicit BoardPicture(QWidget* parent);
  void SetBoardSize(int boardSize);
  int HotSegment() const { return hot_ ? hot_->index : -1; }
  // The mouse at a point of the widget: the hot spot there is marked (or none).
  void TrackPoint(QPointF pos);

 signals:
  void hotChanged(int index);
  void segmentReleased(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int boardSize_ = 0;
  std::optional<HotHit> hot_;
};

class frmDirectInput : public PadWindow {
  Q_OBJECT
 public:
  frmDirectInput(const KeyCodeMap& keys, PadOutlet& outlet, int boardSize);
  int BoardSize() const { return boardSize_; }
  BoardPicture* imgBoard = nullptr;
  QLabel* lblDisplay = nullptr;
  QPushButton* btnChgSize = nullptr;
  QPushButton* btnExit = nullptr;
  QPushButton* btnOutBoard = nullptr;
  QPushButton* btnPlayerChg = nullptr;

 protected:
  void Closing() override;

 private:
  void ApplyBoardSize();
  int boardSize_ = 0;
};

}  // namespace quiverly
