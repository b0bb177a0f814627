#include "scorer/app/frm_main_window.h"

#include <QPalette>

#include "common/qt/app_folder.h"
#include "common/titles.h"

namespace quiverly {

frmMainWindow::frmMainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(ToQString(GetMainTitle()));
  QPalette board = palette();
  board.setColor(QPalette::Window, QColor(0x10, 0x12, 0x18));
  setPalette(board);
  setAutoFillBackground(true);
  resize(1280, 720);
}

}  // namespace quiverly
