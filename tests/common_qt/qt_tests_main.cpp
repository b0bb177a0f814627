/*
 * Runs each QtTest class registered through QUIVERLY_ADD_QT_TEST under one QApplication, and exits
 * with 1 when any of them reports a failure.
 */
#include <QApplication>
#include <QtTest>

#include "tests/common_qt/qt_tests.h"

namespace quiverly::test {

std::vector<QtTestFactory>& QtTestRegistry() {
  // A function-local static, so registrations made from static objects in other files find it
  // built whatever the order of static initialisation.
  static std::vector<QtTestFactory> registry;
  return registry;
}

}  // namespace quiverly::test

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failures = 0;
  for (const auto& make : quiverly::test::QtTestRegistry()) {
    std::unique_ptr<QObject> test = make();
    failures += QTest::qExec(test.get(), argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
