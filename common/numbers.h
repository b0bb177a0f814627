#pragma once
// Number reading and the rounding rules used by every program.

#include <cstdint>
#include <string_view>

namespace quiverly {

// The leading number of a text: blanks skipped, an optional sign, digits, an optional fraction
// and exponent. Text that does not start with a number reads as 0 ("12abc" is 12, "-" is 0).
double LeadingNumber(std::string_view text);

// A real converted to an integer: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int64_t RoundHalfEven(double value);

// Greatest integer not above value (Int), and value with its fraction cut off (Fix).
std::int64_t IntFloor(double value);
std::int64_t FixTrunc(double value);

// A number read from a settings file as an integer setting: rounded half to even, and fallback
// when it lies outside [low, high] (huge, negative, or not a number at all). Every conversion
// of a read number to an integer goes through here, so none can overflow.
int SettingInt(double value, int low, int high, int fallback);

}  // namespace quiverly
