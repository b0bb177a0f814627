// The pad's three windows over a recording outlet: what each entry sends, the board picture's
// drawing under its hot spots, the sizes, the place on the screen and the closing.
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QtTest>

#include "common/ini_file.h"
#include "common/titles.h"
#include "pad/app/board_painter.h"
#include "pad/app/frm_direct_input.h"
#include "pad/app/frm_direct_input2.h"
#include "pad/app/frm_direct_input3.h"
#include "pad/board_geometry.h"
#include "tests/app/private_runtime.h"
#include "tests/support/temp_folder.h"

namespace quiverly {
namespace {

// The scorer's main window always there; the keys it would receive; no real waiting.
class RecordingOutlet : public PadOutlet {
 public:
  // Each post is kept as a pair of the target title and the message.
  std::vector<std::pair<std::string, WindowMessage>> posted;
  // Cleared, it makes Exists report no scorer, which the closing test uses.
  bool scorerUp = true;
  // Only the scorer's main window exists, so every send is addressed to it.
  bool Exists(const std::string& title) override { return scorerUp && title == GetMainTitle(); }
  void Post(const std::string& title, const WindowMessage& msg) override { posted.emplace_back(title, msg); }
  // Sleep returns at once, so sends cost no real time.
  void Sleep(int) override {}
  // Runs Qt's pending events, so work that a window queues during a send still happens.
  void ProcessEvents() override { QCoreApplication::processEvents(); }
  // The keys sent (one per key-down), cleared.
  std::vector<int> TakeKeys() {
    std::vector<int> keys;
    for (const auto& [title, msg] : posted)
      if (msg.message == kWmKeyDown) keys.push_back(static_cast<int>(msg.wParam));
    posted.clear();
    return keys;
  }
};

// Every index has a key code of its own: 1000 + index.
KeyCodeMap DistinctKeys() {
  KeyCodeMap keys;
  // Index i gets key 1000 + i, so TakeKeys reveals which index each click entered.
  for (int i = 0; i < kKeyCodeCount; ++i) keys.iKeyCode[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(1000 + i);
  return keys;
}

QPoint PixelOf(TwipPoint p, int size) {
  // Shrinks to the given size, then converts twips to pixels, truncating toward zero.
  return {static_cast<int>(p.x / (size + 1) / kTwipsPerPixel), static_cast<int>(p.y / (size + 1) / kTwipsPerPixel)};
}

// Uses the same three-quarter point as the geometry test, on the inner single.
TwipPoint InnerSingle(int singleIndex) {
  const TwipPoint b = BullCentre(), t = HotSpotPoints()[static_cast<std::size_t>(singleIndex - 2)];
  return {b.x + 0.75 * (t.x - b.x), b.y + 0.75 * (t.y - b.y)};
}

}  // namespace

class PadWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // The drawn picture, as the player sees it at each size, shows under every hot spot the
  // segment that spot enters.
  void hotSpotsLieOnTheirDrawnSegments() {
    for (int size = 0; size < kBoardSizeCount; ++size) {
      const int side = BoardLayout(size).pictureTwips / kTwipsPerPixel;
      QImage map(side, side, QImage::Format_RGB32);
      QPainter painter(&map);
      PaintBoard(painter, side, true);
      // The painter is ended before the pixels are read.
      painter.end();
      // Reads a segment as the pixel's red value minus one, so a red of 0 reads as -1.
      auto segmentAt = [&](TwipPoint p) { return qRed(map.pixel(PixelOf(p, size))) - 1; };
      for (int i = 0; i < 60; ++i) {
        const QString what = QStringLiteral("%1 at size %2").arg(QString::fromStdString(SpotName(i))).arg(size);
        QVERIFY2(segmentAt(HotSpotPoints()[static_cast<std::size_t>(i)]) == i, qPrintable(what));
        if (i % 3 == kRingSingle) QVERIFY2(segmentAt(InnerSingle(i)) == i, qPrintable("inner " + what));
      }
      QCOMPARE(segmentAt(BullCentre()), kIdxDBL);
      // A point 210 twips right of the centre lies on the outer bull, past the wire.
      QCOMPARE(segmentAt({BullCentre().x + 210, BullCentre().y}), kIdxSBL);
    }
  }

