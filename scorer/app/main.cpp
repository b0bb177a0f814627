#include <QApplication>

#include "common/single_instance.h"
#include "scorer/app/frm_main_window.h"

int main(int argc, char** argv) {
  // A second start ends at once, before any window appears.
  if (quiverly::AnotherInstanceRuns("QUIVERLY")) return 0;
  QApplication app(argc, argv);
  quiverly::frmMainWindow window;
  window.show();
  return app.exec();
}
