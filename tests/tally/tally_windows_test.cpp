// The statistics tool's windows on a small log: what they show after a display, and that every
// control fits a 1366 × 768 screen without overlapping another or being cut.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include "common/codepage.h"
#include "common/qt/app_folder.h"
#include "common/stats_schema.h"
#include "common/titles.h"
#include "stats_tool/app/chart_view.h"
#include "stats_tool/app/frm_award.h"
#include "stats_tool/app/frm_history.h"
#include "stats_tool/app/frm_month.h"
#include "stats_tool/app/frm_stats.h"
#include "stats_tool/app/frm_stats_help.h"
#include "stats_tool/app/tally_app.h"
#include "tests/support/temp_folder.h"

using namespace quiverly;
using namespace quiverly::tally;

namespace {

// A fixed today at the end of the log's last month, 2026-11.
constexpr std::uint32_t kToday = 20261130;
const QSize kScreen(1366, 768 - 28);  // the screen less a title bar

// One ALICE line with a single chosen field set and the game name picked from the kind. Ton80 is
// always 1 and CountT20 always 4, which the award counts depend on.
std::string Record(const std::string& index, const std::string& kind, int field, const std::string& value, int players = 1,
                   const std::string& win = "") {
  std::array<std::string, kStatsFieldCount> f;
  f[kFieldRecIndex] = index;
  f[kFieldGameKind] = kind;
  f[kFieldGameName] = kind == "SCR_SN_" ? "CRICKET" : kind == "CU__F__" ? "COUNT-UP" : "501";
  f[kFieldPlayerName] = "ALICE";
  f[kFieldPlayerNum] = "1";
  f[kFieldPlayerMax] = std::to_string(players);
  f[kFieldPlayerWin] = win;
  f[static_cast<std::size_t>(field)] = value;
  f[kFieldTon80] = "1";
  f[kFieldCountT20] = "4";
  return FormatStatsLine(f);
}

// A year of games: every month some zero-one, cricket and count-up games, one line torn.
std::string YearLog() {
  std::string text = BuildStatsHeader() + "\r\n";
  for (int m = 0; m < 12; ++m) {
    // m 0 is 2025-12 and m 1 to 11 are 2026-01 to 2026-11, each on day 10.
    const int year = m == 0 ? 2025 : 2026, month = m == 0 ? 12 : m;
    char day[16];
    std::snprintf(day, sizeof day, "%04d%02d%02d", year, month, 10);
    for (int g = 0; g < 4; ++g) {
      // Index: the date, hour 10 to 13 from g, minute 00 and player digit 1.
      const std::string at = std::string(day) + "1" + std::to_string(g) + "00" + "1";
      // Three kinds, four games a month, for twelve months: 144 records in all, hence 144 Ton 80
      // and 576 triple 20 in the awards window.
      text += Record(at, "501_FSS", kFieldScoreAvg80, std::to_string(45 + m * 3 + g), 2, g % 2 ? "\xE2\x97\x8B" : "\xC3\x97") + "\r\n";
      text += Record(at, "SCR_SN_", kFieldMarkAvg80, std::to_string(1.5 + m * 0.1), 2, "\xE2\x97\x8BR4") + "\r\n";
      text += Record(at, "CU__F__", kFieldScore, std::to_string(380 + m * 20 + g * 5)) + "\r\n";
    }
  }
  // Cut to 120 characters: the one skipped line that the status label reports, dated today.
  text += Record("202611301000" "1", "CU__F__", kFieldScore, "700").substr(0, 120) + "\r\n";
  return EncodeFileText(text, TextEncoding::kCp932);
}

// Widgets checked for size and overlap; plain containers and frames are not.
bool IsControl(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
         qobject_cast<const QGroupBox*>(w) || qobject_cast<const ChartView*>(w);
}

// Inside a compound control (the combo's editor, a list's scroll bars): that control answers for it.
bool InsideCompound(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractScrollArea*>(p)) return true;
  return false;
}

