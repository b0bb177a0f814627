// The scorer, the USB-IO driver program and the simulated board together: the scorer starts the
// driver (USEUSBIO=1), which reads the stand-in board through the real library; presses become
// darts, a held switch the stuck signal, the scorer's lamp commands reach the board's port, and a
// board unplugged and plugged in again is found again.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QtTest>
#include <algorithm>
#include <optional>

#include "common/ini_file.h"
#include "common/key_codes.h"
#include "common/qt/app_folder.h"
#include "common/single_instance.h"
#include "common/titles.h"
#include "common/window_messages.h"
#include "scorer/app/scorer_app.h"
#include "scorer/engine/catalogue.h"
#include "tests/app/app_fixture.h"
#include "tests/app/private_runtime.h"
#include "tests/usbio/usbio_sim.h"

namespace quiverly {
namespace {

using test::AppFixture;
using test::SimBoard;
using test::WaitFor;

constexpr int kT20 = 0x37;  // port values wired to T20 and START / PLAYER CHANGE
constexpr int kChg = 0x21;
// Lamp patterns that tell the commands apart on port 1 (hit lamp dark): SINGLE "100", CHG "001".
constexpr int kLampsSingle = 14;
constexpr int kLampsChg = 11;

bool DriverRuns() { return static_cast<bool>(FindWindowByTitle(GetUsbIoTitle())); }

std::string Text(Scorer& s, const char* name) { return s.display().Find(name)->text; }

// A scorer with the board in use, in its own program folder, beside a fresh simulated board.
class WiredScorer {
 public:
  explicit WiredScorer(std::vector<test::IniSetting> extra = {}) {
    started_.start();
    std::vector<test::IniSetting> settings = {{"USBIO", "USEUSBIO", "1"},   {"USBIO", "INTERVAL", "10"},
                                              {"USBIO", "CLEARWAIT", "20"}, {"USBIO", "LED_SINGLE", "100"},
                                              {"USBIO", "LED_CHG", "001"}};
    settings.insert(settings.end(), extra.begin(), extra.end());
    f_.emplace(settings, false);
    // The scorer reads its key map at activation; the folder's map is read here.
    KeyCodeMap keys;
    LoadKeyCodes(keys);
    WriteIni("USBCODE", "37", std::to_string(keys.iKeyCode[IndexOfSegment("T20")]), "KEYCODE.ini");
    WriteIni("USBCODE", "21", std::to_string(keys.iKeyCode[kIdxCHG]), "KEYCODE.ini");
    f_->app().Start();
  }
  ~WiredScorer() {
    // The driver outlives no test: the next scorer must start its own.
    for (int i = 0; i < 50 && DriverRuns(); ++i) {
      PostCloseToWindow(GetUsbIoTitle());
      QTest::qWait(100);
    }
    InstanceLock lock;
    WaitFor([&] { return lock.TryAcquire("BOARDWIRE"); }, 5000);
  }
  AppFixture& f() { return *f_; }
  Scorer& s() { return f_->s(); }
  const SimBoard& board() const { return sim_; }
  bool DriverUp() { return WaitFor(DriverRuns, 20000); }
  void Press(int value) const { sim_.Command("press 0 " + std::to_string(value) + " 1"); }
  bool LampWritten(std::size_t mark, int value) const {
    const std::vector<int> lamps = sim_.LampsSince(mark);
    return std::find(lamps.begin(), lamps.end(), value) != lamps.end();
  }
  // A dart from the board, scored before the next one is thrown.
  bool Throw() {
    const int before = s().match().iDartCount;
    Press(kT20);
    if (!WaitFor([&] { return s().match().iDartCount == before + 1; })) return false;
    QTest::qWait(600);  // the judge hold after a dart
    return true;
  }
  qint64 SinceStart() const { return started_.elapsed(); }

 private:
  QElapsedTimer started_;
  SimBoard sim_;  // before the scorer: the driver it starts inherits the board
  std::optional<AppFixture> f_;
};

}  // namespace

class UsbIoLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void aPressBecomesADartAndTheLampsFollow() {
    WiredScorer w;
    QVERIFY(w.DriverUp());
    std::size_t mark = w.board().Mark();
    QVERIFY(w.f().StartCountUp(1));
    QVERIFY2(WaitFor([&] { return w.LampWritten(mark, kLampsSingle); }), "START lights LED_SINGLE");
    mark = w.board().Mark();
    QVERIFY(w.Throw());
    QCOMPARE(Text(w.s(), "lblPlayerCount(1)"), std::string("60"));
    // The hit lamp (bit 3, active low) lit for the hit and went dark again.
    const std::vector<int> lamps = w.board().LampsSince(mark);
    QVERIFY(std::any_of(lamps.begin(), lamps.end(), [](int v) { return (v & 8) == 0; }));
    QCOMPARE(lamps.back() & 8, 8);
    QVERIFY(w.Throw());
    QVERIFY(w.Throw());
    QCOMPARE(Text(w.s(), "lblPlayerCount(1)"), std::string("180"));
    mark = w.board().Mark();
    QVERIFY2(WaitFor([&] { return w.LampWritten(mark, kLampsChg); }), "the turn waits: LED_CHG blinks");
  }

