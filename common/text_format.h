#pragma once
// Text helpers of the result texts and statistics displays.

#include <string>
#include <string_view>

namespace quiverly {

// Appends the number in decimal as std::to_string writes it, without a string of its own.
void AppendNumber(std::string& text, long long value);

// The text made exactly width bytes long as written in CP932: blanks appended, or cut; a cut that
// falls inside a two-byte character drops it and puts one blank in its place.
std::string FixWidth(std::string_view text, int width);
// The same, appended to `out`.
void AppendFixWidth(std::string& out, std::string_view text, int width);

// The longest start of the text that takes at most maxBytes bytes in CP932 (no padding).
std::string CutToBytes(std::string_view text, std::size_t maxBytes);

// Fixed-point text: the integer part right-aligned in width characters (zero-padded when asked,
// a minus sign directly before the digits), then decimals digits, rounded or truncated.
std::string FormatFixed(double value, int width, int decimals, bool round, bool zeroPad);
// The same, appended to `text`.
void AppendFixed(std::string& text, double value, int width, int decimals, bool round, bool zeroPad);

// a / (a + b) as a percentage with FormatFixed (rounded, blanks) and "%"; "---" when a + b is 0.
std::string FormatPercent(double a, double b, int width, int decimals);

// The text without leading and trailing blanks and tabs.
std::string TrimBlanks(std::string_view text);

// A number of 0..99 as two digits ("07").
std::string TwoDigits(int n);

// Width in bytes of a text written in CP932.
int Cp932Width(std::string_view text);

}  // namespace quiverly
