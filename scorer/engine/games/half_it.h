#pragma once
// Half-It: nine rounds, each with its own target; a turn that misses its target halves the
// player's points. Master and Grand Master let the first two or three marks on the target score
// nothing and need them to escape the halving.
#include <array>
#include <string>

#include "scorer/engine/games/game.h"
#include "scorer/engine/games/match_context.h"

namespace quiverly {

inline constexpr int kHalfItRounds = 9;
inline constexpr int kHalfItStartScore = 40;
// Mark slots: 20 - n for the numbers 15..20, then the bull, the doubles and the triples.
inline constexpr int kHalfItSlots = 9;

class HalfItGame final : public Game {
 public:
  explicit HalfItGame(MatchContext& context) : s_(context), m_(context.match()) {}
  void StartTurn(bool bRetry) override;
  void ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) override;
  void EndGame(int iPlayer, int iRound, int iDart) override;
  void PrepareBoard() override;
  void ShowTarget(int player, bool turnStart) override;

 private:
  void NewMatch();
  // Marks below this on the round's target halve the turn.
  int MarksNeeded() const;
  bool Halves(int player, int round) const;
  void Halve(int player, int round);
  void AwardCheck(int player, int round);

  MatchContext& s_;
  MatchRecord& m_;
  bool bMaster_ = false;
  bool bGrandMaster_ = false;
  bool bBustTurn_ = false;
  std::array<std::array<int, kHalfItSlots>, 5> iMarkTotal_{};  // (player, slot)
  std::array<int, 5> iBustCount_{};
};

}  // namespace quiverly
