#include "common/text_format.h"

#include <cmath>
#include <cstdint>

#include "common/codepage.h"

namespace quiverly {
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
  std::int64_t scale = 1;
  for (int d = 0; d < decimals; ++d) scale *= 10;
  // Scale once, then round or truncate once; a product a hair below an integer (0.29 * 100)
  // is taken as that integer so that truncation does not lose a digit.
  long double a = std::fabs(static_cast<long double>(value)) * scale;
  if (a > 9.0e17L) a = 9.0e17L;
  long double nearest = std::nearbyint(a);
  if (std::fabs(a - nearest) < 1e-9L * (a > 1 ? a : 1)) a = nearest;
  auto scaled = static_cast<std::int64_t>(round ? std::floor(a + 0.5L) : std::floor(a));
  std::string digits = std::to_string(scaled / scale);
  std::string text;
  if (zeroPad) {
    text = negative ? "-" + Right(PadLeft(digits, width - 1, '0'), width - 1) : Right(PadLeft(digits, width, '0'), width);
  } else {
    text = Right(PadLeft((negative ? "-" : "") + digits, width, ' '), width);
  }
  if (decimals > 0) text += "." + PadLeft(std::to_string(scaled % scale), decimals, '0');
  return text;
}

std::string FormatPercent(double a, double b, int width, int decimals) {
  if (a + b == 0) return "---";
  return FormatFixed(a / (a + b) * 100.0, width, decimals, true, false) + "%";
}

}  // namespace quiverly
