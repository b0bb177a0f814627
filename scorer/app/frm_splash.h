#pragma once
// The title window at start-up and the farewell at exit.
#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

namespace quiverly {

class frmSplash : public QWidget {
  Q_OBJECT
 public:
  // stillUp: the splash may keep animating (a match start ends it early).
  frmSplash(bool m_bModeStart, bool plain, std::function<bool()> stillUp, std::function<void()> finished);

  bool ModeStart() const { return start_; }
  QString VersionText() const;
  QString MoveText() const;

 private:
  void Step();
  void Schedule(int ms);

  bool start_;
  bool plain_;
  std::function<bool()> stillUp_;
  std::function<void()> finished_;
  QLabel* lblMove_;
  QLabel* lblVersion_;
  QLabel* lblWeb_;
  QTimer* tmrStartup_;
  int step_ = 0;
};

}  // namespace quiverly
