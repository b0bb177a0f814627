/*
 * Generates a synthetic statistics log that is repeatable for the same arguments, because the
 * random generator always starts from the same fixed seed. Matches are laid out in date order over
 * the 3650 days up to lastDate. Each match draws a game kind, one to three players and a winner,
 * and sometimes a ROBO opponent. One line of every field is written per player until the requested
 * number of records is reached. The text starts with the schema's header, uses CR LF line ends,
 * and is encoded to CP932 at the end, as the scorer's own log is.
 */
#include "stats_tool/sample_log.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "common/codepage.h"
#include "common/stats_schema.h"

namespace quiverly::tally {

namespace {

using quiverly::kStatsFieldCount;
using Fields = std::array<std::string, kStatsFieldCount>;

struct Kind {
  const char* code;
  const char* name;
  // The family decides which of the score, 01 average and mark fields get values; the others are
  // written as "0".
  int family;  // 0 score, 1 zero-one, 2 cricket
};
constexpr std::array<Kind, 12> kKinds = {{
    {"CU__F__", "COUNT-UP (FAT BULL)", 0}, {"CCU_S__", "CRICKET COUNT-UP", 0}, {"EE__S__", "EAGLE'S EYE", 0},
    {"HLF_S__", "HALF-IT", 0}, {"301_FSS", "301 (FAT BULL / OPEN IN / OPEN OUT)", 1},
    {"501_FSS", "501 (FAT BULL / OPEN IN / OPEN OUT)", 1}, {"701_FSS", "701 (FAT BULL / OPEN IN / OPEN OUT)", 1},
    {"B01_FSS", "1101 (FAT BULL / OPEN IN / OPEN OUT)", 1}, {"501_SDD", "501 (SEPARATE BULL / DOUBLE IN / DOUBLE OUT)", 1},
    {"SCR_SN_", "CRICKET (NORMAL)", 2}, {"SCR_SC_", "CRICKET (CUT THROAT)", 2}, {"ROT_S__", "ROTATION", 0},
}};
constexpr std::array<const char*, 4> kNames = {"ALICE", "\xE3\x83\x9C\xE3\x83\x96", "CHARLIE", "DAVE"};  // ボブ

// Two decimals, the same form the log uses for averages.
std::string Fixed2(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

}  // namespace

std::string SampleLog(long records, int lastDate) {
  std::mt19937 rng(20261130);
  auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto real = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };

  std::string text = quiverly::BuildStatsHeader() + "\r\n";
  long written = 0;
  // An estimate of the number of matches, used to spread the dates. For example, 100000 records
  // give 60001 matches.
  const long matches = records * 3 / 5 + 1;  // 5/3 players per match on average
  // The m < matches * 2 bound ends the loop even when matches turn out smaller than estimated and
  // the record count has not been reached.
  for (long m = 0; written < records && m < matches * 2; ++m) {
    // Matches in date order over the ten years up to the last date.
    using namespace std::chrono;
    const year_month_day last{year{lastDate / 10000}, month{static_cast<unsigned>(lastDate / 100 % 100)},
                              day{static_cast<unsigned>(lastDate % 100)}};
    // The offset falls from 3649 days before the last date for m = 0 to 0 once m * 3650 / matches
    // reaches 3649. With 60001 matches, m = 30000 lands 1825 days before it.
    const year_month_day date{sys_days{last} - days{3649 - std::min<long>(3649, m * 3650 / matches)}};
    const int year = static_cast<int>(date.year()), month = static_cast<int>(static_cast<unsigned>(date.month())),
              day = static_cast<int>(static_cast<unsigned>(date.day()));
    char stamp[32], when[48];
    const int hour = uniform(10, 23), minute = uniform(0, 59);
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d", year, month, day, hour, minute);
    std::snprintf(when, sizeof when, "%04d/%02d/%02d %02d:%02d:00 - %02d:%02d:30", year, month, day, hour, minute,
                  (hour + 1) % 24, minute);
    const Kind& kind = kKinds[static_cast<std::size_t>(uniform(0, static_cast<int>(kKinds.size()) - 1))];
    // The smaller of two draws makes solo and two-player matches more common than three-player
    // ones.
    const int players = std::min(uniform(1, 4), uniform(1, 3));
    const int winner = uniform(1, players);
    // ROBO appears only in two-player 01 or cricket matches, in about one of four of them, and
    // always as player 2.
    const bool robo = players == 2 && kind.family != 0 && uniform(0, 3) == 0;
    for (int p = 1; p <= players && written < records; ++p, ++written) {
      Fields f;
      // The record index begins with the eight date digits, which the reader takes as the game's
      // date, followed by the minute and the player number.
      f[0] = std::string(stamp) + std::to_string(p);
      f[1] = kind.code;
      f[2] = kind.name;
      f[3] = (robo && p == 2) ? "ROBO" : kNames[static_cast<std::size_t>(p - 1)];
      f[4] = std::to_string(p);
      f[5] = std::to_string(players);
      const std::string mark = p == winner ? "\xE2\x97\x8B" : "\xC3\x97";
      // Solo games get an empty field. A ROBO match adds "R" and a level from 1 to 8 after the
      // result mark, which is the form the reader treats as a ROBO game.
      f[6] = players == 1 ? "" : robo ? mark + "R" + std::to_string(uniform(1, 8)) : mark;
      f[7] = when;
      const double ppr = real(35, 85), mpr = real(1.2, 3.4);
      f[8] = std::to_string(kind.family == 0 ? uniform(200, 900) : kind.family == 1 ? 0 : uniform(100, 600));
      f[9] = kind.family == 1 ? Fixed2(ppr) : "0";
      f[10] = kind.family == 1 ? Fixed2(ppr / 3 * 1.05) : "0";
      f[11] = kind.family == 2 ? Fixed2(mpr) : "0";
      f[12] = kind.family == 2 ? Fixed2(mpr / 3 * 1.05) : "0";
      for (int i = 13; i <= 35; ++i) f[static_cast<std::size_t>(i)] = std::to_string(uniform(0, 12));
      // In 01 and cricket games, each player who is not the winner gets "#" appended to field 32.
      if (p != winner && kind.family != 0) f[32] += "#";
      static constexpr std::array<const char*, 8> kSegs = {"T20", "S20", "S01", "S05", "SBL", "DBL", "T19", "   "};
      // Fields 36 to 65 hold 30 rounds, each made of three segment codes joined by "-".
      for (int r = 0; r < 30; ++r) {
        std::string round;
        for (int d = 0; d < 3; ++d) round += std::string(d ? "-" : "") + kSegs[static_cast<std::size_t>(uniform(0, 7))];
        f[static_cast<std::size_t>(36 + r)] = round;
      }
      // Fields 66 to 77 are 1 with a chance of one in ten and 0 otherwise.
      for (int i = 66; i <= 77; ++i) f[static_cast<std::size_t>(i)] = std::to_string(uniform(0, 9) == 0 ? 1 : 0);
      if (robo && p == 2) f[78] = "ROBO:" + std::to_string(uniform(1, 8));
      text += quiverly::FormatStatsLine(f) + "\r\n";
    }
  }
  return quiverly::EncodeFileText(text, quiverly::TextEncoding::kCp932);
}

}  // namespace quiverly::tally
