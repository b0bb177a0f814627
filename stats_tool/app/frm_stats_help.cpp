/*
 * Shows the statistics help text read-only in a fixed-pitch font, with a close button.
 */
#include "stats_tool/app/frm_stats_help.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/app_folder.h"
#include "stats_tool/figures.h"

namespace quiverly::tally {

FrmStatsHelp::FrmStatsHelp(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("STATS / RATING HELP"));
  auto* top = new QVBoxLayout(this);
  auto* text = new QPlainTextEdit(this);
  text->setObjectName("txtHelp");
  text->setReadOnly(true);
  // The fixed-pitch system font keeps the columns of the help text aligned.
  text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // CRLF line ends are converted to plain line feeds before display.
  text->setPlainText(ToQString(StatsHelpText()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  top->addWidget(text, 1);
  auto* btnClose = new QPushButton(QStringLiteral("CLOSE"), this);
  btnClose->setObjectName("btnClose");
  btnClose->setMinimumHeight(36);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  top->addWidget(btnClose, 0, Qt::AlignRight);
  resize(820, 620);
}

}  // namespace quiverly::tally
