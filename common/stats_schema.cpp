/*
 * Builds the STATS.csv column names once in file order and derives the header and data lines from
 * them. FormatStatsLine runs every field through AppendStatsField, which puts ", " between fields,
 * removes commas and pads or cuts the three fixed-width fields through AppendFixWidth.
 */
#include "common/stats_schema.h"

#include <algorithm>

#include "common/text_format.h"

namespace quiverly {

const std::array<std::string, kStatsFieldCount>& StatsFieldNames() {
  static const std::array<std::string, kStatsFieldCount> names = [] {
    std::array<std::string, kStatsFieldCount> n;
    const char* const head[] = {"REC_INDEX", "GAME_KIND", "GAME_NAME", "PLAYER_NAME", "PLAYER_NUM", "PLAYER_MAX",
                                "PLAYER_WIN", "DATETIME", "SCORE", "SCOREAVG_80", "SCOREAVG_100", "MARKAVG_80",
                                "MARKAVG_100"};
    // i walks the array in file order: 13 + 6 + 1 + 6 + 10 + 30 + 7 + 5 + 3 names make exactly 81,
    // and each block starts at its StatsField value.
    int i = 0;
    for (const char* h : head) n[static_cast<std::size_t>(i++)] = h;
    // Counts down, so MARKS_20 sits at kFieldMarks20 = 13 and MARKS_15 at 18.
    for (int v = 20; v >= 15; --v) n[static_cast<std::size_t>(i++)] = "MARKS_" + std::to_string(v);
    n[static_cast<std::size_t>(i++)] = "MARKS_BULL";
    for (int v = 20; v >= 15; --v) n[static_cast<std::size_t>(i++)] = "COUNT_T" + std::to_string(v);
    const char* const mid[] = {"COUNT_DBULL", "COUNT_SBULL", "HIT_SINGLE", "HIT_DOUBLE", "HIT_TRIPLE", "ROUND",
                               "DARTS", "DARTS_HIT", "DARTS_LOST", "HITPER"};
    for (const char* m : mid) n[static_cast<std::size_t>(i++)] = m;
    for (int r = 1; r <= kStatsRounds; ++r)
      n[static_cast<std::size_t>(i++)] = std::string("SCORE_R") + (r < 10 ? "0" : "") + std::to_string(r);
    const char* const tail[] = {"TON80", "3INTHEBLACK", "HATTRICK", "WHITEHORSE", "3INABED", "HIGHTON", "LOWTON"};
    for (const char* t : tail) n[static_cast<std::size_t>(i++)] = t;
    // 5COUNT..9COUNT fill 73..77.
    for (int c = 5; c <= 9; ++c) n[static_cast<std::size_t>(i++)] = std::to_string(c) + "COUNT";
    for (int t = 1; t <= 3; ++t) n[static_cast<std::size_t>(i++)] = "TEMP_0" + std::to_string(t);
    return n;
  }();
  return names;
}

const std::string& BuildStatsHeader() {
  // Built on first use; the comma after the last name stays.
  static const std::string header = [] {
    std::string line;
    for (const std::string& name : StatsFieldNames()) {
      line += name;
      line += ',';
    }
    return line;
  }();
  return header;
}

std::string FormatStatsLine(const std::array<std::string, kStatsFieldCount>& fields) {
  std::string line;
  line.reserve(512);
  for (int f = 0; f < kStatsFieldCount; ++f) AppendStatsField(line, f, fields[static_cast<std::size_t>(f)]);
  return line;
}

void AppendStatsField(std::string& line, int field, std::string_view value) {
  // The data separator is comma plus blank, while the header uses a bare comma.
  if (field > 0) line.append(", ", 2);
  const int w = StatsFieldWidth(field);
  // Nearly every field holds no comma and goes in as it is.
  std::string withoutCommas;
  if (value.find(',') != std::string_view::npos) {
    // withoutCommas owns the stripped text as long as value points at it; the copy is made only
    // when a comma is present.
    withoutCommas = value;
    std::erase(withoutCommas, ',');
    value = withoutCommas;
  }
  // A PLAYER_NAME of "Al" becomes "Al" and 12 blanks; width 0 appends the value unchanged.
  if (w != 0) AppendFixWidth(line, value, w);
  else line += value;
}

int StatsFieldWidth(int field) {
  switch (field) {
    case kFieldGameKind: return 7;
    case kFieldGameName: return 50;
    case kFieldPlayerName: return 14;
    // Every field but 1, 2 and 3 has free width.
    default: return 0;
  }
}

}  // namespace quiverly
