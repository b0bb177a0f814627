#include "scorer/engine/catalogue.h"

namespace quiverly {

namespace {
constexpr std::string_view kNone = "---";
constexpr std::array<GameInfo, kGameKindCount> kGames = {{
    {1, "  COUNT-UP", "COUNTUP", {"Fat Bull", "LowScore", "Multiple2", kNone, kNone, "Multiple"}, true},
    {2, "  CRICKET COUNT-UP", "CRI_CU", {kNone, kNone, kNone, kNone, kNone, kNone}, true},
    {3, "  ROTATION", "ROTATION", {kNone, kNone, kNone, kNone, kNone, kNone}, true},
    {4, "  EAGLE'S EYE", "EAGLE", {"Fat Bull", kNone, kNone, kNone, kNone, kNone}, true},
    {5, "  301", "301", {"Fat Bull", "Double In", "Master In", "Double Out", "Master Out", "No Bulls"}, true},
    {6, "  501", "501", {"Fat Bull", "Double In", "Master In", "Double Out", "Master Out", "No Bulls"}, true},
    {7, "  701", "701", {"Fat Bull", "Double In", "Master In", "Double Out", "Master Out", "No Bulls"}, true},
    {8, "  NORMAL CRICKET", "CRICKET", {"CUT THROAT", "NO OVERKILL", kNone, "NOT CLOSE", kNone, kNone}, true},
    {9, "  ROUND THE CLOCK", "ROUND", {"On Any", "On Doubles", "Need 2 Hit", "On Triples", "Need 3 Hit", "Need 1 Hit"},
     true},
    {10, "  ARRANGE MANIA", "ARRANGE", {"Fat Bull", kNone, "LEVEL 2", kNone, "LEVEL 3", "LEVEL 1"}, true},
    {11, "  901", "901", {"Fat Bull", "Double In", "Master In", "Double Out", "Master Out", "No Bulls"}, true},
    {12, "  1101", "1101", {"Fat Bull", "Double In", "Master In", "Double Out", "Master Out", "No Bulls"}, true},
    {13, "  1501", "1501", {"Fat Bull", "Double In", "Master In", "Double Out", "Master Out", "No Bulls"}, true},
    {14, "  HALF-IT", "HALFIT", {"Fat Bull", "Master", "Grand Master", kNone, kNone, kNone}, false},
    {15, "  BULL SHOOT", "BULLSHOOT", {"CRICKET NUM", kNone, kNone, kNone, kNone, "RANDOM SEG"}, false},
}};
constexpr std::array<int, kGameKindCount> kLoadOrder = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 8, 9, 10, 14, 15};
}  // namespace

const GameInfo* FindGame(int kind) {
  if (kind < 1 || kind > kGameKindCount) return nullptr;
  return &kGames[static_cast<std::size_t>(kind - 1)];
}

const std::array<int, kGameKindCount>& GameLoadOrder() { return kLoadOrder; }

bool IsZeroOne(int kind) { return (kind >= 5 && kind <= 7) || (kind >= 11 && kind <= 13); }

std::string_view GameLabel(int kind) {
  const GameInfo* g = FindGame(kind);
  return g ? g->label : std::string_view{};
}

}  // namespace quiverly
