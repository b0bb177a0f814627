#pragma once
// The handicap frame of the options window: at the very start of a match of several players,
// each player's start score (zero-one) or start score and marks (cricket).
#include <array>

#include "scorer/engine/options/options_frame.h"

namespace quiverly {

class Host;

// Per player 1..4: entries 0..6 the marks on 20..15 and the bull, entry 7 the start score.
using HandicapTable = std::array<std::array<int, 8>, 5>;
inline constexpr int kHandicapScore = 7;

class HandicapWindow final : public OptionsFrame {
 public:
  explicit HandicapWindow(Host& host);
  void SetUpWindow3(int iPlayers, bool bType01, int iDefScore);
  bool Click(std::string_view name) override;
  void ClickCancel() { ResetKey(); }

  // The result, read by the main window after the window closed.
  HandicapTable iHandicap{};
  bool bSwapNames = false;
  int iHandySelect = 1;

  Control fraHandycap, fraMark, lblPlayerSelect, btnPlus100, btnPlus10, btnPlus1, btnMinus100, btnMinus10,
      btnMinus1, btnSwap, btnCancelHandy;
  Control btnPlayerSelect[5], txtHandyScore[5], btnMark[7];
  Control txtHandyMark[5][7];

 private:
  bool SegmentKey(int index) override;
  bool ResetKey() override;
  void Ok() override;
  void Select(int player);
  void AddScore(int delta);
  void AddMark(int slot);
  bool Press(Control& button);  // a button that takes the click: shown and enabled
  void ResetResult();
  Host& host_;
  int players_ = 1;
  bool type01_ = true;
  int defScore_ = 0;
};

}  // namespace quiverly
