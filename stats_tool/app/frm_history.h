#pragma once
// SCORE LIST: the latest 30 games of the monthly view's game, oldest first.

#include <QDialog>
#include <string>

namespace quiverly::tally {

struct Tally;

class FrmHistory : public QDialog {
  Q_OBJECT
 public:
  FrmHistory(const Tally& tally, const std::string& player, int choice, bool stats80, QWidget* parent = nullptr);
};

}  // namespace quiverly::tally
