// Every screen of the scorer at the screen sizes players have (1366 x 768, 1920 x 1080, 3840 x 2160),
// judged by what the window paints: no painted control runs into another one (a control inside its
// own frame, the close line of a cricket row and whatever the head-to-head panel covers excepted),
// no text is drawn wider or taller than its box, and the board fills the window.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "common/ini_file.h"
#include "common/key_codes.h"
#include "common/qt/app_folder.h"
#include "common/titles.h"
#include "scorer/app/board_view.h"
#include "scorer/app/frm_dialog_box.h"
#include "scorer/app/frm_input_name.h"
#include "scorer/app/frm_main_window.h"
#include "scorer/app/scorer_app.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/form_layout.h"
#include "tests/app/app_fixture.h"
#include "tests/app/private_runtime.h"

namespace quiverly {
namespace {

using test::AppFixture;
using test::WaitFor;

const QSize kScreens[] = {{1366, 768}, {1920, 1080}, {3840, 2160}};

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// Drawn across other controls on purpose: the close line strikes through its row.
bool CrossesOnPurpose(const std::string& name) { return StartsWith(name, "lineClosed"); }

// One lies in the other's frame (at any depth).
bool Nested(const Control* a, const Control* b) {
  for (const Control* p = a->parent; p; p = p->parent)
    if (p == b) return true;
  for (const Control* p = b->parent; p; p = p->parent)
    if (p == a) return true;
  return false;
}

QString Describe(const QRectF& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

// What is wrong with the board as the window paints it now.
QStringList BoardFaults(BoardView* view, Display& d) {
  view->grab();
  const auto& items = view->PaintedItems();
  QStringList faults;
  const QRectF bounds = QRectF(view->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
  const BoardView::PaintedItem* panel = nullptr;
  for (const auto& item : items)
    if (item.name == "fraVsStats") panel = &item;
  for (const auto& item : items) {
    const QString name = QString::fromStdString(item.name);
    if (!bounds.contains(item.box)) faults << name + " leaves the window: " + Describe(item.box);
    // A pixel of slack for the rounding of the fitted font.
    if (!item.text.isNull() && !item.box.adjusted(-1.5, -1.5, 1.5, 1.5).contains(item.text))
      faults << name + ": text " + Describe(item.text) + " outside its box " + Describe(item.box);
  }
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const auto& a = items[i];
      const auto& b = items[j];
      if (CrossesOnPurpose(a.name) || CrossesOnPurpose(b.name)) continue;
      const Control* ca = d.Find(a.name);
      const Control* cb = d.Find(b.name);
      if (!ca || !cb || Nested(ca, cb)) continue;
      // The head-to-head panel is drawn over the board: what lies wholly under it is not seen.
      auto under = [&](const BoardView::PaintedItem& item, const Control* c) {
        return panel && &item != panel && c->parent != &d.fraVsStats && panel->box.contains(item.box);
      };
      if (under(a, ca) || under(b, cb)) continue;
      const QRectF inkA = a.filled ? a.box : a.text;
      const QRectF inkB = b.filled ? b.box : b.text;
      const QRectF common = inkA.intersected(inkB);
      if (common.width() > 1 && common.height() > 1)
        faults << QString::fromStdString(a.name + " / " + b.name) + " at " + Describe(common);
    }
  return faults;
}

// The scorer's small windows: no two shown controls overlap, every caption fits its control.
QStringList WindowFaults(QWidget* window) {
  QStringList faults;
  QList<QWidget*> shown;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->isVisible() && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                           w->inherits("QLineEdit") || w->inherits("QComboBox")))
      shown << w;
  for (QWidget* w : shown) {
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (!window->rect().contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size())))
      faults << name + " leaves the window";
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) {
      if (l->wordWrap()) {
        if (l->heightForWidth(l->width()) > l->height() + 1) faults << name + ": wrapped text taller than its box";
        continue;
      }
      text = l->text();
    }
    const QSize need = w->fontMetrics().size(0, text);
    const int room = qobject_cast<QCheckBox*>(w) ? w->width() - w->style()->pixelMetric(QStyle::PM_IndicatorWidth)
                                                 : w->width();
    if (need.width() > room || need.height() > w->height())
      faults << name + ": \"" + text + "\" needs " + QString::number(need.width()) + " of " + QString::number(room);
  }
  for (qsizetype i = 0; i < shown.size(); ++i)
    for (qsizetype j = i + 1; j < shown.size(); ++j) {
      if (shown[i]->isAncestorOf(shown[j]) || shown[j]->isAncestorOf(shown[i])) continue;
      const QRect a(shown[i]->mapTo(window, QPoint(0, 0)), shown[i]->size());
      const QRect b(shown[j]->mapTo(window, QPoint(0, 0)), shown[j]->size());
      if (a.intersects(b)) faults << shown[i]->objectName() + " / " + shown[j]->objectName();
    }
  return faults;
}

