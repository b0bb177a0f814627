/*
 * Decides from the game catalogue which games keep a ranking, and turns one player's end-of-match
 * result into the value that result is ranked with. FindRankedGame is the lookup the other two
 * functions build on. RankingEntryValue rejects computer seats, changed round counts and handicaps
 * before it applies any game's rule.
 */
#include "scorer/engine/records/ranking_rules.h"

#include <algorithm>
#include <vector>

namespace quiverly {

const GameRanking* FindRankedGame(int gameKind) {
  const GameInfo* game = FindGame(gameKind);
  return game ? game->ranking : nullptr;
}

bool FoldsInOutOptions(std::string_view gameCode) {
  // The codes of the games that fold, taken from the catalogue once.
  static const std::vector<std::string_view> kFolding = [] {
    std::vector<std::string_view> codes;
    for (int kind = 1; kind <= kGameKindCount; ++kind) {
      const GameRanking* ranking = FindRankedGame(kind);
      if (ranking && ranking->foldsInOutOptions) codes.push_back(ranking->code);
    }
    return codes;
  }();
  // Matches by prefix, so any code that begins with a folding game's code counts.
  return std::any_of(kFolding.begin(), kFolding.end(),
                     [&](std::string_view code) { return gameCode.starts_with(code); });
}

std::optional<int> RankingEntryValue(const RankingCandidate& c) {
  const GameRanking* game = FindRankedGame(c.gameKind);
  if (game == nullptr || c.computer || c.nonStdRounds || c.handicap) return std::nullopt;
  switch (game->rule) {
    case RankingRule::kScoreOrLowScore:
      if (c.lowScore) {
        if (c.score < 0 || c.score > kLowScoreMaximum) return std::nullopt;
        // Example: a score of 250 ranks as 9750 and a score of 300 as 9700, so the lower score
        // sorts higher.
        return kLowScoreBase - c.score;
      }
      if (c.score < (c.multiple ? game->minimumMultiple : game->minimum)) return std::nullopt;
      return c.score;
    case RankingRule::kScore:
      if (c.score < game->minimum) return std::nullopt;
      return c.score;
    case RankingRule::kRankValueOnCheckout:
      // Only the player who checked out has darts to rank; the others keep a rank value of 0.
      if (!c.checkedOut || c.rankValue < game->minimum) return std::nullopt;
      return c.rankValue;
    case RankingRule::kRankValue:
      if (c.rankValue < game->minimum) return std::nullopt;
      return c.rankValue;
  }
  return std::nullopt;
}

}  // namespace quiverly
