/*
 * Gives each endpoint a message listener that listens under the endpoint's title, and keeps a
 * process-wide list so that only the newest holder of a title listens. SetTitle stops this
 * endpoint, hands a released title back to its previous holder, silences the current holder of the
 * new title and starts listening. A socket notifier on the listener's descriptor calls
 * ReadMessages, which turns queued messages into signals. FollowWindowTitle feeds a window's title
 * changes into SetTitle through an event filter.
 */
#include "common/qt/titled_endpoint.h"

#include <QEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "common/qt/app_folder.h"
#include "common/window_messages.h"

namespace quiverly {
namespace {

// Endpoints of this process in the order they took their titles; the last one with a title is
// the one that listens under it.
std::vector<TitledEndpoint*>& Holders() {
  static std::vector<TitledEndpoint*> holders;
  return holders;
}

// Searches from the back, so when several endpoints share a title the one that took it last is
// found; nullptr when none holds it.
TitledEndpoint* NewestHolder(const QString& title) {
  auto& holders = Holders();
  for (auto it = holders.rbegin(); it != holders.rend(); ++it) {
    if ((*it)->Title() == title) return *it;
  }
  return nullptr;
}

}  // namespace

TitledEndpoint::TitledEndpoint(QObject* parent) : QObject(parent), listener_(std::make_unique<MessageListener>()) {}

// The empty title takes this endpoint out of Holders() and hands its title back to the previous
// holder before the object goes.
TitledEndpoint::~TitledEndpoint() {
  if (followed_) followed_->removeEventFilter(this);
  SetTitle(QString());
}

bool TitledEndpoint::IsListening() const { return listener_->Listening(); }

bool TitledEndpoint::SetTitle(const QString& title) {
  // An unchanged title whose listener failed earlier is not skipped here, so setting it again
  // retries.
  if (title == title_ && (title.isEmpty() || IsListening())) return true;
  auto& holders = Holders();
  QString oldTitle = title_;
  bool wasListening = IsListening();
  StopListening();
  // This endpoint leaves the list before NewestHolder runs, so the search below finds the previous
  // holder and not itself.
  holders.erase(std::remove(holders.begin(), holders.end(), this), holders.end());
  title_ = title;
  // Hand the old title back to the endpoint that held it before this one.
  if (wasListening && !oldTitle.isEmpty() && oldTitle != title) {
    if (TitledEndpoint* previous = NewestHolder(oldTitle)) previous->StartListening();
  }
  if (title.isEmpty()) return true;
  // The current holder is only silenced and stays in the list, so it gets the title back when this
  // endpoint lets it go.
  if (TitledEndpoint* current = NewestHolder(title)) current->StopListening();
  holders.push_back(this);
  return StartListening();
}

void TitledEndpoint::FollowWindowTitle(QWidget* window) {
  if (followed_) followed_->removeEventFilter(this);
  followed_ = window;
  if (window == nullptr) return;
  window->installEventFilter(this);
  SetTitle(window->windowTitle());
}

bool TitledEndpoint::eventFilter(QObject* watched, QEvent* event) {
  if (watched == followed_ && event->type() == QEvent::WindowTitleChange) SetTitle(followed_->windowTitle());
  return QObject::eventFilter(watched, event);
}

bool TitledEndpoint::StartListening() {
  // Stopping first keeps a repeated call from leaving a second notifier on the listener.
  StopListening();
  if (!listener_->Listen(ToUtf8(title_))) return false;
  notifier_ = new QSocketNotifier(static_cast<qintptr>(listener_->Fd()), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TitledEndpoint::ReadMessages);
  return true;
}

void TitledEndpoint::StopListening() {
  if (notifier_ != nullptr) {
    notifier_->setEnabled(false);
    delete notifier_;
    notifier_ = nullptr;
  }
  listener_->Stop();
}

void TitledEndpoint::ReadMessages() {
  for (const WindowMessage& msg : listener_->Drain()) pending_.push_back(msg);
  // A receiver may close the window, and so this endpoint, while handling a message.
  QPointer<TitledEndpoint> self(this);
  // A null self means a handler deleted this endpoint. Messages are taken one at a time, so a
  // nested call from a dialog's event loop goes on with the next one.
  while (self && !pending_.empty()) {
    WindowMessage msg = pending_.front();
    pending_.pop_front();
    switch (msg.message) {
      case kWmKeyDown:
        // The key code travels in wParam.
        emit keyDown(static_cast<int>(msg.wParam));
        break;
      case kWmKeyUp:
        emit keyUp(static_cast<int>(msg.wParam));
        break;
      case kWmLButtonDblClk:
        emit doubleClicked();
        break;
      case kWmClose:
        emit closeRequested();
        break;
      case kWmActivate:
        emit activateRequested();
        break;
      default:
        break;
    }
  }
}

}  // namespace quiverly
