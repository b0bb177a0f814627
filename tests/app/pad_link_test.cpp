// The input pad and the scorer together: the pad's windows in this process beside a scorer in a
// fresh program folder, talking through the message folder of the test, and the pad program
// itself started and closed by the scorer.
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QProcess>
#include <QtTest>
#include <algorithm>

#include "common/qt/app_folder.h"
#include "common/titles.h"
#include "common/window_messages.h"
#include "pad/app/frm_direct_input.h"
#include "pad/app/frm_direct_input2.h"
#include "pad/app/frm_direct_input3.h"
#include "pad/app/pad_app.h"
#include "pad/board_geometry.h"
#include "scorer/app/scorer_app.h"
#include "scorer/app/frm_main_window.h"
#include "scorer/engine/catalogue.h"
#include "tests/app/app_fixture.h"
#include "tests/app/private_runtime.h"

namespace quiverly {
namespace {

using test::AppFixture;
using test::WaitFor;

std::string Text(Scorer& s, const char* name) { return s.display().Find(name)->text; }

bool PadRuns() { return static_cast<bool>(FindWindowByTitle(GetInputPadTitle())); }

bool MatchReady(AppFixture& f) {
  Scorer& s = f.s();
  return s.match().iPlayerNum == 1 && s.display().btnStart.enabled && !s.bBusy && !s.Holding() &&
         f.app().Window()->windowTitle() == ToQString(GetMainTitle());
}

// T20 entered the way each layout takes it.
void EnterT20(PadWindow& pad) {
  if (auto* board = qobject_cast<frmDirectInput*>(&pad)) {
    const TwipPoint t20 = HotSpotPoints()[0];
    const double div = (board->BoardSize() + 1) * kTwipsPerPixel;
    const QPoint at(static_cast<int>(t20.x / div), static_cast<int>(t20.y / div));
    // Straight to the picture: a moved cursor would land on the scorer's window, which lies under it.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), board->imgBoard->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(board->imgBoard, &move);
    QTRY_COMPARE(board->imgBoard->HotSegment(), 0);
    QTest::mouseClick(board->imgBoard, Qt::LeftButton, {}, at);
  } else if (auto* typed = qobject_cast<frmDirectInput2*>(&pad)) {
    typed->txtScore[0]->setText(QStringLiteral("T20"));
    typed->btnSendCommand->click();
  } else if (auto* buttons = qobject_cast<frmDirectInput3*>(&pad)) {
    buttons->btnSegmentT2[20]->click();
  }
}

}  // namespace

class PadLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void anEntryOnEachLayoutIsScoredAsADart() {
    for (const char* size : {"1", "2", "3"}) {
      AppFixture f({{"BUTTON", "DIRECT_SIZE", size}, {"BUTTON", "DIRECTTIME", "0"}});
      QVERIFY(f.StartCountUp(1));
      QVERIFY(WaitFor([&] { return MatchReady(f); }));
      MessagePadOutlet outlet;
      std::unique_ptr<PadWindow> pad = MakePadWindow(LoadPadSettings(), f.s().keyCodes(), outlet);
      pad->show();
      QVERIFY(QTest::qWaitForWindowExposed(pad.get()));
      EnterT20(*pad);
      QVERIFY2(WaitFor([&] { return Text(f.s(), "lblPlayerCount(1)") == "60"; }), size);
      QCOMPARE(f.s().match().iDartCount, 1);
    }
  }

