#include "scorer/engine/records/ranking_display.h"

#include "common/text_format.h"
#include "scorer/engine/records/ranking_rules.h"

namespace quiverly {
namespace {

constexpr int kNameWidth = 14;
constexpr int kZeroOneDartsBase = 1000;

enum class LineStyle { kZeroOne, kCricket, kLowScore, kPlain };

LineStyle StyleOf(std::string_view section) {
  if (IsZeroOneCode(section)) return LineStyle::kZeroOne;
  if (section.starts_with("SCR_")) return LineStyle::kCricket;
  if (section == "CU__L__") return LineStyle::kLowScore;
  return LineStyle::kPlain;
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

std::string CaptionLine(LineStyle style, const HighScoreEntry& e) {
  const std::string rank = RightAligned(e.rank, 2) + "位 ";
  const std::string who = " [ " + FixWidth(e.name, kNameWidth) + " : " + e.date + " ]";
  switch (style) {
    case LineStyle::kZeroOne:
      return "  " + rank + RightAligned(kZeroOneDartsBase - e.value, 2) + " darts" + who + " " + e.etc;
    case LineStyle::kCricket:
      return "  " + rank + "stats " + Hundredths(e.value) + who;
    case LineStyle::kLowScore:
      return "     " + rank + RightAligned(kLowScoreBase - e.value, 4) + who;
    case LineStyle::kPlain:
      break;
  }
  return "     " + rank + RightAligned(e.value, 4) + who;
}

RankingView CountUpView(const std::array<bool, 6>& opt) {
  const bool multiple = opt[5] || opt[2];
  if (opt[1]) return {"CU__L__", "   LOWSCORE COUNT UP RANKING"};
  if (opt[0] && multiple) return {"CU__FM_", "   MULTIPLE COUNT UP RANKING"};
  if (opt[0]) return {"CU__F__", "   COUNT UP RANKING"};
  if (multiple) return {"CU__SM_", "   MULTIPLE COUNT UP [BULL SEPARATE] RANKING"};
  return {"CU__S__", "   COUNT UP [BULL SEPARATE] RANKING"};
}

RankingView ZeroOneView(const RankedGame& game, const std::array<bool, 6>& opt) {
  const std::string prefix(game.codePrefix);
  const std::string title = "   ZERO ONE " + std::string(game.label) + " RANKING";
  if (opt[0]) return {prefix + "F__", title + " [FAT BULL]"};
  if (opt[5]) return {prefix + "N__", title + " [NO BULLS]"};
  return {prefix + "S__", title + " [BULL SEPARATE]"};
}

RankingView HalfItView(const std::array<bool, 6>& opt) {
  if (opt[1]) return {"HLF_M__", "   MASTER HALF-IT RANKING"};
  if (opt[2]) return {"HLF_G__", "   GRAND MASTER HALF-IT RANKING"};
  return {"HLF_S__", "   HALF-IT RANKING"};
}

}  // namespace

std::optional<RankingView> RankingViewForMenu(int gameKind, const std::array<bool, 6>& chkOption,
                                              bool lastCricketCutThroat) {
  const RankedGame* game = FindRankedGame(gameKind);
  if (game == nullptr) return std::nullopt;
  switch (game->family) {
    case RankingFamily::kCountUp:
      return CountUpView(chkOption);
    case RankingFamily::kCricketCountUp:
      return RankingView{"CCU_S__", "   CRICKET COUNT UP RANKING"};
    case RankingFamily::kEaglesEye:
      return chkOption[0] ? RankingView{"EE__F__", "   EAGLES EYE [FAT BULL] RANKING"}
                          : RankingView{"EE__S__", "   EAGLES EYE RANKING"};
    case RankingFamily::kZeroOne:
      return ZeroOneView(*game, chkOption);
    case RankingFamily::kCricket:
      return lastCricketCutThroat ? RankingView{"SCR_SC_", "   STANDARD (CUT THROAT) CRICKET RANKING"}
                                  : RankingView{"SCR_SN_", "   STANDARD (NORMAL) CRICKET RANKING"};
    case RankingFamily::kHalfIt:
      return HalfItView(chkOption);
  }
  return std::nullopt;
}

std::string RankingCaption(const RankingView& view, const std::vector<HighScoreEntry>& entries) {
  if (entries.empty() || entries.front().value <= 0) return {};
  const LineStyle style = StyleOf(view.section);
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
