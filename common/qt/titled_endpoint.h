#pragma once
// The receiving side of a titled window: other programs find it by its title and post key
// messages, double clicks and close requests to it.
//
// One endpoint per title listens at a time. The newest endpoint to take a title gets it, also from
// another process. Inside this process the title goes back to the previous holder when the newest
// lets it go (a dialog over a dialog of the same title); across processes it does not.

#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <memory>

#include "common/window_messages.h"

class QSocketNotifier;
class QWidget;

namespace quiverly {

class TitledEndpoint : public QObject {
  Q_OBJECT
 public:
  explicit TitledEndpoint(QObject* parent = nullptr);
  ~TitledEndpoint() override;

  // Listens under the title (an empty title listens under none). False when no listener could be
  // made; the endpoint then keeps the title and simply receives nothing.
  bool SetTitle(const QString& title);
  QString Title() const { return title_; }
  bool IsListening() const;

  // Keeps the title equal to the window's title from now on.
  void FollowWindowTitle(QWidget* window);

 signals:
  void keyDown(int keyCode);
  void keyUp(int keyCode);
  void doubleClicked();
  void closeRequested();
  void activateRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool StartListening();
  void StopListening();
  void ReadMessages();

  QString title_;
  std::unique_ptr<MessageListener> listener_;
  // Read but not yet delivered; a handler that opens a modal dialog lets later messages be
  // delivered from the dialog's event loop, still in order.
  std::deque<WindowMessage> pending_;
  QSocketNotifier* notifier_ = nullptr;
  QPointer<QWidget> followed_;
};

}  // namespace quiverly
