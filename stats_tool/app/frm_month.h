#pragma once
// MONTHLY STATISTICS: the average of the latest 30 games and of the last twelve months of one game.

#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quiverly::tally {

class ChartView;
class TallySource;

class FrmMonth : public QDialog {
  Q_OBJECT
 public:
  FrmMonth(TallySource& source, const std::string& player, QWidget* parent = nullptr);
  void Display();
  int Choice() const;  // index into kChoices of the enabled list's item

 private:
  void Options();
  void OpenHistory();

  TallySource& source_;
  std::string player_;
  QRadioButton *optSimple_, *optExtend_;
  QComboBox *cboStandard_, *cboDetailed_;
  ChartView* chart_;
  QPushButton* btnHistory_;
  int shownChoice_ = 0;
};

}  // namespace quiverly::tally
