/*
 * Reads the leading number of a text by copying only the accepted characters for strtod, and turns
 * reals into integers by three rounding rules. Every conversion passes through Clamp first, so NaN
 * becomes 0 and any magnitude stays within kLimit before an int64 cast. SettingInt adds a range
 * check on top of RoundHalfEven.
 */
#include "common/numbers.h"

#include <cmath>
#include <string>

namespace quiverly {
namespace {

// It is also below 2^53, so every whole number up to it is held exactly by a double.
constexpr double kLimit = 9.0e15;  // keeps every conversion below inside int64

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

double Clamp(double v) {
  if (std::isnan(v)) return 0;
  if (v > kLimit) return kLimit;
  if (v < -kLimit) return -kLimit;
  return v;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) { number += text[i++]; ++digits; }
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && IsDigit(text[i])) { number += text[i++]; ++digits; }
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    std::size_t expDigits = 0;
    // At most four exponent digits are taken, so strtod sees at most e±9999, which overflows and
    // is then clamped. An e without digits is left out, so "3e" reads as 3.
    while (j < text.size() && IsDigit(text[j]) && expDigits < 4) { exponent += text[j++]; ++expDigits; }
    if (expDigits > 0) number += exponent;
  }
  if (number.size() > 400) return number[0] == '-' ? -kLimit : kLimit;
  return Clamp(std::strtod(number.c_str(), nullptr));
}

std::int64_t RoundHalfEven(double value) {
  return static_cast<std::int64_t>(std::nearbyint(Clamp(value)));  // default mode: to nearest even
}

std::int64_t IntFloor(double value) { return static_cast<std::int64_t>(std::floor(Clamp(value))); }

std::int64_t FixTrunc(double value) { return static_cast<std::int64_t>(std::trunc(Clamp(value))); }

int SettingInt(double value, int low, int high, int fallback) {
  if (!std::isfinite(value)) return fallback;
  // Compared as reals first: only a value inside the bounds is converted.
  if (value < static_cast<double>(low) - 0.5 || value > static_cast<double>(high) + 0.5) return fallback;
  // Example with low 1 and high 10: 10.5 passes the real bounds and rounds to 10. 0.5 also passes
  // them but rounds to 0 and gets the fallback.
  const std::int64_t n = RoundHalfEven(value);
  return n < low || n > high ? fallback : static_cast<int>(n);
}

}  // namespace quiverly