  // With one of the scorer's titled windows open, the pad's entry goes to that window.
  void anOpenWindowOfTheScorerTakesTheEntry() {
    const QString select = ToQString(GetSelectTitle());
    const QString option = ToQString(GetOptionTitle());
    const QString names = ToQString(GetInputNameTitle());
    auto throwOne = [](AppFixture& f) {
      Scorer& s = f.s();
      s.KeyDown(f.KeyOf("T20"), 0);
      s.KeyUp(f.KeyOf("T20"), 0);
      QVERIFY(WaitFor([&] { return s.match().iDartCount == 1; }));
      QTest::qWait(s.settings().Int(Setting::kScanTime) + 40);
    };
    struct Case {
      const char* what;
      const char* directSize;
      int game;
      int players;
      QString window;
      std::vector<int> indexes;  // entered on the pad, in order
      std::function<void(AppFixture&)> open;
      std::function<bool(AppFixture&)> done;
    };
    const std::vector<Case> cases = {
        {"Fix question, button pad", "1", k301, 1, select, {kIdxCHG},
         [&](AppFixture& f) { throwOne(f); f.s().Click("btnUtil"); },
         [](AppFixture& f) { return f.s().match().iScore[1] == 301; }},
        {"Fix question, typed entry", "3", k301, 1, select, {kIdxCHG},
         [&](AppFixture& f) { throwOne(f); f.s().Click("btnUtil"); },
         [](AppFixture& f) { return f.s().match().iScore[1] == 301; }},
        {"handicap window, board picture", "2", k301, 2, option, {SegmentIndex(4, kRingDouble), kIdxCHG},
         [](AppFixture& f) { f.s().Click("btnUtil"); },
         [](AppFixture& f) { return f.s().match().iScore[1] == 201 && f.s().match().bHandicap; }},
        {"name entry, button pad", "1", kCountUp, 2, names, {kIdxCHG},
         [](AppFixture& f) { f.s().DblClick("lblPlayerLabel(1)"); },
         [](AppFixture& f) { return !f.s().bNameEntryOpen; }},
    };
    for (const Case& c : cases) {
      AppFixture f({{"BUTTON", "DIRECT_SIZE", c.directSize}});
      Scorer& s = f.s();
      for (int step = 0; step < kGameKindCount && s.match().iGameKind != c.game; ++step) s.Click("btnGameChg(1)");
      s.Click("optPlayers(" + std::to_string(c.players) + ")");
      s.KeyDown(kSpaceKey, 0);
      s.KeyUp(kSpaceKey, 0);
      QVERIFY2(WaitFor([&] { return MatchReady(f); }), c.what);
      QTest::qWait(s.settings().Int(Setting::kScanTime) + 40);
      MessagePadOutlet outlet;
      std::unique_ptr<PadWindow> pad = MakePadWindow(LoadPadSettings(), s.keyCodes(), outlet);
      pad->show();
      QVERIFY2(QTest::qWaitForWindowExposed(pad.get()), c.what);
      bool entered = false, leftOpen = false;
      QTimer poll;
      connect(&poll, &QTimer::timeout, [&] {
        QWidget* open = QApplication::activeModalWidget();
        if (entered || !open || open->windowTitle() != c.window) return;
        entered = true;
        QTimer::singleShot(6000, open, [open, &leftOpen] {
          leftOpen = true;
          if (auto* dialog = qobject_cast<QDialog*>(open)) dialog->done(0);
        });
        for (int index : c.indexes) {
          if (auto* typed = qobject_cast<frmDirectInput2*>(pad.get()); typed && index == kIdxCHG) typed->btnPlayerChange->click();
          else pad->SendIndex(index);
        }
      });
      poll.start(20);
      c.open(f);
      QVERIFY2(WaitFor([&] { return entered && !QApplication::activeModalWidget(); }, 8000), c.what);
      QVERIFY2(!leftOpen, c.what);
      QVERIFY2(WaitFor([&] { return c.done(f); }), c.what);
    }
  }

