#pragma once
// AWARDS&FEATS: award and feat counters and bull and treble counts over a period.

#include <QDialog>
#include <array>
#include <string>

#include "stats_tool/tally_games.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace quiverly::tally {

class TallySource;

class FrmAward : public QDialog {
  Q_OBJECT
 public:
  FrmAward(TallySource& source, const std::string& player, bool today, QWidget* parent = nullptr);
  void Refresh();  // 再集計

 private:
  void Count(std::uint32_t from, std::uint32_t to, bool showDates);
  void TodayChanged();

  TallySource& source_;
  std::string player_;
  QCheckBox* chkToday_;
  QLineEdit *txtDateFrom_, *txtDateTo_;
  QLabel* lblKikan_;
  std::array<QLabel*, kAwardCounterCount> counts_{};
};

}  // namespace quiverly::tally
