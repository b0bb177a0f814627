/*
 * Declares the main statistics window, which keeps its widgets and the shared TallySource as
 * members and saves its period settings on close.
 */
#pragma once
// The main window: per-game figures and ratings for one player and period.

#include <QWidget>
#include <array>
#include <string>

#include "stats_tool/tally_games.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace quiverly::tally {

class TallySource;

class FrmStats : public QWidget {
  Q_OBJECT
 public:
  FrmStats(TallySource& source, const std::string& player, QWidget* parent = nullptr);

  void Display();  // 読込表示
  std::string PlayerText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FillPlayerList(const std::string& player);
  void LoadSettings();
  void SaveSettings();
  void PeriodChecks(QCheckBox* clicked);
  void OpenMonth();
  void OpenAwards();
  void OpenHelp();

  TallySource& source_;
  QComboBox* cboPlayerName_;
  QLineEdit *txtDateFrom_, *txtDateTo_;
  QLabel* lblKikan_;
  // PeriodChecks keeps these two checkboxes exclusive. Either one being checked disables the date
  // boxes.
  QCheckBox *chkNear_, *chkToday_;
  QRadioButton *opt80_, *opt100_;
  QLabel* lblStatus_;
  std::array<QGroupBox*, kFrameCount> frames_{};
  // Indexed [frame][figure]. The five figure rows follow kFigureNames and ComputeFrame's texts
  // order: mean, maximum, minimum, median, mode.
  std::array<std::array<QLabel*, 5>, kFrameCount> figures_{};
  std::array<std::array<QLabel*, 4>, kGroupCount> ratings_{};  // rating, 01, cricket, flight
  // Set by the first SaveSettings so that later calls write nothing.
  bool saved_ = false;
};

}  // namespace quiverly::tally
