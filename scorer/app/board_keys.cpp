/*
 * Forwards an endpoint's key-down and key-up signals to a BoardKeyTarget, with the window as
 * context so the connections end when it is destroyed, and finds the active modal widget that
 * takes board keys.
 */
#include "scorer/app/board_keys.h"

#include <QApplication>
#include <QWidget>

#include "common/qt/titled_endpoint.h"

namespace quiverly {

void ConnectBoardKeys(TitledEndpoint* endpoint, QWidget* window, BoardKeyTarget* target) {
  QObject::connect(endpoint, &TitledEndpoint::keyDown, window, [target](int key) { target->BoardKey(key, true); });
  QObject::connect(endpoint, &TitledEndpoint::keyUp, window, [target](int key) { target->BoardKey(key, false); });
}

BoardKeyTarget* OpenBoardKeyTarget() {
  // No modal widget, or one that does not implement BoardKeyTarget, gives nullptr.
  return dynamic_cast<BoardKeyTarget*>(QApplication::activeModalWidget());
}

}  // namespace quiverly
