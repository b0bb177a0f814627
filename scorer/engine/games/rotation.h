#pragma once
// Rotation: every player works up the numbers 1 to 20, a double skipping one and a triple two,
// then needs three bulls; a turn whose third dart counted is followed by another of the same
// player. The first to the third bull wins, else whoever got furthest by the round limit.
#include <string>

#include "scorer/engine/games/game.h"
#include "scorer/engine/games/match_context.h"

namespace quiverly {

class RotationGame final : public Game {
 public:
  // The player's progress (iScore): the number to hit next, then the bulls.
  static constexpr int kFirstBull = 21;  // no bull hit yet
  static constexpr int kFinished = 24;   // the third bull hit

  explicit RotationGame(MatchContext& context) : s_(context), m_(context.match()) {}
  void StartTurn(bool bRetry) override;
  void ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) override;
  void EndGame(int iPlayer, int iRound, int iDart) override;

  void PrepareBoard() override;
  void ShowTarget(int player, bool turnStart) override;
  bool ListsRoundPoints() const override { return false; }

  // The code after a dart: a hit on the player's number moves it on by the ring (never past the
  // first bull), a bull moves the bull count on; any other dart leaves it as it is.
  static int Advance(int code, const std::string& seg);
  // "1".."20", "BULL-0".."BULL-3".
  static std::string ProgressText(int code);

 private:
  void NewMatch();
  void ShowProgress(int player);
  // Whole percent of counting darts, or `none` before the first dart.
  std::string HitRate(int player, const char* none) const;

  MatchContext& s_;
  MatchRecord& m_;
  PerPlayer<int> iHitCount{};
  PerPlayer<int> iMissCount{};
};

}  // namespace quiverly
