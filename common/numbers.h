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

}  // namespace quiverly
