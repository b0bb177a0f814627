#pragma once
// STATS / RATING HELP: how the ratings, flights and figures are made.

#include <QDialog>

namespace quiverly::tally {

class FrmStatsHelp : public QDialog {
  Q_OBJECT
 public:
  explicit FrmStatsHelp(QWidget* parent = nullptr);
};

}  // namespace quiverly::tally
