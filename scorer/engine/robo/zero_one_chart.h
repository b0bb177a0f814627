#pragma once
// The zero-one opponent's finishing and set-up chart: for each remaining score the segment aimed
// at, the worse throw, four near misses and the weight, per level and level-7 style.
#include <optional>
#include <vector>

#include "scorer/engine/robo/throw_model.h"

namespace quiverly {

class Random;

// One cell of the chart: one record, or two of which a draw picks one.
struct ChartChoice {
  TargetRecord first;
  std::optional<TargetRecord> second;  // picked when rnd <= 49
};

// The choice for a remaining score at a level (8 reads as 7); nothing for the scores the chart
// leaves without a record (163..169, and anything below 1).
std::optional<ChartChoice> ChartLookup(int remaining, int level, bool level7TStyle);

// The record the opponent uses: a draw settles an "or"; no record is T20 everywhere with weight 0.
TargetRecord ChartRecord(Random& random, int remaining, int level, bool level7TStyle);

// The scores below 202 the chart has no record for (its gaps, for checks of the table).
std::vector<int> ChartGaps();

}  // namespace quiverly
