#pragma once
// The totals of an Arrange Mania match: one per round, the same for every player, drawn so that
// each level favours its own range and no total repeats or lies beyond three darts.
#include <vector>

namespace quiverly {

class Random;

inline constexpr int kArrangeLevels = 3;
inline constexpr int kArrangeHighestTotal = 180;
// Round Extend's highest limit; far below the totals there are to draw.
inline constexpr int kArrangeMostRounds = 20;

// Totals for rounds 1..rounds (index 0 unused; rounds at most kArrangeMostRounds); level 1..3.
std::vector<int> MakeArrangeTargets(Random& random, int level, int rounds);

// True for a total that three darts can score (bulls 50 included).
bool ArrangeTotalReachable(int total);

}  // namespace quiverly
