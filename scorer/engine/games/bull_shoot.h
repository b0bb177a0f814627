#pragma once
// Bull Shoot: target practice in three variants. BULL counts bulls, CRICKET NUMBER counts marks
// on 15..20 and the bull, RANDOM SEGMENT counts hits on a segment drawn anew after every dart. The
// match ends as soon as a player reaches the variant's count, or after the round limit.
#include <string>

#include "scorer/engine/games/game.h"
#include "scorer/engine/games/match_context.h"

namespace quiverly {

class Random;

// Kinds of a random target, the index of its hit and miss counters.
enum SegmentTargetKind : int { kTargetAny = 0, kTargetSingle = 1, kTargetDouble = 2, kTargetTriple = 3, kTargetBull = 4 };

// The target of draw k (1..256): "ANY 5", "TRIPLE 20", "BULL" ...; "" for the draws above 234,
// which are drawn again.
std::string RandomSegmentText(int k);
// A new target, never `current` again.
std::string DrawRandomSegment(Random& random, const std::string& current);
SegmentTargetKind TargetKind(const std::string& target);
// True when a dart shown as `dartText` hits `target`.
bool HitsTarget(const std::string& target, const std::string& dartText);

class BullShootGame final : public Game {
 public:
  enum class Variant { kBull, kCricketNumber, kRandomSegment };

  explicit BullShootGame(MatchContext& context) : s_(context), m_(context.match()) {}
  void StartTurn(bool bRetry) override;
  void ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) override;
  void EndGame(int iPlayer, int iRound, int iDart) override;
  void PrepareBoard() override;
  void ShowTarget(int player, bool turnStart) override;
  RoundListPlace ListPlace(int /*player*/) const override { return {.shown = false}; }
  bool ScoresByMarks() const override { return true; }
  bool TonEightyIsNineMarks() const override { return CurrentVariant() == Variant::kCricketNumber; }

  // The current random target, or a new one (bNew, or none yet).
  std::string GetRandomSegment(bool bNew);

 private:
  Variant CurrentVariant() const;
  int Limit(Variant v) const;
  void NewMatch();
  void AwardCheck(int player, bool allowed);
  std::string ResultText(int player, Variant v);

  MatchContext& s_;
  MatchRecord& m_;
  std::string strRandomSeg_;
  int iTurnMarks_ = 0;
  int iMarkDarts_ = 0;
};

}  // namespace quiverly
