/*
 * Builds a modal table of the games the tally keeps as latest for one game choice. The header
 * shows the player and the game name, then a read-only table, a remark and a close button. The
 * table has five fixed columns plus one per entry of kHistoryCountColumns, with widths measured in
 * average character widths. ComputeHistory returns every row already as strings in that same
 * column order, so the cell index picks its column's alignment. The dialog's starting width is the
 * sum of the column widths.
 */
#include "stats_tool/app/frm_history.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/qt/app_folder.h"
#include "stats_tool/figures.h"

namespace quiverly::tally {

FrmHistory::FrmHistory(const Tally& tally, const std::string& player, int choice, bool stats80, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("SCORE LIST"));
  auto* top = new QVBoxLayout(this);
  auto* lblTitle = new QLabel(ToQString(player), this);
  lblTitle->setObjectName("lblTitle");
  // choice must be a valid index into kChoices; it is used unchecked here and by ComputeHistory
  // below.
  const GameChoice& game = kChoices[static_cast<std::size_t>(choice)];
  auto* lblGameName = new QLabel(QString::fromLatin1(game.name.data(), static_cast<qsizetype>(game.name.size())), this);
  lblGameName->setObjectName("lblGameName");
  for (QLabel* l : {lblTitle, lblGameName}) {
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    l->setFont(f);
    top->addWidget(l);
  }

  struct Column {
    QString title;
    int width;  // in units of the font's average character
    Qt::Alignment align;
  };
  // Widths count average characters, so the table scales with the dialog's font rather than with
  // fixed pixels.
  std::vector<Column> columns = {{QStringLiteral("No."), 6, Qt::AlignRight},
                                 {QStringLiteral("DATE"), 11, Qt::AlignLeft},
                                 {QStringLiteral("GAME"), 24, Qt::AlignLeft},
                                 {QStringLiteral("WIN/VS"), 11, Qt::AlignHCenter},
                                 {ToQString(ValueColumnTitle(choice)), 7, Qt::AlignRight}};
  // Each count column is five characters wide and right-aligned. These columns follow the five
  // fixed ones in the order ComputeHistory fills them.
  for (const char* c : kHistoryCountColumns) columns.push_back({QString::fromLatin1(c), 5, Qt::AlignRight});
  auto* list = new QTableWidget(this);
  list->setObjectName("lvwHistory");
  list->setColumnCount(static_cast<int>(columns.size()));
  list->verticalHeader()->hide();
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  const int unit = fontMetrics().averageCharWidth();
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    list->setHorizontalHeaderItem(c, new QTableWidgetItem(columns[static_cast<std::size_t>(c)].title));
    // The 12 pixels cover cell padding. For example, with an average character of 7 pixels the
    // GAME column gets 24*7+12 = 180.
    list->setColumnWidth(c, columns[static_cast<std::size_t>(c)].width * unit + 12);
  }
  // Column 2 is GAME. Any width the window gains beyond the sum of the columns goes to it.
  list->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);  // the game name takes the room
  const std::vector<HistoryLine> lines = ComputeHistory(tally, choice, stats80);
  list->setRowCount(static_cast<int>(lines.size()));
  for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
    const HistoryLine& line = lines[static_cast<std::size_t>(r)];
    // The cell order must match the columns above, because the loop below reads columns[c] for
    // every cell. The count strings therefore may never outnumber the count columns.
    std::vector<std::string> cells = {line.no, line.date, line.game, line.winVs, line.value};
    cells.insert(cells.end(), line.counts.begin(), line.counts.end());
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
      auto* item = new QTableWidgetItem(ToQString(cells[static_cast<std::size_t>(c)]));
      item->setTextAlignment(columns[static_cast<std::size_t>(c)].align | Qt::AlignVCenter);
      list->setItem(r, c, item);
    }
  }
  top->addWidget(list, 1);
  // The remark is converted from CRLF to plain line feeds before it reaches the label.
  auto* lblRemark = new QLabel(ToQString(kHistoryRemark).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
  lblRemark->setObjectName("lblRemark");
  top->addWidget(lblRemark);
  auto* btnClose = new QPushButton(QStringLiteral("CLOSE"), this);
  btnClose->setObjectName("btnClose");
  btnClose->setMinimumHeight(36);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  top->addWidget(btnClose, 0, Qt::AlignRight);
  // 40 pixels is the margin around the table. The height of 700 is fixed whatever the row count.
  int total = 40;
  for (int c = 0; c < list->columnCount(); ++c) total += list->columnWidth(c);
  resize(total, 700);
}

}  // namespace quiverly::tally
