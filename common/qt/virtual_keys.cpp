#include "common/qt/virtual_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>

namespace quiverly {
namespace {

struct KeyRow {
  int qtKey;
  int vk;
};

// Number pad keys that have codes of their own while NumLock is on; the operators have them
// always. With NumLock off the pad reports navigation keys, which the general table covers.
constexpr KeyRow kKeypadTable[] = {
    {Qt::Key_0, 0x60}, {Qt::Key_1, 0x61}, {Qt::Key_2, 0x62}, {Qt::Key_3, 0x63}, {Qt::Key_4, 0x64},
    {Qt::Key_5, 0x65}, {Qt::Key_6, 0x66}, {Qt::Key_7, 0x67}, {Qt::Key_8, 0x68}, {Qt::Key_9, 0x69},
    {Qt::Key_Asterisk, 0x6A},  // VK_MULTIPLY
    {Qt::Key_Plus, 0x6B},      // VK_ADD
    {Qt::Key_Minus, 0x6D},     // VK_SUBTRACT
    {Qt::Key_Period, 0x6E},    // VK_DECIMAL
    {Qt::Key_Comma, 0x6E},     // the decimal key of layouts with a decimal comma
    {Qt::Key_Slash, 0x6F},     // VK_DIVIDE
};

constexpr KeyRow kKeyTable[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09}, {Qt::Key_Backtab, 0x09}, {Qt::Key_Clear, 0x0C},
    {Qt::Key_Return, 0x0D}, {Qt::Key_Enter, 0x0D}, {Qt::Key_Shift, 0x10}, {Qt::Key_Control, 0x11},
    {Qt::Key_Alt, 0x12}, {Qt::Key_AltGr, 0x12}, {Qt::Key_Pause, 0x13}, {Qt::Key_CapsLock, 0x14},
    {Qt::Key_Escape, 0x1B}, {Qt::Key_Space, 0x20}, {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23}, {Qt::Key_Home, 0x24}, {Qt::Key_Left, 0x25}, {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27}, {Qt::Key_Down, 0x28}, {Qt::Key_Print, 0x2C}, {Qt::Key_Insert, 0x2D},
    {Qt::Key_Delete, 0x2E}, {Qt::Key_Help, 0x2F}, {Qt::Key_Meta, 0x5B}, {Qt::Key_Super_L, 0x5B},
    {Qt::Key_Super_R, 0x5C}, {Qt::Key_Menu, 0x5D}, {Qt::Key_NumLock, 0x90}, {Qt::Key_ScrollLock, 0x91},
    // Japanese keyboard keys; 240..242 are the ones the key handlers ignore.
    {Qt::Key_Kanji, 0x19}, {Qt::Key_Henkan, 0x1C}, {Qt::Key_Muhenkan, 0x1D},
    {Qt::Key_Eisu_toggle, 0xF0}, {Qt::Key_Eisu_Shift, 0xF0}, {Qt::Key_Katakana, 0xF1},
    {Qt::Key_Hiragana, 0xF2}, {Qt::Key_Hiragana_Katakana, 0xF2}, {Qt::Key_Zenkaku_Hankaku, 0xF3},
    // Punctuation of a US layout, shifted and unshifted.
    {Qt::Key_Semicolon, 0xBA}, {Qt::Key_Colon, 0xBA}, {Qt::Key_Equal, 0xBB}, {Qt::Key_Plus, 0xBB},
    {Qt::Key_Comma, 0xBC}, {Qt::Key_Less, 0xBC}, {Qt::Key_Minus, 0xBD}, {Qt::Key_Underscore, 0xBD},
    {Qt::Key_Period, 0xBE}, {Qt::Key_Greater, 0xBE}, {Qt::Key_Slash, 0xBF}, {Qt::Key_Question, 0xBF},
    {Qt::Key_QuoteLeft, 0xC0}, {Qt::Key_AsciiTilde, 0xC0}, {Qt::Key_BracketLeft, 0xDB},
    {Qt::Key_BraceLeft, 0xDB}, {Qt::Key_Backslash, 0xDC}, {Qt::Key_Bar, 0xDC}, {Qt::Key_BracketRight, 0xDD},
    {Qt::Key_BraceRight, 0xDD}, {Qt::Key_Apostrophe, 0xDE}, {Qt::Key_QuoteDbl, 0xDE},
    // Shifted digits of a US layout.
    {Qt::Key_ParenRight, '0'}, {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'}, {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'}, {Qt::Key_ParenLeft, '9'},
};

// The main block by evdev code (scan code - 8) with a US layout; 0 where the position has no key
// of the block.
constexpr std::array<unsigned char, 125> kMainBlockByPosition = [] {
  std::array<unsigned char, 125> t{};
  const char* row1 = "1234567890";
  for (int i = 0; i < 10; ++i) t[static_cast<std::size_t>(2 + i)] = static_cast<unsigned char>(row1[i]);
  t[12] = 0xBD;  // - _
  t[13] = 0xBB;  // = +
  const char* row2 = "QWERTYUIOP";
  for (int i = 0; i < 10; ++i) t[static_cast<std::size_t>(16 + i)] = static_cast<unsigned char>(row2[i]);
  t[26] = 0xDB;  // [ {
  t[27] = 0xDD;  // ] }
  const char* row3 = "ASDFGHJKL";
  for (int i = 0; i < 9; ++i) t[static_cast<std::size_t>(30 + i)] = static_cast<unsigned char>(row3[i]);
  t[39] = 0xBA;  // ; :
  t[40] = 0xDE;  // ' "
  t[41] = 0xC0;  // ` ~
  t[43] = 0xDC;  // \ |
  const char* row4 = "ZXCVBNM";
  for (int i = 0; i < 7; ++i) t[static_cast<std::size_t>(44 + i)] = static_cast<unsigned char>(row4[i]);
  t[51] = 0xBC;  // , <
  t[52] = 0xBE;  // . >
  t[53] = 0xBF;  // / ?
  t[86] = 0xE2;   // the extra key of 102-key layouts, VK_OEM_102
  t[89] = 0xE2;   // Japanese \ _ (ro), VK_OEM_102 as on a Japanese keyboard
  t[124] = 0xDC;  // Japanese yen, VK_OEM_5
  return t;
}();

constexpr quint32 kEvdevOffset = 8;

int Lookup(const KeyRow* begin, const KeyRow* end, int qtKey) {
  for (const KeyRow* row = begin; row != end; ++row) {
    if (row->qtKey == qtKey) return row->vk;
  }
  return 0;
}

}  // namespace

int VirtualKeyFor(const KeyStroke& stroke) {
  if (stroke.scanCode >= kEvdevOffset && stroke.scanCode - kEvdevOffset < kMainBlockByPosition.size()) {
    int vk = kMainBlockByPosition[stroke.scanCode - kEvdevOffset];
    if (vk != 0) return vk;
  }
  int key = stroke.qtKey;
  if (stroke.keypad) {
    if (int vk = Lookup(std::begin(kKeypadTable), std::end(kKeypadTable), key)) return vk;
  }
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
  return Lookup(std::begin(kKeyTable), std::end(kKeyTable), key);
}

int VirtualKeyFor(const QKeyEvent& event) {
  static const bool evdevScanCodes = [] {
    QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
  }();
  KeyStroke stroke;
  stroke.qtKey = event.key();
  stroke.keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  stroke.scanCode = evdevScanCodes ? event.nativeScanCode() : 0;
  return VirtualKeyFor(stroke);
}

}  // namespace quiverly
