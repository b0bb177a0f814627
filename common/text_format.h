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

// Dates and times as the records show them, written without the C formatter: each part cut to
// its last `digits` digits and written with at least that many, zero-padded; a negative part keeps
// its sign (as "%0*d" of the part).
class DigitWriter {
 public:
  DigitWriter() = default;
  // Writes into its own buffer: used where it is made, never copied.
  DigitWriter(const DigitWriter&) = delete;
  DigitWriter& operator=(const DigitWriter&) = delete;
  DigitWriter& Part(int value, int digits) {
    int limit = 1;
    for (int i = 0; i < digits; ++i) limit *= 10;
    int v = value % limit;
    if (v < 0) {
      *at_++ = '-';
      v = -v;
      --digits;
    }
    char reversed[12];
    int n = 0;
    do {
      reversed[n++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v != 0);
    while (n < digits) reversed[n++] = '0';
    while (n > 0) *at_++ = reversed[--n];
    return *this;
  }
  DigitWriter& Mark(char c) {
    *at_++ = c;
    return *this;
  }
  std::string Text() const { return std::string(buffer_, static_cast<std::size_t>(at_ - buffer_)); }

 private:
  char buffer_[48];
  char* at_ = buffer_;
};

// Width in bytes of a text written in CP932.
int Cp932Width(std::string_view text);

}  // namespace quiverly
