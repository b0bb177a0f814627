#pragma once
// NumLock and Scroll Lock of the keyboard. The board's keyboard controller sends number pad
// codes only with NumLock in the right state, and the Scroll Lock lamp serves as a signal.
// Only X11 lets a program read and set them; elsewhere these do nothing and NumLock reads off.

#include <memory>

namespace quiverly {

class LockKeys {
 public:
  virtual ~LockKeys() = default;
  virtual bool NumLockOn() = 0;
  virtual void SetNumLock(bool on) = 0;
  virtual void SetScrollLock(bool on) = 0;
};

// The X11 implementation when the application runs on the xcb platform and the X server has the
// keyboard extension; otherwise one that does nothing. Needs a QGuiApplication.
std::unique_ptr<LockKeys> CreateLockKeys();

// NUMLOCK_ST / NUMLOCK_ED: 1 switches NumLock on, 2 off, anything else leaves it.
void ApplyNumLockSetting(LockKeys& keys, int setting);

}  // namespace quiverly
