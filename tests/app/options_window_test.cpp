#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "scorer/app/frm_options.h"
#include "scorer/engine/quiet_host.h"
#include "scorer/engine/options/handicap.h"
#include "scorer/engine/options/zero_one_rules.h"

namespace {

// Only the question box is used by the handicap frame (its error box).
class CountingHost final : public quiverly::QuietHost {
 public:
  int questions = 0;
  int Question(const quiverly::QuestionRequest&) override { return ++questions, 1; }
};

// S06 on the A key, D04 on B, START on Space.
quiverly::KeyCodeMap Keys() {
  quiverly::KeyCodeMap keys;
  keys.iKeyCode[static_cast<std::size_t>(quiverly::IndexOfSegment("S06"))] = 0x41;
  keys.iKeyCode[static_cast<std::size_t>(quiverly::IndexOfSegment("S02"))] = 0x43;
  keys.iKeyCode[static_cast<std::size_t>(quiverly::IndexOfSegment("D04"))] = 0x42;
  keys.iKeyCode[quiverly::kIdxCHG] = 0x20;
  return keys;
}

}  // namespace

class OptionsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void rulesFrameFollowsClicksAndBoardKeys() {
    quiverly::ZeroOneRulesWindow model;
    quiverly::RulesTable rules{};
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
    QTest::mouseClick(masterIn1, Qt::LeftButton);
    QVERIFY(model.chkMstIn[1].checked);
    QVERIFY(!qobject_cast<QCheckBox*>(window.Widget("chkDblIn(1)"))->isChecked());
    QTest::keyClick(&window, Qt::Key_A);  // S06: player 2's Double In off
    QVERIFY(!model.chkDblIn[2].checked);
    QVERIFY(!qobject_cast<QCheckBox*>(window.Widget("chkDblIn(2)"))->isChecked());
    QTest::keyClick(&window, Qt::Key_Space);
    QVERIFY(model.Closed());
    QVERIFY(!window.isVisible());
    QVERIFY(model.UpdateOptions()[1].bMstIn);
    QVERIFY(!model.UpdateOptions()[2].bDblIn);
  }

  void handicapFrameTypesAndSteps() {
    CountingHost host;
    quiverly::HandicapWindow model(host);
    model.SetUpWindow3(2, true, 501);
    const quiverly::KeyCodeMap keys = Keys();
    quiverly::frmOptions window(model, keys);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.Widget("btnMark20")->isVisible());
    QTest::keyClick(&window, Qt::Key_C);  // S02: player 2
    auto* score2 = qobject_cast<QLineEdit*>(window.Widget("txtHandyScore(2)"));
    QVERIFY(score2 && score2->isEnabled());
    score2->selectAll();
    QTest::keyClicks(score2, "0");
    QTest::mouseClick(window.Widget("btnOK"), Qt::LeftButton);
    QCOMPARE(host.questions, 1);  // refused: below 1
    QVERIFY(!model.Closed());
    QTest::keyClick(&window, Qt::Key_B);  // D04: -100 stops at 1
    QCOMPARE(score2->text(), QString("1"));
    QTest::mouseClick(window.Widget("btnOK"), Qt::LeftButton);
    QVERIFY(model.Closed());
    QCOMPARE(model.iHandicap[2][quiverly::kHandicapScore], 1);
    QCOMPARE(model.iHandicap[1][quiverly::kHandicapScore], 501);
  }
};

QTEST_MAIN(OptionsWindowTest)
#include "options_window_test.moc"
