/*
 * Builds the award dialog for one player: a period row with a today check box and two eight-digit
 * date fields, then a grid with one caption and count label per award counter. Count is the single
 * path that reads the player's tally from the source, runs ComputeAwards over a date range and
 * writes the totals into the grid. Refresh takes the range from the fields, and TodayChanged fills
 * the fields with today's date. The constructor chooses between a count for today and a count over
 * all games that writes back the dates found.
 */
#include "stats_tool/app/frm_award.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/app_folder.h"
#include "stats_tool/app/tally_app.h"
#include "stats_tool/app/tally_style.h"
#include "stats_tool/figures.h"
#include "stats_tool/report.h"

namespace quiverly::tally {

FrmAward::FrmAward(TallySource& source, const std::string& player, bool today, QWidget* parent)
    : QDialog(parent), source_(source), player_(player) {
  setWindowTitle(QStringLiteral("AWARDS&FEATS"));
  auto* top = new QVBoxLayout(this);
  auto* lblTitle = new QLabel(ToQString(player), this);
  lblTitle->setObjectName("lblTitle");
  QFont big = lblTitle->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  lblTitle->setFont(big);
  top->addWidget(lblTitle);

  auto* period = new QHBoxLayout;
  chkToday_ = new QCheckBox(QString::fromUtf8("本日"), this);
  chkToday_->setObjectName("chkToday");
  lblKikan_ = new QLabel(QString::fromUtf8("期間"), this);
  lblKikan_->setObjectName("Label2");
  txtDateFrom_ = new QLineEdit(this);
  txtDateFrom_->setObjectName("txtDateFrom");
  txtDateTo_ = new QLineEdit(this);
  txtDateTo_->setObjectName("txtDateTo");
  for (QLineEdit* e : {txtDateFrom_, txtDateTo_}) {
    e->setMaxLength(8);
    // Wide enough for eight digits plus some padding.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("20000000")) + 16);
  }
  auto* btnRefresh = new QPushButton(QString::fromUtf8("再集計"), this);
  btnRefresh->setObjectName("btnRefresh");
  auto* btnClose = new QPushButton(QStringLiteral("CLOSE"), this);
  btnClose->setObjectName("btnClose");
  period->addWidget(chkToday_);
  period->addWidget(lblKikan_);
  period->addWidget(txtDateFrom_);
  period->addWidget(new QLabel(QString::fromUtf8("～"), this));
  period->addWidget(txtDateTo_);
  period->addStretch(1);
  for (QPushButton* b : {btnRefresh, btnClose}) {
    b->setMinimumHeight(36);
    period->addWidget(b);
  }
  top->addLayout(period);

  auto* grid = new QGridLayout;
  for (int i = 0; i < kAwardCounterCount; ++i) {
    const auto& counter = kAwardCounters[static_cast<std::size_t>(i)];
    // Captions come from the counter table as Latin-1 text.
    auto* caption = new QLabel(QString::fromLatin1(counter.caption.data(), static_cast<qsizetype>(counter.caption.size())), this);
    auto* value = new QLabel(QStringLiteral("0"), this);
    // The names lblCount0, lblCount1, ... follow the counter index, which is also the index into
    // the computed totals.
    value->setObjectName(QStringLiteral("lblCount%1").arg(i));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setFont(FigureFont());
    counts_[static_cast<std::size_t>(i)] = value;
    // Two columns of ten: counter 13 goes to row 3 in columns 3 and 4, and column 2 stays empty as
    // a 40-pixel gap.
    const int column = i < 10 ? 0 : 3;
    grid->addWidget(caption, i % 10, column);
    grid->addWidget(value, i % 10, column + 1);
  }
  grid->setColumnMinimumWidth(2, 40);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(4, 1);
  top->addLayout(grid, 1);

  connect(btnRefresh, &QPushButton::clicked, this, [this] { Refresh(); });
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(chkToday_, &QCheckBox::clicked, this, [this] { TodayChanged(); });

  // The first count: today's games when the statistics window asked for them, else all games
  // with the dates of the first and last one found.
  if (today) {
    chkToday_->setChecked(true);
    TodayChanged();
    // TodayChanged has just put today's date in both fields, so the count covers that single day;
    // showDates is false so those dates stay in place.
    Count(static_cast<std::uint32_t>(txtDateFrom_->text().toUInt()), static_cast<std::uint32_t>(txtDateTo_->text().toUInt()),
          false);
  } else {
    Count(0, 0, true);
  }
  resize(640, 520);
}

void FrmAward::TodayChanged() {
  const bool on = chkToday_->isChecked();
  if (on) {
    // A non-zero today in the source takes precedence over the local clock.
    const QString date = QString::number(source_.today ? source_.today : LocalToday());
    txtDateFrom_->setText(date);
    txtDateTo_->setText(date);
  }
  // While the box is checked the dates cannot be edited and the period label is greyed.
  txtDateFrom_->setEnabled(!on);
  txtDateTo_->setEnabled(!on);
  SetGrey(lblKikan_, on);
}

void FrmAward::Refresh() {
  // Empty fields are widened to a full range and written back, so the user sees the period that
  // was counted.
  if (txtDateFrom_->text().trimmed().isEmpty()) txtDateFrom_->setText(QStringLiteral("20000101"));
  if (txtDateTo_->text().trimmed().isEmpty()) txtDateTo_->setText(QStringLiteral("20991231"));
  auto bound = [](const QLineEdit* e) {
    // The number is clamped to 0..4e9 before the cast so it fits a uint32; a negative number
    // becomes 0.
    return static_cast<std::uint32_t>(std::max(0.0, std::min(4.0e9, FieldNumber(ToUtf8(e->text().trimmed())))));
  };
  Count(bound(txtDateFrom_), bound(txtDateTo_), false);
}

void FrmAward::Count(std::uint32_t from, std::uint32_t to, bool showDates) {
  // The wait cursor and the disabled dialog are both undone after the read. A read that yields no
  // tally leaves the old counts but still restores the dialog.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);
  if (const Tally* tally = source_.Read(player_, this)) {
    const AwardFigures awards = ComputeAwards(*tally, from, to);
    for (std::size_t i = 0; i < counts_.size(); ++i) counts_[i]->setText(QString::number(awards.totals[i]));
    if (showDates) {
      txtDateFrom_->setText(QString::number(awards.first));
      txtDateTo_->setText(QString::number(awards.last));
    }
  }
  setEnabled(true);
  QApplication::restoreOverrideCursor();
}

}  // namespace quiverly::tally
