// The wiring of the scorer's windows that the engine's tests cannot see: keys and posted messages
// reaching the engine, dialogs worked with the board's keys, the files written at exit, the
// window at extreme sizes and the effects on the board.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QVideoWidget>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <functional>

#include "common/ini_file.h"
#include "common/picture_cache.h"
#include "common/qt/app_folder.h"
#include "common/titles.h"
#include "scorer/app/board_view.h"
#include "scorer/app/effect_player.h"
#include "scorer/app/frm_dialog_box.h"
#include "scorer/app/frm_input_name.h"
#include "scorer/app/frm_main_window.h"
#include "scorer/app/media_output.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/effects/effect_table.h"
#include "scorer/engine/form_layout.h"
#include "tests/app/app_fixture.h"
#include "tests/app/private_runtime.h"

namespace quiverly {
namespace {

using test::AppFixture;
using test::WaitFor;

int Posted(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(QUIVERLY_POST_PATH), arguments);
  if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit) return -1;
  return process.exitCode();
}

// The value of a key as the file holds it, quotes included.
std::string RawValue(const std::string& ini, const std::string& key) {
  const std::size_t at = ini.find("\n" + key + "=");
  if (at == std::string::npos) return "<missing>";
  const std::size_t from = at + key.size() + 2;
  std::string value = ini.substr(from, ini.find_first_of("\r\n", from) - from);
  while (!value.empty() && value.front() == ' ') value.erase(value.begin());
  return value;
}

std::string Text(Scorer& s, const char* name) { return s.display().Find(name)->text; }

// What the window paints on the board, as form rectangles: the shown controls that carry text or
// are frames, without the ones hidden under the head-to-head panel.
std::vector<std::pair<const Control*, QRect>> PaintedOnBoard(const Display& d) {
  std::vector<std::pair<const Control*, QRect>> out;
  const QRect panel = BoardView::FormRect(d.fraVsStats);
  d.ForEach([&](const Control& c) {
    if (c.name == "frmMainWindow" || c.name == "picBackFrame" || !c.Shown() || c.width <= 0 || c.height <= 0) return;
    if (OnBoardDisplay(c) && !d.picBackFrame.visible) return;
    if (c.name.rfind("lbl", 0) == 0 && c.text.empty()) return;
    const QRect r = BoardView::FormRect(c);
    if (r.left() >= kBoardWidth) return;
    if (d.fraVsStats.Shown() && &c != &d.fraVsStats && c.parent != &d.fraVsStats && panel.contains(r)) return;
    out.emplace_back(&c, r);
  });
  return out;
}

// "a / b" for every two painted controls that overlap (a frame and its own controls excepted).
QStringList Overlapping(const Display& d) {
  const auto painted = PaintedOnBoard(d);
  QStringList out;
  for (std::size_t i = 0; i < painted.size(); ++i)
    for (std::size_t j = i + 1; j < painted.size(); ++j) {
      const Control* a = painted[i].first;
      const Control* b = painted[j].first;
      if (a->parent == b || b->parent == a) continue;
      if (painted[i].second.intersects(painted[j].second))
        out << QString::fromStdString(a->name + " / " + b->name);
    }
  return out;
}

// Plays a one-round Count-Up of two named players to its end; the result screen is then up.
bool PlayShortCountUp(AppFixture& f) {
  Scorer& s = f.s();
  if (!f.StartCountUp(2)) return false;
  s.match().iMaxRound = 1;
  // Named players are entered in the ranking without a name prompt.
  for (int p = 1; p <= 2; ++p) {
    s.match().strPlayerName[static_cast<std::size_t>(p)] = p == 1 ? "ANN" : "BEN";
    s.display().lblPlayerLabel[p].SetText(p == 1 ? "ANN" : "BEN");
  }
  const int scan = s.settings().Int(Setting::kScanTime);
  for (int p = 1; p <= 2; ++p) {
    const std::string count = "lblPlayerCount(" + std::to_string(p) + ")";
    for (const int total : {60, 120, 180}) {
      s.KeyDown(f.KeyOf("T20"), 0);
      s.KeyUp(f.KeyOf("T20"), 0);
      if (!WaitFor([&] { return Text(s, count.c_str()) == std::to_string(total); })) return false;
      QTest::qWait(scan + 40);
    }
    if (p == 2) break;  // the last dart ends the match
    s.KeyDown(kSpaceKey, 0);
    s.KeyUp(kSpaceKey, 0);
    if (!WaitFor([&] { return s.match().iPlayerNum == 2 && !s.bBusy; })) return false;
    QTest::qWait(scan + 40);
  }
  return WaitFor([&] { return s.match().bResultShown && s.display().lblCuAverage[1].Shown(); });
}

// A short YUV4MPEG2 movie: a plain text header and raw frames, nothing to encode.
void WriteTestMovie(const QString& path, int frames) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  const int w = 64, h = 48;
  file.write("YUV4MPEG2 W64 H48 F10:1 Ip A1:1 C420jpeg\n");
  for (int f = 0; f < frames; ++f) {
    file.write("FRAME\n");
    QByteArray y(w * h, static_cast<char>(40 + f * 8));
    file.write(y);
    file.write(QByteArray(w * h / 4, static_cast<char>(90)));
    file.write(QByteArray(w * h / 4, static_cast<char>(200)));
  }
}

}  // namespace

class ScorerWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void keyEventReachesEngineAsVirtualKey_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("score");
    // Default KEYCODE.ini: digit row trebles, letters doubles and singles, pad and F-keys 1..10.
    QTest::newRow("0 is T20") << int(Qt::Key_0) << 0 << "60";
    QTest::newRow("P is D20") << int(Qt::Key_P) << 0 << "40";
    QTest::newRow("; is S20") << int(Qt::Key_Semicolon) << 0 << "20";
    QTest::newRow("] is the inner bull") << int(Qt::Key_BracketRight) << 0 << "50";
    QTest::newRow("F10 is D10") << int(Qt::Key_F10) << 0 << "20";
    QTest::newRow("pad 7 is T07") << int(Qt::Key_7) << int(Qt::KeypadModifier) << "21";
  }
  void keyEventReachesEngineAsVirtualKey() {
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(QString, score);
    AppFixture f;
    QVERIFY(f.StartCountUp(1));
    QWidget* view = f.app().View();
    QTest::keyClick(view, static_cast<Qt::Key>(qtKey), static_cast<Qt::KeyboardModifiers>(modifiers));
    QVERIFY2(WaitFor([&] { return Text(f.s(), "lblPlayerCount(1)") == score.toStdString(); }),
             (Text(f.s(), "lblPlayerCount(1)") + " " + Text(f.s(), "lblMessage") + " " + Text(f.s(), "lblDebug")).c_str());
  }

  void heldKeyCountsOnce() {
    // Key-down judging: the keyboard's auto-repeat of a held switch is one dart.
    AppFixture f({{"BUTTON", "JUDGE_DNEVT", "1"}});
    QVERIFY(f.StartCountUp(1));
    QWidget* view = f.app().View();
    QTest::keyPress(view, Qt::Key_0);
    for (int i = 0; i < 5; ++i) {
      QKeyEvent repeat(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"), true);
      QCoreApplication::sendEvent(view, &repeat);
      QTest::qWait(40);
    }
    QTest::keyRelease(view, Qt::Key_0);
    QTest::qWait(400);
    QCOMPARE(Text(f.s(), "lblPlayerCount(1)"), std::string("60"));
    QCOMPARE(f.s().match().iDartCount, 1);
  }

  void postedKeysAreScoredAndPostedCloseEndsTheProgram() {
    AppFixture f;
    QVERIFY(f.StartCountUp(1));
    // The main title is taken at the first key scan tick.
    QVERIFY(WaitFor([&] { return f.app().Window()->windowTitle() == ToQString(GetMainTitle()); }));
    const QString title = ToQString(GetMainTitle());
    QCOMPARE(Posted({title, "key", QString::number(f.KeyOf("T19"))}), 0);
    QVERIFY(WaitFor([&] { return Text(f.s(), "lblPlayerCount(1)") == "57"; }));
    // A double click posted during a match shows the on-screen segment buttons (DIRECT_SIZE 0).
    QCOMPARE(Posted({title, "dblclick"}), 0);
    QVERIFY(WaitFor([&] { return f.s().display().fraDirectInput.visible; }));
    // Close during a match asks first. The question box is a titled window of its own: the
    // board's keys posted to it answer it, reset for Cancel, START for OK.
    const QString select = ToQString(GetSelectTitle());
    auto answerBy = [&](const char* key) {
      QTimer::singleShot(300, [&, key] { Posted({select, "key", QString::number(f.KeyOf(key))}); });
    };
    answerBy("RST");
    QCOMPARE(Posted({title, "close"}), 0);
    QTest::qWait(1200);
    QVERIFY(!f.s().Ended());
    answerBy("CHG");
    QCOMPARE(Posted({title, "close"}), 0);
    QVERIFY(WaitFor([&] { return f.s().Ended(); }));
    QCOMPARE(f.Ini("GAMETYPE", "LASTGAME"), std::string("01"));
  }

  // Every titled window of the scorer takes the board's keys posted by title, as a USB-IO driver
  // or an input pad sends them, and keys posted to the main window while one is open go to it.
  void titledWindowsAnswerPostedKeys() {
    const QString main = ToQString(GetMainTitle());
    const QString select = ToQString(GetSelectTitle());
    const QString option = ToQString(GetOptionTitle());
    const QString names = ToQString(GetInputNameTitle());
    const QString stack = ToQString(GetStackTitle());
    struct Case {
      const char* what;
      int game;
      int players;
      QString window;  // the title of the window that opens
      QString postTo;
      QStringList keys;
      std::function<void(AppFixture&)> open;
      std::function<bool(AppFixture&)> done;
      std::vector<test::IniSetting> settings = {};
    };
    auto throwOne = [](AppFixture& f) {
      Scorer& s = f.s();
      s.KeyDown(f.KeyOf("T20"), 0);
      s.KeyUp(f.KeyOf("T20"), 0);
      QVERIFY(WaitFor([&] { return s.match().iDartCount == 1; }));
      QTest::qWait(s.settings().Int(Setting::kScanTime) + 40);
    };
    const std::vector<Case> cases = {
        {"Fix question, to its own title", k301, 1, select, select, {"CHG"},
         [&](AppFixture& f) { throwOne(f); f.s().Click("btnUtil"); },
         [](AppFixture& f) { return f.s().match().iScore[1] == 301; }},
        {"Fix question, to the main window", k301, 1, select, main, {"CHG"},
         [&](AppFixture& f) { throwOne(f); f.s().Click("btnUtil"); },
         [](AppFixture& f) { return f.s().match().iScore[1] == 301; }},
        {"Fix question cancelled", k301, 1, select, select, {"RST"},
         [&](AppFixture& f) { throwOne(f); f.s().Click("btnUtil"); },
         [](AppFixture& f) { return f.s().match().iScore[1] == 241; }},
        {"handicap window", k301, 2, option, option, {"D04", "CHG"},
         [](AppFixture& f) { f.s().Click("btnUtil"); },
         [](AppFixture& f) { return f.s().match().iScore[1] == 201 && f.s().match().bHandicap; }},
        {"handicap window, to the main window", k301, 2, option, main, {"D04", "RST"},
         [](AppFixture& f) { f.s().Click("btnUtil"); },
         [](AppFixture& f) { return f.s().match().iScore[1] == 301 && !f.s().match().bHandicap; }},
        {"options window, from the menu", kCountUp, 1, option, main, {"CHG"},
         [](AppFixture& f) {
           f.s().Click("btnMenu");
           f.s().Click("btnSetting");
         },
         [](AppFixture& f) { return f.s().match().iPlayerNum == 0; },
         // Timings the window accepts, so that OK closes it.
         {{"BUTTON", "SCANTIME", "100"}, {"BUTTON", "BUSYTIME", "500"}, {"BUTTON", "REMOVETIME", "100"}}},
        {"name entry", kCountUp, 2, names, names, {"CHG"},
         [](AppFixture& f) { f.s().DblClick("lblPlayerLabel(1)"); },
         [](AppFixture& f) { return !f.s().bNameEntryOpen; }},
        {"stuck-key box", kCountUp, 1, stack, stack, {"CHG"},
         [&](AppFixture& f) {
           f.s().dtLastStuck -= 5000;  // the first five seconds after start take no stuck signal
           QCOMPARE(Posted({main, "key", QString::number(f.KeyOf("STK"))}), 0);
         },
         [](AppFixture& f) { return f.s().iDialogResult != -1; }},
    };
    for (const Case& c : cases) {
      AppFixture f(c.settings);
      Scorer& s = f.s();
      for (int step = 0; step < kGameKindCount && s.match().iGameKind != c.game; ++step) s.Click("btnGameChg(1)");
      s.Click("optPlayers(" + std::to_string(c.players) + ")");
      s.KeyDown(kSpaceKey, 0);
      s.KeyUp(kSpaceKey, 0);
      QVERIFY2(WaitFor([&] { return s.match().iPlayerNum == 1 && s.display().btnStart.enabled && !s.bBusy && !s.Holding(); }),
               c.what);
      QTest::qWait(s.settings().Int(Setting::kScanTime) + 40);
      QVERIFY2(WaitFor([&] { return f.app().Window()->windowTitle() == main; }), c.what);
      // Once the window is up, the keys are posted to it (or to the main window) from outside.
      bool posted = false;
      bool leftOpen = false;
      QTimer poll;
      connect(&poll, &QTimer::timeout, [&] {
        QWidget* open = QApplication::activeModalWidget();
        if (posted || !open || open->windowTitle() != c.window) return;
        posted = true;
        for (const QString& key : c.keys) Posted({c.postTo, "key", QString::number(f.KeyOf(ToUtf8(key)))});
        // A window the keys did not close is closed here, so a failure never hangs the test.
        QTimer::singleShot(4000, open, [open, &leftOpen] {
          leftOpen = true;
          if (auto* dialog = qobject_cast<QDialog*>(open)) dialog->done(0);
        });
      });
      poll.start(20);
      c.open(f);
      QVERIFY2(WaitFor([&] { return posted && !QApplication::activeModalWidget(); }), c.what);
      QVERIFY2(!leftOpen, c.what);
      QVERIFY2(WaitFor([&] { return c.done(f); }), c.what);
    }
  }

  void segmentButtonsSendTheirKeys() {
    AppFixture f({{"WINDOW", "DIRECT_SIZE", "0"}});
    QVERIFY(f.StartCountUp(1));
    f.s().DblClick("frmMainWindow");
    QVERIFY(f.s().display().fraDirectInput.visible);
    BoardView* view = f.app().View();
    view->update();
    // The treble row, column of 20 (the last number), then the inner bull at the row's end.
    const Control& frame = f.s().display().fraDirectInput;
    const QRect t20 = view->ToPixels(frame.left + 720 + 19 * 600 + 200, frame.top + 300, 1, 1);
    QCOMPARE(view->ControlAt(t20.topLeft()), std::string("#0"));
    QTest::mouseClick(view, Qt::LeftButton, {}, t20.topLeft());
    QVERIFY(WaitFor([&] { return Text(f.s(), "lblPlayerCount(1)") == "60"; }));
  }

  void questionBoxAnswersBoardKeys_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("result");
    const QString select = ToQString(GetSelectTitle());
    const QString stack = ToQString(GetStackTitle());
    QTest::newRow("START answers the first button") << select << QStringList{"OK", "Cancel"} << QStringList{"CHG"} << 0;
    QTest::newRow("reset answers the second") << select << QStringList{"OK", "Cancel"} << QStringList{"RST"} << 1;
    QTest::newRow("S02 answers the third") << select << QStringList{"A", "B", "C"} << QStringList{"S02"} << 2;
    QTest::newRow("a hidden button takes no key") << select << QStringList{"OK", "Cancel"} << QStringList{"S02", "CHG"} << 0;
    QTest::newRow("stuck box ignores segments") << stack << QStringList{"O K"} << QStringList{"S01", "RST", "CHG"} << 0;
  }
  void questionBoxAnswersBoardKeys() {
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, keys);
    QFETCH(int, result);
    AppFixture f;
    frmDialogBox box(-1, f.s().keyCodes(), nullptr);
    auto b = [&](int i) { return i < buttons.size() ? ToUtf8(buttons[i]) : std::string(); };
    box.SetupDialog(ToUtf8(title), "?", b(0), b(1), b(2));
    QStringList stillOpen;
    QTimer::singleShot(50, [&] {
      for (const QString& key : keys) {
        if (!box.isVisible()) break;
        stillOpen << key;
        box.BoardKeyUp(f.KeyOf(ToUtf8(key)));
      }
      QTimer::singleShot(500, &box, [&box] { box.done(99); });  // never left hanging
    });
    QCOMPARE(box.exec(), result);
    QCOMPARE(box.iDialogResult(), result);
    QCOMPARE(stillOpen, keys);  // the keys before the answer left the box open
  }

  void pickerStepsWithinItsRange() {
    AppFixture f;
    frmDialogBox box(8, f.s().keyCodes(), nullptr);
    box.SetupRoundDialog(GetSelectTitle(), "4 ～ 20 ROUND", 8, 20, 4);
    QTimer::singleShot(50, [&] {
      box.BoardKeyUp(f.KeyOf("S20"));  // +10: 18
      box.BoardKeyUp(f.KeyOf("S20"));  // +10: held at 20
      box.BoardKeyUp(f.KeyOf("S11"));  // -1: 19
      box.BoardKeyUp(f.KeyOf("CHG"));  // O K
    });
    box.exec();
    QCOMPARE(box.iDialogResult(), 19);
  }

  void nameEntryWritesDefaultsAndPresets() {
    AppFixture f;
    NameEntryRequest request;
    request.names = f.s().match().strPlayerName;
    request.playerMax = 2;
    request.rowEnabled = {false, true, true, false, false};
    frmInputName window(request, f.s().keyCodes(), nullptr);
    // A name with a comma is refused with a message and stored nowhere.
    QTimer::singleShot(200, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    window.ClickAdd(QStringLiteral("Ann,Lee"));
    QVERIFY(f.home().Read("QUIVERLY.ini").find("Ann") == std::string::npos);
    window.ClickAdd(QStringLiteral("Mariko"));
    window.ClickAdd(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));  // cut to 14 half-width characters
    const std::string ini = f.home().Read("QUIVERLY.ini");
    QCOMPARE(RawValue(ini, "PNAME01"), std::string("\"Mariko\""));
    QCOMPARE(RawValue(ini, "PNAME02"), std::string("\"ABCDEFGHIJKLMN\""));
    // S01 steps row 1 to its next entry, D01 toggles its default box, START closes.
    window.BoardKeyUp(f.KeyOf("S01"));
    QCOMPARE(window.Model().Row(1).Text(), std::string("Mariko"));
    const bool before = window.Model().Row(1).defaultChecked;
    window.BoardKeyUp(f.KeyOf("D01"));
    QCOMPARE(window.Model().Row(1).defaultChecked, !before);
    if (!window.Model().Row(1).defaultChecked) window.BoardKeyUp(f.KeyOf("D01"));
    window.BoardKeyUp(f.KeyOf("CHG"));
    QVERIFY(window.Model().Closed());
    QVERIFY(!window.SwapRequested());
    QCOMPARE(RawValue(f.home().Read("QUIVERLY.ini"), "DEFNAME1"), std::string("\"Mariko\""));
    QCOMPARE(window.Model().Names()[1], std::string("Mariko"));
  }

  void bullKeySwapsTheFirstTwoNames() {
    AppFixture f;
    NameEntryRequest request;
    request.names = f.s().match().strPlayerName;
    request.playerMax = 2;
    request.swapButton = true;
    request.rowEnabled = {false, true, true, false, false};
    frmInputName window(request, f.s().keyCodes(), nullptr);
    window.BoardKeyUp(f.KeyOf("SBL"));
    QVERIFY(window.Model().Closed());
    QVERIFY(window.SwapRequested());
  }

  void cleanExitSavesLastGameAndOptions() {
    AppFixture f;
    Scorer& s = f.s();
    s.ClickBtnGameChg(1);
    const int kind = s.match().iGameKind;
    s.Click("optPlayers(3)");
    const bool option0 = s.display().chkOption[0].enabled;
    if (option0) s.Click("chkOption(0)");
    const bool checked = s.display().chkOption[0].checked;
    f.app().Exit();
    QVERIFY(s.Ended());
    QVERIFY(!f.app().Window()->isVisible());
    const std::string two = (kind < 10 ? "0" : "") + std::to_string(kind);
    QCOMPARE(f.Ini("GAMETYPE", "LASTGAME"), two);
    QCOMPARE(f.Ini("GAMETYPE", "PLAYERS"), std::string("3"));
    QCOMPARE(f.Ini("GAMETYPE", "OPTION" + two + "0"), std::string(checked ? "1" : "0"));
  }

  void windowSurvivesExtremeSizes_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("200 x 150") << QSize(200, 150);
    QTest::newRow("3840 x 2160") << QSize(3840, 2160);
  }
  void windowSurvivesExtremeSizes() {
    QFETCH(QSize, size);
    AppFixture f;
    QVERIFY(f.StartCountUp(2));
    f.app().Window()->resize(size);
    QTest::qWait(50);
    BoardView* view = f.app().View();
    const QImage picture = view->grab().toImage();
    QVERIFY(!picture.isNull());
    // The layout scales: the START button is still where the engine says it is.
    const Control& start = f.s().display().btnStart;
    const QRect r = view->ToPixels(start.left, start.top, start.width, start.height);
    QVERIFY(view->rect().contains(r.center()));
    QCOMPARE(view->ControlAt(r.center()), std::string("btnStart"));
    QTest::keyClick(view, Qt::Key_0);
    QVERIFY(WaitFor([&] { return Text(f.s(), "lblPlayerCount(1)") == "60"; }));
  }

  // Every statistics screen over a finished match: nothing the window paints on the board overlaps.
  void statisticsScreensLeaveNoControlOverlapping() {
    AppFixture f;
    QVERIFY(PlayShortCountUp(f));
    Scorer& s = f.s();
    Display& d = s.display();
    QVERIFY(d.lblCuAverage[1].Shown());
    MatchStatistics& st = s.match().stats;
    for (std::size_t p = 1; p <= 4; ++p) {
      s.match().iAwardCount[p][kAwardTon80] = 2;
      s.match().iAwardCount[p][kAwardHat] = 1;
      s.match().iAwardCount[p][kAwardLowTon] = 3;
      s.match().iMarkTotal[p] = {9, 8, 7, 6, 5, 4, 3};
      st.sngStats80Shown[p] = 2.5;
      st.iMissCount[p] = 7;
      st.iOutBullCount[p] = 3;
      st.iInBullCount[p] = 2;
    }
    struct Step {
      const char* what;
      std::function<void()> show;
    };
    const std::vector<Step> steps = {
        {"count-up as it ended", [] {}},
        {"count-up with awards", [&] { s.resultScreen()->ShowStatsScreen(false); }},
        {"zero-one head-to-head", [&] {
           s.match().iGameKind = k501;
           s.resultScreen()->ShowStatsScreen(false);
         }},
        {"zero-one columns", [&] { s.Click("btnDispAnother"); }},
        {"cricket count-up, four players", [&] {
           d.fraVsStats.SetVisible(false);
           for (int p = 1; p <= 4; ++p) d.lblCuAverage[p].SetVisible(false);
           s.match().iPlayerMax = 4;
           s.match().iGameKind = kCricketCountUp;
           s.resultScreen()->ShowStatsScreen(false);
         }},
        {"bull shoot, four players", [&] {
           s.match().iGameKind = kBullShoot;
           s.resultScreen()->ShowStatsScreen(false);
         }},
    };
    for (const Step& step : steps) {
      step.show();
      const QStringList overlaps = Overlapping(d);
      QVERIFY2(overlaps.isEmpty(), qPrintable(QString::fromLatin1(step.what) + ": " + overlaps.join(", ")));
      // Every painted control lies on the board or in the panel, none across the edge.
      for (const auto& [c, r] : PaintedOnBoard(d))
        QVERIFY2(r.right() < kBoardWidth && r.bottom() < kBoardHeight, (std::string(step.what) + ": " + c->name).c_str());
    }
    QVERIFY(d.lblCuAwards[0].Shown());
    QVERIFY(d.lblHeader[4].Shown());
  }

  // START on the result screen brings the menu back with nothing of the result left on it: the
  // head-to-head panel is drawn while the screen is up and not at all afterwards.
  void resultScreenLeavesNothingPaintedAtTheMenu() {
    AppFixture f;
    Scorer& s = f.s();
    Display& d = s.display();
    BoardView* view = f.app().View();
    f.app().Window()->resize(1366, 768);
    QVERIFY(PlayShortCountUp(f));
    s.match().iGameKind = k501;
    s.resultScreen()->ShowStatsScreen(false);
    view->grab();
    const auto& painted = view->Painted();
    QVERIFY(std::find(painted.begin(), painted.end(), "lblVsStats(1)") != painted.end());
    s.Click("btnStart");
    QVERIFY(WaitFor([&] { return !s.match().bResultShown && d.btnStart.enabled; }));
    view->grab();
    for (const std::string& name : view->Painted()) {
      const Control* c = d.Find(name);
      QVERIFY2(c && !OnBoardDisplay(*c), name.c_str());
    }
    // Nor does the panel's place take the clicks meant for the menu under it.
    const QRect place = view->ToPixels(d.fraVsStats.left, d.fraVsStats.top, d.fraVsStats.width, d.fraVsStats.height);
    const std::string under = view->ControlAt(place.center());
    QVERIFY2(under.rfind("lblVs", 0) != 0 && under != "fraVsStats", under.c_str());
  }

  // The armed ranking (visible, transparent, empty) leaves the board as it was; the ranking
  // itself is a panel inside the label's place.
  void armedRankingPaintsNothingAndTheRankingStaysInItsPlace() {
    AppFixture f;
    Scorer& s = f.s();
    BoardView* view = f.app().View();
    f.app().Window()->resize(1280, 731);
    QTest::qWait(50);
    Control& label = s.display().lblRanking;
    const QRect area = view->ToPixels(label.left, label.top, label.width, label.height).intersected(view->BoardRect());
    const QImage before = view->grab().toImage().copy(area);
    s.resultScreen()->UpdateRankings(false, false);
    QVERIFY(label.visible);
    QVERIFY(!label.opaque);
    QCOMPARE(view->grab().toImage().copy(area), before);

    for (int i = 1; i <= 3; ++i) {
      const std::string nn = "0" + std::to_string(i);
      WriteIni("CU__S__", "SCORE_" + nn, std::to_string(1000 - i), "HISCORE.ini");
      WriteIni("CU__S__", "PLAYER_" + nn, i == 2 ? "山田" : "ANN", "HISCORE.ini");
      WriteIni("CU__S__", "DATE_" + nn, "2026/12/01-10:00:00", "HISCORE.ini");
      WriteIni("CU__S__", "RANK_" + nn, std::to_string(i), "HISCORE.ini");
    }
    s.resultScreen()->UpdateRankings(false, true);
    QVERIFY(label.opaque && !label.text.empty());
    const QRect place = view->ToPixels(label.left, label.top, label.width, label.height);
    const QImage shown = view->grab().toImage();
    QVERIFY(shown.copy(area) != before);
    s.resultScreen()->UpdateRankings(false, true);  // the second call hides it
    QVERIFY(!label.visible);
    const QImage menu = view->grab().toImage();
    // Outside the label's place the board is untouched (the footer below it blinks).
    const QRect board = view->BoardRect();
    const int footerTop = view->ToPixels(0, s.display().lblFooter.top, 1, 1).top();
    for (int y = board.top(); y < footerTop; y += 3)
      for (int x = board.left(); x <= board.right(); x += 3)
        if (!place.adjusted(-2, -2, 2, 2).contains(x, y))
          QVERIFY2(shown.pixel(x, y) == menu.pixel(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
  }

  void pictureSequenceIsShownAndEndsWithTheTurn() {
    AppFixture f({{"AWARDS", "SPEED", "0.5"}, {"AWARDS", "DISABLE", "1"}});
    Scorer& s = f.s();
    if (!s.display().chkAwards.checked) s.Click("chkAwards");
    BoardView* view = f.app().View();
    bool pictureSeen = false, boardHidden = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      for (int i = 0; i < 10; ++i)
        if (s.display().imgEffect[i].visible && !view->effectImages[static_cast<std::size_t>(i)].isNull()) {
          pictureSeen = true;
          boardHidden = boardHidden || !s.display().picBackFrame.visible;
          // PLAYER CHANGE closes the turn: the rest of the sequence is dropped.
          s.match().iTurnDone = 0;
        }
    });
    watch.start(20);
    QElapsedTimer elapsed;
    elapsed.start();
    s.ClickBtnEffect(3);  // TON 80
    watch.stop();
    QVERIFY(pictureSeen);
    QVERIFY(boardHidden);
    QVERIFY2(elapsed.elapsed() < 2500, "the sequence went on after the turn was closed");
    for (int i = 0; i < 10; ++i) QVERIFY(!s.display().imgEffect[i].visible);
    QCOMPARE(s.match().iAwardCount[1][kAwardTon80], 1);  // the award stays counted
  }

  void synchronousSoundHoldsForTheLengthOfItsFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("ms");
    // 8 kHz, 16-bit mono: 16000 bytes a second.
    auto wav = [](quint32 dataSize, qsizetype actual) {
      QByteArray b("RIFF");
      auto u32 = [&b](quint32 v) { for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF)); };
      auto u16 = [&b](quint16 v) { b.append(static_cast<char>(v & 0xFF)); b.append(static_cast<char>(v >> 8)); };
      u32(36 + dataSize);
      b.append("WAVEfmt ");
      u32(16);
      u16(1);
      u16(1);
      u32(8000);
      u32(16000);
      u16(2);
      u16(16);
      b.append("data");
      u32(dataSize);
      b.append(QByteArray(actual, '\0'));
      return b;
    };
    QTest::newRow("half a second") << wav(8000, 8000) << 500;
    QTest::newRow("cut short: only what the file holds") << wav(16000, 4000) << 250;
    QTest::newRow("not a wave file") << QByteArray("ID3 an mp3 maybe") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
  }
  void synchronousSoundHoldsForTheLengthOfItsFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, ms);
    QTemporaryDir dir;
    const QString path = dir.filePath("s.wav");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(WavLengthMs(ToUtf8(path)), ms);
  }

  void markSymbolsDrawTheirStrokes_data() {
    QTest::addColumn<int>("marks");
    QTest::addColumn<bool>("centre");    // where the slash and the cross meet
    QTest::addColumn<bool>("crossArm");  // only the second stroke passes here
    QTest::addColumn<bool>("ring");      // top of the circle
    QTest::newRow("none") << 0 << false << false << false;
    QTest::newRow("one mark: a slash") << 1 << true << false << false;
    QTest::newRow("two marks: a cross") << 2 << true << true << false;
    QTest::newRow("three marks: a circled cross") << 3 << true << true << true;
  }
  void markSymbolsDrawTheirStrokes() {
    QFETCH(int, marks);
    QFETCH(bool, centre);
    QFETCH(bool, crossArm);
    QFETCH(bool, ring);
    const QImage img = DrawMarkSymbol(marks, QColor(0x00, 0xD7, 0xD7), 217).toImage();
    auto lit = [&](int twipX, int twipY) {
      return img.pixelColor(twipX * 217 / 3255, twipY * 217 / 3255).green() > 100;
    };
    QCOMPARE(lit(1600, 1600), centre);
    QCOMPARE(lit(800, 800), crossArm);
    QCOMPARE(lit(1600, 200), ring);
    QVERIFY(!lit(3200, 1600));  // outside every stroke the picture stays black
  }

  // The menu's first layer, drawn ahead on another thread, gives the very pixels of a layer drawn
  // at the paint, whether its picture was decoded by the view or before it existed; a view of
  // another size than foreseen, or handed the picture of another slot, draws its own.
  void firstLayerDrawnAheadPaintsTheSame() {
    AppFixture f;
    QVERIFY(f.s().display().fraPlayers.visible);
    const QSize size(1366, 768);
    BoardView plain(f.s(), LoadEffectTable());
    plain.resize(size);
    const QImage expected = plain.grab().toImage();
    struct Case {
      const char* name;
      QSize foreseen;
      int earlySlot;  // -1: the view decodes the picture itself
    };
    const Case cases[] = {
        {"foreseen size", size, -1},
        {"another size", QSize(1280, 720), -1},
        {"decoded before the view", size, kSlotMenu1},
        {"another slot decoded before the view", size, kSlotBack},
    };
    for (const Case& c : cases) {
      EarlyPicture early;
      if (c.earlySlot == kSlotMenu1) {
        early = DecodeFirstMenuPicture(LoadEffectTable());
      } else if (c.earlySlot >= 0) {
        early = ReadPictureAhead(c.earlySlot, ToQString(LoadEffectTable().GetImagePath(c.earlySlot)), {});
      }
      BoardView ahead(f.s(), LoadEffectTable(), nullptr, std::move(early));
      ahead.resize(size);
      ahead.PrepareFirstLayer(c.foreseen);
      QVERIFY2(ahead.grab().toImage() == expected, c.name);
      QCOMPARE(ahead.Painted(), plain.Painted());
    }
  }

  // The first layer is kept in the cache folder and a later start of the same size takes it from
  // there: shown as it was kept, and drawn again from the picture when the picture changed, when
  // the kept file is not whole or its pixels not as written, or for another size.
  void firstLayerComesFromTheCacheWhileItsPictureIsUnchanged() {
    AppFixture f;
    const QSize size(1366, 768);
    BoardView plain(f.s(), LoadEffectTable());
    plain.resize(size);
    const QImage expected = plain.grab().toImage();
    QTemporaryDir cache;
    const std::filesystem::path folder = cache.path().toStdString();
    const QString picture = ToQString(LoadEffectTable().GetImagePath(kSlotMenu1));
    const auto shownAtStart = [&](QSize foreseen) {
      BoardView view(f.s(), LoadEffectTable(), nullptr, ReadPictureAhead(kSlotMenu1, picture, folder));
      view.resize(size);
      view.PrepareFirstLayer(foreseen);
      return view.grab().toImage();
    };
    QVERIFY(shownAtStart(size) == expected);
    const std::optional<PictureSources> sources = CurrentSources(QFile::encodeName(picture).toStdString());
    QVERIFY(sources);
    const std::filesystem::path file = MenuLayerCacheFile(folder);
    QVERIFY(std::filesystem::is_regular_file(file));
    // A kept layer painted over: what the view shows comes from the cache file.
    QImage marked = expected.convertToFormat(QPixmap(1, 1).toImage().format());
    marked.fill(QColor(0x12, 0x34, 0x56));
    const PixelGeometry geometry{static_cast<std::uint32_t>(marked.width()), static_cast<std::uint32_t>(marked.height()),
                                 static_cast<std::uint32_t>(marked.bytesPerLine()), static_cast<std::uint32_t>(marked.format())};
    QVERIFY(WriteCachedPicture(file, *sources, geometry, marked.constBits()));
    QCOMPARE(shownAtStart(size).pixelColor(5, size.height() / 2), QColor(0x12, 0x34, 0x56));
    struct Case {
      const char* name;
      std::function<void()> change;
      QSize foreseen;
    };
    const Case cases[] = {
        {"another size", [] {}, QSize(1280, 720)},
        {"a cache file cut short", [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1); }, size},
        {"a cached pixel changed on the disk",
         [&] {
           QFile changed(QString::fromStdString(file.string()));
           QVERIFY(changed.open(QIODevice::ReadWrite));
           QVERIFY(changed.seek(changed.size() - 1));
           QVERIFY(changed.write("\x01", 1) == 1);
         },
         size},
        {"the picture changed",
         [&] {
           const auto when = std::filesystem::last_write_time(QFile::encodeName(picture).toStdString());
           std::filesystem::last_write_time(QFile::encodeName(picture).toStdString(), when + std::chrono::seconds(1));
         },
         size},
    };
    for (const Case& c : cases) {
      QVERIFY(WriteCachedPicture(file, *sources, geometry, marked.constBits()));
      c.change();
      QVERIFY2(shownAtStart(c.foreseen) == expected, c.name);
    }
    // The last start drew the layer again and kept it: the next one shows it unchanged.
    QVERIFY(shownAtStart(size) == expected);
  }

  // A control that changes where it stands is painted again with a margin, not the whole view;
  // what lies in that part afterwards is what a paint of the whole view gives, also when the
  // layer under the controls is kept only for that part (the result screen) and painted from it.
  void changeInPlacePaintsItsPartAsTheWholeWould() {
    AppFixture f;
    Display& d = f.s().display();
    QVERIFY(d.btnStart.Shown());
    const QSize size(1366, 768);
    BoardView view(f.s(), LoadEffectTable());
    view.resize(size);
    view.Refresh();
    QImage shown = view.grab().toImage();
    struct Step {
      const char* name;
      bool keepLayer;
      std::function<void()> change;
      bool whole;
    };
    const std::int32_t colours[] = {0x0000FF, 0x00FF00};
    const Step steps[] = {
        {"a button's colour", true, [&] { d.btnStart.SetBackColor(colours[0]); }, false},
        {"a label's text", true, [&] { d.lblMessage.SetText("CHANGED IN PLACE"); }, false},
        {"the layer kept in part: first paint", false, [&] { d.btnStart.SetBackColor(colours[1]); }, false},
        {"the layer kept in part: painted from the part", false, [&] { d.btnStart.SetBackColor(colours[0]); }, false},
        {"a control that moves", false, [&] { d.btnStart.SetLeft(d.btnStart.left + 120); }, true},
    };
    for (const Step& step : steps) {
      view.KeepStaticLayer(step.keepLayer);
      step.change();
      const QRegion region = view.Refresh();
      QVERIFY2(!region.isEmpty(), step.name);
      QCOMPARE(region == QRegion(view.rect()), step.whole);
      // The backing store keeps the last picture; only the region is painted over it.
      view.render(&shown, region.boundingRect().topLeft(), region);
      BoardView fresh(f.s(), LoadEffectTable());
      fresh.resize(size);
      QVERIFY2(shown == fresh.grab().toImage(), step.name);
    }
  }

  // A module that is not there or has no factory leaves the scorer without sounds and says why;
  // the next place is tried after a failed one.
  void mediaModuleLoadsOrSaysWhy() {
    const QString dir = QStringLiteral(QUIVERLY_PACK_DIR);
    const QString missing = dir + QStringLiteral("/no-such-module.so");
    QString why;
    QVERIFY(!LoadMediaOutput({missing}, &why));
    QVERIFY2(why.contains(QStringLiteral("no-such-module.so")), qPrintable(why));
    QVERIFY(!LoadMediaOutput({QStringLiteral("libQt6Core.so.6")}, &why));
    QVERIFY2(why.contains(QString::fromLatin1(kMediaFactory)), qPrintable(why));
    why.clear();
    QVERIFY(LoadMediaOutput({missing, dir + QStringLiteral("/") + QString::fromLatin1(kMediaModuleName)}, &why));
  }

  void movieIsShownInTheBoard_data() {
    QTest::addColumn<QString>("useWmp");
    QTest::newRow("movie surface") << "0";
    QTest::newRow("media player frame") << "1";
  }
  void movieIsShownInTheBoard() {
    QFETCH(QString, useWmp);
    AppFixture f({{"MOVIE", "USE_MOVIE", "1"}, {"MOVIE", "USE_WMP", ToUtf8(useWmp)}, {"MOVIE", "TON80_MOVIE", "t.y4m"}},
                 false);
    WriteTestMovie(ToQString(f.home().File("MOVIE/t.y4m").string()), 15);
    f.app().Start();
    Scorer& s = f.s();
    if (!s.display().chkAwards.checked) s.Click("chkAwards");
    QVideoWidget* video = f.app().Effects()->VideoWidget();
    bool shownWithSize = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (video->isVisible() && video->width() > 10 && video->height() > 10) shownWithSize = true;
    });
    watch.start(20);
    s.ClickBtnEffect(3);
    watch.stop();
    QVERIFY(shownWithSize);
    QVERIFY(!video->isVisible());
    if (!f.app().Effects()->MoviePlayedFrames())
      QSKIP("Qt Multimedia decoded no frame of the test movie here (no usable media backend)");
  }
};

}  // namespace quiverly

int main(int argc, char** argv) {
  quiverly::test::PrivateRuntimeFolder runtime;
  quiverly::PreferWorkingMediaBackend();
  QApplication app(argc, argv);
  quiverly::ScorerWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
