#include "common/text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "common/codepage.h"

namespace quiverly {

void AppendNumber(std::string& text, long long value) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  text.append(digits, static_cast<std::size_t>(end - digits));
}
namespace {

constexpr int kMaxDecimals = 9;

std::string Right(const std::string& s, int width) {
  if (width <= 0) return {};
  auto w = static_cast<std::size_t>(width);
  return s.size() <= w ? s : s.substr(s.size() - w);
}

std::string PadLeft(const std::string& s, int width, char pad) {
  auto w = static_cast<std::size_t>(width < 0 ? 0 : width);
  return s.size() >= w ? s : std::string(w - s.size(), pad) + s;
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
  const std::size_t b = text.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return std::string(text.substr(b, text.find_last_not_of(" \t") - b + 1));
}

std::string TwoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

int Cp932Width(std::string_view text) {
  int width = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = Utf8CharLength(text.substr(i));
    width += Cp932CharWidth(text.substr(i, n));
    i += n;
  }
  return width;
}

std::string FixWidth(std::string_view text, int width) {
  std::string out;
  int used = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = Utf8CharLength(text.substr(i));
    int w = Cp932CharWidth(text.substr(i, n));
    if (used + w > width) break;
    out.append(text.substr(i, n));
    used += w;
    i += n;
  }
  if (used < width) out.append(static_cast<std::size_t>(width - used), ' ');
  return out;
}

std::string CutToBytes(std::string_view text, std::size_t maxBytes) {
  std::size_t used = 0, i = 0;
  while (i < text.size()) {
    std::size_t n = Utf8CharLength(text.substr(i));
    auto w = static_cast<std::size_t>(Cp932CharWidth(text.substr(i, n)));
    if (used + w > maxBytes) break;
    used += w;
    i += n;
  }
  return std::string(text.substr(0, i));
}

std::string FormatFixed(double value, int width, int decimals, bool round, bool zeroPad) {
  if (decimals < 0) decimals = 0;
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;
  if (!std::isfinite(value)) value = 0;
  const bool negative = value < 0;
  // The figures are ratios of integers. The shortest decimal text that reads back as the same
  // double is the ratio's own decimal expansion (27.525 for 1101 / 40, although the double lies a
  // hair below it), so rounding and truncation work on those digits, never on binary products.
  char buf[64];
  const double magnitude = std::fmin(std::fabs(value), 9.0e17);
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed);
  const std::string_view text(buf, ec == std::errc() ? static_cast<std::size_t>(end - buf) : 0);
  const std::size_t point = std::min(text.find('.'), text.size());
  std::string whole(text.substr(0, point));
  if (whole.empty()) whole = "0";
  std::string fraction(point < text.size() ? text.substr(point + 1) : std::string_view());
  const bool up = round && fraction.size() > static_cast<std::size_t>(decimals) &&
                  fraction[static_cast<std::size_t>(decimals)] >= '5';
  fraction.resize(static_cast<std::size_t>(decimals), '0');
  if (up) {
    // Carry the added unit through the kept digits, into the integer part when they are all 9.
    std::string digits = whole + fraction;
    std::size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) digits.insert(digits.begin(), '1');
    else ++digits[k - 1];
    whole = digits.substr(0, digits.size() - fraction.size());
    fraction = digits.substr(whole.size());
  }
  std::string out;
  if (zeroPad) {
    out = negative ? "-" + Right(PadLeft(whole, width - 1, '0'), width - 1) : Right(PadLeft(whole, width, '0'), width);
  } else {
    out = Right(PadLeft((negative ? "-" : "") + whole, width, ' '), width);
  }
  if (decimals > 0) out += "." + fraction;
  return out;
}

std::string FormatPercent(double a, double b, int width, int decimals) {
  if (a + b == 0) return "---";
  return FormatFixed(a * 100.0 / (a + b), width, decimals, true, false) + "%";  // one division: the exact ratio
}

}  // namespace quiverly