// Every visible control lies inside its parent and the window, is at least as large as it needs to
// be, and overlaps no other control except its own container.
void CheckLayout(QWidget* window, const QString& name) {
  window->resize(kScreen);
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window));
  QApplication::processEvents();
  // The window's minimum size must fit the screen less the title bar.
  const QSize needed = window->minimumSizeHint();
  QVERIFY2(needed.width() <= kScreen.width() && needed.height() <= kScreen.height(), qPrintable(name));
  QList<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    // Hidden widgets, non-controls and parts of compound controls are left out.
    if (!w->isVisible() || !IsControl(w) || InsideCompound(w, window)) continue;
    controls << w;
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    QVERIFY2(window->rect().contains(r), qPrintable(name + ": outside the window: " + w->objectName()));
    const QSize hint = w->minimumSizeHint();
    // Scroll areas and charts are exempt from the minimum-size check.
    if (!qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<ChartView*>(w))
      QVERIFY2(w->width() >= hint.width() && w->height() >= hint.height(),
               qPrintable(name + ": cut: " + w->objectName() + " " + w->metaObject()->className() + " " +
                          (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : QString())));
  }
  for (int i = 0; i < controls.size(); ++i)
    for (int j = i + 1; j < controls.size(); ++j) {
      QWidget* a = controls[i];
      QWidget* b = controls[j];
      // A container holds its children, so an ancestor and its descendant are not an overlap.
      if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
      const QRect ra(a->mapTo(window, QPoint(0, 0)), a->size());
      const QRect rb(b->mapTo(window, QPoint(0, 0)), b->size());
      QVERIFY2(!ra.intersects(rb), qPrintable(name + ": " + a->objectName() + " " + a->metaObject()->className() +
                                              " overlaps " + b->objectName() + " " + b->metaObject()->className()));
    }
  // Pictures for the documentation when asked for.
  const QByteArray shots = qgetenv("TALLY_SHOTS");
  // TALLY_SHOTS names a folder, created if needed, that receives one PNG per window name.
  if (!shots.isEmpty()) {
    QDir().mkpath(QString::fromLocal8Bit(shots));
    window->grab().save(QString::fromLocal8Bit(shots) + "/tallybook_" + name + ".png");
  }
}

}  // namespace

class TallyWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each run gets a fresh program folder with the year log and a settings file that names BOB and
  // sets DATE_NEAR. The source's today is then fixed to kToday.
  void init() {
    folder_ = std::make_unique<test::TempProgramFolder>();
    folder_->Write("STATS.csv", YearLog());
    folder_->Write("QUIVERLY.ini", "[WINDOW]\r\nPNAME01=\"BOB\"\r\n[SCORE]\r\nDATE_NEAR=1\r\n");
    source_ = std::make_unique<TallySource>();
    source_->today = kToday;
  }
  void cleanup() {
    // The source is released first, while its folder still exists.
    source_.reset();
    folder_.reset();
  }

  void statisticsWindow() {
    FrmStats w(*source_, "ALICE");
    QCOMPARE(w.windowTitle(), ToQString(GetStatisticsTitle()));
    auto* combo = w.findChild<QComboBox*>("cboPlayerName");
    QCOMPARE(combo->currentText(), QStringLiteral("ALICE"));
    QVERIFY(combo->findText(QStringLiteral("BOB")) >= 0);
    auto* near = w.findChild<QCheckBox*>("chkNear");
    auto* today = w.findChild<QCheckBox*>("chkToday");
    QVERIFY(near->isChecked());  // from the settings
    QVERIFY(!w.findChild<QLineEdit*>("txtDateFrom")->isEnabled());
    // Checking today unchecks near, and unchecking today enables the date fields again.
    today->click();
    QVERIFY(today->isChecked() && !near->isChecked());
    today->click();
    QVERIFY(w.findChild<QLineEdit*>("txtDateFrom")->isEnabled());
    near->click();

    w.Display();
    auto* rating = w.findChild<QLabel*>("lblRatingAll0");
    auto* flight = w.findChild<QLabel*>("lblFlightAll");
    QVERIFY(rating->text() != QStringLiteral("----"));
    QVERIFY(!flight->text().isEmpty());
    QVERIFY(w.findChild<QLabel*>("lblRatingVSR1")->text() == QStringLiteral("----"));  // no zero-one robot games
    QVERIFY(w.findChild<QLabel*>("lblStatus")->text().contains(QStringLiteral("1")));  // the torn line
    QVERIFY(w.findChild<QGroupBox*>("fraCountup")->toolTip().startsWith(QString::fromUtf8("直近30")));
    // 100 % waits for the next display.
    const QString before = rating->text();
    w.findChild<QRadioButton*>("opt100PerStats")->click();
    QCOMPARE(rating->text(), before);
    w.Display();
    QVERIFY(rating->text() != before);
    w.findChild<QRadioButton*>("opt80PerStats")->click();
    w.Display();
    // Back at 80 %, the next display restores the first rating.
    QCOMPARE(rating->text(), before);
    CheckLayout(&w, "stats");
    w.close();
  }

  void monthlyAndHistory() {
    FrmMonth month(*source_, "ALICE");
    auto* history = month.findChild<QPushButton*>("btnHistory");
    // History is enabled only after a display, and choosing another game in cboGameName0 disables
    // it again.
    QVERIFY(!history->isEnabled());
    month.Display();
    QVERIFY(history->isEnabled());
    CheckLayout(&month, "monthly");
    month.findChild<QComboBox*>("cboGameName0")->setCurrentIndex(2);
    QVERIFY(!history->isEnabled());

    const Tally* tally = source_->Get("ALICE", nullptr);
    QVERIFY(tally);
    FrmHistory list(*tally, "ALICE", 0, true);
    auto* table = list.findChild<QTableWidget*>("lvwHistory");
    // Thirty rows, though the log holds 48 games of each kind.
    QCOMPARE(table->rowCount(), 30);
    QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("AVG"));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("00001"));
    CheckLayout(&list, "history");
  }

  void awards() {
    FrmAward fromToday(*source_, "ALICE", true);
    QCOMPARE(fromToday.findChild<QLineEdit*>("txtDateFrom")->text(), QString::number(kToday));
    QVERIFY(!fromToday.findChild<QLineEdit*>("txtDateTo")->isEnabled());
    // Nothing is counted for today: the only record dated 2026-11-30 is the torn, skipped line.
    QCOMPARE(fromToday.findChild<QLabel*>("lblCount0")->text(), QStringLiteral("0"));

    FrmAward all(*source_, "ALICE", false);
    // Without today, the range spans the first and last game dates, 2025-12-10 to 2026-11-10.
    QCOMPARE(all.findChild<QLineEdit*>("txtDateFrom")->text(), QStringLiteral("20251210"));
    QCOMPARE(all.findChild<QLineEdit*>("txtDateTo")->text(), QStringLiteral("20261110"));
    QCOMPARE(all.findChild<QLabel*>("lblCount0")->text(), QStringLiteral("144"));
    QCOMPARE(all.findChild<QLabel*>("lblCount14")->text(), QStringLiteral("576"));
    all.findChild<QLineEdit*>("txtDateFrom")->setText(QStringLiteral("20261101"));
    // The new from date takes effect only on Refresh, leaving November's 12 records.
    all.Refresh();
    QCOMPARE(all.findChild<QLabel*>("lblCount0")->text(), QStringLiteral("12"));
    CheckLayout(&all, "awards");
  }

  void help() {
    FrmStatsHelp help;
    QCOMPARE(help.windowTitle(), QStringLiteral("STATS / RATING HELP"));
    CheckLayout(&help, "help");
  }

 private:
  std::unique_ptr<test::TempProgramFolder> folder_;
  std::unique_ptr<TallySource> source_;
};

// Creates the QApplication that the widgets need and runs each private slot between init and
// cleanup.
QTEST_MAIN(TallyWindowsTest)
#include "tally_windows_test.moc"
