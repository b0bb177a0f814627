/*
 * Provides the outlet that reaches other windows by title, and the base window of every pad
 * layout. On its first showing a pad takes the pad title, which the endpoint follows so the scorer
 * can find and close it, and it moves to the lower left of the screen. Sends run through
 * RunBlocked. Every way of ending passes once through Finish, which clears the title and emits
 * finished.
 */
#include "pad/app/pad_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <thread>

#include "common/qt/app_folder.h"
#include "common/qt/titled_endpoint.h"
#include "common/titles.h"

namespace quiverly {

bool MessagePadOutlet::Exists(const std::string& title) { return static_cast<bool>(FindWindowByTitle(title)); }

void MessagePadOutlet::Post(const std::string& title, const WindowMessage& msg) {
  // A message to a title with no window is dropped.
  if (WindowHandle window = FindWindowByTitle(title)) window.Post(msg);
}

void MessagePadOutlet::Sleep(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void MessagePadOutlet::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

PadWindow::PadWindow(const KeyCodeMap& keys, PadOutlet& outlet, const QString& caption)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), keys_(keys), outlet_(outlet) {
  setWindowTitle(caption);
  endpoint_ = new TitledEndpoint(this);
  connect(endpoint_, &TitledEndpoint::closeRequested, this, [this] { EndForGood(); });
}

PadWindow::~PadWindow() = default;

void PadWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  // From now on the scorer finds the pad by its title.
  setWindowTitle(ToQString(GetInputPadTitle()));
  endpoint_->FollowWindowTitle(this);
  Place();
  raise();
  // The window manager adds its frame after the first showing; the bottom edge goes by the frame.
  QTimer::singleShot(100, this, [this] { Place(); });
}

void PadWindow::Place() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // A zero frame height falls back to the widget's own height.
  const int frameHeight = frameGeometry().height() > 0 ? frameGeometry().height() : height();
  move(area.left(), PadWindowTop(frameHeight, area.top(), area.height()));
}

void PadWindow::RunBlocked(const std::function<void()>& send) {
  // A send started while another runs is dropped, not queued.
  if (sending_) return;
  sending_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);
  // The repaint and the event pass let the disabled window and the wait cursor show before send
  // blocks the loop.
  repaint();
  outlet_.ProcessEvents();
  send();
  setEnabled(true);
  QApplication::restoreOverrideCursor();
  repaint();
  sending_ = false;
}

void PadWindow::SendIndex(int index) {
  RunBlocked([this, index] { SendPadKey(outlet_, KeyCode(index)); });
}

void PadWindow::CloseTellingScorer() {
  // The scorer is told at most once, and never while the window is already ending.
  if (ending_ || toldScorer_) return;
  toldScorer_ = true;
  // If the closing message cannot be posted, the pad ends at once. Otherwise it stays hidden until
  // the scorer's close request or the timer ends it; Finish absorbs the second of the two.
  if (!PostPadClosing(outlet_)) {
    EndForGood();
    return;
  }
  hide();
  QTimer::singleShot(kCloseAnswerMs, this, [this] { EndForGood(); });
}

void PadWindow::closeEvent(QCloseEvent* event) {
  // A close from the box becomes the told close; the later close() from EndForGood finds ending_
  // set and goes through.
  if (!ending_ && CloseBoxTellsScorer()) {
    event->ignore();
    CloseTellingScorer();
    return;
  }
  Finish();
  QWidget::closeEvent(event);
}

void PadWindow::EndForGood() {
  // Finish runs before close() so that ending_ is already set when closeEvent checks it.
  Finish();
  close();
}

void PadWindow::Finish() {
  if (ending_) return;
  ending_ = true;
  // Closing runs while the pad title is still set.
  Closing();
  // The title goes with the window: the scorer no longer finds a pad.
  endpoint_->SetTitle(QString());
  emit finished();
}

}  // namespace quiverly