  // The pad's X: the scorer takes the double click during the match and closes the pad, which
  // therefore ends before its own wait is over, and no new pad is started.
  void thePadsCloseReachesTheScorer() {
    AppFixture f({{"BUTTON", "DIRECT_SIZE", "2"}});
    QVERIFY(f.StartCountUp(1));
    QVERIFY(WaitFor([&] { return MatchReady(f); }));
    MessagePadOutlet outlet;
    auto pad = std::make_unique<frmDirectInput>(f.s().keyCodes(), outlet, 1);
    QSignalSpy finished(pad.get(), &PadWindow::finished);
    pad->show();
    QVERIFY(QTest::qWaitForWindowExposed(pad.get()));
    QVERIFY(PadRuns());
    QElapsedTimer clock;
    clock.start();
    pad->btnExit->click();
    QVERIFY(WaitFor([&] { return finished.count() == 1; }, PadWindow::kCloseAnswerMs + 1000));
    QVERIFY2(clock.elapsed() < PadWindow::kCloseAnswerMs, "the scorer's close request ended the pad");
    QTest::qWait(1500);
    QVERIFY(!PadRuns());
    QCOMPARE(f.Ini("BUTTON", "BOARD_SIZE"), std::string("1"));
  }

  // The lamp commands go to the USB-IO driver's window, kept once found and found again when the
  // driver was started anew. A companion that is not there is not started, and that is no fault.
  void lampCommandsReachTheDriverAlsoAfterItsRestart() {
    auto driver = std::make_unique<MessageListener>();
    QVERIFY(driver->Listen(GetUsbIoTitle()));
    AppFixture f;
    QVERIFY(!f.app().StartProgram((f.home().path() / "boardwire").string(), {}));
    auto lampsSeen = [](MessageListener& listener, std::vector<int>& seen) {
      for (const WindowMessage& m : listener.Drain())
        if (m.message == kWmKeyDown) seen.push_back(static_cast<int>(m.wParam));
      return std::find(seen.begin(), seen.end(), '6') != seen.end();
    };
    std::vector<int> seen;
    QVERIFY(f.StartCountUp(1));  // START lights the single lamps
    QVERIFY(WaitFor([&] { return lampsSeen(*driver, seen); }));
    for (int key : seen) QVERIFY(key >= '0' && key <= '6');
    driver = std::make_unique<MessageListener>();
    QVERIFY(driver->Listen(GetUsbIoTitle()));
    seen.clear();
    QTest::qWait(f.s().settings().Int(Setting::kBusyTime) + 50);
    f.s().KeyDown(kSpaceKey, 0);
    f.s().KeyUp(kSpaceKey, 0);
    QVERIFY(WaitFor([&] { return lampsSeen(*driver, seen); }));
  }

  // The real pad: a double click during the match starts it in the scorer's program folder, a
  // second one closes it, and the scorer's exit closes a running pad.
  void theScorerStartsAndClosesThePadProgram() {
    AppFixture f({{"BUTTON", "DIRECT_SIZE", "3"}});
    QVERIFY(f.StartCountUp(1));
    QVERIFY(WaitFor([&] { return MatchReady(f); }));
    QVERIFY(!PadRuns());
    f.s().DblClick("frmMainWindow");
    QVERIFY(WaitFor([] { return PadRuns(); }, 15000));
    f.s().DblClick("frmMainWindow");
    QVERIFY(WaitFor([] { return !PadRuns(); }, 5000));
    f.s().DblClick("frmMainWindow");
    QVERIFY(WaitFor([] { return PadRuns(); }, 15000));
    // "手" works the same way during a match.
    f.s().Click("btnDirectInput");
    QVERIFY(WaitFor([] { return !PadRuns(); }, 5000));
    QVERIFY(f.s().display().btnStart.focused);
    f.s().Click("btnDirectInput");
    QVERIFY(WaitFor([] { return PadRuns(); }, 15000));
    // Exit during a match asks first; START answers OK.
    QTimer::singleShot(500, [&] {
      if (WindowHandle box = FindWindowByTitle(GetSelectTitle())) PostKeyToWindow(f.KeyOf("CHG"), box, GetSelectTitle());
    });
    f.s().Click("btnExit");
    QVERIFY(WaitFor([&] { return f.s().Ended(); }, 15000));
    QVERIFY(!PadRuns());
  }
};

}  // namespace quiverly

int main(int argc, char** argv) {
  quiverly::test::PrivateRuntimeFolder runtime;
  quiverly::PreferWorkingMediaBackend();
  QApplication app(argc, argv);
  quiverly::PadLinkTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "pad_link_test.moc"
