#include "scorer/engine/records/ranking_display.h"

#include "common/text_format.h"
#include "scorer/engine/records/ranking_rules.h"

namespace quiverly {
namespace {

constexpr int kNameWidth = 14;
constexpr int kZeroOneDartsBase = 1000;

// The line style of a ranking section: its own choice when the section is one the menu shows,
// else the fallback choice of the ranking whose code it starts with.
RankingLine LineOf(std::string_view section) {
  const RankingChoice* byCode = nullptr;
  for (int kind = 1; kind <= kGameKindCount; ++kind) {
    const GameRanking* ranking = FindRankedGame(kind);
    if (ranking == nullptr || !section.starts_with(ranking->code)) continue;
    for (const RankingChoice& choice : ranking->choices)
      if (section.substr(ranking->code.size()) == choice.sectionTail) return choice.line;
    if (byCode == nullptr && !ranking->choices.empty()) byCode = &ranking->choices.back();
  }
  return byCode ? byCode->line : RankingLine::kPlain;
}

// Right-aligned; a wider number is shown whole rather than cut.
std::string RightAligned(int n, std::size_t width) {
  std::string digits = std::to_string(n);
  return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

// A cricket value is marks per round times 100: 150 reads 1.50.
std::string Hundredths(int value) {
  std::string fraction = std::to_string(value % 100);
  if (fraction.size() < 2) fraction.insert(0, "0");
  return std::to_string(value / 100) + "." + fraction;
}

std::string CaptionLine(RankingLine style, const HighScoreEntry& e) {
  const std::string rank = RightAligned(e.rank, 2) + "位 ";
  const std::string who = " [ " + FixWidth(e.name, kNameWidth) + " : " + e.date + " ]";
  switch (style) {
    case RankingLine::kDarts:
      return "  " + rank + RightAligned(kZeroOneDartsBase - e.value, 2) + " darts" + who + " " + e.etc;
    case RankingLine::kMarksPerRound:
      return "  " + rank + "stats " + Hundredths(e.value) + who;
    case RankingLine::kLowScore:
      return "     " + rank + RightAligned(kLowScoreBase - e.value, 4) + who;
    case RankingLine::kPlain:
      break;
  }
  return "     " + rank + RightAligned(e.value, 4) + who;
}

}  // namespace

std::optional<RankingView> RankingViewForMenu(int gameKind, const std::array<bool, 6>& chkOption,
                                              bool lastCricketCutThroat) {
  const GameRanking* ranking = FindRankedGame(gameKind);
  if (ranking == nullptr) return std::nullopt;
  for (const RankingChoice& choice : ranking->choices) {
    if (!choice.allOf.AllOf(chkOption) || !choice.anyOf.AnyOf(chkOption)) continue;
    if (choice.cutThroat && !lastCricketCutThroat) continue;
    return RankingView{std::string(ranking->code) + std::string(choice.sectionTail),
                       std::string(ranking->titleHead) + std::string(choice.title)};
  }
  return std::nullopt;
}

std::string RankingCaption(const RankingView& view, const std::vector<HighScoreEntry>& entries) {
  if (entries.empty() || entries.front().value <= 0) return {};
  const RankingLine style = LineOf(view.section);
  std::string caption = "\n" + view.title + "\n\n";
  for (const HighScoreEntry& e : entries) {
    if (e.value <= 0) break;
    caption += CaptionLine(style, e) + "\n";
  }
  return caption;
}

std::string RankSuffix(int rank) {
  switch (rank) {
    case 1: case 11: case 21: return "st";
    case 2: case 12: case 22: return "nd";
    case 3: case 13: case 23: return "rd";
    default: return "th";
  }
}

std::string HighScoreNamePrompt(int rank) {
  return "HiScore!! [" + std::to_string(rank) + RankSuffix(rank) + "]  Input YourName";
}

}  // namespace quiverly
