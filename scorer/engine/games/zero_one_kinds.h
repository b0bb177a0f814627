#pragma once
// The six zero-one games: start score, default round limit and record code of each kind. The one
// table the game, the records and the rankings read.
#include <array>
#include <string_view>

namespace quiverly {

struct ZeroOneKind {
  int kind;                     // iGameKind
  int defScore;                 // iDefScore
  int defRounds;                // default iMaxRound
  std::string_view codePrefix;  // GAME_KIND starts with it ("B01_")
  std::string_view label;       // the start score as results and rankings name it
};

inline constexpr std::array<ZeroOneKind, 6> kZeroOneKinds = {{
    {5, 301, 10, "301_", "301"},
    {6, 501, 15, "501_", "501"},
    {7, 701, 20, "701_", "701"},
    {11, 901, 20, "901_", "901"},
    {12, 1101, 20, "B01_", "1101"},
    {13, 1501, 20, "F01_", "1501"},
}};

// The row of a zero-one kind; nullptr for any other kind.
constexpr const ZeroOneKind* FindZeroOneKind(int kind) {
  for (const ZeroOneKind& k : kZeroOneKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace quiverly
