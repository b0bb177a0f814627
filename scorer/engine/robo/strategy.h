#pragma once
// The opponent's two strategies: where the next dart lands in zero-one and in cricket.
#include <array>
#include <string>

#include "scorer/engine/robo/throw_model.h"

namespace quiverly {

class Random;

struct ZeroOneView {
  int otherScore = 0;  // the other player's remaining score
  int ownScore = 0;
  int level = 1;  // 1..8
  int round = 1;
  int dartCount = 0;  // darts already thrown this turn
  int seat = 1;
  std::string seg1, seg2;  // codes of the turn's earlier darts, "" when not thrown
};

// Returns the key-table index of the dart.
int RoboAimZeroOne(RoboState& robo, Random& random, const ZeroOneView& v);
// The chart's record after the aim, throw-away and weight steps: what the landing is handed.
TargetRecord ZeroOneTarget(const RoboState& robo, Random& random, const ZeroOneView& v, bool super);

using CricketMarks = std::array<int, 7>;  // 20 .. 15, bull: 0..3, or -1 when dead

struct CricketView {
  int otherPoints = 0;
  int ownPoints = 0;
  int level = 1;
  int round = 1;
  int dartCount = 0;
  int seat = 1;
  CricketMarks otherMarks{}, ownMarks{};
  std::string seg1, seg2;
};

int RoboAimCricket(RoboState& robo, Random& random, const CricketView& v);

// The target a cricket dart is aimed with before the landing (also what tests look at): the
// selection made and the weight after every weight step.
struct CricketAim {
  TargetRecord target;
  int pPlay = 0, pPush = 0;
};
CricketAim ChooseCricketTarget(RoboState& robo, Random& random, const CricketView& v, bool super);

}  // namespace quiverly
