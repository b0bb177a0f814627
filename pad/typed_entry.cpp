/*
 * Normalises what is typed into a dart field into a segment code, classifies the keys that move
 * between fields, and turns the three fields into key table indices for a send. NormaliseTypedDart
 * rewrites in steps, each feeding the next, then maps anything without a pad index to OUT;
 * PlanTypedSend looks up the same pad index, treating empty, "---" and "OUT" as no dart.
 */
#include "pad/typed_entry.h"

#include <cctype>

#include "common/key_codes.h"

namespace quiverly {
namespace {

constexpr int kVkReturn = 13;
constexpr int kVkSpace = 32;
constexpr int kVkAdd = 107;      // keypad "+"
constexpr int kVkDecimal = 110;  // keypad "."
constexpr int kVkComma = 188;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsRing(char c) { return c == 'S' || c == 'D' || c == 'T'; }

std::string UpperTrimmed(std::string_view text) {
  std::size_t from = 0, to = text.size();
  while (from < to && std::isspace(static_cast<unsigned char>(text[from]))) ++from;
  while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1]))) --to;
  std::string out(text.substr(from, to - from));
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// "01" .. "20" or "25".
bool IsNumberPart(std::string_view two) {
  if (two.size() != 2 || !IsDigit(two[0]) || !IsDigit(two[1])) return false;
  const int n = (two[0] - '0') * 10 + (two[1] - '0');
  return (n >= 1 && n <= 20) || n == 25;
}

// The key table index of a segment code the pad can send (T20 .. S01, DBL, SBL); -1 for none.
int PadIndexOf(std::string_view code) {
  const int index = IndexOfSegment(code);
  // Only indices 0 to kIdxSBL count; a higher index is treated as none.
  return index >= 0 && index <= kIdxSBL ? index : -1;
}

}  // namespace

std::string NormaliseTypedDart(std::string_view text) {
  std::string s = UpperTrimmed(text);
  // A ring letter with one digit gets a leading zero: "T5" becomes "T05".
  if (s.size() == 2 && IsRing(s[0]) && s[1] >= '1' && s[1] <= '9') s = std::string{s[0], '0', s[1]};
  // A prefix, one digit and a trailing "." or "," loses the terminator and gains a zero: "*5,"
  // becomes "*05", and then "D05" below.
  if (s.size() == 3 && (IsRing(s[0]) || s[0] == '/' || s[0] == '*' || s[0] == '-') && IsDigit(s[1]) &&
      (s[2] == '.' || s[2] == ','))
    s = std::string{s[0], '0', s[1]};
  // Only the number parts 01 to 20 and 25 have their prefix rewritten: "125" becomes "S25", which
  // turns into SBL below.
  if (s.size() == 3 && IsNumberPart(std::string_view(s).substr(1))) {
    if (s[0] == '/' || s[0] == '1') s[0] = 'S';
    else if (s[0] == '*' || s[0] == '2') s[0] = 'D';
    else if (s[0] == '-' || s[0] == '3') s[0] = 'T';
  }
  if (s == "S25") s = "SBL";
  else if (s == "D25") s = "DBL";
  // An empty field stays empty, so it still counts as no dart.
  if (!s.empty() && PadIndexOf(s) < 0) s = "OUT";
  return s;
}

FieldKey ClassifyFieldKey(int virtualKey) {
  switch (virtualKey) {
    case kVkSpace:
    case kVkReturn:
    case kVkComma:
    case kVkDecimal:
      return FieldKey::kNext;
    case kVkAdd:
      return FieldKey::kClearAll;
    default:
      return FieldKey::kNone;
  }
}

std::optional<std::array<int, kTypedFieldCount>> PlanTypedSend(const std::array<std::string, kTypedFieldCount>& fields) {
  // An empty first field plans no send at all.
  if (fields[0].empty()) return std::nullopt;
  std::array<int, kTypedFieldCount> plan{};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::string& f = fields[i];
    if (f.empty() || f == "---" || f == "OUT") {
      plan[i] = -1;
      continue;
    }
    plan[i] = PadIndexOf(f);
    // One field with unknown text cancels the whole send, the other darts included.
    if (plan[i] < 0) return std::nullopt;
  }
  return plan;
}

}  // namespace quiverly
