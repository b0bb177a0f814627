/*
 * Holds the fixed game table, one GameInfo per kind 1..15 stored at index kind-1, together with
 * the load order and lookups. Each entry carries the menu label, settings key, option captions,
 * menu rules, ranking and statistics layout. A ranking is a GameRanking wrapping an ordered list
 * of RankingChoice. The zero-one rankings take their section code from the zero-one kind table
 * during constant evaluation. For a kind outside 1..15, the lookups answer nullptr, an empty label
 * or the standard menu rules.
 */
#include "scorer/engine/catalogue.h"

#include "scorer/engine/games/zero_one_kinds.h"

namespace quiverly {

namespace {
constexpr std::string_view kNone = "---";
// Games that use none of the six boxes share this. Rotation still keeps box 0's value through
// keptWhenDisabled.
constexpr std::array<std::string_view, 6> kNoCaptions = {kNone, kNone, kNone, kNone, kNone, kNone};
constexpr std::array<std::string_view, 6> kZeroOneCaptions = {"Fat Bull",   "Double In",  "Master In",
                                                              "Double Out", "Master Out", "No Bulls"};

// In/Out pairs and Fat Bull against No Bulls exclude each other unless a game says otherwise.
constexpr std::array<OptionGroup, 3> kStandardGroups = {{{{1, 2}}, {{3, 4}}, {{0, 5}}}};
constexpr MenuRules kStandardMenu{.groups = kStandardGroups};

// Items of the round-the-clock option list, in the order shown.
constexpr std::string_view kRoundOrders[] = {"1. Clockwise",    "2. CClockwise",    "3. Small Order",
                                             "4. Large Order", "5. Diagonal Line", "6. Random"};

// The computer plays zero-one with Fat Bull only; in cricket the player may still pick No Overkill.
constexpr MenuRules kZeroOneMenu{.groups = kStandardGroups, .computer = {true, {}, {0}}};

using enum RankingLine;

// The first matching choice wins, so specific entries come first. With Fat Bull and LowScore both
// checked, the LowScore line is chosen. The last row has empty sets, which always match, so it
// catches every state left.
constexpr RankingChoice kCountUpRankings[] = {
    {{1}, {}, false, "L__", "LOWSCORE COUNT UP RANKING", kLowScore},
    {{0}, {5, 2}, false, "FM_", "MULTIPLE COUNT UP RANKING"},
    {{0}, {}, false, "F__", "COUNT UP RANKING"},
    {{}, {5, 2}, false, "SM_", "MULTIPLE COUNT UP [BULL SEPARATE] RANKING"},
    {{}, {}, false, "S__", "COUNT UP [BULL SEPARATE] RANKING"},
};
constexpr RankingChoice kCricketCountUpRankings[] = {{{}, {}, false, "S__", "CRICKET COUNT UP RANKING"}};
constexpr RankingChoice kEaglesEyeRankings[] = {
    {{0}, {}, false, "F__", "EAGLES EYE [FAT BULL] RANKING"},
    {{}, {}, false, "S__", "EAGLES EYE RANKING"},
};
// These titles start with a blank because they are appended to each start score's titleHead, for
// example "   ZERO ONE 501 RANKING [NO BULLS]".
constexpr RankingChoice kZeroOneRankings[] = {
    {{0}, {}, false, "F__", " [FAT BULL]", kDarts},
    {{5}, {}, false, "N__", " [NO BULLS]", kDarts},
    {{}, {}, false, "S__", " [BULL SEPARATE]", kDarts},
};
// Cut throat is tried first. The normal row sets no cut-throat condition, so it takes every other
// cricket match.
constexpr RankingChoice kCricketRankings[] = {
    {{}, {}, true, "SC_", "STANDARD (CUT THROAT) CRICKET RANKING", kMarksPerRound},
    {{}, {}, false, "SN_", "STANDARD (NORMAL) CRICKET RANKING", kMarksPerRound},
};
// Master (box 1) is tested before Grand Master (box 2), so with both checked the Master line wins.
constexpr RankingChoice kHalfItRankings[] = {
    {{1}, {}, false, "M__", "MASTER HALF-IT RANKING"},
    {{2}, {}, false, "G__", "GRAND MASTER HALF-IT RANKING"},
    {{}, {}, false, "S__", "HALF-IT RANKING"},
};

using enum RankingRule;
// Count-up enters a ranking from 300 points, or from 600 with Multiple or Multiple2. LowScore
// ranks the inverted score.
constexpr GameRanking kCountUpRanking{kScoreOrLowScore, 300, 600, "CU__", "   ", kCountUpRankings};
constexpr GameRanking kCricketCountUpRanking{kScore, 150, 150, "CCU_", "   ", kCricketCountUpRankings};
constexpr GameRanking kEaglesEyeRanking{kScore, 100, 100, "EE__", "   ", kEaglesEyeRankings};
constexpr GameRanking kCricketRanking{kRankValue, 150, 150, "SCR_", "   ", kCricketRankings};
constexpr GameRanking kHalfItRanking{kScore, 150, 150, "HLF_", "   ", kHalfItRankings};
// The section of a zero-one ranking starts with the game's record code; the title names the start score.
constexpr GameRanking ZeroOneRanking(int kind, std::string_view titleHead) {
  // Both minimums are 1, and the final true sets foldsInOutOptions. FindZeroOneKind must know the
  // kind, because a null result cannot be dereferenced during constant evaluation.
  return {kRankValueOnCheckout, 1, 1, FindZeroOneKind(kind)->codePrefix, titleHead, kZeroOneRankings, true};
}
constexpr GameRanking k301Ranking = ZeroOneRanking(5, "   ZERO ONE 301 RANKING");
constexpr GameRanking k501Ranking = ZeroOneRanking(6, "   ZERO ONE 501 RANKING");
constexpr GameRanking k701Ranking = ZeroOneRanking(7, "   ZERO ONE 701 RANKING");
constexpr GameRanking k901Ranking = ZeroOneRanking(11, "   ZERO ONE 901 RANKING");
constexpr GameRanking k1101Ranking = ZeroOneRanking(12, "   ZERO ONE 1101 RANKING");
constexpr GameRanking k1501Ranking = ZeroOneRanking(13, "   ZERO ONE 1501 RANKING");

using enum StatsLayout;
// Entry i must hold kind i+1, because FindGame indexes by kind-1 and never reads the kind field.
// The exclusive groups are: count-up's Multiple, LowScore and Multiple2; half-it's three boxes;
// and bull shoot's boxes 0 and 5. Round the clock and arrange mania use keepOne groups, so one
// order, one hit count and one level always stay checked, and arrange mania's Fat Bull is always
// checked.
constexpr std::array<GameInfo, kGameKindCount> kGames = {{
    {.kind = 1, .label = "  COUNT-UP", .keyName = "COUNTUP",
     .optionCaptions = {"Fat Bull", "LowScore", "Multiple2", kNone, kNone, "Multiple"}, .roundExtendEnabled = true,
     .menu = {.groups = {{{{5, 1, 2}}}}}, .ranking = &kCountUpRanking, .stats = kAveragePoints,
     .statsWithChangedRounds = false, .numberBoard = false},
    {.kind = 2, .label = "  CRICKET COUNT-UP", .keyName = "CRI_CU", .optionCaptions = kNoCaptions,
     .roundExtendEnabled = true, .menu = kStandardMenu, .ranking = &kCricketCountUpRanking,
     .stats = kMarksPerNumber, .statsWithChangedRounds = false, .numberBoard = false},
    // Rotation's first box is disabled but keeps its value.
    {.kind = 3, .label = "  ROTATION", .keyName = "ROTATION", .optionCaptions = kNoCaptions,
     .roundExtendEnabled = true, .menu = {.groups = kStandardGroups, .keptWhenDisabled = {0}}, .ranking = nullptr,
     .stats = kNoScreen, .statsWithChangedRounds = false, .numberBoard = false},
    {.kind = 4, .label = "  EAGLE'S EYE", .keyName = "EAGLE",
     .optionCaptions = {"Fat Bull", kNone, kNone, kNone, kNone, kNone}, .roundExtendEnabled = true,
     .menu = kStandardMenu, .ranking = &kEaglesEyeRanking, .stats = kAveragePoints,
     .statsWithChangedRounds = false, .numberBoard = false},
    {.kind = 5, .label = "  301", .keyName = "301", .optionCaptions = kZeroOneCaptions, .roundExtendEnabled = true,
     .menu = kZeroOneMenu, .ranking = &k301Ranking, .stats = kHeadToHeadPoints, .statsWithChangedRounds = false,
     .numberBoard = false},
    {.kind = 6, .label = "  501", .keyName = "501", .optionCaptions = kZeroOneCaptions, .roundExtendEnabled = true,
     .menu = kZeroOneMenu, .ranking = &k501Ranking, .stats = kHeadToHeadPoints, .statsWithChangedRounds = false,
     .numberBoard = false},
    {.kind = 7, .label = "  701", .keyName = "701", .optionCaptions = kZeroOneCaptions, .roundExtendEnabled = true,
     .menu = kZeroOneMenu, .ranking = &k701Ranking, .stats = kHeadToHeadPoints, .statsWithChangedRounds = false,
     .numberBoard = false},
    // Cut Throat needs three players or more, No Overkill two, Not Close one.
    {.kind = 8, .label = "  NORMAL CRICKET", .keyName = "CRICKET",
     .optionCaptions = {"CUT THROAT", "NO OVERKILL", kNone, "NOT CLOSE", kNone, kNone}, .roundExtendEnabled = true,
     .menu = {.groups = kStandardGroups,
              .boxPlayers = {{{3, 4}, {2, 2}, {}, {1, 1}, {}, {}}},
              .computer = {true, {1}, {}}},
     .ranking = &kCricketRanking, .stats = kHeadToHeadMarks, .statsWithChangedRounds = false, .numberBoard = true},
    // The order boxes and the hit-count boxes are two groups that always keep one box checked.
    {.kind = 9, .label = "  ROUND THE CLOCK", .keyName = "ROUND",
     .optionCaptions = {"On Any", "On Doubles", "Need 2 Hit", "On Triples", "Need 3 Hit", "Need 1 Hit"},
     .roundExtendEnabled = true,
     .menu = {.groups = {{{{0, 1, 3}, true}, {{5, 2, 4}, true}}}, .optionList = kRoundOrders}, .ranking = nullptr,
     .stats = kNoScreen, .statsWithChangedRounds = true, .numberBoard = false},
    {.kind = 10, .label = "  ARRANGE MANIA", .keyName = "ARRANGE",
     .optionCaptions = {"Fat Bull", kNone, "LEVEL 2", kNone, "LEVEL 3", "LEVEL 1"}, .roundExtendEnabled = true,
     .menu = {.groups = {{{{5, 2, 4}, true}}}, .alwaysChecked = {0}}, .ranking = nullptr, .stats = kNoScreen,
     .statsWithChangedRounds = false, .numberBoard = false},
    {.kind = 11, .label = "  901", .keyName = "901", .optionCaptions = kZeroOneCaptions, .roundExtendEnabled = true,
     .menu = kZeroOneMenu, .ranking = &k901Ranking, .stats = kHeadToHeadPoints, .statsWithChangedRounds = false,
     .numberBoard = false},
    {.kind = 12, .label = "  1101", .keyName = "1101", .optionCaptions = kZeroOneCaptions,
     .roundExtendEnabled = true, .menu = kZeroOneMenu, .ranking = &k1101Ranking, .stats = kHeadToHeadPoints,
     .statsWithChangedRounds = false, .numberBoard = false},
    {.kind = 13, .label = "  1501", .keyName = "1501", .optionCaptions = kZeroOneCaptions,
     .roundExtendEnabled = true, .menu = kZeroOneMenu, .ranking = &k1501Ranking, .stats = kHeadToHeadPoints,
     .statsWithChangedRounds = false, .numberBoard = false},
    {.kind = 14, .label = "  HALF-IT", .keyName = "HALFIT",
     .optionCaptions = {"Fat Bull", "Master", "Grand Master", kNone, kNone, kNone}, .roundExtendEnabled = false,
     .menu = {.groups = {{{{0, 1, 2}}}}}, .ranking = &kHalfItRanking, .stats = kAveragePoints,
     .statsWithChangedRounds = false, .numberBoard = false},
    {.kind = 15, .label = "  BULL SHOOT", .keyName = "BULLSHOOT",
     .optionCaptions = {"CRICKET NUM", kNone, kNone, kNone, kNone, "RANDOM SEG"}, .roundExtendEnabled = false,
     .menu = {.groups = {{{{0, 5}}}}}, .ranking = nullptr, .stats = kBullCounts, .statsWithChangedRounds = false,
     .numberBoard = false},
}};
// Each kind appears once. 901, 1101 and 1501 load right after 701 and before cricket.
constexpr std::array<int, kGameKindCount> kLoadOrder = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 8, 9, 10, 14, 15};
}  // namespace

// For example, kind 8 gives kGames[7], the normal cricket entry.
const GameInfo* FindGame(int kind) {
  if (kind < 1 || kind > kGameKindCount) return nullptr;
  return &kGames[static_cast<std::size_t>(kind - 1)];
}

const std::array<int, kGameKindCount>& GameLoadOrder() { return kLoadOrder; }

std::string_view GameLabel(int kind) {
  const GameInfo* g = FindGame(kind);
  return g ? g->label : std::string_view{};
}

// Returns a reference to static data, so it stays valid after the call.
const MenuRules& GameMenuRules(int kind) {
  const GameInfo* g = FindGame(kind);
  return g ? g->menu : kStandardMenu;
}

}  // namespace quiverly
