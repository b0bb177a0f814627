#pragma once
// The end-of-match screen of the scorer: the statistics drawn over the board, the award and bull
// summaries, and the rankings entered and shown over the menu.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "scorer/engine/host.h"
#include "scorer/engine/records/high_score_store.h"
#include "scorer/engine/records/ranking_display.h"
#include "scorer/engine/scorer.h"

namespace quiverly {

// One line per award won, in the screen's order; "" without awards. On the screen the lines are
// indented with two full-width blanks and end in "\n", in the result texts five blanks and "\r\n".
std::string AwardSummaryText(const std::array<int, kAwardCount>& counts, bool forScreen);
// The inner and outer bulls hit, each line only when above 0.
std::string BullSummaryText(int innerBulls, int outerBulls, bool forScreen);

class MatchResultScreen final : public ResultScreen {
 public:
  explicit MatchResultScreen(Scorer& scorer) : s_(scorer) {}

  void ShowStatsScreen(bool altView) override;
  std::string AwardSummary(int player, bool forScreen) override;
  std::string BullSummary(int player, bool forScreen);
  void UpdateRankings(bool record, bool show) override;
  void RankingsSaved(bool kept) override { rankings_.Saved(kept); }
  // The name a new entry is made with: the player's own name, or the one typed at the prompt.
  std::string AskHighScoreName(int player, int rank);

 private:
  void PrepareBoard();
  void ShowAverageColumns(const std::string& header, const std::array<std::string, 5>& values);
  void ShowVsPanel(bool marks, bool whole);
  void ShowHeadToHead(bool alternate, bool marks);
  void ShowMarksTable(const std::string& rowCaptions, const std::array<std::string, 5>& columns,
                      const std::string& title);
  void ShowCricketCountUp();
  void ShowBullShoot();
  void RecordMatch();
  void ShowRanking();
  // The ranking the menu shows for the game and options chosen; nothing when it has none.
  std::optional<RankingView> MenuRankingView() const;
  // The ranking's caption, built again only when the view or the entries changed: the match end,
  // which has the entries at hand, builds it for the result screen's close.
  const std::string& CaptionFor(const RankingView& view);

  struct Caption {
    std::string section, title;
    std::uint64_t revision = 0;
    std::string text;
  };

  Scorer& s_;
  HighScoreStore rankings_;
  std::optional<Caption> caption_;
};

}  // namespace quiverly
