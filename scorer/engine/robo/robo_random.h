#pragma once
// The opponent's draws: a whole number 1..n from the program's one generator.
#include "scorer/engine/clock.h"

namespace quiverly {

inline int RoboRandom(Random& random, int n) {
  const int v = static_cast<int>(random.Next() * n) + 1;
  return v > n ? n : v;  // a generator that reaches 1.0 must not give n + 1
}

}  // namespace quiverly
