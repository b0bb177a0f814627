#pragma once
// The per-player rules frame of the options window: before a zero-one match of several players
// each player's in rule, out rule and No Bulls are chosen here.
#include <array>

#include "scorer/engine/options/options_frame.h"

namespace quiverly {

struct PlayerRules {
  bool bDblIn = false, bMstIn = false, bDblOut = false, bMstOut = false, bNoBull = false;
};
using RulesTable = std::array<PlayerRules, 5>;  // players 1..4

class ZeroOneRulesWindow final : public OptionsFrame {
 public:
  ZeroOneRulesWindow();
  void SetUpWindow(const RulesTable& rules, int iPlayers);
  bool Click(std::string_view name) override;
  void ClickOk() { Ok(); }
  // The rules OK hands back, players 1..4 (valid once closed).
  const RulesTable& UpdateOptions() const { return result_; }

  Control fra01Option;
  Control lblPlayer[5], chkDblIn[5], chkMstIn[5], chkDblOut[5], chkMstOut[5], chkNoBull[5];

 private:
  bool SegmentKey(int index) override;
  void Ok() override;
  void Toggle(Control* row, int column);
  std::array<Control*, 5> Row(int column);
  int players_ = 1;
  RulesTable result_{};
};

}  // namespace quiverly
