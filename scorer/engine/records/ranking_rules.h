#pragma once
// Which games keep a ranking, what a result is ranked by, and who qualifies for an entry.

#include <optional>
#include <string_view>

namespace quiverly {

enum class RankingFamily { kCountUp, kCricketCountUp, kEaglesEye, kHalfIt, kZeroOne, kCricket };

struct RankedGame {
  int gameKind;
  RankingFamily family;
  int minimum;                 // least qualifying score, or rank value for zero-one and cricket
  int minimumMultiple;         // Count-Up with Multiple or Multiple2
  std::string_view codePrefix; // zero-one: the record code prefix ("B01_")
  std::string_view label;      // zero-one: the start score as the titles name it ("1101")
};

// The ranked game of a game kind, or nullptr for a game without a ranking.
const RankedGame* FindRankedGame(int gameKind);

// True for a game code that starts with a zero-one prefix ("301_" ... "F01_").
bool IsZeroOneCode(std::string_view gameCode);

// Count-Up LowScore ranks 10000 - score so that the lowest score stands first.
inline constexpr int kLowScoreBase = 10000;
inline constexpr int kLowScoreMaximum = 599;

// One player's result at the end of a match, as plain values.
struct RankingCandidate {
  int gameKind = 0;
  bool lowScore = false;      // Count-Up LowScore
  bool multiple = false;      // Count-Up Multiple or Multiple2
  bool nonStdRounds = false;  // the round count was changed
  bool handicap = false;
  bool computer = false;      // a computer player's seat
  int score = 0;              // iScore
  int rankValue = 0;          // iRankValue of zero-one and cricket
  bool checkedOut = false;    // zero-one: the player finished on 0
};

// The value the result is ranked with when the player qualifies for an entry; nothing when the
// player is never entered. A qualifying value still has to reach the top twenty (RankOf).
std::optional<int> RankingEntryValue(const RankingCandidate& candidate);

}  // namespace quiverly
