/*
 * Maps colour numbers to QColor. Three system colours get fixed board colours and any other
 * negative number gets grey. Non-negative numbers are read with red in the low byte, then green,
 * then blue. Legible brightens dark colours.
 */
#include "scorer/app/win_colors.h"

#include "scorer/engine/display.h"

namespace quiverly {

bool IsSystemColor(std::int32_t value) { return value < 0; }

QColor WinColor(std::int32_t value) {
  switch (value) {
    case kColorButtonFace: return QColor(0x1b, 0x22, 0x33);
    case kColorButtonText: return QColor(0xe9, 0xee, 0xf7);
    case kColorAppWorkspace: return QColor(0x6b, 0x74, 0x86);
    default: break;
  }
  if (value < 0) return QColor(0x80, 0x80, 0x80);
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

QColor Legible(const QColor& color) {
  const int v = color.value();
  if (v >= 110) return color;
  QColor lifted = color.toHsv();
  // A colour with HSV value 40 comes back with value 110 and half its saturation, keeping its hue.
  lifted.setHsv(lifted.hsvHue(), lifted.hsvSaturation() / 2, 110);
  return lifted;
}

}  // namespace quiverly
