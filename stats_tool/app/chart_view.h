#pragma once
// The monthly chart: one horizontal bar per row with a value axis, grid lines, row labels and the
// value at each bar's end. Everything is sized from the widget and its font, so it reads the same
// on a laptop and on a television.

#include <QWidget>
#include <array>

#include "stats_tool/figures.h"

namespace quiverly::tally {

class ChartView : public QWidget {
  Q_OBJECT
 public:
  explicit ChartView(QWidget* parent = nullptr);
  void SetRows(const std::array<MonthRow, 13>& rows, double fullScale, int decimals);
  void SetLabels(const std::array<MonthRow, 13>& rows);  // labels only, no bars
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::array<MonthRow, 13> rows_;
  double fullScale_ = 1;
  int decimals_ = 0;
};

}  // namespace quiverly::tally
