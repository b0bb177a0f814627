#pragma once
// The figures of the windows, as the texts they show, computed from one tally.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "stats_tool/stats_log.h"

namespace quiverly::tally {

enum class PeriodKind { kRange, kToday, kLatest };

inline constexpr std::array<const char*, 5> kFigureNames = {"Mean (平均値)", "Maximum (最大値)", "Minimum (最小値)",
                                                            "Median (中央値)", "Mode (最頻値)"};

struct FrameFigures {
  int games = 0;
  std::array<std::string, 5> texts;  // mean, maximum, minimum, median, mode
  std::string tooltip;
};
FrameFigures ComputeFrame(const Tally& tally, int frame, bool stats80, PeriodKind period);

struct RatingFigures {
  int zeroOneGames = 0, cricketGames = 0;
  double rating = 0;
  std::string ratingText, zeroOneText, cricketText, flight;
  bool provisional = true;  // fewer than ten games: rating and flight grey
  bool zeroOneGrey = true, cricketGrey = true;
  std::string ratingTip, zeroOneTip, cricketTip, flightTip;
};
RatingFigures ComputeRating(const Tally& tally, int group, bool stats80);
inline constexpr const char* kRatingFrameTip = "直近30ゲームから算出したレーティング値";

// The flight class of a rating.
std::string FlightOf(double rating);

struct MonthRow {
  std::string label;    // "直近" or "YYYY/MM"
  double value = 0;     // 0: no bar
  std::string text;     // empty without a bar
  double barFraction = 0;  // of the full bar width (may exceed 1 for values above the scale)
  int games = 0;
};
// Row 0 the latest 30 games, rows 1..12 the months from today's back.
std::array<MonthRow, 13> ComputeMonths(const Tally& tally, int choice, bool stats80);

struct HistoryLine {
  std::string no, date, game, winVs, value;
  std::array<std::string, 8> counts;  // SBL, DBL, T20 .. T15 as the columns show them
};
inline constexpr std::array<const char*, 8> kHistoryCountColumns = {"SBL", "DBL", "T20", "T19", "T18", "T17", "T16", "T15"};
std::string ValueColumnTitle(int choice);  // "AVG", "MRK" or "SCR"
std::vector<HistoryLine> ComputeHistory(const Tally& tally, int choice, bool stats80);
std::string WinVsText(std::string_view playerWinUtf8, int playerNum, int playerMax);
inline constexpr const char* kHistoryRemark =
    "※WIN/VS = 勝敗[投順]/対戦相手 (2P:2PLAYERS, R4:ROBO LV4...),\r\n  AVG = 01 AVERAGE,  MRK = CRICKET MARKS,  SCR = SCORE";

struct AwardFigures {
  AwardTotals totals{};
  std::uint32_t first = 99999999, last = 0;  // dates of the games counted
};
// from 0 counts from the start, to 0 up to the end.
AwardFigures ComputeAwards(const Tally& tally, std::uint32_t from, std::uint32_t to);

// The help window's text.
std::string StatsHelpText();

}  // namespace quiverly::tally
