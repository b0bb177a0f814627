/*
 * Drives the options window (frmOptions) through its frames with real mouse clicks, typed text and
 * key presses, then checks both the on-screen widgets and the frame models behind them. Each test
 * builds a model, wraps it in a window with the same key map, waits for the window to be exposed,
 * and only then sends input. Board keys reach the frames as ordinary keyboard keys through that
 * map, and Space stands for START. One data-driven test also checks size, title, colour and
 * control placement against a small parent screen.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "common/ini_file.h"
#include "common/qt/app_folder.h"
#include "common/titles.h"
#include "scorer/app/frm_options.h"
#include "scorer/engine/options/base_settings.h"
#include "scorer/engine/options/handicap.h"
#include "scorer/engine/options/segment_enable.h"
#include "scorer/engine/options/zero_one_rules.h"
#include "scorer/engine/quiet_host.h"
#include "tests/app/private_runtime.h"
#include "tests/support/temp_folder.h"

namespace {

// Only the question box is used by the handicap frame (its error box).
class CountingHost final : public quiverly::QuietHost {
 public:
  int questions = 0;
  // Counts every question asked and always answers 1, so a frame that asks before closing or
  // refusing can be checked by the count alone.
  int Question(const quiverly::QuestionRequest&) override { return ++questions, 1; }
};

// S06 on the A key, D04 on B, START on Space.
quiverly::KeyCodeMap Keys() {
  // Besides the three keys named above, S02 is mapped too; the handicap test presses it to pick
  // player 2.
  quiverly::KeyCodeMap keys;
  keys.iKeyCode[static_cast<std::size_t>(quiverly::IndexOfSegment("S06"))] = 0x41;
  keys.iKeyCode[static_cast<std::size_t>(quiverly::IndexOfSegment("S02"))] = 0x43;
  keys.iKeyCode[static_cast<std::size_t>(quiverly::IndexOfSegment("D04"))] = 0x42;
  keys.iKeyCode[quiverly::kIdxCHG] = 0x20;
  return keys;
}

// What a widget needs to show its whole text.
QSize Needed(QWidget* w) {
  // A word-wrapped label needs the height its text takes at its current width, not its unwrapped
  // size hint.
  if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap())
    return {label->width(), label->heightForWidth(label->width())};
  // Line edits are held only to their minimum hint, and every other widget to its full size hint.
  if (qobject_cast<QLineEdit*>(w)) return w->minimumSizeHint();
  return w->sizeHint();
}

// Every visible control lies inside the window, none overlaps another, none clips its text.
QStringList LayoutFaults(const quiverly::frmOptions& window, const quiverly::OptionsFrame& frame) {
  // Hidden or missing controls are skipped. Each control is checked against all controls placed
  // before it, so an overlapping pair is reported once, under the later name.
  QStringList faults;
  std::vector<std::pair<QString, QRect>> placed;
  frame.ForEach([&](const quiverly::Control& c) {
    QWidget* w = window.Widget(c.name);
    if (!w || !w->isVisible()) return;
    const QString name = QString::fromStdString(c.name);
    const QRect r = w->geometry();
    if (!window.rect().contains(r)) faults << name + " outside the window";
    const QSize need = Needed(w);
    if (need.width() > r.width() || need.height() > r.height())
      faults << QStringLiteral("%1 clipped (%2x%3 in %4x%5)").arg(name).arg(need.width()).arg(need.height()).arg(r.width()).arg(r.height());
    for (const auto& [other, box] : placed)
      if (box.intersects(r)) faults << name + " overlaps " + other;
    placed.emplace_back(name, r);
  });
  return faults;
}

}  // namespace

class OptionsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void rulesFrameFollowsClicksAndBoardKeys() {
    quiverly::ZeroOneRulesWindow model;
    quiverly::RulesTable rules{};
    // Index 0 is left at its default, and players 1 to 4 start with Double In on. With two players
    // set up, player 3's boxes must be hidden.
    for (int p = 1; p <= 4; ++p) rules[static_cast<std::size_t>(p)].bDblIn = true;
    model.SetUpWindow(rules, 2);
    const quiverly::KeyCodeMap keys = Keys();
    quiverly::frmOptions window(model, keys);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* masterIn1 = qobject_cast<QCheckBox*>(window.Widget("chkMstIn(1)"));
    QVERIFY(masterIn1);
    QVERIFY(!window.Widget("chkDblIn(3)")->isVisible());
    QVERIFY(!window.Widget("chkDblOut(1)")->isEnabled());
    // Checking Master In for player 1 must reach the model and clear that player's Double In box
    // on screen.
    QTest::mouseClick(masterIn1, Qt::LeftButton);
    QVERIFY(model.chkMstIn[1].checked);
    QVERIFY(!qobject_cast<QCheckBox*>(window.Widget("chkDblIn(1)"))->isChecked());
    QTest::keyClick(&window, Qt::Key_A);  // S06: player 2's Double In off
    QVERIFY(!model.chkDblIn[2].checked);
    QVERIFY(!qobject_cast<QCheckBox*>(window.Widget("chkDblIn(2)"))->isChecked());
    // START closes the frame and hides the window; UpdateOptions must then return the edited
    // rules.
    QTest::keyClick(&window, Qt::Key_Space);
    QVERIFY(model.Closed());
    QVERIFY(!window.isVisible());
    QVERIFY(model.UpdateOptions()[1].bMstIn);
    QVERIFY(!model.UpdateOptions()[2].bDblIn);
  }

  void handicapFrameTypesAndSteps() {
    CountingHost host;
    quiverly::HandicapWindow model(host);
    // Player 1's stored handicap score is expected to stay 501 after OK, while only player 2 is
    // edited.
    model.SetUpWindow3(2, true, 501);
    const quiverly::KeyCodeMap keys = Keys();
    quiverly::frmOptions window(model, keys);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.Widget("btnMark20")->isVisible());
    QTest::keyClick(&window, Qt::Key_C);  // S02: player 2
    auto* score2 = qobject_cast<QLineEdit*>(window.Widget("txtHandyScore(2)"));
    QVERIFY(score2 && score2->isEnabled());
    // Typing 0 over the whole text gives a score below 1, so OK must ask one question and leave
    // the frame open.
    score2->selectAll();
    QTest::keyClicks(score2, "0");
    QTest::mouseClick(window.Widget("btnOK"), Qt::LeftButton);
    QCOMPARE(host.questions, 1);  // refused: below 1
    QVERIFY(!model.Closed());
    // D04 steps the selected player's score down by 100 but never below 1, so 0 becomes 1 and OK
    // is accepted.
    QTest::keyClick(&window, Qt::Key_B);  // D04: -100 stops at 1
    QCOMPARE(score2->text(), QString("1"));
    QTest::mouseClick(window.Widget("btnOK"), Qt::LeftButton);
    QVERIFY(model.Closed());
    QCOMPARE(model.iHandicap[2][quiverly::kHandicapScore], 1);
    QCOMPARE(model.iHandicap[1][quiverly::kHandicapScore], 501);
  }

  // Both frames that carry their own places fit a 1366 x 768 screen in the scorer's look.
  void framesFitTheSmallestScreen_data() {
    // Row 0 builds the base settings frame and row 1 the segment enable frame.
    QTest::addColumn<int>("which");
    QTest::newRow("base settings") << 0;
    QTest::newRow("segment enable") << 1;
  }
  void framesFitTheSmallestScreen() {
    QFETCH(int, which);
    CountingHost host;
    std::unique_ptr<quiverly::OptionsFrame> frame;
    if (which == 0) frame = std::make_unique<quiverly::BaseSettingsWindow>();
    else frame = std::make_unique<quiverly::SegmentEnableWindow>(host);
    // The window is a child of a 1366 x 768 widget, and it must stay within 700 pixels in height.
    QWidget screen;
    screen.resize(1366, 768);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const quiverly::KeyCodeMap keys = Keys();
    quiverly::frmOptions window(*frame, keys, &screen);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(window.width() <= 1366 && window.height() <= 700, qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));
    QCOMPARE(window.windowTitle(), quiverly::ToQString(quiverly::GetOptionTitle()));
    const QStringList faults = LayoutFaults(window, *frame);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    // Not a grey default dialog: the scorer's dark background.
    const QImage shot = window.grab().toImage();
    // Samples the centre pixel 4 rows above the bottom edge; a grey level under 64 means the dark
    // background was painted.
    QVERIFY(qGray(shot.pixel(shot.width() / 2, shot.height() - 4)) < 64);
  }

  void refusedBaseSettingsFocusTheBadBoxAndStartKeyPressesOk() {
    // A temporary program folder, so the settings file starts absent and every box starts empty.
    quiverly::test::TempProgramFolder home;
    quiverly::BaseSettingsWindow model;
    model.SetFile(home.File("QUIVERLY.ini"));
    const quiverly::KeyCodeMap keys = Keys();
    quiverly::frmOptions window(model, keys);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* mark = qobject_cast<QLineEdit*>(window.Widget("txtBullShootMark"));
    auto* busy = qobject_cast<QLineEdit*>(window.Widget("txtBusyTime"));
    QVERIFY(mark && busy);
    // An empty file: every box is empty and out of range, the first one takes the focus.
    busy->setFocus();
    QTest::keyClicks(busy, "900");
    // The remaining boxes are filled through the model, and Refresh is needed to copy that text
    // into the widgets.
    for (const char* name : {"txtScanHoldTime", "txtRemoveTime", "txtDirectInputTime", "txtRTCMaxRound",
                             "txtBullShootBull", "txtBullShootHit"})
      model.SetText(name, "100");
    window.Refresh();
    mark->setFocus();
    QTest::keyClicks(mark, "2000");
    // Space inside the line edit acts as START, which presses OK. With 2000 out of range, the
    // frame stays open, the focus returns to that box, typed values survive and no file is
    // written.
    QTest::keyClick(mark, Qt::Key_Space);  // START on Space in this map: OK, refused
    QVERIFY(!model.Closed());
    QVERIFY(mark->hasFocus());
    QCOMPARE(busy->text(), QString("900"));
    QVERIFY(!QFile::exists(quiverly::ToQString(home.File("QUIVERLY.ini").string())));
    auto* numLock = qobject_cast<QComboBox*>(window.Widget("cboNumLockST"));
    QVERIFY(numLock);
    // The combo box writes through at once: index 1 stores OFF in slot 9 before any OK.
    numLock->setCurrentIndex(1);
    QCOMPARE(model.StoredValue(9), std::string("OFF"));
    mark->selectAll();
    QTest::keyClicks(mark, "1000");
    // 0x20 is the code the key map gives START; BoardKeyDown must report it handled, close the
    // frame and write both values to the INI file.
    QVERIFY(window.BoardKeyDown(0x20));
    QVERIFY(model.Closed());
    QVERIFY(!window.isVisible());
    QCOMPARE(quiverly::ReadIni("BULL_SHOOT", "MAXMARK"), std::string("1000"));
    QCOMPARE(quiverly::ReadIni("BUTTON", "NUMLOCK_ST"), std::string("OFF"));
  }

  void segmentFrameTogglesOnBoardKeysAndRingButtons() {
    CountingHost host;
    quiverly::SegmentEnableWindow model(host);
    const quiverly::KeyCodeMap keys = Keys();
    quiverly::frmOptions window(model, keys);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Index 5 is the single 6 box, the one the S06 key toggles; it starts checked.
    auto* single6 = qobject_cast<QCheckBox*>(window.Widget("chkSingle(5)"));
    QVERIFY(single6 && single6->isChecked());
    QTest::keyClick(&window, Qt::Key_A);  // S06
    QVERIFY(!single6->isChecked());
    // Ring button 1 re-enables every single, and ring button 3 clears every triple, including
    // index 19.
    QTest::mouseClick(window.Widget("btnAllEnable(1)"), Qt::LeftButton);
    QVERIFY(single6->isChecked());
    QTest::mouseClick(window.Widget("btnAllDisable(3)"), Qt::LeftButton);
    QVERIFY(!qobject_cast<QCheckBox*>(window.Widget("chkTriple(19)"))->isChecked());
    // Closing this frame asks exactly one confirmation question before it shuts.
    QTest::keyClick(&window, Qt::Key_Space);
    QCOMPARE(host.questions, 1);  // "確認"
    QVERIFY(model.Closed());
  }
};

int main(int argc, char** argv) {
  // Created before QApplication and destroyed after it, so the folder outlives every window the
  // tests open.
  quiverly::test::PrivateRuntimeFolder runtime;  // the window listens under its title
  QApplication app(argc, argv);
  OptionsWindowTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "options_window_test.moc"
