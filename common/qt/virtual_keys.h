#pragma once
// Key events as Windows virtual-key codes, the codes KEYCODE.ini is written in.

#include <QtGlobal>

class QKeyEvent;

namespace quiverly {

struct KeyStroke {
  int qtKey = 0;             // Qt::Key
  bool keypad = false;       // Qt::KeypadModifier
  quint32 scanCode = 0;      // evdev code + 8 (X11 and Wayland key code); 0 when unknown
};

// The virtual-key code of a key, 0 for a key without one.
//
// The main block (digits, letters, punctuation) is read by position with a US layout when the scan
// code is known: a keyboard controller wired to the board sends positions, and the codes in
// KEYCODE.ini mean those positions whatever layout the desktop uses. Every other key, and the main
// block when no scan code is known, is read from the key Qt reports; shifted symbols count as
// their unshifted key of a US layout. The number pad gives VK_NUMPAD0..9 and the operators with
// NumLock on and the navigation codes with NumLock off, as Windows reports them.
int VirtualKeyFor(const KeyStroke& stroke);

// The same for an event of this platform (scan codes are used on X11 and Wayland only).
int VirtualKeyFor(const QKeyEvent& event);

}  // namespace quiverly
