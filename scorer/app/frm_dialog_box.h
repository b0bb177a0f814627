#pragma once
// The scorer's question box, number picker and stuck-key box. It shows a DialogBoxModel and
// passes clicks, typing and released keys (keyboard or posted) to it.
#include <QDialog>
#include <array>

#include "scorer/app/board_keys.h"
#include "scorer/engine/dialogs/dialog_box.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quiverly {

struct KeyCodeMap;
class TitledEndpoint;

class frmDialogBox : public QDialog, public BoardKeyTarget {
  Q_OBJECT
 public:
  // result: what stands when the box is closed by its close box.
  frmDialogBox(int result, const KeyCodeMap& keys, QWidget* owner);

  void SetupDialog(const std::string& caption, const std::string& message, const std::string& button1,
                   const std::string& button2, const std::string& button3);
  void SetupRoundDialog(const std::string& caption, const std::string& message, int iDefault, int iMax, int iMin);
  // The computer opponent's level or type dialog, prepared by the engine.
  void SetModel(const DialogBoxModel& model);

  int iDialogResult() const { return model_.Result(); }
  // True when a button (or a board key standing for one) gave the answer, not the close box.
  bool Answered() const { return answered_; }
  const DialogBoxModel& Model() const { return model_; }
  // A key released in the box or posted to it.
  void BoardKeyUp(int keyCode);
  void BoardKey(int keyCode, bool down) override {
    if (!down) BoardKeyUp(keyCode);
  }
  void PressButton(int index);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refresh();

  DialogBoxModel model_;
  const KeyCodeMap& keys_;
  QLabel* lblMessage_;
  QLineEdit* txtRound_;
  QCheckBox* chkValue_;
  std::array<QPushButton*, DialogBoxModel::kButtonCount> btnSelect_{};
  TitledEndpoint* endpoint_;
  bool firstShow_ = true;
  bool answered_ = false;
};

}  // namespace quiverly
