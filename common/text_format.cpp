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
  AppendFixWidth(out, text, width);
  return out;
}

void AppendFixWidth(std::string& out, std::string_view text, int width) {
  // A start of ASCII takes one byte a character, measured in one pass.
  const std::size_t limit = std::min(text.size(), static_cast<std::size_t>(std::max(width, 0)));
  std::size_t i = 0;
  while (i < limit && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  int used = static_cast<int>(i);
  while (i < text.size()) {
    const bool ascii = static_cast<unsigned char>(text[i]) < 0x80;
    const std::size_t n = ascii ? 1 : Utf8CharLength(text.substr(i));
    const int w = ascii ? 1 : Cp932CharWidth(text.substr(i, n));
    if (used + w > width) break;
    used += w;
    i += n;
  }
  out.append(text.substr(0, i));
  if (used < width) out.append(static_cast<std::size_t>(width - used), ' ');
}

std::string CutToBytes(std::string_view text, std::size_t maxBytes) {
  std::size_t used = 0, i = 0;
  while (i < text.size()) {
    // An ASCII character is one byte in both.
    const bool ascii = static_cast<unsigned char>(text[i]) < 0x80;
    const std::size_t n = ascii ? 1 : Utf8CharLength(text.substr(i));
    const auto w = ascii ? std::size_t{1} : static_cast<std::size_t>(Cp932CharWidth(text.substr(i, n)));
    if (used + w > maxBytes) break;
    used += w;
    i += n;
  }
  return std::string(text.substr(0, i));
}

void AppendFixed(std::string& out, double value, int width, int decimals, bool round, bool zeroPad) {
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
  const std::string_view given = point < text.size() ? text.substr(point + 1) : std::string_view();
  const auto kept = static_cast<std::size_t>(decimals);
  // The whole part and the kept decimals side by side, with a place in front for a carry; every
  // match end formats dozens of figures, so no string is made on the way.
  char digits[1 + sizeof buf + kMaxDecimals];
  std::size_t first = 1;
  std::size_t wholeLength = point == 0 ? 1 : point;
  if (point == 0) {
    digits[1] = '0';
  } else {
    std::copy_n(text.data(), point, digits + 1);
  }
  char* const fraction = digits + 1 + wholeLength;
  for (std::size_t i = 0; i < kept; ++i) fraction[i] = i < given.size() ? given[i] : '0';
  if (round && given.size() > kept && given[kept] >= '5') {
    // Carry the added unit through the kept digits, into the integer part when they are all 9.
    std::size_t k = 1 + wholeLength + kept;
    while (k > 1 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 1) {
      digits[0] = '1';
      first = 0;
      ++wholeLength;
    } else {
      ++digits[k - 1];
    }
  }
  const std::string_view whole(digits + first, wholeLength);
  // The sign and the whole part right-aligned in `fieldWidth` places: padded in front, or cut to
  // their last places when longer.
  const auto field = [&out](std::string_view sign, std::string_view body, int fieldWidth, char pad) {
    if (fieldWidth <= 0) return;
    const auto w = static_cast<std::size_t>(fieldWidth);
    const std::size_t length = sign.size() + body.size();
    if (length <= w) {
      out.append(w - length, pad).append(sign).append(body);
    } else if (const std::size_t cut = length - w; cut < sign.size()) {
      out.append(sign.substr(cut)).append(body);
    } else {
      out.append(body.substr(cut - sign.size()));
    }
  };
  if (zeroPad) {
    if (negative) out += '-';
    field({}, whole, negative ? width - 1 : width, '0');
  } else {
    field(negative ? "-" : "", whole, width, ' ');
  }
  if (kept > 0) out.append(1, '.').append(fraction, kept);
}

std::string FormatFixed(double value, int width, int decimals, bool round, bool zeroPad) {
  std::string out;
  AppendFixed(out, value, width, decimals, round, zeroPad);
  return out;
}

std::string FormatPercent(double a, double b, int width, int decimals) {
  if (a + b == 0) return "---";
  return FormatFixed(a * 100.0 / (a + b), width, decimals, true, false) + "%";  // one division: the exact ratio
}

}  // namespace quiverly
