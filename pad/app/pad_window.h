#pragma once
// What the three pad layouts share: the pad title and the topmost place at the screen's lower
// left, the close request of the scorer, the blocked window while a key goes out, and the close
// that tells the scorer.

#include <QWidget>
#include <functional>

#include "common/key_codes.h"
#include "pad/pad_sender.h"

namespace quiverly {

class TitledEndpoint;

// Windows found by title, real sleeps and this program's event loop.
class MessagePadOutlet : public PadOutlet {
 public:
  bool Exists(const std::string& title) override;
  void Post(const std::string& title, const WindowMessage& msg) override;
  void Sleep(int ms) override;
  void ProcessEvents() override;
};

class PadWindow : public QWidget {
  Q_OBJECT
 public:
  PadWindow(const KeyCodeMap& keys, PadOutlet& outlet, const QString& caption);
  ~PadWindow() override;

  // Sends a pad key (board picture and button pad) by its key table index.
  void SendIndex(int index);
  bool Sending() const { return sending_; }
  // Closes and tells the scorer with a double click on its main window. The pad stays reachable
  // by its title, hidden, until the scorer's close request arrives or a second and a half passed,
  // so that the scorer sees a pad that is closing and does not start a new one.
  void CloseTellingScorer();
  // How long the pad waits for the scorer's answer to its closing double click.
  static constexpr int kCloseAnswerMs = 1500;

 signals:
  void finished();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Whether the window's own close box tells the scorer (the button pad's does).
  virtual bool CloseBoxTellsScorer() const { return false; }
  // Runs before the window ends for good.
  virtual void Closing() {}
  // The window and the pad's controls disabled and an hourglass shown for the length of a send.
  void RunBlocked(const std::function<void()>& send);
  int KeyCode(int index) const { return keys_.iKeyCode[static_cast<std::size_t>(index)]; }
  PadOutlet& outlet() { return outlet_; }
  void Place();

 private:
  void EndForGood();
  void Finish();

  const KeyCodeMap& keys_;
  PadOutlet& outlet_;
  TitledEndpoint* endpoint_ = nullptr;
  bool shownOnce_ = false;
  bool sending_ = false;
  bool ending_ = false;
  bool toldScorer_ = false;
};

}  // namespace quiverly
