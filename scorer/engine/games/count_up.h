#pragma once
// Count-Up (all points of every dart over a fixed number of rounds; variants Multiple, Multiple2,
// LowScore and Bull Separate) and Eagle's Eye (only the bull scores).
#include <array>
#include <string>
#include <vector>

#include "scorer/engine/games/game.h"

namespace quiverly {

class CountUpGame final : public Game {
 public:
  explicit CountUpGame(Scorer& scorer) : s_(scorer) {}
  void StartTurn(bool bRetry) override;
  void ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) override;
  void EndGame(int iPlayer, int iRound, int iDart) override;

  // Fixed order for everyone (bRandom false, returns "") or a drawn order for one player.
  std::string MakeMultiplierOrder(bool bRandom, int iPlayer);
  // Multiplier of the player's next dart (the dart after iDartCount).
  static int NextMultiplier(const Scorer& scorer, int player);

 private:
  void CloseTurn(int player, int round);
  void NewMatch();
  void AwardCheck(int player);
  void ShowPrediction(int player, int darts, bool afterThird);

  Scorer& s_;
};

}  // namespace quiverly