// Runs `act` once on the modal window that the caller is about to open, when it has been up for a
// moment (laid out and painted). It watches for the window instead of firing once after a fixed
// delay: on a loaded machine such a shot can come before the window is open, and the window then
// waits for an answer until the test function's watchdog aborts the whole run. Stops when dropped.
std::unique_ptr<QTimer> OnModalWindow(std::function<void(QWidget*)> act) {
  auto timer = std::make_unique<QTimer>();
  QTimer* t = timer.get();
  t->setInterval(50);
  auto shown = std::make_shared<QElapsedTimer>();
  QObject::connect(t, &QTimer::timeout, t, [t, shown, act = std::move(act)] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) {
      shown->invalidate();
      return;
    }
    if (!shown->isValid()) shown->start();
    if (shown->elapsed() < 300) return;
    t->stop();
    act(w);
  });
  t->start();
  return timer;
}

class LayoutTest : public QObject {
  Q_OBJECT

  // Checks the board at each screen size; `what` names the screen in a failure.
  static void CheckAtEverySize(AppFixture& f, const QString& what) {
    BoardView* view = f.app().View();
    for (const QSize& size : kScreens) {
      f.app().Window()->resize(size);
      QVERIFY(WaitFor([&] { return view->size() == size; }, 2000));
      const QStringList faults = BoardFaults(view, f.s().display());
      QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 at %2x%3: ").arg(what).arg(size.width()).arg(size.height()) +
                                            faults.join(QStringLiteral("; "))));
    }
  }

  static void Press(AppFixture& f, const char* key) {
    Scorer& s = f.s();
    s.KeyDown(f.KeyOf(key), 0);
    s.KeyUp(f.KeyOf(key), 0);
  }

  // A dart, waited for until the turn has taken it.
  static bool Throw(AppFixture& f, const char* seg) {
    Scorer& s = f.s();
    const int before = s.match().iDartCount;
    Press(f, seg);
    if (!WaitFor([&] { return s.match().iDartCount == before + 1 && !s.bBusy; })) return false;
    QTest::qWait(s.settings().Int(Setting::kScanTime) + 40);
    return true;
  }

  // Answers the question a click opens, if it opens one, with its first button.
  static void ClickAnsweringFirst(Scorer& s, const std::string& name) {
    const auto answer = OnModalWindow([](QWidget* w) {
      if (auto* box = qobject_cast<frmDialogBox*>(w)) box->PressButton(0);
    });
    s.Click(name);
  }

  static void SelectGame(Scorer& s, int kind, int players) {
    for (int i = 0; i < 16 && s.match().iGameKind != kind; ++i) s.ClickBtnGameChg(1);
    s.Click("optPlayers(" + std::to_string(players) + ")");
  }

 private slots:
  // A window that opens without a window manager takes the whole screen.
  void windowOpensAtTheScreensSize() {
    AppFixture f;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(WaitFor([&] { return f.app().Window()->size() == screen.size(); }, 2000));
  }

  // At every size the board and the panel cover the window: no bands beside or above them.
  void boardFillsTheWindow() {
    AppFixture f;
    BoardView* view = f.app().View();
    for (const QSize& size : kScreens) {
      f.app().Window()->resize(size);
      QVERIFY(WaitFor([&] { return view->size() == size; }, 2000));
      const QRect form = view->ToPixels(0, 0, kFormWidth, kFormHeight);
      QVERIFY2(form.left() <= 0 && form.top() <= 0 && form.right() >= size.width() - 2 && form.bottom() >= size.height() - 2,
               qPrintable(Describe(form)));
    }
  }

  // The menu of every game with every player count.
  void menuOfEveryGame() {
    AppFixture f;
    Scorer& s = f.s();
    for (int step = 0; step < 15; ++step) {
      s.ClickBtnGameChg(1);
      for (int players = 1; players <= 4; ++players) {
        s.Click("optPlayers(" + std::to_string(players) + ")");
        CheckAtEverySize(f, QString::fromStdString(s.display().lblGameType.text) + QStringLiteral(", %1P").arg(players));
        if (QTest::currentTestFailed()) return;
      }
    }
  }

  // Each game that plays, with one to four players of the longest names, in the middle of a turn.
  void everyGameWithOneToFourPlayers_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("darts");
    QTest::newRow("count-up") << int(kCountUp) << QStringList{"T20", "DBL", "S05"};
    QTest::newRow("eagle's eye") << int(kEaglesEye) << QStringList{"SBL", "DBL", "S05"};
    QTest::newRow("301") << int(k301) << QStringList{"T20", "T19", "S05"};
    QTest::newRow("1501") << int(k1501) << QStringList{"T20", "T19", "S05"};
    QTest::newRow("cricket") << int(kCricket) << QStringList{"T20", "D19", "SBL"};
    QTest::newRow("cricket count-up") << int(kCricketCountUp) << QStringList{"T20", "DBL", "S05"};
    QTest::newRow("rotation") << int(kRotation) << QStringList{"S01", "D02", "S05"};
    QTest::newRow("round the clock") << int(kRoundTheClock) << QStringList{"S20", "T01", "S05"};
  }
  void everyGameWithOneToFourPlayers() {
    QFETCH(int, kind);
    QFETCH(QStringList, darts);
    AppFixture f({{"SCORE", "DSPALLSCORE", "1"}, {"CRICKET", "CLOSELINE", "1"}});
    Scorer& s = f.s();
    for (int players = 1; players <= 4; ++players) {
      SelectGame(s, kind, players);
      for (std::size_t p = 1; p <= 4; ++p) s.match().strPlayerName[p] = "WWWWWWWWWWWWW" + std::to_string(p);
      Press(f, "CHG");
      QVERIFY(WaitFor([&] { return s.match().iPlayerNum == 1 && !s.bBusy && s.display().btnStart.enabled; }));
      QTest::qWait(s.settings().Int(Setting::kScanTime) + 40);
      const QString what = QStringLiteral("%1 players").arg(players);
      CheckAtEverySize(f, what + ", first turn");
      for (const QString& dart : darts) QVERIFY(Throw(f, dart.toLatin1().constData()));
      CheckAtEverySize(f, what + ", three darts");
      if (QTest::currentTestFailed()) return;
      if (players > 1) {
        // The next player's turn: in cricket the indicators change sides.
        Press(f, "CHG");
        QVERIFY(WaitFor([&] { return s.match().iPlayerNum == 2 && !s.bBusy; }));
        QTest::qWait(s.settings().Int(Setting::kScanTime) + 40);
        QVERIFY(Throw(f, "S20"));
        CheckAtEverySize(f, what + ", second player");
      }
      if (kind == kCricket) {
        const Display& d = s.display();
        // The marks can be read from across the room, each under its player's name.
        for (int p = 1; p <= players; ++p) {
          QVERIFY(d.picMarks[p][0].height * 10 >= kBoardHeight);
          const int centre = d.picMarks[p][0].left + d.picMarks[p][0].width / 2;
          const Control& label = d.lblPlayerLabel[p];
          QVERIFY2(centre > label.left && centre < label.left + label.width, qPrintable(what));
        }
        // The award marks leave the numbers in view.
        PlaceMarksEffect(s.display(), true);
        const QRect numbers = BoardView::FormRect(d.fraCricketNumber);
        for (int i = 1; i <= 3; ++i) QVERIFY(!BoardView::FormRect(d.picEffect[i]).intersects(numbers));
      }
      ClickAnsweringFirst(s, "btnMenu");
      QVERIFY(WaitFor([&] { return s.match().iPlayerNum == 0 && s.display().fraOptions.enabled; }));
      QTest::qWait(200);
    }
  }

  // The practice games with their options, one and four players of the longest names (their
  // columns stand where they stand for any count): the target at the turn's start, the board after
  // three darts (halved, not cleared, a new segment), and the next player's turn.
  void practiceGamesWithOneToFourPlayers_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("options");
    QTest::addColumn<QStringList>("darts");
    QTest::newRow("half-it halved") << int(kHalfIt) << QList<int>{1} << QStringList{"S01", "S02", "OUT"};
    QTest::newRow("arrange mania") << int(kArrangeMania) << QList<int>{0, 5} << QStringList{"S01", "S01", "S01"};
    QTest::newRow("bull shoot") << int(kBullShoot) << QList<int>{} << QStringList{"SBL", "DBL", "S05"};
    QTest::newRow("bull shoot cricket number") << int(kBullShoot) << QList<int>{0} << QStringList{"T20", "S19", "D18"};
    QTest::newRow("bull shoot random segment") << int(kBullShoot) << QList<int>{5} << QStringList{"T20", "OUT", "S05"};
  }
  void practiceGamesWithOneToFourPlayers() {
    QFETCH(int, kind);
    QFETCH(QList<int>, options);
    QFETCH(QStringList, darts);
    // A quick board: the screens, not the timing, are under test.
    AppFixture f({{"SCORE", "DSPALLSCORE", "1"}, {"BULL_SHOOT", "MAXBULL", "1000"}, {"BULL_SHOOT", "MAXMARK", "1000"},
                  {"BULL_SHOOT", "MAXHIT", "1000"}, {"BUTTON", "SCANTIME", "100"}, {"BUTTON", "BUSYTIME", "300"}});
    Scorer& s = f.s();
    SelectGame(s, kind, 1);
    for (int i = 0; i < 6; ++i)
      if (s.display().chkOption[i].checked != options.contains(i)) s.Click("chkOption(" + std::to_string(i) + ")");
    for (const int players : {1, 4}) {
      SelectGame(s, kind, players);
      for (std::size_t p = 1; p <= 4; ++p) s.match().strPlayerName[p] = "WWWWWWWWWWWWW" + std::to_string(p);
      Press(f, "CHG");
      QVERIFY(WaitFor([&] { return s.match().iPlayerNum == 1 && !s.bBusy && s.display().btnStart.enabled; }));
      QTest::qWait(s.settings().Int(Setting::kScanTime) + 40);
      const QString what = QStringLiteral("%1 players").arg(players);
      CheckAtEverySize(f, what + ", first turn");
      // A bust or a cleared total ends the turn before its third dart.
      for (const QString& dart : darts) {
        if (s.match().iDartCount == 3) break;
        const int before = s.match().iDartCount;
        Press(f, dart.toLatin1().constData());
        QVERIFY(WaitFor([&] { return s.match().iDartCount > before && !s.bBusy; }));
        QTest::qWait(s.settings().Int(Setting::kScanTime) + 40);
      }
      CheckAtEverySize(f, what + ", three darts");
      if (QTest::currentTestFailed()) return;
      if (players > 1) {
        Press(f, "CHG");
        QVERIFY(WaitFor([&] { return s.match().iPlayerNum == 2 && !s.bBusy; }, 5000));
        QTest::qWait(s.settings().Int(Setting::kScanTime) + 40);
        QVERIFY(Throw(f, "S20"));
        CheckAtEverySize(f, what + ", second player");
      }
      ClickAnsweringFirst(s, "btnMenu");
      QVERIFY(WaitFor([&] { return s.match().iPlayerNum == 0 && s.display().fraOptions.enabled; }));
      QTest::qWait(200);
    }
  }

  // The targets that take the place of the big score, and the two-line progress of the player
  // columns, with four players of the longest names.
  void targetsInsteadOfTheScore() {
    AppFixture f({{"SCORE", "DSPALLSCORE", "1"}});
    Scorer& s = f.s();
    Display& d = s.display();
    auto start = [&](int kind, std::initializer_list<int> options) {
      SelectGame(s, kind, 4);
      for (int o : options) s.Click("chkOption(" + std::to_string(o) + ")");
      for (std::size_t p = 1; p <= 4; ++p) s.match().strPlayerName[p] = "WWWWWWWWWWWWW" + std::to_string(p);
      Press(f, "CHG");
      QVERIFY(WaitFor([&] { return s.match().iPlayerNum == 1 && !s.bBusy && d.btnStart.enabled; }));
    };
    auto leave = [&] {
      ClickAnsweringFirst(s, "btnMenu");
      QVERIFY(WaitFor([&] { return s.match().iPlayerNum == 0 && d.fraOptions.enabled; }));
      QTest::qWait(200);
    };
    // Cricket Count-Up from round 8: any cricket number or the bull.
    start(kCricketCountUp, {});
    s.match().iRound = 8;
    s.ShowShootAt(1);
    CheckAtEverySize(f, QStringLiteral("cricket count-up, round 8"));
    leave();
    // Rotation on the bulls.
    start(kRotation, {});
    for (int p = 1; p <= 4; ++p) {
      d.lblPlayerCount[p].SetText("\nBULL-" + std::to_string(p - 1));
      d.lblPlayerCount[p].SetFontSize(28);
      s.match().iScore[p] = 20 + p;
    }
    s.ShowShootAt(1);
    CheckAtEverySize(f, QStringLiteral("rotation on the bulls"));
    leave();
    // Round the Clock on the doubles, two hits a number: one player finished, one on the bull.
    start(kRoundTheClock, {1, 2});
    s.match().iScore[2] = 225;
    s.ShowShootAt(2);
    s.match().iScore[1] = 999;
    s.ShowShootAt(1);
    CheckAtEverySize(f, QStringLiteral("round the clock, finished"));
    leave();
  }

  // The statistics screens over a finished match, then the ranking at the menu.
  void resultScreensAndRanking() {
    AppFixture f;
    Scorer& s = f.s();
    Display& d = s.display();
    QVERIFY(f.StartCountUp(2));
    s.match().iMaxRound = 1;
    for (int p = 1; p <= 2; ++p) {
      for (const char* dart : {"T20", "T20", "T20"}) QVERIFY(Throw(f, dart));
      if (p == 1) {
        Press(f, "CHG");
        QVERIFY(WaitFor([&] { return s.match().iPlayerNum == 2 && !s.bBusy; }));
        QTest::qWait(s.settings().Int(Setting::kScanTime) + 40);
      }
    }
    QVERIFY(WaitFor([&] { return s.match().bResultShown && d.lblCuAverage[1].Shown(); }));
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
    CheckAtEverySize(f, QStringLiteral("count-up result"));
    s.match().iGameKind = k501;
    s.resultScreen()->ShowStatsScreen(false);
    CheckAtEverySize(f, QStringLiteral("zero-one head-to-head"));
    s.Click("btnDispAnother");
    CheckAtEverySize(f, QStringLiteral("zero-one columns"));
    d.fraVsStats.SetVisible(false);
    // The tables come up after a match that showed no average columns.
    for (int p = 1; p <= 4; ++p) d.lblCuAverage[p].SetVisible(false);
    s.match().iPlayerMax = 4;
    for (int p = 1; p <= 4; ++p) d.lblPlayerLabel[p].SetText("WWWWWWWWWWWWW" + std::to_string(p));
    for (const int kind : {kCricketCountUp, kBullShoot}) {
      s.match().iGameKind = kind;
      s.resultScreen()->ShowStatsScreen(false);
      CheckAtEverySize(f, QStringLiteral("four-player statistics of kind %1").arg(kind));
    }
    s.match().iGameKind = kCountUp;
    s.match().iPlayerMax = 2;

    // The ranking of 501 as the menu shows it: long names, the rules of each match.
    s.Click("btnMenu");
    QVERIFY(WaitFor([&] { return !s.match().bResultShown && s.match().iPlayerNum == 0; }));
    SelectGame(s, k501, 2);
    for (const char* section : {"501_S__", "501_F__"})
      for (int i = 1; i <= 12; ++i) {
        const std::string nn = (i < 10 ? "0" : "") + std::to_string(i);
        WriteIni(section, "SCORE_" + nn, std::to_string(20 + i), "HISCORE.ini");
        WriteIni(section, "PLAYER_" + nn, i % 2 ? "WWWWWWWWWWWWWW" : "山田山田山田山", "HISCORE.ini");
        WriteIni(section, "DATE_" + nn, "2026/12/13-20:15:05", "HISCORE.ini");
        WriteIni(section, "RANK_" + nn, std::to_string(i), "HISCORE.ini");
        WriteIni(section, "ETC_" + nn, "Bull[S]-In[S]-Out[S]", "HISCORE.ini");
      }
    s.DblClick("frmMainWindow");
    QVERIFY(WaitFor([&] { return d.lblRanking.Shown() && d.lblRanking.text.find("Bull[S]-In[S]-Out[S]") != std::string::npos; }));
    CheckAtEverySize(f, QStringLiteral("ranking"));
  }

  // The question boxes, the picker and the name entry.
  void dialogs() {
    AppFixture f;
    ScorerApp& app = f.app();
    QStringList faults;
    auto check = [&](const QString& what, const std::function<void()>& open) {
      bool shown = false;
      const auto closer = OnModalWindow([&faults, &shown, what](QWidget* w) {
        shown = true;
        for (const QString& fault : WindowFaults(w)) faults << what + ": " + fault;
        if (auto* names = qobject_cast<frmInputName*>(w)) names->ClickOk();
        else if (auto* box = qobject_cast<QDialog*>(w)) box->reject();
      });
      open();
      if (!shown) faults << what + ": not shown";
    };
    check(QStringLiteral("two buttons"), [&] {
      app.Question({GetSelectTitle(), "ゲーム中ですがメニューに戻っていいですか？", {"OK", "Cancel"}, 1});
    });
    check(QStringLiteral("three buttons"), [&] { app.Question({GetSelectTitle(), "どちらで始めますか？", {"1P", "2P", "Cancel"}, 0}); });
    check(QStringLiteral("stuck key"), [&] {
      app.Question({GetStackTitle(), "T20 が押しっぱなしになっています\n解決してからOKを押して下さい", {"O K"}, -1});
    });
    check(QStringLiteral("picker"), [&] { app.NumberPicker({GetSelectTitle(), "4 ～ 30 ROUND", 4, 30, 20}); });
    NameEntryRequest names;
    names.names = f.s().match().strPlayerName;
    names.playerMax = 4;
    names.swapButton = true;
    names.rowEnabled = {false, true, true, true, true};
    names.message = "NEW RECORD!  名前を選んでOKを押して下さい";
    check(QStringLiteral("name entry"), [&] { app.NameEntry(names); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  }
};

}  // namespace
}  // namespace quiverly

int main(int argc, char** argv) {
  quiverly::test::PrivateRuntimeFolder runtime;
  quiverly::PreferWorkingMediaBackend();
  QApplication app(argc, argv);
  quiverly::LayoutTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "layout_test.moc"
