#pragma once
// Windows colour numbers as the dark board shows them.
#include <QColor>
#include <cstdint>

namespace quiverly {

// System colours (negative numbers) take the board's palette.
QColor WinColor(std::int32_t value);
bool IsSystemColor(std::int32_t value);
// The same colour lifted so that text stays readable on the dark board.
QColor Legible(const QColor& color);

}  // namespace quiverly
