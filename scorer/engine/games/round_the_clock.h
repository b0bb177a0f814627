#pragma once
// Round the Clock: every player works through the twenty numbers in the chosen order and then
// the bull, each target hit once, twice or three times, in any ring, on the doubles or on the
// triples. The first player to finish wins at once. The game keeps no per-dart history.
#include <array>
#include <string>

#include "scorer/engine/games/game.h"
#include "scorer/engine/games/match_context.h"

namespace quiverly {

class Random;

// The orders of the list on the menu, 1..6.
enum ClockOrderKind : int {
  kClockwise = 1, kCounterClockwise = 2, kSmallOrder = 3, kLargeOrder = 4, kDiagonalLine = 5, kRandomOrder = 6,
};

// The playing order: entries 1..20 the numbers, entry 21 the bull (25); entry 0 is not used.
using ClockOrder = std::array<int, 22>;

// The order of a match; the random order is drawn afresh from `random` at every call.
ClockOrder MakeClockOrder(int order, Random& random);

// Target codes: n (1..20) or 25 (the bull) not hit yet, +100 after one hit, +200 after two, and
// the finish.
inline constexpr int kClockBull = 25;
inline constexpr int kClockHitStep = 100;
inline constexpr int kClockFinished = 999;

// The code after one counting hit on `target` when `need` hits are needed per target.
int GetNextTarget(int target, int need, const ClockOrder& order);

class RoundTheClockGame final : public Game {
 public:
  explicit RoundTheClockGame(MatchContext& context) : s_(context), m_(context.match()) {}
  void StartTurn(bool bRetry) override;
  void ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) override;
  void EndGame(int iPlayer, int iRound, int iDart) override;

  void PrepareBoard() override;
  void ShowTarget(int player, bool turnStart) override;
  bool ListsRoundPoints() const override { return false; }

  // "20-0", "BULL-1", "<d> DARTS FINISH" as the records show a player's progress.
  std::string ProgressText(int code, int darts) const;
  const ClockOrder& order() const { return iClockTarget; }

 private:
  void NewMatch();
  // The player's column, the big score and the target line; `scoreAtFinish` is the big score of
  // a finished player.
  void ShowClock(int player, const std::string& scoreAtFinish);
  std::string HitRateLine(int player) const;

  MatchContext& s_;
  MatchRecord& m_;
  ClockOrder iClockTarget{};
  int iNeedHits = 1;
  int iHitRing = 1;  // 1 any ring, 2 doubles, 3 triples
  bool bMustSame = false;
  PerPlayer<int> iHitCount{};
  PerPlayer<int> iMissCount{};
};

}  // namespace quiverly
