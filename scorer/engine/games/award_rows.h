#pragma once
// A turn earns one award at most: each game lists its awards as rows, best first, and the first
// row whose condition holds is played.
#include <span>

#include "scorer/engine/games/match_context.h"

namespace quiverly {

struct AwardRow {
  bool holds;
  int sound;
  int kind;
};

inline void ShowFirstAward(MatchContext& s, int player, std::span<const AwardRow> rows, bool allowed) {
  for (const AwardRow& row : rows)
    if (row.holds) {
      s.ShowAward(player, row.sound, row.kind, allowed);
      return;
    }
}

}  // namespace quiverly
