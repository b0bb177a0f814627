// The USB-IO driver's window over a scripted board: in debug mode it shows the ports and switches
// the LEDs from its buttons; it takes the driver's title after the lamp test, applies lamp
// commands posted to that title, and its close request leaves the board dark and freed.
#include <QApplication>
#include <QtTest>
#include <deque>

#include "common/qt/app_folder.h"
#include "common/titles.h"
#include "tests/app/private_runtime.h"
#include "usbio_driver/app/frm_usbio.h"

namespace quiverly {
namespace {

class FakeUio : public Uio {
 public:
  std::deque<int> port0;
  int port1 = 0;
  std::vector<std::string> calls;
  int Find() override { return 0; }
  int GetDevs() override { return 1; }
  int SelDev(int) override { return 0; }
  int Out(int port, int value) override {
    calls.push_back("out " + std::to_string(port) + " " + std::to_string(value));
    if (port == 1) port1 = value;
    return 0;
  }
  int Inp(int& value, int port) override {
    if (port == 1) {
      value = port1;
    } else {
      value = port0.empty() ? 0 : port0.front();
      if (!port0.empty()) port0.pop_front();
    }
    return 0;
  }
  int Free() override {
    calls.push_back("free");
    return 0;
  }
};

}  // namespace

class UsbIoWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void debugWindowShowsThePortsAndSwitchesTheLeds() {
    UsbIoSettings settings;
    settings.debugMode = true;
    settings.intervalMs = 10;
    settings.iLedPattern.fill({1, 1, 1});
    settings.iLedPattern[kLedSbl] = {0, 1, 0};
    UsbCodeTable codes{};
    codes[0x37] = 48;
    FakeUio uio;
    WindowDriverOutlet outlet;
    UsbIoDriver driver(settings, codes, 47, uio, outlet);
    driver.FindBoards();
    frmUSBIO window(driver, settings);
    QSignalSpy finished(&window, &frmUSBIO::finished);
    window.Start();
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("USB-IO START!"));
    QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), ToQString(GetUsbIoTitle()), 8000);

    uio.port0 = {0x37, 0};
    QTRY_COMPARE(window.lblGetData[2]->text(), QStringLiteral("48"));
    QCOMPARE(window.lblGetData[1]->text(), QStringLiteral("37"));

    window.Command1[1]->click();
    QCOMPARE(window.Command1[1]->text(), QStringLiteral("0"));
    QCOMPARE(uio.calls.back(), std::string("out 1 13"));
    window.Command1[1]->click();
    QCOMPARE(window.Command1[1]->text(), QStringLiteral("1"));

    // A lamp command posted to the driver's title is written by the next tenth tick.
    WindowHandle self;
    QVERIFY(PostKeyToWindow('3', self, GetUsbIoTitle()));
    QTRY_COMPARE(uio.port1, 8 + 2);

    QVERIFY(PostCloseToWindow(GetUsbIoTitle()));
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(uio.calls[uio.calls.size() - 2], std::string("out 1 255"));
    QCOMPARE(uio.calls.back(), std::string("free"));
    QVERIFY(!FindWindowByTitle(GetUsbIoTitle()));
  }
};

}  // namespace quiverly

int main(int argc, char** argv) {
  quiverly::test::PrivateRuntimeFolder runtime;
  QApplication app(argc, argv);
  quiverly::UsbIoWindowTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "usbio_window_test.moc"
