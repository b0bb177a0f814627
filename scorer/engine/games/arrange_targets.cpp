#include "scorer/engine/games/arrange_targets.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "scorer/engine/clock.h"

namespace quiverly {

namespace {

// A filter applies to totals above (or below) its bound. Form A keeps a total with a draw of at
// most the level's percentage; form B keeps it with a draw of at least 100 minus it.
struct Filter {
  bool above;
  int bound;
  bool formA;
};
constexpr std::array<Filter, 14> kFilters = {{
    {true, 70, true}, {true, 80, false}, {true, 90, true}, {true, 100, true}, {true, 110, false},
    {true, 125, true}, {true, 130, false}, {true, 140, true}, {true, 150, false}, {true, 160, true},
    {false, 55, false}, {false, 50, true}, {false, 45, false}, {false, 40, true},
}};

// Acceptance percentages per level, one per filter.
constexpr std::array<std::array<int, 14>, kArrangeLevels> kAcceptance = {{
    {70, 60, 70, 30, 40, 50, 60, 50, 40, 30, 90, 80, 70, 60},
    {90, 80, 90, 60, 70, 80, 90, 90, 80, 70, 75, 60, 50, 40},
    {99, 99, 99, 97, 97, 96, 96, 95, 95, 90, 65, 45, 30, 20},
}};

// Totals too small to practise or out of reach of three darts, and what they become: `first`
// when the draw passes the test, `second` otherwise.
enum class Test { kAbove49, kBelow51, kAtMost49 };
struct Replacement {
  int low, high;  // the totals replaced (169 and 172 and the like are listed one by one)
  Test test;
  std::array<std::array<int, 2>, kArrangeLevels> values;
};
constexpr std::array<Replacement, 11> kReplacements = {{
    {1, 9, Test::kAbove49, {{{40, 32}, {60, 64}, {80, 96}}}},
    {10, 19, Test::kBelow51, {{{80, 64}, {120, 100}, {140, 120}}}},
    {163, 163, Test::kAbove49, {{{150, 140}, {150, 140}, {180, 160}}}},
    {166, 166, Test::kBelow51, {{{135, 128}, {135, 128}, {155, 128}}}},
    {169, 169, Test::kAtMost49, {{{100, 120}, {150, 130}, {150, 140}}}},
    {172, 172, Test::kAtMost49, {{{100, 120}, {150, 130}, {150, 140}}}},
    {173, 173, Test::kBelow51, {{{99, 85}, {111, 125}, {133, 135}}}},
    {175, 175, Test::kBelow51, {{{99, 85}, {111, 125}, {133, 135}}}},
    {176, 176, Test::kAbove49, {{{75, 65}, {95, 85}, {125, 105}}}},
    {178, 178, Test::kAbove49, {{{75, 65}, {95, 85}, {125, 105}}}},
    {179, 179, Test::kAbove49, {{{75, 65}, {95, 85}, {125, 105}}}},
}};

int Draw(Random& random, int n) { return static_cast<int>(IntFloor(n * random.Next())) + 1; }

}  // namespace

bool ArrangeTotalReachable(int total) {
  if (total < 1 || total > kArrangeHighestTotal) return false;
  // The values of one dart, a miss included.
  std::array<bool, 61> one{};
  one[0] = true;
  for (int n = 1; n <= 20; ++n) one[static_cast<std::size_t>(n)] = one[static_cast<std::size_t>(2 * n)] =
      one[static_cast<std::size_t>(3 * n)] = true;
  one[25] = one[50] = true;
  for (int a = 0; a <= 60; ++a)
    for (int b = 0; b <= 60; ++b) {
      const int c = total - a - b;
      if (one[static_cast<std::size_t>(a)] && one[static_cast<std::size_t>(b)] && c >= 0 && c <= 60 &&
          one[static_cast<std::size_t>(c)])
        return true;
    }
  return false;
}

std::vector<int> MakeArrangeTargets(Random& random, int level, int rounds) {
  const std::size_t lv = static_cast<std::size_t>(std::clamp(level, 1, kArrangeLevels) - 1);
  rounds = std::clamp(rounds, 0, kArrangeMostRounds);
  std::vector<int> targets(static_cast<std::size_t>(rounds) + 1, 0);
  for (int i = 1; i <= rounds; ++i) {
    int t = 0;
    while (t == 0) {
      t = Draw(random, kArrangeHighestTotal);
      for (std::size_t k = 0; k < kFilters.size() && t != 0; ++k) {
        const Filter& f = kFilters[k];
        if (f.above ? t <= f.bound : t >= f.bound) continue;
        const int d = Draw(random, 100);
        const int a = kAcceptance[lv][k];
        if (f.formA ? d > a : d < 100 - a) t = 0;
      }
      if (t == 0) continue;
      for (const Replacement& r : kReplacements) {
        if (t < r.low || t > r.high) continue;
        const int c = Draw(random, 100);
        const bool first = r.test == Test::kAbove49 ? c > 49 : r.test == Test::kBelow51 ? c < 51 : c <= 49;
        t = r.values[lv][first ? 0 : 1];
        break;
      }
      if (std::find(targets.begin() + 1, targets.begin() + i, t) != targets.begin() + i) t = 0;
    }
    targets[static_cast<std::size_t>(i)] = t;
  }
  return targets;
}

}  // namespace quiverly
