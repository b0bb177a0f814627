/*
 * Picks the X11 lock keys on the xcb platform, else an implementation that does nothing, and
 * applies a NumLock setting.
 */
#include "common/qt/lock_keys.h"

#include <QGuiApplication>

#include "common/qt/lock_keys_x11.h"

namespace quiverly {
namespace {

class NoLockKeys : public LockKeys {
 public:
  bool NumLockOn() override { return false; }
  void SetNumLock(bool) override {}
  void SetScrollLock(bool) override {}
};

}  // namespace

std::unique_ptr<LockKeys> CreateLockKeys() {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    if (auto keys = CreateX11LockKeys()) return keys;
  }
  return std::make_unique<NoLockKeys>();
}

void ApplyNumLockSetting(LockKeys& keys, int setting) {
  // The state is read first, so the key is sent only when it differs from the setting.
  if (setting == 1 && !keys.NumLockOn()) keys.SetNumLock(true);
  if (setting == 2 && keys.NumLockOn()) keys.SetNumLock(false);
}

}  // namespace quiverly
