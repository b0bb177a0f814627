#include "common/qt/lock_keys_x11.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace quiverly {
namespace {

// Scroll Lock is the third lamp of the core keyboard protocol.
constexpr int kScrollLockLed = 3;

class X11LockKeys : public LockKeys {
 public:
  explicit X11LockKeys(Display* display) : display_(display) {
    numLockMask_ = XkbKeysymToModifiers(display_, XK_Num_Lock);
    if (numLockMask_ == 0) numLockMask_ = Mod2Mask;
    scrollLockName_ = XInternAtom(display_, "Scroll Lock", False);
  }
  ~X11LockKeys() override { XCloseDisplay(display_); }
  X11LockKeys(const X11LockKeys&) = delete;
  X11LockKeys& operator=(const X11LockKeys&) = delete;

  bool NumLockOn() override {
    XkbStateRec state{};
    if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) return false;
    return (state.locked_mods & numLockMask_) != 0;
  }

  void SetNumLock(bool on) override {
    XkbLockModifiers(display_, XkbUseCoreKbd, numLockMask_, on ? numLockMask_ : 0);
    XFlush(display_);
  }

  void SetScrollLock(bool on) override {
    // The named indicator is the keymap's own lamp; where the keymap forbids setting it directly,
    // the core keyboard control still lights the lamp.
    XkbSetNamedIndicator(display_, scrollLockName_, True, on ? True : False, False, nullptr);
    Bool state = False;
    if (!XkbGetNamedIndicator(display_, scrollLockName_, nullptr, &state, nullptr, nullptr) ||
        (state != False) != on) {
      XKeyboardControl control{};
      control.led = kScrollLockLed;
      control.led_mode = on ? LedModeOn : LedModeOff;
      XChangeKeyboardControl(display_, KBLed | KBLedMode, &control);
    }
    XFlush(display_);
  }

 private:
  Display* display_;
  unsigned numLockMask_ = 0;
  Atom scrollLockName_ = 0;
};

}  // namespace

std::unique_ptr<LockKeys> CreateX11LockKeys() {
  int major = XkbMajorVersion;
  int minor = XkbMinorVersion;
  int reason = 0;
  // A connection of our own: it does not depend on how the Qt platform plugin talks to X.
  Display* display = XkbOpenDisplay(nullptr, nullptr, nullptr, &major, &minor, &reason);
  if (display == nullptr) return nullptr;
  return std::make_unique<X11LockKeys>(display);
}

}  // namespace quiverly
