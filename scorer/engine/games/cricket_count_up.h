#pragma once
// Cricket Count-Up: points on the cricket numbers, one number a round from 20 down to 15, then the
// bull, then any of them; every counting dart is also counted as marks.
#include <string>

#include "scorer/engine/games/game.h"
#include "scorer/engine/games/match_context.h"

namespace quiverly {

class CricketCountUpGame final : public Game {
 public:
  explicit CricketCountUpGame(MatchContext& context) : s_(context), m_(context.match()) {}
  void StartTurn(bool bRetry) override;
  void ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) override;
  void EndGame(int iPlayer, int iRound, int iDart) override;

  void PrepareBoard() override;
  void ShowTarget(int player, bool turnStart) override;

  // The number that counts in round r: 20 .. 15 in rounds 1..6, 25 (the bull) in round 7, 0 from
  // round 8 on (any cricket number or the bull).
  static int RoundTarget(int round);
  // The hint on lblShootAt while the turn is thrown: "SHOOT AT 20" .. "SHOOT AT BULL", then
  // "SHOOT AT CRICKET NUMBER".
  static std::string RoundHint(int round);

 private:
  void NewMatch();
  void AwardCheck(int player, int round);

  MatchContext& s_;
  MatchRecord& m_;
};

}  // namespace quiverly
