/*
 * Parses and builds the three-character segment codes: a ring letter and a two-digit number, with
 * the two bulls as fixed codes.
 */
#include "common/segments.h"

namespace quiverly {

char SegmentRing(std::string_view code) {
  // For the bulls code[0] is 'D' for "DBL" and 'S' for "SBL".
  if (SegmentNumber(code) == 0) return ' ';
  return code[0];
}

int SegmentNumber(std::string_view code) {
  if (code.size() != 3) return 0;
  if (code == kSegInnerBull || code == kSegOuterBull) return 25;
  if (code[0] != 'T' && code[0] != 'D' && code[0] != 'S') return 0;
  if (code[1] < '0' || code[1] > '9' || code[2] < '0' || code[2] > '9') return 0;
  // "D05" gives 0 * 10 + 5 = 5; "S00" or "T21" fall outside 1..20 and give 0.
  int n = (code[1] - '0') * 10 + (code[2] - '0');
  return (n >= 1 && n <= 20) ? n : 0;
}

bool IsBull(std::string_view code) { return code == kSegInnerBull || code == kSegOuterBull; }

int FaceValue(std::string_view code, bool fatBull) {
  if (code == kSegInnerBull) return 50;
  if (code == kSegOuterBull) return fatBull ? 50 : 25;
  int n = SegmentNumber(code);
  if (n == 0) return 0;
  // "T20" gives 20 * 3 = 60, "D05" gives 10.
  return n * (code[0] == 'T' ? 3 : code[0] == 'D' ? 2 : 1);
}

std::string MakeSegment(char ring, int number) {
  // Only ring 'D' makes the inner bull; any other ring gives "SBL". Other numbers get two digits,
  // so 5 becomes "05".
  if (number == 25) return std::string(ring == 'D' ? kSegInnerBull : kSegOuterBull);
  std::string code(1, ring);
  code += static_cast<char>('0' + number / 10);
  code += static_cast<char>('0' + number % 10);
  return code;
}

}  // namespace quiverly