  void boardPictureEntersTheSegmentUnderTheMouse() {
    // Gives the window a program folder of its own, where closing writes BOARD_SIZE.
    test::TempProgramFolder home;
    RecordingOutlet outlet;
    const KeyCodeMap keys = DistinctKeys();
    // The last argument is the starting board size: this window starts at 0.
    frmDirectInput window(keys, outlet, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const struct {
      int index;
      TwipPoint at;
    } entries[] = {{0, HotSpotPoints()[0]}, {47, HotSpotPoints()[47]}, {47, InnerSingle(47)}, {kIdxDBL, BullCentre()},
                   {kIdxSBL, {BullCentre().x, BullCentre().y + 200}}};
    const char* sizeCaptions[] = {"M", "S", "C", "L"};
    for (int size = 0; size < kBoardSizeCount; ++size) {
      QCOMPARE(window.BoardSize(), size);
      QCOMPARE(window.btnChgSize->text(), QString::fromLatin1(sizeCaptions[size]));
      // The window is exactly as wide as the picture at the current size.
      QCOMPARE(window.width(), BoardLayout(size).pictureTwips / kTwipsPerPixel);
      for (const auto& e : entries) {
        const QPoint pixel = PixelOf(e.at, size);
        QTest::mouseMove(window.imgBoard, pixel);
        // The hot segment follows the mouse only after events run, so the test waits for it. The
        // label then names the spot.
        QTRY_COMPARE(window.imgBoard->HotSegment(), e.index);
        QCOMPARE(window.lblDisplay->text().toStdString(), SpotName(e.index));
        QTest::mouseClick(window.imgBoard, Qt::LeftButton, {}, pixel);
        // Each click on the picture sends exactly one key, the key of the hot segment.
        QCOMPARE(outlet.TakeKeys(), std::vector<int>{1000 + e.index});
      }
      // Between the bulls nothing is entered.
      const QPoint wire = PixelOf({BullCentre().x + 110, BullCentre().y}, size);
      // Tracks the centre of the wire pixel directly. Only size 0 checks that nothing is hot
      // there.
      window.imgBoard->TrackPoint(QPointF(wire) + QPointF(0.5, 0.5));
      if (size == 0) {
        QCOMPARE(window.imgBoard->HotSegment(), -1);
        QTest::mouseClick(window.imgBoard, Qt::LeftButton, {}, wire);
        QVERIFY(outlet.TakeKeys().empty());
      }
      window.btnOutBoard->click();
      window.btnPlayerChg->click();
      // OUT and P.CHG send their own keys and clear the label.
      QCOMPARE(outlet.TakeKeys(), (std::vector<int>{1000 + kIdxOUT, 1000 + kIdxCHG}));
      QVERIFY(window.lblDisplay->text().isEmpty());
      // Each click moves to the next size, so after the loop the size has wrapped back to 0.
      window.btnChgSize->click();
    }
    QCOMPARE(window.BoardSize(), 0);
    // Changing the size leaves the captions of the side buttons unchanged.
    window.btnChgSize->click();
    QCOMPARE(window.btnOutBoard->text(), QStringLiteral("OUT"));
    QCOMPARE(window.btnPlayerChg->text(), QStringLiteral("P.CHG"));
    // The size is kept for the next start when the window closes.
    window.close();
    // Closing at size 1 stores "1".
    QCOMPARE(ReadIni("BUTTON", "BOARD_SIZE"), std::string("1"));
  }

  void buttonPadSendsEachButtonsKey() {
    RecordingOutlet outlet;
    const KeyCodeMap keys = DistinctKeys();
    frmDirectInput3 window(keys, outlet);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int n : {20, 1, 7}) {
      // The button arrays are indexed by segment number, so index 20 is valid.
      window.btnSegmentT2[static_cast<std::size_t>(n)]->click();
      window.btnSegmentD2[static_cast<std::size_t>(n)]->click();
      window.btnSegmentS2[static_cast<std::size_t>(n)]->click();
      QCOMPARE(outlet.TakeKeys(), (std::vector<int>{1000 + SegmentIndex(n, kRingTreble), 1000 + SegmentIndex(n, kRingDouble),
                                                    1000 + SegmentIndex(n, kRingSingle)}));
    }
    // BULL2[0] is the single bull and BULL2[1] the double.
    window.btnSegmentBULL2[0]->click();
    window.btnSegmentBULL2[1]->click();
    window.btnSegmentOUT2->click();
    window.btnPlayerChg->click();
    QCOMPARE(outlet.TakeKeys(), (std::vector<int>{1000 + kIdxSBL, 1000 + kIdxDBL, 1000 + kIdxOUT, 1000 + kIdxCHG}));
    // Sends leave the buttons enabled.
    QVERIFY(window.btnPlayerChg->isEnabled() && window.fraButtons->isEnabled());
    // Tooltips give the ring, the number and the score, such as 3 × 20 = 60.
    QCOMPARE(window.btnSegmentT2[20]->toolTip(), QStringLiteral("TRIPLE 20 (60)"));
    QCOMPARE(window.btnSegmentS2[3]->toolTip(), QStringLiteral("SINGLE 3 (3)"));
    QCOMPARE(window.btnSegmentBULL2[0]->toolTip(), QStringLiteral("S-BULL (25 or 50)"));
    // The buttons take no focus, so clicks leave the keyboard focus where it was.
    QCOMPARE(window.btnSegmentT2[5]->focusPolicy(), Qt::NoFocus);
  }

