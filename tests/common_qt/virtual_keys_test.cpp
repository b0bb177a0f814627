/*
 * Tests VirtualKeyFor, which turns a Qt key, a keypad flag and a native scan code into a numeric
 * key code, both from KeyStroke values built in a table and from real key events delivered to a
 * shown widget. The rows cover letters, digits, function keys, the number pad with NumLock on and
 * off, punctuation, editing and modifier keys, and keys that have no code. Where a scan code is
 * given, some rows show that the key's position decides over the Qt key, while number pad and
 * function keys are still decided by the key itself.
 */
#include "common/qt/virtual_keys.h"

#include <QKeyEvent>
#include <QWidget>
#include <QtTest>

#include "tests/common_qt/qt_tests.h"

namespace quiverly {
namespace {

// Scan code of an evdev key code, as X11 and Wayland report it.
constexpr quint32 Evdev(int code) { return static_cast<quint32>(code + 8); }

class KeyCatcher : public QWidget {
 public:
  // -1 until a key arrives, which keeps it distinct from 0, the result for a key without a code.
  int lastVk = -1;

 protected:
  void keyPressEvent(QKeyEvent* event) override { lastVk = VirtualKeyFor(*event); }
};

}  // namespace

class VirtualKeysTest : public QObject {
  Q_OBJECT
 private slots:
  void translatesKeys_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<int>("vk");
    // Keeps each row's values in the order the columns were added, which QFETCH relies on.
    auto row = [](const char* name, int key, bool keypad, quint32 scan, int vk) {
      QTest::newRow(name) << key << keypad << scan << vk;
    };
    row("letter", Qt::Key_A, false, 0, 'A');
    row("last letter", Qt::Key_Z, false, 0, 'Z');
    row("digit", Qt::Key_0, false, 0, '0');
    row("F1", Qt::Key_F1, false, 0, 0x70);
    row("F24", Qt::Key_F24, false, 0, 0x87);
    // Number pad, NumLock on.
    row("pad 0", Qt::Key_0, true, 0, 0x60);
    row("pad 9", Qt::Key_9, true, 0, 0x69);
    row("pad *", Qt::Key_Asterisk, true, 0, 0x6A);
    row("pad +", Qt::Key_Plus, true, 0, 0x6B);
    row("pad -", Qt::Key_Minus, true, 0, 0x6D);
    row("pad .", Qt::Key_Period, true, 0, 0x6E);
    // Period and comma on the pad give the same code, so a decimal-comma layout types the same pad
    // key.
    row("pad , (decimal comma)", Qt::Key_Comma, true, 0, 0x6E);
    row("pad /", Qt::Key_Slash, true, 0, 0x6F);
    row("pad Enter", Qt::Key_Enter, true, 0, 0x0D);
    // Number pad, NumLock off: the navigation codes.
    row("pad 7 off", Qt::Key_Home, true, 0, 0x24);
    row("pad 1 off", Qt::Key_End, true, 0, 0x23);
    row("pad 9 off", Qt::Key_PageUp, true, 0, 0x21);
    row("pad 3 off", Qt::Key_PageDown, true, 0, 0x22);
    row("pad 8 off", Qt::Key_Up, true, 0, 0x26);
    row("pad 4 off", Qt::Key_Left, true, 0, 0x25);
    row("pad 5 off", Qt::Key_Clear, true, 0, 0x0C);
    row("pad 0 off", Qt::Key_Insert, true, 0, 0x2D);
    row("pad . off", Qt::Key_Delete, true, 0, 0x2E);
    // The same symbols off the pad.
    row("*", Qt::Key_Asterisk, false, 0, '8');
    row("+", Qt::Key_Plus, false, 0, 0xBB);
    row("-", Qt::Key_Minus, false, 0, 0xBD);
    row(".", Qt::Key_Period, false, 0, 0xBE);
    row("/", Qt::Key_Slash, false, 0, 0xBF);
    // US punctuation, unshifted and shifted.
    row(";", Qt::Key_Semicolon, false, 0, 0xBA);
    // Shifted and unshifted punctuation share one code, so ':' and ';' give the same value.
    row(":", Qt::Key_Colon, false, 0, 0xBA);
    row("=", Qt::Key_Equal, false, 0, 0xBB);
    row(",", Qt::Key_Comma, false, 0, 0xBC);
    row("`", Qt::Key_QuoteLeft, false, 0, 0xC0);
    row("[", Qt::Key_BracketLeft, false, 0, 0xDB);
    row("|", Qt::Key_Bar, false, 0, 0xDC);
    row("]", Qt::Key_BracketRight, false, 0, 0xDD);
    row("'", Qt::Key_Apostrophe, false, 0, 0xDE);
    row("\"", Qt::Key_QuoteDbl, false, 0, 0xDE);
    row("!", Qt::Key_Exclam, false, 0, '1');
    row("@", Qt::Key_At, false, 0, '2');
    row(")", Qt::Key_ParenRight, false, 0, '0');
    // Editing, navigation and modifier keys.
    row("Enter", Qt::Key_Return, false, 0, 0x0D);
    row("Escape", Qt::Key_Escape, false, 0, 0x1B);
    row("Tab", Qt::Key_Tab, false, 0, 0x09);
    row("Shift+Tab", Qt::Key_Backtab, false, 0, 0x09);
    row("Backspace", Qt::Key_Backspace, false, 0, 0x08);
    row("Space", Qt::Key_Space, false, 0, 0x20);
    row("Home", Qt::Key_Home, false, 0, 0x24);
    row("Down", Qt::Key_Down, false, 0, 0x28);
    row("Pause", Qt::Key_Pause, false, 0, 19);
    row("Help", Qt::Key_Help, false, 0, 47);
    row("Shift", Qt::Key_Shift, false, 0, 0x10);
    row("Ctrl", Qt::Key_Control, false, 0, 0x11);
    row("Alt", Qt::Key_Alt, false, 0, 0x12);
    row("NumLock", Qt::Key_NumLock, false, 0, 0x90);
    row("Scroll Lock", Qt::Key_ScrollLock, false, 0, 0x91);
    row("Caps Lock", Qt::Key_CapsLock, false, 0, 0x14);
    row("Hiragana (ignored by the scorer)", Qt::Key_Hiragana, false, 0, 0xF2);
    // By position where the scan code is known, whatever the desktop layout.
    row("AZERTY key at A", Qt::Key_Q, false, Evdev(30), 'A');
    row("Cyrillic at S", 0x042B /* Ы */, false, Evdev(31), 'S');
    row("JIS @ at [", Qt::Key_At, false, Evdev(26), 0xDB);
    row("shifted 1", Qt::Key_Exclam, false, Evdev(2), '1');
    row("US ; by position", Qt::Key_Semicolon, false, Evdev(39), 0xBA);
    row("JIS yen", Qt::Key_Backslash, false, Evdev(124), 0xDC);
    // Pad and function keys ignore the scan code and still map by key.
    row("pad keys stay by key", Qt::Key_5, true, Evdev(76), 0x65);
    row("F5 stays by key", Qt::Key_F5, false, Evdev(63), 0x74);
    // Keys without a code.
    row("unknown", Qt::Key_unknown, false, 0, 0);
    row("volume", Qt::Key_VolumeUp, false, 0, 0);
  }
  void translatesKeys() {
    QFETCH(int, qtKey);
    QFETCH(bool, keypad);
    QFETCH(quint32, scanCode);
    QFETCH(int, vk);
    // The KeyStroke fields are given in the order of the table's columns.
    QCOMPARE(VirtualKeyFor(KeyStroke{qtKey, keypad, scanCode}), vk);
  }

  void translatesEventsOfAWindow() {
    KeyCatcher catcher;
    catcher.show();
    QVERIFY(QTest::qWaitForWindowExposed(&catcher));
    // KeypadModifier sets the keypad flag on the event, so the event path has to give the same
    // 0x65 as the table's pad row for Key_5.
    QTest::keyClick(&catcher, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(catcher.lastVk, 0x65);
    QTest::keyClick(&catcher, Qt::Key_Semicolon);
    QCOMPARE(catcher.lastVk, 0xBA);
  }
};

}  // namespace quiverly

QUIVERLY_ADD_QT_TEST(quiverly::VirtualKeysTest)
#include "virtual_keys_test.moc"
