#pragma once
// The typed entry: three fields take codes such as "T20", and Send! enters the three darts.

#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "pad/app/pad_window.h"
#include "pad/pad_settings.h"

namespace quiverly {

class LockKeys;

class frmDirectInput2 : public PadWindow {
  Q_OBJECT
 public:
  frmDirectInput2(const KeyCodeMap& keys, PadOutlet& outlet, const PadSettings& settings);
  ~frmDirectInput2() override;
  std::array<QLineEdit*, 3> txtScore{};  // "DART 1" .. "DART 3"
  QPushButton* btnSendCommand = nullptr;
  QPushButton* btnPlayerChange = nullptr;
  QPushButton* btnExit = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FieldKeyUp(int field, int virtualKey);
  void ClearAll();
  void FocusField(int field, bool empty);
  void Normalise(int field);
  void Send();
  void PlayerChange();

  PadSettings settings_;
  std::unique_ptr<LockKeys> lockKeys_;
  bool programChanges_ = false;  // the program moves the focus: a field's leaving is not normalised
  bool firstShown_ = false;
};

}  // namespace quiverly
