#include "scorer/engine/records/ranking_rules.h"

#include "scorer/engine/games/zero_one_kinds.h"

namespace quiverly {
namespace {

using enum RankingFamily;

constexpr RankedGame kRankedGames[] = {
    {1, kCountUp, 300, 600, "", ""},
    {2, kCricketCountUp, 150, 150, "", ""},
    {4, kEaglesEye, 100, 100, "", ""},
    {5, kZeroOne, 1, 1, FindZeroOneKind(5)->codePrefix, FindZeroOneKind(5)->label},
    {6, kZeroOne, 1, 1, FindZeroOneKind(6)->codePrefix, FindZeroOneKind(6)->label},
    {7, kZeroOne, 1, 1, FindZeroOneKind(7)->codePrefix, FindZeroOneKind(7)->label},
    {8, kCricket, 150, 150, "", ""},
    {11, kZeroOne, 1, 1, FindZeroOneKind(11)->codePrefix, FindZeroOneKind(11)->label},
    {12, kZeroOne, 1, 1, FindZeroOneKind(12)->codePrefix, FindZeroOneKind(12)->label},
    {13, kZeroOne, 1, 1, FindZeroOneKind(13)->codePrefix, FindZeroOneKind(13)->label},
    {14, kHalfIt, 150, 150, "", ""},
};

}  // namespace

const RankedGame* FindRankedGame(int gameKind) {
  for (const RankedGame& game : kRankedGames) {
    if (game.gameKind == gameKind) return &game;
  }
  return nullptr;
}

bool IsZeroOneCode(std::string_view gameCode) {
  for (const RankedGame& game : kRankedGames) {
    if (game.family == kZeroOne && gameCode.starts_with(game.codePrefix)) return true;
  }
  return false;
}

std::optional<int> RankingEntryValue(const RankingCandidate& c) {
  const RankedGame* game = FindRankedGame(c.gameKind);
  if (game == nullptr || c.computer || c.nonStdRounds || c.handicap) return std::nullopt;
  switch (game->family) {
    case kCountUp:
      if (c.lowScore) {
        if (c.score < 0 || c.score > kLowScoreMaximum) return std::nullopt;
        return kLowScoreBase - c.score;
      }
      if (c.score < (c.multiple ? game->minimumMultiple : game->minimum)) return std::nullopt;
      return c.score;
    case kCricketCountUp:
    case kEaglesEye:
    case kHalfIt:
      if (c.score < game->minimum) return std::nullopt;
      return c.score;
    case kZeroOne:
      // Only the player who checked out has darts to rank; the others keep a rank value of 0.
      if (!c.checkedOut || c.rankValue < game->minimum) return std::nullopt;
      return c.rankValue;
    case kCricket:
      if (c.rankValue < game->minimum) return std::nullopt;
      return c.rankValue;
  }
  return std::nullopt;
}

}  // namespace quiverly
