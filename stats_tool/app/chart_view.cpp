/*
 * Draws thirteen horizontal bars against a value axis. SetRows and SetLabels store the rows and
 * request a repaint, and paintEvent lays everything out from the current size and font. Each row
 * arrives ready made with its label, bar fraction and value text, so the chart only scales the
 * fraction to the plot width and prints the scale ticks.
 */
#include "stats_tool/app/chart_view.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/qt/app_folder.h"

namespace quiverly::tally {

namespace {
// Bar colours of the latest-games row and of the months.
const QColor kLatestBar(0xE0, 0x7B, 0x22);
const QColor kMonthBar(0x2E, 0x6F, 0xC0);
}  // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  setObjectName("chartMonth");
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void ChartView::SetRows(const std::array<MonthRow, 13>& rows, double fullScale, int decimals) {
  rows_ = rows;
  // A non-positive scale becomes 1 so the tick labels stay meaningful.
  fullScale_ = fullScale > 0 ? fullScale : 1;
  decimals_ = decimals;
  update();
}

void ChartView::SetLabels(const std::array<MonthRow, 13>& rows) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // Every row is reset and keeps only its label.
    rows_[i] = MonthRow{};
    rows_[i].label = rows[i].label;
  }
  update();
}

QSize ChartView::minimumSizeHint() const {
  const QFontMetrics fm(font());
  // Six label widths across and fifteen padded line heights down.
  return {fm.horizontalAdvance(QStringLiteral("0000/00")) * 6, (fm.height() + 4) * 15};
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The text grows with the chart: thirteen rows on a television are as readable as on a laptop.
  QFont text = font();
  // Example: a widget 800 pixels tall whose font is 16 pixels high gets max(12, 20) = 20 pixels.
  text.setPixelSize(std::max(QFontMetrics(font()).height() * 3 / 4, height() / 40));
  painter.setFont(text);
  const QFontMetrics fm(text);
  const int margin = fm.height() / 2;
  const int labelWidth = fm.horizontalAdvance(QStringLiteral("0000/00")) + margin;
  const int valueWidth = fm.horizontalAdvance(QStringLiteral("0000.00")) + margin;
  const int axisHeight = fm.height() + margin;
  // The label column on the left and the value column on the right lie outside the plot, so a
  // full-width bar still has room for its value text.
  const QRect plot(margin + labelWidth, margin, width() - 2 * margin - labelWidth - valueWidth,
                   height() - 2 * margin - axisHeight);
  // A widget too small for a plot shows only its white background.
  if (plot.width() <= 0 || plot.height() <= 0) return;

  // The value axis: five steps up to the full scale, with grid lines.
  painter.setPen(QColor(0xD0, 0xD0, 0xD0));
  for (int s = 0; s <= 5; ++s) {
    // Integer fifths of the width: a 500-pixel plot has lines at 0, 100, ..., 500 from its left
    // edge.
    const int x = plot.left() + plot.width() * s / 5;
    painter.setPen(s == 0 ? QColor(Qt::black) : QColor(0xD0, 0xD0, 0xD0));
    painter.drawLine(x, plot.top(), x, plot.bottom());
    const double v = fullScale_ * s / 5;
    // Whole ticks print without decimals and others with one: a full scale of 12 gives 0, 2.4,
    // 4.8, 7.2, 9.6 and 12.
    const QString tick = QString::number(v, 'f', v == std::floor(v) ? 0 : 1);
    painter.setPen(Qt::black);
    painter.drawText(QRect(x - valueWidth / 2, plot.bottom() + 2, valueWidth, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                     tick);
  }
  painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());

  // Integer division can leave up to twelve spare pixels below the last row.
  const int rowHeight = plot.height() / static_cast<int>(rows_.size());
  // Bars take two thirds of the row height, with a floor of 2 pixels for very short rows.
  const int barHeight = std::max(2, rowHeight * 2 / 3);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const MonthRow& row = rows_[i];
    const int y = plot.top() + static_cast<int>(i) * rowHeight;
    painter.setPen(Qt::black);
    painter.drawText(QRect(margin, y, labelWidth - margin / 2, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                     ToQString(row.label));
    // Rows without a positive value show only their label.
    if (row.value <= 0) continue;
    // A value beyond the scale fills the plot; its label still tells the value.
    const int w = static_cast<int>(std::lround(std::min(1.0, row.barFraction) * plot.width()));
    // A bar is at least one pixel wide, so a tiny positive value stays visible.
    const QRect bar(plot.left() + 1, y + (rowHeight - barHeight) / 2, std::max(1, w), barHeight);
    // The first row uses the latest-games colour; every other row uses the month colour.
    painter.fillRect(bar, i == 0 ? kLatestBar : kMonthBar);
    painter.drawText(QRect(bar.right() + margin / 2, y, valueWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     ToQString(row.text).trimmed());
  }
}

}  // namespace quiverly::tally
