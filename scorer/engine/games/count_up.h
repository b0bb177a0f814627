#pragma once
// Count-Up (all points of every dart over a fixed number of rounds; variants Multiple, Multiple2,
// LowScore and Bull Separate) and Eagle's Eye (only the bull scores).
#include <array>
#include <string>
#include <vector>

#include "scorer/engine/games/game.h"
#include "scorer/engine/games/match_context.h"

namespace quiverly {

class CountUpGame final : public Game {
 public:
  explicit CountUpGame(MatchContext& context) : s_(context), m_(context.match()) {}
  void StartTurn(bool bRetry) override;
  void ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) override;
  void EndGame(int iPlayer, int iRound, int iDart) override;

  // Fixed order for everyone (bRandom false, returns "") or a drawn order for one player.
  std::string MakeMultiplierOrder(bool bRandom, int iPlayer);
  void PrepareBoard() override;
  void ShowTarget(int player, bool turnStart) override;
  RoundListPlace ListPlace(int player) const override;
  // Multiplier of the player's next dart (the dart after iDartCount).
  int NextMultiplier(int player) const;

 private:
  void CloseTurn(int player, int round);
  void SetOrder(int player, int round, const std::string& text);
  void NewMatch();
  void AwardCheck(int player);
  void ShowPrediction(int player, int darts, bool afterThird);

  MatchContext& s_;
  MatchRecord& m_;
  std::array<std::array<int, 5>, 5> iMultiplier{};     // (player, slot 0..4): slots 1..3 the darts
  std::array<std::vector<std::string>, 5> strOrder{};  // (player, round): "x1x2x3" ...
};

}  // namespace quiverly
