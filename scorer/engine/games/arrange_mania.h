#pragma once
// Arrange Mania: every round sets a total that the player must score exactly with at most three
// darts. A cleared turn earns the ring values of its darts; an overshoot busts, a short turn is
// not cleared, and both take the turn's points back.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "scorer/engine/games/game.h"
#include "scorer/engine/games/match_context.h"

namespace quiverly {

class ArrangeHints;

class ArrangeManiaGame final : public Game {
 public:
  explicit ArrangeManiaGame(MatchContext& context) : s_(context), m_(context.match()) {}
  void StartTurn(bool bRetry) override;
  void ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) override;
  void EndGame(int iPlayer, int iRound, int iDart) override;
  void PrepareBoard() override;
  void ShowTarget(int player, bool turnStart) override;

  // The round's total (the same for every player); 0 outside the match's rounds.
  int Target(int round) const;

 private:
  void NewMatch();
  int& Left(int player, int round);
  std::string RoundText(int round, int left) const;
  std::string Hint(int dartsThrown, int left) const;
  void Fail(int player, int round);
  void AwardCheck(int player, int round, bool allowed);

  MatchContext& s_;
  MatchRecord& m_;
  int iArrangeLevel_ = 1;
  bool bBustTurn_ = false;
  std::vector<int> targets_;                         // round 1..iMaxRound
  std::array<std::vector<int>, 5> left_{};           // (player, round): points still to score
  std::array<std::vector<int>, 5> roundScore_{};     // (player, round): ring values of the turn
  std::array<int, 5> iBustCount_{};
  std::shared_ptr<const ArrangeHints> hints_;
};

}  // namespace quiverly
