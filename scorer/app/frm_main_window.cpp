/*
 * Holds the board view as the central widget and turns keys into calls on the scorer. Typed keys
 * reach it through a filter on the view and carry Shift, Ctrl and Alt as bits. Keys posted to the
 * endpoint go to an open modal board-key target when there is one, else to the scorer with no
 * shift. engineTouched is emitted after each call into the scorer and passed on from the view. A
 * close is refused until the scorer has ended.
 */
#include "scorer/app/frm_main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "common/qt/app_folder.h"
#include "common/qt/titled_endpoint.h"
#include "common/qt/virtual_keys.h"
#include "scorer/app/board_keys.h"
#include "scorer/app/board_view.h"
#include "scorer/engine/scorer.h"

namespace quiverly {

int ShiftState(Qt::KeyboardModifiers modifiers) {
  // Each modifier is one bit; e.g. Ctrl+Alt gives 2 | 4 = 6.
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

frmMainWindow::frmMainWindow(Scorer& scorer, BoardView* view, QWidget* parent)
    : QMainWindow(parent), scorer_(scorer), view_(view), endpoint_(new TitledEndpoint(this)) {
  setObjectName(QStringLiteral("frmMainWindow"));
  setWindowTitle(ToQString(scorer.display().frmMainWindow.text));
  // The input method would swallow segment keys; the scorer's windows never use it.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setCentralWidget(view_);
  view_->installEventFilter(this);
  setMinimumSize(160, 120);
  resize(1344, 768);
  endpoint_->FollowWindowTitle(this);
  // While one of the scorer's modal windows is open it takes the keys, as it takes typed ones.
  connect(endpoint_, &TitledEndpoint::keyDown, this, [this](int key) {
    // Returns early so the scorer never sees a key meant for the open window.
    if (BoardKeyTarget* open = OpenBoardKeyTarget()) return open->BoardKey(key, true);
    scorer_.KeyDown(key, 0);
    emit engineTouched();
  });
  connect(endpoint_, &TitledEndpoint::keyUp, this, [this](int key) {
    if (BoardKeyTarget* open = OpenBoardKeyTarget()) return open->BoardKey(key, false);
    scorer_.KeyUp(key, 0);
    emit engineTouched();
  });
  connect(endpoint_, &TitledEndpoint::doubleClicked, this, [this] {
    scorer_.DblClick("frmMainWindow");
    emit engineTouched();
  });
  connect(endpoint_, &TitledEndpoint::closeRequested, this, &frmMainWindow::exitRequested);
  connect(view_, &BoardView::engineTouched, this, &frmMainWindow::engineTouched);
}

void frmMainWindow::ToggleFullScreen() {
  if (isFullScreen()) showNormal();
  else showFullScreen();
}

bool frmMainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The board view has the focus; its keys are the window's.
  if (watched == view_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress) keyPressEvent(key);
    else keyReleaseEvent(key);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void frmMainWindow::keyPressEvent(QKeyEvent* event) {
  // A held key repeats; the board's switch was pressed once.
  if (event->isAutoRepeat()) return;
  // F11 stays with the window: its press toggles full screen and its release is dropped below, so
  // the scorer never sees it.
  if (event->key() == Qt::Key_F11) {
    ToggleFullScreen();
    return;
  }
  if (const int vk = VirtualKeyFor(*event)) {
    scorer_.KeyDown(vk, ShiftState(event->modifiers()));
    emit engineTouched();
  }
}

void frmMainWindow::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat() || event->key() == Qt::Key_F11) return;
  if (const int vk = VirtualKeyFor(*event)) {
    scorer_.KeyUp(vk, ShiftState(event->modifiers()));
    emit engineTouched();
  }
}

void frmMainWindow::closeEvent(QCloseEvent* event) {
  // Only an ended scorer lets the window close; otherwise the exit path is asked through
  // exitRequested.
  if (scorer_.Ended()) {
    event->accept();
    return;
  }
  event->ignore();
  emit exitRequested();
}

}  // namespace quiverly
