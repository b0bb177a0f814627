#pragma once
// The record of one match: who plays, the scores, the darts of every turn, the statistics sets
// and the award counters. The turn flow and the games write it; the result texts, the statistics
// screen, the rankings and the record files read it.
#include <array>
#include <string>
#include <vector>

#include "common/stats_schema.h"
#include "scorer/engine/clock.h"
#include "scorer/engine/indexed_table.h"

namespace quiverly {

// Award counters and per-turn flags, in this order.
enum Award : int {
  kAwardHat, kAwardBlack, kAwardTon80, kAwardLowTon, kAwardHighTon, kAwardBed, kAwardHorse, kAwardMarks5,
  kAwardMarks6, kAwardMarks7, kAwardMarks8, kAwardMarks9, kAwardCount
};

inline constexpr int kMaxPlayers = 4;

// The statistics figures of a match: set by the games (points per round in the zero-one games,
// marks per round in cricket), read by the result texts and the statistics screen. Per-player
// arrays are indexed 1..4; the split sets by class first (odd/even rounds 1..2, thirds 1..3).
struct MatchStatistics {
  PerPlayer<double> sngStats80{};       // 80% statistic, taken once per match
  PerPlayer<double> sngStatsFull{};     // the same over the whole match
  std::array<PerPlayer<double>, 3> sngStats80Dbl{}, sngStatsFullDbl{};
  std::array<PerPlayer<double>, 4> sngStats80Trio{}, sngStatsFullTrio{};
  bool bStats80Fixed = false;
  bool bStatsFullFixed = false;
  PerPlayer<double> sngStats80Shown{};  // the value of the 80% text the result shows
  PerPlayer<double> sngPerDart{};       // the value of the 100% text (per dart)
  PerPlayer<int> iRankValue{};          // ranking value of zero-one and cricket
  PerPlayer<int> iInBullCount{};        // inner bulls hit (Count-Up, Bull Shoot)
  PerPlayer<int> iOutBullCount{};       // outer bulls hit
  PerPlayer<int> iHitCount{};           // Bull Shoot: darts that counted
  PerPlayer<int> iMissCount{};          // Bull Shoot: darts that did not
  PerPlayer<std::array<int, 5>> iLostByKind{};  // Bull Shoot segments: misses by target kind
};

struct MatchRecord {
  MatchRecord() { ResetMatchHistory(32); }

  int iGameKind = 0;
  int iPlayerMax = 2;
  int iPlayerNum = 0;
  int iRound = 0;
  int iMaxRound = 0;
  int iRoundCount = 0;
  int iDartCount = 0;
  PerPlayer<int> iScore{};
  PerPlayer<int> iRoundStartScore{};
  PerDart<int> iDartScore{};
  PerDart<std::string> strDartSeg{};
  PerPlayer<int> iPlayerRound{};
  int iTurnDone = 0;          // the turn's darts are all in (or it was closed early)
  bool bResultShown = false;  // the match is over and its result is on the screen
  LocalDateTime dtGameStart;
  std::array<std::string, 25> strPlayerName{};

  // The match's options. Each game option is set by its one game, yet it lives here because
  // shared code reads it too: the rankings (which list a result enters, the menu's ranking view
  // after a Cut Throat match) and the award checks (the LOW TON / HIGH TON thresholds).
  bool bFatBull = false;
  bool bNonStdRounds = false;
  bool bHandicap = false;
  bool bCutThroat = false;  // Cut Throat of the last cricket match
  bool bLowScore = false;   // Count-Up variants (false in every other game)
  bool bMultiple = false;   // Count-Up: x1 x2 x3 in turn
  bool bMultiple2 = false;  // Count-Up: a random multiplier order

  PerPlayer<std::array<int, 7>> iMarkTotal{};
  MatchStatistics stats;
  PerDart<int> iDartMarkCount{};  // marks of darts 1..3 of the turn, for the marks effect

  // Awards.
  PerPlayer<std::array<int, kAwardCount>> iAwardCount{};
  std::array<bool, kAwardCount> bAwardThisTurn{};

  // What the match leaves in the records.
  std::array<PerPlayer<std::string>, kStatsFieldCount> strStatsField{};
  PerPlayer<std::string> strResultText{};

  // History: (player 1..4, round 1.., dart 1..3). Reads outside it give 0 and "".
  // Read many times at a match's end: kept inline.
  int HistScore(int player, int round, int dart) const {
    return InHistory(player, round, dart) ? histScore_[HistIndex(player, round, dart, histRounds_)] : 0;
  }
  const std::string& HistSeg(int player, int round, int dart) const {
    return InHistory(player, round, dart) ? histSeg_[HistIndex(player, round, dart, histRounds_)] : kNoSeg;
  }
  void SetHist(int player, int round, int dart, int score, std::string seg);
  int HistRounds() const { return histRounds_; }
  void ResetMatchHistory(int rounds);
  // The darts of the turn in play (iDartScore, strDartSeg padded to three) into the history.
  void StoreTurn(int player, int round);

 private:
  static std::size_t HistIndex(int player, int round, int dart, int rounds) {
    return static_cast<std::size_t>((player * (rounds + 1) + round) * 4 + dart);
  }
  bool InHistory(int player, int round, int dart) const {
    return player >= 1 && player <= 4 && round >= 1 && round <= histRounds_ && dart >= 1 && dart <= 3;
  }
  static inline const std::string kNoSeg;
  int histRounds_ = 0;
  std::vector<int> histScore_;
  std::vector<std::string> histSeg_;
};

}  // namespace quiverly
