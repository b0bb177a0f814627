#pragma once
// The button pad: a button for every segment, the bulls, out-board and PLAYER CHANGE / START.

#include <QPushButton>
#include <array>

#include "pad/app/pad_window.h"

class QFrame;

namespace quiverly {

class frmDirectInput3 : public PadWindow {
  Q_OBJECT
 public:
  frmDirectInput3(const KeyCodeMap& keys, PadOutlet& outlet);
  // Index 1..20 by number; 0 unused.
  std::array<QPushButton*, 21> btnSegmentS2{}, btnSegmentD2{}, btnSegmentT2{};
  std::array<QPushButton*, 2> btnSegmentBULL2{};  // 0 S-BULL, 1 D-BULL
  QPushButton* btnSegmentOUT2 = nullptr;
  QPushButton* btnPlayerChg = nullptr;
  QFrame* fraButtons = nullptr;

 protected:
  bool CloseBoxTellsScorer() const override { return true; }

 private:
  QPushButton* MakeButton(const QString& caption, const QString& tip, int index);
};

}  // namespace quiverly
