#pragma once
// Which games keep a ranking, what a result is ranked by, and who qualifies for an entry.

#include <optional>
#include <string_view>

#include "scorer/engine/catalogue.h"

namespace quiverly {

// The ranking of a game kind, or nullptr for a game without a ranking.
const GameRanking* FindRankedGame(int gameKind);

// True for a game code whose ranking keeps its Bull/In/Out letters in the etc column and files the
// entry under the code without them ("501_FSD" ranks under "501_F__").
bool FoldsInOutOptions(std::string_view gameCode);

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
