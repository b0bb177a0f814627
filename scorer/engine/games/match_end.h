#pragma once
// What every game's match end shares: the round-class averages of the statistics, the lines of a
// player's result text, the record fields every game fills alike, the head-to-head (V.S) lines,
// and the hand-over to the result screen and the records.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "scorer/engine/match_record.h"
#include "scorer/engine/games/match_context.h"

namespace quiverly {

class MatchContext;

inline constexpr const char* kCrLf = "\r\n";
// PLAYER_WIN of the statistics log.
inline constexpr std::string_view kWinMark = "\xE2\x97\x8B";  // ○
inline constexpr std::string_view kLoseMark = "\xC3\x97";     // ×

// total / count, or total / (count - busts) when busted rounds are left out; 0 for an empty
// divisor or a zero total.
double CalcStatsAverage(double total, int count, int busts, bool countBusts);

// The inputs of the round-class averages (the player on turn, the round, and each player's
// figures per round).
struct RoundFigures {
  int player = 0;       // the player whose turn it is: players after him have one round less
  int round = 0;        // the round in play
  int tableRounds = 0;  // rounds the per-round table holds
  std::function<int(int player, int round)> value;
  std::function<bool(int player, int round)> busted;  // empty: no round is busted
  PerPlayer<int> bustCount{};
  bool countBusts = true;  // busted rounds count in the divisor
};

// Fills the 80% (full false) or the full set of statistics: the average of all rounds, of the odd
// and even rounds, and of the rounds of each third.
void TakeRoundAverages(MatchRecord& m, bool full, const RoundFigures& figures);

// The first lines of a player's result text: the game, the player (with [WIN]) and the score.
// A computer player's line reads "RoboLV:" and its level instead of its name.
std::string ResultHead(const std::string& gameLine, int player, const std::string& label, bool winner, int score,
                       const ComputerSeats* computers = nullptr);
// " ROUND:07[S20,T20,OUT]" without the line end.
std::string RoundLine(const MatchRecord& m, int player, int round);
// The same line appended to text.
void AppendRoundLine(std::string& text, const MatchRecord& m, int player, int round);
// The V.S lines of a two-player match for the text, and the record field repeating them; the
// values are formatted to width.
void AppendVsLines(const MatchStatistics& st, int player, int width, std::string& text, std::string& field);
// The record fields every game fills alike: the game's code and name, the player, the win mark and
// the score; the figures a game does not keep are "0" until it sets them.
// In a match against the computer the win marks carry "R" and the opponent's level, and the
// computer player's record names its level.
void SetCommonFields(MatchRecord& m, int player, const std::string& code, const std::string& name, bool winner,
                     const ComputerSeats* computers = nullptr);
void SetField(MatchRecord& m, int field, int player, std::string value);

// "<name> WINS!!" on the footer, then the darts-out sound.
void AnnounceWinner(MatchContext& s, int winner);
// The statistics screen and the rankings, then the common tail of every match end (writeStats
// false: the match leaves no line in the statistics log).
void HandOverResult(MatchContext& s, bool writeStats = true);

}  // namespace quiverly
