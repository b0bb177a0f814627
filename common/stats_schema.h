#pragma once
// The fields of a STATS.csv line, in file order. The scorer writes them, the statistics tool reads them.
#include <array>
#include <string>
#include <string_view>

namespace quiverly {

inline constexpr int kStatsFieldCount = 81;

enum StatsField : int {
  kFieldRecIndex = 0, kFieldGameKind = 1, kFieldGameName = 2, kFieldPlayerName = 3, kFieldPlayerNum = 4,
  kFieldPlayerMax = 5, kFieldPlayerWin = 6, kFieldDateTime = 7, kFieldScore = 8, kFieldScoreAvg80 = 9,
  kFieldScoreAvg100 = 10, kFieldMarkAvg80 = 11, kFieldMarkAvg100 = 12, kFieldMarks20 = 13, kFieldMarksBull = 19,
  kFieldCountT20 = 20, kFieldCountDBull = 26, kFieldCountSBull = 27, kFieldHitSingle = 28, kFieldHitDouble = 29,
  kFieldHitTriple = 30, kFieldRound = 31, kFieldDarts = 32, kFieldDartsHit = 33, kFieldDartsLost = 34,
  kFieldHitPer = 35, kFieldScoreR01 = 36, kFieldTon80 = 66, kField3InTheBlack = 67, kFieldHatTrick = 68,
  kFieldWhiteHorse = 69, kField3InABed = 70, kFieldHighTon = 71, kFieldLowTon = 72, kField5Count = 73,
  kFieldTemp01 = 78, kFieldTemp02 = 79, kFieldTemp03 = 80,
};

inline constexpr int kStatsRounds = 30;  // SCORE_R01..SCORE_R30

const std::array<std::string, kStatsFieldCount>& StatsFieldNames();
// The header line: every name followed by "," (no line end).
const std::string& BuildStatsHeader();
// One data line, no line end: the fields joined by ", ", each without commas (a comma would shift
// every later field), GAME_KIND, GAME_NAME and PLAYER_NAME at their fixed widths.
std::string FormatStatsLine(const std::array<std::string, kStatsFieldCount>& fields);
// One field of such a line appended to it, with the ", " before it when it is not the first.
void AppendStatsField(std::string& line, int field, std::string_view value);
// Fixed byte widths of GAME_KIND, GAME_NAME and PLAYER_NAME; 0 for the other fields.
int StatsFieldWidth(int field);

}  // namespace quiverly
