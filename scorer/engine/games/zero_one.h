#pragma once
// The zero-one games 301 to 1501: count a start score down to exactly zero, with per-player in
// and out rules, bull modes, bust, a round limit, the handicap and the round reset.
#include <array>
#include <memory>
#include <string>

#include "scorer/engine/games/game.h"
#include "scorer/engine/games/match_context.h"
#include "scorer/engine/indexed_table.h"
#include "scorer/engine/games/zero_one_kinds.h"
#include "scorer/engine/options/handicap.h"
#include "scorer/engine/options/zero_one_rules.h"

namespace quiverly {

class ArrangeHints;

inline constexpr int kZeroOneRounds = 40;  // the round tables; the limit is at most 30


// The state of a zero-one match beside the shared match record.
struct ZeroOneState {
  int iDefScore = 0;
  PerPlayer<int> iStartScore{};
  PerPlayer<bool> bDblIn{}, bMstIn{}, bDblInRule{}, bMstInRule{}, bDblOut{}, bMstOut{}, bNoBull{};
  bool bDblInOpened = false;
  bool bMstInOpened = false;
  bool bBustTurn = false;
  PerPlayer<int> iBustCount{};
  PerPlayer<std::array<int, kZeroOneRounds + 1>> iRoundScore{};
  PerPlayer<int> iWinnerDarts{};
};

class ZeroOneGame final : public Game {
 public:
  explicit ZeroOneGame(MatchContext& context) : s_(context), m_(context.match()) {}
  void StartTurn(bool bRetry) override;
  void ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) override;
  // From the turn set-up (iDart 0 never happens here: the round limit passes iDartCount).
  void EndGame(int iPlayer, int iRound, int iDart) override { EndGameZeroOne(iPlayer, iRound, iDart, true); }
  bool HasRoundReset() const override { return true; }
  void ResetRound() override;
  bool SetUpHandicap() override;
  void PrepareBoard() override {
    s_.display().lblShootAt.SetVisible(true);
    s_.display().lblShootAt.SetTop(kShootAtTop);
  }
  void ShowTarget(int player, bool /*turnStart*/) override {
    s_.display().lblScore.SetText(std::to_string(m_.iScore[player]));
  }

  void EndGameZeroOne(int iPlayer, int iRound, int iDart, bool bRoundLimit);
  void Get01Stats(int a, int r);
  const ZeroOneState& state() const { return z_; }

 private:
  void NewMatch();
  void ShowRule(int player);
  std::string Advice(int player, int dartsThrown) const;
  void AwardCheck(int player, bool matchEnds);
  void Bust(int player, int round, int score, const std::string& text);
  void ClearTurnDarts(int player, int round);
  int CountDarts(int p, int e, int r, int lastDart) const;
  std::string RuleLine(int p) const;
  std::string GameCode(int p) const;
  bool NoBull(int p) const;
  void TakeStats(int a, int r, bool full);

  MatchContext& s_;
  MatchRecord& m_;
  ZeroOneState z_;
  // The finishing hints of this match (null: none), taken at its start.
  std::shared_ptr<const ArrangeHints> hints_;
};

}  // namespace quiverly
