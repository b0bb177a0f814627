// The floor of a start: a Qt program that shows one label. bench/start_side_by_side.sh times the
// scorer's start to its first painted menu against this program's start to its first paint.
#include <QApplication>
#include <QLabel>

#include "scorer/app/first_paint.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Quiverly"));
  quiverly::FirstPaintExit::WatchIfAsked(&label);
  label.show();
  return app.exec();
}