  void typedEntryNormalisesAndSendsTheDarts() {
    RecordingOutlet outlet;
    const KeyCodeMap keys = DistinctKeys();
    PadSettings settings;
    settings.layout = PadLayout::kTypedEntry;
    frmDirectInput2 window(keys, outlet, settings);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(window.txtScore[0]->hasFocus());
    // Lower case is accepted and upper-cased. Space, like Return, closes the field and moves on.
    QTest::keyClicks(window.txtScore[0], QStringLiteral("t20"));
    QTest::keyClick(window.txtScore[0], Qt::Key_Space);
    QTRY_VERIFY(window.txtScore[1]->hasFocus());
    QCOMPARE(window.txtScore[0]->text(), QStringLiteral("T20"));
    // "s1." becomes the canonical "S01", index 59.
    QTest::keyClicks(window.txtScore[1], QStringLiteral("s1."));
    QTest::keyClick(window.txtScore[1], Qt::Key_Return);
    QTRY_VERIFY(window.txtScore[2]->hasFocus());
    QCOMPARE(window.txtScore[1]->text(), QStringLiteral("S01"));
    // "125" is read as the single bull (25), "SBL".
    QTest::keyClicks(window.txtScore[2], QStringLiteral("125"));
    QTest::keyClick(window.txtScore[2], Qt::Key_Return);
    QTRY_VERIFY(window.btnSendCommand->hasFocus());
    QCOMPARE(window.txtScore[2]->text(), QStringLiteral("SBL"));
    window.btnSendCommand->click();
    // Sending posts the three darts in field order, empties the fields and moves focus to player
    // change.
    QCOMPARE(outlet.TakeKeys(), (std::vector<int>{1000 + 0, 1000 + 59, 1000 + kIdxSBL}));
    for (QLineEdit* f : window.txtScore) QVERIFY(f->text().isEmpty());
    QVERIFY(window.btnPlayerChange->hasFocus());

    // A miss is no key; a field that is no code yet stops the whole send.
    window.txtScore[0]->setText(QStringLiteral("D05"));
    window.txtScore[1]->setText(QStringLiteral("OUT"));
    window.btnSendCommand->click();
    // An OUT field adds no key, while the D05 beside it is still sent.
    QCOMPARE(outlet.TakeKeys(), std::vector<int>{1000 + SegmentIndex(5, kRingDouble)});
    window.txtScore[0]->setText(QStringLiteral("D05"));
    window.txtScore[1]->setText(QStringLiteral("x5"));
    window.btnSendCommand->click();
    // One field that is not a code blocks every dart, including the valid D05.
    QVERIFY(outlet.TakeKeys().empty());
    // The keypad's "+" empties every field.
    window.txtScore[2]->setFocus();
    // The keypad "+" clears all fields and moves focus back to the first one.
    QTest::keyClick(window.txtScore[2], Qt::Key_Plus, Qt::KeypadModifier);
    QTRY_VERIFY(window.txtScore[0]->hasFocus());
    for (QLineEdit* f : window.txtScore) QVERIFY(f->text().isEmpty());
    window.btnPlayerChange->click();
    // Player change sends CHG and moves focus back to the first field.
    QCOMPARE(outlet.TakeKeys(), std::vector<int>{1000 + kIdxCHG});
    QVERIFY(window.txtScore[0]->hasFocus());
  }

