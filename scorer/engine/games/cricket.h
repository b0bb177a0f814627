#pragma once
// Cricket: close 20 to 15 and the bull with three marks each, score on closed numbers, with the
// Cut Throat, overkill and Not Close variants, the handicap and the round reset.
#include <array>
#include <cstdint>
#include <string>

#include "scorer/engine/games/game.h"
#include "scorer/engine/games/match_context.h"
#include "scorer/engine/indexed_table.h"

namespace quiverly {

inline constexpr int kCricketSlots = 7;   // 20, 19, 18, 17, 16, 15, bull
inline constexpr int kCricketRounds = 40;  // the round tables; the limit is at most 30
inline constexpr int kMarkDead = -1;      // closed by every player
inline constexpr std::int32_t kColorCyan = 0xFFFF00;
inline constexpr std::int32_t kColorBlue = 0xFF0000;

// The slot of a cricket number (15..20 or 25), or -1.
int CricketSlot(int number);

// The turn's mark indicators stand on the right for the later players of the match.
inline bool TempMarksOnRight(int players, int player) {
  return (players == 2 && player == 2) || (players == 3 && player == 3) || (players == 4 && player >= 3);
}

using SlotTable = PerPlayer<std::array<int, kCricketSlots>>;

// The state of a cricket match beside the shared match record.
struct CricketState {
  SlotTable iMarkState{}, iMarkStateStart{}, iMarkTotalStart{};
  PerDart<std::array<int, kCricketSlots>> iDartMarks{};
  PerDart<PerPlayer<int>> iDartPoints{};  // points of each dart per receiver
  int iTurnMarks = 0;
  int iMarkDarts = 0;
  PerDart<bool> bDartClosed{}, bDartMarked{};
  std::array<std::int32_t, kCricketSlots> lNumberColor{};
  bool bOverkillOff = true;
  bool bNotClose = false;
  PerPlayer<bool> bSpoiled{}, bSpoiledStart{};
  bool bCricketOver = false;
  PerPlayer<std::array<int, kCricketRounds + 1>> iRoundScore{};
};

class CricketGame final : public Game {
 public:
  explicit CricketGame(MatchContext& context) : s_(context), m_(context.match()) {}
  void StartTurn(bool bRetry) override;
  void ScoreDart(const std::string& strSeg, int iPlayer, int iRound, int iDart) override;
  void EndGame(int iPlayer, int iRound, int iDart) override { EndGameCricket(iPlayer, iRound, iDart, true); }
  bool HasRoundReset() const override { return true; }
  int RoundMarks(int player, int round) const override;
  void ResetRound() override;
  bool SetUpHandicap() override;
  void PrepareBoard() override {
    s_.display().lblShootAt.SetVisible(false);
    s_.display().lblShootAt.SetTop(kShootAtTop);
  }
  bool PlacesPlayerLabels() const override { return true; }
  RoundListPlace ListPlace(int player) const override;
  bool ScoresByMarks() const override { return true; }
  bool TonEightyIsNineMarks() const override { return true; }

  void EndGameCricket(int a, int r, int dart, bool bRoundLimit);
  void GetCricketStats(int a, int r);
  bool CheckAllClosed(int number, bool bApply);
  bool CheckCricketWin(int q);
  void PutOutPlayer(int q);
  bool IsOverkill(int q) const;
  const CricketState& state() const { return c_; }

 private:
  void NewMatch();
  void LayOutMarks(int player);
  void DrawBox(int player, int slot);
  int ClosedSlots(int player) const;
  int LastPlayerInPlay() const;
  void AwardCheck(int player, bool wins);
  void TakeStats(int a, int r, bool full);
  void CheckAllNumbers();

  MatchContext& s_;
  MatchRecord& m_;
  CricketState c_;
};

}  // namespace quiverly
