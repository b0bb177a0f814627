#pragma once
// The game catalogue: the fifteen game kinds, their menu labels, settings key names and option
// box captions. The one table every other unit asks.
#include <array>
#include <string_view>

namespace quiverly {

inline constexpr int kGameKindCount = 15;
inline constexpr int kMenuPositions = 20;  // menu positions 1..20 (the selector steps through 1..15)

enum GameKind : int {
  kCountUp = 1, kCricketCountUp = 2, kRotation = 3, kEaglesEye = 4, k301 = 5, k501 = 6, k701 = 7, kCricket = 8,
  kRoundTheClock = 9, kArrangeMania = 10, k901 = 11, k1101 = 12, k1501 = 13, kHalfIt = 14, kBullShoot = 15,
};

struct GameInfo {
  int kind;
  std::string_view label;    // lblGameType caption, two leading blanks
  std::string_view keyName;  // x of IDX_GAME_x, FC_GAME_x, BC_GAME_x
  std::array<std::string_view, 6> optionCaptions;  // "---" boxes are disabled and unchecked
  bool roundExtendEnabled;
};

// Kind 1..15; nullptr outside.
const GameInfo* FindGame(int kind);
// The order in which the game table is loaded (a later game takes a shared position).
const std::array<int, kGameKindCount>& GameLoadOrder();
bool IsZeroOne(int kind);
std::string_view GameLabel(int kind);  // "" for an unknown kind

}  // namespace quiverly
