#pragma once
// The game catalogue: the fifteen game kinds and everything the shared screens need to know about
// each of them (menu label, settings key, option boxes and their rules, ranking, statistics
// screen). The one table every other unit asks, so that no shared unit names a game kind.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace quiverly {

inline constexpr int kGameKindCount = 15;
inline constexpr int kMenuPositions = 20;  // menu positions 1..20 (the selector steps through 1..15)

enum GameKind : int {
  kCountUp = 1, kCricketCountUp = 2, kRotation = 3, kEaglesEye = 4, k301 = 5, k501 = 6, k701 = 7, kCricket = 8,
  kRoundTheClock = 9, kArrangeMania = 10, k901 = 11, k1101 = 12, k1501 = 13, kHalfIt = 14, kBullShoot = 15,
};

// The option check boxes chkOption(0..5) as a set: bit i stands for box i.
class OptionBoxes {
 public:
  constexpr OptionBoxes() = default;
  constexpr OptionBoxes(std::initializer_list<int> boxes) {
    for (int b : boxes) bits_ = static_cast<std::uint8_t>(bits_ | (1u << b));
  }
  constexpr bool Has(int box) const { return box >= 0 && box < 6 && (bits_ >> box & 1u) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  // True when every box of the set is checked.
  constexpr bool AllOf(const std::array<bool, 6>& checked) const {
    for (int b = 0; b < 6; ++b)
      if (Has(b) && !checked[static_cast<std::size_t>(b)]) return false;
    return true;
  }
  // True when the set is empty or one of its boxes is checked.
  constexpr bool AnyOf(const std::array<bool, 6>& checked) const {
    if (Empty()) return true;
    for (int b = 0; b < 6; ++b)
      if (Has(b) && checked[static_cast<std::size_t>(b)]) return true;
    return false;
  }

 private:
  std::uint8_t bits_ = 0;
};

// Checking one box of a group unchecks the others; a keepOne group never ends up empty (clicking
// its last checked box checks it again).
struct OptionGroup {
  OptionBoxes boxes{};
  bool keepOne = false;
};

// Which player counts a box is enabled for; 0..0 leaves the box as its caption decides.
struct PlayerRange {
  int least = 0;
  int most = 0;
};

// The options when the computer plays: every box outside `free` is disabled and set to whether it
// is in `checked`; round extension is off.
struct ComputerOptions {
  bool allowed = false;
  OptionBoxes free{};
  OptionBoxes checked{};
};

struct MenuRules {
  std::array<OptionGroup, 3> groups{};
  OptionBoxes alwaysChecked{};     // boxes that are checked whenever the game is selected
  OptionBoxes keptWhenDisabled{};  // "---" boxes that keep their value instead of being cleared
  std::array<PlayerRange, 6> boxPlayers{};
  std::span<const std::string_view> optionList{};  // items of cboOption; empty: no list
  ComputerOptions computer{};
};

// How a ranking entry value is taken from a player's result.
enum class RankingRule {
  kScore,                // the score, at least the minimum
  kScoreOrLowScore,      // as kScore (minimumMultiple with Multiple); LowScore ranks the inverted score
  kRankValueOnCheckout,  // the rank value of the player who finished on 0, at least the minimum
  kRankValue,            // the rank value, at least the minimum
};

// How one line of the ranking caption shows the stored value.
enum class RankingLine { kPlain, kLowScore, kDarts, kMarksPerRound };

// One ranking of a game: chosen when every box of allOf and one of anyOf is checked (and the last
// cricket match was cut throat when cutThroat is set); the first match wins.
struct RankingChoice {
  OptionBoxes allOf{};
  OptionBoxes anyOf{};
  bool cutThroat = false;
  std::string_view sectionTail;  // appended to GameRanking::code
  std::string_view title;        // appended to GameRanking::titleHead
  RankingLine line = RankingLine::kPlain;
};

struct GameRanking {
  RankingRule rule;
  int minimum;          // least qualifying score, or rank value
  int minimumMultiple;  // with the Multiple or Multiple2 option
  std::string_view code;       // the section starts with it ("CU__", "501_")
  std::string_view titleHead;
  std::span<const RankingChoice> choices;
  bool foldsInOutOptions = false;  // entries keep the Bull/In/Out letters of the code in etc
};

// What the statistics screen after a match shows.
enum class StatsLayout {
  kNoScreen,
  kAveragePoints,       // one column per player with the average points per round
  kMarksPerNumber,      // marks per cricket number and the average marks per round
  kHeadToHeadPoints,    // the V.S panel with points (two players), else the average columns
  kHeadToHeadMarks,     // the V.S panel with marks, the cricket board hidden
  kBullCounts,          // bulls per player
};

struct GameInfo {
  int kind;
  std::string_view label;    // lblGameType caption, two leading blanks
  std::string_view keyName;  // x of IDX_GAME_x, FC_GAME_x, BC_GAME_x
  std::array<std::string_view, 6> optionCaptions;  // "---" boxes are disabled and unchecked
  bool roundExtendEnabled;
  MenuRules menu;
  const GameRanking* ranking;  // nullptr: the game keeps no ranking
  StatsLayout stats;
  bool statsWithChangedRounds;  // statistics are recorded even after the round count changed
  bool numberBoard;             // played on the cricket number board (marks effect around it)
};

// Kind 1..15; nullptr outside.
const GameInfo* FindGame(int kind);
// The order in which the game table is loaded (a later game takes a shared position).
const std::array<int, kGameKindCount>& GameLoadOrder();
std::string_view GameLabel(int kind);  // "" for an unknown kind
// The menu rules of a kind; an unknown kind gets the standard groups.
const MenuRules& GameMenuRules(int kind);

}  // namespace quiverly
