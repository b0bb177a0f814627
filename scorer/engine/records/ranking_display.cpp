/*
 * Turns the rankings into on-screen text. RankingViewForMenu picks the section and title that a
 * menu selection shows, RankingCaption renders that section's entries as a titled list, and
 * HighScoreNamePrompt builds the prompt for a newly reached rank. Each caption line's format comes
 * from LineOf, which matches the section against the ranked games' codes and choice tails. The
 * same stored value can therefore read as a plain score, darts used, a low score or marks per
 * round. Entries are drawn in the order given, best first as the store keeps them.
 */
#include "scorer/engine/records/ranking_display.h"

#include <charconv>

#include "common/text_format.h"
#include "scorer/engine/records/ranking_rules.h"

namespace quiverly {
namespace {

constexpr int kNameWidth = 14;
// A zero-one darts value is shown as this base minus the value: 985 shows as 15 darts, so a higher
// stored value means fewer darts.
constexpr int kZeroOneDartsBase = 1000;

// The line style of a ranking section: its own choice when the section is one the menu shows,
// else the fallback choice of the ranking whose code it starts with.
RankingLine LineOf(std::string_view section) {
  const RankingChoice* byCode = nullptr;
  for (int kind = 1; kind <= kGameKindCount; ++kind) {
    const GameRanking* ranking = FindRankedGame(kind);
    // Only rankings whose code is a prefix of the section count; the first of them with any
    // choices supplies the fallback style.
    if (ranking == nullptr || !section.starts_with(ranking->code)) continue;
    for (const RankingChoice& choice : ranking->choices)
      if (section.substr(ranking->code.size()) == choice.sectionTail) return choice.line;
    if (byCode == nullptr && !ranking->choices.empty()) byCode = &ranking->choices.back();
  }
  return byCode ? byCode->line : RankingLine::kPlain;
}

// Right-aligned; a wider number is shown whole rather than cut.
void AppendRightAligned(std::string& out, int n, std::size_t width) {
  char digits[16];
  // Sixteen bytes hold any int with its sign, so the conversion always has room.
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  const auto length = static_cast<std::size_t>(end - digits);
  if (length < width) out.append(width - length, ' ');
  out.append(digits, length);
}

// A cricket value is marks per round times 100: 150 reads 1.50.
std::string Hundredths(int value) {
  std::string fraction = std::to_string(value % 100);
  // One-digit remainders are padded: 105 gives 1.05, not 1.5.
  if (fraction.size() < 2) fraction.insert(0, "0");
  return std::to_string(value / 100) + "." + fraction;
}

// One line of the ranking, appended in place: the caption is built at every result screen.
void AppendCaptionLine(std::string& out, RankingLine style, const HighScoreEntry& e) {
  // Darts and marks-per-round lines get the shorter indent because their value part is wider than
  // a four-digit number.
  out += style == RankingLine::kDarts || style == RankingLine::kMarksPerRound ? "  " : "     ";
  AppendRightAligned(out, e.rank, 2);
  out += "位 ";
  switch (style) {
    case RankingLine::kDarts:
      AppendRightAligned(out, kZeroOneDartsBase - e.value, 2);
      out += " darts";
      break;
    case RankingLine::kMarksPerRound:
      out += "stats ";
      out += Hundredths(e.value);
      break;
    case RankingLine::kLowScore:
      AppendRightAligned(out, kLowScoreBase - e.value, 4);
      break;
    case RankingLine::kPlain:
      AppendRightAligned(out, e.value, 4);
      break;
  }
  out += " [ ";
  out += FixWidth(e.name, kNameWidth);
  out += " : ";
  out += e.date;
  out += " ]";
  if (style == RankingLine::kDarts) {
    out += ' ';
    out += e.etc;
  }
}

}  // namespace

std::optional<RankingView> RankingViewForMenu(int gameKind, const std::array<bool, 6>& chkOption,
                                              bool lastCricketCutThroat) {
  const GameRanking* ranking = FindRankedGame(gameKind);
  if (ranking == nullptr) return std::nullopt;
  for (const RankingChoice& choice : ranking->choices) {
    // Choices are tried in order and the first whose option tests pass wins, so the order decides
    // between choices that both pass.
    if (!choice.allOf.AllOf(chkOption) || !choice.anyOf.AnyOf(chkOption)) continue;
    if (choice.cutThroat && !lastCricketCutThroat) continue;
    return RankingView{std::string(ranking->code) + std::string(choice.sectionTail),
                       std::string(ranking->titleHead) + std::string(choice.title)};
  }
  return std::nullopt;
}

std::string RankingCaption(const RankingView& view, const std::vector<HighScoreEntry>& entries) {
  // There is no caption when the list is empty or its best value is not positive; later lines stop
  // at the first value that is not positive.
  if (entries.empty() || entries.front().value <= 0) return {};
  const RankingLine style = LineOf(view.section);
  std::string caption;
  caption.reserve(view.title.size() + 3 + entries.size() * 64);
  caption += '\n';
  caption += view.title;
  caption += "\n\n";
  for (const HighScoreEntry& e : entries) {
    if (e.value <= 0) break;
    AppendCaptionLine(caption, style, e);
    caption += '\n';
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
  // Rank 3 gives "HiScore!! [3rd]  Input YourName".
  return "HiScore!! [" + std::to_string(rank) + RankSuffix(rank) + "]  Input YourName";
}

}  // namespace quiverly
