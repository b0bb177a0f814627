// Entering a finished match in the rankings, and the ranking shown over the menu.
#include <cmath>
#include <optional>

#include "common/stats_schema.h"
#include "scorer/engine/catalogue.h"
#include "scorer/engine/records/high_scores.h"
#include "scorer/engine/records/ranking_display.h"
#include "scorer/engine/records/ranking_rules.h"
#include "scorer/engine/form_layout.h"
#include "scorer/engine/records/result_screen.h"

namespace quiverly {
namespace {

constexpr int kNoComputerSeat = 4;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

CalendarTime ToCalendar(const LocalDateTime& t) { return {t.year, t.month, t.day, t.hour, t.minute, t.second}; }

}  // namespace

void MatchResultScreen::UpdateRankings(bool record, bool show) {
  if (record) {
    if (FindRankedGame(s_.match().iGameKind) == nullptr) return;
    if (!s_.match().bNonStdRounds && !s_.match().bHandicap) RecordMatch();
  }
  Control& label = s_.display().lblRanking;
  if (show) {
    ShowRanking();
    return;
  }
  // Armed: invisible until the next call that shows.
  label.opaque = false;
  label.Touch();
  label.SetText("");
  label.SetVisible(true);
}

void MatchResultScreen::RecordMatch() {
  // Entered in memory; the file changes with the match's other records, all or none.
  const bool readable = rankings_.Refresh();
  for (int p = 1; p <= s_.match().iPlayerMax && p <= kMaxPlayers; ++p) {
    const std::size_t pi = At(p);
    RankingCandidate c;
    c.gameKind = s_.match().iGameKind;
    c.lowScore = s_.match().bLowScore;
    c.multiple = s_.match().bMultiple || s_.match().bMultiple2;
    c.nonStdRounds = s_.match().bNonStdRounds;
    c.handicap = s_.match().bHandicap;
    // Seat 4 stands for "no computer", so a fourth human player is never taken for one.
    c.computer = p != kNoComputerSeat && (p == s_.iRoboPlayer || p == s_.iRoboPlayer2);
    c.score = s_.match().iScore[pi];
    c.rankValue = s_.match().stats.iRankValue[pi];
    c.checkedOut = s_.match().iScore[pi] == 0;
    const std::optional<int> value = RankingEntryValue(c);
    if (!value) continue;
    const std::string& code = s_.match().strStatsField[kFieldGameKind][pi];
    const int rank = rankings_.RankOf(code, *value);
    if (rank < 1) continue;
    const std::string name = AskHighScoreName(p, rank);
    if (readable) rankings_.Add(code, *value, name, ToCalendar(s_.LocalNow()));
    // A file that is there but cannot be read is left alone rather than replaced.
    if (!readable) s_.StageRankings(std::nullopt);
  }
  if (std::optional<std::string> bytes = rankings_.TakeChanges()) s_.StageRankings(std::move(bytes));
  // Not refreshed here: the entries just handed over are not in the file yet.
  if (const std::optional<RankingView> view = MenuRankingView()) CaptionFor(*view);
}

std::optional<RankingView> MatchResultScreen::MenuRankingView() const {
  std::array<bool, 6> options{};
  for (int i = 0; i < 6; ++i) options[At(i)] = s_.display().chkOption[i].checked;
  return RankingViewForMenu(s_.match().iGameKind, options, s_.match().bCutThroat);
}

const std::string& MatchResultScreen::CaptionFor(const RankingView& view) {
  const std::vector<HighScoreEntry>& entries = rankings_.Section(view.section);
  if (!caption_ || caption_->section != view.section || caption_->title != view.title ||
      caption_->revision != rankings_.Revision())
    caption_ = Caption{view.section, view.title, rankings_.Revision(), RankingCaption(view, entries)};
  return caption_->text;
}

std::string MatchResultScreen::AskHighScoreName(int player, int rank) {
  Display& d = s_.display();
  const std::size_t pi = At(player);
  const std::string label = d.lblPlayerLabel[player].text;
  if (label != "PLAYER" + std::to_string(player)) {
    s_.match().strStatsField[kFieldPlayerName][pi] = label;
    return label;
  }
  NameEntryRequest request;
  request.focusRow = player;
  request.playerMax = s_.match().iPlayerMax;
  request.rowEnabled[pi] = true;
  request.message = HighScoreNamePrompt(rank);
  request.names = s_.match().strPlayerName;
  s_.ApplyNumLockEdit();
  s_.RunNameEntry(request);
  s_.ApplyNumLockPlay();
  const std::string name = s_.match().strPlayerName[pi];
  s_.match().strStatsField[kFieldPlayerName][pi] = name;
  d.lblPlayerLabel[player].SetText(name);
  return name;
}

void MatchResultScreen::ShowRanking() {
  Display& d = s_.display();
  Control& label = d.lblRanking;
  const std::optional<RankingView> view = MenuRankingView();
  if (!view) {
    label.SetVisible(false);
    return;
  }
  // Proportions of the board, the window's part that shows the game: measured on the whole form
  // the box would run into the control panel on its right.
  const int width = kBoardWidth;
  const int height = kBoardHeight;
  label.SetWidth(static_cast<int>(std::lround(width * 0.65)));
  label.SetHeight(static_cast<int>(std::lround(height * 0.6)));
  label.SetLeft(static_cast<int>(std::lround(width / 6.5)));
  label.SetTop(static_cast<int>(std::lround(height * 0.1)));
  rankings_.Refresh();
  const std::string& caption = CaptionFor(*view);
  // Each call toggles: an armed (transparent) label shows the ranking, a shown one goes away.
  if (!caption.empty() && !label.opaque) {
    label.SetText(caption);
    label.opaque = true;
    label.Touch();
    label.SetVisible(true);
    return;
  }
  label.SetVisible(false);
  label.SetText("");
}

}  // namespace quiverly
