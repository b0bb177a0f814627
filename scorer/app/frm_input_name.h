#pragma once
// The name entry window: four player rows choosing from the preset names, the default boxes,
// adding presets, and the board's keys. It shows a NameEntryModel.
#include <QDialog>

#include "scorer/app/board_keys.h"
#include <array>

#include "scorer/engine/dialogs/name_entry.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quiverly {

struct KeyCodeMap;
struct NameEntryRequest;
class TitledEndpoint;

class frmInputName : public QDialog, public BoardKeyTarget {
  Q_OBJECT
 public:
  frmInputName(const NameEntryRequest& request, const KeyCodeMap& keys, QWidget* owner);

  const NameEntryModel& Model() const { return model_; }
  // Names 1 and 2 are to be exchanged after the window has closed.
  bool SwapRequested() const { return swapRequested_; }
  void BoardKeyUp(int keyCode);
  void BoardKey(int keyCode, bool down) override {
    if (!down) BoardKeyUp(keyCode);
  }
  void ClickAdd(const QString& typed);
  void ClickOk();
  void ClickSwap();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Refresh();
  void CloseIfDone();

  NameEntryModel model_;
  const KeyCodeMap& keys_;
  std::array<QComboBox*, kNameEntryRows + 1> cboPlayerName_{};
  std::array<QCheckBox*, kNameEntryRows + 1> chkDefault_{};
  QLineEdit* txtInput_;
  QPushButton* btnSwap_;
  TitledEndpoint* endpoint_;
  bool refreshing_ = false;
  bool swapRequested_ = false;
};

}  // namespace quiverly