  void aHeldSwitchRaisesTheStackBox() {
    WiredScorer w;
    QVERIFY(w.DriverUp());
    QVERIFY(w.f().StartCountUp(1));
    // The scorer takes a stuck signal only five seconds after the last one (and its start).
    QTest::qWait(static_cast<int>(std::max<qint64>(0, 5500 - w.SinceStart())));
    bool boxShown = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      QWidget* open = QApplication::activeModalWidget();
      if (boxShown || !open || open->windowTitle() != ToQString(GetStackTitle())) return;
      boxShown = true;
      w.board().Command("release 0");
      QTimer::singleShot(300, open, [open] {
        if (auto* dialog = qobject_cast<QDialog*>(open)) dialog->done(0);
      });
    });
    poll.start(20);
    w.board().Command("hold 0 " + std::to_string(kT20));
    QVERIFY(WaitFor([&] { return boxShown && !QApplication::activeModalWidget(); }, 8000));
    QCOMPARE(w.s().match().iDartCount, 1);  // the hit itself counted once
    QCOMPARE(Text(w.s(), "lblPlayerCount(1)"), std::string("60"));
  }

  // The Fix question is open: START on the board answers it, and the turn is undone.
  void aQuestionOpenInTheScorerTakesTheKey() {
    WiredScorer w;
    QVERIFY(w.DriverUp());
    Scorer& s = w.s();
    for (int step = 0; step < kGameKindCount && s.match().iGameKind != k301; ++step) s.Click("btnGameChg(1)");
    s.Click("optPlayers(1)");
    s.KeyDown(kSpaceKey, 0);
    s.KeyUp(kSpaceKey, 0);
    QVERIFY(WaitFor([&] { return s.match().iPlayerNum == 1 && s.display().btnStart.enabled && !s.bBusy; }));
    QTest::qWait(s.settings().Int(Setting::kScanTime) + 40);
    QVERIFY(w.Throw());
    QCOMPARE(s.match().iScore[1], 301 - 60);
    bool answered = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      QWidget* open = QApplication::activeModalWidget();
      if (answered || !open || open->windowTitle() != ToQString(GetSelectTitle())) return;
      answered = true;
      w.Press(kChg);
    });
    poll.start(20);
    s.Click("btnUtil");
    QVERIFY(answered);
    QVERIFY(WaitFor([&] { return s.match().iScore[1] == 301; }));
  }

  // Unplugged, the board is looked for until it comes back; then it plays again, and the scorer's
  // exit, confirmed from the board, closes the driver with every lamp dark.
  void anUnpluggedBoardIsPickedUpAgain() {
    WiredScorer w;
    QVERIFY(w.DriverUp());
    QVERIFY(w.f().StartCountUp(1));
    std::size_t mark = w.board().Mark();
    w.board().Command("boards 0");
    QVERIFY2(WaitFor([&] { return w.board().LoggedSince(mark, "enumerate 0"); }), "the driver looks again");
    QTest::qWait(300);
    mark = w.board().Mark();
    w.board().Command("boards 1");
    QVERIFY2(WaitFor([&] { return w.board().LoggedSince(mark, "open 0"); }, 8000), "found again");
    QVERIFY(w.Throw());
    QCOMPARE(Text(w.s(), "lblPlayerCount(1)"), std::string("60"));

    mark = w.board().Mark();
    QTimer poll;
    bool confirmed = false;
    connect(&poll, &QTimer::timeout, [&] {
      QWidget* open = QApplication::activeModalWidget();
      if (confirmed || !open || open->windowTitle() != ToQString(GetSelectTitle())) return;
      confirmed = true;
      w.Press(kChg);
    });
    poll.start(20);
    w.s().Click("btnExit");
    QVERIFY(WaitFor([&] { return w.s().Ended(); }, 15000));
    QVERIFY(confirmed);
    QVERIFY(WaitFor([] { return !DriverRuns(); }, 5000));
    QVERIFY(w.board().LoggedSince(mark, "out 0 1 255"));
  }
};

}  // namespace quiverly

int main(int argc, char** argv) {
  quiverly::test::PrivateRuntimeFolder runtime;
  quiverly::PreferWorkingMediaBackend();
  QApplication app(argc, argv);
  quiverly::UsbIoLinkTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "usbio_link_test.moc"
