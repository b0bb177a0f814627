/*
 * Shows the monthly chart of one game for one player. Two radio buttons choose between a standard
 * and a detailed combo box, both filled from kChoices by their detailed flag. Display reads the
 * log through the shared TallySource and puts 13 rows into the chart: the latest games, then
 * twelve months. The list button is enabled only by a successful display and is disabled again on
 * any change of option or combo. That keeps OpenHistory on shownChoice_, the game the chart shows.
 */
#include "stats_tool/app/frm_month.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/qt/app_folder.h"
#include "stats_tool/app/chart_view.h"
#include "stats_tool/app/frm_history.h"
#include "stats_tool/app/tally_app.h"
#include "stats_tool/figures.h"
#include "stats_tool/report.h"

namespace quiverly::tally {

FrmMonth::FrmMonth(TallySource& source, const std::string& player, QWidget* parent)
    : QDialog(parent), source_(source), player_(player) {
  setWindowTitle(QStringLiteral("MONTHLY STATISTICS"));
  auto* top = new QVBoxLayout(this);
  auto* lblTitle = new QLabel(ToQString(player), this);
  lblTitle->setObjectName("lblTitle");
  QFont big = lblTitle->font();
  big.setPointSizeF(big.pointSizeF() * 1.4);
  big.setBold(true);
  lblTitle->setFont(big);
  top->addWidget(lblTitle);

  auto* choose = new QGridLayout;
  optSimple_ = new QRadioButton(QString::fromUtf8("標準"), this);
  optSimple_->setObjectName("optSimple");
  optSimple_->setChecked(true);
  optExtend_ = new QRadioButton(QString::fromUtf8("詳細"), this);
  optExtend_->setObjectName("optExtend");
  cboStandard_ = new QComboBox(this);
  cboStandard_->setObjectName("cboGameName0");
  cboDetailed_ = new QComboBox(this);
  cboDetailed_->setObjectName("cboGameName1");
  // Choice maps an item back by its position. That holds only while kChoices lists its
  // kStandardCount standard entries before the detailed ones.
  for (const GameChoice& c : kChoices)
    (c.detailed ? cboDetailed_ : cboStandard_)->addItem(QString::fromLatin1(c.name.data(), static_cast<qsizetype>(c.name.size())));
  choose->addWidget(optSimple_, 0, 0);
  choose->addWidget(cboStandard_, 0, 1);
  choose->addWidget(optExtend_, 1, 0);
  choose->addWidget(cboDetailed_, 1, 1);
  choose->setColumnStretch(2, 1);
  auto* btnDisplay = new QPushButton(QString::fromUtf8("読込表示"), this);
  btnDisplay->setObjectName("btnDisplay");
  btnHistory_ = new QPushButton(QString::fromUtf8("直近一覧"), this);
  btnHistory_->setObjectName("btnHistory");
  btnHistory_->setEnabled(false);
  auto* btnClose = new QPushButton(QStringLiteral("CLOSE"), this);
  btnClose->setObjectName("btnClose");
  auto* row = new QHBoxLayout;
  row->addLayout(choose, 1);
  for (QPushButton* b : {btnDisplay, btnHistory_, btnClose}) {
    b->setMinimumHeight(36);
    row->addWidget(b);
  }
  top->addLayout(row);

  chart_ = new ChartView(this);
  top->addWidget(chart_, 1);

  connect(btnDisplay, &QPushButton::clicked, this, [this] { Display(); });
  connect(btnHistory_, &QPushButton::clicked, this, [this] { OpenHistory(); });
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  // The two radio buttons are mutually exclusive, so toggling either one also fires optSimple_'s
  // toggled signal. Connecting it alone is enough.
  connect(optSimple_, &QRadioButton::toggled, this, [this] { Options(); });
  for (QComboBox* c : {cboStandard_, cboDetailed_})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { btnHistory_->setEnabled(false); });
  // Options runs once here to set the starting enabled state: standard list on, detailed list off.
  Options();
  // The row labels before the first display: the months from today's back.
  TallyReader labels(TallyQuery{player, 0, 0, false, source_.today ? source_.today : LocalToday()});
  chart_->SetLabels(ComputeMonths(labels.Finish(), 0, true));
  resize(900, 640);
}

void FrmMonth::Options() {
  cboStandard_->setEnabled(optSimple_->isChecked());
  cboDetailed_->setEnabled(!optSimple_->isChecked());
  btnHistory_->setEnabled(false);
}

int FrmMonth::Choice() const {
  // For example, the third detailed item gives kStandardCount + 2.
  return optSimple_->isChecked() ? cboStandard_->currentIndex() : kStandardCount + cboDetailed_->currentIndex();
}

void FrmMonth::Display() {
  // The wait cursor and the disabled dialog cover the log read. Both are undone below whether or
  // not the read succeeds.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);
  shownChoice_ = Choice();
  // Read parses the log file again on every display and replaces the source's cached tally. On a
  // missing log it has already shown the error box and gives nullptr, which leaves the chart as it
  // was.
  if (const Tally* tally = source_.Read(player_, this)) {
    const GameChoice& game = kChoices[static_cast<std::size_t>(shownChoice_)];
    // fullScale sets the bar length and decimals sets the figure format of the chosen game.
    chart_->SetRows(ComputeMonths(*tally, shownChoice_, source_.stats80), game.fullScale, game.decimals);
    btnHistory_->setEnabled(true);
  }
  setEnabled(true);
  QApplication::restoreOverrideCursor();
}

void FrmMonth::OpenHistory() {
  // Get returns the tally Display just read for this player without reading the file again.
  const Tally* tally = source_.Get(player_, this);
  if (!tally) return;
  // The list is a local modal dialog. It uses the tally only while exec runs.
  FrmHistory history(*tally, player_, shownChoice_, source_.stats80, this);
  history.exec();
}

}  // namespace quiverly::tally
