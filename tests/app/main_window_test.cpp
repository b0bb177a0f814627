#include <QtTest>

#include "common/qt/app_folder.h"
#include "common/titles.h"
#include "scorer/app/frm_main_window.h"

class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void titledForTheOtherPrograms() {
    quiverly::frmMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), quiverly::ToQString(quiverly::GetMainTitle()));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
