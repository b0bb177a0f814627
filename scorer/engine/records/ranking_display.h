#pragma once
// What the ranking label shows: the ranking of the game selected on the menu, its caption, and
// the prompt that asks a new entry for a name.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "scorer/engine/records/high_scores.h"

namespace quiverly {

struct RankingView {
  std::string section;
  std::string title;
};

// The ranking of the selected game and the option check boxes chkOption(0..5); cricket follows
// the Cut Throat setting of the last cricket match. Nothing for a game without a ranking.
std::optional<RankingView> RankingViewForMenu(int gameKind, const std::array<bool, 6>& chkOption,
                                              bool lastCricketCutThroat);

// A line break, the title, two line breaks and one line per entry; empty when there is no entry.
std::string RankingCaption(const RankingView& view, const std::vector<HighScoreEntry>& entries);

// "st", "nd", "rd" or "th" after a rank.
std::string RankSuffix(int rank);

// "HiScore!! [11st]  Input YourName"
std::string HighScoreNamePrompt(int rank);

}  // namespace quiverly
