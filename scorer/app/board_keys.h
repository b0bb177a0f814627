#pragma once
// The board's keys reach the scorer's windows three ways: typed on the keyboard, posted to the
// window's title by a companion program, or posted to the main window while one of the scorer's
// modal windows is open. A window that takes them implements BoardKeyTarget, and all three ways
// end in its BoardKey, so a posted key acts exactly as a typed one.

class QWidget;

namespace quiverly {

class TitledEndpoint;

class BoardKeyTarget {
 public:
  virtual ~BoardKeyTarget() = default;
  // A key of the board (Windows virtual-key code) went down or came up.
  virtual void BoardKey(int keyCode, bool down) = 0;
};

// Delivers the key messages posted to the endpoint's title to the target.
void ConnectBoardKeys(TitledEndpoint* endpoint, QWidget* window, BoardKeyTarget* target);

// The scorer's modal window that is open and takes the board's keys, or nullptr.
BoardKeyTarget* OpenBoardKeyTarget();

}  // namespace quiverly
