#include <QApplication>

#include "scorer/app/frm_main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  quiverly::frmMainWindow window;
  window.show();
  return app.exec();
}