  void typedEntryMovesOnAfterThreeCharactersWithDirectAuto() {
    RecordingOutlet outlet;
    const KeyCodeMap keys = DistinctKeys();
    PadSettings settings;
    settings.directAuto = true;
    frmDirectInput2 window(keys, outlet, settings);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(window.txtScore[0]->hasFocus());
    // With directAuto on, two characters keep the focus and the third moves it on.
    QTest::keyClicks(window.txtScore[0], QStringLiteral("t2"));
    QVERIFY(window.txtScore[0]->hasFocus());
    QTest::keyClicks(window.txtScore[0], QStringLiteral("0"));
    QTRY_VERIFY(window.txtScore[1]->hasFocus());
    // "320" becomes T20 and "*20" becomes D20. Both move on by themselves once three characters
    // are in.
    QTest::keyClicks(window.txtScore[1], QStringLiteral("320"));
    QTest::keyClicks(window.txtScore[2], QStringLiteral("*20"));
    QTRY_VERIFY(window.btnSendCommand->hasFocus());
    QCOMPARE(window.txtScore[1]->text(), QStringLiteral("T20"));
    QCOMPARE(window.txtScore[2]->text(), QStringLiteral("D20"));
  }

  // Each layout: the pad title from its first showing, topmost, at the lower left with its
  // bottom on row 768 or, on a smaller screen (the offscreen one is 800 x 600), on the screen.
  void placedOnTopAtTheLowerLeft() {
    test::TempProgramFolder home;
    RecordingOutlet outlet;
    const KeyCodeMap keys = DistinctKeys();
    PadSettings typed;
    typed.layout = PadLayout::kTypedEntry;
    // Each layout is reached through the PadWindow base, so every layout is checked the same way.
    std::vector<std::unique_ptr<PadWindow>> windows;
    windows.push_back(std::make_unique<frmDirectInput>(keys, outlet, 0));
    windows.push_back(std::make_unique<frmDirectInput2>(keys, outlet, typed));
    windows.push_back(std::make_unique<frmDirectInput3>(keys, outlet));
    for (auto& w : windows) {
      // Before it is first shown, each window still has its design title.
      QCOMPARE(w->windowTitle(), QStringLiteral("DIRECT INPUT"));
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w.get()));
      QCOMPARE(w->windowTitle().toStdString(), GetInputPadTitle());
      QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
      const QRect screen = w->screen()->availableGeometry();
      const QRect frame = w->frameGeometry();
      QCOMPARE(frame.left(), screen.left());
      // QRect::bottom is inclusive, hence the + 1. Offscreen, the screen is 600 high, so the
      // bottom is on 600 rather than 768.
      QCOMPARE(frame.bottom() + 1, std::min(768, screen.bottom() + 1));
      QVERIFY(frame.top() >= screen.top());
      w->close();
    }
  }

  // The X of the board picture tells the scorer, and the pad waits for the scorer's close request
  // (or ends on its own when none comes); without a scorer it ends at once.
  void closingTellsTheScorer() {
    test::TempProgramFolder home;
    RecordingOutlet outlet;
    const KeyCodeMap keys = DistinctKeys();
    frmDirectInput window(keys, outlet, 2);
    // Counts the finished signal, which marks the pad's end, apart from the hiding of the window.
    QSignalSpy finished(&window, &PadWindow::finished);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The exit button posts a single double-click to the main window and hides the pad.
    window.btnExit->click();
    QCOMPARE(outlet.posted.size(), 1u);
    QCOMPARE(outlet.posted[0].second, (WindowMessage{kWmLButtonDblClk, 0, 0}));
    QCOMPARE(outlet.posted[0].first, GetMainTitle());
    QVERIFY(!window.isVisible());
    // The pad does not finish at once, because it waits for an answer. This outlet never gives
    // one, so finished comes only after kCloseAnswerMs.
    QCOMPARE(finished.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, PadWindow::kCloseAnswerMs + 1000);
    // The window was built at size 2, and that size is stored on closing.
    QCOMPARE(ReadIni("BUTTON", "BOARD_SIZE"), std::string("2"));

    outlet.posted.clear();
    // With the scorer gone, the close posts nothing and finishes at once.
    outlet.scorerUp = false;
    frmDirectInput3 pad(keys, outlet);
    QSignalSpy padFinished(&pad, &PadWindow::finished);
    pad.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pad));
    pad.close();  // the close box of the button pad tells the scorer too
    QCOMPARE(padFinished.count(), 1);
    QVERIFY(outlet.posted.empty());
  }
};

}  // namespace quiverly

int main(int argc, char** argv) {
  // It is declared before the QApplication, so it is destroyed after it.
  quiverly::test::PrivateRuntimeFolder runtime;  // the windows listen under the pad's title
  QApplication app(argc, argv);
  quiverly::PadWindowsTest test;
  // qExec runs each private slot of the class as its own test.
  return QTest::qExec(&test, argc, argv);
}
#include "pad_windows_test.moc"
